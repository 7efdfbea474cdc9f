// Moving a stored window place onto the nearest screen.
#include "app/onscreenplace.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorel {

namespace {

// 64-bit edges: stored numbers near the ends of the int range must not overflow when added.
int64_t Right(const TScreenRect& r) { return int64_t{r.Left} + r.Width; }
int64_t Bottom(const TScreenRect& r) { return int64_t{r.Top} + r.Height; }

bool Inside(const TScreenRect& window, const TScreenRect& area) {
  return window.Left >= area.Left && window.Top >= area.Top && Right(window) <= Right(area) &&
         Bottom(window) <= Bottom(area);
}

int64_t Overlap(const TScreenRect& a, const TScreenRect& b) {
  const int64_t w = std::min(Right(a), Right(b)) - std::max<int64_t>(a.Left, b.Left);
  const int64_t h = std::min(Bottom(a), Bottom(b)) - std::max<int64_t>(a.Top, b.Top);
  return w > 0 && h > 0 ? w * h : 0;
}

// How far apart two rectangles are along both axes (0 on an axis where they overlap), squared.
int64_t GapSquared(const TScreenRect& a, const TScreenRect& b) {
  const int64_t dx = std::max<int64_t>({0, b.Left - Right(a), a.Left - Right(b)});
  const int64_t dy = std::max<int64_t>({0, b.Top - Bottom(a), a.Top - Bottom(b)});
  // Gaps beyond the int range are held there, so that squaring them stays in 64 bits.
  const int64_t limit = std::numeric_limits<int>::max();
  return std::min(dx, limit) * std::min(dx, limit) + std::min(dy, limit) * std::min(dy, limit);
}

const TScreenRect& NearestArea(const TScreenRect& window, const std::vector<TScreenRect>& areas) {
  const TScreenRect* best = &areas.front();
  for (const TScreenRect& area : areas) {
    const int64_t overlap = Overlap(window, area), bestOverlap = Overlap(window, *best);
    if (overlap > bestOverlap ||
        (overlap == 0 && bestOverlap == 0 && GapSquared(window, area) < GapSquared(window, *best)))
      best = &area;
  }
  return *best;
}

}  // namespace

TScreenRect OnScreenPlace(const TScreenRect& stored, const std::vector<TScreenRect>& screens) {
  std::vector<TScreenRect> areas;
  for (const TScreenRect& area : screens)
    if (area.Width > 0 && area.Height > 0) areas.push_back(area);
  if (areas.empty()) return stored;
  for (const TScreenRect& area : areas)
    if (Inside(stored, area)) return stored;
  const TScreenRect& area = NearestArea(stored, areas);
  TScreenRect place;
  place.Width = std::clamp(stored.Width, 1, area.Width);
  place.Height = std::clamp(stored.Height, 1, area.Height);
  place.Left =
      static_cast<int>(std::clamp<int64_t>(stored.Left, area.Left, Right(area) - place.Width));
  place.Top =
      static_cast<int>(std::clamp<int64_t>(stored.Top, area.Top, Bottom(area) - place.Height));
  return place;
}

}  // namespace quorel
