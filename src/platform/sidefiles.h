// Where the program's side files live: the user's own copies in the user's data folder, the
// shipped ones in the installed data folder (share/quorel beside the program's bin folder) or,
// in a build tree, beside the program. An installed program thus works with a read-only program
// folder, and a copy moved elsewhere as a whole still finds its data.
#pragma once

#include <string>
#include <string_view>

#include "platform/filesystem.h"

namespace quorel::platform {

class TSideFiles {
 public:
  TSideFiles(IFileSystem& files, std::string userFolder, std::string programFolder);

  const std::string& UserFolder() const { return userFolder_; }
  const std::string& ProgramFolder() const { return programFolder_; }
  // The data folder of an installed program, found from the program's folder, ending in "/".
  const std::string& InstalledFolder() const { return installedFolder_; }
  // Where `name` is read from: the user's own copy when there is one, else the installed one,
  // else the one beside the program. When none exists: where the installed one would be, or
  // in a build tree (no installed data folder) beside the program.
  std::string ReadPath(const std::string& name) const;
  // The same for a folder of side files (the first that exists of the three places).
  std::string ReadFolder(const std::string& name) const;
  // The folder `name` as the program ships it: the installed one, else the one beside the
  // program, never the user's.
  std::string ShippedFolder(const std::string& name) const;
  // Where `name` is written: in the user's folder.
  std::string WritePath(const std::string& name) const;
  // Writes `name` (which may name a subfolder, "Syntax/CSS.sch") in the user's folder through
  // the safe write, making the folders on first use.
  // Returns the path written. Throws EFileError naming the real path when it fails.
  std::string Write(const std::string& name, std::string_view data);

 private:
  // The first of the three places holding `name`, as a folder when `folder`, else as a file;
  // the user's folder only when `user`.
  std::string Find(const std::string& name, bool folder, bool user = true) const;

  IFileSystem& files_;
  std::string userFolder_;
  std::string programFolder_;
  std::string installedFolder_;
};

}  // namespace quorel::platform
