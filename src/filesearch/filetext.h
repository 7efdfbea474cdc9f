// TFileText: one file's bytes as a folder search reads them, and what tells later whether the
// file has changed since.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorel {

// What a file was when it was read: a replacement is made only in a file that is still so.
struct TFileStamp {
  uint64_t Size = 0;
  int64_t Modified = 0;  // the file system's last-write time, in its own ticks
  // Of the bytes read (TextHash); a search takes the time for it only in files with a match.
  uint64_t Hash = 0;
  bool operator==(const TFileStamp&) const = default;
};

uint64_t TextHash(std::string_view bytes);

// The last-write time of `path` as TFileStamp keeps it; false when the file cannot be asked.
bool ModifiedTime(const std::string& path, int64_t& modified);

// How far the first bytes of a file are looked at for a NUL, which no text file holds.
inline constexpr size_t kBinaryProbeBytes = 8192;

// Whether text holding these first bytes is binary: a NUL among them.
bool LooksBinary(std::string_view head);

class TFileText {
 public:
  enum TStatus { fsRead, fsBinary, fsTooLarge, fsFailed };

  // Reads `path` unless it is larger than `sizeLimit` bytes or binary. A file that cannot be
  // read gives fsFailed and Error() the system's reason. The stamp's hash is left to the caller.
  TStatus Read(const std::string& path, uint64_t sizeLimit);

  std::string_view Bytes() const { return bytes_; }
  const TFileStamp& Stamp() const { return stamp_; }
  const std::string& Error() const { return error_; }

 private:
  std::string bytes_;
  TFileStamp stamp_;
  std::string error_;
};

}  // namespace quorel
