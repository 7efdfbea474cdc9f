// Colouring of long lines in pieces. A minified page may be one line of megabytes; colouring it
// whole after every keystroke would cost a parse of megabytes a key. Such a line keeps the
// parser's points every few kilobytes, and an edit colours again from the last point safely
// before it until the parser's state agrees with a kept point after it: from there on the colours
// and the line's end state are what they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/simpleparser.h"
#include "engine/stringitem.h"

namespace quorel {

class TLongLineColours {
 public:
  // Lines of at least this many bytes are coloured in pieces.
  static constexpr size_t kLongLine = 64 * 1024;
  // A point is kept about every this many bytes.
  static constexpr int kPieceBytes = 16 * 1024;
  // How far the scanner may look back from a token boundary (a delimiter ending there): a kept
  // point is used only this far from an edit.
  static constexpr int kReach = 1024;

  static bool IsLong(const TStringItem& line) { return line.Text.size() >= kLongLine; }

  // Bytes [pos, pos + removed) of the line's text were replaced by `inserted` bytes; the next
  // Parse of that line colours again only around them.
  void NoteEdit(const TStringItem& line, size_t pos, size_t removed, size_t inserted);
  // Colours `line`, which starts in `state`, into its Colors and returns its end state.
  uint32_t Parse(TSimpleParser& parser, int y, TStringItem& line, uint32_t state);
  // Everything is coloured anew (the parser or its scheme changed, or the text was replaced).
  void Clear();
  // How many bytes the last Parse coloured (tests and benchmarks).
  size_t LastColouredBytes() const { return lastColoured_; }
  // The bytes the last Parse coloured: [first, second). Colours before them are as they were;
  // those after them are as they were but moved with the edit's text.
  std::pair<size_t, size_t> LastColouredRange() const {
    return {colouredFrom_, colouredFrom_ + lastColoured_};
  }

 private:
  struct TEntry {
    uint32_t StartState = 0;
    uint32_t EndState = 0;
    size_t Size = 0;                  // the text's size when it was last coloured
    std::vector<TParsePoint> Points;  // sorted by position; the first is the line's start
  };
  struct TEdit {
    const TStringItem* Line = nullptr;
    size_t Pos = 0;
    size_t Removed = 0;
    size_t Inserted = 0;
  };
  uint32_t ParseWhole(TSimpleParser& parser, int y, TStringItem& line, uint32_t state,
                      TEntry& entry);
  // Colours from the entry's last point on, until the state agrees with a point of `tail`
  // (positions already moved by the edit) past `editEnd`, or to the line's end.
  void ParseFrom(TSimpleParser& parser, TStringItem& line, TEntry& entry,
                 std::vector<TParsePoint> tail, size_t editEnd);

  std::unordered_map<const TStringItem*, TEntry> entries_;
  TEdit edit_;
  size_t lastColoured_ = 0;
  size_t colouredFrom_ = 0;
};

}  // namespace quorel
