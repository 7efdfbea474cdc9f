// Find in Files on the worker pool: what is searched, skipped and counted, results in path
// order, a file stopped by its pattern, and cancelling.
#include "filesearch/filesearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "search/searchoptions.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;
using test::WriteBytes;

// Builds options with only the search text set, so each test starts from the defaults and changes
// just the fields it checks.
TFileSearchOptions Options(const std::string& text) {
  TFileSearchOptions options;
  options.Text = text;
  return options;
}

// Makes result paths relative to the temporary folder, so expectations don't depend on where that
// folder lives; the order of the results is kept.
std::vector<std::string> Names(const std::vector<TFileResult>& results, const TTempDir& dir) {
  std::vector<std::string> names;
  for (const TFileResult& r : results)
    names.push_back(fs::path(r.Path).lexically_relative(dir.Path()).string());
  return names;
}

TEST(FileText, ReadsWholeFilesUpToTheLimitAndTellsWhyNot) {
  TTempDir dir;
  TFileText text;
  WriteBytes(dir.File("empty.txt"), "");
  EXPECT_EQ(text.Read(dir.File("empty.txt"), 10), TFileText::fsRead);
  EXPECT_EQ(text.Bytes(), "");
  // Past the first bytes looked at for a NUL, one more is no reason to skip.
  const std::string big = std::string(kBinaryProbeBytes, 'a') + std::string("\0b", 2);
  WriteBytes(dir.File("big.txt"), big);
  // A limit equal to the file's size is still accepted, so the limit is inclusive.
  EXPECT_EQ(text.Read(dir.File("big.txt"), big.size()), TFileText::fsRead);
  EXPECT_EQ(text.Bytes(), big);
  EXPECT_EQ(text.Stamp().Size, big.size());
  // One byte under the size gives fsTooLarge, and the next line checks that the bytes of the
  // earlier read are cleared rather than left behind.
  EXPECT_EQ(text.Read(dir.File("big.txt"), big.size() - 1), TFileText::fsTooLarge);
  EXPECT_EQ(text.Bytes(), "");
  WriteBytes(dir.File("nul.txt"), std::string("ab\0", 3));
  EXPECT_EQ(text.Read(dir.File("nul.txt"), 100), TFileText::fsBinary);
  EXPECT_EQ(text.Read(dir.File("missing.txt"), 100), TFileText::fsFailed);
  // The error text is the system's message for a missing file.
  EXPECT_EQ(text.Error(), "No such file or directory");
  // A reused reader holds the new file only.
  WriteBytes(dir.File("small.txt"), "xy");
  EXPECT_EQ(text.Read(dir.File("small.txt"), 100), TFileText::fsRead);
  EXPECT_EQ(text.Bytes(), "xy");
}

// SizeLimit is 1000, so big.txt (2004 bytes) counts as too large, and image.txt counts as binary
// because of its NUL. Only page.htm and small.txt are read.
TEST(FileSearch, BinaryAndOversizedFilesAreSkippedAndCountedApart) {
  TTempDir dir;
  WriteBytes(dir.File("page.htm"), "<p>word</p>\n");
  WriteBytes(dir.File("image.txt"), std::string("word\0\x01\x02", 7));
  WriteBytes(dir.File("big.txt"), std::string(2000, 'x') + "word");
  WriteBytes(dir.File("small.txt"), "word word");
  TFileSearchOptions options = Options("word");
  options.SizeLimit = 1000;
  TFileSearch search;
  search.Start(dir.Path(), options);
  search.Wait();
  const TFileSearchSummary summary = search.Summary();
  // FilesFound counts every file the folder walk took, skipped ones included; FilesSearched counts
  // only those actually read.
  EXPECT_EQ(summary.FilesFound, 4u);
  EXPECT_EQ(summary.FilesSearched, 2u);
  EXPECT_EQ(summary.Binary, std::vector<std::string>{dir.File("image.txt")});
  EXPECT_EQ(summary.TooLarge, std::vector<std::string>{dir.File("big.txt")});
  // Worked number: page.htm holds "word" once and small.txt twice, so 1 + 2 = 3.
  EXPECT_EQ(summary.Matches, 3u);
  EXPECT_EQ(summary.FilesWithMatches, 2u);
  EXPECT_EQ(Names(search.Results(), dir), (std::vector<std::string>{"page.htm", "small.txt"}));
}

// The files are written in a scrambled order: 37 and 60 share no factor, so (i * 37) % 60 names
// each of f1000..f1059 exactly once. The i * 100 leading spaces give each file a different size,
// so the four workers finish out of order.
TEST(FileSearch, ResultsComeInPathOrderWhateverTheWorkers) {
  TTempDir dir;
  std::vector<std::string> expected;
  for (int i = 0; i < 60; ++i) {
    const std::string name = "f" + std::to_string(1000 + (i * 37) % 60) + ".txt";
    WriteBytes(dir.File(name), std::string(i * 100, ' ') + "hit\nhit\n");
  }
  for (int i = 0; i < 60; ++i) expected.push_back("f" + std::to_string(1000 + i) + ".txt");
  TFileSearchOptions options = Options("hit");
  options.Threads = 4;
  TFileSearch search;
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  std::atomic<size_t> lastDone{0};
  TFileSearchCallbacks callbacks;
  // The counter catches two OnFile calls at the same time, and the yield widens the window in
  // which a second call could come in.
  callbacks.OnFile = [&](const TFileResult& r) {
    if (inside.fetch_add(1) != 0) overlapped = true;
    std::this_thread::yield();
    EXPECT_EQ(r.Matches.size(), 2u);
    inside.fetch_sub(1);
  };
  callbacks.OnProgress = [&](const TFileSearchProgress& p) { lastDone = p.FilesDone; };
  bool finished = false;
  // Each of the 60 files has two "hit" lines, so a complete run reports 120 matches.
  callbacks.OnFinished = [&](const TFileSearchSummary& s) { finished = s.Matches == 120; };
  search.Start(dir.Path(), options, callbacks);
  search.Wait();
  EXPECT_FALSE(overlapped) << "two callbacks ran at once";
  EXPECT_TRUE(finished);
  EXPECT_EQ(lastDone.load(), 60u);
  EXPECT_EQ(Names(search.Results(), dir), expected);
  // TakeResults hands the results over and leaves the search empty, as the next line checks.
  EXPECT_EQ(Names(search.TakeResults(), dir), expected);
  EXPECT_TRUE(search.Results().empty());
}

