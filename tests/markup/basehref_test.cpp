// The <base> element a page's temporary copy gets so that its relative links reach the page's
// folder: where it goes, and the pages that keep their own.
#include "markup/basehref.h"

#include <gtest/gtest.h>

#include <string>

namespace quorel::markup {
namespace {

constexpr const char* kAddress = "file:///home/me/my%20site/";
const std::string kBase = "<base href=\"file:///home/me/my%20site/\">";

TEST(BaseAddress, GoesRightAfterTheHeadTagWhateverItsCaseAndAttributes) {
  EXPECT_EQ(WithBaseAddress("<html><head><title>T</title></head></html>", kAddress),
            "<html><head>" + kBase + "<title>T</title></head></html>");
  EXPECT_EQ(WithBaseAddress("<HTML><HEAD lang=\"en\"\r\n  id=x><TITLE>", kAddress),
            "<HTML><HEAD lang=\"en\"\r\n  id=x>" + kBase + "<TITLE>");
  // <header> in the body is another element: the real <head> comes later here.
  EXPECT_EQ(WithBaseAddress("<p><header>top</header><head>", kAddress),
            "<p><header>top</header><head>" + kBase);
}

TEST(BaseAddress, APageWithoutAHeadGetsItAtTheStartBehindMarkAndDoctype) {
  EXPECT_EQ(WithBaseAddress("<p><img src=\"a.png\">", kAddress), kBase + "<p><img src=\"a.png\">");
  EXPECT_EQ(WithBaseAddress("\xEF\xBB\xBF<p>x", kAddress), "\xEF\xBB\xBF" + kBase + "<p>x");
  // Anything before the doctype would put the browser into its old layout rules.
  EXPECT_EQ(WithBaseAddress("\n<!doctype html>\n<p>x", kAddress),
            "\n<!doctype html>" + kBase + "\n<p>x");
  EXPECT_EQ(WithBaseAddress("<header>", kAddress), kBase + "<header>");
  EXPECT_EQ(WithBaseAddress("", kAddress), kBase);
  // A <head that never closes is not taken for a tag.
  EXPECT_EQ(WithBaseAddress("text <head", kAddress), kBase + "text <head");
}

TEST(BaseAddress, APageWithItsOwnBaseIsLeftAsItIs) {
  for (const std::string page : {"<head><base href=\"http://example.org/\"></head>",
                                 "<HEAD><BASE\ttarget=_top></HEAD>", "<base/>"}) {
    EXPECT_TRUE(HasBaseElement(page)) << page;
    EXPECT_EQ(WithBaseAddress(page, kAddress), page);
  }
  // <basefont> is no <base>.
  EXPECT_FALSE(HasBaseElement("<head><basefont size=3></head>"));
  EXPECT_EQ(WithBaseAddress("<head><basefont size=3>", kAddress),
            "<head>" + kBase + "<basefont size=3>");
}

}  // namespace
}  // namespace quorel::markup
