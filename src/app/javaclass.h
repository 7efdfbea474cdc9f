// What a compiled Java class offers: whether the `java` launcher can start it as a program.
#pragma once

#include <string_view>

namespace quorel {

// True when `classFile` (the bytes of a .class file) declares the method the launcher starts,
// `public static void main(String[])`. A file that is no class file, or is cut short, has none.
bool HasMainMethod(std::string_view classFile);

}  // namespace quorel
