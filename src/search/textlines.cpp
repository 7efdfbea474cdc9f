// TTextLines: indexing a text's lines once, handing each out in place.
#include "search/textlines.h"

#include <algorithm>
#include <cstring>

namespace quorel {

namespace {

const char* FindOrEnd(const char* from, const char* end, char c) {
  const void* hit = std::memchr(from, c, static_cast<size_t>(end - from));
  return hit ? static_cast<const char*>(hit) : end;
}

// Whether every CR of the text is the first half of a CR LF: then the LFs alone end the lines
// (the CRs go with the trailing characters), one search a line instead of two.
bool EveryCrBeforeLf(std::string_view text) {
  const size_t n = text.size();
  size_t lone = 0;
  for (size_t i = 0; i + 1 < n; ++i) lone += (text[i] == '\r') & (text[i + 1] != '\n');
  return lone == 0 && (n == 0 || text[n - 1] != '\r');
}

}  // namespace

TEncoding TTextLines::EncodingOf(std::string_view text) {
  const bool mark = text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark;
  if (mark) return enUtf8;
  // The whole text is checked only when neither a mark nor a declaration tells the encoding.
  const std::optional<TEncoding> declared = DeclaredEncoding(text.substr(0, 1024));
  return declared ? *declared : ChooseEncoding(false, {}, IsValidUtf8(text));
}

TTextLines::TTextLines(std::string_view text) : encoding_(EncodingOf(text)) {
  mark_ = text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark;
  if (mark_) text.remove_prefix(kUtf8ByteOrderMark.size());
  Index(text);
}

TTextLines::TTextLines(std::string_view text, TEncoding encoding) : encoding_(encoding) {
  Index(text);
}

void TTextLines::Index(std::string_view text) {
  text_ = text;
  const char* begin = text.data();
  const char* p = begin;
  const char* end = begin + text.size();
  starts_.reserve(text.size() / 32 + 2);
  if (EveryCrBeforeLf(text)) {
    for (; p < end; p = FindOrEnd(p, end, '\n') + 1)
      starts_.push_back(static_cast<size_t>(p - begin));
  } else {
    // The next CR and LF are found once each and reused, as loading does.
    const char* nextLf = nullptr;
    const char* nextCr = nullptr;
    while (p < end) {
      starts_.push_back(static_cast<size_t>(p - begin));
      if (!nextLf || nextLf < p) nextLf = FindOrEnd(p, end, '\n');
      if (!nextCr || nextCr < p) nextCr = FindOrEnd(p, end, '\r');
      const char* lineEnd = nextLf < nextCr ? nextLf : nextCr;
      if (lineEnd == end) break;
      p = lineEnd + 1;
      if (*lineEnd == '\r' && p < end && *p == '\n') ++p;
    }
  }
  starts_.push_back(text.size());
  // The lines that hold a tab, found by going from tab to tab: few lines have one.
  tabLines_.assign(starts_.size(), false);
  size_t line = 0;
  for (const char* tab = FindOrEnd(begin, end, '\t'); tab < end;
       tab = FindOrEnd(tab + 1, end, '\t')) {
    const size_t at = static_cast<size_t>(tab - begin);
    while (starts_[line + 1] <= at) ++line;
    tabLines_[line] = true;
  }
}

std::string_view TTextLines::RawLine(int i) const {
  std::string_view line = text_.substr(starts_[i], starts_[i + 1] - starts_[i]);
  // Only the line end goes: blanks, control characters and NULs are the line's own, as loading
  // keeps them.
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

TCellLayout TTextLines::Cells(std::string_view rawLine) const {
  // The cells of characters beyond ASCII depend on how the text reads.
  const bool ascii = std::all_of(rawLine.begin(), rawLine.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return TCellLayout(stops_, !ascii && encoding_ == enUtf8);
}

std::string_view TTextLines::Line(int i) {
  // A search asks again for the line of its last match.
  if (i == lastIndex_) return last_;
  std::string_view line = RawLine(i);
  if (tabLines_[i]) {
    expanded_ = ExpandTabs(line, Cells(line));
    line = expanded_;
  }
  lastIndex_ = i;
  last_ = line;
  return line;
}

}  // namespace quorel
