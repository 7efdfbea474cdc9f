// The attributes of one tag as a browser reads them: names in lower case, values unquoted with
// the common character references decoded, and where each stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/pagelines.h"

namespace quorel::check {

struct TTagAttribute {
  std::string Name;   // lower case
  std::string Value;  // empty when the attribute has none
  bool HasValue = false;
  TMarkupPlace Place;  // of the name's first byte
};

class TTagAttributes {
 public:
  TTagAttributes(const TPageLines& lines, const TMarkupTag& tag);
  const std::vector<TTagAttribute>& All() const { return list_; }
  // The first attribute of that (lower case) name; browsers ignore later ones.
  const TTagAttribute* Find(std::string_view name) const;

 private:
  std::vector<TTagAttribute> list_;
};

// The value with &amp;, &lt;, &gt;, &quot;, &apos; and numeric references decoded (as UTF-8).
std::string DecodeReferences(std::string_view value);

}  // namespace quorel::check
