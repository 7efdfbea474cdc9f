// RTF output: escaped text and the groups the export opens and closes.
#include "richtext/rtfexporter.h"

#include <array>
#include <charconv>

#include "engine/utf8.h"

namespace quorel {

namespace {

void AppendUnicode(std::string& out, char32_t cp) {
  auto unit = [&](unsigned value) {
    // RTF numbers are signed 16-bit: units above 32767 are written negative.
    int n = value > 32767 ? static_cast<int>(value) - 65536 : static_cast<int>(value);
    out.append("\\u").append(std::to_string(n)).append("?");
  };
  if (cp > 0xFFFF) {
    cp -= 0x10000;
    unit(0xD800 + static_cast<unsigned>(cp >> 10));
    unit(0xDC00 + static_cast<unsigned>(cp & 0x3FF));
  } else {
    unit(static_cast<unsigned>(cp));
  }
}

}  // namespace

namespace {

// What a byte is to the escaping: 0 nothing, 1 escaped, 2 a byte beyond ASCII (a character
// written as \uN? in UTF-8 text).
constexpr std::array<unsigned char, 256> ClassTable() {
  std::array<unsigned char, 256> table{};
  for (size_t c = 0x80; c < 256; ++c) table[c] = 2;
  for (unsigned char c : {'\t', '\\', '{', '}'}) table[c] = 1;
  return table;
}
constexpr std::array<unsigned char, 256> kClasses = ClassTable();

}  // namespace

void TVrelRTFExporter::EscapeText(std::string_view s, std::string& escaped) {
  // Bytes that need nothing are copied a stretch at a time.
  const unsigned char high = Utf8 ? 2 : 3;  // 3: no byte is of that kind
  const size_t size = s.size();
  size_t plain = 0;
  size_t i = 0;
  for (;;) {
    while (i < size) {
      const unsigned char kind = kClasses[static_cast<unsigned char>(s[i])];
      if (kind == 1 || kind == high) break;
      ++i;
    }
    if (i >= size) break;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    escaped.append(s.data() + plain, i - plain);
    if (c >= 0x80) {
      char32_t cp;
      i += static_cast<size_t>(DecodeUtf8(s, i, cp));
      AppendUnicode(escaped, cp);
    } else {
      if (c == '\t') {
        escaped.append("\\tab ");
      } else {
        escaped += '\\';
        escaped += static_cast<char>(c);
      }
      ++i;
    }
    plain = i;
  }
  escaped.append(s.data() + plain, size - plain);
}

std::unique_ptr<TVrelExporter> TVrelRTFExporter::Fork(std::string& out) const {
  if (!list_.AreTablesComplete()) return nullptr;
  return ForkEntered(out);
}

std::unique_ptr<TVrelExporter> TVrelRTFExporter::ForkEntered(std::string& out) const {
  auto fork = std::make_unique<TVrelRTFExporter>(out);
  fork->Utf8 = Utf8;
  fork->list_.ContinueFrom(list_);
  return fork;
}

void TVrelRTFExporter::NewLine() {
  list_.OpenGroup("line");
  list_.CloseGroup();
}

void TVrelRTFExporter::BeginFontName(const std::string& name, int charset) {
  list_.FontGroup(name, charset);
}

void TVrelRTFExporter::BeginFontSize(int points) {
  char keyword[16] = "fs";  // half-points
  list_.OpenGroup({keyword, std::to_chars(keyword + 2, keyword + sizeof keyword, 2 * points).ptr});
}

void TVrelRTFExporter::BeginDocument(const std::string&) {
  list_.OpenGroup("rtf1\\ansi");
  list_.OpenGroup("plain");
}

void TVrelRTFExporter::EndDocument() {
  list_.CloseGroup();
  list_.CloseGroup();
  list_.Finish();
}

}  // namespace quorel
