// Random edit sequences checked against a plain model of the text after every step; then undoing
// everything must give back the original, and redoing everything the final text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "engine/memosource.h"
#include "engine/strings.h"
#include "engine/updateguard.h"
#include "support/storehelpers.h"

namespace quorel {
namespace {

// The text rules of the store without tabs, written as plainly as possible.
struct TModel {
  // The lines without line ends; a document with no text has no lines.
  std::vector<std::string> lines;
  int cx = 0, cy = 0;
  bool beyondFileEnd = false;
  bool limitEol = false;

  // Removes trailing bytes at or below space, as when the caret leaves a line.
  static void Trim(std::string& s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.pop_back();
  }
  // A document made of one empty line becomes an empty document.
  void RemoveSingleEmpty() {
    if (lines.size() == 1 && lines[0].empty()) lines.clear();
  }
  void Move(int dy, int dx) {
    dy = std::max(dy, -cy);
    dx = std::max(dx, -cx);
    if (!beyondFileEnd) {
      int last = std::max<int>(lines.size(), 1) - 1;
      if (cy + dy > last) dy = last - cy;
    }
    if (limitEol) {
      int y = cy + dy;
      int length = y < static_cast<int>(lines.size()) ? static_cast<int>(lines[y].size()) : 0;
      if (length < cx + dx) dx = length - cx;
    }
    if (dx == 0 && dy == 0) return;
    if (dy != 0 && cy < static_cast<int>(lines.size())) Trim(lines[cy]);
    cy += dy;
    cx += dx;
  }
  void EnsureLine() {
    if (cy < static_cast<int>(lines.size())) return;
    if (lines.empty()) {
      lines.emplace_back();
      if (cy == 0) return;
    }
    Trim(lines.back());
    while (cy >= static_cast<int>(lines.size())) lines.emplace_back();
  }
  // Returns how far the line grew at the caret.
  int Insert(const std::string& text) {
    // Pads the line with spaces up to the caret. The return is counted from the larger of the old
    // length and the caret: "ab" with the caret at 4 and "xy" inserted becomes "ab  xy", which
    // returns 6 - 4 = 2. The caret itself does not move.
    if (text.empty()) return 0;
    EnsureLine();
    std::string& line = lines[cy];
    int before = static_cast<int>(line.size());
    if (before < cx) line.resize(cx, ' ');
    line.insert(cx, text);
    return static_cast<int>(line.size()) - std::max(before, cx);
  }
  // Returns how many characters went.
  int Delete(int n) {
    // Nothing is deleted on a missing line or at or past the line end; the count is cut to what
    // lies after the caret, so MaxInt means the rest of the line.
    if (n <= 0 || cy >= static_cast<int>(lines.size())) return 0;
    std::string& line = lines[cy];
    if (cx >= static_cast<int>(line.size())) return 0;
    int count = static_cast<int>(std::min<size_t>(n, line.size() - cx));
    line.erase(cx, count);
    RemoveSingleEmpty();
    return count;
  }
  void MoveTo(int x, int y) { Move(y - cy, x - cx); }
  // A stream selection deleted: the last line's part, the lines between, the first line's rest.
  void DeleteSelection(int left, int top, int right, int bottom) {
    // Empty or reversed selections do nothing.
    if (bottom < top || (bottom == top && right <= left)) return;
    // The work goes bottom-up so lines above are not shifted yet. The first part of the last line
    // goes, then each line between is emptied and joined, which pulls the next line up. Last, the
    // end of the first line goes and the rest of the last line is joined on, leaving the caret at
    // left, top.
    if (bottom > top) {
      MoveTo(0, bottom);
      Delete(right);
      MoveTo(0, top + 1);
      for (int i = 0; i < bottom - top - 1; ++i) {
        Delete(MaxInt);
        Join();
      }
      MoveTo(left, top);
      Delete(MaxInt);
      Join();
      return;
    }
    // On a single line the caret goes back to where it was, moved left by the deleted count if it
    // was after left, but never before left.
    int x = cx, y = cy;
    MoveTo(left, top);
    int n = Delete(right - left);
    if (y == top && x > left) x = std::max(x - n, left);
    MoveTo(x, y);
  }
  // Lines inserted at the caret as a stream, the caret ending after them.
  void InsertLines(const std::vector<std::string>& text) {
    // Pieces such as {"A","B","C"} inserted at x 1 of "xy": split gives "x"/"y", "A" is appended
    // to "x", "C" goes before "y" and its growth 1 is kept, and "B" becomes a line of its own; the
    // result is "xA","B","Cy" with the caret at 1, 2.
    if (text.size() == 1) {
      EnsureLine();
      Move(0, Insert(text[0]));
      return;
    }
    EnsureLine();
    int x0 = cx, y0 = cy;
    (void)x0;
    Split();
    Insert(text[0]);
    MoveTo(0, y0 + 1);
    int last = Insert(text.back());
    for (size_t b = 1; b + 1 < text.size(); ++b) {
      MoveTo(0, y0 + static_cast<int>(b));
      Split();
      Insert(text[b]);
    }
    MoveTo(last, y0 + static_cast<int>(text.size()) - 1);
  }
  void Split() {
    // Past the last line a split changes nothing: the empty line just added is removed again.
    if (lines.empty()) lines.emplace_back();
    if (cy >= static_cast<int>(lines.size())) {
      RemoveSingleEmpty();
      return;
    }
    std::string tail;
    if (static_cast<int>(lines[cy].size()) > cx) {
      tail = lines[cy].substr(cx);
      lines[cy].resize(cx);
    }
    lines.insert(lines.begin() + cy + 1, tail);
    // The upper line is trimmed with the caret kept: moved to the end, then back, which the line
    // end limit may stop short.
    std::string& upper = lines[cy];
    bool blanks = !upper.empty() && static_cast<unsigned char>(upper.back()) <= 32;
    Trim(upper);
    // The caret stays on the upper line; it is pulled back to the trimmed length only when
    // trimming removed blanks and the line-end limit is on.
    if (blanks && limitEol) cx = std::min<int>(cx, static_cast<int>(upper.size()));
  }
  void Join() {
    // Only joins when there is a next line and the caret is at or past the end of its line; the
    // gap up to the caret is filled with spaces.
    if (cy >= static_cast<int>(lines.size()) - 1) return;
    std::string& line = lines[cy];
    if (cx < static_cast<int>(line.size())) return;
    line.resize(cx, ' ');
    line += lines[cy + 1];
    lines.erase(lines.begin() + cy + 1);
    RemoveSingleEmpty();
  }
  // Lines are joined with LF and no line end after the last line, the form compared with the
  // store's text.
  std::string Text() const {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i) out += '\n';
      out += lines[i];
    }
    return out;
  }
};

