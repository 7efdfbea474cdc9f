// Loading bytes into the store: line ends, NUL, tabs and trailing blanks.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/linesplitter.h"
#include "engine/memosource.h"
#include "support/storehelpers.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using test::Text;

namespace loading {
// Loads the bytes into a fresh store and returns each raw line as stored, not the tab-expanded
// view. Passing false turns on tab expansion and trimming of trailing blanks.
std::vector<std::string> LinesOf(const std::string& bytes, bool keepAsWritten = true) {
  TMemoSource store;
  store.SetKeepAsWritten(keepAsWritten);
  store.LoadFromBuffer(bytes);
  std::vector<std::string> lines;
  for (int y = 0; y < store.LineCount(); ++y) lines.push_back(store.RawLine(y));
  return lines;
}
}  // namespace loading
using loading::LinesOf;

using Lines = std::vector<std::string>;

// "\n\r" is two breaks, LF and then a lone CR, so an empty line sits between b and c. "\r\n\r\n"
// gives two empty lines because the last break adds none.
TEST(Loading, MixedLineEndsSplitAtCrLfLfAndCr) {
  EXPECT_EQ(LinesOf("a\r\nb\n\rc"), (Lines{"a", "b", "", "c"}));
  EXPECT_EQ(LinesOf("a\rb\rc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(LinesOf("a\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(LinesOf("\r\n\r\n"), (Lines{"", ""}));
}

TEST(Loading, FinalLineEndAddsNoLine) {
  EXPECT_EQ(LinesOf("x\r\n"), (Lines{"x"}));
  EXPECT_EQ(LinesOf("x\r"), (Lines{"x"}));
  EXPECT_EQ(LinesOf("x\n"), (Lines{"x"}));
  EXPECT_EQ(LinesOf("x"), (Lines{"x"}));
}

// With or without trimming, zero bytes give zero lines rather than one empty line.
TEST(Loading, EmptyFileHasNoLines) {
  EXPECT_TRUE(LinesOf("").empty());
  EXPECT_TRUE(LinesOf("", false).empty());
}

// A NUL is a character like any other: nothing after it is lost, with or without trimming.
TEST(Loading, NulIsKeptWithTheTextAfterIt) {
  using namespace std::string_literals;
  for (bool keep : {true, false}) {
    EXPECT_EQ(LinesOf("\0abc"s, keep), (Lines{"\0abc"s}));
    EXPECT_EQ(LinesOf("ab\ncd\0ef\ngh"s, keep), (Lines{"ab", "cd\0ef"s, "gh"}));
  }
  // When the text is kept as written nothing is trimmed, so the blank and both NULs stay.
  EXPECT_EQ(LinesOf("a \0\0"s), (Lines{"a \0\0"s}));
  EXPECT_EQ(LinesOf("a \0\0"s, false), (Lines{"a"}));  // trimmed as a character <= 32
}

TEST(Loading, TabsExpandedThenTrailingBlanksRemoved) {
  auto LinesOf = [](const std::string& bytes) { return loading::LinesOf(bytes, false); };
  // The tab after "ab  " becomes blanks, all trailing blanks are then removed, and the CR LF only
  // ends the line, which leaves "ab".
  EXPECT_EQ(LinesOf("ab  \t \r\n"), (Lines{"ab"}));
  // Tabs stop at 9 and 17 by default, then every 8 columns.
  EXPECT_EQ(LinesOf("\tx"), (Lines{std::string(9, ' ') + "x"}));
  // "abc" ends at column 3 and the tab fills six blanks up to the stop at 9. "x" takes column 9,
  // and the next tab fills columns 10 to 16 up to the stop at 17, where "y" goes.
  EXPECT_EQ(LinesOf("abc\tx\ty"), (Lines{"abc      x       y"}));
  // Control characters at the end count as blanks too.
  EXPECT_EQ(LinesOf("a\x01\x1f"), (Lines{"a"}));
}

TEST(Loading, TabsAndTrailingBlanksKeptByDefault) {
  EXPECT_EQ(LinesOf("ab  \t \r\n"), (Lines{"ab  \t "}));
  EXPECT_EQ(LinesOf("\tx\n\t\ty \t"), (Lines{"\tx", "\t\ty \t"}));
  EXPECT_EQ(LinesOf("a\x01\x1f"), (Lines{"a\x01\x1f"}));
  TMemoSource store;
  store.LoadFromBuffer("abc\tx");
  EXPECT_EQ(store.Line(0), "abc      x");  // shown expanded to the tab stops
  // LineLength counts visual columns: "x" sits at column 9, so the length is 10, not the five raw
  // bytes.
  EXPECT_EQ(store.LineLength(0), 10);
}

// With the tab character option, the leading tab stays a byte even though KeepAsWritten is off,
// but the trailing " \t" is still trimmed. Line() and LineLength still see the expanded form.
TEST(Loading, TabsKeptWithTabCharacterOption) {
  TMemoSource store;
  store.SetKeepAsWritten(false);
  store.SetOptions({soUseTabCharacter});
  store.LoadFromBuffer("\tx \t\nab");
  EXPECT_EQ(store.RawLine(0), "\tx");
  EXPECT_EQ(store.Line(0), std::string(9, ' ') + "x");
  EXPECT_EQ(store.LineLength(0), 10);
}

// The raw line must equal the input byte for byte, so none of these bytes may be taken as a blank
// or a line end.
TEST(Loading, BytesAbove127AreKeptUnchanged) {
  std::string bytes = "\x80\x9f\xa0\xff";
  EXPECT_EQ(LinesOf(bytes), (Lines{bytes}));
}

// A load replaces all state: the edit, the selection, bookmark 1, the undo and redo history and
// the modified flag. SavedPointLost is false because the new text is the saved state.
TEST(Loading, ResetsCaretSelectionUndoAndModified) {
  TMemoSource store;
  test::Load(store, "one\ntwo\nthree");
  store.SetCaretPos(2, 2);
  store.InsertText("x");
  store.SetSelection(stStream, 0, 0, 2, 1);
  store.SetBookmark(1);
  ASSERT_TRUE(store.Modified());

  test::Load(store, "new\ntext");
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 0}));
  EXPECT_EQ(store.SelectionType(), stNone);
  EXPECT_FALSE(store.CanUndo());
  EXPECT_FALSE(store.CanRedo());
  EXPECT_FALSE(store.Modified());
  EXPECT_FALSE(store.SavedPointLost());
  TPoint p;
  EXPECT_FALSE(store.GetBookmark(1, p));
  EXPECT_EQ(Text(store), "new\ntext");
}

