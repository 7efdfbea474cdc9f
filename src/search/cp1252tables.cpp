// Windows-1252 character tables: the library builds the ASCII part in the "C" locale, the
// code page's letters come from the program's own case mapping.
#include "search/cp1252tables.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstring>
#include <vector>

#ifndef _WIN32
#include <locale.h>
#endif

#include "engine/casemap.h"

namespace quorel {

namespace {

// The library reads the C library's character classes, which follow the locale: the user's
// locale would make the tables differ from machine to machine, so they are built in "C" for
// this thread only.
std::vector<unsigned char> TablesInCLocale() {
#ifndef _WIN32
  locale_t c = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  locale_t previous = c ? uselocale(c) : static_cast<locale_t>(0);
#endif
  const unsigned char* made = pcre2_maketables(nullptr);
#ifndef _WIN32
  if (c) {
    uselocale(previous);
    freelocale(c);
  }
#endif
  std::vector<unsigned char> tables(made, made + kCharacterTablesLength);
  pcre2_maketables_free(nullptr, made);
  return tables;
}

// Lower-case letters of the code page that have no upper case in it.
bool IsUncasedLetter(int c) {
  return c == 0x83 || c == 0xAA || c == 0xB5 || c == 0xBA || c == 0xDF;
}

void SetBit(unsigned char* bitmap, int c) {
  bitmap[c / 8] |= static_cast<unsigned char>(1 << (c % 8));
}
bool HasBit(const unsigned char* bitmap, int c) { return bitmap[c / 8] & (1 << (c % 8)); }

std::vector<unsigned char> BuildTables() {
  std::vector<unsigned char> t = TablesInCLocale();
  unsigned char* lower = &t[kLowerCaseTable];
  unsigned char* flip = &t[kFlipCaseTable];
  unsigned char* types = &t[kCharacterTypes];
  // The letters from 0x80 up take on what "g" and "G" have in the "C" tables: every class and
  // every character type a lower or an upper letter belongs to, so that \w, \b, [[:alpha:]]
  // and the others treat them as letters.
  for (int c = 0x80; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    const unsigned char up = static_cast<unsigned char>(UpperChar(ch));
    const unsigned char down = static_cast<unsigned char>(LowerChar(ch));
    const bool isLower = up != c || IsUncasedLetter(c);
    const bool isUpper = down != c;
    if (!isLower && !isUpper) continue;
    const int model = isLower ? 'g' : 'G';
    lower[c] = down;
    flip[c] = isLower ? up : down;
    types[c] = types[model];
    for (size_t k = 0; k < kClassBitmapCount; ++k) {
      unsigned char* bitmap = &t[kClassBitmaps + 32 * k];
      if (HasBit(bitmap, model)) SetBit(bitmap, c);
    }
  }
  return t;
}

}  // namespace

const unsigned char* Cp1252CharacterTables() {
  static const std::vector<unsigned char> tables = BuildTables();
  return tables.data();
}

}  // namespace quorel
