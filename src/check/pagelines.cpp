// A page's text as lines with character columns.
#include "check/pagelines.h"

#include <algorithm>

namespace quorel::check {

// Each "\n", "\r" or "\r\n" ends one line, and whatever follows the last break is a line of its
// own, so "a\r\nb\n" gives "a", "b" and "". Each line is a view into `text`.
TPageLines::TPageLines(std::string_view text, TCheckEncoding encoding) : encoding_(encoding) {
  size_t from = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines_.push_back(text.substr(from, i - from));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    from = i + 1;
  }
  lines_.push_back(text.substr(from));
  if (encoding == TCheckEncoding::Utf8 && text.substr(0, 3) == "\xEF\xBB\xBF") bomBytes_ = 3;
}

int TPageLines::Column(int y, int x) const {
  const std::string_view line = Line(y);
  // x is clamped to 0 and to the line's length, so a place past the line's end gives the column
  // just after its last character.
  const size_t end = std::min(line.size(), static_cast<size_t>(std::max(x, 0)));
  if (encoding_ == TCheckEncoding::Windows1252) return static_cast<int>(end) + 1;
  const size_t start = y == 0 ? std::min<size_t>(bomBytes_, end) : 0;
  int column = 1;
  for (size_t i = start; i < end; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return column;
}

std::vector<TCheckProblem> TPageLines::Resolve(std::vector<TPlacedProblem> placed) const {
  std::stable_sort(
      placed.begin(), placed.end(),
      [](const TPlacedProblem& a, const TPlacedProblem& b) { return a.Place < b.Place; });
  std::vector<TCheckProblem> problems;
  problems.reserve(placed.size());
  // Y -1 matches no line, so the first problem always has its column counted from the line's
  // start.
  TMarkupPlace last{-1, 0};
  int column = 1;
  for (TPlacedProblem& p : placed) {
    // A problem on a new line is counted from the start. One further along the same line counts
    // only the bytes since the last problem. One at the same place, or earlier after a tie, keeps
    // the last column.
    if (p.Place.Y != last.Y) {
      column = Column(p.Place.Y, p.Place.X);
    } else if (last.X < p.Place.X) {
      // Goes on from the last problem on the line: continuation bytes take no column.
      const std::string_view line = Line(p.Place.Y);
      const size_t end = std::min(line.size(), static_cast<size_t>(p.Place.X));
      for (size_t i = static_cast<size_t>(last.X); i < end; ++i)
        if (encoding_ == TCheckEncoding::Windows1252 ||
            (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
          ++column;
    }
    last = p.Place;
    p.Problem.Line = p.Place.Y + 1;
    p.Problem.Column = column;
    problems.push_back(std::move(p.Problem));
  }
  return problems;
}

// Slices each line from `from.Y` to `to.Y`, cut at `from.X` on the first and at `to.X` on the
// last. Both are clamped to the line, and lines past the page's end are left out.
std::string TPageLines::Text(TMarkupPlace from, TMarkupPlace to) const {
  std::string text;
  for (int y = from.Y; y <= to.Y && y < LineCount(); ++y) {
    const std::string_view line = Line(y);
    const size_t start = y == from.Y ? std::min(line.size(), static_cast<size_t>(from.X)) : 0;
    const size_t end = y == to.Y ? std::min(line.size(), static_cast<size_t>(to.X)) : line.size();
    if (start < end) text.append(line.substr(start, end - start));
    if (y < to.Y) text += '\n';
  }
  return text;
}

}  // namespace quorel::check
