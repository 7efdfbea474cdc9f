// The document check: markup, pictures, links and accessibility problems of an HTML page, as a
// list in page order. Runs on its own copy of the text, so that it can run off the thread that
// edits it.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "check/checkproblem.h"

namespace quorel {

// Elements nested deeper than this keep the page from the markup checker, whose parser recurses
// (and slows down with the square of the depth): the check says so instead. Hand-written pages
// stay far below it.
inline constexpr size_t kMarkupCheckerDepth = 2000;

// The problems of the page `text`, sorted by place, the rules switched off left out. Polls
// `cancel` and stops early (with what it has) once it is set. Never throws for bad input: a page
// that is not text gives one problem saying so.
std::vector<TCheckProblem> CheckDocument(std::string text, const TCheckOptions& options,
                                         const std::atomic<bool>& cancel);

}  // namespace quorel
