// HTML colour codes and custom colour slots.
#include "palettes/colorcodes.h"

#include "platform/translate.h"

namespace quorel {

namespace {

// Digits 1 to 9 and upper-case A to F give their value; '0' and every other character fall through
// to 0.
int HexDigitValue(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

void AppendHexPair(std::string& out, uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[value >> 4];
  out += kDigits[value & 0xF];
}

}  // namespace

int HexPairValue(char high, char low) { return 16 * HexDigitValue(high) + HexDigitValue(low); }

// Gives "#RRGGBB" in upper-case hex, high nibble first: {255, 128, 0} becomes "#FF8000".
std::string ColorCode(TRgb color) {
  std::string code = "#";
  AppendHexPair(code, color.Red);
  AppendHexPair(code, color.Green);
  AppendHexPair(code, color.Blue);
  return code;
}

// The "#" at byte 0 is skipped and bytes 1 to 6 are read as three pairs: "#1A2B3C" gives 26, 43,
// 60. Anything shorter gives a default TRgb.
TRgb DecodeColorCode(std::string_view code) {
  if (code.size() < 7) return {};
  auto pair = [code](size_t at) {
    return static_cast<uint8_t>(HexPairValue(code[at], code[at + 1]));
  };
  return {pair(1), pair(3), pair(5)};
}

// A slot counts only with a name and a code of exactly 7 bytes, the length of "#RRGGBB".
bool SlotInUse(const std::string& name, const std::string& value) {
  return !name.empty() && value.size() == 7;
}

// Clears both strings of every slot not in use, so a name without a code, or a code without a
// name, is dropped.
void NormaliseSlots(TSlotStrings& names, TSlotStrings& values) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (SlotInUse(names[i], values[i])) continue;
    names[i].clear();
    values[i].clear();
  }
}

std::string OrdinalSuffix(int n) {
  switch (n) {
    case 1:
      return QUOREL_TRANSLATE_NOOP("ColorPalette", "st");
    case 2:
      return QUOREL_TRANSLATE_NOOP("ColorPalette", "nd");
    case 3:
      return QUOREL_TRANSLATE_NOOP("ColorPalette", "rd");
    default:
      return QUOREL_TRANSLATE_NOOP("ColorPalette", "th");
  }
}

// Red goes to the low byte: {0x12, 0x34, 0x56} becomes 0x563412. FromBgr reverses it and ignores
// bits above the third byte.
unsigned ToBgr(TRgb color) {
  return unsigned{color.Red} | unsigned{color.Green} << 8 | unsigned{color.Blue} << 16;
}

TRgb FromBgr(unsigned bgr) {
  return {static_cast<uint8_t>(bgr & 0xFF), static_cast<uint8_t>((bgr >> 8) & 0xFF),
          static_cast<uint8_t>((bgr >> 16) & 0xFF)};
}

}  // namespace quorel
