// What the element scanner knows about HTML element names: void elements, elements whose end tag
// may be left out and the opening tags that close them, and elements whose content is raw text.
#pragma once

#include <string>
#include <string_view>

namespace quorel::markup {

// ASCII lower case of a tag name; other bytes stay as they are.
std::string LowerName(std::string_view name);
bool IsAsciiLetter(char c);

// Elements without content or end tag (br, img, ...). `key` is lower case.
bool IsVoidElement(std::string_view key);
// Elements whose end tag may be left out (p, li, td, html, ...).
bool EndTagOptional(std::string_view key);
// Whether an opening tag named `opening` closes an open `open` element of that kind before it
// (a "p" by a "div", an "li" by the next "li", a "td" by a "tr").
bool ClosesImplicitly(std::string_view open, std::string_view opening);

// How the content of a raw-text element reads: its text runs to its own end tag only.
enum class TRawKind { None, Script, Style, Other };
TRawKind RawTextKind(std::string_view key);

// All of the above for one name, looked up once a tag so that the stack's rules cost a table
// look-up, not string comparisons.
constexpr int kKnownElements = 128;  // more than the names the rules mention
struct TElementKind {
  int Id = -1;  // among the names the rules mention (below kKnownElements); -1 for others
  bool Void = false;
  bool OptionalEnd = false;
  TRawKind Raw = TRawKind::None;
};
TElementKind KindOf(std::string_view key);
bool ClosesImplicitly(const TElementKind& open, const TElementKind& opening);

}  // namespace quorel::markup
