// The file services on top of the C++ library and POSIX calls.
#include "platform/stdfilesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/fileerror.h"
#include "platform/fileerrortexts.h"
#include "platform/shortenedpath.h"
#include "platform/translate.h"

namespace fs = std::filesystem;

namespace quorel::platform {

namespace {

std::string Reason() { return std::strerror(errno); }

// "Cannot <do> file "F". <the system's reason>", the name shortened for a message box.
EFileError Failure(const char* message, const std::string& path) {
  const std::string reason = Reason();
  return EFileError(Arg(Translate("FileErrors", message), {ShortenedPath(path), reason}), reason);
}

// Closes a descriptor on every path out of a function.
class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether closing succeeded (a late write error shows up here).
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

int32_t DosDateTime(time_t time) {
  struct tm local {};
  ::localtime_r(&time, &local);
  if (local.tm_year < 80) return -1;  // the format starts in 1980
  uint32_t date = static_cast<uint32_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) |
                                        local.tm_mday);
  uint32_t clock =
      static_cast<uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return static_cast<int32_t>((date << 16) | clock);
}

void TStdFileSystem::ReadFileChunks(const std::string& path,
                                    const std::function<bool(std::string_view)>& consume) {
  TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throw Failure(kCannotOpen, path);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw Failure(kCannotRead, path);
  if (S_ISDIR(st.st_mode))
    throw EFileError(Arg(Translate("FileErrors", "Cannot open file \"%1\". It is a folder."),
                         {ShortenedPath(path)}),
                     Translate("FileErrors", "it is a folder"));

  // A piece small enough to stay in the processor's cache while it is split into lines.
  constexpr size_t kChunk = 256 * 1024;
  auto buffer = std::make_unique_for_overwrite<char[]>(kChunk);
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer.get(), kChunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Failure(kCannotRead, path);
    }
    if (n == 0 || !consume(std::string_view(buffer.get(), static_cast<size_t>(n)))) break;
  }
}

std::string TStdFileSystem::CreateTempFile(const std::string& folder, const std::string& prefix) {
  std::string pattern = (fs::path(folder.empty() ? "." : folder) / (prefix + "XXXXXX")).string();
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  ::close(fd);
  return pattern;
}

void TStdFileSystem::WriteFile(const std::string& path, std::string_view data) {
  WriteFilePieces(path, [data](const TPieceWriter& write) { write(data); });
}

namespace {

// Writes every piece `produce` hands over to `fd` and returns how many bytes that made.
uint64_t WritePieces(int fd, const std::string& path,
                     const std::function<void(const IFileSystem::TPieceWriter&)>& produce) {
  uint64_t written = 0;
  produce([&](std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
      ssize_t n = ::write(fd, data.data() + done, data.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw Failure(kCannotWrite, path);
      }
      done += static_cast<size_t>(n);
    }
    written += data.size();
  });
  return written;
}

void SyncAndClose(TFd& fd, const std::string& path) {
  if (::fsync(fd.get()) != 0) throw Failure(kCannotWrite, path);
  if (!fd.Close()) throw Failure(kCannotWrite, path);
}

}  // namespace

void TStdFileSystem::WriteFilePieces(const std::string& path,
                                     const std::function<void(const TPieceWriter&)>& produce) {
  TFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0) throw Failure(kCannotCreate, path);
  WritePieces(fd.get(), path, produce);
  SyncAndClose(fd, path);
}

void TStdFileSystem::OverwriteFilePieces(const std::string& path,
                                         const std::function<void(const TPieceWriter&)>& produce) {
  // No O_TRUNC: the old bytes stay until the new ones are written over them, and the file is cut
  // to the new length only at the end.
  TFd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.get() < 0) throw Failure(kCannotWrite, path);
  uint64_t length = WritePieces(fd.get(), path, produce);
  if (::ftruncate(fd.get(), static_cast<off_t>(length)) != 0) throw Failure(kCannotWrite, path);
  SyncAndClose(fd, path);
}

bool TStdFileSystem::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool TStdFileSystem::IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool TStdFileSystem::CreateFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (IsFolder(path)) return true;
  errno = error ? error.value() : ENOTDIR;  // the reason, for the caller's message
  return false;
}

bool TStdFileSystem::IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void TStdFileSystem::ListFiles(const std::string& folder,
                               const std::function<void(const std::string& name)>& each) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                          ::closedir);
  if (!dir) return;
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + '/';
  while (dirent* entry = ::readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // Only when the directory does not say what the entry is does it cost a stat call.
    bool isFolder =
        entry->d_type == DT_DIR ||
        ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) && IsFolder(base + name));
    if (!isFolder) each(name);
  }
}

int32_t TStdFileSystem::FileAge(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return DosDateTime(st.st_mtime);
}

bool TStdFileSystem::IsReadOnly(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

bool TStdFileSystem::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}

bool TStdFileSystem::Rename(const std::string& from, const std::string& to) {
  if (Exists(to)) return false;
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

bool TStdFileSystem::Replace(const std::string& from, const std::string& to) {
  // rename() replaces the target atomically on POSIX, and std::filesystem asks Windows to
  // replace an existing file as well.
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

void TStdFileSystem::CopyPermissions(const std::string& from, const std::string& to) {
  std::error_code ec;
  auto status = fs::status(from, ec);
  if (!ec && fs::exists(status)) {
    fs::permissions(to, status.permissions(), fs::perm_options::replace, ec);
    return;
  }
  // No original: give the file what a newly created file gets, not mkstemp's owner-only mode.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(to.c_str(), 0666 & ~mask);
}

std::string TStdFileSystem::ResolveLinks(const std::string& path) {
  // The system's own limit on links followed in one path.
  constexpr int kMaxLinks = 40;
  fs::path current(path);
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(current, ec))) return current.string();
    fs::path next = fs::read_symlink(current, ec);
    if (ec)
      throw EFileError(
          Arg(Translate("FileErrors", kCannotWrite), {ShortenedPath(path), ec.message()}));
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  throw EFileError(
      Arg(Translate("FileErrors", "Cannot write file \"%1\". Too many levels of symbolic links"),
          {ShortenedPath(path)}));
}

TFileIdentity TStdFileSystem::Identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, static_cast<uint64_t>(st.st_nlink), st.st_uid, st.st_gid};
}

bool TStdFileSystem::CopyOwner(const std::string& from, const std::string& to) {
  struct stat want {};
  if (::stat(from.c_str(), &want) != 0) return true;
  if (::chown(to.c_str(), want.st_uid, want.st_gid) == 0) return true;
  // Not allowed (only root may give a file away), which does not matter when it is ours already.
  struct stat have {};
  return ::stat(to.c_str(), &have) == 0 && have.st_uid == want.st_uid && have.st_gid == want.st_gid;
}

}  // namespace quorel::platform
