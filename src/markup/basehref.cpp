// Placing a <base> element in a copy of a page.
#include "markup/basehref.h"

#include <algorithm>
#include <cctype>

namespace quorel::markup {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Where the tag "<`name`" (any case, followed by a blank, "/" or ">") first starts, or npos.
// "<basefont" and "<header" are other tags.
size_t FindTag(std::string_view page, std::string_view name) {
  auto same = [](char a, char b) { return Lower(a) == Lower(b); };
  for (size_t at = 0;; ++at) {
    at = page.find('<', at);
    if (at == std::string_view::npos) return at;
    std::string_view rest = page.substr(at + 1);
    if (rest.size() <= name.size() || !std::equal(name.begin(), name.end(), rest.begin(), same))
      continue;
    char after = rest[name.size()];
    if (after == '>' || after == '/' || std::isspace(static_cast<unsigned char>(after))) return at;
  }
}

// Where a page without a <head> tag takes the element: behind a byte-order mark and a leading
// <!DOCTYPE ...> (blanks before it allowed).
size_t StartPlace(std::string_view page) {
  size_t at = page.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  size_t mark = at;
  while (mark < page.size() && std::isspace(static_cast<unsigned char>(page[mark]))) ++mark;
  constexpr std::string_view kDoctype = "<!doctype";
  if (page.size() - mark < kDoctype.size()) return at;
  for (size_t i = 0; i < kDoctype.size(); ++i)
    if (Lower(page[mark + i]) != kDoctype[i]) return at;
  size_t end = page.find('>', mark);
  return end == std::string_view::npos ? at : end + 1;
}

}  // namespace

bool HasBaseElement(std::string_view page) { return FindTag(page, "base") != std::string::npos; }

std::string WithBaseAddress(std::string page, std::string_view address) {
  if (HasBaseElement(page)) return page;
  size_t place = StartPlace(page);
  size_t head = FindTag(page, "head");
  if (head != std::string::npos) {
    size_t end = page.find('>', head);
    // A <head that never closes is no tag to follow: the element goes to the start.
    if (end != std::string::npos) place = end + 1;
  }
  page.insert(place, "<base href=\"" + std::string(address) + "\">");
  return page;
}

}  // namespace quorel::markup
