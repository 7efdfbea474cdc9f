// The insertion commands of the main window: the custom text of "Custom.txt" and the IMG tags of
// the Images menu, each one undoable step replacing the selection.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "app/form1.h"
#include "mainwindowfixture.h"

namespace quorel {
namespace {

using test::WriteBytes;

std::string Seed(const std::string& name) {
  // The seed pictures come from the test data folder and are copied into the temporary folder
  // under the names each test needs.
  return std::string(QUOREL_TEST_DATA_DIR) + "/pictures/" + name;
}

QAction* ItemNamed(QMenu* menu, const std::string& name) {
  // Items are matched by the file name held in their data, not by their visible text; no match
  // gives nullptr.
  for (QAction* item : menu->actions())
    if (item->data().toByteArray().toStdString() == name) return item;
  return nullptr;
}

struct Insertion : MainWindow {
  std::string Text() const {
    // The raw lines are joined with "\n" so that a multi-line result can be compared as one
    // string; an empty document gives "".
    std::string out;
    for (int y = 0; y < form->MemoSource1.LineCount(); ++y)
      out += (y ? "\n" : "") + form->MemoSource1.RawLine(y);
    return out;
  }
  // Opens a page in `dir`, which makes it the current folder of the picture menus.
  void OpenPage() {
    WriteBytes(dir.File("page.htm"), "<p>one</p>");
    Open(dir.File("page.htm"));
    // Column 3 is between "<p>" and "one".
    form->MemoSource1.SetCaretPos(3, 0);
  }
};

TEST_F(Insertion, CustomTextReplacesTheSelectionInOneStepUpToANul) {
  std::filesystem::create_directories(dir.File("userdata"));
  // The explicit length of 16 keeps the embedded NUL, which is 9 characters before the NUL plus
  // the NUL and "hidden". Only "<hr>", a line break and "<b>" reach the document.
  WriteBytes(dir.File("userdata/Custom.txt"), std::string("<hr>\r\n<b>\0hidden", 16));
  OpenPage();
  // The selection from column 3 to 6 covers "one", which the custom text replaces.
  form->MemoSource1.SetSelection(stStream, 3, 0, 6, 0);  // "one"
  Run("ToolButton8");
  EXPECT_EQ(Text(), "<p><hr>\n<b></p>");
  // One Undo brings back both the deleted selection and the document without the insertion.
  form->MemoSource1.Undo();
  EXPECT_EQ(Text(), "<p>one</p>");
}

TEST_F(Insertion, AMissingCustomTextIsReported) {
  Run("ToolButton8");
  EXPECT_EQ(LastMessage(), dir.File("userdata") +
                               "/Custom.txt\r\rFile does not exist you must "
                               "create one first!");
  // With no page open and no Custom.txt, only the warning appears and the document stays empty.
  EXPECT_EQ(form->MemoSource1.LineCount(), 0);
}

TEST_F(Insertion, PicturesOfTheFolderMenusGiveTheirTags) {
  std::filesystem::copy_file(Seed("seed.gif"), dir.File("logo.gif"));
  std::filesystem::create_directories(dir.File("images"));
  std::filesystem::copy_file(Seed("seed.png"), dir.File("images/photo.png"));
  // A file that does not decode as a picture gives a tag without Width and Height.
  WriteBytes(dir.File("images/broken.jpg"), "not a picture");
  OpenPage();
  ASSERT_NE(ItemNamed(Menu("CurrentFolder1"), "logo.gif"), nullptr);
  ItemNamed(Menu("CurrentFolder1"), "logo.gif")->trigger();
  // The page's own folder: the addresses are relative to it.
  EXPECT_EQ(form->MemoSource1.RawLine(0),
            "<p><IMG SRC=\"logo.gif\" Width=\"7\" Height=\"5\" Alt=\"logo.gif\">one</p>");
  form->MemoSource1.Undo();
  ItemNamed(Menu("images2"), "photo.png")->trigger();
  // From the subfolder menu the SRC is relative to the page, while the Alt text starts with "/".
  EXPECT_EQ(form->MemoSource1.RawLine(0),
            "<p><IMG SRC=\"images/photo.png\" Width=\"7\" Height=\"5\" "
            "Alt=\"/images/photo.png\">one</p>");
  form->MemoSource1.Undo();
  ItemNamed(Menu("images2"), "broken.jpg")->trigger();  // no size for what cannot be measured
  EXPECT_EQ(form->MemoSource1.RawLine(0),
            "<p><IMG SRC=\"images/broken.jpg\" Alt=\"/images/broken.jpg\">one</p>");
  form->MemoSource1.Undo();

  // With Ctrl the picture opens with its program instead; a failure says so.
  shell.Ctrl = true;
  ItemNamed(Menu("CurrentFolder1"), "logo.gif")->trigger();
  // With Ctrl held, the shell receives the picture's full path and nothing goes into the document.
  EXPECT_EQ(shell.Opened.back(), dir.Path() + "/logo.gif");
  shell.FailOpen = true;
  ItemNamed(Menu("CurrentFolder1"), "logo.gif")->trigger();
  EXPECT_EQ(LastMessage(), "Unable to launch associated program!!");
  // The failed launch also leaves the document as the earlier Undo left it.
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<p>one</p>");
}

TEST_F(Insertion, SpacesInPathsAreReplacedWhenTheSettingSaysSo) {
  std::filesystem::create_directories(dir.File("web site"));
  std::filesystem::copy_file(Seed("seed.bmp"), dir.File("web site/a b.bmp"));
  form->Settings.FileNameSpaces = false;
  form->Settings.SpaceReplacement = "%20";
  Insert().InsertImageTag(dir.File("web site/a b.bmp"), "a b.bmp");
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<IMG SRC=\"file://" + dir.Path() +
                                              "/web%20site/a%20b.bmp\" Width=\"7\" Height=\"5\" "
                                              "Alt=\"a b.bmp\">");
}

TEST_F(Insertion, PicturesBesideASavedPageAreRelativeUnlessFileAddressesAreAsked) {
  std::filesystem::create_directories(dir.File("web site"));
  std::filesystem::copy_file(Seed("seed.bmp"), dir.File("web site/a b.bmp"));
  OpenPage();
  form->MemoSource1.SetCaretPos(0, 0);
  // The Alt text has its quotes, ampersand and angle brackets turned into entities, and the
  // apostrophe is left as it is.
  Insert().InsertImageTag(dir.File("web site/a b.bmp"), "Tom's \"About\" & <team>");
  EXPECT_EQ(form->MemoSource1.RawLine(0),
            "<IMG SRC=\"web%20site/a%20b.bmp\" Width=\"7\" Height=\"5\" "
            "Alt=\"Tom's &quot;About&quot; &amp; &lt;team&gt;\"><p>one</p>");
  form->MemoSource1.Undo();
  form->Settings.PictureFileAddresses = true;
  Insert().InsertImageTag(dir.File("web site/a b.bmp"), "a");
  EXPECT_EQ(form->MemoSource1.RawLine(0), "<IMG SRC=\"file://" + dir.Path() +
                                              "/web%20site/a%20b.bmp\" Width=\"7\" Height=\"5\" "
                                              "Alt=\"a\"><p>one</p>");
}

TEST_F(Insertion, InsertOtherTakesAnyPictureFromTheDialog) {
  std::filesystem::copy_file(Seed("seed.webp"), dir.File("pic.webp"));
  OpenPage();
  dialogs.AnswerFile(dir.File("pic.webp"));
  Run("InsertOther1");
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  // The dialog starts in the page's folder, ending with a slash, and offers 10 filters.
  EXPECT_EQ(dialogs.FileDialogs()[0].InitialDir, dir.Path() + "/");
  EXPECT_EQ(dialogs.FileDialogs()[0].Filters.size(), 10u);
  EXPECT_EQ(form->MemoSource1.RawLine(0),
            "<p><IMG SRC=\"pic.webp\" Width=\"7\" Height=\"5\" Alt=\"pic.webp\">one</p>");
  dialogs.AnswerFile(std::nullopt);  // cancelled: nothing
  Run("InsertOther1");
  // A cancelled dialog leaves the page as its single line.
  EXPECT_EQ(form->MemoSource1.LineCount(), 1);
}

}  // namespace
}  // namespace quorel
