// Which files a folder search takes: masks, subfolders, hidden folders and links.
#include "filesearch/folderwalk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/tempdir.h"

namespace quorel {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;
using test::WriteBytes;
using TNames = std::vector<std::string>;

// Masks are split on ';' and ',', trimmed and lowercased, and each must match the whole name in
// either case. '?' stands for exactly one character, an empty mask takes any name, and "*.*" takes
// names without a dot.
TEST(FileMask, MasksMatchWholeNamesInEitherCase) {
  const TFileMask mask(" *.htm ; *.HTML,page?.txt");
  EXPECT_EQ(mask.Masks(), (TNames{"*.htm", "*.html", "page?.txt"}));
  EXPECT_TRUE(mask.Matches("index.HTM"));
  EXPECT_TRUE(mask.Matches("a.b.html"));
  EXPECT_TRUE(mask.Matches("page1.txt"));
  EXPECT_FALSE(mask.Matches("page12.txt"));
  EXPECT_FALSE(mask.Matches("index.htm.bak"));
  EXPECT_FALSE(mask.Matches("htm"));
  EXPECT_TRUE(TFileMask("").Matches("anything"));
  EXPECT_TRUE(TFileMask("*.*").Matches("Makefile"));
}

// Twenty thousand 'a's against six stars would hang a matcher that retries every split of the
// name, so this test fails by timing out if backtracking blows up. "**" matches the empty name.
TEST(FileMask, StarsBacktrackWithoutBlowingUp) {
  EXPECT_TRUE(MatchesMask("*a*b*c", "xxaxxbxxbxxc"));
  EXPECT_FALSE(MatchesMask("*a*b*c", "xxaxxbxxbxxd"));
  EXPECT_FALSE(MatchesMask("*a*a*a*a*a*b", std::string(20000, 'a')));
  EXPECT_TRUE(MatchesMask("**", ""));
}

TEST(FileMask, TheDefaultTakesPagesStylesScriptsAndTheEditorsDocuments) {
  const TFileMask mask(TFileMask::Default());
  for (const char* name : {"a.htm", "a.html", "a.css", "a.js", "a.txt", "a.asp", "a.java", "a.pas",
                           "a.ini", "a.htx", "a.ins"})
    EXPECT_TRUE(mask.Matches(name)) << name;
  EXPECT_FALSE(mask.Matches("a.png"));
  EXPECT_FALSE(mask.Matches("a.o"));
}

// The tree has a nested subfolder, two folders whose names start with a dot, a plain folder named
// skip, and a dot file at the top.
class FolderWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"sub/deeper", ".hidden", ".git", "skip"})
      fs::create_directories(dir.File(folder));
    for (const char* file : {"a.htm", "b.png", "sub/c.html", "sub/deeper/d.css", ".hidden/e.htm",
                             ".git/f.txt", "skip/g.js", ".dotfile.txt"})
      WriteBytes(dir.File(file), "text");
  }
  TNames Found(const TFolderWalkOptions& options) {
    TNames names;
    for (const std::string& path : FindFiles(dir.Path(), options))
      names.push_back(fs::path(path).lexically_relative(dir.Path()).string());
    return names;
  }
  TTempDir dir;
};

// With the default options, folders starting with a dot are left out but a dot file is taken; skip
// is walked like any other folder, b.png fails the default mask, and ".dotfile.txt" sorts first.
TEST_F(FolderWalk, SubfoldersButNoHiddenOnesSortedByPath) {
  EXPECT_EQ(Found({}),
            (TNames{".dotfile.txt", "a.htm", "skip/g.js", "sub/c.html", "sub/deeper/d.css"}));
}

TEST_F(FolderWalk, WithoutSubfoldersOnlyTheFolderItself) {
  TFolderWalkOptions options;
  options.Subfolders = false;
  EXPECT_EQ(Found(options), (TNames{".dotfile.txt", "a.htm"}));
  options.Mask = TFileMask("*.png");
  EXPECT_EQ(Found(options), TNames{"b.png"});
}

// sub/loop points back at the top and other points at skip. Neither is entered, so g.js appears
// once; the link to a file is taken like a file.
TEST_F(FolderWalk, LinksToFoldersAreNotFollowedSoALoopEnds) {
  fs::create_directory_symlink(dir.Path(), dir.File("sub/loop"));
  fs::create_directory_symlink(dir.File("skip"), dir.File("other"));
  fs::create_symlink(dir.File("a.htm"), dir.File("link.htm"));
  EXPECT_EQ(Found({}), (TNames{".dotfile.txt", "a.htm", "link.htm", "skip/g.js", "sub/c.html",
                               "sub/deeper/d.css"}));
}

// A missing folder gives an empty list instead of an exception.
TEST(FolderWalkErrors, AMissingFolderGivesNothing) {
  EXPECT_TRUE(FindFiles("/no/such/folder/here", {}).empty());
}

}  // namespace
}  // namespace quorel
