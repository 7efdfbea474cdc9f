// Character tables for Perl-compatible patterns over Windows-1252 text: which bytes are
// letters, digits and blanks, and which letters pair as upper and lower case.
#pragma once

#include <cstddef>

namespace quorel {

// The library's tables as built for the "C" locale, with the code page's letters (the Latin-1
// letters and S, Z and OE with caron or ligature, Y with diaeresis) added as letters and word
// characters and paired through the program's own Windows-1252 case mapping. Built once,
// never freed; the same on every machine whatever the user's locale.
const unsigned char* Cp1252CharacterTables();

// Where the parts of the tables lie, in bytes from their start: the lower-case table, the
// case-flipping table, the ten class bitmaps of 32 bytes each and the character types.
inline constexpr size_t kLowerCaseTable = 0;
inline constexpr size_t kFlipCaseTable = 256;
inline constexpr size_t kClassBitmaps = 512;
inline constexpr size_t kClassBitmapCount = 10;
inline constexpr size_t kCharacterTypes = kClassBitmaps + 32 * kClassBitmapCount;
inline constexpr size_t kCharacterTablesLength = kCharacterTypes + 256;

}  // namespace quorel
