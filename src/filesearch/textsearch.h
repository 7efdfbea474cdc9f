// TTextSearch: every match of a search in one file's bytes, with its place in the editor's
// terms and in the file's own bytes.
#pragma once

#include <atomic>
#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/encoding.h"
#include "filesearch/filesearchoptions.h"
#include "search/linesearch.h"
#include "search/textlines.h"

namespace quorel {

// One match, where the editor shows it and where its bytes lie in the file.
struct TFileMatch {
  int Line = 0;       // 0-based, the editor's line
  int Column = 0;     // 0-based, the editor's column: a tab runs to its stop, a wide character
                      // takes two, a UTF-8 character of any length one
  int Length = 0;     // the columns the match covers
  size_t Offset = 0;  // the first byte of the file the match covers
  size_t Bytes = 0;   // how many bytes of the file it covers
  // The line in UTF-8 (a piece of it around the match when the line is long), and where the
  // match lies in it, in bytes: empty unless the options keep line texts.
  std::string LineText;
  size_t TextStart = 0;
  size_t TextLength = 0;
  bool operator==(const TFileMatch&) const = default;
};

// A match as the search found it, for a caller that needs more than its place: a replacement
// reads the groups of a Perl-compatible pattern through it.
struct TFoundMatch {
  TFileMatch Match;
  // Where the match cuts a tab, the columns of the tab before and after the match, which a
  // replacement keeps as blanks.
  int LeadBlanks = 0;
  int TrailBlanks = 0;
  // The file's bytes of group n (0 for the whole match) of a Perl-compatible pattern; empty
  // for one that took no part.
  std::function<std::string(int)> Group;
};

// The delimiter set of whole-word search for `delimiters` (empty: the editor's current ones).
std::bitset<256> DelimiterSet(const std::string& delimiters);

// Thrown out of a search that was cancelled.
struct TSearchCancelled {};

class TTextSearch {
 public:
  // Compiles the pattern for UTF-8 text at once, so that a bad one raises EVrelError here;
  // for Windows-1252 text when one is first met.
  TTextSearch(const TFileSearchOptions& options, const std::bitset<256>& delimiters);
  ~TTextSearch();

  // Hands `each` every match in `bytes`, a whole file read as the editor reads it (encoding,
  // byte-order mark, line ends), in order, until it returns false. A pattern that needs too
  // much work on a line raises ERegExprTooComplex; once `cancelled` is set TSearchCancelled
  // comes out within a few thousand lines.
  void Run(std::string_view bytes, const std::function<bool(const TFoundMatch&)>& each,
           const std::atomic<bool>* cancelled = nullptr);

  // The encoding the last Run read its text in.
  TEncoding Encoding() const { return encoding_; }
  bool IsPerl() const;
  // The group count of a Perl-compatible pattern (0 for the others).
  int GroupCount() const;
  int GroupNumber(const std::string& name) const;

 private:
  TLineSearch& SearchFor(TEncoding encoding);
  bool SearchLines(TTextLines& lines, ISearchLines& watched, int firstLine, size_t offset,
                   TLineSearch& search, const std::function<bool(const TFoundMatch&)>& each,
                   const std::atomic<bool>* cancelled);

  TFileSearchOptions options_;
  std::bitset<256> delimiters_;
  bool wholeWords_;
  std::unique_ptr<TLineSearch> utf8_;
  std::unique_ptr<TLineSearch> cp1252_;
  // What every match holds, in each encoding (see RequiredText).
  std::string utf8Required_, cp1252Required_;
  TEncoding encoding_ = enUtf8;
};

// The matches of a file's bytes as a search result keeps them, into `matches`: at most
// `maxMatches` (0: all; `more` then tells whether there were more). Whatever stops the search
// (ERegExprTooComplex, TSearchCancelled) leaves the matches found before it.
void CollectMatches(TTextSearch& search, std::string_view bytes, size_t maxMatches,
                    std::vector<TFileMatch>& matches, bool& more,
                    const std::atomic<bool>* cancelled = nullptr);

}  // namespace quorel
