// The element scanner's remembered states.
#include "markup/checkpoints.h"

#include <algorithm>
#include <utility>

namespace quorel::markup {

TCheckpoints::TCheckpoints() { list_.emplace_back(); }

const TCheckpoint& TCheckpoints::Before(TMarkupPlace p) const {
  auto it = std::upper_bound(list_.begin(), list_.end(), p,
                             [](TMarkupPlace q, const TCheckpoint& c) { return q < c.Place; });
  return *(it - 1);  // the first one, at the start, is never after p
}

size_t TCheckpoints::FirstFrom(TMarkupPlace p) const {
  auto it = std::lower_bound(list_.begin(), list_.end(), p,
                             [](const TCheckpoint& c, TMarkupPlace q) { return c.Place < q; });
  return static_cast<size_t>(it - list_.begin());
}

void TCheckpoints::Add(TCheckpoint checkpoint) {
  if (!(Last().Place < checkpoint.Place)) return;
  if (list_.size() >= 2 && list_.back().Offset - list_[list_.size() - 2].Offset < spacing_)
    list_.back() = std::move(checkpoint);
  else
    list_.push_back(std::move(checkpoint));
}

void TCheckpoints::ForgetFrom(TMarkupPlace from) {
  // The scanner looks a few bytes ahead on the line, and a line's end is read as a byte of it.
  auto stillValid = [from](const TCheckpoint& c) {
    return c.Place.Y < from.Y ||
           (c.Place.Y == from.Y && c.Place.X + TTagScanner::kLookahead <= from.X);
  };
  size_t keep = 1;
  while (keep < list_.size() && stillValid(list_[keep])) ++keep;
  // Popping from the back frees the newest stacks first, each node once.
  while (list_.size() > keep) list_.pop_back();
}

}  // namespace quorel::markup
