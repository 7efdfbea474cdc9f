// The colouring thread's side and the walk's waiting.
#include "richtext/colouredlines.h"

#include <stdexcept>

#include "engine/memosource.h"

namespace quorel {

void TColouredLines::Publish(int ready) {
  ready_.store(ready, std::memory_order_release);
  ready_.notify_all();
}

void TColouredLines::ColourAll() {
  const int count = store_.LineCount();
  try {
    for (int y = 0; y < count; ++y) {
      store_.GetLineColors(y);
      if ((y + 1) % kBatch == 0) {
        if (stopped_.load(std::memory_order_relaxed)) return;
        Publish(y + 1);
      }
    }
  } catch (...) {
    // The walk is told before the exception leaves, so a waiting walk throws instead of blocking
    // forever.
    Publish(kFailed);
    throw;
  }
  done_.store(true, std::memory_order_release);
  Publish(count);
}

void TColouredLines::WaitSlowly(int y) {
  for (;;) {
    const int ready = ready_.load(std::memory_order_acquire);
    if (ready == kFailed) throw std::runtime_error("the lines could not be coloured");
    if (y < ready) return;
    // Sleeps until ready_ differs from the value just read, then checks again.
    ready_.wait(ready, std::memory_order_acquire);
  }
}

}  // namespace quorel
