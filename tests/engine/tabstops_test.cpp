// Tab stops, raw/visual columns, and the property rules around them.
#include "engine/tabstops.h"

#include <gtest/gtest.h>

#include "engine/memosource.h"
#include "engine/vrelerror.h"
#include "support/fakecatalogue.h"

namespace quorel {
namespace {

TEST(TabStops, DefaultStopsContinueAtTheLastInterval) {
  TTabStops stops;
  // By default there are stops at 9 and 17; after the last one, stops go on at its distance from
  // the one before: 17 - 9 = 8, giving 25 and 33.
  EXPECT_EQ(stops.Text(), "9,17");
  EXPECT_EQ(stops.TabStop(0), 9);
  EXPECT_EQ(stops.TabStop(1), 17);
  EXPECT_EQ(stops.TabStop(2), 25);
  EXPECT_EQ(stops.TabStop(3), 33);
  EXPECT_EQ(stops.TabInterval(), 8);
}

TEST(TabStops, SpanOfATabDependsOnItsColumn) {
  TTabStops stops;
  // A tab at column c spans up to the first stop greater than c.
  EXPECT_EQ(stops.NextStop(0) - 0, 9);
  EXPECT_EQ(stops.NextStop(9) - 9, 8);
  EXPECT_EQ(stops.NextStop(17) - 17, 8);
  // A tab at column 30 spans only to the stop at 33, 3 columns.
  EXPECT_EQ(stops.NextStop(30) - 30, 3);
  // A tab that starts exactly on a stop goes on to the next stop.
  EXPECT_EQ(stops.NextStop(33), 41);
}

TEST(TabStops, SingleStopIsItsOwnInterval) {
  TTabStops stops;
  // A single stop also acts as the interval: with "4" the stops are 4, 8, 12, so a tab at column 5
  // ends at 8.
  stops.SetText("4");
  EXPECT_EQ(stops.TabInterval(), 4);
  EXPECT_EQ(stops.TabStop(2), 12);
  EXPECT_EQ(stops.NextStop(5), 8);
}

TEST(TabStops, EmptyListMeansOneStopAtEight) {
  TTabStops stops;
  // An empty list falls back to stops every 8 columns.
  stops.SetText("");
  EXPECT_EQ(stops.TabStop(0), 8);
  EXPECT_EQ(stops.TabStop(1), 16);
  EXPECT_EQ(stops.NextStop(3), 8);
}

TEST(TabStops, InvalidRackKeepsThePreviousStops) {
  TTabStops stops;
  stops.SetText("4,10");
  // The list is rejected when it is decreasing, zero, repeated, negative, not a number, has an
  // empty item, or overflows; every time the old stops stay.
  for (const char* bad : {"8,4", "0", "5,5", "-3", "4,x", "4,,8", "99999999999"}) {
    try {
      stops.SetText(bad);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const EVrelError& e) {
      EXPECT_STREQ(e.what(), "Invalid Tab Rack") << bad;
    }
    EXPECT_EQ(stops.Text(), "4,10");
    EXPECT_EQ(stops.TabStop(1), 10);
  }
  // Blanks around the numbers are accepted.
  stops.SetText(" 3 , 7 ");
  EXPECT_EQ(stops.TabStop(1), 7);
}

TEST(TabStops, VisualAndRawColumns) {
  TTabStops stops;
  std::string raw = "ab\tc\td";  // a b [tab 2..9) c [tab 10..17) d
  // With stops 9 and 17, "ab\tc\td" is 18 columns wide: the first tab covers 2..9 and the second
  // 10..17.
  EXPECT_EQ(VisualLength(raw, stops), 18);
  EXPECT_EQ(ExpandTabs(raw, stops), "ab       c       d");
  EXPECT_EQ(VisualToRaw(raw, 0, stops), 0);
  EXPECT_EQ(VisualToRaw(raw, 2, stops), 2);
  EXPECT_EQ(VisualToRaw(raw, 5, stops), 2);  // inside the span: the tab itself
  EXPECT_EQ(VisualToRaw(raw, 9, stops), 3);
  EXPECT_EQ(VisualToRaw(raw, 17, stops), 5);
  // Past the end the excess is added to the raw length: visual 20 is 2 past the 18 columns, so raw
  // 6 + 2 = 8.
  EXPECT_EQ(VisualToRaw(raw, 20, stops), 8);  // past the end by the excess
  EXPECT_EQ(RawToVisual(raw, 3, stops), 9);
  EXPECT_EQ(RawToVisual(raw, 6, stops), 18);
  // Visual column 5 lies inside the first tab, whose span is 2..9; at the span's own start column
  // 2 the result is {2, 2}.
  EXPECT_EQ(TabSpanAround(raw, 5, stops), (std::pair<int, int>{2, 9}));
  EXPECT_EQ(TabSpanAround(raw, 2, stops), (std::pair<int, int>{2, 2}));
  // Each raw character has one color byte, and each tab's color is repeated over the 7 columns it
  // covers.
  EXPECT_EQ(ExpandColors(raw, std::string("\1\2\3\4\5\6", 6), stops),
            std::string("\1\2") + std::string(7, '\3') + "\4" + std::string(7, '\5') + "\6");
}

TEST(TabStops, FixedExpansionIgnoresAlignment) {
  // Fixed expansion gives each tab the same number of spaces whatever column it is in.
  EXPECT_EQ(ExpandTabsFixed("a\tb", 4), "a    b");
  EXPECT_EQ(ExpandTabsFixed("\t\t", 2), "    ");
  EXPECT_EQ(ExpandTabsFixed("none", 8), "none");
}

TEST(StoreProperties, OutOfRangeValuesAreCorrected) {
  TMemoSource store;
  // A tab width of 0 or 11 is reset to 8, while 10 is kept.
  store.SetSpacesInTab(0);
  EXPECT_EQ(store.SpacesInTab(), 8);
  store.SetSpacesInTab(11);
  EXPECT_EQ(store.SpacesInTab(), 8);
  store.SetSpacesInTab(10);
  EXPECT_EQ(store.SpacesInTab(), 10);
  // A negative block indent or undo limit is raised to 0.
  store.SetBlockIndent(-3);
  EXPECT_EQ(store.BlockIndent(), 0);
  store.SetUndoLimit(-5);
  EXPECT_EQ(store.UndoLimit(), 0);
}

TEST(StoreProperties, NewStoreDefaults) {
  TMemoSource store;
  // The default option bits are compared as a single number, so any change to the default options
  // shows up here.
  EXPECT_EQ(store.Options().Bits(), 635u);
  EXPECT_EQ(store.TabStops(), "9,17");
  EXPECT_EQ(store.BlockIndent(), 1);
  EXPECT_EQ(store.SpacesInTab(), 8);
  EXPECT_EQ(store.TemplatesType(), "None");
  EXPECT_EQ(store.BlockOption(), bkBoth);
  EXPECT_EQ(store.OutFormat(), ofWindows);
  EXPECT_TRUE(store.AllowUndo());
  EXPECT_EQ(store.SavedPoint(), -1);
  EXPECT_EQ(store.LineCount(), 0);
}

// Turning on the tab character turns smart tab off; turning smart tab back on removes the tab
// character, so never both hold at once.
TEST(StoreProperties, TabCharacterAndSmartTabNeverCoexist) {
  TMemoSource store;
  ASSERT_TRUE(store.Options().Contains(soSmartTab));
  store.SetOptions(store.Options() | TStringsOptions{soUseTabCharacter});
  EXPECT_TRUE(store.Options().Contains(soUseTabCharacter));
  EXPECT_FALSE(store.Options().Contains(soSmartTab));

  // Both at once while tabs are already on: smart tab wins.
  store.SetOptions(store.Options() | TStringsOptions{soSmartTab});
  EXPECT_TRUE(store.Options().Contains(soSmartTab));
  EXPECT_FALSE(store.Options().Contains(soUseTabCharacter));
}

TEST(StoreProperties, SwitchingOffBeyondFileEndBringsTheCaretBack) {
  TMemoSource store;
  store.SetOptions(store.Options() | TStringsOptions{soBeyondFileEnd});
  store.LoadFromBuffer("one\ntwo");
  // MoveCaret takes the line offset first, so the caret goes 5 lines down, past the 2-line text.
  store.MoveCaret(5, 0);
  ASSERT_EQ(store.CaretY(), 5);
  store.SetOptions(store.Options() - TStringsOptions{soBeyondFileEnd});
  EXPECT_EQ(store.CaretPos(), (TPoint{3, 1}));
}

TEST(StoreProperties, WordDelimiters) {
  TMemoSource store;
  EXPECT_TRUE(store.IsDelimiter(' '));
  EXPECT_TRUE(store.IsDelimiter('\0'));
  EXPECT_TRUE(store.IsDelimiter(32));
  EXPECT_FALSE(store.IsDelimiter('.'));
  EXPECT_FALSE(store.IsDelimiter('<'));
  store.SetDelimeters(".<");
  EXPECT_TRUE(store.IsDelimiter('.'));
  EXPECT_TRUE(store.IsDelimiter('<'));
  // The tab stays a delimiter after the list is replaced.
  EXPECT_TRUE(store.IsDelimiter('\t'));
  EXPECT_FALSE(store.IsDelimiter('a'));
}

TEST(StoreProperties, SharedOptionsReachStoresThatUseThem) {
  TMemoSource shared, own;
  TMemoSourceOptions& global = GlobalMemoSourceOptions();
  // The global options are copied here and written back at the end, so other tests still see the
  // defaults.
  TMemoSourceOptions saved = global;
  shared.SetUseGlobalOptions(true);
  EXPECT_EQ(shared.Delimeters(), "/{}+-*():=,;><$.#[]^@&~|%'");
  EXPECT_TRUE(shared.IsDelimiter('.'));
  global.SetBlockIndent(4);
  global.SetTabStops("4,8");
  // Only the store using the global options sees the changed indent and stops; the store with its
  // own options keeps its default indent of 1.
  EXPECT_EQ(shared.BlockIndent(), 4);
  EXPECT_EQ(shared.TabStops(), "4,8");
  EXPECT_EQ(own.BlockIndent(), 1);
  EXPECT_THROW(global.SetTabStops("8,4"), EVrelError);
  // A rejected list leaves the global stops as they were.
  EXPECT_EQ(global.TabStops(), "4,8");
  global = saved;
}

TEST(StoreProperties, TabStopsOnTheStore) {
  TMemoSource store;
  // This call replaces all options with the tab character alone.
  store.SetOptions({soUseTabCharacter});
  store.LoadFromBuffer("\tx");
  // The tab spans 0..9 under stops 9 and 17, and "x" follows it, so the line is 10 wide; with stop
  // 4 it is 5.
  EXPECT_EQ(store.LineLength(0), 10);
  store.SetTabStops("4");
  EXPECT_EQ(store.LineLength(0), 5);
  EXPECT_THROW(store.SetTabStops("8,4"), EVrelError);
  EXPECT_EQ(store.TabStops(), "4");
}

TEST(StoreProperties, BuiltInTemplatesAndTabErrorsInTheUsersLanguage) {
  // The fake catalogue translates one template description and the invalid-tab-list message.
  test::TFakeCatalogue german({{{"CodeTemplates", "for loop"}, "for-Schleife"},
                               {{"Engine", "Invalid Tab Rack"}, "Ungültige Tabulatoren"}});
  TMemoSource store;
  store.SetTemplatesType("JavaScript");
  const TMemoCodeTemplates& templates = store.CodeTemplates();
  auto named = [&](const std::string& name) {
    for (const TMemoCodeTemplate& t : templates)
      if (t.Name == name) return t;
    ADD_FAILURE() << "no template " << name;
    return TMemoCodeTemplate{};
  };
  // The description is shown translated; the name typed and the code inserted are not.
  EXPECT_EQ(named("for").Description, "for-Schleife");
  EXPECT_EQ(named("for").Code, "for (let i = 0; i < |; i++) {\r\n}");
  // A description the catalogue lacks stays English.
  EXPECT_EQ(named("forof").Description, "for of loop");
  EXPECT_EQ(store.TemplatesType(), "JavaScript");
  try {
    store.SetTabStops("5,3");
    ADD_FAILURE() << "took decreasing tab stops";
  } catch (const EVrelError& e) {
    EXPECT_STREQ(e.what(), "Ungültige Tabulatoren");
  }
  // The failed change keeps the default stops.
  EXPECT_EQ(store.TabStops(), "9,17");
}

}  // namespace
}  // namespace quorel
