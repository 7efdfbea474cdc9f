// TTextLines: the lines of a whole text, cut as loading a document cuts them, read in place
// without building a store; for a search that only reads, such as quorel-cli grep.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/encoding.h"
#include "engine/tabstops.h"
#include "search/linesearch.h"

namespace quorel {

// As loading: line ends are CR LF, LF or CR; NULs, blanks and control characters are kept; a
// UTF-8 byte-order mark is dropped; a final line end adds no empty line; tabs run to the
// default stops; the encoding is told by the mark, a declared charset or whether
// the bytes are UTF-8. One difference: loading lays out a tab after a character beyond ASCII
// by the validity of the bytes read so far, this by that of the whole text.
class TTextLines : public ISearchLines {
 public:
  // `text` must outlive this object.
  explicit TTextLines(std::string_view text);
  // A piece of a text whose encoding is known, such as one of its lines: no byte-order mark is
  // looked for.
  TTextLines(std::string_view text, TEncoding encoding);

  // The encoding of a whole text: told by a mark, a declared charset or whether the bytes are
  // UTF-8.
  static TEncoding EncodingOf(std::string_view text);

  int Count() const override { return static_cast<int>(starts_.size()) - 1; }
  std::string_view Line(int i) override;
  TEncoding Encoding() const { return encoding_; }
  // The text began with a UTF-8 byte-order mark, which no line holds.
  bool ByteOrderMark() const { return mark_; }
  // Where line i starts in the text given to the constructor, in bytes: a replacement made in
  // the lines goes back to the file's own bytes through it.
  size_t LineOffset(int i) const { return starts_[i] + (mark_ ? kUtf8ByteOrderMark.size() : 0); }
  // Line i as the text holds it: without its line end, tabs not expanded.
  std::string_view RawLine(int i) const;
  // Whether line i holds a tab, so that Line(i) differs from RawLine(i).
  bool HasTab(int i) const { return tabLines_[i]; }
  // The cells a line's characters take, as Line(i) was laid out with.
  TCellLayout Cells(std::string_view rawLine) const;

 private:
  // Cuts `text` into lines.
  void Index(std::string_view text);

  std::string_view text_;
  // Where each line starts, and the end of the text: a line runs to the next one's start, and
  // its line end goes with the trailing characters up to the blank.
  std::vector<size_t> starts_;
  std::vector<bool> tabLines_;
  TEncoding encoding_ = enUtf8;
  bool mark_ = false;
  TTabStops stops_;
  std::string expanded_;  // a line with tabs, expanded
  int lastIndex_ = -1;
  std::string_view last_;
};

}  // namespace quorel
