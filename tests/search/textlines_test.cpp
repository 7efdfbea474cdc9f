// A text's lines read in place must be the lines a store holds after loading the same bytes.
#include "search/textlines.h"

#include <gtest/gtest.h>

#include "engine/memosource.h"
#include "search/searchlines.h"

namespace quorel {
namespace {

void ExpectSameAsLoaded(const std::string& bytes) {
  TMemoSource store;
  store.LoadFromBuffer(bytes);
  TDocumentLines loaded(store);
  TTextLines read(bytes);
  EXPECT_EQ(read.Encoding(), store.Encoding());
  ASSERT_EQ(read.Count(), loaded.Count());
  for (int i = 0; i < read.Count(); ++i) {
    // The search trims what loading trims; tabs arrive expanded either way.
    std::string_view a = read.Line(i);
    const std::string b(loaded.Line(i));
    EXPECT_EQ(std::string(a), b) << "line " << i;
  }
}

TEST(TextLines, LineEndsAndTheEndOfTheText) {
  for (const std::string& text :
       {std::string(), std::string("one"), std::string("one\r\n"), std::string("a\r\nb\nc\rd"),
        std::string("a\n\n\r\r\n\nb\r"), std::string("\r\n"), std::string("last  \r\n  "),
        std::string("x\r\n\r\n"), std::string("a\r\nb\r\n\r\nc"), std::string("a\nb\r")}) {
    SCOPED_TRACE(testing::PrintToString(text));
    ExpectSameAsLoaded(text);
  }
}

TEST(TextLines, BlanksTabsMarksNulsAndEncodings) {
  for (const std::string& text : {
           std::string("trailing \t \x01\r\nkept"),
           std::string("a\tb\tc\r\n\tindented"),
           std::string("caf\xC3\xA9\tx\r\n\xE6\x97\xA5\tx"),  // UTF-8: wide and narrow before tabs
           std::string("caf\xE9\tx\r\nok"),                   // Windows-1252
           std::string("\xEF\xBB\xBFmarked\r\nline"),
           std::string("before\r\nthe\0after", 17),
           std::string("<meta charset=\"windows-1252\">\r\nna\xC3\xAFve"),
           std::string("<meta charset=\"utf-8\">\r\n\xE6\x97\xA5\tx\r\n\xE9\tx"),
       }) {
    SCOPED_TRACE(testing::PrintToString(text));
    ExpectSameAsLoaded(text);
  }
}

}  // namespace
}  // namespace quorel
