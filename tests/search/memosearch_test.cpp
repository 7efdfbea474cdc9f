// Find, find-next and replace over a text store: directions, scope, origin, whole words, case,
// patterns, the messages and the replacement prompt.
#include "search/memosearch.h"

#include <gtest/gtest.h>

#include "engine/memosource.h"
#include "support/fakecatalogue.h"
#include "support/scripteddialogs.h"
#include "support/searchfixture.h"
#include "support/storehelpers.h"

namespace quorel {
namespace {

using platform::mkConfirmation;
using platform::mkInformation;
using test::Load;
using test::Text;

using SearchFixture = test::TSearchFixture;

TEST_F(SearchFixture, TheFoundMarkLastsUntilTheCaretMovesOrTheTextChanges) {
  // A rect of {0, 0, -1, -1} is what MatchRect reports when no match is marked; every later check
  // compares against it.
  const TRect none{0, 0, -1, -1};
  Load(store, "one two\ntwo three");
  Find("two");
  ASSERT_EQ(store.MatchRect(), (TRect{4, 0, 7, 0}));
  store.SetCaretPos(0, 1);  // a click elsewhere
  EXPECT_EQ(store.MatchRect(), none);

  Find("three");
  ASSERT_NE(store.MatchRect(), none);
  // Inserting text clears the mark left by the find of "three", just as the caret move above
  // cleared the mark on "two".
  store.InsertText("x");
  EXPECT_EQ(store.MatchRect(), none);

  Find("one");
  ASSERT_NE(store.MatchRect(), none);
  // Loading other content clears the mark too, so the old rect does not point into the new text.
  Load(store, "another file");
  EXPECT_EQ(store.MatchRect(), none);
}

TEST_F(SearchFixture, EntireScopeStartsAtTopThenFindNextGoesOnFromCaret) {
  Load(store, "one two\ntwo three\nfour two");
  store.SetCaretPos(0, 2);
  Find("two");
  EXPECT_EQ(store.CaretPos(), (TPoint{7, 0}));
  EXPECT_EQ(store.MatchRect(), (TRect{4, 0, 7, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.CaretPos(), (TPoint{3, 1}));
  search.SearchAgain();
  EXPECT_EQ(store.CaretPos(), (TPoint{8, 2}));
  search.SearchAgain();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Search string 'two' not found"});
  EXPECT_EQ(dialogs.Messages()[0].Kind, mkInformation);
}

// A NUL or other control byte read from a file is a character: search runs on past it, and a
// replacement keeps it.
TEST_F(SearchFixture, ControlBytesAreCharactersForSearchAndReplace) {
  using namespace std::string_literals;
  Load(store, "ab\0cd\x1b[0mcd\n\0cd"s);
  Find("cd");
  EXPECT_EQ(store.MatchRect(), (TRect{3, 0, 5, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{9, 0, 11, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{1, 1, 3, 1}));
  ReplaceAll("cd", "X");
  // All three "cd" are replaced, and RawLine shows the NUL and the escape bytes still in place
  // byte for byte.
  EXPECT_EQ(store.RawLine(0), "ab\0X\x1b[0mX"s);
  EXPECT_EQ(store.RawLine(1), "\0X"s);
}

TEST_F(SearchFixture, BackwardEntireScopeStartsAtTheEndOfTheLastLine) {
  Load(store, "ab ab\nab x");
  options.SetDirection(sdBackward);
  Find("ab");
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 1}));
  search.SearchAgain();
  EXPECT_EQ(store.CaretPos(), (TPoint{3, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 0}));
}

TEST_F(SearchFixture, FromCursorStartsAtTheCaret) {
  Load(store, "ab ab ab");
  store.SetCaretPos(1, 0);
  options.SetOrigin(soFromCursor);
  // With the caret at column 1, the "ab" at 0..2 starts before it, so the forward search takes the
  // one at 3..5.
  Find("ab");
  EXPECT_EQ(store.MatchRect(), (TRect{3, 0, 5, 0}));
  options.SetDirection(sdBackward);
  store.SetCaretPos(5, 0);
  Find("ab");  // the character before the caret: a match ending at the caret counts
  EXPECT_EQ(store.MatchRect(), (TRect{3, 0, 5, 0}));
}

TEST_F(SearchFixture, SecondOccurrenceOnOneLineOnSecondFindNext) {
  Load(store, "x\nfoo bar foo");
  Find("foo");
  // The first Find leaves the caret at {3, 1}, the end of the first "foo"; SearchAgain starts
  // there and takes the one at 8..11 rather than the same one again.
  search.SearchAgain();
  EXPECT_EQ(store.CaretPos(), (TPoint{11, 1}));
  EXPECT_EQ(store.MatchRect(), (TRect{8, 1, 11, 1}));
}

TEST_F(SearchFixture, WholeWordSkipsWordsThatOnlyContainIt) {
  Load(store, "ending end");
  options.SetWholeWordsOnly(true);
  Find("end");
  EXPECT_EQ(store.MatchRect(), (TRect{7, 0, 10, 0}));
  options.SetDirection(sdBackward);
  // Backward from the end of the line, the whole "end" at 7..10 is again the match.
  Find("end");
  EXPECT_EQ(store.MatchRect(), (TRect{7, 0, 10, 0}));
  Load(store, "end-ending");  // "-" is a delimiter: the first word is whole
  options.SetDirection(sdForward);
  Find("end");
  EXPECT_EQ(store.MatchRect(), (TRect{0, 0, 3, 0}));
  // The only other "end" runs on into "ing", so it is not a whole word and the search reports not
  // found.
  search.SearchAgain();
  EXPECT_EQ(MessageTexts().back(), "Search string 'end' not found");
}

TEST_F(SearchFixture, WholeWordsSwitchedOffByDelimiterInText) {
  Load(store, "a+b");
  options.SetWholeWordsOnly(true);
  // Text to find that holds a delimiter, "+" here, turns WholeWordsOnly off in the options, and
  // "a+" is then found as plain text.
  Find("a+");
  EXPECT_FALSE(options.WholeWordsOnly());
  EXPECT_EQ(store.MatchRect(), (TRect{0, 0, 2, 0}));
}

TEST_F(SearchFixture, TrailingBlanksAreNeverMatched) {
  // Even with trailing blanks kept in the line, the blank after "c" is at the line's end, and no
  // match may take it in.
  store.SetKeepTrailingBlanks(true);
  Load(store, "abc   \nx");
  Find("c ");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Search string 'c ' not found"});
}

TEST_F(SearchFixture, CaseRulesPlainPairsAccentsPatternOnlyAsciiLetters) {
  Load(store, "caf\xc9 CAFE");
  // Plain search folds case for the single bytes 0xC9 and 0xE9 as well, so the lower-case text
  // matches columns 0..4.
  Find("caf\xe9");
  EXPECT_EQ(store.MatchRect(), (TRect{0, 0, 4, 0}));
  // As a pattern only ASCII letters fold: the same text is not found, while "cafe" still matches
  // "CAFE" at 5..9.
  options.SetRegularExpr(true);
  Find("caf\xe9");
  EXPECT_EQ(MessageTexts().back(), "Search string 'caf\xe9' not found");
  Find("cafe");
  EXPECT_EQ(store.MatchRect(), (TRect{5, 0, 9, 0}));
  options.SetCaseSensitive(true);
  Find("cafe");
  // Case-sensitive "cafe" matches neither word, so a second not-found message follows the first.
  EXPECT_EQ(dialogs.Messages().size(), 2u);
}

TEST_F(SearchFixture, FoundTextSelectedWithSelectFoundText) {
  Load(store, "abc def");
  store.SetOptions(store.Options() | TStringsOptions{soSelectFoundText});
  Find("def");
  EXPECT_EQ(store.SelectionType(), stStream);
  EXPECT_EQ(store.SelStart(), (TPoint{4, 0}));
  EXPECT_EQ(store.SelEnd(), (TPoint{7, 0}));
}

TEST_F(SearchFixture, FindNextBeforeAnyFindReportsEmptyText) {
  Load(store, "abc");
  // With no text ever set to find, SearchAgain still searches and reports the empty string in its
  // message.
  search.SearchAgain();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Search string '' not found"});
}

TEST_F(SearchFixture, SearchAgainWaitsWhileFirstSearchIsSet) {
  Load(store, "abc");
  options.SetTextToFind("b");
  options.SetFirstSearch(true);
  // While FirstSearch is set, SearchAgain neither moves the caret nor shows a message, although
  // "b" is in the text.
  search.SearchAgain();
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 0}));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SearchFixture, NotFoundDoublesAmpersandsAndCanBeHandled) {
  Load(store, "abc");
  Find("a&b");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Search string 'a&&b' not found"});
  std::vector<std::string> offered;
  // A handler that sets handled takes the message instead of the dialog, so only the message from
  // the first Find is shown.
  search.OnSearchException = [&](TCustomMemoSource&, const std::string& m, bool& handled) {
    offered.push_back(m);
    handled = true;
  };
  Find("zz");
  EXPECT_EQ(offered, std::vector<std::string>{"Search string 'zz' not found"});
  EXPECT_EQ(dialogs.Messages().size(), 1u);
}