// A small fixed-seed generator, so that a failing seed replays exactly.
struct TRandom {
  uint64_t state;
  // A 64-bit linear congruential step; the seed goes through one step first so that small seeds
  // start apart. Next takes the high bits, which vary more than the low ones in such a generator.
  explicit TRandom(uint64_t seed) : state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  int Next(int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
  }
};

std::string RandomText(TRandom& r) {
  // Spaces are among the characters so that trimming of trailing blanks comes up often; sizeof
  // minus 1 leaves out the closing NUL.
  static const char chars[] = "ab <>/ x";
  std::string s;
  int n = 1 + r.Next(4);
  for (int i = 0; i < n; ++i) s += chars[r.Next(sizeof(chars) - 1)];
  return s;
}

// One step of a session.
struct TOp {
  enum { Insert, Delete, Split, Join, Move, DeleteSelection, InsertLines } Kind;
  std::string Text;
  int A = 0, B = 0, C = 0, D = 0;
};

struct TSession {
  bool GroupUndo = false;
  bool BeyondFileEnd = false;
  bool LimitEol = false;
  std::string Original;
  std::vector<TOp> Ops;
};

TSession MakeSession(uint64_t seed) {
  TRandom r(seed);
  TSession s;
  // Beyond-file-end and the line-end limit are on in a quarter of sessions each, grouped undo in
  // half; the start text has 0 to 4 lines.
  s.BeyondFileEnd = r.Next(4) == 0;
  s.GroupUndo = r.Next(2) == 0;
  s.LimitEol = r.Next(4) == 0;
  int lineCount = r.Next(5);
  for (int i = 0; i < lineCount; ++i) {
    if (i) s.Original += '\n';
    s.Original += RandomText(r);
  }
  // 20 to 59 steps. Of the 12 kinds: 0-2 insert, 3-4 delete, 5 split, 6 join, 7-9 move, 10
  // selection delete, 11 multi-line insert.
  int steps = 20 + r.Next(40);
  for (int step = 0; step < steps; ++step) {
    int op = r.Next(12);
    if (op == 10) {
      // bottom is top plus 0 to 2, minus 1 a quarter of the time, so reversed and empty selections
      // also come up.
      int top = r.Next(4), bottom = top + r.Next(3) - (r.Next(4) == 0 ? 1 : 0);
      s.Ops.push_back({TOp::DeleteSelection, {}, r.Next(8), top, r.Next(8), bottom});
    } else if (op == 11) {
      std::string text = RandomText(r);
      // The pieces are joined by both LF and CR LF, which SplitLines must treat alike.
      for (int k = r.Next(4); k > 0; --k) text += (r.Next(2) ? "\n" : "\r\n") + RandomText(r);
      s.Ops.push_back({TOp::InsertLines, text});
    } else if (op <= 2) {
      s.Ops.push_back({TOp::Insert, RandomText(r)});
    } else if (op <= 4) {
      // A third of the deletes remove the rest of the line, the others 1 to 4 characters.
      s.Ops.push_back({TOp::Delete, {}, r.Next(3) == 0 ? MaxInt : 1 + r.Next(4)});
    } else if (op == 5) {
      s.Ops.push_back({TOp::Split, {}});
    } else if (op == 6) {
      s.Ops.push_back({TOp::Join, {}});
    } else {
      int dy = r.Next(5) - 2;
      // A holds the line offset and B the column offset, the order MoveCaret and Move take.
      s.Ops.push_back({TOp::Move, {}, dy, r.Next(9) - 4});
    }
  }
  return s;
}

