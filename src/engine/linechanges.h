// Where lines changed since a given moment, as the edits and the colouring that changed them
// tell it. A view that keeps what it worked out from a line of megabytes (its word wrap) learns
// from these notes which bytes changed, instead of comparing the whole line with a copy after
// every keystroke. Changes that no note explains make the notes forget the past: a view whose
// moment lies before then has to find the change itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/stringitem.h"

namespace quorel {

class TLineChanges {
 public:
  // A line's bytes that are what they were: the first Same and the last SameEnd of them.
  struct TSpan {
    size_t Same = SIZE_MAX;
    size_t SameEnd = SIZE_MAX;
  };
  // What changed in a line: its text, and its colour bytes.
  struct TChange {
    TSpan Text;
    TSpan Colours;
  };

  // The moment now; notes made later are told by Since.
  uint64_t Now() const { return serial_; }
  // Bytes [pos, pos + removed) of the line's text (and their colours) just became `inserted`
  // bytes.
  void Edited(const TStringItem& line, size_t pos, size_t removed, size_t inserted);
  // The colours of bytes [from, to) of the line were just written anew.
  void Recoloured(const TStringItem& line, size_t from, size_t to);
  // Something changed that no note explains.
  void Forget();
  // What changed in `line` since moment `since`, or nothing when the notes do not tell.
  std::optional<TChange> Since(uint64_t since, const TStringItem& line) const;

 private:
  struct TNote {
    const TStringItem* Line;
    uint64_t Serial;
    bool Text;  // the text changed as well as the colours
    TSpan Span;
  };
  void Add(const TStringItem& line, bool text, TSpan span);

  // Only the latest notes are kept: a view that was not painted for so many changes finds its
  // change the slow way.
  static constexpr size_t kKept = 4096;
  std::deque<TNote> notes_;
  uint64_t serial_ = 0;
  uint64_t forgotten_ = 0;  // notes up to this moment are gone
};

}  // namespace quorel