TEST(Loading, NotifiesEverythingThenTheCleanState) {
  TMemoSource store;
  test::Load(store, "a");
  test::TNotificationLog log(store);
  test::Load(store, "x\ny\nz");
  // The load itself with every flag, then Modified going back to false.
  ASSERT_EQ(log.Count(), 2);
  // Masking with msAll checks only that every msAll bit is set, so extra flag bits do not fail the
  // test.
  EXPECT_EQ(log.Entries[0].Flags.Bits() & msAll.Bits(), msAll.Bits());
  EXPECT_EQ(log.Entries[0].First, 0);
  EXPECT_EQ(log.Entries[0].Reason, urLoad);
  EXPECT_TRUE(log.Entries[1].Flags.Contains(msModifiedChanged));
  EXPECT_EQ(log.Entries[1].Reason, urModified);
  EXPECT_FALSE(store.Modified());
}

// A file arrives in pieces; wherever a piece ends (inside CR LF, inside a line), the lines are
// the same as from the whole text.
TEST(Loading, PiecesGiveTheSameLinesWhereverTheyAreCut) {
  // The text mixes CR LF, lone CR, LF followed by CR LF, a tab with trailing blanks, and a final
  // CR LF then CR, so that cuts land inside each kind of break.
  const std::string text = "ab\r\ncd\ref\n\r\n\rgh\t x  \r\n\r";
  TTabStops stops;
  auto whole = [&] {
    TLineSplitter splitter(stops, false);
    splitter.Feed(text);
    TInternalStrings lines = splitter.Finish();
    std::vector<std::string> out;
    for (int i = 0; i < lines.Count(); ++i) out.push_back(lines[i].Text.str());
    return out;
  }();
  // "gh\t x" expands the tab to column 9 and gives "gh", eight blanks and "x", with the trailing
  // blanks trimmed. The final lone CR ends one more empty line.
  ASSERT_EQ(whole, (Lines{"ab", "cd", "ef", "", "", "gh        x", ""}));
  // Every pair of cuts a ≤ b, including empty first or last pieces, feeds the 23 bytes as three
  // pieces, which gives 300 splittings that must all match the whole.
  for (size_t a = 0; a <= text.size(); ++a) {
    for (size_t b = a; b <= text.size(); ++b) {
      TLineSplitter splitter(stops, false);
      splitter.Feed(std::string_view(text).substr(0, a));
      splitter.Feed(std::string_view(text).substr(a, b - a));
      splitter.Feed(std::string_view(text).substr(b));
      TInternalStrings lines = splitter.Finish();
      std::vector<std::string> got;
      for (int i = 0; i < lines.Count(); ++i) got.push_back(lines[i].Text.str());
      EXPECT_EQ(got, whole) << "cut at " << a << " and " << b;
    }
  }
}

