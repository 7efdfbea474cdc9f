// Colouring long lines in pieces, from the parser's points.
#include "engine/longlinecolours.h"

#include <algorithm>

namespace quorel {

void TLongLineColours::NoteEdit(const TStringItem& line, size_t pos, size_t removed,
                                size_t inserted) {
  edit_ = {&line, pos, removed, inserted};
}

void TLongLineColours::Clear() {
  entries_.clear();
  edit_ = {};
}

uint32_t TLongLineColours::Parse(TSimpleParser& parser, int y, TStringItem& line, uint32_t state) {
  const TEdit edit = edit_;
  edit_ = {};
  auto found = entries_.find(&line);
  if (found == entries_.end() || edit.Line != &line)
    return ParseWhole(parser, y, line, state, entries_[&line]);
  TEntry& entry = found->second;
  const size_t size = line.Text.size();
  // Colours kept from before must line up with the text as it was, and the edit must explain
  // the text's new size; anything else is coloured whole.
  if (entry.StartState != state || line.Colors.size() != entry.Size ||
      entry.Size - edit.Removed + edit.Inserted != size || edit.Pos + edit.Removed > entry.Size)
    return ParseWhole(parser, y, line, state, entry);

  // The colours after the edit move with their text.
  line.Colors.erase(edit.Pos, edit.Removed);
  line.Colors.insert(edit.Pos, edit.Inserted, '\0');
  const int64_t delta = static_cast<int64_t>(edit.Inserted) - static_cast<int64_t>(edit.Removed);
  // Points far enough before the edit stay; those after its end move with the text.
  std::vector<TParsePoint> tail;
  std::vector<TParsePoint> kept;
  for (const TParsePoint& p : entry.Points) {
    if (kept.empty() || static_cast<size_t>(p.Pos) + kReach <= edit.Pos) {
      kept.push_back(p);
    } else if (static_cast<size_t>(p.Pos) >= edit.Pos + edit.Removed) {
      TParsePoint moved = p;
      moved.Pos = static_cast<int32_t>(p.Pos + delta);
      tail.push_back(moved);
    }
  }
  entry.Points = std::move(kept);
  entry.Size = size;
  ParseFrom(parser, line, entry, std::move(tail), edit.Pos + edit.Inserted);
  return entry.EndState;
}

uint32_t TLongLineColours::ParseWhole(TSimpleParser& parser, int y, TStringItem& line,
                                      uint32_t state, TEntry& entry) {
  parser.InitColors(y, line.Text, line.Colors);
  entry = {};
  entry.StartState = state;
  entry.Size = line.Text.size();
  entry.Points.push_back(parser.LineStart(state));
  ParseFrom(parser, line, entry, {}, 0);
  return entry.EndState;
}

void TLongLineColours::ParseFrom(TSimpleParser& parser, TStringItem& line, TEntry& entry,
                                 std::vector<TParsePoint> tail, size_t editEnd) {
  const int size = static_cast<int>(line.Text.size());
  TParsePoint point = entry.Points.back();
  const int from = point.Pos;
  colouredFrom_ = static_cast<size_t>(from);
  // A kept point agrees only where the text before it, as far as the scanner looks back, is
  // what it was.
  const int64_t firstSync = static_cast<int64_t>(editEnd) + kReach;
  auto next = std::find_if(tail.begin(), tail.end(),
                           [&](const TParsePoint& p) { return p.Pos >= firstSync; });
  for (;;) {
    while (next != tail.end() && next->Pos < point.Pos) ++next;
    if (next != tail.end() && next->Pos == point.Pos) {
      if (*next == point) {
        // The state agrees: the rest of the line colours as before, and ends as before.
        entry.Points.insert(entry.Points.end(), next + 1, tail.end());
        lastColoured_ = static_cast<size_t>(point.Pos - from);
        return;
      }
      ++next;
    }
    int until = point.Pos + kPieceBytes;
    if (next != tail.end()) until = std::min(until, next->Pos);
    point = parser.ParsePiece(line.Text, point, until, line.Colors);
    if (point.Pos >= size) break;
    entry.Points.push_back(point);
  }
  entry.EndState = parser.EndStateOf(point);
  lastColoured_ = static_cast<size_t>(size - from);
}

}  // namespace quorel
