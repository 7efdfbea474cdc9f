// Splitting and joining the parts of paths and lists: the recent-file captions, image paths and
// map code use them; and the one way a file's name is shortened for a message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// Parts of `text` between separators: blanks before a part are dropped, a part in double quotes
// may hold the separator (doubled quotes stand for one), the text ends at its first NUL.
std::vector<std::string> SplitString(std::string_view text, char separator);

// The parts of SplitString(text, separator) joined with `replacement`: with a space every run of
// blanks becomes one replacement and blanks at either end go; with a backslash every backslash
// becomes the replacement and blanks right after one go. A text without parts stays as it is.
std::string ReplaceSeparator(std::string_view text, char separator, std::string_view replacement);

// How long a name a message shows: a message box that names a file stays narrower than a screen.
inline constexpr size_t kMessagePathLength = 120;

// `path` as a message shows it: when longer than `most` bytes, its middle is replaced with "..."
// so that its start (the folder) and its end (the file's name) stay readable, never cutting a
// UTF-8 character in two. Every message that names a file goes through it.
std::string ShortenedPath(std::string_view path, size_t most = kMessagePathLength);

}  // namespace quorel
