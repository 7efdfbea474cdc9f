// The main window's settings record and its key table: what a first run gets, what survives a
// write and a read, and what odd stored values turn into.
#include "prefs/mainsettings.h"

#include <gtest/gtest.h>

#include <set>
#include <variant>

namespace quorel {
namespace {

// A record in which every value differs from its default, made through the key table so that a
// field the table forgets stays at its default and shows up in the comparisons below.
TMainSettings EveryValueChanged() {
  TMainSettings s;
  int n = 0;
  for (const TSettingKey& key : MainSettingKeys()) {
    ++n;
    std::visit(
        [&](auto* value) {
          using T = std::remove_pointer_t<decltype(value)>;
          if constexpr (std::is_same_v<T, bool>)
            *value = !*value;
          else if constexpr (std::is_same_v<T, int32_t>)
            *value = 1000 + n;
          else
            *value = "value of " + key.Name;
        },
        key.In(s));
  }
  s.Gutter = true;  // line numbers are only kept with the gutter
  s.LineNumbers = true;
  // Counts and choices within their ranges, still other than the defaults.
  s.HistoryListNo = 9;
  s.SmartMenuItems = 99;
  s.PrimaryBrowser = 3;
  s.TaskbarCaptionType = 2;
  s.ProgramCaptionType = 3;
  s.CheckAccessibilityLevel = 2;
  return s;
}

TEST(MainSettings, AFirstRunHasTheDefaults) {
  platform::TMemorySettings store;
  TMainSettings read;
  read.HistoryListNo = 7;  // anything read over is replaced only by stored values
  ReadMainSettings(store, read);
  EXPECT_EQ(read.HistoryListNo, 7);
  read.HistoryListNo = 4;
  EXPECT_EQ(read, TMainSettings{});
  TMainSettings defaults;
  EXPECT_EQ(defaults.Width, 500);
  EXPECT_EQ(defaults.Height, 350);
  EXPECT_EQ(defaults.Font, "Courier New");
  EXPECT_EQ(defaults.FontSize, 8);
  // What a page on a web server needs: spaces as "%20", pictures relative to the document.
  EXPECT_FALSE(defaults.FileNameSpaces);
  EXPECT_EQ(defaults.SpaceReplacement, "%20");
  EXPECT_FALSE(defaults.PictureFileAddresses);
  EXPECT_EQ(defaults.SmartMenuItems, 40);
  EXPECT_TRUE(defaults.KeepFileLayout) << "files are kept as written unless asked otherwise";
  // The help with tags is there from the first start, and each part may be switched off.
  EXPECT_TRUE(defaults.CloseTagsAsTyped);
  EXPECT_TRUE(defaults.MarkMatchingTags);
}

// Stored files name the values this way: a key renamed in the table would lose a user's value.
TEST(MainSettings, TheTableHoldsEveryStoredNameOnce) {
  std::set<std::string> names;
  for (const TSettingKey& key : MainSettingKeys())
    EXPECT_TRUE(names.insert(key.Name).second) << key.Name << " twice";
  std::set<std::string> expected = {"Height",
                                    "Width",
                                    "Top",
                                    "Left",
                                    "Maximized",
                                    "HistoryEnabled",
                                    "HistoryListNo",
                                    "ToolBarVisible",
                                    "ToolBarAlignment",
                                    "WordWrap",
                                    "Font",
                                    "FontSize",
                                    "Highlighting",
                                    "HighlightUrls",
                                    "CurrentSyntaxScheme",
                                    "SyntaxSchemeLocation",
                                    "SecondBrowser",
                                    "ThirdBrowser",
                                    "FourthBrowser",
                                    "SecondLocation",
                                    "ThirdLocation",
                                    "FourthLocation",
                                    "PrimaryBrowser",
                                    "DisableWarning",
                                    "AutoSave",
                                    "FileNameSpaces",
                                    "SpaceReplacement",
                                    "PictureFileAddresses",
                                    "LastFolder",
                                    "SpecifiedFolder",
                                    "TaskbarCaptionType",
                                    "ProgramCaptionType",
                                    "SmartMenuEnabled",
                                    "SmartMenuItems",
                                    "KeepTabsAndTrailingBlanks",
                                    "CloseTagsAsTyped",
                                    "MarkMatchingTags",
                                    "CheckRulesOff",
                                    "CheckAccessibilityLevel",
                                    "LivePreview",
                                    "Gutter",
                                    "LineNumbers"};
  for (int i = 1; i <= 16; ++i) {
    expected.insert("CustomColorName" + std::to_string(i));
    expected.insert("CustomHexValue" + std::to_string(i));
  }
  for (int i = 1; i <= 10; ++i) expected.insert("FileName" + std::to_string(i));
  EXPECT_EQ(names, expected);
}

TEST(MainSettings, EveryValueSurvivesAWriteAndARead) {
  TMainSettings written = EveryValueChanged();
  platform::TMemorySettings store;
  WriteMainSettings(store, written);
  EXPECT_EQ(store.Values().size(), MainSettingKeys().size());
  // Booleans and numbers are kept as integers, texts as strings.
  EXPECT_EQ(store.ReadInteger("Maximized"), 1);
  EXPECT_EQ(store.ReadInteger("SmartMenuItems"), written.SmartMenuItems);
  EXPECT_EQ(store.ReadString("FileName10"), written.FileName[9]);
  EXPECT_EQ(store.ReadString("FourthLocation"), written.BrowserLocations[2]);
  EXPECT_FALSE(store.ReadString("Height"));

  TMainSettings read;
  ReadMainSettings(store, read);
  EXPECT_EQ(read, written);
  EXPECT_NE(read, TMainSettings{});
}

TEST(MainSettings, OddStoredValuesReadAsAbsent) {
  platform::TMemorySettings store;
  store.WriteString("Height", "tall");   // a text where a number belongs
  store.WriteInteger("Font", 12);        // a number where a text belongs
  store.WriteInteger("FontSize", 0);     // no size at all
  store.WriteInteger("LineNumbers", 1);  // line numbers without the gutter
  store.WriteString("CurrentSyntaxScheme", "RTF");
  store.WriteInteger("ToolBarAlignment", 7);  // kept: the window reads it as the top
  TMainSettings read;
  ReadMainSettings(store, read);
  EXPECT_EQ(read.Height, 350);
  EXPECT_EQ(read.Font, "Courier New");
  EXPECT_EQ(read.FontSize, 8);
  EXPECT_FALSE(read.LineNumbers);
  EXPECT_EQ(read.CurrentSyntaxScheme, "Default");
  EXPECT_EQ(read.ToolBarAlignment, 7);

  store.WriteInteger("Gutter", 1);
  ReadMainSettings(store, read);
  EXPECT_TRUE(read.LineNumbers);
}

// A hand-edited store must not give the menus more entries than they hold, nor a browser or a
// caption form that does not exist.
TEST(MainSettings, NumbersOutOfRangeReadInsideTheirRanges) {
  platform::TMemorySettings store;
  store.WriteInteger("HistoryListNo", 99);
  store.WriteInteger("SmartMenuItems", -3);
  store.WriteInteger("PrimaryBrowser", 0);
  store.WriteInteger("TaskbarCaptionType", 7);
  store.WriteInteger("ProgramCaptionType", -1);
  TMainSettings read;
  ReadMainSettings(store, read);
  EXPECT_EQ(read.HistoryListNo, kMaxHistoryListNo);
  EXPECT_EQ(read.SmartMenuItems, 0);
  EXPECT_EQ(read.PrimaryBrowser, 1);
  EXPECT_EQ(read.TaskbarCaptionType, 1);
  EXPECT_EQ(read.ProgramCaptionType, 1);

  store.WriteInteger("HistoryListNo", -1);
  store.WriteInteger("SmartMenuItems", 101);
  store.WriteInteger("PrimaryBrowser", 5);
  ReadMainSettings(store, read);
  EXPECT_EQ(read.HistoryListNo, 0);
  EXPECT_EQ(read.SmartMenuItems, kMaxSmartMenuItems);
  EXPECT_EQ(read.PrimaryBrowser, 1);
}

// The preferences' OK writes only what the dialog edits; the window's other values wait for
// the exit.
TEST(MainSettings, ThePreferencesWriteTheirOwnKeysOnly) {
  TMainSettings s = EveryValueChanged();
  platform::TMemorySettings store;
  WritePreferenceSettings(store, s);
  std::set<std::string> written;
  for (const auto& [name, value] : store.Values()) written.insert(name);
  for (const TSettingKey& key : MainSettingKeys())
    EXPECT_EQ(written.count(key.Name), key.Writers != TSettingWriters::Exit ? 1u : 0u) << key.Name;
  EXPECT_TRUE(written.count("SmartMenuItems"));
  EXPECT_FALSE(written.count("Height"));
  EXPECT_FALSE(written.count("CustomColorName1"));
}

}  // namespace
}  // namespace quorel

namespace quorel {
namespace {

TEST(MainSettings, TheCheckRulesSwitchedOffReadBack) {
  EXPECT_EQ(ParseRulesOff("  img-alt\tUNKNOWN_ELEMENT  img-alt \n"),
            (std::set<std::string>{"UNKNOWN_ELEMENT", "img-alt"}));
  EXPECT_EQ(FormatRulesOff({"b", "a"}), "a b");
  EXPECT_EQ(ParseRulesOff(FormatRulesOff({"x", "y-z"})), (std::set<std::string>{"x", "y-z"}));
  EXPECT_EQ(ParseRulesOff(""), std::set<std::string>{});
  EXPECT_EQ(FormatRulesOff({}), "");
}

}  // namespace
}  // namespace quorel
