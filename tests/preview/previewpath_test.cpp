// Request paths taken apart segment by segment, and the token compared.
#include "preview/previewpath.h"

#include <gtest/gtest.h>

namespace quorel::preview {
namespace {

TEST(RequestPath, DecodesEachSegmentOnItsOwn) {
  const auto segments = DecodedSegments("/tok/sub%20folder/caf%C3%A9.html");
  ASSERT_TRUE(segments);
  EXPECT_EQ(*segments, QStringList({"tok", "sub folder", QString::fromUtf8("caf\xc3\xa9.html")}));
}

TEST(RequestPath, RefusesEverySegmentThatCouldLeadElsewhere) {
  const char* refused[] = {
      "tok/a",    // not absolute
      "/tok//a",  // an empty segment: an absolute path after the token
      "/tok/a/",  // a folder
      "/tok/./a",        "/tok/../a",  "/tok/%2e%2e/a",     "/tok/%2E%2e/a",    "/tok/.%2e/a",
      "/tok/a%2f..%2fb", "/tok/a%2Fb", "/tok/..%5cb",       "/tok/..\\b",       "/tok/a%00.html",
      "/tok/c%3a",       "/tok/C:",    "/tok/line%0abreak", "/tok/%ff%fe.html",  // not UTF-8
  };
  for (const char* path : refused) EXPECT_FALSE(DecodedSegments(path)) << path;
}

TEST(RequestPath, TokensCompareWhole) {
  EXPECT_TRUE(SameToken("0123abcd", "0123abcd"));
  EXPECT_FALSE(SameToken("0123abcd", "0123abce"));
  EXPECT_FALSE(SameToken("0123abcd", "0123abc"));
  EXPECT_FALSE(SameToken("0123abcd", "0123ABCD"));
  EXPECT_FALSE(SameToken("", "0123abcd"));
}

}  // namespace
}  // namespace quorel::preview
