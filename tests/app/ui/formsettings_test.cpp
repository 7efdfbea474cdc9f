// The main window's settings: what a first run gets, what damaged or odd stored values turn
// into, and that closing writes back every value it read.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <filesystem>

#include "mainwindowfixture.h"

namespace quorel {
namespace {

// Fixture for tests that write values into the in-memory settings store and rebuild the window on
// them.
struct FormSettings : MainWindow {
  // Starts the window again on the stored settings.
  void Restart() {
    // The old window is destroyed before the new one is built on the same services, so the new
    // window reads whatever the settings store holds at that moment.
    form.reset();
    form = std::make_unique<TForm1>(services);
  }
  void Close() {
    // Clearing the modified flag keeps close() from asking the save question, so the close goes
    // through and writes the settings.
    form->MemoSource1.SetModified(false);
    ASSERT_TRUE(form->close());
  }
  Qt::ToolBarArea ToolBarArea() const { return form->toolBarArea(ToolBar()); }
};

TEST_F(FormSettings, AFirstRunGetsTheDefaults) {
  // Documents is the folder the shell reports for documents; on a first run it becomes the current
  // folder and the Open dialog's start folder, each with a trailing slash.
  shell.Documents = dir.Path();
  Restart();
  EXPECT_EQ(form->size(), QSize(500, 350));
  EXPECT_EQ(form->pos(), QPoint(20, 20));
  EXPECT_FALSE(form->isMaximized());
  EXPECT_EQ(ToolBarArea(), Qt::TopToolBarArea);
  EXPECT_TRUE(Command("Top1")->isChecked());
  EXPECT_FALSE(ToolBar()->isHidden());
  EXPECT_FALSE(form->VrelMemo1->WordWrap());
  EXPECT_EQ(form->SyntaxParser1.DefaultAttr().Font.Name, "Courier New");
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), &form->SyntaxParser1);
  EXPECT_FALSE(form->VrelMemo1->Options().Contains(moDrawGutter));
  EXPECT_EQ(form->Settings.HistoryListNo, 4);
  EXPECT_EQ(form->Settings.SmartMenuItems, 40);
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "Default");
  EXPECT_EQ(form->Settings.SpaceReplacement, "%20");
  EXPECT_EQ(form->CurrentFolder, dir.Path() + "/");
  EXPECT_EQ(Document().OpenDialog.InitialDir, dir.Path() + "/");
  // Without a documents folder: the program's own folder.
  shell.Documents.clear();
  // With no documents folder, the current folder is the folder of the program path,
  // /opt/quorel/quorel by default, with a trailing slash.
  Restart();
  EXPECT_EQ(form->CurrentFolder, "/opt/quorel/");
}

TEST_F(FormSettings, TagCompletionsComeFromPopupTxtBesideTheProgram) {
  EXPECT_FALSE(PopupLoaded());  // no such file beside /opt/quorel/quorel
  processes.Program = dir.File("quorel");
  // Lines are split on both "\r\n" and "\n", and an empty line is kept as an empty entry. The
  // content gives four entries, the third of them "".
  test::WriteBytes(dir.File("Popup.txt"), "a href=\"\"|Anchor\r\nb\n\nimg src=\"\"");
  Restart();
  EXPECT_TRUE(PopupLoaded());
  EXPECT_EQ(PopupList(), (std::vector<std::string>{"a href=\"\"|Anchor", "b", "", "img src=\"\""}));
}

TEST_F(FormSettings, ABrokenPopupTxtIsReportedOnceWithWhatIsOfferedInstead) {
  processes.Program = dir.File("quorel");
  const std::string path = dir.File("Popup.txt");
  const std::string instead = ". Typing \"<\" offers no tag completions until it is mended.";
  // The explicit length of 14 keeps the bytes after the embedded NUL, which the plain C-string
  // constructor would cut off. The second line therefore holds "b", a NUL byte and 0xFF.
  test::WriteBytes(path, std::string("a href=\"\"\r\nb\0\xFF\xFE\r\n", 14));
  Restart();
  EXPECT_FALSE(PopupLoaded());
  EXPECT_EQ(LastMessage(),
            "The tag completions file " + path + " is damaged: line 2 holds a NUL byte" + instead);
  std::filesystem::remove(path);
  // A folder with the file's name gives a read error rather than a damaged-content error, and the
  // same closing sentence follows.
  std::filesystem::create_directory(path);
  Restart();
  EXPECT_EQ(LastMessage(),
            "Unable to read the tag completions file " + path + ": it is a folder" + instead);
}

