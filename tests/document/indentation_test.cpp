// One document's Tab, tab stops, trailing blanks and a new file's line ends: `.editorconfig` over
// the document's own indentation over the window's settings.
#include "document/indentation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/memosource.h"
#include "support/storehelpers.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using test::WriteBytes;

TIndentSettings WindowDefaults() {
  TIndentSettings defaults;
  defaults.UseTabCharacter = false;
  defaults.SmartTab = true;
  defaults.TabStops = "9,17";
  defaults.SpacesInTab = 8;
  defaults.KeepTrailingBlanks = false;
  return defaults;
}

// Tab characters kept in the text as the file has them.
void UseTabs(TCustomMemoSource& store) {
  TStringsOptions options = store.Options();
  options.Include(soUseTabCharacter);
  store.SetOptions(options);
}

const TDetectedIndent kTabs{true, 0};
const TDetectedIndent kTwoSpaces{false, 2};

TEST(IndentSettings, EditorConfigWinsOverTheLinesWhichWinOverTheDefaults) {
  TEditorConfig none;
  TEditorConfig spaces;
  spaces.IndentWithTabs = false;
  EXPECT_FALSE(ResolveIndentSettings(none, std::nullopt, WindowDefaults()).UseTabCharacter);
  EXPECT_TRUE(ResolveIndentSettings(none, kTabs, WindowDefaults()).UseTabCharacter);
  EXPECT_FALSE(ResolveIndentSettings(spaces, kTabs, WindowDefaults()).UseTabCharacter);

  TEditorConfig tabs;
  tabs.IndentWithTabs = true;
  TIndentSettings tabDefaults = WindowDefaults();
  tabDefaults.UseTabCharacter = true;
  EXPECT_TRUE(ResolveIndentSettings(none, std::nullopt, tabDefaults).UseTabCharacter);
  EXPECT_FALSE(ResolveIndentSettings(none, kTwoSpaces, tabDefaults).UseTabCharacter);
  EXPECT_TRUE(ResolveIndentSettings(tabs, kTwoSpaces, WindowDefaults()).UseTabCharacter);
}

TEST(IndentSettings, TheWidthOfALevelSetsTheTabStops) {
  TEditorConfig none;
  // Nothing known: the window's stops stay.
  TIndentSettings plain = ResolveIndentSettings(none, std::nullopt, WindowDefaults());
  EXPECT_EQ(plain.TabStops, "9,17");
  EXPECT_EQ(plain.SpacesInTab, 8);
  // The lines' width.
  TIndentSettings detected = ResolveIndentSettings(none, kTwoSpaces, WindowDefaults());
  EXPECT_EQ(detected.TabStops, "2,4");
  EXPECT_EQ(detected.SpacesInTab, 2);
  // indent_size over the lines.
  TEditorConfig four;
  four.IndentSize = 4;
  EXPECT_EQ(ResolveIndentSettings(four, kTwoSpaces, WindowDefaults()).TabStops, "4,8");
  // With tab characters the stops are tab_width apart, whatever the indentation's size.
  TEditorConfig tabs;
  tabs.IndentWithTabs = true;
  tabs.IndentSize = 2;
  tabs.TabWidth = 6;
  TIndentSettings wide = ResolveIndentSettings(tabs, std::nullopt, WindowDefaults());
  EXPECT_EQ(wide.TabStops, "6,12");
  EXPECT_EQ(wide.SpacesInTab, 6);
  // Spaces indent by indent_size; a tab character that arrives becomes tab_width spaces.
  tabs.IndentWithTabs = false;
  TIndentSettings mixed = ResolveIndentSettings(tabs, std::nullopt, WindowDefaults());
  EXPECT_EQ(mixed.TabStops, "2,4");
  EXPECT_EQ(mixed.SpacesInTab, 6);
  // More spaces for a tab than the store takes: the stops follow, the spaces stay.
  TEditorConfig twelve;
  twelve.TabWidth = 12;
  TIndentSettings big = ResolveIndentSettings(twelve, std::nullopt, WindowDefaults());
  EXPECT_EQ(big.TabStops, "12,24");
  EXPECT_EQ(big.SpacesInTab, 8);
}

TEST(IndentSettings, TrailingBlanksLineEndsCharactersAndTheFinalLineEnd) {
  TEditorConfig config;
  config.TrimTrailingWhitespace = false;
  config.EndOfLine = ofUnix;
  config.Charset = "utf-8-bom";
  config.InsertFinalNewline = true;
  TIndentSettings settings = ResolveIndentSettings(config, std::nullopt, WindowDefaults());
  EXPECT_TRUE(settings.KeepTrailingBlanks);
  EXPECT_EQ(settings.NewFileLineEnds, ofUnix);
  EXPECT_EQ(settings.NewFileEncoding, enUtf8);
  EXPECT_EQ(settings.NewFileByteOrderMark, true);
  EXPECT_EQ(settings.InsertFinalNewline, true);

  TIndentSettings keep = WindowDefaults();
  keep.KeepTrailingBlanks = true;
  config.TrimTrailingWhitespace = true;
  config.Charset = "latin1";
  settings = ResolveIndentSettings(config, std::nullopt, keep);
  EXPECT_FALSE(settings.KeepTrailingBlanks);
  EXPECT_EQ(settings.NewFileEncoding, enWindows1252);
  EXPECT_EQ(settings.NewFileByteOrderMark, false);
  // A character set the store cannot hold leaves the new file as the window makes it.
  config.Charset = "utf-16le";
  EXPECT_FALSE(ResolveIndentSettings(config, std::nullopt, keep).NewFileEncoding);
  EXPECT_FALSE(ResolveIndentSettings(TEditorConfig(), std::nullopt, keep).InsertFinalNewline);
}

