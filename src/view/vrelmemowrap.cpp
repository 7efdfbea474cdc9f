// Word wrap: each line's display rows, and the conversions between text positions, display rows
// and pixels. Only the lines on the screen are wrapped, so the cost follows the window's size,
// not the document's.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/linecolumns.h"
#include "view/vrelmemo.h"

namespace quorel {

void TCustomVrelMemo::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  topRow_ = 0;
  if (value) leftCol_ = 0;
  UpdateScrollBars();
  viewport()->update();
}

int TCustomVrelMemo::WrapWidth() const {
  int fits = std::max((ClientWidth() - charWidth_ - TextLeft()) / charWidth_, 1);
  if (!options_.Contains(moBreakWordAtMargin)) return fits;
  int margin = std::max(marginPos_ - 1, 1);
  // On a page, text wrapped at the margin must still fit the paper.
  return printSize_.isEmpty() ? margin : std::min(margin, fits);
}

int TCustomVrelMemo::RowCount(const std::function<bool()>& keepGoing) const {
  if (!wordWrap_) return store_->LineCount();
  int rows = 0;
  for (int y = 0; y < store_->LineCount(); ++y) {
    // Wrapping a long document takes a while: the caller may let the user stop it.
    if (keepGoing && y % 2048 == 2047 && !keepGoing()) return -1;
    rows += static_cast<int>(RowStarts(y).size());
  }
  return rows;
}

std::vector<int> TCustomVrelMemo::RowStarts(int y) const {
  std::vector<int> starts{0};
  if (!wordWrap_ || y < 0 || y >= store_->LineCount()) return starts;
  int width = WrapWidth();
  if (width != wrapCacheWidth_) {
    wrapCache_.clear();
    longWraps_.clear();
    wrapCacheWidth_ = width;
  }
  const TStringItem* record = store_->LineRecord(y);
  if (record && TLineColumns::IsLong(*record)) return LongRowStarts(y);
  if (auto it = wrapCache_.find(y); it != wrapCache_.end()) return *it;
  std::vector<int> reach;
  WrapRows(y, 0, starts, reach, nullptr);
  if (wrapCache_.size() > 4096) wrapCache_.clear();  // only what is near the screen is kept
  wrapCache_.insert(y, starts);
  return starts;
}

TCustomVrelMemo::TWrapStretch TCustomVrelMemo::WrapStretch(int y, int from, int columns) const {
  TWrapStretch stretch;
  const TStringItem* record = store_->LineRecord(y);
  if (!record) return stretch;
  const TColumnMark mark = store_->ColumnMark(*record, from);
  const TCellLayout cells = store_->Cells();
  const TShownPart part =
      ShownPart(record->Text,
                ColoursEnabled() ? std::string_view(store_->GetLineColors(y)) : std::string_view(),
                cells, from, columns, mark.Byte, mark.Column);
  stretch.Column = part.Column;
  stretch.ReachesEnd = part.ReachesEnd;
  stretch.Chars = ColumnChars(part.Text, cells, TCustomMemoSource::kCellStandIn,
                              TCustomMemoSource::kCellSecondHalf);
  if (!UseMonoFont)
    stretch.Xs = OffsetsIn(part, part.Column, part.Column + static_cast<int>(stretch.Chars.size()));
  return stretch;
}