TEST_F(SearchFixture, InvalidPatternShownWithoutNotFound) {
  Load(store, "abc");
  options.SetRegularExpr(true);
  Find("a**");
  // Only the pattern error is shown, with no not-found message after it, and it is an information
  // message.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"a** is invalid mask at (3)"});
  EXPECT_EQ(dialogs.Messages()[0].Kind, mkInformation);
}

TEST_F(SearchFixture, PathologicalPatternReportsErrorInsteadOfHanging) {
  Load(store, std::string(100000, 'a') + "\nb");
  options.SetRegularExpr(true);
  // On a line of 100000 letters this nested repetition has too many ways to try, and the search
  // stops with a single message.
  Find("{a*}*[b]");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].Text,
            "The pattern {a*}*[b] needs too much work on one line; the search was stopped");
}

TEST_F(SearchFixture, SelectedScopeWithoutSelectionIsAnError) {
  Load(store, "abc");
  options.SetScope(ssSelectedText);
  options.SetTextToFind("b");
  // With no handler set, the invalid-block error reaches the caller as an EVrelError.
  EXPECT_THROW(search.StartSearch(), EVrelError);
  bool handled = false;
  search.OnSearchException = [&](TCustomMemoSource&, const std::string& m, bool& h) {
    EXPECT_EQ(m, TMemoSearch::kInvalidBlock);
    handled = h = true;
  };
  EXPECT_NO_THROW(search.StartSearch());
  EXPECT_TRUE(handled);
  EXPECT_FALSE(search.FindNext());  // not the first search: quietly nothing
}

