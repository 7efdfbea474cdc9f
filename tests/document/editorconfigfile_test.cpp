// Reading `.editorconfig` files for a file: each property, the sections that match it, nearer
// files over farther ones, and `root = true` ending the search.
#include "document/editorconfigfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

namespace quorel {
namespace {

using test::WriteBytes;

struct EditorConfigFile : ::testing::Test {
  test::TTempDir dir;
  std::string File(const std::string& name) { return dir.File(name); }
  // `text` as the `.editorconfig` of `folder` ("" for the temporary folder), which is a root.
  void Config(const std::string& folder, const std::string& text) {
    std::filesystem::create_directories(File(folder));
    WriteBytes(File(folder + "/.editorconfig"), text);
  }
};

TEST_F(EditorConfigFile, ReadsEveryPropertyOfAMatchingSection) {
  Config("",
         "root = true\n"
         "[*.html]\n"
         "indent_style = tab\n"
         "indent_size = 3\n"
         "tab_width = 6\n"
         "end_of_line = lf\n"
         "charset = utf-8-bom\n"
         "trim_trailing_whitespace = true\n"
         "insert_final_newline = false\n");
  TEditorConfig html = ReadEditorConfig(File("page.html"));
  EXPECT_EQ(html.Error, "");
  EXPECT_EQ(html.IndentWithTabs, true);
  EXPECT_EQ(html.IndentSize, 3);
  EXPECT_EQ(html.TabWidth, 6);
  EXPECT_EQ(html.EndOfLine, ofUnix);
  EXPECT_EQ(html.Charset, "utf-8-bom");
  EXPECT_EQ(html.TrimTrailingWhitespace, true);
  EXPECT_EQ(html.InsertFinalNewline, false);

  // The section's pattern does not match a text file: nothing is set for it.
  TEditorConfig text = ReadEditorConfig(File("notes.txt"));
  EXPECT_FALSE(text.IndentWithTabs);
  EXPECT_FALSE(text.IndentSize);
  EXPECT_FALSE(text.TabWidth);
  EXPECT_FALSE(text.EndOfLine);
  EXPECT_FALSE(text.Charset);
  EXPECT_FALSE(text.TrimTrailingWhitespace);
  EXPECT_FALSE(text.InsertFinalNewline);
}

TEST_F(EditorConfigFile, TheOtherValuesOfEachProperty) {
  Config("",
         "root = true\n"
         "[*]\n"
         "indent_style = Space\n"  // values are read in any case
         "end_of_line = CRLF\n"
         "trim_trailing_whitespace = false\n"
         "insert_final_newline = true\n"
         "[*.cr]\n"
         "end_of_line = cr\n"
         "charset = latin1\n");
  TEditorConfig page = ReadEditorConfig(File("page.htm"));
  EXPECT_EQ(page.IndentWithTabs, false);
  EXPECT_EQ(page.EndOfLine, ofWindows);
  EXPECT_EQ(page.TrimTrailingWhitespace, false);
  EXPECT_EQ(page.InsertFinalNewline, true);
  TEditorConfig mac = ReadEditorConfig(File("old.cr"));
  EXPECT_EQ(mac.EndOfLine, ofMac);  // a later section wins
  EXPECT_EQ(mac.Charset, "latin1");
}

TEST_F(EditorConfigFile, SizesTabsAndValuesThatMeanNothing) {
  Config("",
         "root = true\n"
         "[a.html]\n"
         "indent_style = tab\n"  // the size of a tab level is the tab's width
         "tab_width = 5\n"
         "[b.html]\n"
         "indent_size = 2\n"  // and the width of a tab is the indentation's
         "[c.html]\n"
         "indent_style = sideways\n"
         "indent_size = -4\n"
         "tab_width = wide\n"
         "end_of_line = unset\n"
         "trim_trailing_whitespace = maybe\n"
         "charset = unset\n");
  TEditorConfig a = ReadEditorConfig(File("a.html"));
  EXPECT_EQ(a.IndentSize, 5);
  TEditorConfig b = ReadEditorConfig(File("b.html"));
  EXPECT_EQ(b.TabWidth, 2);
  TEditorConfig c = ReadEditorConfig(File("c.html"));
  EXPECT_FALSE(c.IndentWithTabs);
  EXPECT_FALSE(c.IndentSize);
  EXPECT_FALSE(c.TabWidth);
  EXPECT_FALSE(c.EndOfLine);
  EXPECT_FALSE(c.TrimTrailingWhitespace);
  EXPECT_FALSE(c.Charset);
}

TEST_F(EditorConfigFile, NearerFilesWinAndARootEndsTheSearch) {
  // Above the root: never read.
  Config("", "[*]\nend_of_line = cr\ntab_width = 7\n");
  Config("project",
         "root = true\n"
         "[*]\n"
         "indent_style = space\n"
         "indent_size = 4\n"
         "[*.{html,htm}]\n"
         "insert_final_newline = true\n");
  Config("project/site", "[*.html]\nindent_style = tab\n");
  TEditorConfig inner = ReadEditorConfig(File("project/site/page.html"));
  EXPECT_EQ(inner.IndentWithTabs, true);
  EXPECT_EQ(inner.IndentSize, 4);
  EXPECT_EQ(inner.InsertFinalNewline, true);
  EXPECT_FALSE(inner.EndOfLine);
  EXPECT_EQ(inner.TabWidth, 4);  // the indentation's, not the 7 from above the root

  TEditorConfig outer = ReadEditorConfig(File("project/page.htm"));
  EXPECT_EQ(outer.IndentWithTabs, false);
  EXPECT_EQ(outer.InsertFinalNewline, true);
  // A relative path is taken from the current folder.
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(File("project/site"));
  TEditorConfig relative = ReadEditorConfig("page.html");
  std::filesystem::current_path(before);
  EXPECT_EQ(relative.IndentWithTabs, true);
}

TEST_F(EditorConfigFile, ADamagedFileIsReportedAndNothingTaken) {
  Config("", "root = true\n[*]\nindent_style = tab\n[unclosed\nthis is no property\n");
  TEditorConfig config = ReadEditorConfig(File("page.html"));
  EXPECT_NE(config.Error.find(".editorconfig"), std::string::npos) << config.Error;
  EXPECT_FALSE(config.IndentWithTabs);
}

}  // namespace
}  // namespace quorel
