// --side-files: the main window's own lookups, so the list says what the window would open.
#include "app/sidefilescommand.h"

#include <QAction>
#include <QMenu>
#include <ostream>

#include "app/form1.h"
#include "platform/services.h"

namespace quorel {

namespace {

// The side files the program ships, in the order the window uses them.
constexpr const char* kShipped[] = {"Popup.txt", "Items.txt", "Readme.txt", "Help/index.html"};

}  // namespace

bool TForm1::ListSideFiles(std::ostream& out) {
  bool complete = true;
  out << "user folder: " << SideFiles.UserFolder() << "\n";
  out << "Syntax: " << SyntaxFolder() << "\n";
  int schemes = 0;
  for (QAction* item : Commands.Menu("Parser1")->actions()) {
    // The fixed items (None, Default, Rich Text Format) and separators are the command table's.
    if (item->isSeparator() || !item->objectName().isEmpty()) continue;
    out << "scheme " << SchemeCaption(item) << ": " << SchemePath(item) << "\n";
    ++schemes;
  }
  if (schemes == 0) {
    out << "no schemes: missing\n";
    complete = false;
  }
  for (const char* name : kShipped) {
    std::string path = SideFiles.ReadPath(name);
    bool found = services_.Files->IsFile(path);
    out << name << ": " << path << (found ? "" : " (missing)") << "\n";
    complete = complete && found;
  }
  return complete;
}

int SideFilesCommand(std::ostream& out) {
  // Settings of its own, neither read from nor written to the user's; the user's data folder
  // and the program's path are the real ones.
  TForm1 form(platform::WithDefaults({}));
  return form.ListSideFiles(out) ? 0 : 1;
}

}  // namespace quorel
