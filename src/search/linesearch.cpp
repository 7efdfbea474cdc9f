// TLineSearch: plain text and pattern search over lines, with the whole-word rule.
#include "search/linesearch.h"

#include <array>
#include <optional>

#include "engine/casemap.h"
#include "engine/utf8.h"
#include "search/utf8text.h"

namespace quorel {

namespace {

// Maps each byte through `UpperChar`; the table is built once, on first use.
const std::array<char, 256>& UpperTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = UpperChar(static_cast<char>(c));
    return t;
  }();
  return table;
}

// A start column beyond any line; `Run` clamps it to the line's length.
constexpr int kWholeLine = 1 << 30;

// Drops trailing bytes up to the blank, which covers control characters; the unsigned cast keeps
// bytes from 0x80 up.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string SearchTextInEncoding(std::string_view utf8, TEncoding encoding) {
  if (encoding == enUtf8) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp;
    // `DecodeUtf8` gives the bytes consumed. Each code point becomes one byte, or NUL when the
    // code page lacks it; for example, the two bytes of "é" become one.
    i += static_cast<size_t>(DecodeUtf8(utf8, i, cp));
    const std::optional<unsigned char> byte = UnicodeToCp1252(cp);
    out.push_back(byte ? static_cast<char>(*byte) : '\0');
  }
  return out;
}

TLineSearch::TLineSearch(const std::string& text, bool caseSensitive, bool wholeWords,
                         bool regularExpr, const std::bitset<256>& delimiters, TEncoding encoding,
                         TPatternSyntax syntax)
    : text_(text),
      caseSensitive_(caseSensitive),
      wholeWords_(wholeWords),
      utf8_(encoding == enUtf8),
      delimiters_(delimiters) {
  // Bytes of multibyte characters never delimit, so a word is never split inside a character.
  if (utf8_)
    for (int c = 0x80; c < 256; ++c) delimiters_.reset(c);
  if (regularExpr && syntax == psPerl) {
    // `perl_` points at the same object that `matcher_` owns.
    auto perl = std::make_unique<TPcreMatcher>(text, caseSensitive, encoding);
    perl_ = perl.get();
    matcher_ = std::move(perl);
  } else if (regularExpr) {
    matcher_ = std::make_unique<TRegExpr>(text, caseSensitive, encoding);
  } else {
    findsNothing_ = text_.find('\0') != std::string::npos;
    if (!caseSensitive && utf8_) {
      // The plain text is folded once here, and `SearchLine` folds each line the same way, so both
      // sides compare alike.
      text_ = FoldUtf8(text_);
    } else if (!caseSensitive) {
      const auto& up = UpperTable();
      for (char& c : text_) c = up[static_cast<unsigned char>(c)];
    }
  }
}

bool TLineSearch::Run(ISearchLines& lines, int line, int column, bool forward, TSearchHit& hit) {
  const int count = lines.Count();
  if (count == 0 || text_.empty() || findsNothing_) return false;
  int start = 0, length = 0;
  if (forward) {
    for (int y = std::max(line, 0); y < count; ++y, column = 1) {
      std::string_view s = Trimmed(lines.Line(y));
      const int n = static_cast<int>(s.size());
      // A line shorter than the column is skipped. The exception is an empty line at column 1
      // under a pattern, so that a pattern such as ^$ can match it.
      if (n < column && !(n == 0 && column == 1 && matcher_)) continue;
      if (SearchLine(s, column, true, start, length)) {
        hit = {y, start, length};
        return true;
      }
    }
  } else {
    for (int y = std::min(line, count - 1); y >= 0; --y, column = kWholeLine) {
      std::string_view s = Trimmed(lines.Line(y));
      const int n = static_cast<int>(s.size());
      column = std::min(column, n);
      // An empty line is tried only under a pattern; its clamped column is then 0.
      if (n == 0 && !(matcher_ && column == 0)) continue;
      if (SearchLine(s, column, false, start, length)) {
        hit = {y, start, length};
        return true;
      }
    }
  }
  return false;
}

