// Building IMG tags.
#include "codecs/imagetag.h"

#include <algorithm>

#include "engine/htmlattribute.h"
#include "engine/pathtext.h"

namespace quorel {

namespace {

// Used only to compare paths, so that a folder and a path written with different separators still
// match.
std::string WithSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// The part of `path` below `folder`, or nothing when the path is not inside it.
std::optional<std::string> InsideFolder(const std::string& path, const std::string& folder) {
  // An empty folder means no document folder; returning here also keeps prefix.back() below off an
  // empty string.
  if (folder.empty()) return std::nullopt;
  std::string prefix = WithSlashes(folder);
  // The trailing slash stops "/site" from matching "/sitemap/a.png".
  if (prefix.back() != '/') prefix += '/';
  const std::string p = WithSlashes(path);
  // The `<=` test means the folder itself, or a shorter path, is not inside it.
  if (p.size() <= prefix.size() || p.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  // The cut is taken from the original path, whose length matches the slashed copy.
  return path.substr(prefix.size());
}

}  // namespace

std::string PictureSource(const std::string& path, const TImageTagOptions& options) {
  const std::optional<std::string> relative = InsideFolder(path, options.DocumentFolder);
  std::string p = relative.value_or(path);
  if (!options.FileNameSpaces) p = ReplaceSeparator(p, ' ', options.SpaceReplacement);
  p = ReplaceSeparator(p, '\\', "/");
  if (relative) return p;
  return (!p.empty() && p[0] == '/' ? "file://" : "file:///") + p;
}

std::string ImageTag(const std::string& path, const std::string& alt,
                     const TImageTagOptions& options, const std::optional<TPictureSize>& size) {
  std::string tag = "<IMG" + Attribute("SRC", PictureSource(path, options));
  if (size)
    tag += Attribute("Width", std::to_string(size->Width)) +
           Attribute("Height", std::to_string(size->Height));
  return tag + Attribute("Alt", alt) + ">";
}

std::string BareFileName(const std::string& path) {
  // Either separator counts. A path without one is returned whole, and a path ending in a
  // separator gives "".
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace quorel
