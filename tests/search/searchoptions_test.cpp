// The shared search options in the settings store: value names, types and bad values.
#include "search/searchoptions.h"

#include <gtest/gtest.h>

#include "platform/settings.h"

namespace quorel {
namespace {

// SaveTo writes each property under Editor/SearchOptions, with enum values stored as integers;
// sdBackward and swOpenFiles are both stored as 1.
TEST(SearchOptionsSettings, EveryPropertyRoundTripsUnderItsName) {
  TSearchOptions o;
  o.SetTextToFind("a&b");
  o.SetReplaceWith("c");
  o.SetCaseSensitive(true);
  o.SetRegularExpr(true);
  o.SetPerlRegExpr(true);
  o.SetDirection(sdBackward);
  o.SetScope(ssSelectedText);
  o.SetOrigin(soFromCursor);
  o.SetWhere(swOpenFiles);
  o.SetFileMask("*.htm");
  o.SetIncludeSubDirs(true);
  platform::TMemorySettings settings;
  o.SaveTo(settings);
  EXPECT_EQ(settings.ReadString("Editor/SearchOptions/TextToFind"), "a&b");
  EXPECT_EQ(settings.ReadInteger("Editor/SearchOptions/Direction"), 1);
  EXPECT_EQ(settings.ReadInteger("Editor/SearchOptions/Where"), 1);
  EXPECT_EQ(settings.ReadBool("Editor/SearchOptions/RegularExpr"), true);
  EXPECT_EQ(settings.ReadBool("Editor/SearchOptions/PerlRegExpr"), true);
  // The store holds 17 values, more than the properties set above, so SaveTo also writes
  // properties left at their defaults.
  EXPECT_EQ(settings.Values().size(), 17u);

  TSearchOptions back;
  back.LoadFrom(settings);
  EXPECT_EQ(back.TextToFind(), "a&b");
  EXPECT_EQ(back.ReplaceWith(), "c");
  EXPECT_TRUE(back.CaseSensitive());
  EXPECT_TRUE(back.RegularExpr());
  EXPECT_TRUE(back.PerlRegExpr());
  // WholeWordsOnly was never set, so its saved default reads back as false.
  EXPECT_FALSE(back.WholeWordsOnly());
  EXPECT_EQ(back.Direction(), sdBackward);
  EXPECT_EQ(back.Scope(), ssSelectedText);
  EXPECT_EQ(back.Origin(), soFromCursor);
  EXPECT_EQ(back.Where(), swOpenFiles);
  EXPECT_EQ(back.FileMask(), "*.htm");
  EXPECT_TRUE(back.IncludeSubDirs());
}

TEST(SearchOptionsSettings, MissingOrOutOfRangeValuesKeepDefaults) {
  platform::TMemorySettings settings;
  // 7 lies outside the direction values and is ignored; an integer stored under a string
  // property's name is ignored as well.
  settings.WriteInteger("Editor/SearchOptions/Direction", 7);
  settings.WriteInteger("Editor/SearchOptions/TextToFind", 3);  // wrong type
  settings.WriteInteger("Editor/SearchOptions/Origin", 0);
  TSearchOptions o;
  o.LoadFrom(settings);
  EXPECT_EQ(o.Direction(), sdForward);
  EXPECT_EQ(o.TextToFind(), "");
  EXPECT_EQ(o.Origin(), soFromCursor);
  // Where was never stored, so it keeps its default, swDirectories.
  EXPECT_EQ(o.Where(), swDirectories);
}

// Settings written before the Perl-compatible syntax existed keep the classic one.
TEST(SearchOptionsSettings, StoredPatternsWithoutASyntaxStayClassic) {
  platform::TMemorySettings settings;
  // Only RegularExpr is stored; with no PerlRegExpr value, LoadFrom keeps the classic syntax.
  settings.WriteBool("Editor/SearchOptions/RegularExpr", true);
  TSearchOptions o;
  o.LoadFrom(settings);
  EXPECT_TRUE(o.RegularExpr());
  EXPECT_FALSE(o.PerlRegExpr());
}

}  // namespace
}  // namespace quorel
