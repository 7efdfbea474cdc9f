// TPcreMatcher: compiling with PCRE2, matching one line forward or backward, the capture groups.
#include "search/pcrematcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

#include "engine/utf8.h"
#include "platform/translate.h"
#include "search/cp1252tables.h"
#include "search/regexpr.h"
#include "search/utf8text.h"

namespace quorel {

namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
    return Arg(Translate("Search", "error %1"), {std::to_string(code)});
  return reinterpret_cast<const char*>(buffer);
}

bool IsTooMuchWork(int rc) {
  return rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT ||
         rc == PCRE2_ERROR_HEAPLIMIT || rc == PCRE2_ERROR_JIT_STACKLIMIT ||
         rc == PCRE2_ERROR_NOMEMORY;
}

}  // namespace

TPcreMatcher::TPcreMatcher(std::string pattern, bool caseSensitive, TEncoding encoding)
    : pattern_(std::move(pattern)), utf8_(encoding == enUtf8) {
  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  uint32_t options = caseSensitive ? 0 : PCRE2_CASELESS;
  if (utf8_)
    options |= PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C;
  else
    pcre2_set_character_tables(context, Cp1252CharacterTables());
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(), options,
                        &error, &errorOffset, context);
  pcre2_compile_context_free(context);
  if (!code_) {
    const std::string_view before = std::string_view(pattern_).substr(0, errorOffset);
    const size_t position = utf8_ ? CountUtf8Chars(before) : before.size();
    throw EVrelError(Arg(Translate("Search", "%1 is invalid at (%2): %3"),
                         {pattern_, std::to_string(position + 1), ErrorText(error)}));
  }
  pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &groupCount_);
  // Without a JIT (or on a machine it does not support) the interpreter does the same work.
  jit_ = pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) == 0;
  matchData_ = pcre2_match_data_create_from_pattern(code_, nullptr);
  matchContext_ = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(matchContext_, kMatchLimit);
  pcre2_set_depth_limit(matchContext_, kDepthLimit);
  pcre2_set_heap_limit(matchContext_, kHeapLimitKiB);
  if (jit_) {
    jitStack_ = pcre2_jit_stack_create(32 * 1024, kJitStackBytes, nullptr);
    if (jitStack_) pcre2_jit_stack_assign(matchContext_, nullptr, jitStack_);
  }
}

TPcreMatcher::~TPcreMatcher() {
  pcre2_jit_stack_free(jitStack_);
  pcre2_match_context_free(matchContext_);
  pcre2_match_data_free(matchData_);
  pcre2_code_free(code_);
}

void TPcreMatcher::SetMatchLimit(uint32_t limit) {
  pcre2_set_match_limit(matchContext_, limit ? limit : kMatchLimit);
}

int TPcreMatcher::GroupNumber(const std::string& name) const {
  const int n = pcre2_substring_number_from_name(code_, reinterpret_cast<PCRE2_SPTR>(name.c_str()));
  return n > 0 ? n : -1;
}

std::pair<int, int> TPcreMatcher::Group(int n) const {
  if (n < 0 || n > groupCount_) return {-1, -1};
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
  if (ovector[2 * n] == PCRE2_UNSET) return {-1, -1};
  // \K may end a match before its start; such a match counts as empty.
  const int first = static_cast<int>(ovector[2 * n]);
  return {first, std::max(first, static_cast<int>(ovector[2 * n + 1]))};
}

bool TPcreMatcher::Match(std::string_view text, size_t offset) {
  const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  // The JIT's own entry skips the checks pcre2_match makes on every call.
  const int rc =
      jit_ ? pcre2_jit_match(code_, subject, text.size(), offset, 0, matchData_, matchContext_)
           : pcre2_match(code_, subject, text.size(), offset, 0, matchData_, matchContext_);
  if (rc >= 0) return true;
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  if (IsTooMuchWork(rc)) throw ERegExprTooComplex(TooMuchWorkMessage(pattern_));
  throw EVrelError(
      Arg(Translate("Search", "The pattern %1 cannot be matched: %2"), {pattern_, ErrorText(rc)}));
}

// In UTF-8 text a match may only start where a character does.
size_t TPcreMatcher::NextCharStart(std::string_view text, size_t i) const {
  if (utf8_)
    while (i < text.size() && !IsUtf8CharStart(text, i)) ++i;
  return i;
}

bool TPcreMatcher::Find(std::string_view text, int& start, bool forward, int& length) {
  const size_t n = text.size();
  const int column = start;
  const size_t from = static_cast<size_t>(std::max(start - 1, 0));
  start = 0;
  if (forward) {
    const size_t offset = NextCharStart(text, from);
    if (offset > n || !Match(text, offset)) return false;
  } else {
    // Column 0 lies before the line; only an empty line has a place there.
    if (column < 1 && n > 0) return false;
    const size_t last = n == 0 ? 0 : std::min(from, n - 1);
    // The matches are walked forward, each search starting one character after the last
    // match's start, up to the last one starting at or before `last`: a search from a position
    // tries the positions in turn, so each match is the one the pattern prefers at its start.
    // Every step is one bounded call of the JIT, and stretches without a match are crossed in
    // one step.
    size_t offset = 0;
    size_t found = n + 1;     // none yet
    bool holdsFound = false;  // the match data still hold the match at `found`
    while (offset <= last) {
      holdsFound = Match(text, offset) && pcre2_get_ovector_pointer(matchData_)[0] <= last;
      if (!holdsFound) break;
      found = pcre2_get_ovector_pointer(matchData_)[0];
      offset = NextCharStart(text, std::max(found, offset) + 1);
    }
    if (found > n) return false;
    if (!holdsFound && !Match(text, found)) return false;
  }
  const auto [first, end] = Group(0);
  start = first + 1;
  length = end - first;
  return true;
}

}  // namespace quorel