// The whole way, as the window takes it after opening a file: real `.editorconfig` files, a
// store with the file's lines, and the Tab key.
struct ApplyingIndentation : ::testing::Test {
  test::TTempDir dir;
  TMemoSource store;
  TIndentSettings defaults = WindowDefaults();

  void SetUp() override {
    ApplyIndentSettings(store, defaults);
    WriteBytes(dir.File(".editorconfig"),
               "root = true\n"
               "[*.html]\n"
               "indent_style = tab\n"
               "tab_width = 4\n"
               "[*.txt]\n"
               "indent_style = space\n"
               "trim_trailing_whitespace = false\n"
               "[new/*]\n"
               "end_of_line = lf\n"
               "charset = utf-8-bom\n");
  }
  // The caret line after Tab at the start of line y.
  std::string TabAt(int y) {
    store.SetCaretPos(0, y);
    store.InsertTab();
    return store.RawLine(y);
  }
};

TEST_F(ApplyingIndentation, TabInsertsATabWhereEditorConfigSaysSo) {
  test::Load(store, "<ul>\n  <li>\n");
  TIndentation result = ApplyIndentation(store, dir.File("page.html"), defaults);
  EXPECT_EQ(result.EditorConfigError, "");
  EXPECT_EQ(TabAt(0), "\t<ul>");
  EXPECT_EQ(store.TabStops(), "4,8");
}

TEST_F(ApplyingIndentation, TabFollowsTheFilesOwnIndentationWithoutEditorConfig) {
  UseTabs(store);  // tabs kept as the file has them
  test::Load(store, "<ul>\n\t<li>\n\t\t<a>\n");
  ApplyIndentation(store, dir.File("page.xml"), defaults);
  EXPECT_TRUE(store.Options().Contains(soUseTabCharacter));
  EXPECT_EQ(TabAt(0), "\t<ul>");
  // Enter below a tab-indented line indents the new line with the same tabs.
  store.SetCaretPos(static_cast<int>(store.Line(2).size()), 2);
  store.NewLine();
  EXPECT_EQ(store.RawLine(3), "\t\t");

  test::Load(store, "<ul>\n  <li>\n    <a>\n");
  ApplyIndentation(store, dir.File("other.xml"), defaults);
  EXPECT_FALSE(store.Options().Contains(soUseTabCharacter));
  EXPECT_TRUE(store.Options().Contains(soSmartTab));  // the window's choices come back
  EXPECT_FALSE(store.Options().Contains(soUsePrevIndent));
  EXPECT_EQ(TabAt(0), "  <ul>");
}

TEST_F(ApplyingIndentation, EditorConfigSpacesOverATabIndentedFile) {
  UseTabs(store);
  test::Load(store, "a\n\tb\n");
  ApplyIndentation(store, dir.File("notes.txt"), defaults);
  EXPECT_FALSE(store.Options().Contains(soUseTabCharacter));
  EXPECT_TRUE(store.KeepTrailingBlanks());
  EXPECT_EQ(TabAt(0), std::string(9, ' ') + "a");  // to the window's first stop
}

TEST_F(ApplyingIndentation, ANewFileGetsTheLineEndsAndCharactersButAFileKeepsItsOwn) {
  std::filesystem::create_directory(dir.File("new"));
  ApplyIndentation(store, dir.File("new/empty.htm"), defaults);
  EXPECT_EQ(store.OutFormat(), ofUnix);
  EXPECT_TRUE(store.ByteOrderMark());

  store.LoadFromBuffer("a\r\nb\r\n");
  ApplyIndentation(store, dir.File("new/old.htm"), defaults);
  EXPECT_EQ(store.OutFormat(), ofWindows);
  EXPECT_FALSE(store.ByteOrderMark());
}

TEST_F(ApplyingIndentation, ADamagedEditorConfigIsReportedAndTheLinesDecide) {
  WriteBytes(dir.File(".editorconfig"), "root = true\n[*\nindent_style = space\n");
  UseTabs(store);
  test::Load(store, "a\n\tb\n");
  TIndentation result = ApplyIndentation(store, dir.File("page.html"), defaults);
  EXPECT_NE(result.EditorConfigError, "");
  EXPECT_TRUE(store.Options().Contains(soUseTabCharacter));
}

}  // namespace
}  // namespace quorel
