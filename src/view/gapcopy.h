// A copy of a line of megabytes that follows its edits. The bytes stand on both sides of a gap,
// and an edit first moves the gap to where it happens: typing in the middle of the copy moves
// the few bytes between two keystrokes, not the half of the line after them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorel {

class TGapCopy {
 public:
  void Assign(std::string_view text);
  size_t size() const { return buffer_.size() - Gap(); }
  char operator[](size_t i) const { return buffer_[i < gapStart_ ? i : i + Gap()]; }
  // Bytes [pos, pos + count) become `with`.
  void Replace(size_t pos, size_t count, std::string_view with);
  // Bytes [from, to) in one piece (the gap moves out of them).
  std::string_view Piece(size_t from, size_t to);
  // The whole copy in one piece.
  std::string_view Whole() { return Piece(0, size()); }

 private:
  size_t Gap() const { return gapEnd_ - gapStart_; }
  // Moves the gap to start before byte `at`.
  void MoveGap(size_t at);

  std::string buffer_;
  size_t gapStart_ = 0;
  size_t gapEnd_ = 0;
};

}  // namespace quorel
