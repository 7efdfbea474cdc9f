// The rule list the preferences show: every rule a check reports is on it, and switching a
// listed rule off silences exactly that rule.
#include "check/checkrules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "check/checkpage.h"

namespace quorel {
namespace {

using test::Check;

// A page that breaks many rules at once: ours and the markup checker's.
const char* const kFaultyPage =
    "<html><body>\n"
    "<div id=a><span id=a>x</div>\n"
    "<img src=\"http://x/a.png\"><img src=\"missing.png\" alt=\"\">\n"
    "<a href=\"#nowhere\">n</a><a href=\"gone.html\">g</a>\n"
    "<img src=\"http://x/b.png\" alt=\"\" usemap=\"#m\"><map name=n><area></map>\n"
    "<font color=red>old</font><blink>b</blink><p align=\"middle\">\n"
    "</em>\n"
    "<table><tr><td>1</table><foo>unknown</foo>\n";

bool Listed(const std::string& key) {
  const auto& rules = CheckRules();
  return std::any_of(rules.begin(), rules.end(),
                     [&](const TCheckRule& rule) { return rule.Key == key; });
}

TEST(CheckRules, EveryReportedRuleIsListed) {
  test::TPageFolder folder;
  for (int level = 0; level <= 3; ++level) {
    TCheckOptions options = folder.Options();
    options.AccessibilityLevel = level;
    const auto problems = Check(kFaultyPage, options);
    ASSERT_GT(problems.size(), 10u);
    for (const TCheckProblem& problem : problems)
      EXPECT_TRUE(Listed(problem.Rule)) << problem.Rule << " at level " << level;
  }
  EXPECT_TRUE(Listed("not-text"));
  EXPECT_TRUE(Listed("markup-too-deep"));
}

TEST(CheckRules, OursComeFirstAndEveryKeyOnce) {
  const auto& rules = CheckRules();
  ASSERT_FALSE(rules.empty());
  const auto firstChecker =
      std::find_if(rules.begin(), rules.end(), [](const TCheckRule& rule) { return !rule.Ours; });
  EXPECT_TRUE(std::all_of(firstChecker, rules.end(), [](const TCheckRule& r) { return !r.Ours; }));
  EXPECT_GT(rules.end() - firstChecker, 100);  // the markup checker knows many more
  std::set<std::string> keys;
  for (const TCheckRule& rule : rules) {
    EXPECT_TRUE(keys.insert(rule.Key).second) << rule.Key;
    EXPECT_FALSE(rule.Description.empty()) << rule.Key;
    // Keys are single words, so that the stored list can separate them by blanks.
    EXPECT_EQ(rule.Key.find_first_of(" \t\n"), std::string::npos) << rule.Key;
  }
}

TEST(CheckRules, SwitchingARuleOffSilencesThatRuleAlone) {
  test::TPageFolder folder;
  TCheckOptions options = folder.Options();
  options.AccessibilityLevel = 2;
  const auto all = Check(kFaultyPage, options);
  std::set<std::string> reported;
  for (const TCheckProblem& p : all) reported.insert(p.Rule);
  ASSERT_GE(reported.size(), 8u);
  for (const std::string& rule : reported) {
    TCheckOptions off = options;
    off.RulesOff = {rule, "img-alt"};
    std::vector<TCheckProblem> expected;
    std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                 [&](const TCheckProblem& p) { return p.Rule != rule && p.Rule != "img-alt"; });
    EXPECT_EQ(Check(kFaultyPage, off), expected) << rule;
  }
}

}  // namespace
}  // namespace quorel
