// HTML output: tags, escaped text and colours.
#include "richtext/htmlexporter.h"

#include <array>

#include "engine/encoding.h"
#include "engine/utf8.h"

namespace quorel {

int HtmlFontSize(int points) {
  if (points >= 1 && points <= 8) return 1;
  if (points >= 9 && points <= 11) return 2;
  if (points >= 12 && points <= 13) return 3;
  if (points >= 14 && points <= 17) return 4;
  if (points >= 18 && points <= 23) return 5;
  if (points >= 24 && points <= 35) return 6;
  return 7;
}

namespace {

// "#RRGGBB" for the colour, in the 7 characters at `out`.
void HtmlColorText(TColor color, char* out) {
  static const char digits[] = "0123456789ABCDEF";
  TColor rgb = ColorToRgb(color);
  *out++ = '#';
  for (int part : {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)}) {
    *out++ = digits[part >> 4];
    *out++ = digits[part & 15];
  }
}

// The entity for each byte that needs one, else empty.
constexpr std::array<std::string_view, 256> EntityTable() {
  std::array<std::string_view, 256> table{};
  table[' '] = "&nbsp;";
  table['"'] = "&quot;";
  table['&'] = "&amp;";
  table['<'] = "&lt;";
  table['>'] = "&gt;";
  return table;
}
constexpr std::array<std::string_view, 256> kEntities = EntityTable();

// What a byte is to the escaping: 0 nothing, 1 an entity, 2 a byte beyond ASCII.
constexpr std::array<unsigned char, 256> ClassTable() {
  std::array<unsigned char, 256> table{};
  for (size_t c = 0; c < 256; ++c) table[c] = c >= 0x80 ? 2 : !kEntities[c].empty();
  return table;
}
constexpr std::array<unsigned char, 256> kClasses = ClassTable();

// Appends `s` with entities to `escaped`; false (having appended part of it) at the first byte
// beyond ASCII that does not start a whole UTF-8 character when `utf8` is set.
bool EscapeValid(std::string_view s, bool utf8, std::string& escaped) {
  // Bytes that need nothing are copied a stretch at a time.
  const size_t size = s.size();
  size_t plain = 0;
  size_t i = 0;
  for (;;) {
    while (i < size && kClasses[static_cast<unsigned char>(s[i])] == 0) ++i;
    if (i >= size) break;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      char32_t cp;
      const int length = utf8 ? DecodeUtf8(s, i, cp) : 1;
      if (utf8 && length == 1) return false;
      i += static_cast<size_t>(length);
      continue;
    }
    escaped.append(s.data() + plain, i - plain);
    escaped.append(kEntities[c]);
    plain = ++i;
  }
  escaped.append(s.data() + plain, size - plain);
  return true;
}

}  // namespace

std::string HtmlColor(TColor color) {
  std::string text(7, '#');
  HtmlColorText(color, text.data());
  return text;
}

void TVrelHTMLExporter::EscapeText(std::string_view s, std::string& escaped) {
  const size_t start = escaped.size();
  if (EscapeValid(s, Utf8, escaped)) return;
  // The page says it is UTF-8, and a reader takes a page with one stray byte for another
  // character set as a whole: a stray byte of the text is written as the character it stands
  // for in Windows-1252.
  escaped.resize(start);
  const std::string valid = MakeValidUtf8(s);
  EscapeValid(valid, false, escaped);
}

std::unique_ptr<TVrelExporter> TVrelHTMLExporter::Fork(std::string& out) const {
  auto fork = std::make_unique<TVrelHTMLExporter>(out);
  fork->Utf8 = Utf8;
  fork->lastTag_ = lastTag_;
  return fork;
}

void TVrelHTMLExporter::AttributeTag(std::string_view name, std::string_view attribute,
                                     std::string_view value) {
  if (!lastTag_.empty() && lastTag_ != name) out_.append("\r\n");
  lastTag_ = name;
  out_ += '<';
  out_.append(name);
  if (!value.empty()) {
    out_ += ' ';
    out_.append(attribute);
    out_.append("=\"");
    out_.append(value);
    out_ += '"';
  }
  out_ += '>';
}

void TVrelHTMLExporter::BeginFontName(const std::string& name, int) {
  AttributeTag("font", "face", name);
}

void TVrelHTMLExporter::BeginFontSize(int points) {
  const char size = static_cast<char>('0' + HtmlFontSize(points));  // 1 to 7
  AttributeTag("font", "SIZE", std::string_view(&size, 1));
}

void TVrelHTMLExporter::ColorTag(std::string_view name, std::string_view attribute, TColor color) {
  char text[7];
  HtmlColorText(color, text);
  AttributeTag(name, attribute, std::string_view(text, sizeof text));
}

void TVrelHTMLExporter::BeginColor(TColor color) { ColorTag("font", "color", color); }

void TVrelHTMLExporter::BeginBody(TColor color) { ColorTag("Body", "BGCOLOR", color); }

void TVrelHTMLExporter::BeginDocument(const std::string& title) {
  // A UTF-8 page says so, or a browser would read its bytes in the reader's own code page.
  out_.append(Utf8 ? "<Html><Head><meta charset=\"utf-8\"></Head><Title>"
                   : "<Html><Head></Head><Title>");
  out_.append(title);
  out_.append("</Title><Body>");
  BeginFontName("Times New Roman", DEFAULT_CHARSET);
}

}  // namespace quorel
