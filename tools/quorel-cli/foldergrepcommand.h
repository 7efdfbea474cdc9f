// quorel-cli grep -r: every match in the files of a folder, as the editor's Find in Files finds
// them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quorel::cli {

// grep -r [--regex|--pcre] [--case] [--words] [--mask M] [--no-subfolders] PATTERN FOLDER
// (`args` without the "-r").
int GrepFolder(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quorel::cli
