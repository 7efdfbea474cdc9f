// Replace in Files: each file keeps its encoding, line ends and byte-order mark; a file changed
// since the search is left alone; a failed write is reported and the others go on; undo puts
// every byte back.
#include "filesearch/filereplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/vrelerror.h"
#include "support/faultyfilesystem.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using test::ReadBytes;
using test::TTempDir;
using test::WriteBytes;

TFileSearchOptions Options(const std::string& text) {
  TFileSearchOptions options;
  options.Text = text;
  return options;
}

std::vector<TFileResult> SearchAll(const std::string& folder, const TFileSearchOptions& options) {
  TFileSearch search;
  search.Start(folder, options);
  search.Wait();
  return search.Results();
}

class FileReplace : public ::testing::Test {
 protected:
  std::string Backups() const { return backups.Path() + "/replace"; }
  TReplacePlan Plan(const TFileSearchOptions& options, const std::string& with) {
    return TReplacePlan::From(options, with, SearchAll(dir.Path(), options));
  }
  TTempDir dir, backups;
  test::TFaultyFileSystem files;
};

TEST_F(FileReplace, EachFileKeepsItsEncodingLineEndsAndMarkAndUndoGivesEveryByteBack) {
  const std::string utf8 = "\xEF\xBB\xBF<p>caf\xC3\xA9 old</p>\r\n<p>\tOLD\xC3\xA9</p>\r\n";
  const std::string cp1252 = "<p>caf\xE9 old</p>\r<p>old</p>\r";
  const std::string unix = "old\nold";
  WriteBytes(dir.File("a.htm"), utf8);
  WriteBytes(dir.File("b.htm"), cp1252);
  WriteBytes(dir.File("c.txt"), unix);
  TFileReplace replace(files, Backups());
  EXPECT_FALSE(replace.CanUndo());
  const TReplaceReport report = replace.Replace(Plan(Options("old"), "n\xC3\xA9w"));
  EXPECT_EQ(report.Replacements, 6u);
  EXPECT_EQ(report.Written.size(), 3u);
  EXPECT_TRUE(report.Failed.empty());
  EXPECT_EQ(ReadBytes(dir.File("a.htm")),
            "\xEF\xBB\xBF<p>caf\xC3\xA9 n\xC3\xA9w</p>\r\n<p>\tn\xC3\xA9w\xC3\xA9</p>\r\n");
  EXPECT_EQ(ReadBytes(dir.File("b.htm")), "<p>caf\xE9 n\xE9w</p>\r<p>n\xE9w</p>\r");
  EXPECT_EQ(ReadBytes(dir.File("c.txt")), "n\xC3\xA9w\nn\xC3\xA9w");

  ASSERT_TRUE(replace.CanUndo());
  // Another replacer on the same backups takes it back, as after the results window closed.
  TFileReplace later(files, Backups());
  const TReplaceReport undone = later.Undo();
  EXPECT_EQ(undone.Written.size(), 3u);
  EXPECT_EQ(ReadBytes(dir.File("a.htm")), utf8);
  EXPECT_EQ(ReadBytes(dir.File("b.htm")), cp1252);
  EXPECT_EQ(ReadBytes(dir.File("c.txt")), unix);
  EXPECT_FALSE(later.CanUndo());
}

TEST_F(FileReplace, OnlyTheKeptMatchesAreReplaced) {
  WriteBytes(dir.File("a.txt"), "one x two x three x\n");
  TReplacePlan plan = Plan(Options("x"), "Y");
  ASSERT_EQ(plan.Files.size(), 1u);
  ASSERT_EQ(plan.Files[0].Matches.size(), 3u);
  plan.Files[0].Matches[1].Keep = false;
  TFileReplace replace(files, Backups());
  EXPECT_EQ(replace.Replace(plan).Replacements, 2u);
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "one Y two x three Y\n");
}

