// The system colours the editor names (window, window text, highlight, button face, ...) as the
// desktop's palette has them, so that the view follows a dark or a light desktop.
#pragma once

#include <QPalette>

#include "engine/systemcolors.h"

namespace quorel {

TSystemColors SystemColorsOf(const QPalette& palette);

}  // namespace quorel
