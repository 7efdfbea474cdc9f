// The element name tables of the element scanner.
#include "markup/htmlelements.h"

#include <algorithm>
#include <bitset>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorel::markup {

namespace {

bool OneOf(std::string_view key, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), key) != names.end();
}

// Opening tags after which a browser no longer keeps a "p" open.
bool ClosesParagraph(std::string_view opening) {
  // Used only for an open "p": any of these opening names ends it, the headings and "hr" included,
  // so "<p>a<div>" pops the p before the div is pushed.
  return OneOf(opening,
               {"address", "article", "aside",   "blockquote", "center", "details",   "dialog",
                "dir",     "div",     "dl",      "dd",         "dt",     "fieldset",  "figcaption",
                "figure",  "footer",  "form",    "h1",         "h2",     "h3",        "h4",
                "h5",      "h6",      "header",  "hgroup",     "hr",     "li",        "listing",
                "main",    "menu",    "nav",     "ol",         "p",      "plaintext", "pre",
                "search",  "section", "summary", "table",      "ul",     "xmp"});
}

bool IsTableSection(std::string_view name) { return OneOf(name, {"thead", "tbody", "tfoot"}); }

}  // namespace

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Folds only A to Z, so other bytes, such as those of UTF-8 sequences, pass through unchanged and
// compare as written.
std::string LowerName(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

bool IsVoidElement(std::string_view key) {
  return OneOf(key, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                     "param", "source", "track", "wbr"});
}

// Looked up once per name when the table is built; as OptionalEnd it decides between Implicit and
// Unclosed for an element left open.
bool EndTagOptional(std::string_view key) {
  return OneOf(key, {"p", "li", "dt", "dd", "option", "optgroup", "tr", "td", "th", "thead",
                     "tbody", "tfoot", "rt", "rp", "colgroup", "caption", "html", "head", "body"});
}

// Both names lowered. The cases go by the open element; a name with no case here, such as "div" or
// an unknown one, is never closed by an opening tag. Example: open "td" and opening "tr" give
// true, so "<tr><td>a<tr>" ends the cell before the new row.
bool ClosesImplicitly(std::string_view open, std::string_view opening) {
  if (open == "p") return ClosesParagraph(opening);
  if (open == "li") return opening == "li";
  if (open == "dt" || open == "dd") return opening == "dt" || opening == "dd";
  if (open == "option") return opening == "option" || opening == "optgroup";
  if (open == "optgroup") return opening == "optgroup";
  if (open == "tr") return opening == "tr" || IsTableSection(opening);
  if (open == "td" || open == "th")
    return opening == "td" || opening == "th" || opening == "tr" || IsTableSection(opening);
  if (IsTableSection(open)) return IsTableSection(opening);
  if (open == "rt" || open == "rp") return OneOf(opening, {"rt", "rp", "rb", "rtc"});
  if (open == "colgroup")
    return OneOf(opening, {"colgroup", "caption", "thead", "tbody", "tfoot", "tr"});
  if (open == "caption")
    return OneOf(opening, {"caption", "colgroup", "col", "thead", "tbody", "tfoot", "tr"});
  if (open == "head") return opening == "body";
  // html and body end only with their parent's content, that is with the document.
  return false;
}

// Only script and style get kinds of their own, which ContextOf turns into the Script and Style
// contexts; the other raw-text names share Other.
TRawKind RawTextKind(std::string_view key) {
  if (key == "script") return TRawKind::Script;
  if (key == "style") return TRawKind::Style;
  if (OneOf(key, {"textarea", "title", "xmp", "iframe", "noembed", "noframes"}))
    return TRawKind::Other;
  return TRawKind::None;
}

namespace {

// Every name the rules above mention, numbered, with what the rules say of each.
struct TKindTable {
  // Lowered name to its kind, with ids given in the order of the names list.
  std::unordered_map<std::string, TElementKind> kinds;
  std::vector<std::bitset<kKnownElements>> closedBy;  // by id of the open element: opening ids
};

// Built on the first call and kept for the program's life; C++ runs the lambda once even when
// threads call it together.
const TKindTable& Table() {
  static const TKindTable table = [] {
    // 79 distinct names, fewer than kKnownElements, so every id fits the bitsets. The longest,
    // "blockquote" and "figcaption", have 10 bytes, which the length check in KindOf relies on.
    static const char* const names[] = {
        "a",        "address",    "area",    "article", "aside",  "base",      "blockquote",
        "body",     "br",         "caption", "center",  "col",    "colgroup",  "dd",
        "details",  "dialog",     "dir",     "div",     "dl",     "dt",        "embed",
        "fieldset", "figcaption", "figure",  "footer",  "form",   "h1",        "h2",
        "h3",       "h4",         "h5",      "h6",      "head",   "header",    "hgroup",
        "hr",       "html",       "iframe",  "img",     "input",  "li",        "link",
        "listing",  "main",       "menu",    "meta",    "nav",    "noembed",   "noframes",
        "ol",       "optgroup",   "option",  "p",       "param",  "plaintext", "pre",
        "rb",       "rp",         "rt",      "rtc",     "script", "search",    "section",
        "source",   "style",      "summary", "table",   "tbody",  "td",        "textarea",
        "tfoot",    "th",         "thead",   "title",   "tr",     "track",     "ul",
        "wbr",      "xmp"};
    TKindTable t;
    for (const char* name : names) {
      TElementKind kind;
      // The id is the count of names already added: "a" gets 0, "address" 1, "area" 2. This holds
      // because no name repeats; emplace would skip a duplicate.
      kind.Id = static_cast<int>(t.kinds.size());
      kind.Void = IsVoidElement(name);
      kind.OptionalEnd = EndTagOptional(name);
      kind.Raw = RawTextKind(name);
      t.kinds.emplace(name, kind);
    }
    t.closedBy.resize(t.kinds.size());
    // Every ordered pair of names, 79 times 79 calls of the string rules once, so that later
    // checks are a single bit test.
    for (const auto& [open, openKind] : t.kinds)
      for (const auto& [opening, openingKind] : t.kinds)
        if (ClosesImplicitly(open, opening)) t.closedBy[openKind.Id].set(openingKind.Id);
    return t;
  }();
  return table;
}

}  // namespace

// Answers the default kind (Id -1, not void, end tag required, not raw) for any name outside the
// table, lowered or not.
TElementKind KindOf(std::string_view key) {
  const TKindTable& table = Table();
  // Known names are short; a longer one needs no look-up.
  if (key.size() > 10) return {};
  auto it = table.kinds.find(std::string(key));
  return it == table.kinds.end() ? TElementKind{} : it->second;
}

// For names in the table, this answers as the string form does, read from the bits laid when the
// table was built; a name outside it never closes or is closed.
bool ClosesImplicitly(const TElementKind& open, const TElementKind& opening) {
  if (open.Id < 0 || opening.Id < 0) return false;
  return Table().closedBy[open.Id].test(static_cast<size_t>(opening.Id));
}

}  // namespace quorel::markup
