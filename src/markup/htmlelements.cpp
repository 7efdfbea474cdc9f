// The element name tables of the element scanner.
#include "markup/htmlelements.h"

#include <algorithm>
#include <initializer_list>

namespace quorel::markup {

namespace {

bool OneOf(std::string_view key, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), key) != names.end();
}

// Opening tags after which a browser no longer keeps a "p" open.
bool ClosesParagraph(std::string_view opening) {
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

bool EndTagOptional(std::string_view key) {
  return OneOf(key, {"p", "li", "dt", "dd", "option", "optgroup", "tr", "td", "th", "thead",
                     "tbody", "tfoot", "rt", "rp", "colgroup", "caption", "html", "head", "body"});
}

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

TRawKind RawTextKind(std::string_view key) {
  if (key == "script") return TRawKind::Script;
  if (key == "style") return TRawKind::Style;
  if (OneOf(key, {"textarea", "title", "xmp", "iframe", "noembed", "noframes"}))
    return TRawKind::Other;
  return TRawKind::None;
}

}  // namespace quorel::markup
