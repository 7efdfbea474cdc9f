// The bytes every match must hold, by which a folder search passes over lines: never a byte a
// match can lack, checked against the matchers themselves on lines with and without them.
#include "filesearch/requiredtext.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "filesearch/textsearch.h"
#include "search/textlines.h"

namespace quorel {
namespace {

TEST(RequiredText, PerlPatternsGiveTheirLongestSureRun) {
  EXPECT_EQ(RequiredInPerlPattern("<h[1-6]>"), "<h");
  EXPECT_EQ(RequiredInPerlPattern("href=\"?[a-z]+\\.html?"), "href=");
  EXPECT_EQ(RequiredInPerlPattern("\\b\\d+px\\b"), "px");
  EXPECT_EQ(RequiredInPerlPattern("a\\.b\\(c"), "a.b(c");
  EXPECT_EQ(RequiredInPerlPattern("abcd*"), "abc");
  EXPECT_EQ(RequiredInPerlPattern("x(abcdef)?y"), "x");
  EXPECT_EQ(RequiredInPerlPattern("[]abcdef]x"), "x");
  // What the reading does not follow gives nothing rather than a wrong guess.
  for (const char* p : {"ab|cd", "ab{2}", "(?i)abc", "(*UCP)abc", "\\x41bc", "\\Qab\\E", "ab\\Kcd",
                        "[[:digit:]]abc", "(ab", "ab)", "\\p{L}abc", "caf\xC3\xA9"})
    EXPECT_EQ(RequiredInPerlPattern(p), "") << p;
}

TEST(RequiredText, ClassicPatternsGiveTheirLongestSureRun) {
  EXPECT_EQ(RequiredInClassicPattern("ab*c"), "a");
  EXPECT_EQ(RequiredInClassicPattern("x{ab}+yz"), "yz");
  EXPECT_EQ(RequiredInClassicPattern("[a-c]\\.xyz"), ".xyz");
  EXPECT_EQ(RequiredInClassicPattern("{a"), "");
}

TEST(RequiredText, OnlyCaseSensitiveSearchesHaveOne) {
  TFileSearchOptions options;
  options.Text = "caf\xC3\xA9";
  EXPECT_EQ(RequiredText(options, enUtf8), "");
  options.CaseSensitive = true;
  EXPECT_EQ(RequiredText(options, enUtf8), "caf\xC3\xA9");
  EXPECT_EQ(RequiredText(options, enWindows1252), "caf\xE9");
  options.Text = "\xE2\x82\xAC\xE2\x9C\x93";  // a check mark the code page lacks
  EXPECT_EQ(RequiredText(options, enWindows1252), "");
}

// A search that passes over lines without the required text (case-sensitive) finds exactly
// what one that reads every line finds (the same search, blind to case, on text whose letters
// are all small).
void ExpectSameMatches(const std::string& text, const std::string& pattern, bool regularExpr,
                       TPatternSyntax syntax) {
  TFileSearchOptions options;
  options.Text = pattern;
  options.RegularExpr = regularExpr;
  options.Syntax = syntax;
  options.CaseSensitive = true;
  ASSERT_FALSE(RequiredText(options, TTextLines::EncodingOf(text)).empty()) << pattern;
  TTextSearch passing(options, DelimiterSet(""));
  std::vector<TFileMatch> fast, all;
  bool more;
  CollectMatches(passing, text, 0, fast, more);
  options.CaseSensitive = false;
  TTextSearch reading(options, DelimiterSet(""));
  CollectMatches(reading, text, 0, all, more);
  EXPECT_EQ(fast, all) << pattern << " in " << testing::PrintToString(text);
}

const std::vector<std::pair<std::string, TPatternSyntax>> kPatterns = {
    {"<h[1-6]>", psPerl},     {"href=\"?[a-z]+\\.html?", psPerl},
    {"\\b\\d+px\\b", psPerl}, {"abcd*", psPerl},
    {"x(abcdef)?y", psPerl},  {" +c", psPerl},
    {"b  +c", psPerl},        {"ab*c", psClassic},
    {"x{ab}+yz", psClassic},  {"x  y", psClassic}};

TEST(RequiredText, PassingOverLinesLosesNoMatch) {
  const std::string text =
      "<h1>x</h1>\r\n<p>\t<h2>y</h2> 12px</p>\rpx 3px\n href=a.htm href=\"b.html\"\n"
      "abc abcd ab\tc xy x  y\n\xEF\xBB\xBF<h3>\n";
  for (const auto& [pattern, syntax] : kPatterns) ExpectSameMatches(text, pattern, true, syntax);
  // A byte-order mark, lines ended every way, Windows-1252, plain text.
  ExpectSameMatches("\xEF\xBB\xBF\r\n\rab\n\n\r\nx  ab\r", "ab", false, psClassic);
  ExpectSameMatches("caf\xE9\r\ncaf\xE9 \tcaf\xE9", "caf\xC3\xA9", false, psClassic);
}

TEST(RequiredText, PassingOverLinesLosesNoMatchInRandomTexts) {
  static constexpr std::string_view kPieces[] = {
      "a",  "b",  "c",  "x", "y",     " ",  "  ",    "\t",       "\r",   "\n",  "\r\n",
      "<h", "1>", "px", "3", "href=", "\"", ".html", "\xC3\xA9", "\xE9", "abcd"};
  std::mt19937 random(20261214);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int pieces = static_cast<int>(random() % 60);
    for (int i = 0; i < pieces; ++i) text += kPieces[random() % std::size(kPieces)];
    for (const auto& [pattern, syntax] : kPatterns) ExpectSameMatches(text, pattern, true, syntax);
    ExpectSameMatches(text, "b c", false, psClassic);
  }
}

}  // namespace
}  // namespace quorel
