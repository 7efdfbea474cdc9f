// Perl-compatible patterns on single lines: the everyday constructs, directions, groups, UTF-8
// and Windows-1252 text, bad patterns and patterns that need too much work.
#include "search/pcrematcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/encoding.h"
#include "search/regexpr.h"
#include "search/utf8text.h"

namespace quorel {
namespace {

struct THit {
  int Column;  // 1-based
  int Length;
  bool operator==(const THit&) const = default;
};

std::ostream& operator<<(std::ostream& os, const THit& h) {
  return os << "column " << h.Column << " length " << h.Length;
}

std::optional<THit> Find(TPcreMatcher& m, std::string_view text, int from = 1,
                         bool forward = true) {
  int start = from, length = -1;
  if (!m.Find(text, start, forward, length)) return std::nullopt;
  return THit{start, length};
}

std::optional<THit> Find(const std::string& pattern, std::string_view text,
                         bool caseSensitive = true, TEncoding encoding = enUtf8) {
  TPcreMatcher m(pattern, caseSensitive, encoding);
  return Find(m, text);
}

std::string Text(TPcreMatcher& m, std::string_view line, int group) {
  const auto [first, end] = m.Group(group);
  return first < 0 ? "<unset>" : std::string(line.substr(first, end - first));
}

TEST(PcreMatcher, EverydayConstructs) {
  EXPECT_EQ(Find("colou?r", "the color"), (THit{5, 5}));
  EXPECT_EQ(Find("colou?r", "the colour"), (THit{5, 6}));
  EXPECT_EQ(Find("\\d+", "width=120px"), (THit{7, 3}));
  EXPECT_EQ(Find("cat|dog", "hotdog"), (THit{4, 3}));
  EXPECT_EQ(Find("a\\s+b", "xa \t b"), (THit{2, 5}));
  EXPECT_EQ(Find("(ab)+", "xababa"), (THit{2, 4}));
  EXPECT_EQ(Find("x{2,3}", "axxxxb"), (THit{2, 3}));
  // Whole-word boundaries.
  EXPECT_EQ(Find("\\bcat\\b", "concat cat."), (THit{8, 3}));
  EXPECT_EQ(Find("\\bcat\\b", "concatenate"), std::nullopt);
  // Lazy against greedy repeats.
  EXPECT_EQ(Find("<b>.*?</b>", "<b>x</b> <b>y</b>"), (THit{1, 8}));
  EXPECT_EQ(Find("<b>.*</b>", "<b>x</b> <b>y</b>"), (THit{1, 17}));
  // Look-ahead and look-behind.
  EXPECT_EQ(Find("foo(?=bar)", "foobaz foobar"), (THit{8, 3}));
  EXPECT_EQ(Find("foo(?!bar)", "foobar foobaz"), (THit{8, 3}));
  EXPECT_EQ(Find("(?<=\\$)\\d+", "5 or $12"), (THit{7, 2}));
  // A line is the subject: ^ and $ are its ends.
  EXPECT_EQ(Find("^a", "ba"), std::nullopt);
  EXPECT_EQ(Find("a$", "aba"), (THit{3, 1}));
  EXPECT_EQ(Find("^$", ""), (THit{1, 0}));
}

TEST(PcreMatcher, CaseFollowsTheOption) {
  EXPECT_EQ(Find("Color", "COLOR"), std::nullopt);
  EXPECT_EQ(Find("Color", "COLOR", false), (THit{1, 5}));
}

TEST(PcreMatcher, ForwardStartsAtTheColumnBackwardFindsTheNearestBefore) {
  TPcreMatcher m("ab", true);
  EXPECT_EQ(Find(m, "ab ab ab", 2), (THit{4, 2}));
  EXPECT_EQ(Find(m, "ab ab ab", 7), (THit{7, 2}));
  EXPECT_EQ(Find(m, "ab ab ab", 8), std::nullopt);
  EXPECT_EQ(Find(m, "ab ab ab", 6, false), (THit{4, 2}));
  EXPECT_EQ(Find(m, "ab ab ab", 4, false), (THit{4, 2}));
  EXPECT_EQ(Find(m, "xx ab", 3, false), std::nullopt);
  // As the classic matcher: the longest match from the nearest start.
  TPcreMatcher plus("a+", true);
  EXPECT_EQ(Find(plus, "aaaaaa", 5, false), (THit{5, 2}));
  // Look-behind sees the text before the start column.
  TPcreMatcher behind("(?<=a)b", true);
  EXPECT_EQ(Find(behind, "abab", 3), (THit{4, 1}));
}

TEST(PcreMatcher, GroupsOfTheLastMatch) {
  TPcreMatcher m("(\\w+)@(?<host>\\w+)(\\.org)?", true);
  EXPECT_EQ(m.GroupCount(), 3);
  EXPECT_EQ(m.GroupNumber("host"), 2);
  EXPECT_EQ(m.GroupNumber("nope"), -1);
  const std::string line = "mail jo@example now";
  ASSERT_EQ(Find(m, line), (THit{6, 10}));
  EXPECT_EQ(Text(m, line, 0), "jo@example");
  EXPECT_EQ(Text(m, line, 1), "jo");
  EXPECT_EQ(Text(m, line, 2), "example");
  EXPECT_EQ(Text(m, line, 3), "<unset>");
  EXPECT_EQ(Text(m, line, 4), "<unset>");  // beyond the pattern's groups
}

TEST(PcreMatcher, Utf8TextIsMatchedByCharacters) {
  EXPECT_EQ(Find("caf.", "un café"), (THit{4, 5}));
  EXPECT_EQ(Find("[é€]+", "x€é"), (THit{2, 5}));
  EXPECT_EQ(Find("ÉCOLE", "une école", false), (THit{5, 6}));
  EXPECT_EQ(Find("σοφία", "ΣΟΦΊΑ", false), (THit{1, 10}));
  EXPECT_EQ(Find("ÉCOLE", "une école"), std::nullopt);
  // Letters beyond ASCII are word characters.
  EXPECT_EQ(Find("\\w+", "«naïve»"), (THit{3, 6}));
  EXPECT_EQ(Find("\\bïve", "naïve"), std::nullopt);
}

TEST(PcreMatcher, Utf8InvalidBytesNeverJoinAMatchOrSplitACharacter) {
  EXPECT_EQ(Find("a.b",
                 "a\xFF"
                 "b a\xC3\xA9"
                 "b"),
            (THit{5, 4}));
  EXPECT_EQ(Find("\\xFF", "a\xFF"), std::nullopt);
  EXPECT_EQ(Find(".+",
                 "\xE2\x82"
                 "ab"),
            (THit{3, 2}));  // a cut-off euro sign, then ab
  // A start column inside a character moves on to the next one.
  TPcreMatcher any(".", true);
  EXPECT_EQ(Find(any, "é!", 2), (THit{3, 1}));
  EXPECT_EQ(Find(any, "aé", 3, false), (THit{2, 2}));
  // One byte of a character is refused at once.
  EXPECT_THROW(TPcreMatcher("\\C", true), EVrelError);
}

// Random lines of whole characters and stray bytes: every match, forward and backward, is whole
// well-formed characters.
TEST(PcreMatcher, Utf8MatchesInDamagedTextAreWholeCharacters) {
  const std::vector<std::string> pieces = {
      "a",    "Z",    " ",        "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
      "\xC3", "\xA9", "\xE2\x82", "\xFF",     "\xED\xA0\x80", "\xC0\xAF"};
  std::mt19937 random(54);
  for (const std::string pattern : {".", "\\w+", "[^a]+", ".{2}", "\\X", "(?i)\xC3\x89"}) {
    TPcreMatcher m(pattern, true);
    for (int n = 0; n < 300; ++n) {
      std::string line;
      for (int k = random() % 12; k > 0; --k) line += pieces[random() % pieces.size()];
      for (bool forward : {true, false}) {
        int start = forward ? 1 : static_cast<int>(line.size()), length = 0;
        for (int guard = 0; guard < 100 && m.Find(line, start, forward, length); ++guard) {
          const std::string_view match = std::string_view(line).substr(start - 1, length);
          ASSERT_TRUE(IsValidUtf8(match)) << pattern << " in " << testing::PrintToString(line);
          ASSERT_TRUE(start - 1 == static_cast<int>(line.size()) ||
                      IsUtf8CharStart(line, start - 1));
          start = forward ? start + std::max(length, 1) : start - 1;
          if (start < 1 || start > static_cast<int>(line.size())) break;
        }
      }
    }
  }
}

TEST(PcreMatcher, Windows1252TextFoldsTheCodePagesLetters) {
  auto cp = [](const std::string& p, std::string_view t, bool cs = false) {
    return Find(p, t, cs, enWindows1252);
  };
  EXPECT_EQ(cp("\xC9"
               "cole",
               "une \xE9"
               "cole"),
            (THit{5, 5}));                      // É, é
  EXPECT_EQ(cp("\x8A", "\x9A"), (THit{1, 1}));  // Š, š
  EXPECT_EQ(cp("\x9F", "\xFF"), (THit{1, 1}));  // Ÿ, ÿ
  EXPECT_EQ(cp("\x8C"
               "uvre",
               "\x9C"
               "UVRE"),
            (THit{1, 5}));                             // Œ, œ
  EXPECT_EQ(cp("[\xE0-\xEF]", "\xC9"), (THit{1, 1}));  // [à-ï] takes É
  EXPECT_EQ(cp("\xC9", "\xE9", true), std::nullopt);
  EXPECT_EQ(cp("\xD7", "\xF7"), std::nullopt);  // × and ÷ are no pair
  // The code page's letters are word characters; its signs are not. A byte is a character.
  EXPECT_EQ(cp("\\w+", "(na\xEFve)"), (THit{2, 5}));
  EXPECT_EQ(cp("\\w+",
               "\x80\xD7"
               "a"),
            (THit{3, 1}));
  EXPECT_EQ(cp("[[:alpha:]]+",
               "1\xDF\xE9"
               "2"),
            (THit{2, 2}));
  EXPECT_EQ(cp("caf.", "caf\xE9"), (THit{1, 4}));
}

TEST(PcreMatcher, BadPatternSaysWhereAndWhy) {
  auto message = [](const std::string& pattern, TEncoding encoding = enUtf8) {
    try {
      TPcreMatcher m(pattern, true, encoding);
    } catch (const EVrelError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message("(ab"), "(ab is invalid at (4): missing closing parenthesis");
  EXPECT_EQ(message("a{3,1}"), "a{3,1} is invalid at (6): numbers out of order in {} quantifier");
  EXPECT_EQ(message("x**"), "x** is invalid at (3): quantifier does not follow a repeatable item");
  // Positions count characters.
  EXPECT_EQ(message("éé["), "éé[ is invalid at (4): missing terminating ] for character class");
}

TEST(PcreMatcher, RunawayPatternStopsWithTheClassicMessage) {
  const std::string line(40, 'a');
  TPcreMatcher m("^(a|aa)+$\\d", true);
  int start = 1, length = 0;
  try {
    m.Find(line, start, true, length);
    FAIL() << "a runaway pattern ran to its end";
  } catch (const ERegExprTooComplex& e) {
    EXPECT_EQ(std::string(e.what()), TooMuchWorkMessage("^(a|aa)+$\\d"));
  }
  start = 40;
  EXPECT_THROW(m.Find(line, start, false, length), ERegExprTooComplex);
  // The classic matcher says the same thing about its own runaway patterns.
  TRegExpr classic("{a*}*[b]", true);
  classic.SetStepBudget(1000);
  const std::string as(300, 'a');
  start = 1;
  try {
    classic.Find(as, start, true, length);
    FAIL() << "the classic runaway pattern ran to its end";
  } catch (const ERegExprTooComplex& e) {
    EXPECT_EQ(std::string(e.what()), TooMuchWorkMessage("{a*}*[b]"));
  }
  // A lower limit stops a heavy but finite search too.
  TPcreMatcher heavy("(a+)+\\d", true);
  heavy.SetMatchLimit(100);
  start = 1;
  EXPECT_THROW(heavy.Find(std::string(20, 'a'), start, true, length), ERegExprTooComplex);
}

}  // namespace
}  // namespace quorel