TEST_F(SearchFixture, SelectedScopeFromCursorNeedsCaretInsideBlock) {
  Load(store, "abc abc\nabc abc\nabc");
  store.SetCaretPos(0, 2);
  store.SetSelection(stStream, 2, 0, 5, 1);
  options.SetScope(ssSelectedText);
  options.SetOrigin(soFromCursor);
  options.SetTextToFind("abc");
  try {
    search.StartSearch();
    FAIL();
  } catch (const EVrelError& e) {
    EXPECT_STREQ(e.what(), TMemoSearch::kCursorOutsideBlock);
  }
}

TEST_F(SearchFixture, SelectedScopeFindsOnlyInsideAndKeepsSelection) {
  Load(store, "abc abc\nabc abc\nabc");
  store.SetOptions(store.Options() | TStringsOptions{soSelectFoundText});
  store.SetSelection(stStream, 2, 0, 5, 1);
  options.SetScope(ssSelectedText);
  Find("abc");
  // The "abc" at 0..3 starts before the selection's column 2, so the first match inside is at
  // 4..7.
  EXPECT_EQ(store.MatchRect(), (TRect{4, 0, 7, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{0, 1, 3, 1}));
  search.SearchAgain();  // "abc" at column 4 of line 1 runs past the selection's end
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Search string 'abc' not found"});
  // The selection outlasts all three searches even with soSelectFoundText on, where in the global
  // case the found text became the selection.
  EXPECT_EQ(store.SelStart(), (TPoint{2, 0}));
  EXPECT_EQ(store.SelEnd(), (TPoint{5, 1}));
}

TEST_F(SearchFixture, BlockScopeTranslatesColumns) {
  Load(store, "xxabxx\nab abab\nxxxab");
  store.SetSelection(stBlock, 2, 0, 4, 2);  // columns 2..4 of each line
  options.SetScope(ssSelectedText);
  Find("ab");
  EXPECT_EQ(store.MatchRect(), (TRect{2, 0, 4, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{3, 1, 5, 1}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{3, 2, 5, 2}));
}

TEST_F(SearchFixture, LineStartPatternFindsEachLineInTurn) {
  Load(store, "a\n\nb");
  options.SetRegularExpr(true);
  Find("^");
  EXPECT_EQ(store.MatchRect(), (TRect{0, 0, 0, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{0, 1, 0, 1}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{0, 2, 0, 2}));
  Find("$");
  EXPECT_EQ(store.CaretPos(), (TPoint{1, 0})) << store.MatchRect().Top;
  EXPECT_EQ(store.MatchRect(), (TRect{1, 0, 1, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{0, 1, 0, 1}));
  // Backward the last line's end comes first, and the empty line's one position is met between the
  // two other ends.
  options.SetDirection(sdBackward);
  Find("$");
  EXPECT_EQ(store.MatchRect(), (TRect{1, 2, 1, 2}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{0, 1, 0, 1}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{1, 0, 1, 0}));
}

TEST_F(SearchFixture, EmptyMatchFindNextMovesOn) {
  Load(store, "ab\nc");
  options.SetRegularExpr(true);
  // An empty match at column 0 leaves the caret one column past it, so the next SearchAgain does
  // not find the same empty match again.
  Find("x*");
  EXPECT_EQ(store.MatchRect(), (TRect{0, 0, 0, 0}));
  EXPECT_EQ(store.CaretPos(), (TPoint{1, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{1, 0, 1, 0}));
  EXPECT_EQ(store.CaretPos(), (TPoint{2, 0}));
  search.SearchAgain();  // a later line: the caret stays at the match
  EXPECT_EQ(store.MatchRect(), (TRect{0, 1, 0, 1}));
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 1}));
  search.SearchAgain();  // found where it started: steps on
  EXPECT_EQ(store.MatchRect(), (TRect{0, 1, 0, 1}));
  EXPECT_EQ(store.CaretPos(), (TPoint{1, 1}));
  search.SearchAgain();  // the last line's end: nothing more
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Search string 'x*' not found"});
}

// ---- Replacing ----

TEST_F(SearchFixture, ReplaceAllIsOneUndoStep) {
  Load(store, "cat dog cat\ncat");
  ReplaceAll("cat", "bird");
  EXPECT_EQ(Text(store), "bird dog bird\nbird");
  EXPECT_EQ(search.ReplacedCount(), 3);
  EXPECT_EQ(store.MatchRect(), (TRect{0, 0, -1, -1}));
  EXPECT_TRUE(dialogs.Messages().empty());
  // One Undo brings back all three words, and CanUndo then being false shows they formed a single
  // step.
  store.Undo();
  EXPECT_EQ(Text(store), "cat dog cat\ncat");
  EXPECT_FALSE(store.CanUndo());
}

TEST_F(SearchFixture, ReplaceAllWithNothingFoundReportsOnce) {
  Load(store, "abc");
  // Nothing found gives exactly one not-found message for the whole run.
  ReplaceAll("zz", "y");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Search string 'zz' not found"});
}

TEST_F(SearchFixture, ReplaceAllWithTextContainingTheFoundText) {
  Load(store, "a a");
  // Each search goes on after the inserted "aa", so the new text is not searched again and the run
  // ends after two replacements.
  ReplaceAll("a", "aa");
  EXPECT_EQ(Text(store), "aa aa");
}

TEST_F(SearchFixture, ReplaceAllEmptyMatchesEnds) {
  Load(store, "abc\nd");
  options.SetRegularExpr(true);
  // Each empty match before a character gets a "-", but the one at a line's end does not, so "abc"
  // becomes "-a-b-c".
  ReplaceAll("x*", "-");
  EXPECT_EQ(Text(store), "-a-b-c\n-d");
}

TEST_F(SearchFixture, PromptAllAtFirstReplacesEveryLaterOneWithoutAsking) {
  Load(store, "a a a");
  options.SetPromptOnReplace(true);
  options.SetTextToFind("a");
  options.SetReplaceWith("b");
  // Only the first prompt is answered; mrAll replaces the other two without asking, so a single
  // message is recorded.
  dialogs.AnswerMessage(platform::mrAll);
  search.StartReplace();
  EXPECT_EQ(Text(store), "b b b");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].Text, "Replace this occurence of 'a'?");
  EXPECT_EQ(dialogs.Messages()[0].Kind, mkConfirmation);
  EXPECT_EQ(dialogs.Messages()[0].Buttons, platform::mbYesNoCancelAll);
}

