// TFileText: reading a file whole, with the checks that keep binary and huge files out.
#include "filesearch/filetext.h"

#include <xxhash.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace quorel {

namespace fs = std::filesystem;

uint64_t TextHash(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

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
  bytes_.clear();  // keeps its storage for the next file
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
  // The first bytes tell whether the file is text; then the rest is read straight into place,
  // and whatever a growing file added after it.
  const size_t expected = error ? 0 : static_cast<size_t>(size);
  size_t have = 0;
  const auto readUpTo = [&](size_t wanted) {
    bytes_.resize(wanted);
    while (have < wanted) {
      const size_t n = std::fread(bytes_.data() + have, 1, wanted - have, file);
      if (n == 0) break;
      have += n;
    }
    bytes_.resize(have);
  };
  readUpTo(std::min(expected, kBinaryProbeBytes));
  bool binary = LooksBinary(bytes_);
  if (!binary) {
    readUpTo(expected);
    for (size_t more = 1 << 16;
         have == bytes_.size() && have <= sizeLimit && !std::feof(file) && !std::ferror(file);) {
      const size_t before = have;
      readUpTo(have + more);
      if (have == before) break;
    }
    binary = LooksBinary(bytes_);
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
  if (binary) {
    bytes_.clear();
    return fsBinary;
  }
  if (bytes_.size() > sizeLimit) {
    bytes_.clear();
    return fsTooLarge;
  }
  return fsRead;
}

}  // namespace quorel
