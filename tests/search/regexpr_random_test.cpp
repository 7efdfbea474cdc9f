// Random patterns checked against the small reference matcher written separately from the
// program's (tests/support/regexprreference.h).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "search/regexpr.h"
#include "support/regexprreference.h"

namespace quorel {
namespace {

using namespace test;

TEST(RegExprDifferential, RandomPatternsAgreeWithReference) {
  std::mt19937 rng(20261209);
  TPatternMaker gen([&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); });
  int compared = 0, found = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::vector<TNode> nodes = gen.Pattern();
    const std::string pattern = Render(nodes);
    const bool cs = gen.Pick(2) == 0;
    TRegExpr re(pattern, cs);
    for (int t = 0; t < 6; ++t) {
      const std::string text = gen.Text();
      const int n = static_cast<int>(text.size());
      for (int start = 0; start <= n + 1; ++start) {
        for (bool forward : {true, false}) {
          int s1 = start, l1 = -1, s2 = start, l2 = -1;
          const bool f1 = re.Find(text, s1, forward, l1);
          const bool f2 = ReferenceFind(nodes, pattern, cs, text, s2, forward, l2);
          ASSERT_EQ(f1, f2) << pattern << " on '" << text << "' from " << start
                            << (forward ? " forward" : " backward") << (cs ? " with case" : "");
          ASSERT_EQ(s1, s2) << pattern << " on '" << text << "' from " << start;
          if (f1) {
            ASSERT_EQ(l1, l2) << pattern << " on '" << text << "' from " << start;
          }
          ++compared;
          found += f1;
        }
      }
    }
  }
  // The generator must produce a fair share of both outcomes for the comparison to mean much.
  EXPECT_GT(found, compared / 10);
  EXPECT_LT(found, compared * 9 / 10);
}

}  // namespace
}  // namespace quorel
