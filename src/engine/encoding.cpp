// Telling UTF-8 from Windows-1252.
#include "engine/encoding.h"

#include <cstring>
#include <functional>
#include <string>

namespace quorel {

// Decoding state persists between calls in needed_, low_ and high_, so a character split across
// two chunks is checked as one. Once valid_ is false, later calls return at once.
void TUtf8Validator::Feed(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end && valid_) {
    if (needed_ == 0) {
      // Plain ASCII, the most common by far, eight bytes at a time.
      while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        // A word with any high bit set has a non-ASCII byte somewhere in it. The loop stops there
        // so the byte-by-byte path handles that word from its first byte.
        if (word & 0x8080808080808080ULL) break;
        p += 8;
      }
      // Every remaining byte was ASCII in whole eight-byte words.
      if (p == end) break;
      unsigned char c = *p++;
      if (c < 0x80) continue;
      // The lead-specific bounds below narrow only the first continuation byte. Each later
      // continuation byte takes the full 0x80..0xBF range again.
      low_ = 0x80;
      high_ = 0xBF;
      if (c >= 0xC2 && c <= 0xDF) {
        needed_ = 1;
      } else if (c >= 0xE0 && c <= 0xEF) {
        needed_ = 2;
        if (c == 0xE0) low_ = 0xA0;   // no overlong three-byte forms
        if (c == 0xED) high_ = 0x9F;  // no surrogates
      } else if (c >= 0xF0 && c <= 0xF4) {
        needed_ = 3;
        if (c == 0xF0) low_ = 0x90;   // no overlong four-byte forms
        if (c == 0xF4) high_ = 0x8F;  // nothing above U+10FFFF
      } else {
        valid_ = false;  // a continuation byte without a lead, C0, C1 or F5..FF
      }
      continue;
    }
    unsigned char c = *p++;
    // For example, ED A0 is rejected because high_ is 0x9F after the ED lead, while ED 9F passes.
    if (c < low_ || c > high_) {
      valid_ = false;
      break;
    }
    low_ = 0x80;
    high_ = 0xBF;
    --needed_;
  }
}

// A string that ends partway through a character is invalid, because Valid also requires needed_
// to be zero.
bool IsValidUtf8(std::string_view bytes) {
  TUtf8Validator v;
  v.Feed(bytes);
  return v.Valid();
}

namespace {

// Lower-cases ASCII letters only; bytes of 0x80 and above are left unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

// Names are matched exactly, so callers must pass them already lower-cased.
std::optional<TEncoding> EncodingNamed(const std::string& name) {
  for (const char* utf8 : {"utf-8", "utf8", "unicode-1-1-utf-8"})
    if (name == utf8) return enUtf8;
  for (const char* latin : {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1",
                            "iso_8859-1", "latin1", "l1", "us-ascii", "ascii"})
    if (name == latin) return enWindows1252;
  return std::nullopt;
}

// A charset name stops at the first character outside this set. For example, content="text/html;
// charset=utf-8" yields "utf-8".
bool NameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' ||
         c == '.';
}

// Calls `take` with each charset name given after "charset" in the <meta> tags of `head`, in
// order, until it answers true.
void EachDeclaredCharset(std::string_view head,
                         const std::function<bool(const std::string&)>& take) {
  // Whitespace is turned into spaces so that the single space-skipping loops below also skip tabs
  // and line breaks.
  std::string text = LowerCopy(head.substr(0, 1024));
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n' || c == '\f') c = ' ';
  for (size_t at = text.find("<meta"); at != std::string::npos; at = text.find("<meta", at + 5)) {
    size_t close = text.find('>', at);
    // A tag with no closing '>' runs to the end of the text.
    std::string tag = text.substr(at, close == std::string::npos ? std::string::npos : close - at);
    for (size_t c = tag.find("charset"); c != std::string::npos; c = tag.find("charset", c + 7)) {
      size_t i = c + 7;
      while (i < tag.size() && tag[i] == ' ') ++i;
      // An occurrence of "charset" not followed by '=' is not a declaration, so the search
      // continues with the next occurrence.
      if (i >= tag.size() || tag[i] != '=') continue;
      ++i;
      while (i < tag.size() && (tag[i] == ' ' || tag[i] == '"' || tag[i] == '\'')) ++i;
      size_t start = i;
      while (i < tag.size() && NameChar(tag[i])) ++i;
      // An empty name is skipped. When take answers false, the search goes on to the following
      // names and tags.
      if (i > start && take(tag.substr(start, i - start))) return;
    }
  }
}

}  // namespace

std::optional<TEncoding> DeclaredEncoding(std::string_view head) {
  std::optional<TEncoding> found;
  // Unrecognised names leave found empty and the search continues. For example, charset=shift_jis
  // followed by charset=utf-8 gives UTF-8.
  EachDeclaredCharset(head, [&found](const std::string& name) {
    found = EncodingNamed(name);
    return found.has_value();
  });
  return found;
}

std::string DeclaredCharset(std::string_view head) {
  std::string found;
  // Stops at the first name, whether or not it is recognised.
  EachDeclaredCharset(head, [&found](const std::string& name) {
    found = name;
    return true;
  });
  return found;
}

bool IsOwnEncodingName(const std::string& name) { return EncodingNamed(name).has_value(); }

TEncoding ChooseEncoding(bool byteOrderMark, std::string_view head, bool validUtf8) {
  if (byteOrderMark) return enUtf8;
  if (auto declared = DeclaredEncoding(head)) return *declared;
  return validUtf8 ? enUtf8 : enWindows1252;
}

}  // namespace quorel
