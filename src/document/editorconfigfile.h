// The properties that `.editorconfig` files give one file, read through the EditorConfig library.
#pragma once

#include <optional>
#include <string>

#include "engine/memotypes.h"

namespace quorel {

// Each value is missing when no `.editorconfig` section that matches the file sets it (or sets it
// to "unset" or to a value this program does not know).
struct TEditorConfig {
  std::optional<bool> IndentWithTabs;          // indent_style = tab | space
  std::optional<int> IndentSize;               // indent_size (= tab_width for "tab")
  std::optional<int> TabWidth;                 // tab_width
  std::optional<TOutFormatType> EndOfLine;     // end_of_line = crlf | cr | lf
  std::optional<std::string> Charset;          // charset, in lower case
  std::optional<bool> TrimTrailingWhitespace;  // trim_trailing_whitespace
  std::optional<bool> InsertFinalNewline;      // insert_final_newline
  // Why the files could not be read ("" when they could); the values are then all missing.
  std::string Error;
};

// The properties for the file at `path` (which need not exist), from the `.editorconfig` files
// of its folder and the folders above, up to one that says `root = true`.
TEditorConfig ReadEditorConfig(const std::string& path);

}  // namespace quorel
