// TPcreMatcher: Perl-compatible patterns through PCRE2, with its JIT where the machine has it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/encoding.h"
#include "search/patternmatcher.h"

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;
struct pcre2_real_match_context_8;
struct pcre2_real_jit_stack_8;

namespace quorel {

// UTF-8 text is matched as UTF-8: "." and classes take whole characters, letters fold and \w,
// \d, \b follow Unicode; a byte that begins no well-formed character is never part of a match,
// and \C (one byte) is refused so that no match can split a character. Windows-1252 text is
// matched byte for byte with the code page's letters (see Cp1252CharacterTables). Positions and
// lengths are bytes, as TRegExpr's are. A line is one subject: "^" and "$" are its ends.
class TPcreMatcher : public IPatternMatcher {
 public:
  // Work allowed for one match attempt, in the library's units: past them the search stops
  // with the message the classic matcher gives (TooMuchWorkMessage).
  static constexpr uint32_t kMatchLimit = 10'000'000;
  static constexpr uint32_t kDepthLimit = 1'000'000;
  static constexpr uint32_t kHeapLimitKiB = 64 * 1024;
  static constexpr size_t kJitStackBytes = 8 << 20;

  // Compiles at once. A bad pattern raises EVrelError "<pattern> is invalid at (<pos>):
  // <reason>", the position counted in characters from 1 and the reason the library's.
  TPcreMatcher(std::string pattern, bool caseSensitive, TEncoding encoding = enUtf8);
  ~TPcreMatcher() override;
  TPcreMatcher(const TPcreMatcher&) = delete;
  TPcreMatcher& operator=(const TPcreMatcher&) = delete;

  // Forward: the first match starting at or after `start`. Backward: the match that starts
  // nearest before or at `start` (the end of the line counts only for an empty line), the
  // one the pattern prefers at that position.
  bool Find(std::string_view text, int& start, bool forward, int& length) override;

  // The capture groups besides the whole match (group 0).
  int GroupCount() const { return groupCount_; }
  // The number of the group named `name`, or -1 when there is none.
  int GroupNumber(const std::string& name) const;
  // Group n of the last Find that returned true, as a byte range [first, end) of its text;
  // {-1, -1} for a group that took no part in the match.
  std::pair<int, int> Group(int n) const;

  const std::string& Pattern() const { return pattern_; }
  bool UsesJit() const { return jit_; }
  // Lowers the match limit (tests reach it quickly this way); 0 restores kMatchLimit.
  void SetMatchLimit(uint32_t limit);

 private:
  // One search of the library from `offset`: whether it found a match. An error of the library
  // raises EVrelError, too much work ERegExprTooComplex.
  bool Match(std::string_view text, size_t offset);
  size_t NextCharStart(std::string_view text, size_t i) const;

  std::string pattern_;
  bool utf8_;
  int groupCount_ = 0;
  bool jit_ = false;
  pcre2_real_code_8* code_ = nullptr;
  pcre2_real_match_data_8* matchData_ = nullptr;
  pcre2_real_match_context_8* matchContext_ = nullptr;
  pcre2_real_jit_stack_8* jitStack_ = nullptr;
};

}  // namespace quorel
