// Keeping a window's stored place on a screen: a settings file may hold any numbers, and a window
// placed from them must still be seen and reached. Plain arithmetic on rectangles, free of Qt.
#pragma once

#include <vector>

namespace quorel {

struct TScreenRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TScreenRect&) const = default;
};

// The place for a window stored at `stored` among screens whose available areas are `areas`:
// a window wholly inside one area stays where it is; any other is moved onto the area it
// overlaps most (none overlapped: the area nearest to it), its size held to that area's size.
// Without areas the stored place stands.
TScreenRect OnScreenPlace(const TScreenRect& stored, const std::vector<TScreenRect>& areas);

}  // namespace quorel
