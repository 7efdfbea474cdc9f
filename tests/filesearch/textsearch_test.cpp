// Matches in one file's bytes: the editor's line and column, the file's own bytes, the line's
// text, whatever the encoding, line ends, tabs and byte-order mark.
#include "filesearch/textsearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "search/regexpr.h"

namespace quorel {
namespace {

TFileSearchOptions Options(const std::string& text) {
  TFileSearchOptions options;
  options.Text = text;
  return options;
}

// A limit of 0 lets every match through, as the tests that expect several matches show.
std::vector<TFileMatch> Find(const TFileSearchOptions& options, std::string_view bytes) {
  TTextSearch search(options, DelimiterSet(""));
  bool more = false;
  std::vector<TFileMatch> matches;
  CollectMatches(search, bytes, 0, matches, more);
  return matches;
}

// line:column:length@offset+bytes, all from the match itself.
std::vector<std::string> Places(const std::vector<TFileMatch>& matches) {
  std::vector<std::string> out;
  for (const TFileMatch& m : matches)
    out.push_back(std::to_string(m.Line) + ":" + std::to_string(m.Column) + ":" +
                  std::to_string(m.Length) + "@" + std::to_string(m.Offset) + "+" +
                  std::to_string(m.Bytes));
  return out;
}

using TPlaces = std::vector<std::string>;

// Worked numbers: "<p>h" is 4 bytes, "é" is 2 bytes and "llo " is 4, so the offset is 10 but the
// column is 9. "wörld" is 5 characters in 6 bytes.
TEST(TextSearch, Utf8ColumnsCountCharactersAndOffsetsCountBytes) {
  const std::string page = "<p>h\xC3\xA9llo w\xC3\xB6rld</p>\n";
  const auto matches = Find(Options("w\xC3\xB6rld"), page);
  EXPECT_EQ(Places(matches), TPlaces{"0:9:5@10+6"});
  EXPECT_EQ(page.substr(matches[0].Offset, matches[0].Bytes), "w\xC3\xB6rld");
  EXPECT_EQ(matches[0].LineText, "<p>h\xC3\xA9llo w\xC3\xB6rld</p>");
  EXPECT_EQ(matches[0].LineText.substr(matches[0].TextStart, matches[0].TextLength),
            "w\xC3\xB6rld");
}

// Each character is one byte here, so the offset drops to 9. The upper-case UTF-8 search text
// still matches without regard to case, and the shown line is converted to UTF-8 without its CRLF.
TEST(TextSearch, Windows1252IsSearchedInItsOwnBytesAndShownAsUtf8) {
  // Not valid UTF-8, so the file reads as Windows-1252: one byte, one column.
  const std::string page = "<p>h\xE9llo w\xF6rld</p>\r\n";
  const auto matches = Find(Options("W\xC3\x96RLD"), page);  // "WÖRLD", folded as Find folds
  EXPECT_EQ(Places(matches), TPlaces{"0:9:5@9+5"});
  EXPECT_EQ(matches[0].LineText, "<p>h\xC3\xA9llo w\xC3\xB6rld</p>");
  EXPECT_EQ(matches[0].LineText.substr(matches[0].TextStart, matches[0].TextLength),
            "w\xC3\xB6rld");
}

TEST(TextSearch, ADeclaredCharsetDecidesOverTheBytes) {
  // Valid UTF-8 bytes, but the page says it is Windows-1252: "é" is two characters then.
  const std::string page = "<meta charset=\"windows-1252\">\n\xC3\xA9x\n";
  // The first line is 29 bytes plus LF, so "\xC3\xA9" sits at offsets 30 and 31 and is read as two
  // characters, which puts x at offset 32 and column 2.
  EXPECT_EQ(Places(Find(Options("x"), page)), TPlaces{"1:2:1@32+1"});
}

TEST(TextSearch, EveryKindOfLineEndCutsLines) {
  const std::string text = "x\ra x\nb\r\nx\r\n\nx";
  // Lines are "x", "a x", "b", "x", "", "x": a CRLF ends one line, and so does a lone CR or a lone
  // LF.
  EXPECT_EQ(Places(Find(Options("x"), text)),
            (TPlaces{"0:0:1@0+1", "1:2:1@4+1", "3:0:1@9+1", "5:0:1@13+1"}));
}

TEST(TextSearch, AByteOrderMarkIsNoPartOfTheFirstLineButCountsInOffsets) {
  const std::string text = "\xEF\xBB\xBFone two\r\ntwo";
  // The three mark bytes move offsets but not columns: "two" is column 4 at offset 7, and after
  // the CRLF it is offset 12.
  EXPECT_EQ(Places(Find(Options("two"), text)), (TPlaces{"0:4:3@7+3", "1:0:3@12+3"}));
}

TEST(TextSearch, TabsRunToTheirStopsAndMapBackToTheirOwnByte) {
  // The default stops are at columns 9 and 17 (0-based), then every 8.
  const std::string text = "a\tb\t\tc\n";
  auto matches = Find(Options("c"), text);
  // 'a' is column 0, the first tab runs to 9 where b sits, and the next two tabs run to 17 and
  // then 25.
  EXPECT_EQ(Places(matches), TPlaces{"0:25:1@5+1"});

  // Blanks from a tab: the match takes the tab's byte, and says which of its columns stay.
  TFileSearchOptions blanks = Options("   b");
  matches = Find(blanks, text);
  // The tab at byte 1 covers columns 1 to 8. The match starts at column 6, so it takes three of
  // the tab's columns plus b: 4 columns in 2 bytes. The five columns of the tab before the match
  // are the LeadBlanks.
  ASSERT_EQ(Places(matches), TPlaces{"0:6:4@1+2"});
  TTextSearch search(blanks, DelimiterSet(""));
  std::vector<int> lead, trail;
  search.Run(text, [&](const TFoundMatch& found) {
    lead.push_back(found.LeadBlanks);
    trail.push_back(found.TrailBlanks);
    return true;
  });
  EXPECT_EQ(lead, std::vector<int>{5});
  EXPECT_EQ(trail, std::vector<int>{0});
}

TEST(TextSearch, WideCharactersTakeTwoColumns) {
  const std::string text = "\xE6\xBC\xA2\xE5\xAD\x97x";  // two CJK ideographs, then x
  // Each ideograph is three bytes wide in the file and two columns wide on screen, so x is at
  // offset 6 and column 4.
  EXPECT_EQ(Places(Find(Options("x"), text)), TPlaces{"0:4:1@6+1"});
}

TEST(TextSearch, OptionsMeanWhatTheyMeanToFind) {
  const std::string text = "The end\nending End\n";
  // Without case: "end", the start of "ending" and "End" make 3 matches. With whole words and
  // case, only the first "end" is left.
  EXPECT_EQ(Find(Options("end"), text).size(), 3u);
  TFileSearchOptions words = Options("end");
  words.WholeWords = true;
  words.CaseSensitive = true;
  EXPECT_EQ(Places(Find(words, text)), TPlaces{"0:4:3@4+3"});
  TFileSearchOptions classic = Options("[a-z]+g");
  classic.RegularExpr = true;
  // Without case the classic pattern takes all of "ending"; the first line has no g.
  EXPECT_EQ(Places(Find(classic, text)), TPlaces{"1:0:6@8+6"});
  TFileSearchOptions perl = Options("\\bE\\w+");
  perl.RegularExpr = true;
  perl.Syntax = psPerl;
  perl.CaseSensitive = true;
  // "End" starts at byte 8 + 7 = 15.
  EXPECT_EQ(Places(Find(perl, text)), TPlaces{"1:7:3@15+3"});
}

// Lines are searched one at a time, so text holding LF or CR never matches.
TEST(TextSearch, TextWithALineEndFindsNothingAndEnds) {
  TFileSearchOptions options = Options("a\nb");
  options.CaseSensitive = true;
  EXPECT_TRUE(Find(options, "a\nb\na\nb").empty());
  options.Text = "\r";
  EXPECT_TRUE(Find(options, "x\r\ny\rz\n").empty());
}

TEST(TextSearch, ABadPatternIsRefusedAtOnce) {
  TFileSearchOptions bad = Options("a**");
  bad.RegularExpr = true;
  // The bad pattern is rejected when the search is built, before any text is read.
  EXPECT_THROW(TTextSearch(bad, DelimiterSet("")), EVrelError);
}

TEST(TextSearch, APatternNeedingTooMuchWorkStopsWithTheMatchersMessage) {
  TFileSearchOptions runaway = Options("{a*}*[b]");
  runaway.RegularExpr = true;
  const std::string text = "b\n" + std::string(300000, 'a') + "\n";
  TTextSearch search(runaway, DelimiterSet(""));
  int seen = 0;
  try {
    search.Run(text, [&](const TFoundMatch&) { return ++seen, true; });
    FAIL() << "the pattern ran to the end";
  } catch (const ERegExprTooComplex& e) {
    EXPECT_EQ(e.what(), TooMuchWorkMessage("{a*}*[b]"));
  }
  // The match on "b" is reported before the long line throws, and the exception leaves Run.
  EXPECT_EQ(seen, 1);  // the match before the long line came first
}

TEST(TextSearch, ALongLineIsShownAroundItsMatch) {
  const std::string text = std::string(5000, 'a') + "needle" + std::string(5000, 'b');
  const auto matches = Find(Options("needle"), text);
  ASSERT_EQ(matches.size(), 1u);
  const TFileMatch& m = matches[0];
  // The 10006-byte line is cut to an excerpt with the match inside, while Column still counts from
  // the start of the full line.
  EXPECT_LT(m.LineText.size(), 1500u);
  EXPECT_EQ(m.LineText.substr(m.TextStart, m.TextLength), "needle");
  EXPECT_EQ(m.Column, 5000);
}

TEST(TextSearch, MatchesPastTheLimitAreCountedAsMore) {
  TTextSearch search(Options("a"), DelimiterSet(""));
  bool more = false;
  std::vector<TFileMatch> matches;
  // "aaaa" has one match past the limit of 3, so more is set.
  CollectMatches(search, "aaaa", 3, matches, more);
  EXPECT_EQ(matches.size(), 3u);
  EXPECT_TRUE(more);
  // The vector holds 3 after the second call too, so it is refilled rather than added to. An exact
  // count leaves more false.
  CollectMatches(search, "aaa", 3, matches, more);
  EXPECT_EQ(matches.size(), 3u);
  EXPECT_FALSE(more);
}

TEST(TextSearch, ACancelledSearchStopsInsideAFileWithoutMatches) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "no match on this line\n";
  TTextSearch search(Options("zzz"), DelimiterSet(""));
  std::atomic<bool> cancelled{true};
  // The flag is already set, so Run throws even though no line matches: cancelling is checked
  // while lines are scanned, not only at matches.
  EXPECT_THROW(search.Run(
                   text, [](const TFoundMatch&) { return true; }, &cancelled),
               TSearchCancelled);
}

}  // namespace
}  // namespace quorel
