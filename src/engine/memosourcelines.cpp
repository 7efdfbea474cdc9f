// Whole lines inserted and removed in one step: how a paste or an import of many lines puts
// them in, and how undo and redo take them out and give them back, at the cost of one record
// and one shift of the positions however many lines there are.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/memosource.h"
#include "engine/updateguard.h"

namespace quorel {

namespace {

size_t TrimmedLength(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= 32) --n;
  return n;
}

// The removed lines are packed into the record's two strings: the texts, each after its length,
// in DeletedText; each line's own line end, then its colours after their length, in
// DeletedColors.
void PutLength(std::string& out, size_t n) {
  do {
    uint8_t byte = n & 0x7F;
    n >>= 7;
    if (n) byte |= 0x80;
    out.push_back(static_cast<char>(byte));
  } while (n);
}

class TPackReader {
 public:
  explicit TPackReader(std::string_view packed) : s_(packed) {}
  size_t Length() {
    size_t n = 0;
    for (int shift = 0;; shift += 7) {
      const uint8_t byte = Byte();
      n |= static_cast<size_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return n;
    }
  }
  uint8_t Byte() {
    if (at_ >= s_.size()) throw std::logic_error("a removed-lines record is cut short");
    return static_cast<uint8_t>(s_[at_++]);
  }
  std::string_view Bytes(size_t n) {
    if (n > s_.size() - at_) throw std::logic_error("a removed-lines record is cut short");
    std::string_view out = s_.substr(at_, n);
    at_ += n;
    return out;
  }

 private:
  std::string_view s_;
  size_t at_ = 0;
};

}  // namespace

void TCustomMemoSource::InsertWholeLines(int at, int count,
                                         const std::function<TWholeLine()>& next) {
  if (count <= 0 || ReadOnly()) return;
  TUpdateGuard update(*this, urInsertLines);
  const bool attributes = HasAttributes();
  // Trailing blanks go as the caret leaving each line would take them; a replay gives back
  // exactly what was recorded.
  const bool trim = !keepTrailingBlanks_ && !replaying_;
  const TCellLayout cells = Cells();
  for (int i = 0; i < count; ++i) {
    TWholeLine line = next();
    if (trim) line.Text = line.Text.substr(0, TrimmedLength(line.Text));
    TStringItem& item = lines_.Insert(at + i, line.Text);
    if (attributes && !line.Text.empty() && !line.Colors.empty())
      item.Colors = line.Colors.substr(0, trim ? line.Text.size() : line.Colors.size());
    SetOwnLineEnd(item, line.LineEnd);
    LineLengthChanged(-1, VisualLength(item.Text, cells));
  }
  positions_.ShiftLinesInserted(at, count);
  bookmarks_.ShiftLinesInserted(at, count);
  if (TUndoRecord* r = AddUndoRecord(ukLinesInserted)) {
    r->A = at;
    r->B = count;
  }
  MarkChanged(at, MaxInt);
  // Coloured now, each from the state the line above ends in, as lines typed in one by one are.
  const int keep = parsedUpTo_;
  ParseLines(at, at + count - 1, true);
  parsedUpTo_ = keep;
}

void TCustomMemoSource::RemoveWholeLines(int at, int count) {
  if (count <= 0 || ReadOnly() || at < 0 || at + count > LineCount()) return;
  for (int y = at; y < at + count; ++y)
    if (IsReadOnlyLine(y)) return;
  TUpdateGuard update(*this, urDeleteLine);
  const bool attributes = HasAttributes();
  if (TUndoRecord* r = AddUndoRecord(ukLinesDeleted)) {
    r->A = at;
    r->B = count;
    for (int y = at; y < at + count; ++y) {
      const TStringItem& line = lines_[y];
      PutLength(r->DeletedText, line.Text.size());
      r->DeletedText.append(line.Text.view());
      r->DeletedColors.push_back(static_cast<char>(OwnLineEnd(line)));
      const std::string_view colors = attributes ? line.Colors.view() : std::string_view();
      PutLength(r->DeletedColors, colors.size());
      r->DeletedColors.append(colors);
    }
  }
  auto lengthOf = [this](int y) { return LineLength(y); };
  positions_.ShiftLinesRemoved(at, count);
  bookmarks_.ShiftLinesRemoved(at, count, lengthOf);
  for (int i = 0; i < count; ++i) {
    LineRemoved(LineLength(at));
    lines_.Delete(at);
  }
  MarkChanged(at, MaxInt);
}

void TCustomMemoSource::RestoreWholeLines(const TUndoRecord& record) {
  TPackReader texts(record.DeletedText), extras(record.DeletedColors);
  InsertWholeLines(record.A, record.B, [&]() {
    TWholeLine line;
    line.Text = texts.Bytes(texts.Length());
    line.LineEnd = extras.Byte();
    line.Colors = extras.Bytes(extras.Length());
    return line;
  });
}

}  // namespace quorel
