// Bookmarks and how edits shift them.
#include "engine/bookmarks.h"

#include <algorithm>
#include <tuple>

namespace quorel {

// Number breaks ties, so two bookmarks at one spot always sort the same way.
void TBookmarkList::Sort() {
  std::sort(items_.begin(), items_.end(), [](const TBookmark& a, const TBookmark& b) {
    return std::tie(a.Y, a.X, a.Number) < std::tie(b.Y, b.X, b.Number);
  });
}

// Clearing first keeps at most one bookmark per number.
void TBookmarkList::Set(int number, int x, int y) {
  Clear(number);
  items_.push_back({x, y, number});
  Sort();
}

int TBookmarkList::Clear(int number) {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [number](const TBookmark& b) { return b.Number == number; });
  if (it == items_.end()) return -1;
  int y = it->Y;
  items_.erase(it);
  return y;
}

const TBookmark* TBookmarkList::Find(int number) const {
  for (const TBookmark& b : items_)
    if (b.Number == number) return &b;
  return nullptr;
}

// The list is sorted, so this returns the leftmost bookmark on the line.
int TBookmarkList::AtLine(int y) const {
  for (const TBookmark& b : items_)
    if (b.Y == y) return b.Number;
  return 0;
}

// A bookmark exactly at x moves too. For example, inserting 3 at x=5 moves X 5 to 8.
void TBookmarkList::ShiftInsert(int x, int y, int count) {
  for (TBookmark& b : items_)
    if (b.Y == y && b.X >= x) b.X += count;
  Sort();
}

// Only bookmarks past the deleted span [x, x+count) move. For example, with x=2 and count=3, X 5
// becomes 2, while X 3 stays at 3.
void TBookmarkList::ShiftDelete(int x, int y, int count) {
  for (TBookmark& b : items_)
    if (b.Y == y && b.X > x + count - 1) b.X -= count;
  Sort();
}

// For example, splitting at x=4 moves a bookmark at X 6 to the next line at X 2.
void TBookmarkList::ShiftSplit(int x, int y) {
  for (TBookmark& b : items_) {
    if (b.Y == y && b.X >= x) {
      b.Y += 1;
      b.X -= x;
    } else if (b.Y > y) {
      b.Y += 1;
    }
  }
  Sort();
}

void TBookmarkList::ShiftJoin(int y, int width) {
  for (TBookmark& b : items_) {
    if (b.Y == y + 1) {
      b.X += width;
      b.Y = y;
    } else if (b.Y > y + 1) {
      b.Y -= 1;
    }
  }
  Sort();
}

// Every bookmark from `at` on moves by the same amount, so the order is unchanged and no Sort is
// needed.
void TBookmarkList::ShiftLinesInserted(int at, int count) {
  for (TBookmark& b : items_)
    if (b.Y >= at) b.Y += count;
}

void TBookmarkList::ShiftLinesRemoved(int at, int count,
                                      const std::function<int(int y)>& lengthOf) {
  for (TBookmark& b : items_) {
    if (b.Y >= at + count) {
      b.Y -= count;
    } else if (b.Y >= at) {
      const int length = lengthOf(b.Y);
      if (b.X >= length) b.X -= length;
      b.Y = at;
    }
  }
  Sort();
}

}  // namespace quorel
