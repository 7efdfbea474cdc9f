// TFileText: reading a file whole, with the checks that keep binary and huge files out.
#include "filesearch/filetext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

namespace quorel {

namespace fs = std::filesystem;

uint64_t TextHash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

bool ModifiedTime(const std::string& path, int64_t& modified) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  if (error) return false;
  modified = static_cast<int64_t>(time.time_since_epoch().count());
  return true;
}

bool LooksBinary(std::string_view head) {
  return head.substr(0, kBinaryProbeBytes).find('\0') != std::string_view::npos;
}

TFileText::TStatus TFileText::Read(const std::string& path, uint64_t sizeLimit) {
  bytes_.clear();
  error_.clear();
  stamp_ = {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error_ = std::strerror(errno);
    return fsFailed;
  }
  // The size and time are taken before the bytes: a file written meanwhile then looks changed
  // to a later replacement rather than unchanged.
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (!error && size > sizeLimit) {
    std::fclose(file);
    stamp_.Size = size;
    return fsTooLarge;
  }
  ModifiedTime(path, stamp_.Modified);
  if (!error) bytes_.reserve(static_cast<size_t>(size));
  char buffer[1 << 16];
  size_t n;
  bool checked = false;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes_.append(buffer, n);
    if (!checked && bytes_.size() >= kBinaryProbeBytes) {
      checked = true;
      if (LooksBinary(bytes_)) break;
    }
    if (bytes_.size() > sizeLimit) break;
  }
  const bool failed = std::ferror(file) != 0;
  const int reason = errno;
  std::fclose(file);
  if (failed) {
    error_ = std::strerror(reason);
    bytes_.clear();
    return fsFailed;
  }
  stamp_.Size = bytes_.size();
  if (bytes_.size() > sizeLimit) return fsTooLarge;
  if (LooksBinary(bytes_)) {
    bytes_.clear();
    return fsBinary;
  }
  return fsRead;
}

}  // namespace quorel
