// The element scanner's remembered states: where it stood, what it was reading and which
// elements were open, at places spaced by bytes through the document.
#pragma once

#include <cstddef>
#include <vector>

#include "markup/elementindex.h"
#include "markup/openelements.h"
#include "markup/tagscanner.h"

namespace quorel::markup {

struct TCheckpoint {
  TMarkupPlace Place;
  size_t Offset = 0;  // bytes read from the document's start (a line end counts one)
  TLexState Lex;
  TStack Stack;
};

// Checkpoints in document order, the first at the start. They describe the text as it was
// read; what an edit could have changed is dropped by ForgetFrom.
class TCheckpoints {
 public:
  static constexpr size_t kDefaultSpacing = 4 * 1024;

  TCheckpoints();
  size_t Spacing() const { return spacing_; }
  void SetSpacing(size_t bytes) { spacing_ = bytes ? bytes : 1; }

  // The last checkpoint at or before p.
  const TCheckpoint& Before(TMarkupPlace p) const;
  const TCheckpoint& Last() const { return list_.back(); }
  size_t Count() const { return list_.size(); }
  const TCheckpoint& operator[](size_t i) const { return list_[i]; }
  // The first checkpoint at or after p (Count() when there is none).
  size_t FirstFrom(TMarkupPlace p) const;

  // Adds a checkpoint after the last one. One laid closer than the spacing to the one before
  // the last replaces the last, so that slices of idle work do not pile them up.
  void Add(TCheckpoint checkpoint);
  // The text changed at `from`: keeps only checkpoints whose state read nothing at or after it.
  void ForgetFrom(TMarkupPlace from);

 private:
  std::vector<TCheckpoint> list_;
  size_t spacing_ = kDefaultSpacing;
};

}  // namespace quorel::markup
