// Settling one document's indentation, line ends and characters.
#include "document/indentation.h"

#include "engine/memosource.h"

namespace quorel {

namespace {

// Widths beyond this are taken for mistakes.
constexpr int kMaxWidth = 64;
// The store takes no more spaces for a tab character than this.
constexpr int kMaxSpacesInTab = 10;

// Keeps a width only if it lies in 1..kMaxWidth. For example, 0, 100 or a missing value give
// nullopt, so the caller falls through to its next source.
std::optional<int> Width(std::optional<int> value) {
  if (value && *value >= 1 && *value <= kMaxWidth) return value;
  return std::nullopt;
}

// Only the first two stops are written. A width of 4 gives "4,8".
std::string StopsEvery(int width) {
  return std::to_string(width) + "," + std::to_string(2 * width);
}

}  // namespace

// Only the fields the store holds are read. The new-file fields and InsertFinalNewline stay
// missing.
TIndentSettings IndentSettingsOf(const TCustomMemoSource& store) {
  TIndentSettings settings;
  settings.UseTabCharacter = store.Options().Contains(soUseTabCharacter);
  settings.SmartTab = store.Options().Contains(soSmartTab);
  settings.UsePrevIndent = store.Options().Contains(soUsePrevIndent);
  settings.TabStops = store.TabStops();
  settings.SpacesInTab = store.SpacesInTab();
  settings.KeepTrailingBlanks = store.KeepTrailingBlanks();
  return settings;
}

// Every field starts from `defaults` and is replaced only where a source gives a value.
TIndentSettings ResolveIndentSettings(const TEditorConfig& config,
                                      const std::optional<TDetectedIndent>& detected,
                                      const TIndentSettings& defaults) {
  TIndentSettings settings = defaults;
  // Precedence is indent_style, then the detected tabs, then the default.
  if (config.IndentWithTabs)
    settings.UseTabCharacter = *config.IndentWithTabs;
  else if (detected)
    settings.UseTabCharacter = detected->Tabs;

  // With tab characters the stops are the tabs' width; with spaces, the indentation's.
  std::optional<int> tabWidth = Width(config.TabWidth);
  std::optional<int> stopWidth;
  if (settings.UseTabCharacter) {
    // With tabs, tab_width is used, else indent_size. The detected width is not used here because
    // it is 0 for tab-indented text.
    stopWidth = tabWidth ? tabWidth : Width(config.IndentSize);
  } else {
    stopWidth = Width(config.IndentSize);
    // Detection only supplies a width for space-indented text. A Width of 0, meaning the lines did
    // not tell, fails Width() and falls through to tab_width.
    if (!stopWidth && detected && !detected->Tabs) stopWidth = Width(detected->Width);
    if (!stopWidth) stopWidth = tabWidth;
  }
  // With no width from any source, the default stops stay. For example, spaces with indent_size 2
  // give "2,4".
  if (stopWidth) settings.TabStops = StopsEvery(*stopWidth);
  // The tab width is preferred over the stop width. With tab_width 16, the stops become "16,32",
  // but SpacesInTab keeps its earlier value because 16 exceeds kMaxSpacesInTab.
  std::optional<int> spaces = tabWidth ? tabWidth : stopWidth;
  if (spaces && *spaces <= kMaxSpacesInTab) settings.SpacesInTab = *spaces;

  // A missing trim_trailing_whitespace leaves the default.
  if (config.TrimTrailingWhitespace) settings.KeepTrailingBlanks = !*config.TrimTrailingWhitespace;
  // This is assigned even when missing, so a line-end value in `defaults` never survives into the
  // result.
  settings.NewFileLineEnds = config.EndOfLine;
  // A missing optional compares unequal to the literals, so with no charset, or one not listed,
  // the defaults' encoding and mark stay.
  if (config.Charset == "utf-8" || config.Charset == "utf-8-bom") {
    settings.NewFileEncoding = enUtf8;
    // "utf-8" clears the mark and "utf-8-bom" sets it.
    settings.NewFileByteOrderMark = config.Charset == "utf-8-bom";
  } else if (config.Charset == "latin1") {
    // The store's single-byte text: Windows-1252 reads every Latin-1 letter the same.
    settings.NewFileEncoding = enWindows1252;
    // Latin-1 files have no byte order mark.
    settings.NewFileByteOrderMark = false;
  }
  // Like the line ends, this is taken from the config alone and does not carry over from the
  // defaults.
  settings.InsertFinalNewline = config.InsertFinalNewline;
  return settings;
}

// The options are read, changed and written back, so flags not handled here keep their state.
void ApplyIndentSettings(TCustomMemoSource& store, const TIndentSettings& settings) {
  TStringsOptions options = store.Options();
  options.Set(soUseTabCharacter, settings.UseTabCharacter);
  // Smart Tab is forced off whenever tab characters are on, whatever the settings ask.
  options.Set(soSmartTab, settings.SmartTab && !settings.UseTabCharacter);
  // Previous-line indentation is forced on whenever tab characters are on.
  options.Set(soUsePrevIndent, settings.UsePrevIndent || settings.UseTabCharacter);
  store.SetOptions(options);
  store.SetTabStops(settings.TabStops);
  store.SetSpacesInTab(settings.SpacesInTab);
  store.SetKeepTrailingBlanks(settings.KeepTrailingBlanks);
  // A file that has line ends and characters of its own keeps them.
  if (store.LineCount() > 0) return;
  // Reached only for a store with no lines. Each missing value leaves the store's own.
  if (settings.NewFileLineEnds) store.SetOutFormat(*settings.NewFileLineEnds);
  if (settings.NewFileEncoding) store.SetEncoding(*settings.NewFileEncoding);
  if (settings.NewFileByteOrderMark) store.SetByteOrderMark(*settings.NewFileByteOrderMark);
}

// The outcome is applied even when the .editorconfig files could not be read. In that case config
// holds no values, and detection and defaults decide alone.
TIndentation ApplyIndentation(TCustomMemoSource& store, const std::string& path,
                              const TIndentSettings& defaults) {
  TEditorConfig config = ReadEditorConfig(path);
  TIndentation result;
  // Detection reads the store's lines before ApplyIndentSettings changes anything.
  result.Settings = ResolveIndentSettings(config, DetectIndent(store), defaults);
  result.EditorConfigError = config.Error;
  ApplyIndentSettings(store, result.Settings);
  return result;
}

}  // namespace quorel
