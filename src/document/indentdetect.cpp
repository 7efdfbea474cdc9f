// Counting how the first indented lines of a document start.
#include "document/indentdetect.h"

#include <array>
#include <cstdlib>

#include "engine/memosource.h"

namespace quorel {

std::optional<TDetectedIndent> DetectIndent(int lineCount,
                                            const std::function<std::string(int y)>& lineAt) {
  constexpr int kMaxStep = 8;
  int tabLines = 0;
  int spaceLines = 0;
  std::array<int, kMaxStep + 1> steps{};
  int previous = -1;  // spaces before the text of the last line with text; -1 after a tab
  for (int y = 0; y < lineCount && y < kLinesLooked && tabLines + spaceLines < kIndentedLinesLooked;
       ++y) {
    std::string line = lineAt(y);
    size_t text = line.find_first_not_of(" \t");
    if (text == std::string::npos) continue;  // blank lines say nothing about indentation
    bool spacesOnly = line.find('\t') >= text;
    if (line[0] == '\t') ++tabLines;
    if (line[0] == ' ') ++spaceLines;
    int indent = spacesOnly ? static_cast<int>(text) : -1;
    if (indent >= 0 && previous >= 0) {
      int step = std::abs(indent - previous);
      if (step > 0 && step <= kMaxStep) ++steps[static_cast<size_t>(step)];
    }
    previous = indent;
  }
  if (tabLines == spaceLines) return std::nullopt;
  TDetectedIndent found;
  found.Tabs = tabLines > spaceLines;
  if (!found.Tabs) {
    for (int step = 1; step <= kMaxStep; ++step)
      if (steps[static_cast<size_t>(step)] > steps[static_cast<size_t>(found.Width)])
        found.Width = step;
  }
  return found;
}

std::optional<TDetectedIndent> DetectIndent(const TCustomMemoSource& store) {
  return DetectIndent(store.LineCount(), [&store](int y) { return store.RawLine(y); });
}

}  // namespace quorel
