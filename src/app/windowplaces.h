// Where a new main window goes among the windows already open, where its items palette goes
// when it has no place of its own, and a stored place kept on the screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace quorel {

// The place for a window whose frame stands at `frame` (its stored place) when other windows
// stand at `taken` (their top-left corners): the first step of a cascade from the stored place,
// `step` pixels right and down each, that no other window holds. The cascade starts over at the
// stored place where the next step would leave `area`, the screen's available area.
QPoint CascadePlace(const QRect& frame, const std::vector<QPoint>& taken, int step,
                    const QRect& area);

// The items palette's place for a window whose frame is `window`: beside it on the right when
// `area` has room there, else on the left, else inside the window at its right, clear of the
// view's vertical scroll bar (`scrollBar` pixels wide at the window's right edge).
QPoint PalettePlace(const QRect& window, const QSize& palette, int scrollBar, const QRect& area);

// `stored` moved onto the screens' available areas as OnScreenPlace (app/onscreenplace.h) says.
QRect OnScreen(const QRect& stored);

}  // namespace quorel
