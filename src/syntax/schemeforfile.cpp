/*
 * Picks a scheme file for a document from the lower-cased extension of its name, looks it up in a
 * fixed five-entry table, and gives an empty string when nothing matches.
 */
#include "syntax/schemeforfile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace quorel {

std::string SchemeFileFor(const std::string& fileName) {
  // extension() keeps the leading dot and takes only the last one: "a.tar.JS" gives ".js", and a
  // name with no dot gives "", which matches nothing.
  std::string extension = std::filesystem::path(fileName).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static const std::pair<const char*, const char*> kSchemes[] = {{".css", "CSS.sch"},
                                                                 {".js", "JavaScript.sch"},
                                                                 {".java", "Java.sch"},
                                                                 {".pas", "Pascal.sch"},
                                                                 {".ini", "INI.sch"}};
  for (const auto& [ext, file] : kSchemes)
    if (extension == ext) return file;
  return {};
}

}  // namespace quorel
