// What a question may cost: it answers TooFar or nothing when its partner lies beyond its budget,
// idle work in slices brings the answer within it, an edit keeps what was learnt before it, and
// hostile pages (deep nesting, stray end tags, a 10 MB line, a comment never closed) are answered
// within the same budgets.
#include <gtest/gtest.h>

#include <string>

#include "markup/elementindex.h"
#include "markup/markuptext.h"

namespace quorel {
namespace {

using test::TStringLines;
constexpr size_t kAll = static_cast<size_t>(-1);
// More than the 4 KB between checkpoints, far less than the pages.
constexpr size_t kSmall = 128 * 1024;

// "<div>", then `lines` lines of 100 bytes of text, then "</div>".
std::string FarApart(int lines) {
  std::string page = "<div>\n";
  for (int i = 0; i < lines; ++i) page += std::string(99, 'a' + i % 26) + "\n";
  return page + "</div>";
}

TEST(QuestionBudgets, AFarPartnerComesWithinReachAfterIdleSlices) {
  const std::string page = FarApart(20000);  // 2 MB
  TStringLines lines(page);
  TElementIndex index(lines);
  const TMarkupTag open = *index.TagAt({0, 0}, kSmall);
  EXPECT_EQ(index.FindPartner(open, kSmall).Status, TPartnerStatus::TooFar);
  const TMarkupPlace last{lines.LineCount() - 1, 0};
  EXPECT_FALSE(index.TagAt(last, kSmall));
  EXPECT_FALSE(index.FindEnclosing({last.Y / 2, 10}, {last.Y / 2, 10}, kSmall));

  int slices = 0;
  while (!index.Reach(last.Y, 100 * 1024)) ASSERT_LT(++slices, 100);
  EXPECT_GE(slices, 15);  // about 2 MB in slices of 100 KB

  // The element around a place far from both its tags comes from the checkpoints too.
  const TMarkupPlace middle{last.Y / 2, 10};
  const std::optional<TMarkupElement> around = index.FindEnclosing(middle, middle, kSmall);
  ASSERT_TRUE(around);
  EXPECT_EQ(around->Open, open);
  EXPECT_EQ(around->OuterEnd(), (TMarkupPlace{last.Y, 6}));

  const TPartner partner = index.FindPartner(open, kSmall);
  ASSERT_EQ(partner.Status, TPartnerStatus::Matched);
  EXPECT_EQ(partner.Partner->Start, last);
  const std::optional<TMarkupTag> close = index.TagAt(last, kSmall);
  ASSERT_TRUE(close);
  EXPECT_EQ(index.FindPartner(*close, kSmall).Partner, open);
  EXPECT_EQ(index.ClosingNameFor({last.Y - 1, 50}, kSmall), "div");
}

TEST(QuestionBudgets, AnEditKeepsWhatWasLearntBeforeIt) {
  const std::string page = FarApart(20000);
  TStringLines lines(page);
  TElementIndex index(lines);
  const int last = lines.LineCount() - 1;
  ASSERT_TRUE(index.Reach(last, kAll));
  index.Invalidate({last - 10, 5});
  EXPECT_TRUE(index.TagAt({last, 0}, kSmall));
  // An edit at the top forgets everything below it.
  index.Invalidate({0, 3});
  EXPECT_FALSE(index.TagAt({last, 0}, kSmall));
  EXPECT_TRUE(index.TagAt({last, 0}, kAll));
}

TEST(QuestionBudgets, TypingInALongLineRereadsOnlyWhatFollowsTheEdit) {
  // One line of 10 MB: text, a "<b>" near its end, more text.
  std::string page(10 * 1024 * 1024, 'x');
  page.replace(page.size() - 1000, 3, "<b>");
  TStringLines lines(page);
  TElementIndex index(lines);
  const TMarkupPlace b{0, static_cast<int>(page.size()) - 1000};
  EXPECT_FALSE(index.TagAt(b, kSmall));
  ASSERT_TRUE(index.Reach(1, kAll));
  index.Invalidate({0, b.X - 200});
  const std::optional<TMarkupTag> tag = index.TagAt(b, kSmall);
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->Name, "b");
  EXPECT_EQ(index.ContextAt({0, b.X + 2}, kSmall), TMarkupContext::TagName);
}

TEST(HostilePages, TenThousandsOfUnclosedAndStrayTags) {
  std::string page;
  for (int i = 0; i < 100000; ++i) page += "<div>";
  page += "\n";
  for (int i = 0; i < 100000; ++i) page += "</span>";
  page += "\n<em>";
  TStringLines lines(page);
  TElementIndex index(lines);
  index.SetCheckpointSpacing(4096);
  const TMarkupTag first = *index.TagAt({0, 0}, kAll);
  EXPECT_EQ(index.FindPartner(first, kAll).Status, TPartnerStatus::Unclosed);
  const TMarkupTag stray = *index.TagAt({1, 7 * 99999}, kAll);
  EXPECT_EQ(index.FindPartner(stray, kAll).Status, TPartnerStatus::Stray);
  EXPECT_EQ(index.ClosingNameFor({2, 4}, kAll), "em");
  EXPECT_EQ(index.ClosingNameFor({2, 0}, kAll), "div");
  const std::optional<TMarkupElement> em = index.FindEnclosing({2, 4}, {2, 4}, kAll);
  ASSERT_TRUE(em);
  EXPECT_EQ(em->Open.Name, "em");
  const std::optional<TMarkupElement> around = index.FindEnclosing({2, 0}, {2, 4}, kAll);
  ASSERT_TRUE(around);
  EXPECT_EQ(around->Open.Start, (TMarkupPlace{0, 5 * 99999}));
}

TEST(HostilePages, ALessThanNeverEndedAndACommentNeverClosed) {
  std::string tag = "<a" + std::string(10 * 1024 * 1024, 'q');
  TStringLines lines(tag + "\n<p");
  TElementIndex index(lines);
  EXPECT_FALSE(index.TagAt({0, 5 * 1024 * 1024}, TElementIndex::kKeystrokeBudget));
  const std::optional<TMarkupTag> whole = index.TagAt({0, 5 * 1024 * 1024}, kAll);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->NameEnd, (TMarkupPlace{0, static_cast<int>(tag.size())}));
  EXPECT_FALSE(whole->Ended);
  EXPECT_EQ(whole->End, (TMarkupPlace{1, 2}));  // the "<p" is inside it

  TStringLines comment("<!-- " + std::string(10 * 1024 * 1024, '-') + "\n<p> -- >");
  TElementIndex commented(comment);
  EXPECT_EQ(commented.ContextAt({1, 8}, kAll), TMarkupContext::Comment);
  EXPECT_FALSE(commented.TagAt({1, 0}, kAll));
}

}  // namespace
}  // namespace quorel
