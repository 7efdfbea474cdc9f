// The check's own rules, which need the page's folder and pictures: alt texts, picture sizes,
// links to local files that are not there, "#part" links to no id, duplicate ids, image maps
// that are not there, and areas without href or alt.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "check/checkproblem.h"
#include "check/pagelines.h"
#include "check/tagattributes.h"
#include "codecs/picturesize.h"

namespace quorel::check {

class TPageRules {
 public:
  TPageRules(const TPageLines& lines, const TCheckOptions& options,
             std::vector<TPlacedProblem>& problems);
  // Each opening or empty tag of the page, in any order.
  void OnTag(const TMarkupTag& tag);
  // After the last tag: what needs the whole page (ids, names and maps).
  void Finish();

 private:
  struct TReference {
    std::string Name;
    TMarkupPlace Place;
  };
  void Add(TCheckSeverity severity, TMarkupPlace place, const char* rule, std::string message);
  void CheckPicture(const TMarkupTag& tag, const TTagAttributes& attributes);
  void CheckPictureSize(const TMarkupTag& tag, const TTagAttributes& attributes,
                        const TPictureSize& size);
  void CheckArea(const TMarkupTag& tag, const TTagAttributes& attributes);
  void CheckAddress(const TTagAttribute& attribute);
  // The picture at one of the paths, measured once however often the page shows it; nothing
  // when none of the paths is a file; a size of 0 x 0 when the file cannot be read.
  std::optional<TPictureSize> Measure(const std::vector<std::string>& paths);
  // Whether the file or folder is there, asked of the system once per path: a generated page
  // links the same few files many thousand times.
  bool Exists(const std::string& path);
  // A value as the user reads it in a message: UTF-8.
  std::string Shown(const std::string& value) const;

  const TPageLines& lines_;
  const TCheckOptions& options_;
  std::vector<TPlacedProblem>& problems_;
  // Ids, names and map references in UTF-8, as addresses resolve to.
  std::vector<TReference> ids_;
  std::vector<std::string> anchorNames_, mapNames_;
  std::vector<TReference> fragments_, usemaps_;
  std::unordered_map<std::string, std::optional<TPictureSize>> pictures_;
  std::unordered_map<std::string, bool> exists_;
};

}  // namespace quorel::check