TEST_F(SearchFixture, PromptNoSkipsYesReplacesCancelStops) {
  Load(store, "a a a a");
  options.SetPromptOnReplace(true);
  options.SetReplaceAll(true);
  options.SetTextToFind("a");
  options.SetReplaceWith("b");
  dialogs.AnswerMessage(platform::mrNo);
  dialogs.AnswerMessage(platform::mrYes);
  // Cancel at the third prompt ends the run, so the fourth "a" is not offered and the count of
  // prompts is three.
  dialogs.AnswerMessage(platform::mrCancel);
  search.StartReplace();
  EXPECT_EQ(Text(store), "a b a a");
  EXPECT_EQ(dialogs.Messages().size(), 3u);
}

TEST_F(SearchFixture, ReplaceOneThenFindNextRepeatsTheReplacement) {
  Load(store, "a a");
  options.SetTextToFind("a");
  options.SetReplaceWith("bb");
  search.StartReplace();
  EXPECT_EQ(Text(store), "bb a");
  // After the replacement the caret is at the end of the inserted "bb", column 2, and SearchAgain
  // replaces the next "a" rather than only finding it.
  EXPECT_EQ(store.CaretPos(), (TPoint{2, 0}));
  search.SearchAgain();
  EXPECT_EQ(Text(store), "bb bb");
}

