#include "engine/systemcolors.h"

namespace quorel {

const TSystemColors& TSystemColors::Paper() {
  static const TSystemColors paper{{
      0xC8C8C8,  // scroll bar
      0x000000,  // desktop
      0xD1B499,  // active caption
      0xDBCDBF,  // inactive caption
      0xF0F0F0,  // menu
      0xFFFFFF,  // window
      0x646464,  // window frame
      0x000000,  // menu text
      0x000000,  // window text
      0x000000,  // caption text
      0xB4B4B4,  // active border
      0xFCF7F4,  // inactive border
      0xABABAB,  // application work space
      0x800000,  // highlight (navy)
      0xFFFFFF,  // highlight text
      0xF0F0F0,  // button face
      0xA0A0A0,  // button shadow
      0x808080,  // grey text
      0x000000,  // button text
      0x000000,  // inactive caption text
      0xFFFFFF,  // button highlight
      0x696969,  // 3D dark shadow
      0xE3E3E3,  // 3D light
      0x000000,  // tooltip text
      0xE1FFFF,  // tooltip background
  }};
  return paper;
}

bool TSystemColors::Dark() const {
  auto luma = [](TColor rgb) { return 299 * RedOf(rgb) + 587 * GreenOf(rgb) + 114 * BlueOf(rgb); };
  return luma(Rgb[8]) > luma(Rgb[5]);
}

TColor ColorToRgb(TColor color, const TSystemColors& system) {
  if (!(color & clSystemColor)) return color & 0xFFFFFF;
  const TColor index = color & 0xFF;
  // Silver for a number no desktop names.
  return index < TSystemColors::kCount ? system.Rgb[index] : 0xC0C0C0;
}

TColor ColorToRgb(TColor color) { return ColorToRgb(color, TSystemColors::Paper()); }

}  // namespace quorel
