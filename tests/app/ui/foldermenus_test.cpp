// The recent-file list and the folder menus of the main window, on real folders with every
// dialog answered by a script.
#include <QAction>
#include <QMenu>

#include "mainwindowfixture.h"

namespace quorel {
namespace {

using test::WriteBytes;

// Collects the captions of a folder menu's file items, starting at its third action because the
// test expects only file names after the first two. Each caption has "&&" turned back into "&",
// since an action's text doubles a literal ampersand so it is not read as a shortcut letter, and
// "R&D.htm" then compares as written.
std::vector<std::string> FileItems(const QMenu* menu) {
  std::vector<std::string> names;
  QList<QAction*> items = menu->actions();
  for (qsizetype i = 2; i < items.size(); ++i)
    names.push_back(items[i]->text().replace("&&", "&").toStdString());
  return names;
}

struct FolderMenus : MainWindow {
  // Opens `path` as if it had been chosen in the Open dialog.
  void Open(const std::string& path) {
    // The answer is queued before the command runs, so the Open command's file dialog receives
    // this path and no real dialog appears.
    dialogs.AnswerFile(path);
    Run("Open1");
  }
  // Matches on the caption with "&&" undone, as FileItems does, and returns nullptr when no item
  // has that name.
  QAction* ItemNamed(QMenu* menu, const std::string& name) {
    for (QAction* item : menu->actions())
      if (item->text().replace("&&", "&").toStdString() == name) return item;
    return nullptr;
  }
};

// Trace: opening a, b, a, A.HTM gives A.HTM, a.htm, b.htm. Reopening a.htm moves it up and adds no
// second entry, so slot 3 stays empty.
TEST_F(FolderMenus, RecentFilesMoveToTheTopOnOpenAndSave) {
  for (const char* name : {"a.htm", "b.htm", "A.HTM"}) WriteBytes(dir.File(name), "x");
  Open(dir.File("a.htm"));
  Open(dir.File("b.htm"));
  Open(dir.File("a.htm"));
  Open(dir.File("A.HTM"));  // names differing in case are different entries
  EXPECT_EQ(RecentFiles()[0], dir.File("A.HTM"));
  EXPECT_EQ(RecentFiles()[1], dir.File("a.htm"));
  EXPECT_EQ(RecentFiles()[2], dir.File("b.htm"));
  EXPECT_EQ(RecentFiles()[3], "");
  // Save As takes its name from the queued file answer and puts c.htm in front, pushing the others
  // down one place.
  dialogs.AnswerFile(dir.File("c.htm"));
  ASSERT_TRUE(Document().SaveAs());
  EXPECT_EQ(RecentFiles()[0], dir.File("c.htm"));
  EXPECT_EQ(RecentFiles()[1], dir.File("A.HTM"));

  // The menu shows HistoryListNo entries, each with its full path as a hint.
  EXPECT_TRUE(Command("FileSep3")->isVisible());
  // HistoryListNo starts at 4, so FileName4 is the last visible slot; ShowRecentFiles must be
  // called again after each change for the menu to follow the setting.
  EXPECT_TRUE(Command("FileName4")->isVisible());
  EXPECT_EQ(Command("FileName1")->toolTip().toStdString(), dir.File("c.htm"));
  form->Settings.HistoryListNo = 2;
  ShowRecentFiles();
  EXPECT_TRUE(Command("FileName2")->isVisible());
  // With HistoryListNo 0 every name slot is hidden, but the separator FileSep3 stays visible.
  EXPECT_FALSE(Command("FileName3")->isVisible());
  form->Settings.HistoryListNo = 0;
  ShowRecentFiles();
  EXPECT_FALSE(Command("FileName1")->isVisible());
  EXPECT_TRUE(Command("FileSep3")->isVisible());
}

// Twelve opens of f0 to f11 keep only the newest ten: f11 in slot 0 down to f2 in slot 9, with f0
// and f1 dropped. With HistoryEnabled off, reopening f0 leaves the list exactly as it was.
TEST_F(FolderMenus, TenSlotsAtMostAndNoneWithoutHistory) {
  for (int i = 0; i < 12; ++i) {
    std::string name = dir.File("f" + std::to_string(i) + ".htm");
    WriteBytes(name, "x");
    Open(name);
  }
  EXPECT_EQ(RecentFiles()[0], dir.File("f11.htm"));
  EXPECT_EQ(RecentFiles()[9], dir.File("f2.htm"));
  TRecentFiles before = RecentFiles();
  form->Settings.HistoryEnabled = false;
  Open(dir.File("f0.htm"));
  EXPECT_EQ(RecentFiles(), before);
}

TEST_F(FolderMenus, ClickingARecentFile) {
  WriteBytes(dir.File("a.htm"), "first");
  WriteBytes(dir.File("gone.htm"), "x");
  Open(dir.File("gone.htm"));
  Open(dir.File("a.htm"));
  std::filesystem::remove(dir.File("gone.htm"));
  // Slot 2 holds gone.htm because a.htm was opened after it. The file is deleted first, so the
  // click reports it and keeps a.htm as the open document.
  Run("FileName2");
  EXPECT_EQ(LastMessage(), "File Does Not Exist  -  " + dir.File("gone.htm"));
  EXPECT_EQ(RecentFiles()[1], dir.File("gone.htm"));  // the entry stays
  EXPECT_EQ(form->DocumentName, dir.File("a.htm"));

  // With Ctrl a new window opens the file; a failed start says so and changes nothing.
  shell.Ctrl = true;
  // With Ctrl held, a new process is started with the path as its only argument, and the current
  // window is untouched.
  Run("FileName1");
  ASSERT_EQ(processes.Launches.size(), 1u);
  EXPECT_EQ(processes.Launches[0].Arguments, std::vector<std::string>{dir.File("a.htm")});
  // Both ways of starting a process are made to fail, so the error message appears, and the recent
  // list and open document keep their values.
  processes.FailLaunch = processes.FailSimple = true;
  Run("FileName1");
  EXPECT_EQ(LastMessage(), "Unable to open file in a new window!!");
  EXPECT_EQ(RecentFiles()[0], dir.File("a.htm"));
  EXPECT_EQ(form->DocumentName, dir.File("a.htm"));
  shell.Ctrl = false;

  // An existing entry opens after the save question.
  WriteBytes(dir.File("gone.htm"), "back");
  // Typing marks the document modified, so opening another file first asks the save question; mrNo
  // declines saving and the open goes ahead. rfind with position 0 checks that the message text
  // starts with the question.
  Type("edit");
  dialogs.AnswerMessage(platform::mrNo);
  Run("FileName2");
  EXPECT_EQ(dialogs.Messages().back().Text.rfind("Do you wish to save this file? - \r\r", 0), 0u);
  EXPECT_EQ(form->DocumentName, dir.File("gone.htm"));
  EXPECT_EQ(RecentFiles()[0], dir.File("gone.htm"));
}

TEST_F(FolderMenus, LongRecentPathsAreShortenedInTheMenu) {
  std::string deep = dir.Path() + "/Documents of mine/Web Pages/the site/pages";
  std::filesystem::create_directories(deep);
  WriteBytes(deep + "/index.html", "x");
  Open(deep + "/index.html");
  // The first folder, then whole folders from the end, as many as the menu has room for.
  const std::string caption = Command("FileName1")->text().toStdString();
  // first is the top folder of the temporary directory, e.g. "/tmp" for "/tmp/xyz". The caption
  // must begin with it followed by "/…/".
  const std::string first =
      "/" + std::filesystem::path(dir.Path()).relative_path().begin()->string();
  const std::string dots = first + "/\u2026/";
  ASSERT_EQ(caption.rfind(dots, 0), 0u) << caption;
  const std::string tail = caption.substr(dots.size());
  // "/index.html" is 11 characters, so deep.size() + 11 is the full path's length. The substring
  // therefore holds the path's last tail.size() characters, and the caption's tail must equal that
  // end of the path.
  EXPECT_EQ((deep + "/index.html").substr(deep.size() + 11 - tail.size()), tail) << caption;
  EXPECT_LT(caption.size(), (deep + "/index.html").size());
  EXPECT_EQ(Command("FileName1")->toolTip().toStdString(), deep + "/index.html");
  // A click uses the full path, never the caption.
  Type("x");
  dialogs.AnswerMessage(platform::mrNo);
  Run("FileName1");
  EXPECT_EQ(form->DocumentName, deep + "/index.html");
}

struct FilledFolder : FolderMenus {
  void SetUp() override {
    FolderMenus::SetUp();
    for (const char* name : {"b.htm", "A.HTML", "notes.txt", "R&D.htm", "pic.gif", "Photo.JPEG",
                             "doc.pdf", "c.PNG", "noext"})
      WriteBytes(dir.File(name), "x");
    // The folder "images/sub.htm" is made as a directory, so images has an entry with a page-like
    // name that is not a file.
    std::filesystem::create_directories(dir.File("images/sub.htm"));
    for (const char* name : {"x.jpg", "y.txt", "z.bmp"})
      WriteBytes(dir.File(std::string("images/") + name), "x");
  }
};

// Sorting ignores case: A.HTML comes before b.htm, and Photo.JPEG before pic.gif because "ph"
// sorts before "pi". SameFolder1 lists pages and text; CurrentFolder1 lists pictures; images2
// lists the pictures in images, without y.txt. noext, doc.pdf and the folders appear in none of
// them.
TEST_F(FilledFolder, MenusListTheRightFilesSortedWithoutCase) {
  Open(dir.File("b.htm"));
  std::string folder = dir.Path() + "/";
  EXPECT_EQ(form->CurrentFolder, folder);
  EXPECT_EQ(Document().OpenDialog.InitialDir, folder);
  EXPECT_EQ(Document().SaveDialog.InitialDir, folder);
  EXPECT_EQ(Command("none1")->text().toStdString(), folder);
  EXPECT_EQ(Command("none3")->text().toStdString(), folder + "images/");
  EXPECT_EQ(FileItems(Menu("SameFolder1")),
            (std::vector<std::string>{"A.HTML", "b.htm", "notes.txt", "R&D.htm"}));
  EXPECT_EQ(FileItems(Menu("CurrentFolder1")),
            (std::vector<std::string>{"c.PNG", "Photo.JPEG", "pic.gif"}));
  EXPECT_EQ(FileItems(Menu("images2")), (std::vector<std::string>{"x.jpg", "z.bmp"}));
  EXPECT_EQ(Menu("images2")->title(), "I&nsert images/") << "the separator this system uses";
  EXPECT_TRUE(Command("none3")->isEnabled());
  EXPECT_TRUE(Command("N10")->isVisible());
  EXPECT_TRUE(Command("N12")->isVisible());

  // A file item opens that file, whatever characters its name holds.
  ItemNamed(Menu("SameFolder1"), "R&D.htm")->trigger();
  EXPECT_EQ(form->DocumentName, dir.File("R&D.htm"));
  // With Ctrl the file opens in a new window instead.
  shell.Ctrl = true;
  ItemNamed(Menu("SameFolder1"), "notes.txt")->trigger();
  ASSERT_EQ(processes.Launches.size(), 1u);
  EXPECT_EQ(processes.Launches[0].Arguments, std::vector<std::string>{dir.File("notes.txt")});
  EXPECT_EQ(form->DocumentName, dir.File("R&D.htm"));
  shell.Ctrl = false;
  // The folder items open the folder on the desktop.
  Run("none1");
  Run("none3");
  EXPECT_EQ(shell.Opened, (std::vector<std::string>{folder, folder + "images/"}));
}

// With 2 as the cap, each folder menu stops after its first two sorted entries, and images2 stops
// after one.
TEST_F(FilledFolder, SmartMenuItemsCapsEachMenuAndTheImagesMenuOneLess) {
  form->Settings.SmartMenuItems = 2;
  Open(dir.File("b.htm"));
  EXPECT_EQ(FileItems(Menu("SameFolder1")), (std::vector<std::string>{"A.HTML", "b.htm"}));
  EXPECT_EQ(FileItems(Menu("CurrentFolder1")), (std::vector<std::string>{"c.PNG", "Photo.JPEG"}));
  EXPECT_EQ(FileItems(Menu("images2")), (std::vector<std::string>{"x.jpg"}));
}

// other has no pictures and no images folder, so CurrentFolder1 is empty and none3 is disabled.
// Once LastFolder is off, opening b.htm again leaves the folder at other.
TEST_F(FilledFolder, TheFolderFollowsTheLastFileOnlyWithLastFolder) {
  test::TTempDir other;
  WriteBytes(other.File("elsewhere.htm"), "x");
  Open(dir.File("b.htm"));
  Open(other.File("elsewhere.htm"));
  EXPECT_EQ(form->CurrentFolder, other.Path() + "/");
  EXPECT_EQ(FileItems(Menu("SameFolder1")), std::vector<std::string>{"elsewhere.htm"});
  EXPECT_TRUE(FileItems(Menu("CurrentFolder1")).empty());
  EXPECT_FALSE(Command("none3")->isEnabled());  // no images folder there
  EXPECT_FALSE(Command("N11")->isVisible());

  form->Settings.LastFolder = false;
  Open(dir.File("b.htm"));
  EXPECT_EQ(form->CurrentFolder, other.Path() + "/");
  EXPECT_EQ(FileItems(Menu("SameFolder1")), std::vector<std::string>{"elsewhere.htm"});
}

// Listing a folder that does not exist yields empty menus and a disabled none3, and nothing is
// reported.
TEST_F(FolderMenus, AFolderThatCannotBeListedGivesNoItems) {
  form->CurrentFolder = dir.File("missing") + "/";
  form->RefreshFolderMenus();
  EXPECT_TRUE(FileItems(Menu("SameFolder1")).empty());
  EXPECT_FALSE(Command("none3")->isEnabled());
  EXPECT_FALSE(Command("N10")->isVisible());
}

}  // namespace
}  // namespace quorel