// b.txt's 300000-character line makes the classic pattern exceed its work limit. The error is
// recorded on that file alone and counted in Failed, while a.txt and c.txt are searched normally.
TEST(FileSearch, APatternNeedingTooMuchWorkStopsOnlyItsFile) {
  TTempDir dir;
  WriteBytes(dir.File("a.txt"), "b\n");
  WriteBytes(dir.File("b.txt"), "b\n" + std::string(300000, 'a') + "\n");
  WriteBytes(dir.File("c.txt"), "xb\n");
  TFileSearchOptions options = Options("{a*}*[b]");
  options.RegularExpr = true;
  TFileSearch search;
  search.Start(dir.Path(), options);
  search.Wait();
  const auto results = search.Results();
  ASSERT_EQ(Names(results, dir), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(results[0].Error, "");
  EXPECT_EQ(results[1].Error, TooMuchWorkMessage("{a*}*[b]"));
  EXPECT_EQ(results[1].Matches.size(), 1u);  // the line before it
  EXPECT_EQ(results[2].Matches.size(), 1u);
  EXPECT_EQ(search.Summary().Failed, 1u);
}

// "[abc" is refused while Start compiles the pattern, so it throws before any worker exists and
// Running stays false.
TEST(FileSearch, ABadPatternStartsNothing) {
  TTempDir dir;
  TFileSearchOptions options = Options("[abc");
  options.RegularExpr = true;
  TFileSearch search;
  EXPECT_THROW(search.Start(dir.Path(), options), EVrelError);
  EXPECT_FALSE(search.Running());
}

// 400 pages of 2000 matching lines each are enough that two threads cannot finish before Cancel.
// OnFinished counts as late even before the cancel, so a cancelled search must never call it.
TEST(FileSearch, CancelStopsThePoolAndNoCallbackComesAfter) {
  TTempDir dir;
  std::string page;
  for (int i = 0; i < 2000; ++i) page += "<p>a line of a page with a word in it</p>\n";
  for (int i = 0; i < 400; ++i) WriteBytes(dir.File("p" + std::to_string(i) + ".htm"), page);
  TFileSearchOptions options = Options("word");
  options.Threads = 2;
  std::mutex mutex;
  std::condition_variable firstFile;
  bool seen = false;
  std::atomic<bool> cancelReturned{false};
  std::atomic<int> late{0};
  TFileSearchCallbacks callbacks;
  callbacks.OnFile = [&](const TFileResult&) {
    if (cancelReturned) ++late;
    std::lock_guard lock(mutex);
    seen = true;
    firstFile.notify_one();
  };
  callbacks.OnProgress = [&](const TFileSearchProgress&) {
    if (cancelReturned) ++late;
  };
  callbacks.OnFinished = [&](const TFileSearchSummary&) { ++late; };
  TFileSearch search;
  search.Start(dir.Path(), options, callbacks);
  {
    std::unique_lock lock(mutex);
    // The predicate covers a notify that arrives before the wait begins, and spurious wakeups.
    firstFile.wait(lock, [&] { return seen; });
  }
  // Running is expected to be false as soon as Cancel returns, so Cancel must wait for the pool to
  // stop.
  search.Cancel();
  cancelReturned = true;
  EXPECT_FALSE(search.Running());
  EXPECT_TRUE(search.Cancelled());
  // Gives any stray worker time to call back before the late count is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(late.load(), 0);
  const TFileSearchSummary summary = search.Summary();
  // Every file was already found even though the search stopped early.
  EXPECT_EQ(summary.FilesFound, 400u);
  EXPECT_LT(summary.FilesSearched, 400u);
  EXPECT_GE(summary.FilesSearched, 1u);
  // What was found before stays, and the same object searches again.
  EXPECT_EQ(search.Results().size(), summary.FilesWithMatches);
  // Narrowing the masks to the single name p1.htm makes the rerun on the same object search one
  // page: 2000 lines with one "word" each.
  options.Masks = "p1.htm";
  search.Start(dir.Path(), options);
  search.Wait();
  EXPECT_EQ(search.Summary().Matches, 2000u);
}

TEST(FileSearch, TheSharedFindOptionsCarryOver) {
  TSearchOptions shared;
  shared.SetTextToFind("x");
  shared.SetCaseSensitive(true);
  shared.SetRegularExpr(true);
  shared.SetPerlRegExpr(true);
  shared.SetFileMask("*.css");
  // The Perl flag becomes Syntax psPerl. From leaves Subfolders false here, and the next check
  // shows that an empty shared mask becomes the default mask.
  const TFileSearchOptions options = TFileSearchOptions::From(shared);
  EXPECT_EQ(options.Text, "x");
  EXPECT_TRUE(options.CaseSensitive);
  EXPECT_EQ(options.Syntax, psPerl);
  EXPECT_EQ(options.Masks, "*.css");
  EXPECT_FALSE(options.Subfolders);
  EXPECT_EQ(TFileSearchOptions::From(TSearchOptions()).Masks, TFileMask::Default());
}

}  // namespace
}  // namespace quorel
