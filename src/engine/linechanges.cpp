// Notes of where lines changed.
#include "engine/linechanges.h"

#include <algorithm>

namespace quorel {

void TLineChanges::Add(const TStringItem& line, bool text, TSpan span) {
  notes_.push_back({&line, ++serial_, text, span});
  if (notes_.size() > kKept) {
    forgotten_ = notes_.front().Serial;
    notes_.pop_front();
  }
}

void TLineChanges::Edited(const TStringItem& line, size_t pos, size_t removed, size_t inserted) {
  (void)removed;  // what follows the edit is counted from the line's end, which it did not move
  const size_t size = line.Text.size();
  const size_t end = std::min(pos + inserted, size);
  Add(line, true, {pos, size - end});
}

void TLineChanges::Recoloured(const TStringItem& line, size_t from, size_t to) {
  const size_t size = line.Text.size();
  to = std::min(to, size);
  Add(line, false, {std::min(from, to), size - to});
}

void TLineChanges::Forget() {
  notes_.clear();
  forgotten_ = serial_;
}

std::optional<TLineChanges::TChange> TLineChanges::Since(uint64_t since,
                                                         const TStringItem& line) const {
  if (since < forgotten_ || since > serial_) return std::nullopt;
  TChange change;
  // The notes are in order: those after `since` are the last serial_ - since of them.
  const size_t count = static_cast<size_t>(serial_ - since);
  for (auto note = notes_.end() - static_cast<ptrdiff_t>(count); note != notes_.end(); ++note) {
    if (note->Line != &line) continue;
    // Bytes the same before each change and after it are the same over all of them.
    auto join = [&](TSpan& span) {
      span.Same = std::min(span.Same, note->Span.Same);
      span.SameEnd = std::min(span.SameEnd, note->Span.SameEnd);
    };
    join(change.Colours);
    if (note->Text) join(change.Text);
  }
  return change;
}

}  // namespace quorel