TEST_F(FormSettings, OddStoredValues) {
  shell.Documents = dir.Path();
  // Alignment 7 is out of range and falls back to Top. Gutter off keeps line numbers off even
  // though LineNumbers is stored on, and false is what closing writes back.
  settings.WriteInteger("ToolBarAlignment", 7);
  settings.WriteBool("Gutter", false);
  settings.WriteBool("LineNumbers", true);
  // An unknown scheme name becomes "Default". SpecifiedFolder "/" does not become the current
  // folder, which stays the documents folder.
  settings.WriteString("CurrentSyntaxScheme", "RTF");
  settings.WriteString("SpecifiedFolder", "/");
  settings.WriteString("Height", "tall");  // the wrong type counts as absent
  // An integer stored under Font is not taken as a font name, so the parser keeps Courier New.
  settings.WriteInteger("Font", 3);
  Restart();
  EXPECT_EQ(ToolBarArea(), Qt::TopToolBarArea);
  EXPECT_TRUE(Command("Top1")->isChecked());
  EXPECT_FALSE(form->VrelMemo1->Options().Contains(moDrawGutter));
  EXPECT_FALSE(form->VrelMemo1->Options().Contains(moLineNumbers));
  EXPECT_EQ(form->Settings.CurrentSyntaxScheme, "Default");
  EXPECT_EQ(form->CurrentFolder, dir.Path() + "/");
  EXPECT_EQ(form->height(), 350);
  EXPECT_EQ(form->SyntaxParser1.DefaultAttr().Font.Name, "Courier New");
  Close();
  EXPECT_EQ(settings.ReadInteger("ToolBarAlignment"), 0);  // the placement chosen was "Top"
  EXPECT_EQ(settings.ReadBool("LineNumbers"), false);
  EXPECT_EQ(settings.ReadString("CurrentSyntaxScheme"), "Default");
  EXPECT_EQ(settings.ReadInteger("Height"), 350);

  Restart();
  // Moving the toolbar to the left also turns it vertical and unchecks Top1. After Run("Top1") it
  // is stored as 0 again.
  Run("Left1");
  EXPECT_EQ(ToolBarArea(), Qt::LeftToolBarArea);
  EXPECT_EQ(ToolBar()->orientation(), Qt::Vertical);
  EXPECT_FALSE(Command("Top1")->isChecked());
  Run("Top1");
  Close();
  EXPECT_EQ(settings.ReadInteger("ToolBarAlignment"), 0);
}

TEST_F(FormSettings, AbsurdStoredPlacesComeBackOntoTheScreen) {
  // Top -32767 with Height 30000, and ItemsLeft 32767, are far off any screen. The window is
  // pulled down to the top of the available area and its height is cut to that area's height,
  // while Left 20 is kept.
  settings.WriteInteger("Left", 20);
  settings.WriteInteger("Top", -32767);
  settings.WriteInteger("Width", 500);
  settings.WriteInteger("Height", 30000);
  settings.WriteInteger("ItemsLeft", 32767);
  settings.WriteInteger("ItemsTop", 20);
  settings.WriteInteger("ItemsWidth", 180);
  settings.WriteInteger("ItemsHeight", 300);
  Restart();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect window(form->pos(), form->size());
  EXPECT_TRUE(area.contains(window)) << window.y() << " " << window.height();
  EXPECT_EQ(window.topLeft(), QPoint(20, area.top()));
  EXPECT_EQ(window.height(), area.height());  // held to the screen
  const QWidget& palette = ItemsPaletteOf(*form);
  // QRect::right() is left + width - 1, so area.right() + 1 - 180 puts the palette's right edge on
  // the screen's edge. On an area from 0 to 1919 that gives x = 1740.
  EXPECT_EQ(palette.pos(), QPoint(area.right() + 1 - 180, 20));
  EXPECT_EQ(palette.size(), QSize(180, 300));
  // Closing stores the place the window came to.
  Close();
  // Closing stores the corrected top, area.top(), instead of -32767.
  EXPECT_EQ(settings.ReadInteger("Top"), area.top());
}

