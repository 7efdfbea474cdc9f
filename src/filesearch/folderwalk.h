// Finding the files a folder search reads: a walk of a folder, by mask, into subfolders or not.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "filesearch/filemask.h"

namespace quorel {

struct TFolderWalkOptions {
  TFileMask Mask{TFileMask::Default()};
  bool Subfolders = true;
};

// The regular files under `folder` whose names match the mask, sorted by path. Hidden folders
// (a name starting with ".", ".git" among them) are not entered, and a symbolic link to a folder
// is not followed, so no loop of links can trap the walk; a link to a file counts as the file.
// Folders that cannot be read are passed over. The walk ends early, with what it found so far,
// once `cancelled` is set.
std::vector<std::string> FindFiles(const std::string& folder, const TFolderWalkOptions& options,
                                   const std::atomic<bool>* cancelled = nullptr);

}  // namespace quorel