void TCustomVrelMemo::WrapRows(int y, int from, std::vector<int>& starts, std::vector<int>& reach,
                               const std::function<bool(int)>& known) const {
  // A row breaks after the last delimiter within the window's width (one just past it may hang
  // at the end), and never between the two halves of a wide character. The line is read a
  // stretch at a time, so a line of megabytes is never copied or measured whole.
  const int width = WrapWidth();
  const qreal room = std::max<qreal>(ClientWidth() - charWidth_ - TextLeft(), charWidth_);
  const bool utf8 = store_->IsUtf8();
  // A change mostly rewraps a row or two: the first stretch is small, and each next one twice
  // as long, up to a quarter megabyte.
  int stretch = 8 * width + 64;
  TWrapStretch s;
  bool read = false;
  // Whether the stretch holds the row from p and what the row reads past its end.
  auto holds = [&](int p) {
    if (!read || p < s.Column) return false;
    if (s.ReachesEnd) return true;
    const int left = s.Column + static_cast<int>(s.Chars.size()) - p;
    if (left < 2 * width + 16) return false;
    return UseMonoFont ||
           s.Xs.back() - s.Xs[static_cast<size_t>(p - s.Column)] > room + 4 * charWidth_;
  };
  auto ch = [&](int c) { return s.Chars[static_cast<size_t>(c - s.Column)]; };
  auto x = [&](int c) { return s.Xs[static_cast<size_t>(c - s.Column)]; };
  for (int p = from;;) {
    for (int columns = stretch; !holds(p); columns *= 2) {
      s = WrapStretch(y, p, columns);
      read = true;
      stretch = std::max(stretch, std::min(2 * columns, 256 * 1024));
    }
    const int length = s.ReachesEnd ? s.Column + static_cast<int>(s.Chars.size()) : MaxInt;
    auto whole = [&](int end) {
      if (utf8)
        while (end > std::max(p, 1) && end < length &&
               ch(end) == TCustomMemoSource::kCellSecondHalf)
          --end;
      return end;
    };
    auto breakAfterDelimiter = [&](int end, int last) {
      int i = std::min(last, length - 1);
      while (i >= p && !store_->IsDelimiter(static_cast<unsigned char>(ch(i)))) --i;
      return i >= p ? i + 1 : end;
    };
    int end;
    int readTo;
    if (UseMonoFont) {
      if (length - p <= width) return;
      end = whole(breakAfterDelimiter(p + width, p + width));
      if (end <= p) end = p + 2;  // a row one column wide holds a wide character all the same
      readTo = p + width + 2;
    } else {
      // The characters that fit into the window's width, each as wide as its font makes it.
      const qreal left = x(p);
      if (s.Xs.back() - left <= room) return;
      int fit = p + 1;
      while (fit < length && x(fit + 1) - left <= room) ++fit;
      end = std::max(whole(breakAfterDelimiter(fit, fit)), p + 1);
      readTo = fit + 2;
    }
    if (end >= length) return;
    starts.push_back(end);
    reach.push_back(readTo);
    p = end;
    if (known && known(p)) return;
  }
}