TEST_F(FormSettings, ClosingMaximizedKeepsTheNormalSize) {
  settings.WriteInteger("Width", 640);
  settings.WriteInteger("Height", 480);
  settings.WriteInteger("Left", 30);
  settings.WriteInteger("Top", 40);
  Restart();
  form->showMaximized();
  // Processing events lets the window manager's maximize take effect before isMaximized is
  // checked.
  QApplication::processEvents();
  ASSERT_TRUE(form->isMaximized());
  Close();
  EXPECT_EQ(settings.ReadBool("Maximized"), true);
  // A maximized window still stores its normal size and place, 640 by 480 at 30, 40, plus
  // Maximized true, and it is maximized again on the next start.
  EXPECT_EQ(settings.ReadInteger("Width"), 640);
  EXPECT_EQ(settings.ReadInteger("Height"), 480);
  EXPECT_EQ(settings.ReadInteger("Left"), 30);
  EXPECT_EQ(settings.ReadInteger("Top"), 40);
  Restart();
  EXPECT_TRUE(form->isMaximized());
}

TEST_F(FormSettings, EveryValueRoundTrips) {
  for (int n = 1; n <= 16; ++n) {
    // Odd slots get a name and value, e.g. n = 3 gives "Colour 3" and "#12AB13"; even slots get
    // empty strings, which must survive the round trip too.
    settings.WriteString("CustomColorName" + std::to_string(n),
                         n % 2 ? "Colour " + std::to_string(n) : "");
    settings.WriteString("CustomHexValue" + std::to_string(n),
                         n % 2 ? "#12AB" + std::to_string(10 + n) : "");
  }
  for (int n = 1; n <= 10; ++n)
    settings.WriteString("FileName" + std::to_string(n), "/f/" + std::to_string(n) + ".htm");
  // Each integer differs from its default, e.g. ToolBarAlignment 3, which comes back as the
  // right-hand toolbar area.
  const std::pair<const char*, int32_t> integers[] = {{"Height", 300},
                                                      {"Width", 410},
                                                      {"Top", 11},
                                                      {"Left", 12},
                                                      {"HistoryListNo", 7},
                                                      {"ToolBarAlignment", 3},
                                                      {"FontSize", 12},
                                                      {"PrimaryBrowser", 3},
                                                      {"TaskbarCaptionType", 2},
                                                      {"ProgramCaptionType", 3},
                                                      {"SmartMenuItems", 25},
                                                      {"CheckAccessibilityLevel", 2},
                                                      {"ItemsHeight", 250},
                                                      {"ItemsOrigHeight", 260},
                                                      {"ItemsWidth", 190},
                                                      {"ItemsTop", 30},
                                                      {"ItemsLeft", 40}};
  for (auto [name, value] : integers) settings.WriteInteger(name, value);
  for (const char* name :
       {"HistoryEnabled", "ToolBarVisible", "WordWrap", "Highlighting", "HighlightUrls",
        "DisableWarning", "AutoSave", "FileNameSpaces", "PictureFileAddresses", "LastFolder",
        "SmartMenuEnabled", "Gutter", "LineNumbers", "Maximized", "ItemsVisible",
        "KeepTabsAndTrailingBlanks", "CloseTagsAsTyped", "MarkMatchingTags", "LivePreview"}) {
    // Every Boolean the other way round from its default.
    bool onByDefault =
        std::string(name) == "HistoryEnabled" || std::string(name) == "ToolBarVisible" ||
        std::string(name) == "Highlighting" || std::string(name) == "LastFolder" ||
        std::string(name) == "SmartMenuEnabled" || std::string(name) == "ItemsVisible" ||
        std::string(name) == "KeepTabsAndTrailingBlanks" ||
        std::string(name) == "CloseTagsAsTyped" || std::string(name) == "MarkMatchingTags" ||
        std::string(name) == "LivePreview";
    // Only the names listed as on by default are written false; every other Boolean is written
    // true.
    settings.WriteBool(name, !onByDefault);
  }
  // This overrides the loop, which wrote true for Maximized, so the window starts in its normal
  // state.
  settings.WriteBool("Maximized", false);
  const std::pair<const char*, const char*> strings[] = {
      {"Font", "Liberation Mono"},         {"CurrentSyntaxScheme", "Default"},
      {"SyntaxSchemeLocation", "Default"}, {"SecondBrowser", "Two"},
      {"ThirdBrowser", "Three"},           {"FourthBrowser", "Four"},
      {"SecondLocation", "/b/2"},          {"ThirdLocation", "/b/3"},
      {"FourthLocation", "/b/4"},          {"SpaceReplacement", "_"},
      {"SpecifiedFolder", "/some/where/"}, {"CheckRulesOff", "UNKNOWN_ELEMENT img-alt"}};
  for (auto [name, value] : strings) settings.WriteString(name, value);
  // The store is copied before the restart, so the comparison after closing is against exactly
  // what was written.
  platform::TMemorySettings stored = settings;

  Restart();
  EXPECT_EQ(ToolBarArea(), Qt::RightToolBarArea);
  EXPECT_TRUE(ToolBar()->isHidden());
  EXPECT_TRUE(form->VrelMemo1->WordWrap());
  // Highlighting is written off, so the memo has no syntax parser. Gutter and LineNumbers are both
  // written on, so line numbers show.
  EXPECT_EQ(form->MemoSource1.SyntaxParser(), nullptr);
  EXPECT_TRUE(form->MemoSource1.HighlightUrls());
  EXPECT_EQ(form->VrelMemo1->Font().Name, "Liberation Mono");
  EXPECT_EQ(form->DefaultParser.DefaultAttr().Font.Size(), 12);
  EXPECT_TRUE(form->VrelMemo1->Options().Contains(moLineNumbers));
  EXPECT_EQ(form->CurrentFolder, "/some/where/");
  EXPECT_EQ(RecentFiles()[9], "/f/10.htm");
  EXPECT_EQ(form->Settings.CustomColorName[0], "Colour 1");
  Close();
  // The search options are written beside the window's values; they have their own tests.
  auto values = settings.Values();
  // Keys starting with "Editor/" are dropped before comparing. rfind with position 0 tests the
  // prefix.
  std::erase_if(values, [](const auto& value) { return value.first.rfind("Editor/", 0) == 0; });
  EXPECT_EQ(values, stored.Values());
}

}  // namespace
}  // namespace quorel

