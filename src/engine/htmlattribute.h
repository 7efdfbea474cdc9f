// Attribute values in the HTML the program writes: whatever the user typed (an address, an
// alternate text, a map's name) stays inside its double quotes.
#pragma once

#include <string>
#include <string_view>

namespace quorel {

// `text` with "&", the double quote, "<" and ">" written as character references.
std::string EscapeAttribute(std::string_view text);

// ` name="value"`, the value escaped, with the blank that puts it after the tag name or the
// attribute before it.
std::string Attribute(std::string_view name, std::string_view value);

}  // namespace quorel
