// The arithmetic of window places: a cascade of main windows and the items palette beside one.
#include "app/windowplaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

#include "app/onscreenplace.h"

namespace quorel {

namespace {

// A window's frame edges are not known before it is shown: this much room is kept for them.
constexpr int kFrameRoom = 8;

bool Holds(const std::vector<QPoint>& taken, QPoint place, int step) {
  return std::any_of(taken.begin(), taken.end(), [&](QPoint corner) {
    return std::abs(corner.x() - place.x()) < step / 2 + 1 &&
           std::abs(corner.y() - place.y()) < step / 2 + 1;
  });
}

}  // namespace

QPoint CascadePlace(const QRect& frame, const std::vector<QPoint>& taken, int step,
                    const QRect& area) {
  step = std::max(step, 1);
  // The steps that keep the whole window inside the area (at least the stored place itself).
  int steps = 1;
  while (steps < 64 && area.contains(frame.translated(steps * step, steps * step))) ++steps;
  for (int k = 0; k < steps; ++k) {
    QPoint place = frame.topLeft() + QPoint(k * step, k * step);
    if (!Holds(taken, place, step)) return place;
  }
  // Every step is held: the windows pile up again from the start, one step a window.
  int k = static_cast<int>(taken.size()) % steps;
  return frame.topLeft() + QPoint(k * step, k * step);
}

QPoint PalettePlace(const QRect& window, const QSize& palette, int scrollBar, const QRect& area) {
  const int top = std::clamp(window.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - palette.height()));
  const int right = window.right() + 1 + kFrameRoom;
  if (right + palette.width() <= area.right() + 1) return {right, top};
  const int left = window.left() - kFrameRoom - palette.width();
  if (left >= area.left()) return {left, top};
  // No room beside it: inside, left of the scroll bar, as far right as the screen lets it be.
  const int inside =
      std::min(window.right() + 1 - kFrameRoom - scrollBar, area.right() + 1) - palette.width() - 2;
  return {std::max(inside, area.left()), top};
}

QRect OnScreen(const QRect& stored) {
  std::vector<TScreenRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect a = screen->availableGeometry();
    areas.push_back({a.x(), a.y(), a.width(), a.height()});
  }
  const TScreenRect place =
      OnScreenPlace({stored.x(), stored.y(), stored.width(), stored.height()}, areas);
  return {place.Left, place.Top, place.Width, place.Height};
}

}  // namespace quorel
