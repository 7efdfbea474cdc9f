// TTextLines: indexing a text's lines once, handing each out in place.
#include "search/textlines.h"

#include <cstring>

namespace quorel {

namespace {

const char* FindOrEnd(const char* from, const char* end, char c) {
  const void* hit = std::memchr(from, c, static_cast<size_t>(end - from));
  return hit ? static_cast<const char*>(hit) : end;
}

}  // namespace

TTextLines::TTextLines(std::string_view text) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const bool mark = text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark;
  if (mark) text.remove_prefix(kUtf8ByteOrderMark.size());
  text_ = text;
  const bool valid = IsValidUtf8(text);
  encoding_ = ChooseEncoding(mark, text.substr(0, 1024), valid);
  utf8Cells_ = mark || valid;

  // The next CR and LF are found once each and reused, as loading does.
  const char* begin = text.data();
  const char* p = begin;
  const char* end = begin + text.size();
  starts_.reserve(text.size() / 32 + 2);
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
  starts_.push_back(text.size());
  tabs_ = text.find('\t') != std::string_view::npos;
}

std::string_view TTextLines::Line(int i) {
  std::string_view line = text_.substr(starts_[i], starts_[i + 1] - starts_[i]);
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= 32) line.remove_suffix(1);
  if (!tabs_ || line.find('\t') == std::string_view::npos) return line;
  expanded_ = ExpandTabs(line, TCellLayout(stops_, utf8Cells_));
  return expanded_;
}

}  // namespace quorel