namespace {

// How many bytes a and b have in common at their start.
size_t CommonStart(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  constexpr size_t kBlock = 4096;
  size_t i = 0;
  while (i + kBlock <= n && std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) i += kBlock;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// How many bytes a and b have in common at their end, at most `most`.
size_t CommonEnd(std::string_view a, std::string_view b, size_t most) {
  const size_t n = std::min({a.size(), b.size(), most});
  constexpr size_t kBlock = 4096;
  const char* ea = a.data() + a.size();
  const char* eb = b.data() + b.size();
  size_t i = 0;
  while (i + kBlock <= n && std::memcmp(ea - i - kBlock, eb - i - kBlock, kBlock) == 0) i += kBlock;
  while (i < n && ea[-1 - static_cast<ptrdiff_t>(i)] == eb[-1 - static_cast<ptrdiff_t>(i)]) ++i;
  return i;
}

}  // namespace

std::array<unsigned char, 256> TCustomVrelMemo::WidthClasses() const {
  std::array<unsigned char, 256> classes{};
  std::vector<QString> fonts;
  for (int style = 0; style < 256; ++style) {
    const QString key = FontKey(StyleFont(style));
    auto known = std::find(fonts.begin(), fonts.end(), key);
    if (known == fonts.end()) known = fonts.insert(fonts.end(), key);
    classes[static_cast<size_t>(style)] = static_cast<unsigned char>(known - fonts.begin());
  }
  return classes;
}

std::vector<int> TCustomVrelMemo::LongRowStarts(int y) const {
  const TStringItem* record = store_->LineRecord(y);
  const std::string_view text(record->Text.data(), record->Text.size());
  // Widths follow the styles only in a proportional font.
  const bool styled = !UseMonoFont && ColoursEnabled();
  const std::vector<int> key{WrapWidth(), ClientWidth() - TextLeft(), charWidth_, UseMonoFont,
                             styled};
  // Each kept line holds a copy of itself: only the few long lines near the screen are kept.
  if (longWraps_.size() >= 8 && !longWraps_.contains(y)) longWraps_.clear();
  TLongWrap& w = longWraps_[y];
  if (!w.Dirty && w.Key == key) return w.Starts;
  const std::string_view colors =
      styled ? std::string_view(store_->GetLineColors(y)) : std::string_view();
  const int length = store_->LineLength(y);
  const bool rewrap = w.Key != key || w.Starts.empty() ||
                      (styled && colors.size() != text.size()) ||
                      w.Colors.size() != (styled ? w.Text.size() : 0);
  w.Dirty = false;
  // What changed since: the store's notes tell it when they go back far enough; else the line
  // is compared with the copy.
  std::optional<TLineChanges::TChange> noted = store_->LineChanges().Since(w.Moment, *record);
  // Text of another size with no text change noted: the notes missed something.
  if (noted && noted->Text.Same == SIZE_MAX && text.size() != w.Text.size()) noted.reset();
  w.Moment = store_->LineChanges().Now();
  if (rewrap) {
    w.Key = key;
    w.Starts.assign(1, 0);
    w.Reach.clear();
    WrapRows(y, 0, w.Starts, w.Reach, nullptr);
    w.Text.Assign(text);
    w.Colors.Assign(colors);
    w.Length = length;
    return w.Starts;
  }
  // What changed: bytes [same, size - sameEnd) of the text or of its characters' widths.
  // Styles drawn in the same font are as wide: colours that change only between such styles (a
  // quote that turns the rest of the line into an attribute value) leave the rows as they were.
  const size_t shorter = std::min(w.Text.size(), text.size());
  const size_t textSame =
      noted ? std::min(noted->Text.Same, shorter) : CommonStart(w.Text.Whole(), text);
  size_t same = textSame;
  size_t coloursSame = 0;
  size_t coloursSameEnd = 0;
  std::array<unsigned char, 256> width{};
  auto sameWidth = [&](char a, char b) {
    return width[static_cast<unsigned char>(a)] == width[static_cast<unsigned char>(b)];
  };
  if (styled) {
    width = WidthClasses();
    if (noted) {
      coloursSame = std::min(noted->Colours.Same, shorter);
      coloursSameEnd = std::min(noted->Colours.SameEnd, shorter - coloursSame);
    } else {
      coloursSame = CommonStart(w.Colors.Whole(), colors);
      coloursSameEnd = CommonEnd(w.Colors.Whole(), colors, shorter - coloursSame);
    }
    size_t widthSame = coloursSame;
    while (widthSame < textSame && sameWidth(w.Colors[widthSame], colors[widthSame])) ++widthSame;
    same = std::min(same, widthSame);
  }
  // The copy of the colours follows them byte for byte, so that the next comparison finds the
  // same bytes again.
  auto copyColours = [&] {
    if (!styled) return;
    w.Colors.Replace(coloursSame, w.Colors.size() - coloursSameEnd - coloursSame,
                     colors.substr(coloursSame, colors.size() - coloursSameEnd - coloursSame));
  };
  if (same == text.size() && same == w.Text.size()) {
    copyColours();
    return w.Starts;
  }
  const size_t most = shorter - same;
  size_t sameEnd =
      noted ? std::min(noted->Text.SameEnd, most) : CommonEnd(w.Text.Whole(), text, most);
  if (styled) {
    size_t widthEnd = std::min(coloursSameEnd, sameEnd);
    auto back = [](const auto& s, size_t i) { return s[s.size() - 1 - i]; };
    while (widthEnd < sameEnd && sameWidth(back(w.Colors, widthEnd), back(colors, widthEnd)))
      ++widthEnd;
    sameEnd = widthEnd;
  }

  const TCellLayout cells = store_->Cells();
  auto columnOf = [&](size_t byte) {
    const TColumnMark mark = store_->ByteMark(*record, byte);
    return RawToVisual(text, static_cast<int>(byte), cells, mark.Byte, mark.Column);
  };
  // The column before which nothing changed: a changed byte may be inside a character, or a
  // mark combining with the one before it.
  size_t first = same;
  while (first > 0 && cells.Utf8() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80)
    --first;
  const int changed = std::max(columnOf(first) - 1, 0);
  // The unchanged end, from a character of its own (ASCII) on, lays out as before from where
  // its column is what it was before, or moved by a shift no tab after it absorbs: its columns
  // now and before are walked to from the change, and over each tab after it while they differ.
  int tailColumn = MaxInt;
  int shift = 0;
  size_t tail = text.size() - sameEnd;
  const size_t tailLimit = std::min(text.size(), tail + 64);
  while (tail < tailLimit && static_cast<unsigned char>(text[tail]) >= 0x80) ++tail;
  if (tail < tailLimit) {
    const int firstColumn = columnOf(first);
    int now = VisualLength(text.substr(0, tail), cells, first, firstColumn);
    int then = VisualLength(w.Text.Piece(first, tail + w.Text.size() - text.size()), cells, 0,
                            firstColumn);
    const TTabStops& stops = store_->TabStopList();
    for (int tabs = 0; tabs < 8; ++tabs) {
      // Past the last stop of the list the stops are evenly apart: a shift by a whole number
      // of intervals moves every tab after it by as much.
      const bool evenly =
          std::min(now, then) >= stops.LastStop() && (now - then) % stops.TabInterval() == 0;
      const void* tab = std::memchr(text.data() + tail, '\t', text.size() - tail);
      if (!tab || evenly) {
        tailColumn = now;
        shift = now - then;
        break;
      }
      const size_t at = static_cast<size_t>(static_cast<const char*>(tab) - text.data());
      const int tabColumn = VisualLength(text.substr(0, at), cells, tail, now);
      then = stops.NextStop(then + (tabColumn - now));
      now = stops.NextStop(tabColumn);
      tail = at + 1;
      if (tail >= text.size() || static_cast<unsigned char>(text[tail]) >= 0x80) break;
    }
  }

  // Rows that read only columns before the change stand; the rest are wrapped again until a
  // row starts in the unchanged end where one started before.
  std::vector<int> oldStarts = std::move(w.Starts);
  std::vector<int> oldReach = std::move(w.Reach);
  size_t keep = 0;
  while (keep < oldReach.size() && oldReach[keep] <= changed) ++keep;
  w.Starts.assign(oldStarts.begin(), oldStarts.begin() + static_cast<ptrdiff_t>(keep) + 1);
  w.Reach.assign(oldReach.begin(), oldReach.begin() + static_cast<ptrdiff_t>(keep));
  WrapRows(y, w.Starts.back(), w.Starts, w.Reach, [&](int start) {
    if (start < tailColumn) return false;
    auto old = std::lower_bound(oldStarts.begin(), oldStarts.end(), start - shift);
    if (old == oldStarts.end() || *old != start - shift) return false;
    const auto row = old - oldStarts.begin();
    for (auto s = old + 1; s != oldStarts.end(); ++s) w.Starts.push_back(*s + shift);
    for (auto r = oldReach.begin() + row; r != oldReach.end(); ++r) w.Reach.push_back(*r + shift);
    return true;
  });
  // The copy of the line follows the change.
  w.Text.Replace(same, w.Text.size() - sameEnd - same,
                 text.substr(same, text.size() - sameEnd - same));
  copyColours();
  w.Length = length;
  return w.Starts;
}

void TCustomVrelMemo::RecalcWrap(int first, int last) {
  for (int y = std::max(first, 0); y <= last && y < store_->LineCount(); ++y) {
    wrapCache_.remove(y);
    longWraps_.erase(y);
  }
  viewport()->update();
}

int TCustomVrelMemo::CaretRowColumn() const {
  TPoint caret = store_->CaretPos();
  return caret.X - RowStarts(caret.Y)[static_cast<size_t>(RowOf(caret))];
}

int TCustomVrelMemo::RowOf(TPoint pos) const {
  std::vector<int> starts = RowStarts(pos.Y);
  return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), pos.X) - starts.begin()) -
         1;
}

