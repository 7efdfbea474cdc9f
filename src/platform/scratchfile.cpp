// Scratch files on POSIX: unnamed (O_TMPFILE) where the file system allows, else made with a
// unique name that is removed at once.
#include "platform/scratchfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/shortenedpath.h"
#include "platform/translate.h"

namespace quorel::platform {

namespace {

class TPosixScratchFile : public IScratchFile {
 public:
  TPosixScratchFile(int fd, std::string forPath) : fd_(fd), forPath_(std::move(forPath)) {}
  ~TPosixScratchFile() override { ::close(fd_); }
  TPosixScratchFile(const TPosixScratchFile&) = delete;
  TPosixScratchFile& operator=(const TPosixScratchFile&) = delete;

  void Write(std::string_view data) override {
    size_t done = 0;
    while (done < data.size()) {
      const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw ScratchFailure(forPath_, std::strerror(errno));
      }
      done += static_cast<size_t>(n);
    }
    size_ += data.size();
  }

  void ReadBack(const std::function<void(std::string_view)>& consume) override {
    // Small enough not to add to the peak memory of the export that reads it back.
    constexpr size_t kPiece = 256 * 1024;
    auto buffer = std::make_unique_for_overwrite<char[]>(kPiece);
    for (off_t at = 0; static_cast<uint64_t>(at) < size_;) {
      const ssize_t n = ::pread(fd_, buffer.get(), kPiece, at);
      if (n < 0 && errno == EINTR) continue;
      // The bytes were written a moment ago: a short file is as much a failure as an error.
      if (n <= 0)
        throw ScratchFailure(
            forPath_, n < 0 ? std::strerror(errno) : Translate("FileErrors", "it was cut short"));
      consume(std::string_view(buffer.get(), static_cast<size_t>(n)));
      at += n;
    }
  }

 private:
  const int fd_;
  const std::string forPath_;
  uint64_t size_ = 0;
};

}  // namespace

EFileError ScratchFailure(const std::string& forPath, const std::string& reason) {
  return EFileError(Arg(Translate("FileErrors", "Cannot write file \"%1\" (its scratch file). %2"),
                        {ShortenedPath(forPath), reason}),
                    reason);
}

std::unique_ptr<IScratchFile> CreatePosixScratchFile(const std::string& forPath) {
  std::string folder = std::filesystem::path(forPath).parent_path().string();
  if (folder.empty()) folder = ".";
  int fd = -1;
#ifdef O_TMPFILE
  fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
  if (fd < 0) {
    // A file system without unnamed files: a named one, whose name goes before it is used.
    std::string pattern = (std::filesystem::path(folder) / ".scratch-XXXXXX").string();
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(pattern.c_str());
  }
  if (fd < 0) return nullptr;
  return std::make_unique<TPosixScratchFile>(fd, forPath);
}

}  // namespace quorel::platform
