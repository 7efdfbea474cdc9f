// The command line's --side-files: where the program reads its shipped files from, as the main
// window finds them. Packagers and users check an installation with it.
#pragma once

#include <iosfwd>

namespace quorel {

// Builds the main window without showing it and prints, one a line, each scheme its Parser
// submenu loaded and the file each side file is read from. Returns 0, or 1 when a shipped file
// is missing (it is then listed as missing).
int SideFilesCommand(std::ostream& out);

}  // namespace quorel
