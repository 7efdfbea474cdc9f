// IPatternMatcher: what the line search asks of a pattern syntax, so that the classic matcher
// and the Perl-compatible one are interchangeable.
#pragma once

#include <string>
#include <string_view>

#include "platform/translate.h"

namespace quorel {

// The syntaxes a pattern can be written in. The classic one is the default wherever no choice
// was stored.
enum TPatternSyntax { psClassic, psPerl };

class IPatternMatcher {
 public:
  virtual ~IPatternMatcher() = default;
  // Finds a match in one line. `start` is a 1-based column: in, where to begin (forward: the
  // first column a match may start at; backward: the last); out, where the match begins.
  // `length` is the match's length in bytes, 0 for an empty match. A pattern that needs too
  // much work on the line raises ERegExprTooComplex.
  virtual bool Find(std::string_view text, int& start, bool forward, int& length) = 0;
};

// The message of a search stopped because its pattern needed too much work on one line: the
// same whichever syntax the pattern is written in.
inline std::string TooMuchWorkMessage(const std::string& pattern) {
  return Arg(
      Translate("Search", "The pattern %1 needs too much work on one line; the search was stopped"),
      {pattern});
}

}  // namespace quorel
