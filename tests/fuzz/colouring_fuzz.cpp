// Fuzz target for colouring arbitrary text with an arbitrary scheme: the input is a scheme file,
// then a NUL and the text to colour (without a NUL the scheme file colours its own text). A
// scheme that reads colours the text the same way whether it is coloured whole, typed line by
// line with the view asking for some lines' colours on the way, or built from the bottom up so
// that every new line re-colours the lines after it: colours and line states equal a fresh parse.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/memosource.h"
#include "engine/vrelerror.h"
#include "syntax/schemefile.h"
#include "syntax/syntaxparser.h"

namespace {

using namespace quorel;

constexpr size_t kMostLines = 48;

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (lines.size() < kMostLines) {
    size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

// Every line of `store` against a fresh parse of the same lines.
void CheckAgainstFresh(TMemoSource& store, TSyntaxParser& parser) {
  // The fresh store loads the stored lines themselves (Lines() would hand over tabs expanded).
  std::string text;
  for (int y = 0; y < store.LineCount(); ++y) text += (y > 0 ? "\n" : "") + store.RawLine(y);
  TMemoSource fresh;
  fresh.LoadFromBuffer(text);
  if (fresh.LineCount() != store.LineCount()) return;  // a line the loader splits otherwise
  for (int y = 0; y < store.LineCount(); ++y)
    if (fresh.RawLine(y) != store.RawLine(y) || fresh.IsUtf8() != store.IsUtf8()) return;
  fresh.SetSyntaxParser(&parser);
  store.EnsureParsed(store.LineCount() - 1);
  fresh.EnsureParsed(fresh.LineCount() - 1);
  if (fresh.LineCount() != store.LineCount()) __builtin_trap();
  for (int y = 0; y < store.LineCount(); ++y) {
    if (store.GetLineColors(y).view() != fresh.GetLineColors(y).view()) __builtin_trap();
    if (store.LineRecord(y)->EndState != fresh.LineRecord(y)->EndState) __builtin_trap();
  }
  fresh.SetSyntaxParser(nullptr);
}

// The view shows a few lines now and then: their colours are made before the rest.
void ShowSomeLines(TMemoSource& store, size_t step) {
  const int count = store.LineCount();  // an empty store has no line at all
  if (count > 0 && step % 3 == 0) store.GetLineColors(static_cast<int>(step * 7 % count));
}

void TypeLineByLine(const std::vector<std::string>& lines, TSyntaxParser& parser) {
  TMemoSource store;
  store.SetSyntaxParser(&parser);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int y = std::max(store.LineCount() - 1, 0);
    store.SetCaretPos(0, y);
    store.InsertTextKeepSelection(lines[i]);
    if (i + 1 < lines.size()) {
      store.SetCaretPos(store.LineLength(y), y);
      store.SplitLine();
    }
    ShowSomeLines(store, i);
  }
  CheckAgainstFresh(store, parser);
  store.SetSyntaxParser(nullptr);
}

void BuildFromTheBottom(const std::vector<std::string>& lines, TSyntaxParser& parser) {
  TMemoSource store;
  store.SetSyntaxParser(&parser);
  for (size_t i = lines.size(); i-- > 0;) {
    store.SetCaretPos(0, 0);
    if (i + 1 < lines.size()) store.SplitLine();
    store.SetCaretPos(0, 0);
    store.InsertTextKeepSelection(lines[i]);
    ShowSomeLines(store, i);
  }
  CheckAgainstFresh(store, parser);
  store.SetSyntaxParser(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  const std::string_view schemeText = input.substr(0, nul);
  const std::string_view text = nul == std::string_view::npos ? input : input.substr(nul + 1);
  TSyntaxParser parser;
  try {
    SchemeFromText(schemeText, parser.SyntaxScheme());
  } catch (const EVrelError&) {
    return 0;
  }
  parser.SchemeChanged();
  const std::vector<std::string> lines = LinesOf(text);
  TypeLineByLine(lines, parser);
  BuildFromTheBottom(lines, parser);
  return 0;
}
