// The markup checker's problems as the check lists them: with their keys, levels and places in
// characters of UTF-8 and Windows-1252 pages, each unclosed or stray tag said once and where
// the element index puts it.
#include <gtest/gtest.h>

#include <algorithm>

#include "check/checkpage.h"

namespace quorel {
namespace {

using test::Check;
using test::Find;
using test::Places;
using TPlaces = std::vector<std::string>;

const std::string kHead = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";

// Every problem at a place, as "rule" strings.
std::vector<std::string> RulesAt(const std::vector<TCheckProblem>& problems, int line, int column) {
  std::vector<std::string> rules;
  for (const TCheckProblem& p : problems)
    if (p.Line == line && p.Column == column) rules.push_back(p.Rule);
  return rules;
}

TEST(MarkupChecker, ProblemsKeepTheCheckersKeysAndLevels) {
  const auto problems = Check(kHead +
                              "<p>x <blink2>y</blink2></p>\n<center>z</center>\n"
                              "<p><a hreff=\"x\">q</a></p>\n</body></html>\n");
  const TCheckProblem* unknown = Find(problems, "UNKNOWN_ELEMENT");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->Line, 3);
  EXPECT_EQ(unknown->Column, 6);
  EXPECT_EQ(unknown->Severity, TCheckSeverity::Error);
  EXPECT_NE(unknown->Message.find("blink2"), std::string::npos) << unknown->Message;
  const TCheckProblem* attribute = Find(problems, "PROPRIETARY_ATTRIBUTE");
  ASSERT_NE(attribute, nullptr);
  EXPECT_EQ(attribute->Line, 5);
  EXPECT_EQ(attribute->Column, 4);
  EXPECT_EQ(attribute->Severity, TCheckSeverity::Warning);
  EXPECT_EQ(RulesAt(problems, 4, 1), std::vector<std::string>{"REMOVED_HTML5"});
  // A page without faults has nothing to say.
  EXPECT_EQ(Check(kHead + "<p>x</p>\n</body></html>\n"), std::vector<TCheckProblem>{});
}

TEST(MarkupChecker, AccessibilityChecksFollowTheLevel) {
  const std::string page = kHead + "<table><tr><td>1</td></tr></table>\n</body></html>\n";
  TCheckOptions options;
  EXPECT_EQ(Check(page, options), std::vector<TCheckProblem>{});
  options.AccessibilityLevel = 3;
  const auto problems = Check(page, options);
  EXPECT_FALSE(problems.empty());
  for (const TCheckProblem& p : problems) EXPECT_EQ(p.Severity, TCheckSeverity::Warning) << p.Rule;
}

TEST(MarkupChecker, UnclosedAndStrayTagsAreSaidOnceWhereTheIndexPutsThem) {
  const auto problems = Check(kHead + "<div>\n<span>text</div>\n</b><p>\n</body></html>\n");
  EXPECT_EQ(Places(problems, "element-unclosed"), TPlaces{"4:1"});
  EXPECT_EQ(Places(problems, "end-tag-stray"), TPlaces{"5:1"});
  EXPECT_EQ(RulesAt(problems, 4, 1), std::vector<std::string>{"element-unclosed"});
  EXPECT_EQ(RulesAt(problems, 5, 1), std::vector<std::string>{"end-tag-stray"});
  for (const TCheckProblem& p : problems)
    EXPECT_EQ(p.Rule.find("ENDTAG"), std::string::npos)
        << p.Line << ":" << p.Column << " " << p.Rule;
  EXPECT_EQ(Find(problems, "end-tag-stray")->Message, "This </b> closes nothing.");
  EXPECT_EQ(Find(problems, "element-unclosed")->Message, "Nothing closes this <span>.");
  // A paragraph's end tag may be left out: the index does not mark it, nor does the list.
  EXPECT_EQ(Places(Check("<p>a<p>b"), "element-unclosed"), TPlaces{});
}

TEST(CheckColumns, CountCharactersOfTheEncoding) {
  // "ééé" is six bytes in UTF-8 and three in Windows-1252; three columns either way.
  const std::string utf8 = "<p>\xC3\xA9\xC3\xA9\xC3\xA9<img src=\"http://x/\"> <blink2>x</blink2>";
  auto problems = Check(utf8);
  EXPECT_EQ(Places(problems, "img-alt"), TPlaces{"1:7"});
  EXPECT_EQ(Places(problems, "UNKNOWN_ELEMENT"), TPlaces{"1:29"});

  TCheckOptions options;
  options.Encoding = TCheckEncoding::Windows1252;
  problems = Check("<p>\xE9\xE9\xE9<img src=\"http://x/\"> <blink2>x</blink2>", options);
  EXPECT_EQ(Places(problems, "img-alt"), TPlaces{"1:7"});
  EXPECT_EQ(Places(problems, "UNKNOWN_ELEMENT"), TPlaces{"1:29"});
  // Messages come out in UTF-8 whatever the page's encoding.
  problems = Check("<p id=\"\xE9\">a</p><p id=\"\xE9\">b</p>", options);
  EXPECT_EQ(Find(problems, "duplicate-id")->Message,
            "The id \"\xC3\xA9\" is already used on line 1.");

  // A tab is one column; "\r\n", "\r" and "\n" each end a line; a byte order mark takes none.
  problems = Check("\xEF\xBB\xBF<b>\r\n\t<img src=\"http://x/\">\r</i>\n \t</u>");
  EXPECT_EQ(Places(problems, "img-alt"), TPlaces{"2:2"});
  EXPECT_EQ(Places(problems, "end-tag-stray"), (TPlaces{"3:1", "4:3"}));
  EXPECT_EQ(Places(problems, "element-unclosed"), TPlaces{"1:1"});
  problems = Check("\t<blink2>x</blink2>");
  EXPECT_EQ(Places(problems, "UNKNOWN_ELEMENT"), TPlaces{"1:2"});
}

TEST(CheckOrder, ProblemsComeInPageOrder) {
  const auto problems = Check("<div id=a>\n<img src=\"http://x/\">\n<p id=a>\n</i><blink2>");
  ASSERT_FALSE(problems.empty());
  EXPECT_TRUE(std::is_sorted(problems.begin(), problems.end(), [](auto& a, auto& b) {
    return a.Line != b.Line ? a.Line < b.Line : a.Column < b.Column;
  }));
}

}  // namespace
}  // namespace quorel
