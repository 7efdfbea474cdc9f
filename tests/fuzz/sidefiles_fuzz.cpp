// Fuzz target for the side files the program reads as lines: any bytes read as "Items.txt",
// "Popup.txt" and "Custom.txt".
// - Items.txt: a tree that reads writes back to a file that reads as the same tree; a file that
//   is refused keeps exactly the nodes of the lines before the faulty one but the top-level
//   branch that line cuts short, and that line is a depth jump of more than one level.
// - Popup.txt: every completion is one line without its line end, and the list written one a
//   line reads as the same list.
// - Custom.txt: the custom text loads into a store that saves the same bytes, and what "Insert
//   Text" takes (the text before its first NUL) is well-formed UTF-8 in a UTF-8 document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memosource.h"
#include "engine/strings.h"
#include "engine/utf8.h"
#include "palettes/itemtree.h"

namespace {

using namespace quorel;

// No caption starts with a blank (that is its depth) or holds a line end; all are UTF-8.
void CheckCaptions(const TItemTree& nodes) {
  for (const TItemNode& node : nodes) {
    const std::string& c = node.Caption;
    if (!c.empty() && (c[0] == ' ' || c[0] == '\t')) __builtin_trap();
    if (c.find_first_of("\r\n") != std::string::npos || !IsValidUtf8(c)) __builtin_trap();
    CheckCaptions(node.Children);
  }
}

// The text of the lines before line `number` (1-based), each with its line end.
std::string_view LinesBefore(std::string_view text, int number) {
  size_t start = 0;
  for (int line = 1; line < number; ++line) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) __builtin_trap();  // the faulty line must exist
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return text.substr(0, start);
}

void CheckItems(std::string_view bytes) {
  const TItemsLoad load = ParseItemsFile(bytes);
  CheckCaptions(load.Tree);
  if (load.Ok) {
    if (load.FailedLine != 0) __builtin_trap();
    const std::string written = WriteItemsFile(load.Tree);
    const TItemsLoad again = ParseItemsFile(written);
    if (!again.Ok || again.Tree != load.Tree || WriteItemsFile(again.Tree) != written)
      __builtin_trap();
    return;
  }
  if (load.FailedLine < 2) __builtin_trap();  // the first line is always top level
  const std::string text = MakeValidUtf8(bytes);
  TItemsLoad before = ParseItemsFile(LinesBefore(text, load.FailedLine));
  if (!before.Ok || before.Tree.empty()) __builtin_trap();
  // The faulty line goes at least two levels deeper than the node made just before it.
  std::string_view rest = std::string_view(text).substr(LinesBefore(text, load.FailedLine).size());
  size_t depth = std::min(rest.find_first_not_of(" \t"), rest.size());
  size_t lastDepth = 0;
  for (const TItemTree* level = &before.Tree; !level->empty() && !level->back().Children.empty();
       level = &level->back().Children)
    ++lastDepth;
  if (load.FailedDepth != depth || load.LastDepth != lastDepth) __builtin_trap();
  before.Tree.pop_back();
  if (before.Tree != load.Tree) __builtin_trap();
  if (depth < lastDepth + 2) __builtin_trap();
}

void CheckPopup(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  size_t total = 0;
  for (const std::string& line : lines) {
    if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    total += line.size();
  }
  size_t ends = 0;
  for (char c : bytes) ends += c == '\r' || c == '\n';
  if (total + ends != bytes.size()) __builtin_trap();  // nothing but line ends is dropped
  std::string written;
  for (const std::string& line : lines) written += line + "\r\n";
  if (SplitLines(written) != lines) __builtin_trap();
}

void CheckCustom(std::string_view bytes) {
  TMemoSource store;
  store.LoadFromBuffer(bytes);
  const std::string saved = store.SaveToString();
  if (saved != bytes) __builtin_trap();
  TMemoSource again;
  again.LoadFromBuffer(saved);
  if (again.LineCount() != store.LineCount()) __builtin_trap();
  for (int y = 0; y < store.LineCount(); ++y)
    if (again.RawLine(y) != store.RawLine(y)) __builtin_trap();
  const std::string_view inserted = bytes.substr(0, bytes.find('\0'));
  if (!IsValidUtf8(FromUtf8(inserted, true))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckItems(bytes);
  CheckPopup(bytes);
  CheckCustom(bytes);
  return 0;
}