int TCustomVrelMemo::RowsFromTop(int y, int row) const {
  if (!wordWrap_) return y - topLine_;
  if (y < topLine_ || (y == topLine_ && row < topRow_)) return -1 - (topLine_ - y);
  int limit = VisibleRows() + 1;
  int rows = -topRow_;
  for (int line = topLine_; line < y; ++line) {
    rows += static_cast<int>(RowStarts(line).size());
    if (rows > limit) return MaxInt / 2;  // well below the screen
  }
  return rows + row;
}

std::vector<TCustomVrelMemo::TScreenRow> TCustomVrelMemo::ScreenRows(int height) const {
  std::vector<TScreenRow> rows;
  int top = 0;
  for (int line = topLine_, row = topRow_; top < height; ++line, row = 0) {
    std::vector<int> starts = RowStarts(line);
    for (; row < static_cast<int>(starts.size()) && top < height; ++row, top += lineHeight_) {
      int end =
          row + 1 < static_cast<int>(starts.size()) ? starts[static_cast<size_t>(row) + 1] : MaxInt;
      rows.push_back({line, row, starts[static_cast<size_t>(row)], end, top});
    }
  }
  return rows;
}

// The column whose left edge is nearest to pixel x (from the text's left) in a row starting at
// column `origin` of line y.
static int NearestColumn(const std::vector<qreal>& xs, int origin, qreal x, int charWidth) {
  if (x <= 0) return origin;
  for (size_t i = 1; i < xs.size(); ++i)
    if (x < (xs[i - 1] + xs[i]) / 2) return origin + static_cast<int>(i) - 1;
  int past = static_cast<int>(std::lround((x - xs.back()) / charWidth));
  return origin + static_cast<int>(xs.size()) - 1 + std::max(past, 0);
}