// ---- The document keeps its own line ends ----

TEST(LineEnds, TheFirstLineEndSetsTheStyleWhereverThePiecesAreCut) {
  using namespace std::string_literals;
  // Each case names the style the first line end gives. A CR followed by a NUL is a lone CR, so
  // the style is Mac, and text with no line end at all gives Windows.
  const std::pair<std::string, TOutFormatType> cases[] = {
      {"a\r\nb\nc\r", ofWindows},
      {"a\nb\r\nc", ofUnix},
      {"a\rb\r\nc", ofMac},
      {"\r\n", ofWindows},
      {"\r", ofMac},
      {"\n\r\n", ofUnix},
      {"no line end", ofWindows},
      {"", ofWindows},
      {"a\r\0\nb"s, ofMac},  // the NUL is text: CR, then a line of its own
  };
  TTabStops stops;
  // Cutting at every position checks that a CR ending one piece, with its LF starting the next, is
  // still read as CR LF and not as a Mac CR.
  for (const auto& [text, style] : cases) {
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      TLineSplitter splitter(stops, false);
      EXPECT_EQ(test::SplitInTwo(splitter, text, cut).FirstLineEnd(), style)
          << text << " cut at " << cut;
    }
  }
}

TEST(LineEnds, EachStyleComesBackAsItWasLoadedWithoutKeepingTheFilesForm) {
  // Without keeping the file's form, a Windows file loses its final line end; Unix and Mac
  // files end every line.
  const std::pair<std::string, std::string> cases[] = {
      {"<p>\r\n<b>x</b>\r\n", "<p>\r\n<b>x</b>"},
      {"<p>\n<b>x</b>\n", "<p>\n<b>x</b>\n"},
      {"<p>\r<b>x</b>\r", "<p>\r<b>x</b>\r"},
      {"one line", "one line"},
  };
  // A fresh store is used for each case, so the style comes from that load alone.
  for (const auto& [in, out] : cases) {
    TMemoSource store;
    store.SetKeepAsWritten(false);
    store.LoadFromBuffer(in);
    EXPECT_EQ(store.SaveToString(), out) << in;
  }
  // The style asked for afterwards wins; the next load brings the file's own back.
  TMemoSource store;
  store.SetKeepAsWritten(false);
  store.LoadFromBuffer("a\nb\n");
  // SetOutFormat overrides the LF style the load found. "a\nb\n" then saves as "a\r\nb", the
  // Windows form without a final line end.
  store.SetOutFormat(ofWindows);
  EXPECT_EQ(store.SaveToString(), "a\r\nb");
  store.LoadFromBuffer("a\rb");
  EXPECT_EQ(store.OutFormat(), ofMac);
}

