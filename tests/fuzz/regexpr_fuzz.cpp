// Fuzz target for the pattern compiler and matcher: the input's bytes choose a small pattern of
// the kinds the reference matcher handles, the case rule and a few short lines; on every line,
// from every start column and in both directions, the matcher finds what the reference finds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "search/regexpr.h"
#include "support/regexprreference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorel;
  using namespace quorel::test;
  size_t next = 0;
  // Each choice takes one byte; once they run out every choice is the first.
  TPatternMaker maker([&](int n) { return next < size ? data[next++] % n : 0; });
  const std::vector<TNode> nodes = maker.Pattern();
  const std::string pattern = Render(nodes);
  const bool caseSensitive = maker.Pick(2) == 0;
  TRegExpr re(pattern, caseSensitive);
  for (int t = 0; t < 3; ++t) {
    const std::string text = maker.Text();
    const int n = static_cast<int>(text.size());
    for (int start = 0; start <= n + 1; ++start) {
      for (bool forward : {true, false}) {
        int s1 = start, l1 = -1, s2 = start, l2 = -1;
        bool f1 = false;
        try {
          f1 = re.Find(text, s1, forward, l1);
        } catch (const ERegExprTooComplex&) {
          return 0;  // a long chain of repeats outgrew the step budget: the search stops, as meant
        }
        const bool f2 = ReferenceFind(nodes, pattern, caseSensitive, text, s2, forward, l2);
        if (f1 != f2 || s1 != s2 || (f1 && l1 != l2)) __builtin_trap();
      }
    }
  }
  return 0;
}
