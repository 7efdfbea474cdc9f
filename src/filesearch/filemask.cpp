// TFileMask: reading a mask list and matching names against it.
#include "filesearch/filemask.h"

#include <algorithm>

#include "document/document.h"

namespace quorel {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

TFileMask::TFileMask(std::string_view masks) {
  size_t from = 0;
  while (from <= masks.size()) {
    size_t to = masks.find_first_of(";,", from);
    if (to == std::string_view::npos) to = masks.size();
    const std::string_view one = Trim(masks.substr(from, to - from));
    if (!one.empty()) masks_.push_back(LowerAscii(one));
    from = to + 1;
  }
}

bool TFileMask::Matches(std::string_view fileName) const {
  if (masks_.empty()) return true;
  // "*.*" is every file on the desktop's dialogs, names without a dot included.
  const std::string name = LowerAscii(fileName);
  return std::any_of(masks_.begin(), masks_.end(), [&](const std::string& mask) {
    return mask == "*.*" || MatchesMask(mask, name);
  });
}

std::string TFileMask::Default() {
  std::vector<std::string> masks = {"*.htm", "*.html", "*.css", "*.js", "*.txt"};
  for (const char* extension : DocumentExtensions) {
    const std::string mask = std::string("*") + extension;
    // "*.*" is the open dialog's "every file", not a kind of document.
    if (mask != "*.*" && std::find(masks.begin(), masks.end(), mask) == masks.end())
      masks.push_back(mask);
  }
  std::string text;
  for (const std::string& mask : masks) text += (text.empty() ? "" : ";") + mask;
  return text;
}

// The greedy walk with one remembered "*": on a mismatch the last "*" takes one more character.
bool MatchesMask(std::string_view mask, std::string_view name) {
  size_t m = 0, n = 0;
  size_t star = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
      ++m;
      ++n;
    } else if (m < mask.size() && mask[m] == '*') {
      star = m++;
      starName = n;
    } else if (star != std::string_view::npos) {
      m = star + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace quorel
