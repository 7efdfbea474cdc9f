// The one way a file's name is shortened for a message: every message that names a file goes
// through it, the file services' own included.
#pragma once

#include <string>
#include <string_view>

namespace quorel {

// How long a name a message shows: a message box that names a file stays narrower than a screen.
inline constexpr size_t kMessagePathLength = 120;

// `path` as a message shows it: when longer than `most` bytes, its middle is replaced with "..."
// so that its start (the folder) and its end (the file's name) stay readable, never cutting a
// UTF-8 character in two.
std::string ShortenedPath(std::string_view path, size_t most = kMessagePathLength);

}  // namespace quorel
