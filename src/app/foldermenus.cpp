// The main window's recent-file list at the end of the File menu, its current folder, and the
// three folder menus that list the documents and pictures there.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "app/commandline.h"
#include "app/form1.h"
#include "app/recentfiles.h"
#include "engine/casemap.h"
#include "engine/pathtext.h"
#include "platform/filesystem.h"
#include "platform/processes.h"
#include "platform/services.h"
#include "platform/translate.h"

namespace quorel {

namespace {

// Folder listings let the window repaint after this many entries (user input waits, so that no
// command runs while the menus are half built).
constexpr int kEntriesBetweenEvents = 256;

// The file name a generated menu item stands for (kept apart from its caption).
std::string ItemFile(const QAction* item) { return item->data().toByteArray().toStdString(); }

// Removes every item from position 2 on (after the folder item and its separator). The items
// are freed later: the menus are rebuilt from the click handler of one of them.
void ClearFileItems(QMenu* menu) {
  // A copy of the list, so removing actions from the menu does not shift the indices used here.
  QList<QAction*> items = menu->actions();
  for (qsizetype i = 2; i < items.size(); ++i) {
    menu->removeAction(items[i]);
    items[i]->deleteLater();
  }
}

// Counts the items after the folder item and separator; a menu holding fewer than two actions
// gives a negative count.
int FileItemCount(const QMenu* menu) { return static_cast<int>(menu->actions().size()) - 2; }

}  // namespace

QString MenuText(const std::string& text) {
  // Turns a file-system name into menu text. Each & is doubled so it shows as itself instead of
  // marking a shortcut: "a&b.txt" becomes "a&&b.txt" and shows as a&b.txt.
  return QFile::decodeName(text.c_str()).replace('&', "&&");
}

QAction* TForm1::RecentItem(int slot) const {
  // Slots count from 0 and the commands from 1, so slot 0 is "FileName1".
  return Commands["FileName" + std::to_string(slot + 1)];
}

// ---- Recent files ----

void TForm1::AddToRecentFiles() {
  if (!Settings.HistoryEnabled || !HasDocumentName()) return;
  PushRecentFile(RecentFiles, DocumentName);
  ShowRecentFiles();
}

void TForm1::ShowRecentFiles() {
  if (!Settings.HistoryEnabled) return;
  for (int i = 0; i < kRecentSlots; ++i) {
    QAction* item = RecentItem(i);
    item->setText(MenuText(RecentFiles[i]));
    // Every slot gets its text, but only the first HistoryListNo non-empty ones are visible and
    // shortened.
    bool shown = i < Settings.HistoryListNo && !RecentFiles[i].empty();
    item->setVisible(shown);
    if (shown) ShortenRecentCaption(item);
  }
  // The separator before the list follows the first slot alone.
  Commands["FileSep3"]->setVisible(!RecentFiles[0].empty());
}

void TForm1::ShortenRecentCaption(QAction* item) {
  // The item's data is its slot counted from 1. The full path goes to the tooltip and status tip,
  // and the caption is shortened to a width measured in Label1's font, the menu font.
  const std::string& full = RecentFiles[item->data().toInt() - 1];
  item->setToolTip(QFile::decodeName(full.c_str()));
  item->setStatusTip(item->toolTip());
  QFontMetrics metrics(Label1->font());
  auto width = [&](const std::string& text) {
    return metrics.horizontalAdvance(QFile::decodeName(text.c_str()));
  };
  item->setText(MenuText(ShortenedCaption(full, width)));
}

void TForm1::FileName1Click(QAction* item) {
  std::string entry = RecentFiles[item->data().toInt() - 1];
  // With the new-window key held, the file opens in another instance and the list is left as it
  // is.
  if (Document.NewWindowWanted()) {
    if (!StartNewInstance(services_.Processes->ShortPath(entry), true))
      Warn(tr("Unable to open file in a new window!!").toStdString());
    return;
  }
  if (!services_.Files->Exists(entry))
    Warn(Arg(tr("File Does Not Exist  -  %1").toStdString(), {ShortenedPath(entry)}));
  else if (AskToSave(tr("Do you wish to save this file? - \r\r%1").toStdString()))
    OpenDocument(entry);
  // Pushes the document now open, which is the chosen entry only when it was opened; a missing or
  // declined file just refreshes the list.
  AddToRecentFiles();
}

// ---- The current folder and the folder menus ----

void TForm1::UpdateFolders(bool fromSave, bool fromOpen) {
  std::string old = CurrentFolder;
  // With both flags set, the Open dialog's folder wins. A trailing separator is added so file
  // names can be appended directly.
  if (fromSave && Settings.LastFolder) CurrentFolder = FolderOf(SaveDialog1.FileName);
  if (fromOpen && Settings.LastFolder) CurrentFolder = FolderOf(OpenDialog1.FileName);
  CurrentFolder = AddTrailingBackslash(CurrentFolder);
  OpenDialog1.InitialDir = CurrentFolder;
  SaveDialog1.InitialDir = CurrentFolder;
  // The menus are rebuilt only when the folder actually changed and the folder menus are enabled.
  if (CurrentFolder != old && Settings.SmartMenuEnabled) RefreshFolderMenus();
}

std::vector<std::string> TForm1::ListFolderFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::string path = folder;
  // One trailing separator is dropped before listing, but a one-character path such as a root
  // stays whole; an empty folder lists nothing.
  if (path.size() > 1 && path.back() == kPathSeparator) path.pop_back();
  if (path.empty()) return names;
  services_.Files->ListFiles(path, [&](const std::string& name) {
    names.push_back(name);
    // Every 256th name lets pending non-input events such as painting run, while user input stays
    // queued.
    if (names.size() % kEntriesBetweenEvents == 0)
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  return names;
}

void TForm1::RefreshFolderMenus() {
  std::string images = CurrentFolder + "images" + kPathSeparator;
  Commands["none1"]->setText(MenuText(CurrentFolder));
  Commands["none2"]->setText(MenuText(CurrentFolder));
  Commands["none3"]->setText(MenuText(images));
  for (QMenu* menu :
       {Commands.Menu("SameFolder1"), Commands.Menu("CurrentFolder1"), Commands.Menu("images2")})
    ClearFileItems(menu);

  auto addItem = [](QMenu* menu, const std::string& name) {
    QAction* item = menu->addAction(MenuText(name));
    item->setData(QByteArray::fromStdString(name));
  };
  std::vector<std::string> names = ListFolderFiles(CurrentFolder);
  // Sorted before the caps apply, so each menu keeps the alphabetically first names.
  SortCaseInsensitive(names);
  for (const std::string& name : names) {
    // A name can join both menus when it passes both tests; each menu stops at SmartMenuItems
    // entries.
    if (IsDocumentFile(name) &&
        FileItemCount(Commands.Menu("SameFolder1")) < Settings.SmartMenuItems)
      addItem(Commands.Menu("SameFolder1"), name);
    if (IsImageFile(name) &&
        FileItemCount(Commands.Menu("CurrentFolder1")) < Settings.SmartMenuItems)
      addItem(Commands.Menu("CurrentFolder1"), name);
  }
  // The images submenu is disabled, and gets no items, when there is no folder or it has no images
  // subfolder.
  bool hasImages = !CurrentFolder.empty() && services_.Files->IsFolder(images);
  Commands["none3"]->setEnabled(hasImages);
  if (hasImages) {
    names = ListFolderFiles(images);
    SortCaseInsensitive(names);
    // This menu holds one entry fewer than the other two.
    for (const std::string& name : names)
      if (IsImageFile(name) &&
          FileItemCount(Commands.Menu("images2")) < Settings.SmartMenuItems - 1)
        addItem(Commands.Menu("images2"), name);
  }
  // Each separator shows only while its menu lists a file.
  Commands["N10"]->setVisible(FileItemCount(Commands.Menu("SameFolder1")) > 0);
  Commands["N11"]->setVisible(FileItemCount(Commands.Menu("CurrentFolder1")) > 0);
  Commands["N12"]->setVisible(FileItemCount(Commands.Menu("images2")) > 0);
}

bool TForm1::OpenFoundFile(const std::string& path, const TFileMatch& match) {
  if (Document.NewWindowWanted()) {
    // For a new window, the instance gets the match's place through --select and selects it
    // itself. The result is false because this window's document did not change.
    const TSelectPlace place{match.Line, match.Column, match.Length};
    if (!StartNewInstance(services_.Processes->ShortPath(path), true,
                          {"--select", SelectArgument(place).toStdString()}))
      Warn(tr("Unable to open file in a new window!!").toStdString());
    return false;
  }
  // Already open, so there is no save question and the caller selects the match here.
  if (path == DocumentName) return true;
  if (!AskToSave(tr("Do you wish to save this file?\r\r%1").toStdString())) return false;
  OpenDocument(path);
  // The name is compared again because OpenDocument may leave another document open.
  return path == DocumentName;
}

void TForm1::none1Click(QAction* item) {
  // The first item stands for the folder itself and opens it in the shell.
  if (item == Commands["none1"]) {  // the folder itself
    services_.Shell->Open(CurrentFolder);
    return;
  }
  // CurrentFolder ends with a separator, so appending the item's stored name gives the full path.
  std::string file = CurrentFolder + ItemFile(item);
  if (Document.NewWindowWanted()) {
    if (!StartNewInstance(services_.Processes->ShortPath(file), true))
      Warn(tr("Unable to open file in a new window!!").toStdString());
    return;
  }
  if (AskToSave(tr("Do you wish to save this file?\r\r%1").toStdString())) OpenDocument(file);
}

}  // namespace quorel
