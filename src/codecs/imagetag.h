// The IMG tag the image commands insert for a picture file.
#pragma once

#include <optional>
#include <string>

#include "codecs/picturesize.h"

namespace quorel {

struct TImageTagOptions {
  bool FileNameSpaces = true;  // false: spaces in the path become SpaceReplacement
  std::string SpaceReplacement = "%20";
  // The folder of the saved document the tag goes into. A picture inside it is addressed
  // relative to it, as the page will find it on a web server; empty (an unsaved document, or
  // file addresses asked for): every picture gets its "file://" address.
  std::string DocumentFolder;
};

// The address of a picture file: relative to the document's folder when it lies inside it,
// otherwise "file://" and the path (an absolute path's own "/" makes the third slash, a path
// without one, "C:/...", gets "file:///"). Either way backslashes become "/" and spaces are
// replaced unless they are kept.
std::string PictureSource(const std::string& path, const TImageTagOptions& options);

// <IMG SRC="..." Width="W" Height="H" Alt="...">, without the size when it is not known; the
// values escaped.
std::string ImageTag(const std::string& path, const std::string& alt,
                     const TImageTagOptions& options, const std::optional<TPictureSize>& size);

// The file name of a path without its folder.
std::string BareFileName(const std::string& path);

}  // namespace quorel
