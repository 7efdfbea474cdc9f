// How the desktop knows the program: its application ID, window class and icon.
#pragma once

namespace quorel {

// Names the application after its ID (the windows' class, so the desktop ties them to the
// installed entry) and gives every window the program's icon: the icon theme's, else the one
// built into the program.
void SetUpDesktopIdentity();

}  // namespace quorel
