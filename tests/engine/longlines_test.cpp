// Lines of megabytes: the columns, lengths and character counts the store gives while edits go
// on all over such a line equal those worked out from the whole line afresh, in UTF-8 (wide
// characters, combining marks) and Windows-1252 text, with tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/cellrow.h"
#include "engine/encoding.h"
#include "engine/memosource.h"
#include "support/storehelpers.h"
#include "support/testrandom.h"

namespace quorel {
namespace {

using test::TRandom;

// Pieces of a long line and of what is typed into it: tabs, wide characters (日, two columns),
// a letter with a combining acute, and plain text.
const char* const kUtf8Pieces[] = {"<td>", "\t", "word ", "\xE6\x97\xA5", "e\xCC\x81", "\t\t", "x"};
const char* const kCp1252Pieces[] = {"<td>", "\t", "word ", "\xFC", "\t\t", "x"};

// The character count of the status bar, worked out on the tab-expanded line as a person would
// count: every column of a tab, each character once, marks not at all, and past the end one a
// column.
int CharsBefore(TMemoSource& store, int y, int x) {
  const std::string line = store.Line(y);
  const TCellLayout cells = store.Cells();
  int col = 0, characters = 0;
  for (size_t i = 0; i < line.size() && col < x;) {
    const int next = cells.Step(line, i, col);
    if (next > col) ++characters;
    col = next;
  }
  return characters + std::max(x - col, 0) + 1;
}

// Compares what the store says about line y with the whole line walked afresh.
std::string Check(TMemoSource& store, int y, TRandom& r) {
  const TStringItem& line = *store.LineRecord(y);
  const std::string raw = line.Text.str();
  const TCellLayout cells = store.Cells();
  const int length = VisualLength(raw, cells);
  if (store.LineLength(y) != length)
    return "length " + std::to_string(store.LineLength(y)) + " not " + std::to_string(length);
  for (int k = 0; k < 4; ++k) {
    const int column = k == 0 ? length : r.Next(length + 3);
    const TColumnMark mark = store.ColumnMark(line, column);
    const int byte = VisualToRaw(raw, column, cells);
    if (VisualToRaw(raw, column, cells, nullptr, mark.Byte, mark.Column) != byte)
      return "byte of column " + std::to_string(column);
    if (RawToVisual(raw, byte, cells, mark.Byte, mark.Column) != RawToVisual(raw, byte, cells))
      return "column of byte " + std::to_string(byte);
    if (TabSpanAround(raw, column, cells, mark.Byte, mark.Column) !=
        TabSpanAround(raw, column, cells))
      return "tab around column " + std::to_string(column);
    if (WideCharAround(raw, column, cells, mark.Byte, mark.Column) !=
        WideCharAround(raw, column, cells))
      return "wide character around column " + std::to_string(column);
    const TShownPart part = ShownPart(raw, "", cells, column, 30, mark.Byte, mark.Column);
    const TShownPart fresh = ShownPart(raw, "", cells, column, 30);
    if (part.Text != fresh.Text || part.Column != fresh.Column)
      return "the part shown from column " + std::to_string(column);
    store.SetCaretPos(column, y);
    const int caret = store.CaretX();
    if (store.CaretCharColumn() != CharsBefore(store, y, caret))
      return "character count at column " + std::to_string(caret) + ": " +
             std::to_string(store.CaretCharColumn()) + " not " +
             std::to_string(CharsBefore(store, y, caret));
  }
  return {};
}

template <size_t N>
void EditAllOver(TEncoding encoding, const char* const (&pieces)[N]) {
  TRandom r(3);
  // Stretches longer than the marks' spacing without a tab, between stretches with tabs: an
  // edit in the first moves the tabs of the next by columns that are no whole tab interval.
  std::string longLine;
  while (longLine.size() < 100'000) {
    const bool tabs = (longLine.size() / 20'000) % 2 == 1;
    const char* piece = pieces[r.Next(N)];
    if (tabs || !std::strchr(piece, '\t')) longLine += piece;
  }
  TMemoSource store;
  store.SetEncoding(encoding);
  store.LoadFromBuffer("before\n" + longLine + "\nafter\n");
  ASSERT_EQ(store.IsUtf8(), encoding == enUtf8);
  ASSERT_EQ(Check(store, 1, r), "");
  for (int step = 0; step < 40; ++step) {
    const int length = store.LineLength(1);
    const int x = r.Next(5) == 0 ? length : r.Next(length);
    store.SetCaretPos(x, 1);
    std::string what;
    if (r.Next(3) == 0) {
      const int count = 1 + r.Next(40);
      what = "deleting " + std::to_string(count);
      store.DeleteChars(count);
    } else {
      std::string text = pieces[r.Next(N)];
      if (r.Next(2)) text += pieces[r.Next(N)];
      what = "typing '" + text + "'";
      store.InsertTextKeepSelection(text);
    }
    const std::string problem = Check(store, 1, r);
    ASSERT_EQ(problem, "") << "step " << step << ", " << what << " at column " << x;
  }
}

TEST(LongLineColumns, Utf8EditsAllOverKeepColumnsLengthsAndCounts) {
  EditAllOver(enUtf8, kUtf8Pieces);
}

TEST(LongLineColumns, Cp1252EditsAllOverKeepColumnsLengthsAndCounts) {
  EditAllOver(enWindows1252, kCp1252Pieces);
}

// Other changes (a line replaced by one as long, a changed tab rack, a line joined to it) leave
// no stale column behind.
TEST(LongLineColumns, OtherChangesAreSeen) {
  TRandom r(9);
  std::string longLine;
  while (longLine.size() < 100'000) longLine += kUtf8Pieces[r.Next(7)];
  TMemoSource store;
  store.LoadFromBuffer(longLine + "\n\tnext\xE6\x97\xA5");
  ASSERT_EQ(Check(store, 0, r), "");
  // As many bytes, its first tab a blank: every column after it moves.
  std::string moved = store.RawLine(0);
  const size_t tab = moved.find('\t');
  ASSERT_NE(tab, std::string::npos);
  moved[tab] = ' ';
  TStringsOptions options = store.Options();
  options.Set(soUseTabCharacter, true);
  store.SetOptions(options);
  store.Lines().Put(0, moved);
  ASSERT_EQ(store.RawLine(0), moved);
  ASSERT_EQ(Check(store, 0, r), "") << "after the line was replaced";
  store.SetTabStops("4,10");
  ASSERT_EQ(Check(store, 0, r), "") << "after new tab stops";
  store.SetCaretPos(store.LineLength(0), 0);
  store.JoinLines();
  ASSERT_EQ(Check(store, 0, r), "") << "after joining the next line";
}

}  // namespace
}  // namespace quorel