TEST_F(SearchFixture, ReplacingBackwardLeavesCaretAtEachStart) {
  Load(store, "a a a");
  options.SetDirection(sdBackward);
  ReplaceAll("a", "aa");
  EXPECT_EQ(Text(store), "aa aa aa");
  // Backward, the caret goes to the start of each inserted text, so the next search leftward does
  // not meet the "aa" just written.
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 0}));
  EXPECT_EQ(search.ReplacedCount(), 3);
}

TEST_F(SearchFixture, ReadOnlyStoreReplacesNothingAndSaysNothing) {
  Load(store, "a a");
  store.SetReadOnly(true);
  ReplaceAll("a", "b");
  EXPECT_EQ(Text(store), "a a");
  // A read-only store gives not even a not-found message, although "a" is there.
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SearchFixture, ReplaceAllStopsAtReadOnlyLine) {
  Load(store, "a\na\na");
  store.SetLineReadOnly(1, true);
  ReplaceAll("a", "b");
  EXPECT_EQ(Text(store), "b\na\na");
}

// ---- Options from the document ----

TEST_F(SearchFixture, FillOptionsTakesWordAtCaretAndScopeFromSelection) {
  Load(store, "alpha beta\ngamma");
  store.SetCaretPos(7, 0);
  search.FillOptions();
  EXPECT_EQ(options.TextToFind(), "beta");
  EXPECT_EQ(options.Scope(), ssGlobal);
  store.SetCaretPos(3, 1);  // at the selection's end
  // A selection across lines whose end is the caret makes the scope the selected text, and the
  // word at the caret, "gamma", becomes the text to find.
  store.SetSelection(stStream, 0, 0, 3, 1);
  search.FillOptions();
  EXPECT_EQ(options.Scope(), ssSelectedText);
  EXPECT_EQ(options.TextToFind(), "gamma");
  // The caret is still at {3, 1}, but this selection ends at column 2, no longer at the caret, and
  // the scope is global again.
  store.SetSelection(stStream, 0, 0, 2, 1);
  search.FillOptions();
  EXPECT_EQ(options.Scope(), ssGlobal);
  // Without soFindTextAtCursor, FillOptions keeps the previous text even though the caret now sits
  // on "alpha".
  store.SetOptions(store.Options() - TStringsOptions{soFindTextAtCursor});
  store.SetCaretPos(0, 0);
  search.FillOptions();
  EXPECT_EQ(options.TextToFind(), "gamma");
  // A selection within one line, such as the text a Find selected, does not narrow it.
  store.SetCaretPos(5, 0);
  store.SetSelection(stStream, 0, 0, 5, 0);
  search.FillOptions();
  EXPECT_EQ(options.Scope(), ssGlobal);
}