namespace quorel {
namespace {

TEST_F(FormSettings, TheToolbarHasItsButtonsInOrderWithPictures) {
  std::vector<std::string> hints;
  for (QAction* item : ToolBar()->actions())
    hints.push_back(item->isSeparator() ? "-" : item->toolTip().toStdString());
  EXPECT_EQ(hints, (std::vector<std::string>{"New",
                                             "-",
                                             "Open",
                                             "Save",
                                             "Save As",
                                             "-",
                                             "Cut",
                                             "Copy",
                                             "Paste",
                                             "-",
                                             "Insert Custom Text",
                                             "Create/Edit Custom Text",
                                             "-",
                                             "Items Palette",
                                             "Image Map Creator",
                                             "Color Palette",
                                             "-",
                                             "Preview in Browser",
                                             "-",
                                             "Execute Java Compiler",
                                             "Run Compiled Java Program or Applet",
                                             "-",
                                             "Exit Program"}));
  // These four buttons start disabled.
  for (QAction* off : {Command("ToolButton3"), Command("ToolButton5"), Command("ToolButton6"),
                       Command("ToolButton22")})
    EXPECT_FALSE(off->isEnabled());
  // Each picture draws something, at a normal and a doubled size, and looks different under the
  // mouse.
  for (QAction* item : ToolBar()->actions()) {
    if (item->isSeparator()) continue;
    for (int size : {16, 32}) {
      QImage plain = item->icon().pixmap(size, size, QIcon::Normal).toImage();
      QImage active = item->icon().pixmap(size, size, QIcon::Active).toImage();
      ASSERT_EQ(plain.size(), QSize(size, size));
      // Counts the pixels that are not fully transparent. More than a tenth of the area is
      // required: 25 at size 16 (256 / 10 in integer division) and 102 at size 32, so at least 26
      // and 103 inked pixels.
      int inked = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) inked += plain.pixelColor(x, y).alpha() > 0;
      EXPECT_GT(inked, size * size / 10) << item->toolTip().toStdString();
      // The Active image must differ from the Normal one, which is how a change under the mouse is
      // detected.
      EXPECT_NE(plain, active) << item->toolTip().toStdString();
    }
  }
}

}  // namespace
}  // namespace quorel
