// TFileMask: which file names a folder search takes, from masks such as "*.htm;*.html".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorel {

class TFileMask {
 public:
  // Masks are separated by ";" or ","; blanks around them go. "*" stands for any run of
  // characters, "?" for one; letters match either case, as on the desktop's file dialogs.
  // An empty text takes every file.
  explicit TFileMask(std::string_view masks);

  bool Matches(std::string_view fileName) const;
  const std::vector<std::string>& Masks() const { return masks_; }

  // The pages, style sheets, scripts and texts a hand-coder keeps, and the documents the
  // editor opens: "*.htm;*.html;*.css;*.js;*.txt;*.htx;...".
  static std::string Default();

 private:
  std::vector<std::string> masks_;  // lower case
};

// Whether `name` (lower case) matches one mask (lower case). Linear in the name's length times
// the number of "*" in the mask, so a hostile name or mask costs little.
bool MatchesMask(std::string_view mask, std::string_view name);

}  // namespace quorel
