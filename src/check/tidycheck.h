// The markup checks a general HTML checker makes (unknown elements and attributes, required
// attributes, nesting, deprecated elements, accessibility), run through libtidy.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "check/checkproblem.h"

namespace quorel::check {

// How much of the page libtidy may read. libtidy parses recursively, so elements nested too
// deeply would overflow its stack: the walk over the tags, which runs beside it and faster,
// moves the limit on past every stretch it has found nested no deeper than libtidy can take,
// and stops it where the nesting goes deeper. libtidy waits at the limit.
class TReadLimit {
 public:
  // The bytes before `end` may be read.
  void Advance(size_t end);
  // Every byte may be read.
  void Finish();
  // No byte beyond what Advance allowed may be read.
  void Stop();
  // Waits until byte `at` may be read or no more will be; returns the end of what may be read.
  size_t WaitBeyond(size_t at);

 private:
  std::mutex mutex_;
  std::condition_variable moved_;
  size_t end_ = 0;
  bool done_ = false;
};

// The problems libtidy finds in `text`, with its own rule keys, except those about opening tags
// nothing closes and closing tags that close nothing (the element index reports those, so the
// list agrees with the marks in the editor) and about missing alt texts (reported by the
// picture rules). It reads the page as far as `limit` lets it (all of it when there is none).
// Once `cancel` is set the rest of libtidy's messages are dropped.
std::vector<TCheckProblem> MarkupCheckerProblems(const std::string& text,
                                                 const TCheckOptions& options,
                                                 const std::atomic<bool>& cancel,
                                                 TReadLimit* limit = nullptr);

}  // namespace quorel::check
