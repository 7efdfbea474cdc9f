// The store's text as a string list: each edit brackets itself and clears the undo history.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/memosource.h"
#include "engine/strings.h"
#include "support/storehelpers.h"

namespace quorel {
namespace {

using test::Load;
using test::Text;

// Lines()[i] gives the tab-expanded view, with the tab filling up to the default stop at column 9
// (so "a", eight blanks, then "b"). Text() instead joins the raw lines with CR LF and keeps the
// tab byte.
TEST(LinesList, ReadsVisualTextAndRawText) {
  TMemoSource store;
  store.SetOptions({soUseTabCharacter});
  Load(store, "a\tb\nc");
  TStrings& lines = store.Lines();
  EXPECT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines[0], "a        b");
  EXPECT_EQ(lines.Text(), "a\tb\r\nc");
  EXPECT_EQ(lines[5], "");  // out of range: empty
}

TEST(LinesList, EditsClearUndoAndNotifyOnce) {
  TMemoSource store;
  Load(store, "one\ntwo");
  store.InsertText("x");
  ASSERT_TRUE(store.CanUndo());
  test::TNotificationLog log(store);
  store.Lines().Put(1, "TWO");
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(log.Last().Reason, urLinesPut);
  EXPECT_FALSE(store.CanUndo());
  EXPECT_EQ(Text(store), "xone\nTWO");
}

// With KeepAsWritten off and two spaces per tab, "\ta" becomes two blanks plus "a". The trailing
// blanks of "b  " are kept, so Put and Insert expand tabs but do not trim.
TEST(LinesList, PutAndInsertTurnTabsIntoSpaces) {
  TMemoSource store;
  store.SetKeepAsWritten(false);
  store.SetSpacesInTab(2);
  Load(store, "x");
  store.Lines().Put(0, "\ta");
  store.Lines().Insert(0, "b\t");
  EXPECT_EQ(Text(store), "b  \n  a");
}

// The default store keeps the raw tab bytes, and Insert at index 0 pushes the line set by Put down
// to index 1.
TEST(LinesList, PutAndInsertKeepTabsByDefault) {
  TMemoSource store;
  Load(store, "x");
  store.Lines().Put(0, "\ta");
  store.Lines().Insert(0, "b\t");
  EXPECT_EQ(store.RawLine(0), "b\t");
  EXPECT_EQ(store.RawLine(1), "\ta");
}

// With persistent blocks the selection outlives the edits. Inserting a row above moves the
// selection start (1,1) and the caret (3,2) down one row each, and deleting row 0 moves them back,
// so positions follow their text.
TEST(LinesList, InsertAndDeleteKeepTheSelectionOnItsText) {
  TMemoSource store;
  store.SetOptions(store.Options() | TStringsOptions{soPersistentBlocks});
  Load(store, "zero\none\ntwo");
  store.SetSelection(stStream, 1, 1, 3, 2);
  store.SetCaretPos(3, 2);
  store.Lines().Insert(0, "new");
  EXPECT_EQ(store.SelStart(), (TPoint{1, 2}));
  EXPECT_EQ(store.SelEnd(), (TPoint{3, 3}));
  EXPECT_EQ(store.CaretPos(), (TPoint{3, 3}));
  store.Lines().Delete(0);
  EXPECT_EQ(store.SelStart(), (TPoint{1, 1}));
  EXPECT_EQ(store.CaretPos(), (TPoint{3, 2}));
  EXPECT_EQ(Text(store), "zero\none\ntwo");
  store.Lines().Add("three");
  EXPECT_EQ(store.LineCount(), 4);
  EXPECT_EQ(store.RawLine(3), "three");
}

// "a\n" loads as one line, and after Put and Add there are two empty lines. Removing index 1
// leaves a single empty line, which must count as zero lines.
TEST(LinesList, DeletingTheLastLineLeavesAnEmptyDocument) {
  TMemoSource store;
  Load(store, "a\n");
  store.Lines().Put(0, "");
  store.Lines().Add("");
  store.Lines().Delete(1);
  EXPECT_EQ(store.LineCount(), 0);
}

// Clear must reset more than the text: the caret goes to the origin, the selection to stNone, and
// bookmark 4 and the undo history are dropped.
TEST(LinesList, ClearResetsEverything) {
  TMemoSource store;
  Load(store, "a\nb\nc");
  store.SetCaretPos(1, 2);
  store.SetSelection(stStream, 0, 0, 1, 1);
  store.SetBookmark(4);
  store.Lines().Clear();
  EXPECT_EQ(store.LineCount(), 0);
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 0}));
  EXPECT_EQ(store.SelectionType(), stNone);
  EXPECT_TRUE(store.Bookmarks().Items().empty());
  EXPECT_FALSE(store.CanUndo());
}

