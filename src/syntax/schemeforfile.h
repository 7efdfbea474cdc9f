// Which scheme a document is coloured with when it is loaded, by its file name's extension.
#pragma once

#include <string>

namespace quorel {

// The file the built-in HTML scheme is kept in once the user has changed it (in the user's
// Syntax folder); it stands for "Default" and is no item of its own in the Parser menu.
inline constexpr const char* kBuiltInSchemeFile = "HTML.sch";

// The name of the scheme file (in a Syntax folder) for a document named `fileName`: "CSS.sch"
// for ".css", "JavaScript.sch" for ".js", "Java.sch" for ".java", "Pascal.sch" for ".pas",
// "INI.sch" for ".ini", whatever the case of the extension; "" for every other file, which the
// built-in HTML scheme colours.
std::string SchemeFileFor(const std::string& fileName);

}  // namespace quorel
