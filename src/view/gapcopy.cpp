// A line's copy with a gap at its last edit.
#include "view/gapcopy.h"

#include <algorithm>
#include <cstring>

namespace quorel {

void TGapCopy::Assign(std::string_view text) {
  buffer_.assign(text);
  gapStart_ = gapEnd_ = buffer_.size();
}

void TGapCopy::MoveGap(size_t at) {
  char* b = buffer_.data();
  if (at < gapStart_) {
    const size_t n = gapStart_ - at;
    std::memmove(b + gapEnd_ - n, b + at, n);
    gapStart_ -= n;
    gapEnd_ -= n;
  } else if (at > gapStart_) {
    const size_t n = at - gapStart_;
    std::memmove(b + gapStart_, b + gapEnd_, n);
    gapStart_ += n;
    gapEnd_ += n;
  }
}

void TGapCopy::Replace(size_t pos, size_t count, std::string_view with) {
  MoveGap(pos);
  gapEnd_ += count;
  if (Gap() < with.size()) {
    // A new gap as wide as a sixteenth of the copy: a run of edits seldom grows it again.
    const size_t grow = with.size() - Gap() + std::max<size_t>(size() / 16, 4096);
    buffer_.insert(gapEnd_, grow, '\0');
    gapEnd_ += grow;
  }
  std::memcpy(buffer_.data() + gapStart_, with.data(), with.size());
  gapStart_ += with.size();
}

std::string_view TGapCopy::Piece(size_t from, size_t to) {
  if (gapStart_ > from && gapStart_ < to) MoveGap(gapStart_ - from < to - gapStart_ ? from : to);
  const size_t at = from < gapStart_ ? from : from + Gap();
  return {buffer_.data() + at, to - from};
}

}  // namespace quorel
