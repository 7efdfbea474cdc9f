// Positions and how edits shift them.
#include "engine/position.h"

#include <algorithm>

namespace quorel {

TPosition* TPositions::Add(int x, int y, TAllowUpdateEvent onAllowUpdate) {
  // The list owns each position; the returned pointer stays valid until Remove, and without a
  // handler the position never shifts.
  auto p = std::make_unique<TPosition>();
  p->X = x;
  p->Y = y;
  p->OnAllowUpdate = std::move(onAllowUpdate);
  items_.push_back(std::move(p));
  return items_.back().get();
}

void TPositions::Remove(TPosition* p) {
  // A pointer not in the list is ignored.
  auto it = std::find_if(items_.begin(), items_.end(), [p](auto& q) { return q.get() == p; });
  if (it != items_.end()) items_.erase(it);
}

void TPositions::Shift(TShiftKind kind, int cx, int cy, int count) {
  for (auto& item : items_) {
    TPosition& p = *item;
    // Positions without a handler or above the caret's line are skipped; the handler may veto the
    // column or line before the new values are kept.
    if (!p.OnAllowUpdate || p.Y < cy) continue;
    bool adjustX = true, adjustY = true;
    p.OnAllowUpdate(p, adjustX, adjustY);
    // "Right of the caret": the selection start counts from the caret's own column.
    bool atOrRight = p.Y == cy && (p.IsSelectionStart ? p.X >= cx : p.X > cx);
    int x = p.X, y = p.Y;
    switch (kind) {
      case TShiftKind::Insert:
        if (atOrRight) x += count;
        break;
      case TShiftKind::Delete:
        // Positions inside the deleted span collapse to the caret column: cx 4, X 6 and count 5
        // give 4.
        if (atOrRight) x = std::max(x - count, cx);
        break;
      case TShiftKind::Split:
        if (atOrRight) {
          // A split at column 3 moves a position at column 7 to column 4 of the next line.
          y += 1;
          x -= cx;
        } else if (p.Y > cy) {
          y += 1;
        }
        break;
      case TShiftKind::Join:
        if (p.Y == cy && p.X > cx)
          x = cx;
        else if (p.Y == cy + 1) {
          x += cx;
          y -= 1;
        } else if (p.Y > cy + 1) {
          y -= 1;
        }
        break;
    }
    if (adjustX) p.X = std::max(x, 0);
    if (adjustY) p.Y = std::max(y, 0);
  }
}

void TPositions::ShiftLinesInserted(int at, int count) {
  for (auto& item : items_) {
    TPosition& p = *item;
    if (!p.OnAllowUpdate || p.Y < at) continue;
    // Column 0 of line at stays unless it is a selection start.
    if (p.Y == at && p.X <= 0 && !p.IsSelectionStart) continue;
    bool adjustX = true, adjustY = true;
    p.OnAllowUpdate(p, adjustX, adjustY);
    if (adjustX) p.X = std::max(p.X, 0);
    if (adjustY) p.Y += count;
  }
}

void TPositions::ShiftLinesRemoved(int at, int count) {
  for (auto& item : items_) {
    TPosition& p = *item;
    if (!p.OnAllowUpdate || p.Y < at) continue;
    bool adjustX = true, adjustY = true;
    p.OnAllowUpdate(p, adjustX, adjustY);
    int x = p.X, y = p.Y - count;
    if (p.Y < at + count) {
      x = 0;
      y = at;
    }
    if (adjustX) p.X = std::max(x, 0);
    if (adjustY) p.Y = std::max(y, 0);
  }
}

// An empty handler vetoes nothing, so this position shifts with every edit.
TTempPosition::TTempPosition(TPositions& owner, int x, int y)
    : owner_(owner), pos_(owner.Add(x, y, [](TPosition&, bool&, bool&) {})) {}

}  // namespace quorel
