// The rules of the recent-file list and of path captions, without a window.
#include "app/recentfiles.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

// Pushing a name already in the list removes only its last copy and puts the name in front, so the
// length stays at four; the earlier "b" at index 1 stays in the list.
TEST(RecentFiles, PushMovesUpOrShiftsTheLastOut) {
  TRecentFiles files{"a", "b", "c", "b"};
  PushRecentFile(files, "b");  // the last copy moves up; the list keeps its length
  EXPECT_EQ(files, (TRecentFiles{"b", "a", "b", "c"}));
  // "B" differs from "b" only in case and is added as a new entry, so the list grows to five.
  PushRecentFile(files, "B");
  EXPECT_EQ(files, (TRecentFiles{"B", "b", "a", "b", "c"}));
  // After ten more pushes nothing older is left and n0 is last, so the list holds at most ten
  // entries.
  for (int i = 0; i < 10; ++i) PushRecentFile(files, "n" + std::to_string(i));
  EXPECT_EQ(files.front(), "n9");
  EXPECT_EQ(files.back(), "n0");
}

TEST(RecentFiles, SplitStringPartsQuotesAndBlanks) {
  // A blank after a part is kept ("b ") and a blank before one is dropped (" c" gives "c").
  EXPECT_EQ(SplitString("a,b , c", ','), (std::vector<std::string>{"a", "b ", "c"}));
  // Blanks before an opening quote are skipped, a doubled quote inside quotes gives one quote, and
  // the separator and blanks inside quotes are kept.
  EXPECT_EQ(SplitString("  \"x,\"\"y\"\" \" ,z", ','), (std::vector<std::string>{"x,\"y\" ", "z"}));
  // A leading separator gives an empty first part.
  EXPECT_EQ(SplitString("/home/me/f", '/'), (std::vector<std::string>{"", "home", "me", "f"}));
  // A NUL ends the input even inside the view's length, so ",c" after it is lost.
  EXPECT_EQ(SplitString(std::string_view("a,b\0,c", 6), ','), (std::vector<std::string>{"a", "b"}));
  // A tab also ends a part when the separator is a comma.
  EXPECT_EQ(SplitString("a\tb", ','), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(SplitString("", ',').empty());
  // A quote that never closes takes the rest of the input.
  EXPECT_EQ(SplitString("\"open", ','), std::vector<std::string>{"open"});
}

TEST(RecentFiles, CaptionsWiderThanTheMenuAreShortened) {
  // Ten pixels per byte; a caption fits at 150 pixels or less, as the checks at 146 and 148 show.
  auto wide = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
  // Whole folders go from the middle; the first one and as many of the last as fit stay.
  auto fitsIn = [](size_t bytes) {
    return [bytes](const std::string& s) { return s.size() <= bytes ? 150 : 151; };
  };
  EXPECT_EQ(ShortenedCaption("/home/user/work/site/index.html", fitsIn(25)),
            "/home/\u2026/site/index.html");
  EXPECT_EQ(ShortenedCaption("/home/user/work/site/index.html", fitsIn(30)),
            "/home/\u2026/work/site/index.html");
  // When nothing fits, the first folder, the ellipsis and the file name are still kept.
  EXPECT_EQ(ShortenedCaption("/home/user/work/site/index.html", fitsIn(5)),
            "/home/\u2026/index.html")
      << "at the least the first folder and the name";
  auto tooWide = [](const std::string&) { return 151; };
  // With a single folder there is nothing to drop, so the caption comes back whole however wide it
  // is.
  EXPECT_EQ(ShortenedCaption("/a/index.html", tooWide), "/a/index.html") << "one folder stays";
  EXPECT_EQ(ShortenedCaption("/a/b/index.html", tooWide), "/a/\u2026/index.html");
  // Quotes, leading blanks and tabs are ordinary characters of folder names.
  EXPECT_EQ(ShortenedCaption("/home/\"my\" stuff/ sp/t\tb/index.html", tooWide),
            "/home/\u2026/index.html");
  EXPECT_EQ(ShortenedCaption("/a/index.html", [](const std::string&) { return 150; }),
            "/a/index.html");
  EXPECT_EQ(ShortenedCaption("/a/b.htm", wide), "/a/b.htm");  // 8 characters fit in 150 pixels
  // A file in the root has no folder to drop and stays unchanged.
  EXPECT_EQ(ShortenedCaption("/a-very-long-name-in-the-root-folder.html", tooWide),
            "/a-very-long-name-in-the-root-folder.html");
  // An empty path gets no separator; one already ending in "/" gets no second one.
  EXPECT_EQ(AddTrailingBackslash(""), "");
  EXPECT_EQ(AddTrailingBackslash("/x"), "/x/");
  EXPECT_EQ(AddTrailingBackslash("/x/"), "/x/");
  EXPECT_EQ(FolderOf("/x/y.htm"), "/x/");
}

TEST(RecentFiles, ExtensionsDecideTheMenus) {
  // Extensions match without regard to case.
  EXPECT_TRUE(IsImageFile("A.JPEG"));
  EXPECT_TRUE(IsImageFile("sound.aiff"));
  EXPECT_FALSE(IsImageFile("x.tiff"));
  EXPECT_TRUE(IsDocumentFile("Page.HTM"));
  EXPECT_FALSE(IsDocumentFile("noext"));
  EXPECT_FALSE(IsDocumentFile("a.pdf"));
  EXPECT_FALSE(IsDocumentFile("a.*"));
}

}  // namespace
}  // namespace quorel
