// Colouring and exporting at once: the thread that owns the store colours its lines in order
// (its listeners are told of each line there, as always) while the export walk, on a thread of
// its own, formats and writes the lines already coloured. A coloured line's record no longer
// changes while later lines are coloured, so the walk reads it without a lock.
#pragma once

#include <atomic>
#include <climits>

namespace quorel {

class TCustomMemoSource;

class TColouredLines {
 public:
  explicit TColouredLines(TCustomMemoSource& store) : store_(store) {}

  // Colours every line in order, telling the walk as lines are done; returns early once the
  // walk has stopped. On the store's thread. Whatever colouring throws is thrown after the
  // walk has been told.
  void ColourAll();
  // The walk gave up (its output could not be written): colouring need not go on.
  void Stop() { stopped_.store(true, std::memory_order_relaxed); }
  // How many lines, from the first, are coloured already (a few more may be).
  int Coloured() const {
    const int ready = ready_.load(std::memory_order_acquire);
    return ready == kFailed ? 0 : ready;
  }
  // Whether every line is coloured.
  bool AllColoured() const { return done_.load(std::memory_order_acquire); }
  // Returns once line y is coloured; throws when colouring failed before reaching it.
  void WaitFor(int y) {
    const int ready = ready_.load(std::memory_order_acquire);
    if (y >= ready || ready == kFailed) WaitSlowly(y);
  }

 private:
  static constexpr int kFailed = INT_MAX;
  // Lines are handed over in batches: telling the other thread costs more than a line.
  static constexpr int kBatch = 64;

  void WaitSlowly(int y);
  void Publish(int ready);

  TCustomMemoSource& store_;
  std::atomic<int> ready_{0};  // lines [0, ready_) are coloured; kFailed when colouring failed
  std::atomic<bool> stopped_{false};
  std::atomic<bool> done_{false};
};

}  // namespace quorel