// With KeepAsWritten off, SetText breaks at CR LF and at a lone CR, trims "a  " to "a", and
// expands the tab to the stop at 9. Undo is cleared and the caret returns to (0,0), yet the
// document counts as modified.
TEST(LinesList, SettingTextCleansLinesAndResetsTheCaret) {
  TMemoSource store;
  store.SetKeepAsWritten(false);
  Load(store, "old");
  store.SetCaretPos(2, 0);
  store.Lines().SetText("a  \r\nb\tc\rd");
  EXPECT_EQ(Text(store), "a\nb        c\nd");
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 0}));
  EXPECT_FALSE(store.CanUndo());
  EXPECT_TRUE(store.Modified());
}

// By default the text keeps its tabs and blanks, and its lines end with the document's line end.
TEST(LinesList, SettingTextKeepsItsTabsAndBlanksByDefault) {
  // The CR LF and lone CR in the new text do not mark the document as having mixed line ends. The
  // save ends every line with LF, the line end of the loaded "old\n".
  TMemoSource store;
  Load(store, "old\n");
  store.Lines().SetText("a  \r\nb\tc\rd");
  EXPECT_EQ(store.RawLine(0), "a  ");
  EXPECT_EQ(store.RawLine(1), "b\tc");
  EXPECT_FALSE(store.MixedLineEnds());
  EXPECT_EQ(store.SaveToString(), "a  \nb\tc\nd\n");
}

// Assign copies a plain string list and leaves no undo step. SaveToStream joins lines with CR LF
// and writes no end after the last line, while LoadFromStream adds no line for the final LF.
TEST(LinesList, AssignAndStreams) {
  TMemoSource store;
  TStringList source({"first", "second"});
  store.Lines().Assign(source);
  EXPECT_EQ(Text(store), "first\nsecond");
  EXPECT_FALSE(store.CanUndo());

  std::ostringstream out;
  store.Lines().SaveToStream(out);
  EXPECT_EQ(out.str(), "first\r\nsecond");
  std::istringstream in("x\ny\n");
  store.Lines().LoadFromStream(in);
  EXPECT_EQ(Text(store), "x\ny");
}

TEST(LinesList, ObjectsTravelWithLines) {
  TMemoSource store;
  Load(store, "a\nb");
  int marker = 0;
  store.Lines().PutObject(1, &marker);
  EXPECT_EQ(store.Lines().GetObject(1), &marker);
  EXPECT_EQ(store.Lines().GetObject(7), nullptr);
  store.Lines().Exchange(0, 1);  // does nothing on the store's list
  EXPECT_EQ(store.RawLine(0), "a");
}

// SplitLines takes CR LF, CR and LF each as one break, adds no line for a final break, and gives
// no lines for empty text. A plain TStringList does swap its lines in Exchange.
TEST(StringList, SplittingText) {
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n"), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(SplitLines("").empty());
  TStringList list;
  list.SetText("x\ny");
  list.Insert(1, "m");
  EXPECT_EQ(list.Text(), "x\r\nm\r\ny");
  list.Exchange(0, 2);
  EXPECT_EQ(list.Text(), "y\r\nm\r\nx");
}

}  // namespace
}  // namespace quorel
