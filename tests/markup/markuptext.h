// Plain lines for the element index's tests, cut from a text at its "\n".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "markup/elementindex.h"

namespace quorel::test {

class TStringLines : public TMarkupText {
 public:
  explicit TStringLines(std::string_view text = {}) { Assign(text); }
  void Assign(std::string_view text) {
    lines_.clear();
    size_t from = 0;
    while (true) {
      const size_t end = text.find('\n', from);
      lines_.emplace_back(text.substr(from, end == std::string_view::npos ? end : end - from));
      if (end == std::string_view::npos) break;
      from = end + 1;
    }
  }
  int LineCount() const override { return static_cast<int>(lines_.size()); }
  std::string_view Line(int y) const override { return lines_[y]; }

  // The place of a byte offset into the text the lines were cut from.
  TMarkupPlace PlaceOf(size_t offset) const {
    int y = 0;
    while (y + 1 < LineCount() && offset > lines_[y].size()) {
      offset -= lines_[y].size() + 1;
      ++y;
    }
    return {y, static_cast<int>(offset)};
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace quorel::test
