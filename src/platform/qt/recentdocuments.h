// The desktop's list of recently used documents (the freedesktop recently-used.xbel), which file
// dialogs and desktops show.
#pragma once

#include <string>

#include "platform/filesystem.h"

namespace quorel::platform {

struct TRecentDocument {
  std::string Path;      // the document, a full path
  std::string MimeType;  // its type, such as "text/html"
  std::string Program;   // the program's full path, for the entry's command
};

// Records that the program used the document now: GLib reads and writes the list, and the new
// text goes through the safe write. A list that cannot be read (damaged, or not one) is left as
// it is. False when nothing was recorded.
bool AddRecentDocument(IFileSystem& files, const std::string& listFile,
                       const TRecentDocument& document);

// The list the desktop keeps: recently-used.xbel in the user's data folder.
std::string RecentDocumentsFile();

}  // namespace quorel::platform
