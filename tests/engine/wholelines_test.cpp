// Inserting many lines at once (paste, import): the lines between the first and the last go in
// whole, in one record, and must come out exactly as typing them in line by line would, also
// through undo and redo.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/linesource.h"
#include "engine/memosource.h"
#include "engine/stylenumbers.h"
#include "engine/updateguard.h"
#include "support/storehelpers.h"
#include "support/testparser.h"

namespace quorel {
namespace {

using test::Load;
using test::Text;

// The insertion as the store's primitives make it one line at a time: split at the caret, the
// first line on the upper part, the last in front of the lower part, then each middle line
// split off above the last.
void InsertLineByLine(TCustomMemoSource& s, const std::vector<std::string>& lines,
                      const std::vector<std::string>* colors) {
  if (s.ReadOnly() || s.IsReadOnlyLine(s.CaretY())) return;
  TUpdateGuard update(s, urInsertLines);
  auto insert = [&](size_t i) {
    int cx = s.CaretX();
    int before = s.LineLength(s.CaretY());
    if (!s.InsertText(lines[i])) return 0;
    TStringItem* line = s.LineRecord(s.CaretY());
    if (colors && line && s.SyntaxParser() && s.SyntaxParser()->HasAttributes()) {
      size_t at = VisualToRaw(line->Text, cx, s.Cells());
      std::string styles = (*colors)[i];
      styles.resize(lines[i].size(), styles.empty() ? char{tsPlain} : styles.back());
      line->Colors.resize(line->Text.size(), '\0');
      line->Colors.replace(at, styles.size(), styles);
      line->Colors.resize(line->Text.size(), '\0');
    }
    return s.LineLength(s.CaretY()) - std::max(before, cx);
  };
  TPoint start = s.CaretPos();
  int count = static_cast<int>(lines.size());
  s.SplitLine();
  insert(0);
  s.SetCaretPos(0, start.Y + 1);
  int lastWidth = insert(count - 1);
  for (int b = 1; b < count - 1; ++b) {
    s.SetCaretPos(0, start.Y + b);
    s.SplitLine();
    insert(b);
  }
  s.SetSelection(stStream, start.X, start.Y, lastWidth, start.Y + count - 1);
  s.SetCaretPos(lastWidth, start.Y + count - 1);
}

// Everything an insertion may change that a user sees: the saved bytes (line ends included),
// each line's colours, the caret, the selection, the bookmarks and the typing style.
std::string State(TCustomMemoSource& s) {
  std::string out = s.SaveToString() + "|";
  if (s.SyntaxParser() && s.SyntaxParser()->HasAttributes())
    for (int y = 0; y < s.LineCount(); ++y)
      out += std::string(s.LineRecord(y)->Colors.view()) + "/";
  out += "|caret " + std::to_string(s.CaretX()) + "," + std::to_string(s.CaretY());
  out += " sel " + std::to_string(s.SelectionType()) + " " + std::to_string(s.SelStart().X) + "," +
         std::to_string(s.SelStart().Y) + "-" + std::to_string(s.SelEnd().X) + "," +
         std::to_string(s.SelEnd().Y);
  for (const TBookmark& b : s.Bookmarks().Items())
    out += " bm" + std::to_string(b.Number) + "@" + std::to_string(b.X) + "," + std::to_string(b.Y);
  out += " style " + std::to_string(s.TypingStyle());
  return out;
}

// The parts of a State: the text with its colours, and the caret.
std::string TextOf(const std::string& state) { return state.substr(0, state.find("|caret")); }
std::string CaretOf(const std::string& state) {
  const size_t at = state.find("|caret");
  return state.substr(at, state.find(" sel", at) - at);
}

std::string RandomLine(std::mt19937& rng) {
  static const char* const kPieces[] = {"a", "bc", " ", "\t", "<t>", "/*", "*/", "x y", "  "};
  std::string line;
  for (int n = static_cast<int>(rng() % 5); n > 0; --n) line += kPieces[rng() % 9];
  return line;
}

std::string RandomColors(std::mt19937& rng, size_t size) {
  std::string colors;
  for (size_t n = rng() % (size + 2); n > 0; --n) colors.push_back(static_cast<char>(rng() % 4));
  return colors;
}

struct TTwoStores {
  test::TTestParser parser;
  TMemoSource bulk, byLine;
  explicit TTwoStores(std::mt19937& rng) {
    parser.SetAttributes(rng() % 2 == 0);
    std::string text;
    const char* const ends[] = {"\n", "\r\n", "\r"};
    for (int n = 1 + static_cast<int>(rng() % 5); n > 0; --n)
      text += RandomLine(rng) + ends[rng() % 3];
    if (rng() % 2) text += RandomLine(rng);
    const bool keepBlanks = rng() % 3 != 0;
    const bool tabs = rng() % 2 == 0;
    for (TMemoSource* s : {&bulk, &byLine}) {
      s->SetKeepAsWritten(keepBlanks);
      if (tabs) s->SetOptions(s->Options() | TStringsOptions{soUseTabCharacter});
      s->SetOptions(s->Options() | TStringsOptions{soBeyondFileEnd});
      Load(*s, text);
      s->SetSyntaxParser(&parser);
    }
    // Colours of their own for the loaded lines of an attribute document.
    if (parser.HasAttributes())
      for (int y = 0; y < bulk.LineCount(); ++y) {
        std::string colors(bulk.LineRecord(y)->Text.size(), '\0');
        for (char& c : colors) c = static_cast<char>(rng() % 3);
        bulk.LineRecord(y)->Colors = colors;
        byLine.LineRecord(y)->Colors = colors;
      }
    // The caret on a line of the text: making lines up to a caret below it is not what differs.
    const int x = static_cast<int>(rng() % 12), y = static_cast<int>(rng() % bulk.LineCount());
    const int readOnly = rng() % 4 == 0 ? static_cast<int>(rng() % bulk.LineCount()) : -1;
    for (int n = static_cast<int>(rng() % 4); n > 0; --n) {
      const int number = 1 + static_cast<int>(rng() % 9);
      const int bx = static_cast<int>(rng() % 8), by = static_cast<int>(rng() % bulk.LineCount());
      for (TMemoSource* s : {&bulk, &byLine}) {
        s->SetCaretPos(bx, by);
        s->SetBookmark(number);
      }
    }
    const int sx = static_cast<int>(rng() % 8), sy = static_cast<int>(rng() % bulk.LineCount());
    const int ex = static_cast<int>(rng() % 8), ey = sy + static_cast<int>(rng() % 3);
    const bool persistent = rng() % 2 == 0;
    const int typingStyle = rng() % 3 == 0 ? 2 : -1;
    for (TMemoSource* s : {&bulk, &byLine}) {
      if (persistent) s->SetOptions(s->Options() | TStringsOptions{soPersistentBlocks});
      s->SetSelection(stStream, sx, sy, ex, ey);
      s->SetCaretPos(x, y);
      s->SetTypingStyle(typingStyle);
      if (readOnly >= 0) s->SetLineReadOnly(readOnly, true);
      s->ClearUndo();
    }
  }
};

TEST(WholeLines, RandomInsertionsEqualLineByLineInsertionThroughUndoAndRedo) {
  std::mt19937 rng(20261213);
  for (int round = 0; round < 400; ++round) {
    TTwoStores stores(rng);
    SCOPED_TRACE("round " + std::to_string(round) + " keep " +
                 std::to_string(stores.bulk.KeepAsWritten()) + " attributes " +
                 std::to_string(stores.parser.HasAttributes()));
    std::vector<std::string> lines(2 + rng() % 70), colors;
    for (std::string& line : lines) {
      line = RandomLine(rng);
      colors.push_back(RandomColors(rng, line.size()));
    }
    const bool withColors = rng() % 2 == 0;
    const bool keepSelection = rng() % 3 == 0;
    const std::string before = State(stores.bulk);
    ASSERT_EQ(before, State(stores.byLine));
    const bool loneEmptyLine = stores.bulk.LineCount() == 1 && stores.bulk.RawLine(0).empty();

    auto run = [&](TMemoSource& s, bool bulk) {
      if (keepSelection) s.BeginUpdateKeepSelection(urInsertLines);
      if (bulk)
        s.InsertStringList(lines, withColors ? &colors : nullptr, false);
      else
        InsertLineByLine(s, lines, withColors ? &colors : nullptr);
      if (keepSelection) s.EndUpdate();
    };
    run(stores.bulk, true);
    run(stores.byLine, false);
    const std::string after = State(stores.bulk);
    ASSERT_EQ(after, State(stores.byLine));
    // However many lines went in, the history holds a few records: the lines between the first
    // and the last are one.
    EXPECT_LE(stores.bulk.UndoList().Count(), 24) << lines.size() << " lines";

    // A kept caret goes back where it was without a record, which undo does not expect.
    if (keepSelection) continue;
    stores.bulk.Undo();
    stores.byLine.Undo();
    EXPECT_FALSE(stores.bulk.CanUndo());
    // Undo gives back every byte and colour and the caret, but where leaving a line trimmed it
    // (no record keeps that), and but for a lone empty line, which the store drops when an edit
    // empties the document.
    const bool exact = stores.bulk.KeepAsWritten() && !loneEmptyLine;
    if (exact) {
      EXPECT_EQ(TextOf(State(stores.bulk)), TextOf(before)) << "undo";
      EXPECT_EQ(CaretOf(State(stores.bulk)), CaretOf(before)) << "undo";
    }
    ASSERT_EQ(State(stores.bulk), State(stores.byLine)) << "undo";
    stores.bulk.Redo();
    stores.byLine.Redo();
    EXPECT_EQ(TextOf(State(stores.bulk)), TextOf(after)) << "redo";
    ASSERT_EQ(State(stores.bulk), State(stores.byLine)) << "redo";
    // And once more round, the redone insertion's records being the bulk ones again.
    stores.bulk.Undo();
    if (exact) EXPECT_EQ(TextOf(State(stores.bulk)), TextOf(before)) << "second undo";
  }
}

TEST(WholeLines, MiddleLinesAreOneRecordThatUndoesAndRedoesEveryByte) {
  test::TTestParser parser;
  parser.SetAttributes(true);
  TMemoSource store;
  Load(store, "head tail\r\nnext\nlast");
  store.SetSyntaxParser(&parser);
  const std::string original = store.SaveToString();
  store.SetCaretPos(5, 0);
  std::vector<std::string> lines, colors;
  for (int i = 0; i < 1000; ++i) {
    lines.push_back(i % 7 == 0 ? "" : "line " + std::to_string(i) + "  ");
    colors.push_back(std::string(lines.back().size(), static_cast<char>(1 + i % 3)));
  }
  store.InsertStringList(lines, &colors, false);
  const std::string inserted = store.SaveToString();
  int wholeLineRecords = 0;
  for (int i = 0; i < store.UndoList().Count(); ++i)
    if (store.UndoList()[i].Kind == ukLinesInserted) {
      ++wholeLineRecords;
      EXPECT_EQ(store.UndoList()[i].A, 1);
      EXPECT_EQ(store.UndoList()[i].B, 998);
    }
  EXPECT_EQ(wholeLineRecords, 1);
  ASSERT_EQ(store.LineCount(), 1002);
  auto middleLinesAsGiven = [&] {
    for (int y = 1; y < 999; ++y) {
      ASSERT_EQ(store.RawLine(y), lines[y]) << y;
      ASSERT_EQ(store.LineRecord(y)->Colors.view(), colors[y]) << y;
    }
  };
  middleLinesAsGiven();
  EXPECT_EQ(store.RawLine(999), "line 999  tail");
  EXPECT_EQ(store.CaretPos(), (TPoint{10, 999}));

  store.Undo();
  EXPECT_EQ(store.SaveToString(), original);
  EXPECT_EQ(store.LineCount(), 3);
  // The removal keeps the text it took out, for redo, and nothing more than that.
  size_t kept = 0;
  for (int i = 0; i < store.RedoList().Count(); ++i)
    kept += store.RedoList()[i].DeletedText.size() + store.RedoList()[i].DeletedColors.size();
  size_t middleBytes = 0;
  for (int y = 1; y < 999; ++y) middleBytes += 2 * lines[y].size();
  EXPECT_GE(kept, middleBytes);
  EXPECT_LE(kept, middleBytes + 5 * 998 + 100);
  store.Redo();
  EXPECT_EQ(store.SaveToString(), inserted);
  middleLinesAsGiven();
}

TEST(WholeLines, NothingGoesInBelowAReadOnlyLastLine) {
  TMemoSource store;
  store.SetOptions(store.Options() | TStringsOptions{soBeyondFileEnd});
  Load(store, "a\nb");
  store.SetLineReadOnly(1, true);
  store.SetCaretPos(0, 4);
  store.InsertStringList({"1", "2", "3", "4"}, nullptr, false);
  EXPECT_EQ(Text(store), "a\nb");
  EXPECT_EQ(store.LineCount(), 2);
}

TEST(WholeLines, ABatchHandsOutItsLinesAndTheirColours) {
  TLineBatch batch(true);
  EXPECT_TRUE(batch.Empty());
  batch.Append("ab", 1);
  batch.Append("c", 2);
  batch.NewLine();
  batch.NewLine();
  batch.Append("d", 3);
  ASSERT_EQ(batch.Count(), 3u);
  EXPECT_EQ(batch.Text(0), "abc");
  EXPECT_EQ(batch.Colors(0), "\1\1\2");
  EXPECT_EQ(batch.Text(1), "");
  EXPECT_EQ(batch.Text(2), "d");
  EXPECT_EQ(batch.Colors(2), "\3");
  batch.Clear();
  EXPECT_TRUE(batch.Empty());
  EXPECT_EQ(batch.Count(), 1u);

  TMemoSource store;
  Load(store, "[]");
  store.SetCaretPos(1, 0);
  TLineBatch plain(false);
  plain.Append("x", 0);
  for (int i = 0; i < 3; ++i) {
    plain.NewLine();
    plain.Append("y", 0);
  }
  store.InsertLines(plain, false);
  EXPECT_EQ(Text(store), "[x\ny\ny\ny]");
}

}  // namespace
}  // namespace quorel
