// The program's one application ID: the name of its desktop entry and its metadata, its icon's
// name and its windows' class, so that the desktop ties the windows to the installed entry.
#pragma once

namespace quorel::platform {

// The build reads the ID from this line to name the installed files after it.
inline constexpr const char* kApplicationId = "org.quorel.Quorel";

}  // namespace quorel::platform
