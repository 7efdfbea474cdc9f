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

TShownPart ShownPart(std::string_view raw, std::string_view colors, const TCellLayout& layout,
                     int origin, int maxColumns, size_t fromByte, int fromColumn) {
  TShownPart part;
  if (layout.IsPlain(raw)) {
    // One byte per column: only the shown bytes are copied, however long the line is.
    size_t from = static_cast<size_t>(std::min<int64_t>(origin, static_cast<int64_t>(raw.size())));
    size_t count = static_cast<size_t>(std::max(maxColumns, 0));
    part.Text = std::string(raw.substr(from, count));
    if (from < colors.size()) part.Colors = std::string(colors.substr(from, count));
    part.Column = static_cast<int>(from);
    part.ReachesEnd = from + part.Text.size() >= raw.size();
    return part;
  }
  // Only the shown part is expanded: the walk to it skips plain runs without copying them, so a
  // line of megabytes costs a scan, not a copy.
  const size_t n = raw.size();
  if (fromColumn > origin || fromByte > n) fromByte = 0, fromColumn = 0;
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
  // on a line with tabs, and nothing more where they run out on one without.
  const bool styled = !colors.empty();
  const bool padded = styled && std::memchr(raw.data(), '\t', n) != nullptr;
  auto addStyle = [&](size_t k, size_t count) {
    if (k < colors.size())
      part.Colors.append(count, colors[k]);
    else if (padded)
      part.Colors.append(count, char{tsPlain});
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
