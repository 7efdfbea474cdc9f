// Reading a tag's attributes.
#include "check/tagattributes.h"

#include <algorithm>
#include <cstdint>

#include "engine/utf8.h"
#include "markup/htmlelements.h"

namespace quorel::check {

namespace {

// These are the whitespace characters HTML allows between attributes.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// The numeric reference "#123" or "#x7B" (without "&" and ";"), if it is one.
bool NumericReference(std::string_view body, uint32_t& code) {
  // "#" alone is too short, and "#x" with no digits is rejected below.
  if (body.size() < 2 || body[0] != '#') return false;
  const bool hex = body[1] == 'x' || body[1] == 'X';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  // At most eight digits are allowed, so the code fits in 32 bits, whether written in decimal or
  // hex.
  if (digits.empty() || digits.size() > 8) return false;
  code = 0;
  for (char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return false;
    code = code * (hex ? 16 : 10) + static_cast<uint32_t>(d);
  }
  return true;
}

}  // namespace

std::string DecodeReferences(std::string_view value) {
  static const std::pair<std::string_view, char> named[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // A reference must end in ";" within 12 bytes of the "&". "&amp" without ";" and a far-off ";"
    // are both kept literally.
    const size_t semicolon = value[i] == '&' ? value.find(';', i + 1) : std::string_view::npos;
    if (semicolon == std::string_view::npos || semicolon - i > 12) {
      out += value[i];
      continue;
    }
    const std::string_view body = value.substr(i + 1, semicolon - i - 1);
    uint32_t code = 0;
    auto it = std::find_if(std::begin(named), std::end(named),
                           [&](const auto& entry) { return entry.first == body; });
    if (it != std::end(named)) {
      out += it->second;
    } else if (NumericReference(body, code)) {
      // Code 0, surrogates and codes above U+10FFFF become U+FFFD. For example, "&#x41;" gives 'A'
      // and "&#xD800;" gives U+FFFD.
      const bool valid = code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
      AppendUtf8(out, valid ? static_cast<char32_t>(code) : U'\uFFFD');
    } else {
      // A name outside the table, such as "&nbsp;", stays as written. Only the "&" is copied, and
      // the scan goes on after it.
      out += value[i];
      continue;
    }
    i = semicolon;
  }
  return out;
}

TTagAttributes::TTagAttributes(const TPageLines& lines, const TMarkupTag& tag) {
  if (tag.Kind == TTagKind::Close) return;
  // The text runs from the end of the tag's name, so the name itself is never read as an
  // attribute.
  const std::string text = lines.Text(tag.NameEnd, tag.End);
  // Where each line of the tag starts in `text`, to give attributes their places.
  std::vector<size_t> lineStarts = {0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lineStarts.push_back(i + 1);
  auto placeOf = [&](size_t offset) {
    const size_t line =
        static_cast<size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) -
                            lineStarts.begin()) -
        1;
    const int x = static_cast<int>(offset - lineStarts[line]) + (line == 0 ? tag.NameEnd.X : 0);
    return TMarkupPlace{tag.NameEnd.Y + static_cast<int>(line), x};
  };

  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    while (i < n && (IsSpace(text[i]) || text[i] == '/')) ++i;
    if (i >= n || text[i] == '>') break;
    TTagAttribute attribute;
    attribute.Place = placeOf(i);
    const size_t nameStart = i;
    ++i;  // a name may start with "=" as browsers read it
    while (i < n && !IsSpace(text[i]) && text[i] != '/' && text[i] != '>' && text[i] != '=') ++i;
    attribute.Name = markup::LowerName(std::string_view(text).substr(nameStart, i - nameStart));
    size_t j = i;
    while (j < n && IsSpace(text[j])) ++j;
    // Spaces are allowed on both sides of "=", so "alt = x" gives the value "x".
    if (j < n && text[j] == '=') {
      i = j + 1;
      while (i < n && IsSpace(text[i])) ++i;
      size_t valueStart = i, valueEnd = i;
      // A quoted value runs to the same quote or to the tag's end. An unquoted value stops at
      // space or ">".
      if (i < n && (text[i] == '"' || text[i] == '\'')) {
        const size_t close = text.find(text[i], i + 1);
        valueStart = i + 1;
        valueEnd = close == std::string::npos ? n : close;
        i = close == std::string::npos ? n : close + 1;
      } else {
        while (i < n && !IsSpace(text[i]) && text[i] != '>') ++i;
        valueEnd = i;
      }
      attribute.HasValue = true;
      attribute.Value =
          DecodeReferences(std::string_view(text).substr(valueStart, valueEnd - valueStart));
    }
    // Repeated names are all kept, in order; Find returns the first.
    list_.push_back(std::move(attribute));
  }
}

const TTagAttribute* TTagAttributes::Find(std::string_view name) const {
  for (const TTagAttribute& attribute : list_)
    if (attribute.Name == name) return &attribute;
  return nullptr;
}

}  // namespace quorel::check
