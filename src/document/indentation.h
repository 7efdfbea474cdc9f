// How Tab, tab characters and trailing blanks behave in one document, and which line ends and
// characters a new file gets: from the `.editorconfig` files that apply to it, else from how the
// document is indented, else as the window is set.
#pragma once

#include <optional>
#include <string>

#include "document/editorconfigfile.h"
#include "document/indentdetect.h"
#include "engine/encoding.h"
#include "engine/memotypes.h"

namespace quorel {

class TCustomMemoSource;

struct TIndentSettings {
  // Tab inserts a tab character (soUseTabCharacter); otherwise spaces up to the next tab stop.
  bool UseTabCharacter = false;
  // Tab lines up with the words above (soSmartTab); never together with tab characters.
  bool SmartTab = true;
  // Enter's indentation copies the tabs and spaces of the line above (soUsePrevIndent): always
  // with tab characters, or a tab-indented file would get lines indented with spaces.
  bool UsePrevIndent = false;
  // The tab stops: where Tab's spaces end and how wide a tab character is drawn. Every stop is
  // one width apart ("4,8" for 4) when a width is known.
  std::string TabStops = "9,17";
  // Spaces that replace a tab character that arrives while tab characters are off.
  int SpacesInTab = 8;
  // Blanks at the end of a line the user edits stay (trim_trailing_whitespace = false).
  bool KeepTrailingBlanks = false;
  // For a document without text only: what a file that has its own keeps.
  std::optional<TOutFormatType> NewFileLineEnds;
  std::optional<TEncoding> NewFileEncoding;
  std::optional<bool> NewFileByteOrderMark;
  // insert_final_newline: whether the last line ends with a line end when saved. The store
  // decides that from the document's line ends today; this says what the file's settings want.
  std::optional<bool> InsertFinalNewline;
};

// The store's own settings: the defaults for documents that neither `.editorconfig` nor their
// indentation decide. The window takes them once, before the first document changes them.
TIndentSettings IndentSettingsOf(const TCustomMemoSource& store);

// `.editorconfig` wins over what the lines tell, and that wins over the defaults, each value on
// its own.
TIndentSettings ResolveIndentSettings(const TEditorConfig& config,
                                      const std::optional<TDetectedIndent>& detected,
                                      const TIndentSettings& defaults);

// Gives the store the settings (the new-file ones only when it holds no text).
void ApplyIndentSettings(TCustomMemoSource& store, const TIndentSettings& settings);

struct TIndentation {
  TIndentSettings Settings;
  // Why the `.editorconfig` files could not be read ("" when they could, or there were none).
  std::string EditorConfigError;
};

// For a document just opened from `path` (or about to be saved there): reads the `.editorconfig`
// files for it, looks at the store's lines, and applies the outcome to the store.
TIndentation ApplyIndentation(TCustomMemoSource& store, const std::string& path,
                              const TIndentSettings& defaults);

}  // namespace quorel
