// Writing through a temporary file in the same folder, so a failed write never damages a file; a
// file that must stay the same file (hard links, another user's) is written in place behind a copy.
#include "platform/safewrite.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>

#include "platform/fileerror.h"
#include "platform/shortenedpath.h"
#include "platform/translate.h"

namespace quorel::platform {

namespace {

using TProduce = std::function<void(const IFileSystem::TPieceWriter&)>;

std::string RenameMessage(const std::string& from, const std::string& to) {
  return Arg(Translate("FileErrors", "Can't rename file %1 to file %2"),
             {ShortenedPath(from), ShortenedPath(to)});
}

// A failure told as the file the user saves and the system's reason: the temporary file is
// never named, the user never saw it.
EFileError SaveFailure(const std::string& path, const std::string& reason) {
  return EFileError(
      Arg(Translate("FileErrors", "Cannot save %1: %2"), {ShortenedPath(path), reason}), reason);
}

// The system's reason for the step that just failed, when it left one in errno; else
// `otherwise` (a text marked for the "FileErrors" context) in the user's language.
std::string SystemReason(const char* otherwise) {
  return errno != 0 ? std::strerror(errno) : Translate("FileErrors", otherwise);
}

// The temporary file sits beside `path` (a rename across file systems is no single step) and is
// hidden, named after it so that a left-over one can be told apart.
std::string CreateTempBeside(IFileSystem& files, const std::filesystem::path& path) {
  std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "." + name + ".".
  std::string prefix(1, '.');
  prefix.append(path.filename().string()).push_back('.');
  errno = 0;
  std::string temp = files.CreateTempFile(folder, prefix);
  if (temp.empty())
    throw SaveFailure(path.string(), SystemReason(QUOREL_TRANSLATE_NOOP(
                                         "FileErrors", "no new file can be made in its folder")));
  return temp;
}

bool SamePath(const std::string& a, const std::string& b) {
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

TProduce CopyOf(IFileSystem& files, const std::string& from) {
  return [&files, from](const IFileSystem::TPieceWriter& write) {
    files.ReadFileChunks(from, [&write](std::string_view chunk) {
      write(chunk);
      return true;
    });
  };
}

// A new file beside `beside` holding the bytes of `from`, on the disk, with its owner and
// permissions as far as they can be given.
std::string CopyBeside(IFileSystem& files, const std::string& from, const std::string& beside) {
  std::string copy = CreateTempBeside(files, beside);
  try {
    files.WriteFilePieces(copy, CopyOf(files, from));
  } catch (...) {
    files.Remove(copy);
    throw;
  }
  files.CopyOwner(from, copy);
  files.CopyPermissions(from, copy);
  return copy;
}

// The backup of a file that is not renamed away (it stays where it is, or it lies behind a
// link): a copy of its bytes, put in the backup's place in one step.
void KeepBackupCopy(IFileSystem& files, const std::string& target, const std::string& backup) {
  std::string copy = CopyBeside(files, target, backup);
  errno = 0;
  if (!files.Replace(copy, backup)) {
    const std::string reason =
        SystemReason(QUOREL_TRANSLATE_NOOP("FileErrors", "the copy could not take its place"));
    files.Remove(copy);
    throw EFileError(Arg(Translate("FileErrors", "Can't keep the backup %1: %2"),
                         {ShortenedPath(backup), reason}),
                     reason);
  }
}

std::string MessageOf(const std::exception_ptr& error, const std::string& target) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return Arg(Translate("FileErrors", "Cannot write file \"%1\""), {ShortenedPath(target)});
  }
}

// Puts the old bytes kept in `copy` back after a write in place failed halfway. The copy itself
// takes the file's place when even that fails: the file then loses its other names but keeps
// its content. Only when both fail does the copy stay, and the message says where it is.
void Restore(IFileSystem& files, const std::string& copy, const std::string& target,
             const std::string& message) {
  try {
    files.OverwriteFilePieces(target, CopyOf(files, copy));
    files.Remove(copy);
    return;
  } catch (...) {
  }
  if (files.Replace(copy, target)) return;
  throw EFileError(Arg(Translate("FileErrors", "%1. The old content of the file is kept in %2"),
                       {message, copy}));
}

// A file with more than one name, or one whose owner a new file cannot get, is written where it
// is: a copy of the old bytes first, kept on the disk until the new bytes are.
void WriteInPlace(IFileSystem& files, const std::string& target, const TProduce& produce,
                  const std::string& backup) {
  if (!backup.empty()) KeepBackupCopy(files, target, backup);
  std::string copy = CopyBeside(files, target, target);
  // Until the first piece is written the file is untouched, and a failure needs no restoring.
  bool touched = false;
  try {
    files.OverwriteFilePieces(target, [&](const IFileSystem::TPieceWriter& write) {
      produce([&](std::string_view piece) {
        touched = true;
        write(piece);
      });
      touched = true;
    });
  } catch (...) {
    if (touched)
      Restore(files, copy, target, MessageOf(std::current_exception(), target));
    else
      files.Remove(copy);
    throw;
  }
  files.Remove(copy);
}

// The ordinary case: a temporary file with the new bytes takes the old file's place in one step.
// False when the temporary file cannot get the old file's owner: the caller then writes in place.
bool WriteByReplacing(IFileSystem& files, const std::string& target, const TProduce& produce,
                      const std::string& backup, bool backupByRenaming) {
  std::string temp = CreateTempBeside(files, target);
  auto fail = [&](const EFileError& error) {
    files.Remove(temp);
    throw error;
  };
  auto failed = [&](const std::string& message) { fail(EFileError(message)); };
  if (!files.CopyOwner(target, temp)) {
    files.Remove(temp);
    return false;
  }
  try {
    files.WriteFilePieces(temp, produce);
  } catch (const EFileError& e) {
    fail(SaveFailure(target, e.Reason().empty()
                                 ? Translate("FileErrors", "its new content could not be written")
                                 : e.Reason()));
  } catch (...) {
    files.Remove(temp);
    throw;
  }
  // After the owner: a change of owner clears the set-user and set-group bits.
  files.CopyPermissions(target, temp);

  if (backup.empty() || !backupByRenaming) {
    if (!backup.empty() && files.Exists(target)) {
      try {
        KeepBackupCopy(files, target, backup);
      } catch (const EFileError& e) {
        fail(e);
      }
    }
    errno = 0;
    if (!files.Replace(temp, target))
      fail(SaveFailure(target, SystemReason(QUOREL_TRANSLATE_NOOP(
                                   "FileErrors", "the new file could not take its place"))));
    return true;
  }
  if (files.Exists(backup) && !files.Remove(backup))
    failed(Arg(Translate("FileErrors", "Can't delete file %1"), {ShortenedPath(backup)}));
  bool hadFile = files.Exists(target);
  if (hadFile && !files.Rename(target, backup)) failed(RenameMessage(target, backup));
  errno = 0;
  if (!files.Rename(temp, target)) {
    const EFileError error = SaveFailure(
        target,
        SystemReason(QUOREL_TRANSLATE_NOOP("FileErrors", "the new file could not take its place")));
    // Put the original back where it was before reporting.
    if (hadFile) files.Rename(backup, target);
    fail(error);
  }
  return true;
}

}  // namespace

