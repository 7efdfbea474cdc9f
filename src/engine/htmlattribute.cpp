// Escaping attribute values.
#include "engine/htmlattribute.h"

namespace quorel {

// Only these four characters are replaced, and a single quote stays as it is. The result therefore
// belongs between double quotes.
std::string EscapeAttribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Attribute(std::string_view name, std::string_view value) {
  // For example, Attribute("alt", "a\"b") gives ` alt="a&quot;b"`.
  std::string out = " ";
  out.append(name).append("=\"").append(EscapeAttribute(value)).append("\"");
  return out;
}

}  // namespace quorel
