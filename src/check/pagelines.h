// A page's text as lines for the element index, cut at "\r\n", "\n" and "\r" as browsers and
// the markup checker count lines, with columns counted in characters of the page's encoding.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/checkproblem.h"
#include "markup/elementindex.h"

namespace quorel::check {

// A problem whose place is still a byte place; the page's lines give it its line and column.
struct TPlacedProblem {
  TMarkupPlace Place;
  TCheckProblem Problem;
};

class TPageLines : public TMarkupText {
 public:
  // Keeps a view of `text`, which must outlive it.
  TPageLines(std::string_view text, TCheckEncoding encoding);
  int LineCount() const override { return static_cast<int>(lines_.size()); }
  std::string_view Line(int y) const override { return lines_[static_cast<size_t>(y)]; }

  // The column (from 1) of byte x of line y: UTF-8 continuation bytes and a byte order mark at
  // the page's start take no column.
  int Column(int y, int x) const;
  // The problems with their lines and columns, in page order. Counts each line's characters
  // once however many problems it has (a line of 100,000 unclosed tags has 100,000).
  std::vector<TCheckProblem> Resolve(std::vector<TPlacedProblem> placed) const;
  // The text from one place to another, line ends written as "\n".
  std::string Text(TMarkupPlace from, TMarkupPlace to) const;

 private:
  std::vector<std::string_view> lines_;
  TCheckEncoding encoding_;
  int bomBytes_ = 0;
};

}  // namespace quorel::check
