// The markup checks a general HTML checker makes (unknown elements and attributes, required
// attributes, nesting, deprecated elements, accessibility), run through libtidy.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "check/checkproblem.h"

namespace quorel::check {

// The problems libtidy finds in `text`, with its own rule keys, except those about opening tags
// nothing closes and closing tags that close nothing (the element index reports those, so the
// list agrees with the marks in the editor) and about missing alt texts (reported by the
// picture rules). libtidy parses recursively: the caller keeps pages nested too deeply from it.
// Once `cancel` is set the rest of libtidy's messages are dropped.
std::vector<TCheckProblem> MarkupCheckerProblems(const std::string& text,
                                                 const TCheckOptions& options,
                                                 const std::atomic<bool>& cancel);

}  // namespace quorel::check