std::string Describe(const TSession& s) {
  std::ostringstream out;
  out << "group undo " << s.GroupUndo << ", beyond file end " << s.BeyondFileEnd << ", limit EOL "
      << s.LimitEol << ", text '" << s.Original << "': ";
  for (const TOp& op : s.Ops) {
    switch (op.Kind) {
      case TOp::Insert:
        out << "insert '" << op.Text << "'; ";
        break;
      case TOp::Delete:
        out << "delete " << op.A << "; ";
        break;
      case TOp::Split:
        out << "split; ";
        break;
      case TOp::Join:
        out << "join; ";
        break;
      case TOp::Move:
        out << "move " << op.A << "," << op.B << "; ";
        break;
      case TOp::DeleteSelection:
        out << "delete selection " << op.A << "," << op.B << " to " << op.C << "," << op.D << "; ";
        break;
      case TOp::InsertLines:
        out << "insert lines '" << op.Text << "'; ";
        break;
    }
  }
  return out.str();
}

// Runs a session; returns an empty string or what went wrong first.
std::string RunSession(const TSession& s) {
  TModel model;
  model.beyondFileEnd = s.BeyondFileEnd;
  model.limitEol = s.LimitEol;
  TMemoSource store;
  store.SetKeepAsWritten(false);  // the model trims a line the caret leaves
  TStringsOptions options = store.Options();
  options.Set(soGroupUndo, s.GroupUndo);
  options.Set(soBeyondFileEnd, s.BeyondFileEnd);
  options.Set(soLimitEOL, s.LimitEol);
  store.SetOptions(options);
  store.LoadFromBuffer(s.Original);
  // The model starts from the lines the store loaded, so how loading splits text is not modeled.
  for (int y = 0; y < store.LineCount(); ++y) model.lines.push_back(store.RawLine(y));
  std::string original = model.Text();

  for (size_t step = 0; step < s.Ops.size(); ++step) {
    const TOp& op = s.Ops[step];
    switch (op.Kind) {
      case TOp::Insert: {
        TUpdateGuard update(store, urInsertText);
        store.InsertText(op.Text);
        model.Insert(op.Text);
        break;
      }
      case TOp::Delete:
        store.DeleteChars(op.A);
        model.Delete(op.A);
        break;
      case TOp::Split:
        store.SplitLine();
        model.Split();
        break;
      case TOp::Join:
        store.JoinLines();
        model.Join();
        break;
      case TOp::Move:
        store.MoveCaret(op.A, op.B);
        model.Move(op.A, op.B);
        break;
      case TOp::DeleteSelection: {
        // Only existing lines: past the end the store's caret moves are clamped differently.
        int last = std::max(store.LineCount() - 1, 0);
        // Selection lines are clamped into the existing lines; an empty store gives 0, 0.
        int top = std::min(op.B, last), bottom = std::clamp(op.D, 0, last);
        store.SetSelection(stStream, op.A, top, op.C, bottom);
        store.DeleteSelection();
        model.DeleteSelection(op.A, top, op.C, bottom);
        break;
      }
      case TOp::InsertLines:
        store.InsertTextKeepSelection(op.Text);
        model.InsertLines(SplitLines(op.Text));
        break;
    }
    // Text and caret are compared after every step, so the first step that differs is reported.
    if (test::Text(store) != model.Text() || store.CaretX() != model.cx ||
        store.CaretY() != model.cy) {
      std::ostringstream out;
      out << "after step " << step << " store '" << test::Text(store) << "' caret "
          << store.CaretX() << "," << store.CaretY() << ", model '" << model.Text() << "' caret "
          << model.cx << "," << model.cy;
      return out.str();
    }
  }

  std::string final = test::Text(store);
  TPoint finalCaret = store.CaretPos();
  // The guard of 10,000 stops the loop if CanUndo never turns false.
  for (int guard = 0; store.CanUndo() && guard < 10000; ++guard) store.Undo();
  if (test::Text(store) != original)
    return "undo all gave '" + test::Text(store) + "' not '" + original + "'";
  // Undoing everything must also bring the caret back to 0, 0 and clear the modified flag.
  if (store.CaretPos() != TPoint{0, 0}) return "undo all left the caret away from the start";
  if (store.Modified()) return "undo all left the document modified";
  for (int guard = 0; store.CanRedo() && guard < 10000; ++guard) store.Redo();
  if (test::Text(store) != final)
    return "redo all gave '" + test::Text(store) + "' not '" + final + "'";
  if (store.CaretPos() != finalCaret) return "redo all left the caret elsewhere";
  return {};
}

