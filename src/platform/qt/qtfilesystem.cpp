// The file services through Qt's file classes.
#include "platform/qt/qtfilesystem.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/fileerror.h"
#include "platform/fileerrortexts.h"
#include "platform/shortenedpath.h"
#include "platform/stdfilesystem.h"
#include "platform/translate.h"

namespace quorel::platform {

namespace {

// Paths are handed around as the system's own 8-bit form.
QString Path(const std::string& path) { return QFile::decodeName(path.c_str()); }

// The translated message gets the shortened path as %1 and Qt's error text as %2; the error text
// is also kept apart as the reason.
EFileError Failure(const char* message, const std::string& path, const QFile& file) {
  const std::string reason = file.errorString().toStdString();
  return EFileError(Arg(Translate("FileErrors", message), {ShortenedPath(path), reason}), reason);
}

// Data still in the system's buffers reaches the disk before the file counts as written.
bool SyncToDisk(QFile& file) {
  // flush only empties QFile's own buffer into the system. The sync call after it is what pushes
  // the system's buffers to the disk.
  if (!file.flush()) return false;
#ifdef _WIN32
  return _commit(file.handle()) == 0;
#else
  return ::fsync(file.handle()) == 0;
#endif
}

}  // namespace

void TQtFileSystem::ReadFileChunks(const std::string& path,
                                   const std::function<bool(std::string_view)>& consume) {
  QFile file(Path(path));
  // A folder gets its own message instead of a generic open or read failure.
  if (QFileInfo(file).isDir())
    throw EFileError(Arg(Translate("FileErrors", "Cannot open file \"%1\". It is a folder."),
                         {ShortenedPath(path)}),
                     Translate("FileErrors", "it is a folder"));
  if (!file.open(QIODevice::ReadOnly)) throw Failure(kCannotOpen, path, file);
  constexpr qint64 kChunk = 256 * 1024;
  // One uninitialised buffer is reused for every chunk, so a view handed to `consume` is valid
  // only until the next read.
  auto buffer = std::make_unique_for_overwrite<char[]>(kChunk);
  for (;;) {
    qint64 n = file.read(buffer.get(), kChunk);
    if (n < 0) throw Failure(kCannotRead, path, file);
    // Stops at end of file or when `consume` returns false. A 600 KiB file arrives as 256, 256 and
    // 88 KiB.
    if (n == 0 || !consume(std::string_view(buffer.get(), static_cast<size_t>(n)))) break;
  }
}

std::string TQtFileSystem::CreateTempFile(const std::string& folder, const std::string& prefix) {
  // QTemporaryFile replaces the XXXXXX with unique characters; an empty folder means the current
  // one, as in "./qa1B2c3".
  QTemporaryFile file(QDir(Path(folder.empty() ? "." : folder)).filePath(Path(prefix) + "XXXXXX"));
  // The file outlives this object, and the caller owns it and removes it.
  file.setAutoRemove(false);
  // An empty string signals that no file could be created.
  if (!file.open()) return {};
  return QFile::encodeName(file.fileName()).toStdString();
}

void TQtFileSystem::WriteFile(const std::string& path, std::string_view data) {
  // The whole buffer is written as a single piece, with the same sync and error checks.
  WriteFilePieces(path, [data](const TPieceWriter& write) { write(data); });
}

void TQtFileSystem::WriteFilePieces(const std::string& path,
                                    const std::function<void(const TPieceWriter&)>& produce) {
  QFile file(Path(path));
  // An existing file is truncated at once, so a later failure leaves it empty or partial.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Failure(kCannotCreate, path, file);
  // Each piece is written in full or throws from inside `produce`, which ends the whole write.
  produce([&](std::string_view data) {
    if (file.write(data.data(), static_cast<qint64>(data.size())) !=
        static_cast<qint64>(data.size()))
      throw Failure(kCannotWrite, path, file);
  });
  // Syncing before close means success is reported only once the data is on the disk.
  if (!SyncToDisk(file)) throw Failure(kCannotWrite, path, file);
  file.close();
  // Closing can fail too, so its error is checked after it.
  if (file.error() != QFileDevice::NoError) throw Failure(kCannotWrite, path, file);
}

bool TQtFileSystem::Exists(const std::string& path) { return QFileInfo::exists(Path(path)); }

bool TQtFileSystem::IsFile(const std::string& path) { return QFileInfo(Path(path)).isFile(); }

bool TQtFileSystem::IsFolder(const std::string& path) { return QFileInfo(Path(path)).isDir(); }

bool TQtFileSystem::CreateFolders(const std::string& path) { return QDir().mkpath(Path(path)); }

void TQtFileSystem::ListFiles(const std::string& folder,
                              const std::function<void(const std::string& name)>& each) {
  QDirIterator it(Path(folder.empty() ? "." : folder), QDir::Files | QDir::Hidden | QDir::System);
  while (it.hasNext()) {
    it.next();
    each(QFile::encodeName(it.fileName()).toStdString());
  }
}

int32_t TQtFileSystem::FileAge(const std::string& path) {
  QFileInfo info(Path(path));
  // A missing path or a folder gives -1.
  if (!info.isFile()) return -1;
  // The modification time in seconds since the epoch is handed to DosDateTime for the result.
  return DosDateTime(static_cast<time_t>(info.lastModified().toSecsSinceEpoch()));
}

bool TQtFileSystem::IsReadOnly(const std::string& path) {
  QFileInfo info(Path(path));
  // A missing file is not read-only. Only the owner's write bit is consulted, so group and other
  // write bits do not count.
  return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

bool TQtFileSystem::Remove(const std::string& path) { return QFile::remove(Path(path)); }

bool TQtFileSystem::Rename(const std::string& from, const std::string& to) {
  return QFile::rename(Path(from), Path(to));  // never over an existing file
}

// Errors come back through the error code, so a failed rename returns false instead of throwing.
bool TQtFileSystem::Replace(const std::string& from, const std::string& to) {
  // Qt has no public replacing rename; the C++ library's replaces atomically everywhere.
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  return !ec;
}

void TQtFileSystem::CopyPermissions(const std::string& from, const std::string& to) {
  // All permission bits of the original are copied onto the new file.
  if (QFileInfo::exists(Path(from))) {
    QFile::setPermissions(Path(to), QFile::permissions(Path(from)));
    return;
  }
  // No original: read, write for the owner, read for the others, as new files usually get.
  QFile::setPermissions(Path(to), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// These four delegate to a fresh TStdFileSystem on each call.
std::string TQtFileSystem::ResolveLinks(const std::string& path) {
  return TStdFileSystem().ResolveLinks(path);
}

TFileIdentity TQtFileSystem::Identity(const std::string& path) {
  return TStdFileSystem().Identity(path);
}

bool TQtFileSystem::CopyOwner(const std::string& from, const std::string& to) {
  return TStdFileSystem().CopyOwner(from, to);
}

void TQtFileSystem::OverwriteFilePieces(const std::string& path,
                                        const std::function<void(const TPieceWriter&)>& produce) {
  TStdFileSystem().OverwriteFilePieces(path, produce);
}

}  // namespace quorel::platform
