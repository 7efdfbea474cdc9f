// Replacement texts of Perl-compatible searches: $-references, literal dollars and mistakes.
#include "search/replacement.h"

#include <gtest/gtest.h>

#include "engine/vrelerror.h"

namespace quorel {
namespace {

// Group n captured "<n>"; group 2 is called "tag".
std::string Expand(const std::string& text, int groupCount = 3) {
  // The name lookup gives group 2 for "tag" and -1, meaning no such group, for any other name;
  // groupCount is the highest number a reference may use.
  TReplacement r(text, groupCount, [](const std::string& name) { return name == "tag" ? 2 : -1; });
  // Group n expands to <n>, so the output shows which reference went where.
  return r.Expand([](int n) { return "<" + std::to_string(n) + ">"; });
}

std::string Error(const std::string& text) {
  try {
    Expand(text);
  } catch (const EVrelError& e) {
    return e.what();
  }
  return "no error";
}

TEST(Replacement, ReferencesStandForTheirGroups) {
  EXPECT_EQ(Expand("<strong>$1</strong>"), "<strong><1></strong>");
  EXPECT_EQ(Expand("$0|$3$2"), "<0>|<3><2>");
  EXPECT_EQ(Expand("${tag}-${1}"), "<2>-<1>");
  EXPECT_EQ(Expand("$10"), "<1>0");  // one digit only: $1 then 0
}

TEST(Replacement, DollarsThatReferToNothingStay) {
  // $$ gives one dollar, and a dollar with nothing after it stays as it is.
  EXPECT_EQ(Expand("$$1 costs $"), "$1 costs $");
  EXPECT_EQ(Expand("US$ and $x"), "US$ and $x");
  EXPECT_EQ(Expand("plain"), "plain");
  // UsesGroups is false when only literal dollars appear; $0 alone makes it true, even with zero
  // groups.
  EXPECT_FALSE(TReplacement("$$ $a", 1, [](const std::string&) { return -1; }).UsesGroups());
  EXPECT_TRUE(TReplacement("a$0", 0, [](const std::string&) { return -1; }).UsesGroups());
}

TEST(Replacement, MissingGroupsAreReportedBeforeAnyReplacing) {
  EXPECT_EQ(Error("$4"), "The replacement's $4 names no group of the pattern");
  EXPECT_EQ(Error("x${name}"), "The replacement's ${name} names no group of the pattern");
  EXPECT_EQ(Error("${9}"), "The replacement's ${9} names no group of the pattern");
  // An unclosed ${ is reported at the position of its dollar, counted from 1: a is 1, b is 2, $ is
  // 3.
  EXPECT_EQ(Error("ab${1"), "The replacement has a \"${\" without its \"}\" at (3)");
}

}  // namespace
}  // namespace quorel
