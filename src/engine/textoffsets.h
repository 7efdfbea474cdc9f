// Character offsets over a store's whole text as assistive technology counts them: UTF-16 code
// units, one "\n" between lines. The store keeps bytes and visual columns; this maps between the
// two without building the text. Where each line starts is remembered as far as it was asked
// for, and forgotten from an edited line on, so that a question about the caret in a document of
// a million lines walks only the lines before it once.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/memotypes.h"

namespace quorel {

class TCustomMemoSource;

// UTF-16 units of a store's bytes: one per Windows-1252 byte; in UTF-8 one per character as
// DecodeUtf8 reads it (a stray byte is one character), two for a character beyond U+FFFF.
int Utf16Units(std::string_view bytes, bool utf8);
// The byte at which unit `unit` of the bytes begins: a unit inside a character gives the
// character's start; past the end, the end.
size_t ByteOfUnit(std::string_view bytes, int unit, bool utf8);

class TTextOffsets {
 public:
  explicit TTextOffsets(const TCustomMemoSource& store) : store_(&store) {}

  // The text of lines from `y` on changed, or lines were put in or taken out there.
  void Invalidate(int y);
  // Lines as offsets count them: an empty store still holds one empty line.
  int Lines() const;
  // Units of line y, without its "\n".
  int LineLength(int y) const;
  // The offset of line y's first character.
  int LineStart(int y);
  // All units of the text, the "\n" between lines included.
  int Count();
  // The line holding `offset`: its "\n" belongs to it, and offsets beyond the text to the last.
  int LineAt(int offset);
  // The offset of a store position; a column past the line's end or inside a tab counts as the
  // line's end or the tab.
  int OffsetOf(TPoint pos);
  // The store position (column, line) of an offset.
  TPoint PositionOf(int offset);
  // How many line starts are known (for tests: questions near the top stay near the top).
  int KnownStarts() const { return static_cast<int>(starts_.size()); }

 private:
  int UnitOfColumn(int y, int column) const;
  int ColumnOfUnit(int y, int unit) const;

  const TCustomMemoSource* store_;
  std::vector<int> starts_;  // starts_[y]: where line y starts, for the first lines only
  bool utf8_ = true;         // the encoding the starts were counted in
};

}  // namespace quorel
