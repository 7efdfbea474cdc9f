// The key table of the main window's settings, and reading and writing through it.
#include "prefs/mainsettings.h"

#include <algorithm>
#include <sstream>

namespace quorel {

namespace {

using W = TSettingWriters;

// One field of the record by its member; array members by slot.
template <auto Member>
TSettingField Plain(TMainSettings& s, size_t) {
  // Ignores the slot and returns a pointer into the record it is given, which stays valid only as
  // long as that record does.
  return &(s.*Member);
}

template <auto Member>
TSettingField Slot(TMainSettings& s, size_t i) {
  // Indexes the array member with slot `i`; the table must keep `i` below the array's length.
  return &(s.*Member)[i];
}

// Names count from 1, so "FileName1" to "FileName10" map to slots 0 to 9, and all are written on
// exit.
void AddNumbered(std::vector<TSettingKey>& keys, const char* name, size_t count,
                 TSettingField (*field)(TMainSettings&, size_t)) {
  for (size_t i = 0; i < count; ++i)
    keys.push_back({name + std::to_string(i + 1), W::Exit, field, i});
}

// The order of this table is the order in which keys are read and written. WriteMainSettings
// writes every key; WritePreferenceSettings writes only the keys that are not Exit keys.
std::vector<TSettingKey> BuildKeys() {
  std::vector<TSettingKey> k;
  k.push_back({"Maximized", W::Exit, &Plain<&TMainSettings::Maximized>});
  k.push_back({"Height", W::Exit, &Plain<&TMainSettings::Height>});
  k.push_back({"Width", W::Exit, &Plain<&TMainSettings::Width>});
  k.push_back({"Left", W::Exit, &Plain<&TMainSettings::Left>});
  k.push_back({"Top", W::Exit, &Plain<&TMainSettings::Top>});
  // Sixteen pairs, interleaved in the table: CustomColorName1, CustomHexValue1, CustomColorName2
  // and so on, each pair sharing slot i.
  for (size_t i = 0; i < 16; ++i) {
    std::string n = std::to_string(i + 1);
    k.push_back({"CustomColorName" + n, W::Exit, &Slot<&TMainSettings::CustomColorName>, i});
    k.push_back({"CustomHexValue" + n, W::Exit, &Slot<&TMainSettings::CustomHexValue>, i});
  }
  AddNumbered(k, "FileName", 10, &Slot<&TMainSettings::FileName>);
  k.push_back({"ToolBarVisible", W::Exit, &Plain<&TMainSettings::ToolBarVisible>});
  k.push_back({"ToolBarAlignment", W::Exit, &Plain<&TMainSettings::ToolBarAlignment>});
  k.push_back({"WordWrap", W::Exit, &Plain<&TMainSettings::WordWrap>});
  k.push_back({"Font", W::Exit, &Plain<&TMainSettings::Font>});
  k.push_back({"FontSize", W::Exit, &Plain<&TMainSettings::FontSize>});
  k.push_back({"Highlighting", W::Exit, &Plain<&TMainSettings::Highlighting>});
  k.push_back({"HighlightUrls", W::Exit, &Plain<&TMainSettings::HighlightUrls>});
  k.push_back({"CurrentSyntaxScheme", W::Exit, &Plain<&TMainSettings::CurrentSyntaxScheme>});
  k.push_back({"SyntaxSchemeLocation", W::Exit, &Plain<&TMainSettings::SyntaxSchemeLocation>});
  // The preferences' values, in the order their OK writes them.
  k.push_back({"PrimaryBrowser", W::Preferences, &Plain<&TMainSettings::PrimaryBrowser>});
  const char* const names[] = {"SecondBrowser", "ThirdBrowser", "FourthBrowser"};
  const char* const locations[] = {"SecondLocation", "ThirdLocation", "FourthLocation"};
  // Second, Third and Fourth fill slots 0 to 2; all the names come before all the locations. They
  // are written only when not empty, so clearing one in the preferences leaves the stored value
  // unchanged.
  for (size_t i = 0; i < 3; ++i)
    k.push_back({names[i], W::PreferencesWhenNotEmpty, &Slot<&TMainSettings::BrowserNames>, i});
  for (size_t i = 0; i < 3; ++i)
    k.push_back(
        {locations[i], W::PreferencesWhenNotEmpty, &Slot<&TMainSettings::BrowserLocations>, i});
  k.push_back({"DisableWarning", W::Preferences, &Plain<&TMainSettings::DisableWarning>});
  k.push_back({"AutoSave", W::Preferences, &Plain<&TMainSettings::AutoSave>});
  k.push_back({"LastFolder", W::Preferences, &Plain<&TMainSettings::LastFolder>});
  k.push_back({"SpecifiedFolder", W::Preferences, &Plain<&TMainSettings::SpecifiedFolder>});
  k.push_back({"FileNameSpaces", W::Preferences, &Plain<&TMainSettings::FileNameSpaces>});
  k.push_back({"SpaceReplacement", W::Preferences, &Plain<&TMainSettings::SpaceReplacement>});
  k.push_back(
      {"PictureFileAddresses", W::Preferences, &Plain<&TMainSettings::PictureFileAddresses>});
  k.push_back({"TaskbarCaptionType", W::Preferences, &Plain<&TMainSettings::TaskbarCaptionType>});
  k.push_back({"ProgramCaptionType", W::Preferences, &Plain<&TMainSettings::ProgramCaptionType>});
  k.push_back({"HistoryEnabled", W::Preferences, &Plain<&TMainSettings::HistoryEnabled>});
  k.push_back({"HistoryListNo", W::Preferences, &Plain<&TMainSettings::HistoryListNo>});
  k.push_back({"SmartMenuEnabled", W::Preferences, &Plain<&TMainSettings::SmartMenuEnabled>});
  k.push_back({"SmartMenuItems", W::Preferences, &Plain<&TMainSettings::SmartMenuItems>});
  // The stored key and the member have different names; it is the key's text that the store holds.
  k.push_back(
      {"KeepTabsAndTrailingBlanks", W::Preferences, &Plain<&TMainSettings::KeepFileLayout>});
  k.push_back({"CloseTagsAsTyped", W::Preferences, &Plain<&TMainSettings::CloseTagsAsTyped>});
  k.push_back({"MarkMatchingTags", W::Preferences, &Plain<&TMainSettings::MarkMatchingTags>});
  k.push_back({"CheckRulesOff", W::Preferences, &Plain<&TMainSettings::CheckRulesOff>});
  k.push_back(
      {"CheckAccessibilityLevel", W::Preferences, &Plain<&TMainSettings::CheckAccessibilityLevel>});
  // These three are written only on exit, although they come after the preferences in the table.
  k.push_back({"LivePreview", W::Exit, &Plain<&TMainSettings::LivePreview>});
  k.push_back({"Gutter", W::Exit, &Plain<&TMainSettings::Gutter>});
  k.push_back({"LineNumbers", W::Exit, &Plain<&TMainSettings::LineNumbers>});
  return k;
}

}  // namespace

// Splits on whitespace, so repeated keys collapse into one and an empty string gives an empty set.
std::set<std::string> ParseRulesOff(const std::string& stored) {
  std::set<std::string> rules;
  std::istringstream in(stored);
  for (std::string key; in >> key;) rules.insert(key);
  return rules;
}

// Joins the keys in the set's sorted order with single spaces. For example, a stored "b a a" is
// read as {a, b} and written back as "a b".
std::string FormatRulesOff(const std::set<std::string>& rules) {
  std::string stored;
  for (const std::string& key : rules) {
    if (!stored.empty()) stored += ' ';
    stored += key;
  }
  return stored;
}

namespace {

// Picks the store call by the field's type: bool, int32_t, and anything else is written as a
// string.
void Write(platform::ISettings& store, const std::string& name, const TSettingField& field) {
  std::visit(
      [&](auto* value) {
        using T = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>)
          store.WriteBool(name, *value);
        else if constexpr (std::is_same_v<T, int32_t>)
          store.WriteInteger(name, *value);
        else
          store.WriteString(name, *value);
      },
      field);
}

// A choice numbered 1 to `last`: anything else is `fallback`.
void KeepChoice(int32_t& choice, int32_t last, int32_t fallback) {
  // For example, with last 3, the values 0 and 4 both become `fallback`, while 1, 2 and 3 are
  // kept.
  if (choice < 1 || choice > last) choice = fallback;
}

// Only a string field can be empty; a bool or integer field never counts as empty.
bool IsEmpty(const TSettingField& field) {
  auto* text = std::get_if<std::string*>(&field);
  return text && (*text)->empty();
}

}  // namespace

