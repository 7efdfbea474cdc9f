// Laying out a line's characters in screen cells.
#include "engine/cellrow.h"

#include <algorithm>
#include <cstring>

#include "engine/stylenumbers.h"
#include "engine/utf8.h"

namespace quorel {

std::vector<TCell> LayOutCells(std::string_view text, bool utf8) {
  std::vector<TCell> cells;
  cells.reserve(text.size());
  if (!utf8) {
    for (size_t i = 0; i < text.size(); ++i) cells.push_back({static_cast<uint32_t>(i), 1});
    return cells;
  }
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    const int length = DecodeUtf8(text, i, cp);
    const int width = CharCells(cp);
    if (width == 0 && !cells.empty()) {
      // A combining mark joins the character before it (the last cell that has one).
      auto base =
          std::find_if(cells.rbegin(), cells.rend(), [](const TCell& c) { return c.Length; });
      if (base != cells.rend()) {
        base->Length += static_cast<uint32_t>(length);
        i += static_cast<size_t>(length);
        continue;
      }
    }
    cells.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(length)});
    for (int k = 1; k < width; ++k) cells.push_back({static_cast<uint32_t>(i), 0});
    i += static_cast<size_t>(length);
  }
  return cells;
}

std::string ColumnChars(std::string_view tabFree, const TCellLayout& layout, char standIn,
                        char secondHalf) {
  if (layout.IsPlain(tabFree)) return std::string(tabFree);
  std::string out;
  out.reserve(tabFree.size());
  int col = 0;
  for (size_t i = 0; i < tabFree.size();) {
    const size_t from = i;
    const int next = layout.Step(tabFree, i, col);
    if (next > col) {
      const bool ascii = i - from == 1 && static_cast<unsigned char>(tabFree[from]) < 0x80;
      out.push_back(ascii ? tabFree[from] : standIn);
      out.append(static_cast<size_t>(next - col - 1), secondHalf);
    }
    col = next;
  }
  return out;
}

namespace {

// Whether raw[from, limit) is one byte a column: no tab, and in UTF-8 text nothing but ASCII.
bool AllPlain(std::string_view raw, const TCellLayout& layout, size_t from, size_t limit) {
  for (size_t i = from + layout.PlainRun(raw, from, limit); i < limit; ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    if (c == '\t' || (c >= 0x80 && layout.Utf8())) return false;
  }
  return true;
}

}  // namespace

TShownPart ShownPart(std::string_view raw, std::string_view colors, const TCellLayout& layout,
                     int origin, int maxColumns, size_t fromByte, int fromColumn) {
  TShownPart part;
  const size_t n = raw.size();
  if (fromColumn > origin || fromByte > n) fromByte = 0, fromColumn = 0;
  {
    // Where the text from the walk's start to the part's end (and the byte after it, which
    // could be a mark combining with the last character) is one byte a column, the part is
    // copied as it stands. Only those bytes are looked at, however long the line is.
    const size_t skip = static_cast<size_t>(origin - fromColumn);
    const size_t count = static_cast<size_t>(std::max(maxColumns, 0));
    const size_t start = std::min(fromByte + skip, n);
    const size_t limit = std::min(start + count + 1, n);
    // Colours running out would need padding worked out: the walk below does that.
    const bool coloured = colors.empty() || colors.size() >= std::min(start + count, n);
    if (coloured && AllPlain(raw, layout, fromByte, limit)) {
      part.Text = std::string(raw.substr(start, count));
      if (start < colors.size()) part.Colors = std::string(colors.substr(start, count));
      part.Column = fromColumn + static_cast<int>(start - fromByte);
      part.ReachesEnd = start + part.Text.size() >= n;
      return part;
    }
  }
  // Only the shown part is expanded: the walk to it skips plain runs without copying them, so a
  // line of megabytes costs a scan, not a copy.
  size_t i = fromByte;
  int column = fromColumn;
  while (i < n) {
    const size_t before = static_cast<size_t>(std::max(origin - column, 0));
    const size_t run = layout.PlainRun(raw, i, std::min(n, i + before));
    i += run;
    column += static_cast<int>(run);
    if (i >= n) break;
    size_t next = i;
    const int after = layout.Step(raw, next, column);
    if (origin < after) break;  // this character holds the origin
    i = next;
    column = after;
  }
  // As ExpandColors lines them up: a tab's style over its span, plain where colours run out
  // on a line with tabs, and nothing more where they run out on one without. Whether the line
  // has a tab is looked up only when colours run out.
  const bool styled = !colors.empty();
  int padded = -1;
  auto addStyle = [&](size_t k, size_t count) {
    if (k < colors.size()) {
      part.Colors.append(count, colors[k]);
      return;
    }
    if (padded < 0) padded = std::memchr(raw.data(), '\t', n) != nullptr;
    if (padded) part.Colors.append(count, char{tsPlain});
  };
  int col = column;
  while (i < n && col < origin + maxColumns) {
    const size_t from = i;
    const int next = layout.Step(raw, i, col);
    if (raw[from] == '\t') {
      part.Text.append(static_cast<size_t>(next - col), ' ');
      if (styled) addStyle(from, static_cast<size_t>(next - col));
    } else {
      part.Text.append(raw.substr(from, i - from));
      if (styled)
        for (size_t k = from; k < i; ++k) addStyle(k, 1);
    }
    col = next;
  }
  // Combining marks after the last character shown belong to it.
  while (i < n && layout.Utf8()) {
    char32_t cp;
    const int length = DecodeUtf8(raw, i, cp);
    if (CharCells(cp) != 0) break;
    part.Text.append(raw.substr(i, static_cast<size_t>(length)));
    if (styled)
      for (int k = 0; k < length; ++k) addStyle(i + static_cast<size_t>(k), 1);
    i += static_cast<size_t>(length);
  }
  part.Column = column;
  part.ReachesEnd = i >= n;
  return part;
}

}  // namespace quorel