// After each load the style found is checked. The LF file saved back must match it byte for byte,
// final LF included.
TEST(LineEnds, AFileReadInPiecesKeepsItsCrLf) {
  test::TTempDir dir;
  std::string big;
  for (int i = 0; i < 200000; ++i) big += "line\r\n";
  test::WriteBytes(dir.File("big.txt"), big);
  TMemoSource store;
  store.LoadFromFile(dir.File("big.txt"));
  EXPECT_EQ(store.OutFormat(), ofWindows);
  std::string lf;
  for (int i = 0; i < 200000; ++i) lf += "line\n";
  test::WriteBytes(dir.File("lf.txt"), lf);
  store.LoadFromFile(dir.File("lf.txt"));
  EXPECT_EQ(store.OutFormat(), ofUnix);
  store.SaveToFile(dir.File("again.txt"));
  EXPECT_EQ(test::ReadBytes(dir.File("again.txt")), lf);
}

// Feed returns true for each piece here. The NUL in the second piece joins the "tw" carried over
// from the first, giving the nine bytes "two\0three". The explicit length keeps the NUL inside the
// std::string.
TEST(Loading, NulInALaterPieceIsKeptWithWhatFollows) {
  TTabStops stops;
  TLineSplitter splitter(stops, false);
  EXPECT_TRUE(splitter.Feed("one\ntw"));
  EXPECT_TRUE(splitter.Feed(std::string("o\0three\n", 8)));
  EXPECT_TRUE(splitter.Feed("four\n"));
  TInternalStrings lines = splitter.Finish();
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_EQ(lines[1].Text, std::string("two\0three", 9));
  EXPECT_EQ(lines[2].Text, "four");
}

// Line ends alternate between lone CR and CR LF. The count plus sampled lines spread over the file
// check that no line is lost or merged.
TEST(Loading, LargeFileReadInPieces) {
  test::TTempDir dir;
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "line " + std::to_string(i) + (i % 2 ? "\r\n" : "\r");
  test::WriteBytes(dir.File("big.txt"), text);
  TMemoSource store;
  store.LoadFromFile(dir.File("big.txt"));
  ASSERT_EQ(store.LineCount(), 100000);
  for (int y : {0, 1, 26213, 52428, 99999})
    EXPECT_EQ(store.RawLine(y), "line " + std::to_string(y));
}

TEST(Loading, FromStream) {
  TMemoSource store;
  std::istringstream in("first\r\nsecond\r\n");
  store.LoadFromStream(in);
  EXPECT_EQ(Text(store), "first\nsecond");
}

// After the throw, the edited text, the modified flag and the undo history must all be as they
// were.
TEST(Loading, MissingFileRaisesAndKeepsTheDocument) {
  TMemoSource store;
  test::Load(store, "keep me");
  store.SetCaretPos(4, 0);
  store.InsertText("!");
  EXPECT_THROW(store.LoadFromFile("/nonexistent/folder/file.html"), std::runtime_error);
  EXPECT_EQ(Text(store), "keep! me");
  EXPECT_TRUE(store.Modified());
  EXPECT_TRUE(store.CanUndo());
}

TEST(Loading, LongLinesAndManyLines) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += std::string(i % 300, 'x') + (i % 3 ? "\r\n" : "\n");
  TMemoSource store;
  store.LoadFromBuffer(big);
  ASSERT_EQ(store.LineCount(), 20000);
  EXPECT_EQ(store.LineLength(299), 299);
  EXPECT_EQ(store.LongestLineLength(), 299);
}

}  // namespace
}  // namespace quorel
