#include "platform/translate.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

TEST(Translate, ArgFillsNumberedPlaceholdersInTheTranslationsOrder) {
  EXPECT_EQ(Arg("Cannot save %1", {"a.htm"}), "Cannot save a.htm");
  EXPECT_EQ(Arg("%2 in %1", {"a.htm", "Line 3"}), "Line 3 in a.htm");
  EXPECT_EQ(Arg("%1%1", {"x"}), "xx");
  // An argument is not scanned again, so a file named "%2" stays as it is.
  EXPECT_EQ(Arg("%1 and %2", {"%2", "b"}), "%2 and b");
  // What is not a filled placeholder stays: a percent sign, %0, a number with no argument.
  EXPECT_EQ(Arg("100% of %3, %0, %", {"a"}), "100% of %3, %0, %");
}

TEST(Translate, TextsStayEnglishUntilALookupIsInstalled) {
  EXPECT_EQ(Translate("FileErrors", "Cannot save %1"), "Cannot save %1");
  SetTextLookup([](const char* context, const char* text) {
    return std::string(context) == "FileErrors" ? "Kann %1 nicht speichern" : std::string(text);
  });
  EXPECT_EQ(Translate("FileErrors", "Cannot save %1"), "Kann %1 nicht speichern");
  EXPECT_EQ(Translate("Other", "Cannot save %1"), "Cannot save %1");
  SetTextLookup(nullptr);
  EXPECT_EQ(Translate("FileErrors", "Cannot save %1"), "Cannot save %1");
}

}  // namespace
}  // namespace quorel
