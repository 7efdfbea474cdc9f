// Side files: read from the user's folder first, then the installed data, then beside the
// program; written only in the user's folder.
#include "platform/sidefiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/fileerror.h"
#include "platform/safewrite.h"
#include "platform/shortenedpath.h"
#include "platform/translate.h"

#ifndef QUOREL_DATA_FROM_BIN
#define QUOREL_DATA_FROM_BIN "../share/quorel"  // the install rules' layout
#endif

namespace quorel::platform {

namespace {

std::string Join(const std::string& folder, const std::string& name) {
  return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The installed data folder relative to the program's folder, so that a relocated install
// (a package unpacked elsewhere, /usr/local, /opt) finds its own data and no other.
std::string InstalledDataFolder(const std::string& programFolder) {
  if (programFolder.empty()) return {};
  std::filesystem::path data = std::filesystem::path(Join(programFolder, QUOREL_DATA_FROM_BIN));
  std::string text = data.lexically_normal().string();
  return text.empty() || text.back() == '/' ? text : text + "/";
}

}  // namespace

TSideFiles::TSideFiles(IFileSystem& files, std::string userFolder, std::string programFolder)
    : files_(files),
      userFolder_(std::move(userFolder)),
      programFolder_(std::move(programFolder)),
      installedFolder_(InstalledDataFolder(programFolder_)) {}

std::string TSideFiles::Find(const std::string& name, bool folder, bool user) const {
  auto exists = [&](const std::string& path) {
    return folder ? files_.IsFolder(path) : files_.IsFile(path);
  };
  if (user && !userFolder_.empty() && exists(WritePath(name))) return WritePath(name);
  bool installed = !installedFolder_.empty() && files_.IsFolder(installedFolder_);
  if (installed && exists(Join(installedFolder_, name))) return Join(installedFolder_, name);
  std::string beside = Join(programFolder_, name);
  if (exists(beside) || !installed) return beside;
  return Join(installedFolder_, name);
}

std::string TSideFiles::ReadPath(const std::string& name) const { return Find(name, false); }

std::string TSideFiles::ReadFolder(const std::string& name) const { return Find(name, true); }

std::string TSideFiles::ShippedFolder(const std::string& name) const {
  return Find(name, true, false);
}

std::string TSideFiles::WritePath(const std::string& name) const { return Join(userFolder_, name); }

std::string TSideFiles::Write(const std::string& name, std::string_view data) {
  std::string path = WritePath(name);
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (userFolder_.empty())
    throw EFileError(Arg(Translate("FileErrors", "Can't write %1: there is no user folder"),
                         {ShortenedPath(path)}));
  errno = 0;
  if (!files_.CreateFolders(folder)) {
    const std::string reason =
        errno != 0 ? std::strerror(errno) : Translate("FileErrors", "it could not be made");
    throw EFileError(
        Arg(Translate("FileErrors", "Can't create folder %1: %2"), {ShortenedPath(folder), reason}),
        reason);
  }
  // The safe write's message names the file and the system's reason already.
  SafeWriteFile(files_, path, data);
  return path;
}

}  // namespace quorel::platform
