// Colour scheme files.
#include "syntax/textstylefile.h"

#include <charconv>

#include "engine/strings.h"
#include "engine/vrelerror.h"
#include "platform/translate.h"

namespace quorel {

namespace {

// Splits on every comma and keeps empty fields, so "a,,b" gives "a", "" and "b", and an empty text
// gives one empty field. The last field runs to the end of the text, because `comma - start` with
// npos still takes the rest.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// Succeeds only when from_chars reads the whole string. A leading '-' is accepted, but a '+',
// spaces or trailing characters make it fail. An empty string fails even though it has no
// characters left over.
bool Number(const std::string& s, long long& value) {
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size() && !s.empty();
}

}  // namespace

// Writes one line per style: the name, '=', then seven comma-separated fields (font name, height,
// font colour, style bits, background colour, memo flag, upper-case flag), each line ending in
// CRLF. TextStylesFromText reads this same field order back.
std::string TextStylesToText(const TTextStyles& styles) {
  std::string out;
  for (const TTextStyle& s : styles.Items) {
    out += s.Name + "=" + s.Font.Name + "," + std::to_string(s.Font.Height) + "," +
           std::to_string(s.Font.Color) + "," + std::to_string(s.Font.Style.Bits()) + "," +
           std::to_string(s.Color) + "," + (s.UseMemoColor ? "1" : "0") + "," +
           (s.UpperCase ? "1" : "0") + "\r\n";
  }
  return out;
}

// Blank lines are skipped. Any other line must be a name, '=' and seven fields, or the whole load
// fails with that line's 1-based number. For example, "Comment=Arial,10,0,2,0,0,1" gives name
// "Comment", height 10, style bits 2 and UpperCase true.
TTextStyles TextStylesFromText(const std::string& text) {
  TTextStyles styles;
  std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    auto bad = [&] {
      return EVrelError(
          Arg(Translate("SyntaxScheme", "Not a colour scheme file: line %1 is not a style"),
              {std::to_string(i + 1)}));
    };
    size_t equals = line.find('=');
    // Only the first '=' splits, so the font name may contain '='. An '=' at position 0 would give
    // an empty style name and is refused.
    if (equals == std::string::npos || equals == 0) throw bad();
    std::vector<std::string> f = Fields(line.substr(equals + 1));
    long long height, color, style, back, memo, upper;
    // The flag fields take any integer and treat nonzero as true. Height, both colours and the
    // style bits must fall within the ranges below.
    if (f.size() != 7 || f[0].empty() || !Number(f[1], height) || !Number(f[2], color) ||
        !Number(f[3], style) || !Number(f[4], back) || !Number(f[5], memo) ||
        !Number(f[6], upper) || height < -1000 || height > 1000 || color < 0 ||
        color > 0xFFFFFFFFLL || back < 0 || back > 0xFFFFFFFFLL || style < 0 || style > 15)
      throw bad();
    TTextStyle s;
    s.Name = line.substr(0, equals);
    s.Font.Name = f[0];
    s.Font.Height = static_cast<int>(height);
    s.Font.Color = static_cast<TColor>(color);
    s.Font.Style = TFontStyles::FromBits(static_cast<uint32_t>(style));
    s.Color = static_cast<TColor>(back);
    s.UseMemoColor = memo != 0;
    s.UpperCase = upper != 0;
    styles.Items.push_back(s);
  }
  // A text that is empty or holds only blank lines is refused as well.
  if (styles.Items.empty())
    throw EVrelError(Translate("SyntaxScheme", "Not a colour scheme file: it holds no styles"));
  return styles;
}

}  // namespace quorel
