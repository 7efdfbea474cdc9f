// Resolving the addresses a page links to.
#include "check/localaddress.h"

#include <filesystem>

#include "engine/utf8.h"

namespace quorel::check {

namespace {

// The value of one hexadecimal digit in either case, or -1 for any other character, so one call
// both tests and converts.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The scheme's length ("http" in "http://..."); 0 when the address has none. One letter before
// ":" is a drive ("C:/pictures"), not a scheme.
size_t SchemeLength(std::string_view address) {
  if (address.empty() || !IsAsciiAlpha(address[0])) return 0;
  size_t i = 1;
  while (i < address.size() &&
         (IsAsciiAlpha(address[i]) || (address[i] >= '0' && address[i] <= '9') ||
          address[i] == '+' || address[i] == '-' || address[i] == '.'))
    ++i;
  // Needs a ':' right after the letters and at least two characters before it: "C:/x" gives 0,
  // "mailto:a" gives 6.
  if (i >= address.size() || address[i] != ':' || i < 2) return 0;
  return i;
}

std::string Trimmed(std::string_view text) {
  const char* blanks = " \t\r\n\f";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  if (what.empty()) return text;
  // Each new search starts after the inserted text, so a replacement that contains the searched
  // text is not matched again; replacing "%20" by " " turns "a%20b" into "a b".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

std::string Normal(const std::string& path) {
  // Resolves "." and ".." and uses forward slashes without touching the file system, so two
  // spellings of one path compare equal.
  return std::filesystem::path(path).lexically_normal().generic_string();
}

}  // namespace

std::string DecodePercent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' is decoded only when two hex digits follow it; otherwise it is copied as it stands.
    // "a%41" gives "aA", "a%4" stays as it is.
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

TLocalAddress ResolveAddress(std::string_view written, const TCheckOptions& options) {
  TLocalAddress result;
  std::string address = Trimmed(written);
  if (options.Encoding == TCheckEncoding::Windows1252) address = Cp1252ToUtf8(address);
  const size_t hash = address.find('#');
  if (hash != std::string::npos) {
    result.HasFragment = true;
    // Everything after the first '#' is the fragment, percent-decoded; then the query is cut off,
    // so "a.html?x=1#top" keeps "a.html".
    result.Fragment = DecodePercent(std::string_view(address).substr(hash + 1));
    address.resize(hash);
  }
  if (const size_t query = address.find('?'); query != std::string::npos) address.resize(query);
  if (address.empty()) {
    // Nothing left, as in "#top" or "?x", means the page itself.
    result.Kind = TAddressKind::ThisPage;
    return result;
  }

  std::string path;
  if (const size_t scheme = SchemeLength(address); scheme > 0) {
    std::string name = address.substr(0, scheme);
    for (char& c : name) c = static_cast<char>(c | 0x20);
    // Any other scheme returns result with no paths, keeping only the fragment found above.
    if (name != "file") return result;
    std::string rest = address.substr(scheme + 1);
    if (rest.rfind("//", 0) == 0) {
      rest.erase(0, 2);
      if (rest.rfind("localhost/", 0) == 0) rest.erase(0, 9);
    }
    // "file:///C:/..." names a drive: its path starts with the letter.
    if (rest.size() >= 3 && rest[0] == '/' && IsAsciiAlpha(rest[1]) && rest[2] == ':')
      rest.erase(0, 1);
    path = rest;
  } else if (address[0] == '/' || address[0] == '\\') {
    // "//host/..." is on the web; "/path" starts at a site's root, unknown here.
    return result;
  } else if (address.size() >= 2 && address[1] == ':') {
    path = address;  // "C:/pictures/a.png"
  } else {
    // A relative address needs the page's folder, so an unsaved page leaves it unresolved.
    if (options.DocumentFolder.empty()) return result;
    path = options.DocumentFolder + "/" + address;
  }

  const std::string asWritten = DecodePercent(path);
  result.Kind = TAddressKind::LocalFile;
  result.Paths.push_back(asWritten);
  // When spaces were written as the replacement, a second candidate path with them turned back
  // into spaces is added, but only when it differs.
  if (!options.FileNameSpaces && !options.SpaceReplacement.empty()) {
    const std::string spaced = DecodePercent(ReplaceAll(path, options.SpaceReplacement, " "));
    if (spaced != asWritten) result.Paths.push_back(spaced);
  }
  // A path that normalises to the page's own file counts as this page, so the fragment of
  // "page.html#part" is looked up among its own ids.
  if (!options.DocumentName.empty() && !options.DocumentFolder.empty() &&
      Normal(asWritten) == Normal(options.DocumentFolder + "/" + options.DocumentName))
    result.Kind = TAddressKind::ThisPage;
  return result;
}

}  // namespace quorel::check
