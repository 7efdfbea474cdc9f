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

}  // namespace quorel::markup