TEST_F(FileReplace, AFileChangedSinceTheSearchIsLeftAlone) {
  WriteBytes(dir.File("a.txt"), "old\n");
  WriteBytes(dir.File("b.txt"), "old\n");
  const TReplacePlan plan = Plan(Options("old"), "new");
  // Same size, so only the time and the content tell.
  WriteBytes(dir.File("b.txt"), "OLD\n");
  TFileReplace replace(files, Backups());
  const TReplaceReport report = replace.Replace(plan);
  EXPECT_EQ(report.Changed, std::vector<std::string>{dir.File("b.txt")});
  EXPECT_EQ(report.Written, std::vector<std::string>{dir.File("a.txt")});
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "new\n");
  EXPECT_EQ(ReadBytes(dir.File("b.txt")), "OLD\n");

  // Undo leaves a file alone that was edited after the replacement, too.
  WriteBytes(dir.File("a.txt"), "new!\n");
  const TReplaceReport undone = replace.Undo();
  EXPECT_EQ(undone.Changed, std::vector<std::string>{dir.File("a.txt")});
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "new!\n");
}

TEST_F(FileReplace, AFailedWriteIsReportedAndTheOthersGoOn) {
  WriteBytes(dir.File("a.txt"), "old\n");
  WriteBytes(dir.File("b.txt"), "old old\n");
  const TReplacePlan plan = Plan(Options("old"), "new");
  // Per file: the backup is write 1, the file itself write 2; the second file's own write fails.
  files.FailWrites = {4};
  TFileReplace replace(files, Backups());
  const TReplaceReport report = replace.Replace(plan);
  ASSERT_EQ(report.Failed.size(), 1u);
  EXPECT_EQ(report.Failed[0].first, dir.File("b.txt"));
  EXPECT_FALSE(report.Failed[0].second.empty());
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "new\n");
  EXPECT_EQ(ReadBytes(dir.File("b.txt")), "old old\n");
  files.FailWrites.clear();
  const TReplaceReport undone = replace.Undo();
  EXPECT_EQ(undone.Written, std::vector<std::string>{dir.File("a.txt")});
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "old\n");
}

TEST_F(FileReplace, PerlGroupsAndTabsCutByAMatch) {
  WriteBytes(dir.File("a.htm"), "<b>bold</b> <i>it</i>\n");
  WriteBytes(dir.File("t.txt"), "a\tb\n");
  TFileSearchOptions perl = Options("<(\\w)>(\\w+)</\\1>");
  perl.RegularExpr = true;
  perl.Syntax = psPerl;
  perl.Masks = "*.htm";
  TFileReplace replace(files, Backups());
  EXPECT_EQ(replace.Replace(Plan(perl, "[$1:$2]")).Replacements, 2u);
  EXPECT_EQ(ReadBytes(dir.File("a.htm")), "[b:bold] [i:it]\n");

  // "   b" covers the last three columns of the tab's eight: the first five stay as blanks.
  TFileSearchOptions blanks = Options("   b");
  blanks.Masks = "*.txt";
  EXPECT_EQ(replace.Replace(Plan(blanks, "X")).Replacements, 1u);
  EXPECT_EQ(ReadBytes(dir.File("t.txt")), "a     X\n");
  // Every blank of a tab is a match of its own.
  WriteBytes(dir.File("t.txt"), "a\tb\tc\n");
  TFileSearchOptions space = Options(" ");
  space.Masks = "*.txt";
  EXPECT_EQ(replace.Replace(Plan(space, "_")).Replacements, 15u);
  EXPECT_EQ(ReadBytes(dir.File("t.txt")), "a________b_______c\n");
  // The next replacement took the place of the last one's backups.
  replace.Undo();
  EXPECT_EQ(ReadBytes(dir.File("t.txt")), "a\tb\tc\n");
  EXPECT_EQ(ReadBytes(dir.File("a.htm")), "[b:bold] [i:it]\n");
}

TEST_F(FileReplace, ABadReplacementTouchesNothing) {
  WriteBytes(dir.File("a.txt"), "old\n");
  TFileSearchOptions perl = Options("(o)ld");
  perl.RegularExpr = true;
  perl.Syntax = psPerl;
  TFileReplace replace(files, Backups());
  EXPECT_THROW(replace.Replace(Plan(perl, "$7")), EVrelError);
  EXPECT_EQ(ReadBytes(dir.File("a.txt")), "old\n");
}

}  // namespace
}  // namespace quorel
