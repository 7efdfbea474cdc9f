// Asking the EditorConfig library, which finds, parses and matches the `.editorconfig` files.
#include "document/editorconfigfile.h"

#include <editorconfig/editorconfig.h>

#include <charconv>
#include <filesystem>
#include <memory>
#include <string_view>

namespace quorel {

namespace {

// Accepts only a whole decimal integer above zero. "4" gives 4, while "4x", "0", "-2", a value too
// large for int, and a word such as "tab" all give nullopt.
std::optional<int> Number(std::string_view value) {
  int n = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (error != std::errc() || end != value.data() + value.size() || n <= 0) return std::nullopt;
  return n;
}

// Only the exact lower-case words count. Anything else, "unset" included, gives nullopt.
std::optional<bool> Boolean(std::string_view value) {
  if (value == "true") return true;
  if (value == "false") return false;
  return std::nullopt;
}

// The library gives the known properties' values in lower case.
void Take(TEditorConfig& config, std::string_view name, std::string_view value) {
  // For indent_style and end_of_line, a value not listed leaves the field as it was. For
  // indent_size, tab_width and the two booleans, the parse result is assigned, so an unknown value
  // makes the field missing. Names not handled here are ignored.
  if (name == "indent_style") {
    if (value == "tab") config.IndentWithTabs = true;
    if (value == "space") config.IndentWithTabs = false;
  } else if (name == "indent_size") {
    config.IndentSize = Number(value);
  } else if (name == "tab_width") {
    config.TabWidth = Number(value);
  } else if (name == "end_of_line") {
    if (value == "crlf") config.EndOfLine = ofWindows;
    if (value == "cr") config.EndOfLine = ofMac;
    if (value == "lf") config.EndOfLine = ofUnix;
  } else if (name == "charset") {
    // Any charset other than "unset" is kept as written. ResolveIndentSettings decides which ones
    // it acts on.
    if (value != "unset") config.Charset = std::string(value);
  } else if (name == "trim_trailing_whitespace") {
    config.TrimTrailingWhitespace = Boolean(value);
  } else if (name == "insert_final_newline") {
    config.InsertFinalNewline = Boolean(value);
  }
}

}  // namespace

// Every failure returns the default-constructed values with only Error set. The properties are
// read only when editorconfig_parse returns 0.
TEditorConfig ReadEditorConfig(const std::string& path) {
  TEditorConfig config;
  // The deleter runs editorconfig_handle_destroy on every return below, including the early error
  // returns.
  std::unique_ptr<void, int (*)(editorconfig_handle)> handle(editorconfig_handle_init(),
                                                             editorconfig_handle_destroy);
  // A null handle from editorconfig_handle_init is reported and nothing is parsed.
  if (!handle) {
    config.Error = "Out of memory";
    return config;
  }
  // The library wants a full path.
  std::error_code ec;
  // The error_code overload keeps a failing absolute() from throwing. lexically_normal drops "."
  // and ".." parts, so "src/../a.txt" under /w becomes "/w/a.txt".
  std::string full = std::filesystem::absolute(path, ec).lexically_normal().string();
  int result = editorconfig_parse(full.c_str(), handle.get());
  if (result > 0) {
    const char* file = editorconfig_handle_get_err_file(handle.get());
    config.Error = "Cannot read " + std::string(file ? file : ".editorconfig") + " at line " +
                   std::to_string(result);
    return config;
  }
  // Negative results are library error codes, which the library turns into text.
  if (result < 0) {
    config.Error = editorconfig_get_error_msg(result);
    return config;
  }
  // Each name/value pair is read by index. A pair missing either pointer is skipped rather than
  // passed to Take.
  int count = editorconfig_handle_get_name_value_count(handle.get());
  for (int i = 0; i < count; ++i) {
    const char* name = nullptr;
    const char* value = nullptr;
    editorconfig_handle_get_name_value(handle.get(), i, &name, &value);
    if (name && value) Take(config, name, value);
  }
  return config;
}

}  // namespace quorel
