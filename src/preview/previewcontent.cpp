// Content types by file name and the live script placed into served pages.
#include "preview/previewcontent.h"

#include <QFileInfo>
#include <array>
#include <string_view>

namespace quorel::preview {

namespace {

struct TTypeRow {
  std::string_view Extension;
  const char* Type;
};

// The kinds a hand-written site links to; anything else goes out as plain bytes.
constexpr std::array kTypes{
    TTypeRow{"html", "text/html"},        TTypeRow{"htm", "text/html"},
    TTypeRow{"shtml", "text/html"},       TTypeRow{"xhtml", "application/xhtml+xml"},
    TTypeRow{"css", "text/css"},          TTypeRow{"js", "text/javascript"},
    TTypeRow{"mjs", "text/javascript"},   TTypeRow{"json", "application/json"},
    TTypeRow{"map", "application/json"},  TTypeRow{"txt", "text/plain"},
    TTypeRow{"xml", "application/xml"},   TTypeRow{"svg", "image/svg+xml"},
    TTypeRow{"png", "image/png"},         TTypeRow{"jpg", "image/jpeg"},
    TTypeRow{"jpeg", "image/jpeg"},       TTypeRow{"gif", "image/gif"},
    TTypeRow{"webp", "image/webp"},       TTypeRow{"avif", "image/avif"},
    TTypeRow{"bmp", "image/bmp"},         TTypeRow{"ico", "image/x-icon"},
    TTypeRow{"woff", "font/woff"},        TTypeRow{"woff2", "font/woff2"},
    TTypeRow{"ttf", "font/ttf"},          TTypeRow{"otf", "font/otf"},
    TTypeRow{"mp3", "audio/mpeg"},        TTypeRow{"ogg", "audio/ogg"},
    TTypeRow{"wav", "audio/wav"},         TTypeRow{"mp4", "video/mp4"},
    TTypeRow{"webm", "video/webm"},       TTypeRow{"pdf", "application/pdf"},
    TTypeRow{"wasm", "application/wasm"},
};

// Reload rather than swapping the body in place: a new body would leave the head (stylesheets,
// title, scripts the page runs) as it was, and scripts inside the body would not run again, so
// the page would no longer be what a browser shows for the text; a reload of an answer marked
// no-store shows exactly that, pictures and stylesheets included. The scroll position survives
// the reload in the tab's session storage. A page told that the document moved (saved under
// another name, or another document opened in the window) goes to its new address, keeping its
// scroll position too. Once a page is on its way it takes no further notice.
constexpr char kLiveScript[] =
    "<script>/* live preview */(function () {\n"
    "  var key = 'quorel-preview-scroll:' + location.pathname;\n"
    "  try {\n"
    "    var kept = sessionStorage.getItem(key);\n"
    "    if (kept) {\n"
    "      sessionStorage.removeItem(key);\n"
    "      var at = kept.split(',');\n"
    "      addEventListener('load', function () { scrollTo(+at[0], +at[1]); });\n"
    "    }\n"
    "  } catch (e) {}\n"
    "  var tries = 0, gone = false;\n"
    "  function listen() {\n"
    "    var channel = new WebSocket('ws' + location.href.slice(4).split('#')[0]);\n"
    "    channel.onopen = function () { tries = 0; };\n"
    "    channel.onmessage = function (notice) {\n"
    "      if (gone) return;\n"
    "      gone = true;\n"
    "      var moved = notice.data.indexOf('moved ') == 0;\n"
    "      var to = moved ? notice.data.slice(6) : location.href;\n"
    "      try {\n"
    "        var place = scrollX + ',' + scrollY;\n"
    "        sessionStorage.setItem('quorel-preview-scroll:' + new URL(to).pathname, place);\n"
    "      } catch (e) {}\n"
    "      if (moved) location.replace(to); else location.reload();\n"
    "    };\n"
    "    channel.onclose = function () {\n"
    "      if (gone) return;\n"
    "      tries += 1;\n"
    "      if (30 > tries) setTimeout(listen, 1000);\n"
    "    };\n"
    "  }\n"
    "  listen();\n"
    "})();</script>\n";

bool IsBodyEndAt(const QByteArray& page, qsizetype at) {
  static constexpr std::string_view kBodyEnd = "</body";
  if (at + qsizetype(kBodyEnd.size()) > page.size()) return false;
  for (size_t i = 0; i < kBodyEnd.size(); ++i) {
    char c = page[at + qsizetype(i)];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != kBodyEnd[i]) return false;
  }
  // "</bodyx" is another element; the end tag is followed by ">" or blanks.
  qsizetype after = at + qsizetype(kBodyEnd.size());
  return after < page.size() && (page[after] == '>' || page[after] == ' ' || page[after] == '\t' ||
                                 page[after] == '\n' || page[after] == '\r');
}

// Where the last body end tag starts, or -1. Looks back from the end, so a page of many
// megabytes costs only its tail in the usual case.
qsizetype LastBodyEnd(const QByteArray& page) {
  for (qsizetype at = page.lastIndexOf('<'); at >= 0;
       at = at > 0 ? page.lastIndexOf('<', at - 1) : -1) {
    if (IsBodyEndAt(page, at)) return at;
  }
  return -1;
}

}  // namespace

QByteArray ContentTypeFor(const QString& fileName) {
  const QByteArray extension = QFileInfo(fileName).suffix().toLower().toUtf8();
  for (const TTypeRow& row : kTypes) {
    if (std::string_view(extension.constData(), size_t(extension.size())) == row.Extension)
      return row.Type;
  }
  return "application/octet-stream";
}

bool IsHtmlPage(const QString& fileName) {
  const QByteArray type = ContentTypeFor(fileName);
  return type == "text/html" || type == "application/xhtml+xml";
}

bool IsTextType(const QByteArray& contentType) {
  return contentType.startsWith("text/") || contentType == "application/json" ||
         contentType == "application/xhtml+xml" || contentType == "application/xml" ||
         contentType == "image/svg+xml";
}

const QByteArray& LiveScript() {
  static const QByteArray script(kLiveScript);
  return script;
}

qsizetype LiveScriptPlace(const QByteArray& page) {
  const qsizetype at = LastBodyEnd(page);
  return at < 0 ? page.size() : at;
}

}  // namespace quorel::preview
