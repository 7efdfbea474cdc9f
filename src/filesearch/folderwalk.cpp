// The folder walk of a folder search, on std::filesystem.
#include "filesearch/folderwalk.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace quorel {

namespace fs = std::filesystem;

namespace {

bool IsHidden(const fs::path& path) {
  const std::string name = path.filename().string();
  return !name.empty() && name[0] == '.';
}

}  // namespace

std::vector<std::string> FindFiles(const std::string& folder, const TFolderWalkOptions& options,
                                   const std::atomic<bool>* cancelled) {
  std::vector<std::string> files;
  std::error_code error;
  // Without follow_directory_symlink the walk lists a link to a folder but never enters it.
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (cancelled && cancelled->load(std::memory_order_relaxed)) break;
    const fs::directory_entry& entry = *it;
    std::error_code kind;
    if (entry.is_symlink(kind)) {
      // A link to a file is searched as the file; a link to a folder is left alone.
      if (entry.is_regular_file(kind) && options.Mask.Matches(entry.path().filename().string()))
        files.push_back(entry.path().string());
      continue;
    }
    if (entry.is_directory(kind)) {
      if (!options.Subfolders || IsHidden(entry.path())) it.disable_recursion_pending();
      continue;
    }
    if (entry.is_regular_file(kind) && options.Mask.Matches(entry.path().filename().string()))
      files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace quorel
