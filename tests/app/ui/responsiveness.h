// For tests that the window stays responsive on a large page: the page's size, and how long the
// event loop was held at most while the test waited for work done in the background or in idle
// time (a timer due every millisecond notes the longest gap between its runs).
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>

namespace quorel::test {

// The page size a test builds, in megabytes: the environment variable `name` when set (to
// measure at full size), else `otherwise`.
inline size_t PageMegabytes(const char* name, size_t otherwise) {
  return qEnvironmentVariableIsSet(name) ? static_cast<size_t>(qEnvironmentVariableIntValue(name))
                                         : otherwise;
}

struct TEventLoopHold {
  qint64 Longest = 0;  // the longest gap, in milliseconds
  qint64 Elapsed = 0;  // how long the wait took, in milliseconds
};

// Runs the event loop while `busy()` is true, for at most `limitMs`.
template <class TBusy>
TEventLoopHold HoldWhile(TBusy busy, qint64 limitMs = 300000) {
  TEventLoopHold hold;
  QElapsedTimer clock, since;
  QTimer tick;
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout,
                   [&] { hold.Longest = std::max(hold.Longest, since.restart()); });
  clock.start();
  since.start();
  tick.start();
  while (busy() && clock.elapsed() < limitMs) QApplication::processEvents();
  hold.Elapsed = clock.elapsed();
  return hold;
}

}  // namespace quorel::test
