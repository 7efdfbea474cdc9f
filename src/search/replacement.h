// TReplacement: the replacement text of a Perl-compatible search, in which $1..$9, ${name} (or
// ${number}), $0 and $$ stand for what the match captured.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

class TReplacement {
 public:
  // `groupNumber` gives the number of a named group, or -1. A reference to a group the pattern
  // lacks, or an unclosed "${", raises EVrelError before anything is replaced. A "$" before
  // anything else stays as it is.
  TReplacement(std::string_view text, int groupCount,
               const std::function<int(const std::string&)>& groupNumber);

  // The text with every reference replaced by `group(n)`: the text group n captured ("" for a
  // group that took no part in the match).
  std::string Expand(const std::function<std::string(int)>& group) const;
  bool UsesGroups() const;

 private:
  struct TPiece {
    std::string Text;
    int Group = -1;  // the group the piece stands for, or -1 for literal text
  };
  void AddText(std::string_view text);
  void AddGroup(int n, std::string_view reference, int groupCount);

  std::vector<TPiece> pieces_;
};

}  // namespace quorel
