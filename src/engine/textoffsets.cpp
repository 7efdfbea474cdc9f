#include "engine/textoffsets.h"

#include <algorithm>

#include "engine/memosource.h"
#include "engine/utf8.h"

namespace quorel {

namespace {

// Units of the character at bytes[i] and its length in bytes.
int CharUnits(std::string_view bytes, size_t i, size_t& length) {
  if (static_cast<unsigned char>(bytes[i]) < 0x80) {
    length = 1;
    return 1;
  }
  char32_t cp;
  length = static_cast<size_t>(DecodeUtf8(bytes, i, cp));
  return cp > 0xFFFF ? 2 : 1;
}

}  // namespace

int Utf16Units(std::string_view bytes, bool utf8) {
  if (!utf8) return static_cast<int>(bytes.size());  // Windows-1252 has no character beyond U+FFFF
  int units = 0;
  for (size_t i = 0, length = 0; i < bytes.size(); i += length)
    units += CharUnits(bytes, i, length);
  return units;
}

size_t ByteOfUnit(std::string_view bytes, int unit, bool utf8) {
  if (unit <= 0) return 0;
  if (!utf8) return std::min(bytes.size(), static_cast<size_t>(unit));
  int units = 0;
  for (size_t i = 0, length = 0; i < bytes.size(); i += length) {
    units += CharUnits(bytes, i, length);
    if (units > unit) return i;  // the unit lies inside this character (its second half)
    if (units == unit) return i + length;
  }
  return bytes.size();
}

void TTextOffsets::Invalidate(int y) {
  // Line y still starts where it did: only what follows it moved.
  if (y < 0) y = 0;
  if (starts_.size() > static_cast<size_t>(y) + 1) starts_.resize(static_cast<size_t>(y) + 1);
}

int TTextOffsets::Lines() const { return std::max(store_->LineCount(), 1); }

int TTextOffsets::LineLength(int y) const {
  const TStringItem* line = store_->LineRecord(y);
  return line ? Utf16Units(line->Text.view(), store_->IsUtf8()) : 0;
}

int TTextOffsets::LineStart(int y) {
  // The same bytes count differently in the other encoding.
  if (utf8_ != store_->IsUtf8()) {
    utf8_ = store_->IsUtf8();
    starts_.clear();
  }
  y = std::clamp(y, 0, Lines() - 1);
  if (starts_.empty()) starts_.push_back(0);
  while (starts_.size() <= static_cast<size_t>(y)) {
    const int before = static_cast<int>(starts_.size()) - 1;
    starts_.push_back(starts_.back() + LineLength(before) + 1);
  }
  return starts_[static_cast<size_t>(y)];
}

int TTextOffsets::Count() {
  const int last = Lines() - 1;
  return LineStart(last) + LineLength(last);
}

int TTextOffsets::LineAt(int offset) {
  // Known starts answer by a binary search; beyond them, starts are added until one passes the
  // offset.
  const int lines = Lines();
  LineStart(0);
  if (offset >= starts_.back()) {
    while (static_cast<int>(starts_.size()) < lines && starts_.back() <= offset)
      LineStart(static_cast<int>(starts_.size()));
    if (starts_.back() <= offset) return static_cast<int>(starts_.size()) - 1;
  }
  auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<int>(after - starts_.begin()) - 1;
}

int TTextOffsets::UnitOfColumn(int y, int column) const {
  const TStringItem* line = store_->LineRecord(y);
  if (!line || column <= 0) return 0;
  const std::string_view raw = line->Text.view();
  const TColumnMark mark = store_->ColumnMark(*line, column);
  const int byte = VisualToRaw(raw, column, store_->Cells(), nullptr, mark.Byte, mark.Column);
  const size_t end = std::min(raw.size(), static_cast<size_t>(std::max(byte, 0)));
  return Utf16Units(raw.substr(0, end), store_->IsUtf8());
}

int TTextOffsets::ColumnOfUnit(int y, int unit) const {
  const TStringItem* line = store_->LineRecord(y);
  if (!line) return 0;
  const std::string_view raw = line->Text.view();
  const size_t byte = ByteOfUnit(raw, unit, store_->IsUtf8());
  const TColumnMark mark = store_->ByteMark(*line, byte);
  return RawToVisual(raw, static_cast<int>(byte), store_->Cells(), mark.Byte, mark.Column);
}

int TTextOffsets::OffsetOf(TPoint pos) {
  const int y = std::clamp(pos.Y, 0, Lines() - 1);
  return LineStart(y) + UnitOfColumn(y, pos.X);
}

TPoint TTextOffsets::PositionOf(int offset) {
  // Not clamped to Count(), which would walk every line: an offset past the text lands on the
  // last line, and its end.
  const int y = LineAt(std::max(offset, 0));
  const int unit = std::clamp(offset - LineStart(y), 0, LineLength(y));
  return {ColumnOfUnit(y, unit), y};
}

}  // namespace quorel
