// Pages the check must survive with a list or a message: binary files, elements nested 100,000
// deep, a 20 MB page, and a cancelled check.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "check/checkpage.h"

namespace quorel {
namespace {

using test::Check;
using test::Find;
using test::Places;
using TPlaces = std::vector<std::string>;

TEST(BadInput, ABinaryFileIsOneProblem) {
  const auto problems = Check(std::string("<p>abc\n\xC3\xA9x\0\x01\xFF<b>", 14));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].Rule, "not-text");
  EXPECT_EQ(problems[0].Line, 2);
  EXPECT_EQ(problems[0].Column, 3);
  EXPECT_EQ(problems[0].Severity, TCheckSeverity::Error);
  EXPECT_EQ(problems[0].Message, "This is not a text page: it holds NUL bytes.");
}

// The markup checker reads the bytes of a broken end tag twice and counts their columns twice.
TEST(BadInput, PlacesStayInsideThePage) {
  const std::string page = "<p>x</hx" + std::string(14, '\xFF') + "</a\">x</a><iv<bd>";
  TCheckOptions options;
  options.Encoding = TCheckEncoding::Windows1252;
  const auto problems = Check(page, options);
  ASSERT_FALSE(problems.empty());
  for (const TCheckProblem& p : problems) {
    EXPECT_EQ(p.Line, 1) << p.Rule;
    EXPECT_LE(p.Column, static_cast<int>(page.size()) + 1) << p.Rule;
  }
  EXPECT_EQ(Places(problems, "element-unclosed"), TPlaces{"1:33"});
}

TEST(BadInput, ElementsNested100000DeepKeepTheMarkupCheckerOut) {
  std::string page = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
  const size_t depth = 100000;
  for (size_t i = 0; i < depth; ++i) page += "<div>";
  page += "x<img src=\"http://x/\">";
  for (size_t i = 0; i < depth; ++i) page += "</div>";
  page += "\n</body></html>\n";
  const auto problems = Check(page);
  // html and body are open around the divs: the limit is passed at the div that is one deeper.
  const size_t div = kMarkupCheckerDepth - 2;
  EXPECT_EQ(Places(problems, "markup-too-deep"), TPlaces{"3:" + std::to_string(div * 5 + 1)});
  EXPECT_EQ(Find(problems, "markup-too-deep")->Severity, TCheckSeverity::Warning);
  EXPECT_EQ(Places(problems, "img-alt"), TPlaces{"3:" + std::to_string(depth * 5 + 2)});
  EXPECT_EQ(Places(problems, "element-unclosed"), TPlaces{});
  EXPECT_EQ(problems.size(), 2u);

  // Left unclosed, every one is listed, and the page still stays away from the checker.
  std::string open = "<b>";
  for (size_t i = 1; i < depth; ++i) open += "<b>";
  const auto unclosed = Check(open);
  EXPECT_EQ(Places(unclosed, "element-unclosed").size(), depth);
  EXPECT_EQ(Places(unclosed, "markup-too-deep"),
            TPlaces{"1:" + std::to_string(kMarkupCheckerDepth * 3 + 1)});
}

TEST(BadInput, ElementsJustBelowTheLimitAreChecked) {
  std::string page = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
  // html, body, the divs and the element inside: exactly as deep as the limit.
  for (size_t i = 0; i + 3 < kMarkupCheckerDepth; ++i) page += "<div>";
  page += "<blink2>x</blink2>";
  for (size_t i = 0; i + 3 < kMarkupCheckerDepth; ++i) page += "</div>";
  page += "\n</body></html>\n";
  const auto problems = Check(page);
  EXPECT_EQ(Find(problems, "markup-too-deep"), nullptr);
  EXPECT_NE(Find(problems, "UNKNOWN_ELEMENT"), nullptr);
}

TEST(BadInput, ATwentyMegabytePage) {
  std::string page = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
  const std::string row =
      "<div class=\"r\"><p>Some <b>text</b> and <a href=\"#end\">a link</a>"
      "</p><img src=\"http://x/p.png\" alt=\"p\"></div>\n";
  int lines = 2;
  while (page.size() < 20u * 1024 * 1024) {
    page += row;
    ++lines;
  }
  page += "<p id=\"end\">e</b></p>\n</body></html>\n";
  const auto problems = Check(page);
  EXPECT_EQ(Places(problems, "end-tag-stray"), TPlaces{std::to_string(lines + 1) + ":14"});
  EXPECT_EQ(Places(problems, "fragment-missing"), TPlaces{});
}

TEST(BadInput, ACancelledCheckStopsEarly) {
  std::string page;
  for (int i = 0; i < 200000; ++i) page += "</b>";
  std::atomic<bool> cancel{true};
  const auto start = std::chrono::steady_clock::now();
  const auto problems = CheckDocument(page, {}, cancel);
  EXPECT_LT(problems.size(), 300u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace quorel
