// Telling tabs from spaces and the width of a level from a document's first indented lines.
#include "document/indentdetect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorel {
namespace {

std::optional<TDetectedIndent> Detect(const std::vector<std::string>& lines) {
  return DetectIndent(static_cast<int>(lines.size()),
                      [&lines](int y) { return lines[static_cast<size_t>(y)]; });
}

TEST(IndentDetect, TheMajorityOfIndentedLinesDecidesTabsOrSpaces) {
  auto tabs = Detect({"<ul>", "\t<li>", "\t\t<a>", "  <!-- aligned -->", "\t</li>"});
  ASSERT_TRUE(tabs);
  EXPECT_TRUE(tabs->Tabs);
  EXPECT_EQ(tabs->Width, 0);  // a tab's width is not in the text

  auto spaces = Detect({"<ul>", "  <li>", "\t<a>", "  </li>", "</ul>"});
  ASSERT_TRUE(spaces);
  EXPECT_FALSE(spaces->Tabs);
}

TEST(IndentDetect, TiesAndDocumentsWithoutIndentedLinesTellNothing) {
  EXPECT_FALSE(Detect({"a", "\tb", "  c"}));
  EXPECT_FALSE(Detect({"a", "b"}));
  EXPECT_FALSE(Detect({}));
}

TEST(IndentDetect, BlankLinesDoNotVote) {
  // Lines of blanks alone (left by an editor's auto-indent) are no indentation.
  auto found = Detect({"a", "\t", "\t  ", "  b", "\t\t"});
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->Tabs);
}

TEST(IndentDetect, TheWidthIsTheMostCommonStepBetweenLines) {
  EXPECT_EQ(Detect({"<ul>", "  <li>", "    <a>", "    </a>", "  </li>", "</ul>"})->Width, 2);
  // Closing two levels at once is a step of 8, but single steps of 4 are more common.
  EXPECT_EQ(Detect({"a", "    b", "        c", "            d", "    e", "        f"})->Width, 4);
  // A tie goes to the smaller step.
  EXPECT_EQ(Detect({"a", "  b", "a", "    c", "a"})->Width, 2);
  // Steps are measured from the last line with text, over blank lines.
  EXPECT_EQ(Detect({"a", "", "   b", "", "      c"})->Width, 3);
}

TEST(IndentDetect, StepsFromTabLinesAndHugeStepsDoNotCount) {
  // The step from a tab-indented line to a space-indented one means nothing.
  EXPECT_EQ(Detect({"\tx", "  a", "\ty", "  b", "    c"})->Width, 2);
  // Continuation lines far to the right are no indentation level.
  const std::string wide(20, ' ');
  EXPECT_EQ(Detect({"a", wide + "b", "a", wide + "c", "a", "  d"})->Width, 2);
  // Nothing but such steps: spaces of unknown width.
  EXPECT_EQ(Detect({"a", "                    b"})->Width, 0);
}

TEST(IndentDetect, OnlyTheStartOfAHugeDocumentIsRead) {
  // Far more tab lines come after the first indented lines: they are never looked at.
  int reads = 0;
  auto found = DetectIndent(10000000, [&reads](int y) {
    ++reads;
    return y < kIndentedLinesLooked ? std::string("  x") : std::string("\tx");
  });
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->Tabs);
  EXPECT_EQ(reads, kIndentedLinesLooked);
  // Without indented lines the reading stops as well.
  reads = 0;
  EXPECT_FALSE(DetectIndent(10000000, [&reads](int) {
    ++reads;
    return std::string("x");
  }));
  EXPECT_EQ(reads, kLinesLooked);
}

}  // namespace
}  // namespace quorel
