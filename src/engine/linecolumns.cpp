// Column marks of long lines.
#include "engine/linecolumns.h"

#include <algorithm>
#include <cstring>

namespace quorel {

TColumnMark WalkBytes(std::string_view raw, const TCellLayout& layout, TColumnMark from,
                      size_t limit) {
  limit = std::min(limit, raw.size());
  TColumnMark at = from;
  while (at.Byte < limit) {
    // Plain bytes are a column and a character each.
    const size_t run = layout.PlainRun(raw, at.Byte, limit);
    at.Byte += run;
    at.Column += static_cast<int>(run);
    at.Chars += static_cast<int>(run);
    if (at.Byte >= limit) break;
    const bool tab = raw[at.Byte] == '\t';
    size_t next = at.Byte;
    const int after = layout.Step(raw, next, at.Column);
    at.Chars += tab ? after - at.Column : (after > at.Column ? 1 : 0);
    at.Byte = next;
    at.Column = after;
  }
  return at;
}

std::string TLineColumns::LayoutKey(const TCellLayout& layout) {
  return (layout.Utf8() ? "u" : "w") + layout.Stops().Text();
}

TLineColumns::TEntry& TLineColumns::Entry(const TStringItem& line, const TCellLayout& layout) {
  TEntry& entry = entries_[&line];
  std::string key = LayoutKey(layout);
  if (entry.Marks.empty() || entry.Layout != key || entry.Size != line.Text.size()) {
    entry = {};
    entry.Layout = std::move(key);
    entry.Size = line.Text.size();
    entry.Marks.push_back({});
  }
  return entry;
}

void TLineColumns::Extend(const TStringItem& line, const TCellLayout& layout, TEntry& entry) {
  const std::string_view raw = line.Text;
  TColumnMark at = entry.Marks.back();
  for (;;) {
    at = WalkBytes(raw, layout, at, at.Byte + kStep);
    if (at.Byte >= raw.size()) break;
    entry.Marks.push_back(at);
  }
  entry.Length = at.Column;
  entry.Chars = at.Chars;
}

TColumnMark TLineColumns::ByColumn(const TStringItem& line, const TCellLayout& layout, int column) {
  TEntry& entry = Entry(line, layout);
  if (entry.Length < 0) Extend(line, layout, entry);
  auto after = std::upper_bound(entry.Marks.begin(), entry.Marks.end(), column,
                                [](int c, const TColumnMark& m) { return c < m.Column; });
  return after == entry.Marks.begin() ? TColumnMark{} : *(after - 1);
}

TColumnMark TLineColumns::ByByte(const TStringItem& line, const TCellLayout& layout, size_t index) {
  TEntry& entry = Entry(line, layout);
  if (entry.Length < 0) Extend(line, layout, entry);
  auto after = std::upper_bound(entry.Marks.begin(), entry.Marks.end(), index,
                                [](size_t b, const TColumnMark& m) { return b < m.Byte; });
  return after == entry.Marks.begin() ? TColumnMark{} : *(after - 1);
}

int TLineColumns::Length(const TStringItem& line, const TCellLayout& layout) {
  TEntry& entry = Entry(line, layout);
  if (entry.Length < 0) Extend(line, layout, entry);
  return entry.Length;
}

void TLineColumns::Edited(const TStringItem& line, const TCellLayout& layout, size_t pos,
                          size_t removed, size_t inserted) {
  auto found = entries_.find(&line);
  if (found == entries_.end()) return;
  TEntry& entry = found->second;
  if (entry.Layout != LayoutKey(layout) || entry.Size + inserted - removed != line.Text.size() ||
      entry.Length < 0) {
    entries_.erase(found);
    return;
  }
  entry.Size = line.Text.size();
  // Marks up to the edit stay; those inside what was removed go; those after move with the text.
  std::vector<TColumnMark> after;
  size_t keep = 0;
  while (keep < entry.Marks.size() && entry.Marks[keep].Byte <= pos) ++keep;
  for (size_t i = keep; i < entry.Marks.size(); ++i)
    if (entry.Marks[i].Byte >= pos + removed) {
      TColumnMark m = entry.Marks[i];
      m.Byte = m.Byte - removed + inserted;
      after.push_back(m);
    }
  entry.Marks.resize(keep);
  const std::string_view raw = line.Text;
  if (after.empty()) {
    Extend(line, layout, entry);
    return;
  }
  // Walk from the last kept mark to the first moved one: how far it moved in columns and
  // characters. Past a tab at or beyond the last tab stop, a shift by whole tab intervals moves
  // every later character alike; any other shift is worked out again, lazily.
  const TColumnMark first = after.front();
  const TColumnMark walked = WalkBytes(raw, layout, entry.Marks.back(), first.Byte);
  const int shift = walked.Column - first.Column;
  const int charShift = walked.Chars - first.Chars;
  const TTabStops& stops = layout.Stops();
  // Where the tab stops have gone regular, a shift by whole intervals keeps every tab's span.
  const bool tabsKeep =
      shift % stops.TabInterval() == 0 && std::min(first.Column, walked.Column) >= stops.LastStop();
  const bool alike =
      walked.Byte == first.Byte &&
      (tabsKeep || !std::memchr(raw.data() + first.Byte, '\t', raw.size() - first.Byte));
  if (!alike) {
    entry.Length = -1;
    Extend(line, layout, entry);
    return;
  }
  for (TColumnMark& m : after) {
    m.Column += shift;
    m.Chars += charShift;
  }
  entry.Marks.insert(entry.Marks.end(), after.begin(), after.end());
  entry.Length += shift;
  entry.Chars += charShift;
}

}  // namespace quorel
