// RequiredText: reading a pattern for the plain characters every match must hold.
#include "filesearch/requiredtext.h"

#include <cstring>

#include "search/linesearch.h"

namespace quorel {

namespace {

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The runs of literal characters found so far and the one being read.
class TRuns {
 public:
  void Add(char c) { run_.push_back(c); }
  // A repeat follows: the run's last character may be missing or stand more than once.
  void Repeat() {
    if (!run_.empty()) run_.pop_back();
    End();
  }
  void End() {
    if (run_.size() > best_.size()) best_ = run_;
    run_.clear();
  }
  std::string Best() {
    End();
    return best_;
  }

 private:
  std::string run_, best_;
};

}  // namespace

std::string RequiredInPerlPattern(const std::string& p) {
  TRuns runs;
  int depth = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || c == '|' || c == '{') return {};
    if (c == '\\') {
      if (i + 1 >= p.size()) return {};
      const char e = p[++i];
      if (IsAsciiAlnum(e)) {
        // Classes and word boundaries only: \x41, \p{L}, \Q...\E and the like are not read.
        if (!std::strchr("dDwWsSbB", e)) return {};
        runs.End();
      } else if (depth == 0 && e >= ' ' && static_cast<unsigned char>(e) < 0x80) {
        runs.Add(e);
      } else {
        runs.End();
      }
    } else if (c == '(') {
      if (i + 1 < p.size() && (p[i + 1] == '?' || p[i + 1] == '*')) return {};
      ++depth;
      runs.End();
    } else if (c == ')') {
      if (--depth < 0) return {};
      runs.End();
    } else if (c == '[') {
      // A class is one character of a set: skip to its end.
      size_t j = i + 1;
      if (j < p.size() && p[j] == '^') ++j;
      if (j < p.size() && p[j] == ']') ++j;
      for (; j < p.size() && p[j] != ']'; ++j) {
        if (p[j] == '[') return {};  // [:alpha:] and kin
        if (p[j] == '\\') ++j;
      }
      if (j >= p.size()) return {};
      i = j;
      runs.End();
    } else if (c == '?' || c == '*' || c == '+') {
      runs.Repeat();
    } else if (c == '.' || c == '^' || c == '$' || c < ' ' || depth > 0) {
      runs.End();
    } else {
      runs.Add(c);
    }
  }
  return depth == 0 ? runs.Best() : std::string();
}

std::string RequiredInClassicPattern(const std::string& p) {
  TRuns runs;
  int depth = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (static_cast<unsigned char>(c) >= 0x80) return {};
    if (c == '\\') {
      if (i + 1 >= p.size()) return {};
      const char e = p[++i];
      if (depth == 0 && e >= ' ' && static_cast<unsigned char>(e) < 0x80)
        runs.Add(e);
      else
        runs.End();
    } else if (c == '{') {
      ++depth;
      runs.End();
    } else if (c == '}') {
      if (--depth < 0) return {};
      runs.End();
    } else if (c == '[') {
      size_t j = i + 1;
      for (; j < p.size() && p[j] != ']'; ++j)
        if (p[j] == '\\') ++j;
      if (j >= p.size()) return {};
      i = j;
      runs.End();
    } else if (c == '*' || c == '+') {
      runs.Repeat();
    } else if (c == '.' || c == '^' || c == '$' || c < ' ' || depth > 0) {
      runs.End();
    } else {
      runs.Add(c);
    }
  }
  return depth == 0 ? runs.Best() : std::string();
}

std::string RequiredText(const TFileSearchOptions& options, TEncoding encoding) {
  if (!options.CaseSensitive || options.Text.empty()) return {};
  if (!options.RegularExpr) {
    std::string text = SearchTextInEncoding(options.Text, encoding);
    // A character the file's code page lacks finds nothing anyway.
    return text.find('\0') == std::string::npos ? text : std::string();
  }
  return options.Syntax == psPerl ? RequiredInPerlPattern(options.Text)
                                  : RequiredInClassicPattern(options.Text);
}

}  // namespace quorel
