// Where the columns of long lines fall. Finding a column in a line means walking its characters
// from the start (a tab runs to the next stop, a UTF-8 character may take two cells or none); in
// a line of megabytes every keystroke would walk it several times. A long line keeps marks every
// few kilobytes: the byte, column and character count of a character start. A walk starts at the
// mark before its target, and an edit moves the marks after it instead of walking the line.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/stringitem.h"
#include "engine/tabstops.h"

namespace quorel {

// A character start of a line: its byte, its column, and how many characters stand before it as
// the status bar counts them (a tab as the columns it spans).
struct TColumnMark {
  size_t Byte = 0;
  int Column = 0;
  int Chars = 0;
};

class TLineColumns {
 public:
  // Lines of at least this many bytes keep marks, about this many bytes apart.
  static constexpr size_t kLongLine = 64 * 1024;
  static constexpr size_t kStep = 16 * 1024;

  static bool IsLong(const TStringItem& line) { return line.Text.size() >= kLongLine; }

  // The last mark at or before `column`, or at or before byte `index`: where a walk may start.
  TColumnMark ByColumn(const TStringItem& line, const TCellLayout& layout, int column);
  TColumnMark ByByte(const TStringItem& line, const TCellLayout& layout, size_t index);
  // The line's visual length.
  int Length(const TStringItem& line, const TCellLayout& layout);
  // Bytes [pos, pos + removed) of the line just became `inserted` bytes.
  void Edited(const TStringItem& line, const TCellLayout& layout, size_t pos, size_t removed,
              size_t inserted);
  // The text changed in another way: every mark is worked out again when next asked for.
  void Clear() { entries_.clear(); }

 private:
  struct TEntry {
    std::string Layout;              // the tab stops and encoding the marks were worked out with
    size_t Size = 0;                 // the text's size then
    std::vector<TColumnMark> Marks;  // the first at byte 0; then about every kStep bytes
    int Length = -1;                 // -1 until worked out again after an edit
    int Chars = 0;
  };
  static std::string LayoutKey(const TCellLayout& layout);
  TEntry& Entry(const TStringItem& line, const TCellLayout& layout);
  // Marks from the last one on, to the line's end; also the length.
  void Extend(const TStringItem& line, const TCellLayout& layout, TEntry& entry);

  std::unordered_map<const TStringItem*, TEntry> entries_;
};

// Walks whole characters from `from` (a character start) while they start before byte `limit`.
TColumnMark WalkBytes(std::string_view raw, const TCellLayout& layout, TColumnMark from,
                      size_t limit);

}  // namespace quorel