TEST_F(SearchFixture, MessagesAreShownInTheUsersLanguageWithTheirPartsInItsOrder) {
  // The German forms put %2 before %1, so the checks show the parts are filled by number and not
  // by position.
  test::TFakeCatalogue german({
      {{"Search", "Search string '%1' not found"}, "Suchtext '%1' nicht gefunden"},
      {{"Search", "%1 is invalid mask at (%2)"}, "An (%2) ist die Maske %1 ungültig"},
      {{"Search", TMemoSearch::kInvalidBlock}, "Der markierte Block ist ungültig"},
      {{"Search", "The replacement's %1 names no group of the pattern"}, "%1: keine Gruppe"},
  });
  Load(store, "abc");
  Find("a&b");
  options.SetRegularExpr(true);
  Find("a**");
  // The ampersand is doubled in the filled-in part of the translated text as well.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Suchtext 'a&&b' nicht gefunden",
                                                      "An (3) ist die Maske a** ungültig"}));
  // The constant stays English; what is raised is translated.
  options.SetRegularExpr(false);
  options.SetScope(ssSelectedText);
  options.SetTextToFind("b");
  try {
    search.StartSearch();
    ADD_FAILURE() << "searched a block that is not there";
  } catch (const EVrelError& e) {
    EXPECT_STREQ(e.what(), "Der markierte Block ist ungültig");
  }
  // The constant keeps the English text, while the raised error above carried the translation.
  EXPECT_STREQ(TMemoSearch::kInvalidBlock, "Tried to search marked block but it is invalid");
  options.SetRegularExpr(true);
  options.SetPerlRegExpr(true);
  options.SetTextToFind("(a)");
  options.SetReplaceWith("$2");
  // With one group in "(a)", the "$2" reference names no group, and the problem comes back in the
  // translated form.
  EXPECT_EQ(TMemoSearch::PerlPatternProblem(options, enUtf8, true), "$2: keine Gruppe");
}

}  // namespace
}  // namespace quorel
