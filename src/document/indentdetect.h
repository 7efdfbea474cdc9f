// Tells from a document's own lines whether it is indented with tabs or with spaces, and by how
// many spaces a level.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorel {

class TCustomMemoSource;

struct TDetectedIndent {
  bool Tabs = false;
  // Spaces a level in a space-indented document; 0 when the lines do not tell (always for tabs).
  int Width = 0;
};

// Only the start of a document is looked at, so a huge one costs no more than a small one.
inline constexpr int kIndentedLinesLooked = 1000;
inline constexpr int kLinesLooked = 20000;

// The rule: among the first kIndentedLinesLooked indented lines (a line starting with a tab or
// a space and holding more than blanks; at most kLinesLooked lines are read), the document is
// tab-indented when more of them start with a tab than with a space, space-indented when more
// start with a space; a tie or no indented line tells nothing. The width of a space-indented
// document is the most common step (1 to 8 spaces) between the indentation of a line made of
// spaces and that of the line with text before it; on a tie the smaller step.
std::optional<TDetectedIndent> DetectIndent(int lineCount,
                                            const std::function<std::string(int y)>& lineAt);
std::optional<TDetectedIndent> DetectIndent(const TCustomMemoSource& store);

}  // namespace quorel