TPoint TCustomVrelMemo::TextPosFromPoint(QPoint point) const {
  int x = point.x() - TextLeft();
  auto columnIn = [&](int line, int origin) {
    if (UseMonoFont) return origin + (x >= 0 ? (x + charWidth_ / 2) / charWidth_ : 0);
    int length = line < store_->LineCount() ? store_->LineLength(line) : 0;
    // Columns past the window's edge cannot be under the point: a long line is measured only
    // as far as the window shows it (narrow characters may fit four to a column's width).
    int shown =
        std::min<int64_t>(std::max(length, origin), int64_t{origin} + 4 * VisibleColumns() + 1);
    return NearestColumn(Offsets(line, origin, shown), origin, x, charWidth_);
  };
  if (!wordWrap_) {
    int row = point.y() >= 0 ? point.y() / lineHeight_ : -1;
    int line = std::max(row + topLine_, 0);
    return {std::max(columnIn(line, leftCol_), 0), line};
  }
  if (point.y() < 0) return {columnIn(std::max(topLine_ - 1, 0), 0), std::max(topLine_ - 1, 0)};
  for (const TScreenRow& r : ScreenRows(point.y() + 1)) {
    if (point.y() >= r.Top && point.y() < r.Top + lineHeight_) {
      // Past the end of a row that continues below, the caret stops at the break.
      int at = columnIn(r.Line, r.Start);
      return {r.End == MaxInt ? at : std::min(at, r.End - 1 >= r.Start ? r.End - 1 : r.Start),
              r.Line};
    }
  }
  return {0, topLine_};
}

QPoint TCustomVrelMemo::PointFromTextPos(TPoint pos) const {
  auto xOf = [&](int origin) {
    if (UseMonoFont || pos.X < origin) return (pos.X - origin) * charWidth_;
    return static_cast<int>(std::lround(Offsets(pos.Y, origin, pos.X).back()));
  };
  if (!wordWrap_) return {TextLeft() + xOf(leftCol_), (pos.Y - topLine_) * lineHeight_};
  int row = RowOf(pos);
  int start = RowStarts(pos.Y)[static_cast<size_t>(row)];
  return {TextLeft() + xOf(start), RowsFromTop(pos.Y, row) * lineHeight_};
}

void TCustomVrelMemo::ScrollRows(int rows) {
  if (!wordWrap_) {
    SetTopLine(topLine_ + rows);
    return;
  }
  int line = topLine_, row = topRow_ + rows;
  while (row < 0 && line > 0) row += static_cast<int>(RowStarts(--line).size());
  while (line < store_->LineCount() - 1 && row >= static_cast<int>(RowStarts(line).size()))
    row -= static_cast<int>(RowStarts(line++).size());
  SetTopLine(line);
  topRow_ = std::clamp(row, 0, static_cast<int>(RowStarts(line).size()) - 1);
  viewport()->update();
}

void TCustomVrelMemo::CaretMoveHook(int& dy, int& dx) {
  // With word wrap, Up and Down move by display rows, keeping the column within the row.
  if (!wordWrap_ || store_->IsPositioning() || dx != 0 || dy == 0) return;
  TPoint caret = store_->CaretPos();
  std::vector<int> starts = RowStarts(caret.Y);
  int row = RowOf(caret);
  int column = caret.X - starts[static_cast<size_t>(row)];
  int line = caret.Y;
  row += dy;
  while (row < 0 && line > 0) row += static_cast<int>(RowStarts(--line).size());
  while (row >= static_cast<int>(RowStarts(line).size()) && line < store_->LineCount() - 1)
    row -= static_cast<int>(RowStarts(line++).size());
  starts = RowStarts(line);
  row = std::clamp(row, 0, static_cast<int>(starts.size()) - 1);
  int x = starts[static_cast<size_t>(row)] + column;
  if (row + 1 < static_cast<int>(starts.size()))
    x = std::min(x, starts[static_cast<size_t>(row) + 1] - 1);
  dy = line - caret.Y;
  dx = x - caret.X;
}

TActiveViewHooks TCustomVrelMemo::Hooks() {
  return {this, [this](int& dy, int& dx) { CaretMoveHook(dy, dx); }, nullptr};
}

}  // namespace quorel