const std::vector<TSettingKey>& MainSettingKeys() {
  // Built once, on the first call.
  static const std::vector<TSettingKey> keys = BuildKeys();
  return keys;
}

// Reads every key in the table into `settings`, then holds the values read to what the program can
// use. `defaults` supplies the replacement values.
void ReadMainSettings(platform::ISettings& store, TMainSettings& settings) {
  const TMainSettings defaults;
  for (const TSettingKey& key : MainSettingKeys())
    std::visit([&](auto* value) { store.ReadInto(key.Name, *value); }, key.In(settings));
  // The line numbers are a part of the gutter: without it they are off, whatever is stored.
  if (!settings.Gutter) settings.LineNumbers = false;
  // A font size of zero or below is replaced by the default size.
  if (settings.FontSize <= 0) settings.FontSize = defaults.FontSize;
  // A hand-edited or damaged store may hold any number: the counts are held to what the menus
  // can show, and a choice out of its list is the default choice.
  settings.HistoryListNo = std::clamp(settings.HistoryListNo, 0, kMaxHistoryListNo);
  settings.SmartMenuItems = std::clamp(settings.SmartMenuItems, 0, kMaxSmartMenuItems);
  settings.CheckAccessibilityLevel = std::clamp(settings.CheckAccessibilityLevel, 0, 3);
  KeepChoice(settings.PrimaryBrowser, 4, defaults.PrimaryBrowser);
  KeepChoice(settings.TaskbarCaptionType, 3, defaults.TaskbarCaptionType);
  KeepChoice(settings.ProgramCaptionType, 3, defaults.ProgramCaptionType);
  // Rich text is shown for an ".rtf" document only; it is not a scheme to start with.
  if (settings.CurrentSyntaxScheme == "RTF") settings.CurrentSyntaxScheme = "Default";
}

void WriteMainSettings(platform::ISettings& store, const TMainSettings& settings) {
  // Needed because key.In takes a record that is not const; the copy is only read from.
  TMainSettings copy = settings;
  for (const TSettingKey& key : MainSettingKeys()) Write(store, key.Name, key.In(copy));
  // Flushed once, after the last key.
  store.Flush();
}

void WritePreferenceSettings(platform::ISettings& store, const TMainSettings& settings) {
  TMainSettings copy = settings;
  for (const TSettingKey& key : MainSettingKeys()) {
    // Exit keys belong to WriteMainSettings; only the preferences' own keys are written here.
    if (key.Writers == TSettingWriters::Exit) continue;
    TSettingField field = key.In(copy);
    // An empty browser entry is skipped and keeps what the store already holds.
    if (key.Writers == TSettingWriters::PreferencesWhenNotEmpty && IsEmpty(field)) continue;
    Write(store, key.Name, field);
  }
  store.Flush();
}

}  // namespace quorel