// Drops steps while the session still fails, so a failure is reported in its shortest form.
TSession Shrink(TSession s) {
  // Steps are tried from last to first, so an erase does not shift the steps still to try; one
  // pass only, so the result can still hold steps that are not needed.
  for (size_t i = s.Ops.size(); i-- > 0;) {
    TSession shorter = s;
    shorter.Ops.erase(shorter.Ops.begin() + i);
    if (!RunSession(shorter).empty()) s = shorter;
  }
  return s;
}

TEST(UndoRandomized, ThousandsOfSessionsMatchTheModelAndUndoCompletely) {
  int failures = 0;
  // Seeds 1 to 3000 always give the same sessions; reporting stops after 5 failing seeds.
  for (uint64_t seed = 1; seed <= 3000; ++seed) {
    TSession session = MakeSession(seed);
    std::string problem = RunSession(session);
    if (!problem.empty()) {
      TSession shortest = Shrink(session);
      ADD_FAILURE() << "seed " << seed << ": " << problem << "\n  shortest: " << Describe(shortest)
                    << "\n  which gives: " << RunSession(shortest);
      if (++failures >= 5) break;
    }
  }
}

// Edits all over lines of megabytes: undo gives back every byte, redo every edit, and the undo
// list holds what changed, never copies of the lines.
TEST(UndoRandomized, EditsInLinesOfMegabytesUndoToEveryByte) {
  TRandom r(5);
  std::string original = "<html>\n";
  for (int line = 0; line < 2; ++line) {
    std::string longLine;
    while (longLine.size() < 2'500'000) longLine += RandomText(r) + "<p class=x>w</p>";
    original += longLine + "\nshort\n";
  }
  TMemoSource store;
  store.SetKeepAsWritten(false);
  store.LoadFromBuffer(original);
  const std::string loaded = test::Text(store);
  size_t deleted = 0;
  for (int step = 0; step < 200; ++step) {
    const int y = r.Next(2) == 0 ? 1 : 3;
    const int length = store.LineLength(y);
    // A quarter of the time the caret goes to the line's start or end, otherwise to a random
    // column inside it.
    const int x = r.Next(4) == 0 ? (r.Next(2) ? 0 : length) : r.Next(length);
    store.SetCaretPos(x, y);
    switch (r.Next(4)) {
      case 0:
      case 1: {
        TUpdateGuard update(store, urInsertText);
        store.InsertText(RandomText(r));
        break;
      }
      case 2: {
        const int count = 1 + r.Next(50);
        // Only the characters after the caret can go, so the count is cut to length minus x.
        deleted += static_cast<size_t>(std::min(count, std::max(length - x, 0)));
        store.DeleteChars(count);
        break;
      }
      default: {
        // The selection is up to 5000 characters, cut at the line end.
        const int to = std::min(x + 1 + r.Next(5000), length);
        deleted += static_cast<size_t>(std::max(to - x, 0));
        store.SetSelection(stStream, x, y, to, y);
        store.DeleteSelection();
        break;
      }
    }
  }
  size_t held = 0;
  // Deleted text and colors held in undo records together must not exceed the characters deleted,
  // which rules out copies of whole megabyte lines.
  for (int i = 0; i < store.UndoList().Count(); ++i)
    held += store.UndoList()[i].DeletedText.size() + store.UndoList()[i].DeletedColors.size();
  EXPECT_LE(held, deleted) << "the undo list holds more text than was deleted";
  const std::string final = test::Text(store);
  for (int guard = 0; store.CanUndo() && guard < 10000; ++guard) store.Undo();
  // EXPECT_TRUE on a comparison is used because EXPECT_EQ would print both multi-megabyte strings
  // on failure.
  EXPECT_TRUE(test::Text(store) == loaded) << "undo all did not give back the loaded text";
  EXPECT_FALSE(store.Modified());
  // After everything is undone, redoing everything must give back the edited text.
  for (int guard = 0; store.CanRedo() && guard < 10000; ++guard) store.Redo();
  EXPECT_TRUE(test::Text(store) == final) << "redo all did not give back the edited text";
}

}  // namespace
}  // namespace quorel