void SafeWriteFile(IFileSystem& files, const std::string& fileName, std::string_view data,
                   const std::string& backupName) {
  SafeWriteFilePieces(
      files, fileName, [data](const IFileSystem::TPieceWriter& write) { write(data); }, backupName);
}

void SafeWriteFilePieces(IFileSystem& files, const std::string& fileName, const TProduce& produce,
                         const std::string& backupName) {
  // Saving through a symbolic link saves the file it leads to and leaves the link.
  std::string target = files.ResolveLinks(fileName);
  // A folder of that name is no file to replace; saving over it would only fail at the last step.
  if (files.IsFolder(target))
    throw SaveFailure(fileName, Translate("FileErrors", "it is a folder"));
  // A backup named like the file itself would delete the file: write without one then.
  std::string backup =
      backupName.empty() || SamePath(backupName, fileName) || SamePath(backupName, target)
          ? std::string()
          : backupName;
  TFileIdentity identity = files.Identity(target);
  if (identity.Exists && identity.Links > 1) return WriteInPlace(files, target, produce, backup);
  // The old file can be renamed to the backup only where the name leads straight to it.
  bool backupByRenaming = target == fileName;
  if (!WriteByReplacing(files, target, produce, backup, backupByRenaming))
    WriteInPlace(files, target, produce, backup);
}

}  // namespace quorel::platform