bool TLineSearch::SearchLine(std::string_view s, int column, bool forward, int& start,
                             int& length) {
  if (!matcher_ && !caseSensitive_) {
    if (utf8_) {
      FoldUtf8Into(s, upper_);
    } else {
      const auto& up = UpperTable();
      upper_.resize(s.size());
      for (size_t i = 0; i < s.size(); ++i) upper_[i] = up[static_cast<unsigned char>(s[i])];
    }
    s = upper_;
  }
  const int n = static_cast<int>(s.size());
  for (;;) {
    if (!FindOnce(s, column, forward, start, length)) return false;
    if (!wholeWords_ || IsWholeWord(s, start, length)) return true;
    // Not a whole word: go on past the word the match starts in.
    int next;
    if (forward) {
      int end = start;
      while (end < n && !delimiters_[static_cast<unsigned char>(s[end])]) ++end;
      // The search resumes one past the delimiter that ends the word, and at least one column on,
      // so the loop always advances. For example, "foobar foo" with "foo": start 0, end 6, next
      // column 7 finds "foo" at byte 7.
      next = std::max(end + 1, column + 1);
      if (next > n) return false;
    } else {
      int begin = start;
      while (begin > 0 && !delimiters_[static_cast<unsigned char>(s[begin - 1])]) --begin;
      // `begin` is 0-based but is used as a 1-based column, so the next `rfind` only sees matches
      // starting before the word; begin 0 ends the search.
      next = begin;
      if (next >= column) return false;
    }
    column = next;
  }
}

// `start` comes back 0-based.
bool TLineSearch::FindOnce(std::string_view s, int column, bool forward, int& start, int& length) {
  if (matcher_) {
    int at = column;
    if (!matcher_->Find(s, at, forward, length)) return false;
    // The matcher takes and returns a 1-based column; the hit is made 0-based here.
    start = at - 1;
    return true;
  }
  size_t at;
  if (forward) {
    // A match that cuts a UTF-8 character is skipped by searching again one byte on.
    at = s.find(text_, static_cast<size_t>(column - 1));
    while (at != std::string_view::npos && !OnCharBounds(s, at)) at = s.find(text_, at + 1);
  } else {
    if (column < 1) return false;
    at = s.rfind(text_, static_cast<size_t>(column - 1));
    while (at != std::string_view::npos && at > 0 && !OnCharBounds(s, at))
      at = s.rfind(text_, at - 1);
    // The loop stops at byte 0 without testing it, so that position is checked here.
    if (at != std::string_view::npos && !OnCharBounds(s, at)) at = std::string_view::npos;
  }
  if (at == std::string_view::npos) return false;
  start = static_cast<int>(at);
  length = static_cast<int>(text_.size());
  return true;
}

// Text from the dialogs is whole characters, but text taken from a document may hold stray
// bytes that would otherwise match a piece of a character.
bool TLineSearch::OnCharBounds(std::string_view s, size_t start) const {
  if (!utf8_) return true;
  const size_t end = start + text_.size();
  // A match reaching the line's end counts as ending on a boundary.
  return IsUtf8CharStart(s, start) && (end >= s.size() || IsUtf8CharStart(s, end));
}

// The match must cover exactly one maximal run of non-delimiter characters.
bool TLineSearch::IsWholeWord(std::string_view s, int start, int length) const {
  auto delimiter = [&](int i) { return delimiters_[static_cast<unsigned char>(s[i])]; };
  const int n = static_cast<int>(s.size());
  // An empty match is never a whole word.
  if (length <= 0) return false;
  if (start > 0 && !delimiter(start - 1)) return false;
  if (start + length < n && !delimiter(start + length)) return false;
  for (int i = start; i < start + length; ++i)
    if (delimiter(i)) return false;
  return true;
}

}  // namespace quorel
