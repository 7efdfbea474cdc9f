// The RGB values of the system colours the editor names (window, window text, highlight, button
// face, ...): on screen those of the desktop's palette, on paper the usual light ones.
#pragma once

#include "engine/fonttypes.h"

namespace quorel {

struct TSystemColors {
  static constexpr int kCount = 25;
  TColor Rgb[kCount];  // 0x00BBGGRR by system colour number

  // Black text on white, a navy selection and grey buttons: paper, and a light desktop.
  static const TSystemColors& Paper();
  // Whether text is drawn light on a dark window.
  bool Dark() const;
};

// The RGB value a colour shows as with these system colours; others are already RGB.
TColor ColorToRgb(TColor color, const TSystemColors& system);

}  // namespace quorel
