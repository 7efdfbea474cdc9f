// Find and replace over a text store with Perl-compatible patterns: the groups in replacements,
// undo, both encodings, and the messages of bad patterns and runaway searches.
#include <gtest/gtest.h>

#include "engine/memosource.h"
#include "search/memosearch.h"
#include "support/scripteddialogs.h"
#include "support/searchfixture.h"
#include "support/storehelpers.h"

namespace quorel {
namespace {

using test::Load;
using test::Text;

// The Perl-compatible syntax chosen in the options.
struct PerlSearch : test::TSearchFixture {
  // Every test here starts with regular expressions and the Perl-compatible syntax both on; a test
  // that wants the classic syntax switches off only the Perl flag and leaves regular expressions
  // on.
  PerlSearch() {
    options.SetRegularExpr(true);
    options.SetPerlRegExpr(true);
  }
};

TEST_F(PerlSearch, PatternsTheClassicSyntaxDoesNotKnow) {
  Load(store, "a color\nthe colour of 42 boxes");
  Find("colou?r");
  // The rectangle is zero-based as left column, line, right column, line, with the right column
  // just past the match: "color" starts at index 2 of "a color" and its five characters end before
  // 7.
  EXPECT_EQ(store.MatchRect(), (TRect{2, 0, 7, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{4, 1, 10, 1}));
  Find("\\d+|box");
  // The alternation takes the earliest match on the line, so "42" at columns 14 to 16 comes before
  // "box" further on.
  EXPECT_EQ(store.MatchRect(), (TRect{14, 1, 16, 1}));
  // The same text in the classic syntax is a literal "?" and finds nothing.
  options.SetPerlRegExpr(false);
  Find("colou?r");
  // With the classic syntax the same text finds nothing, and the search reports that through the
  // message dialogs.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Search string 'colou?r' not found"});
}

TEST_F(PerlSearch, BackwardAndEmptyMatchesMoveOn) {
  Load(store, "<p>one</p>\n<p>two</p>");
  options.SetDirection(sdBackward);
  Find("<(\\w+)>");
  EXPECT_EQ(store.MatchRect(), (TRect{0, 1, 3, 1}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{0, 0, 3, 0}));
  options.SetDirection(sdForward);
  Load(store, "ab");
  Find("x*");
  // x* matches the empty string at column 0, which gives a zero-width rectangle.
  EXPECT_EQ(store.MatchRect(), (TRect{0, 0, 0, 0}));
  search.SearchAgain();
  // Searching again must not return the same empty match; the search moves one column on and finds
  // the empty match at column 1, so repeated searches cannot stall in one place.
  EXPECT_EQ(store.MatchRect(), (TRect{1, 0, 1, 0}));
}

TEST_F(PerlSearch, ReplaceAllWithGroupsIsOneUndoStep) {
  const std::string page = "<b>bold</b> and <b>more</b>\nno tags\n<b></b><b>x</b>";
  Load(store, page);
  // The lazy .*? keeps each pair of tags on a line separate, including the empty <b></b>, and the
  // line without tags is left as it is.
  ReplaceAll("<b>(.*?)</b>", "<strong>$1</strong>");
  EXPECT_EQ(Text(store),
            "<strong>bold</strong> and <strong>more</strong>\nno tags\n"
            "<strong></strong><strong>x</strong>");
  EXPECT_EQ(search.ReplacedCount(), 4);
  EXPECT_TRUE(dialogs.Messages().empty());
  store.Undo();
  EXPECT_EQ(Text(store), page);
  // All the replacements over three lines form one undo step: a single Undo restores the page and
  // leaves nothing more to undo.
  EXPECT_FALSE(store.CanUndo());
}

TEST_F(PerlSearch, NamedGroupsWholeMatchAndDollars) {
  Load(store, "width=10 height=20");
  // ${key} names group 1, $2 numbers the second group, $0 is the whole match and $$ is one literal
  // dollar; each key=value match is expanded on its own.
  ReplaceAll("(?<key>\\w+)=(\\d+)", "${key}: $2px [$0] $$");
  EXPECT_EQ(Text(store), "width: 10px [width=10] $ height: 20px [height=20] $");
}

TEST_F(PerlSearch, GroupsKeepTheirTabs) {
  // With tabs kept as tab characters, the \s+ inside the group spans the tab, and $1 must carry
  // that tab into the replacement unchanged.
  store.SetOptions(store.Options() | TStringsOptions{soUseTabCharacter});
  Load(store, "a\tb;");
  ReplaceAll("(a\\s+b);", "[$1]");
  EXPECT_EQ(Text(store), "[a\tb]");
}

TEST_F(PerlSearch, PromptedReplacementsUseEachMatchsGroups) {
  Load(store, "x1 x2 x3");
  options.SetPromptOnReplace(true);
  // The three queued answers go to the three prompts in order: yes for x1, no for x2, yes for x3.
  dialogs.AnswerMessage(platform::mrYes);
  dialogs.AnswerMessage(platform::mrNo);
  dialogs.AnswerMessage(platform::mrYes);
  options.SetTextToFind("x(\\d)");
  options.SetReplaceWith("y$1$1");
  options.SetReplaceAll(true);
  search.StartReplace();
  // Each accepted match is expanded with its own digit, so x1 becomes y11 and x3 becomes y33,
  // while the refused x2 stays.
  EXPECT_EQ(Text(store), "y11 x2 y33");
}

TEST_F(PerlSearch, ClassicReplacementsKeepTheirDollars) {
  Load(store, "ab");
  options.SetPerlRegExpr(false);
  // In the classic syntax $1 is plain text and is inserted just as written.
  ReplaceAll("a", "$1");
  EXPECT_EQ(Text(store), "$1b");
}

TEST_F(PerlSearch, Utf8DocumentFoldsAndCapturesWholeCharacters) {
  Load(store, "Une ÉCOLE, une école");
  // Without case sensitivity, (é) also matches É, and $1 keeps the case found in the text rather
  // than the case in the pattern.
  ReplaceAll("(é)cole", "[$1]");
  EXPECT_EQ(Text(store), "Une [É], une [é]");
  Load(store, "naïve café");
  options.SetCaseSensitive(true);
  // The pattern moves each word's first character to its end; ï and é count as word characters and
  // stay whole, so naïve gives aïven.
  ReplaceAll("\\b(\\w)(\\w*)", "$2$1");
  EXPECT_EQ(Text(store), "aïven aféc");
}

TEST_F(PerlSearch, Windows1252DocumentFoldsItsLetters) {
  Load(store, "\xC9T\xC9 et \xE9t\xE9 \x8A\x9A");
  // These bytes load as a single-byte code page, not as UTF-8.
  ASSERT_FALSE(store.IsUtf8());
  // The text to find and the replacement come as UTF-8, as the dialogs give them.
  ReplaceAll("(été)", "<$1>");
  // The UTF-8 pattern is matched against the code-page text and finds both cases of the word; the
  // captured bytes go back unchanged in the replacement.
  EXPECT_EQ(Text(store), "<\xC9T\xC9> et <\xE9t\xE9> \x8A\x9A");
  ReplaceAll("š+", "s");
  // The folded pattern takes the upper- and lower-case pair at the end in one run, and the two
  // bytes become one s.
  EXPECT_EQ(Text(store), "<\xC9T\xC9> et <\xE9t\xE9> s");
}

TEST_F(PerlSearch, BadPatternOrReplacementReplacesNothing) {
  Load(store, "abc");
  // A pattern that does not compile is reported with its position and its reason, and nothing is
  // replaced.
  ReplaceAll("(b", "x");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"(b is invalid at (3): missing closing parenthesis"});
  ReplaceAll("(b)", "$2");
  // The replacement is checked against the pattern's groups before any replacing: (b) has only one
  // group, so $2 is an error.
  EXPECT_EQ(MessageTexts().back(), "The replacement's $2 names no group of the pattern");
  EXPECT_EQ(MessageTexts().size(), 2u);
  EXPECT_EQ(Text(store), "abc");
  // Neither failure changed the text, so there is no undo step.
  EXPECT_FALSE(store.CanUndo());
}

TEST_F(PerlSearch, RunawayPatternStopsWithTheClassicMessage) {
  Load(store, "start\n" + std::string(40, 'a') + "\nb");
  // The first alternative needs too much work on the 40-character line of a's; the whole replace
  // stops there with one message, so the b on the next line is never replaced.
  ReplaceAll("^(a|aa)+$\\d|b", "x");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].Text,
            "The pattern ^(a|aa)+$\\d|b needs too much work on one line; the search was stopped");
  EXPECT_EQ(Text(store), "start\n" + std::string(40, 'a') + "\nb");
}

}  // namespace
}  // namespace quorel
