// TTextSearch: the editor's line search run over a file's lines, its hits put back into the
// file's bytes and the editor's columns.
#include "filesearch/textsearch.h"

#include <algorithm>
#include <cstring>

#include "engine/memosource.h"
#include "engine/tabstops.h"
#include "engine/utf8.h"
#include "filesearch/requiredtext.h"
#include "search/pcrematcher.h"
#include "search/utf8text.h"

namespace quorel {

namespace {

// A long line is shown as this many bytes around its match at most.
constexpr size_t kShownContext = 200;
constexpr size_t kShownLineBytes = 1000;

// The byte of `needle` least likely in a page, by which a search for it goes: the bytes of
// pages and English text from the most common on; any other byte counts as rare.
size_t RarestByte(std::string_view needle) {
  static constexpr std::string_view kCommon = " e<>\"=/taoinsrhldpcumfgwybv.-,:;#kx0123456789";
  size_t best = 0, bestRank = 0;
  for (size_t i = 0; i < needle.size(); ++i) {
    const size_t at = kCommon.find(needle[i]);
    const size_t rank = at == std::string_view::npos ? kCommon.size() : at;
    if (i == 0 || rank > bestRank) best = i, bestRank = rank;
  }
  return best;
}

// Where `needle` is first in `haystack` from `from` on, or the haystack's size: the rare byte
// at `pivot` of the needle is found by memchr, and the rest compared where it is.
size_t Find(std::string_view haystack, std::string_view needle, size_t pivot, size_t from) {
  const char* const begin = haystack.data();
  const char* const end = begin + haystack.size();
  const char* p = begin + from + pivot;
  while (p < end) {
    const void* hit = std::memchr(p, needle[pivot], static_cast<size_t>(end - p));
    if (!hit) break;
    const char* start = static_cast<const char*>(hit) - pivot;
    if (static_cast<size_t>(end - start) < needle.size()) break;
    if (std::memcmp(start, needle.data(), needle.size()) == 0)
      return static_cast<size_t>(start - begin);
    p = static_cast<const char*>(hit) + 1;
  }
  return haystack.size();
}

// The lines of a file as the search reads them. A line without the bytes every match holds
// (when they are known) is handed out empty, so that the matcher is not asked about it: the
// next place of those bytes is found once for all the lines before it. Now and then the lines
// ask whether the search was cancelled, as a file without a match is otherwise searched to its
// end in one call.
class TWatchedLines : public ISearchLines {
 public:
  TWatchedLines(TTextLines& lines, std::string_view bytes, std::string_view required,
                const std::atomic<bool>* cancelled)
      : lines_(lines),
        bytes_(bytes),
        required_(required),
        pivot_(RarestByte(required)),
        cancelled_(cancelled) {}
  int Count() const override { return lines_.Count(); }
  std::string_view Line(int i) override {
    if (cancelled_ && (++calls_ & 1023) == 0 && cancelled_->load(std::memory_order_relaxed))
      throw TSearchCancelled{};
    if (!required_.empty() && !lines_.HasTab(i) && !MayMatch(lines_.RawLine(i))) return {};
    return lines_.Line(i);
  }

 private:
  bool MayMatch(std::string_view raw) {
    const size_t start = static_cast<size_t>(raw.data() - bytes_.data());
    if (!known_ || next_ < start) {
      known_ = true;
      next_ = Find(bytes_, required_, pivot_, start);
    }
    return next_ + required_.size() <= start + raw.size();
  }

  TTextLines& lines_;
  std::string_view bytes_;
  std::string_view required_;
  size_t pivot_;
  const std::atomic<bool>* cancelled_;
  unsigned calls_ = 0;
  size_t next_ = 0;  // where the required bytes are next, from the last line asked on
  bool known_ = false;
};

// A character's start at or before `i` in a line of `utf8` text.
size_t CharStartAtOrBefore(std::string_view line, size_t i, bool utf8) {
  if (!utf8) return i;
  while (i > 0 && i < line.size() && !IsUtf8CharStart(line, i)) --i;
  return i;
}

// The line's text for showing: all of it, or a piece around the match of a long line.
void ShowLine(std::string_view raw, size_t start, size_t end, bool utf8, TFileMatch& match) {
  size_t from = 0, to = raw.size();
  if (raw.size() > kShownLineBytes) {
    from = CharStartAtOrBefore(raw, start > kShownContext ? start - kShownContext : 0, utf8);
    const size_t wanted = std::max(end + kShownContext, from + kShownLineBytes);
    to = wanted >= raw.size() ? raw.size() : CharStartAtOrBefore(raw, wanted, utf8);
  }
  const std::string before = ToUtf8(raw.substr(from, start - from), utf8);
  const std::string inside = ToUtf8(raw.substr(start, end - start), utf8);
  match.LineText = before + inside + ToUtf8(raw.substr(end, to - end), utf8);
  match.TextStart = before.size();
  match.TextLength = inside.size();
}

// Where the walk over one line stands: a character start and its column, so that matches
// further on are placed without walking the line from its start again.
struct TLineWalk {
  int Line = -1;
  size_t Byte = 0;
  int Column = 0;
  size_t RawByte = 0;  // the same in the line's own bytes (they differ after a tab)
  int RawColumn = 0;
};

}  // namespace

std::bitset<256> DelimiterSet(const std::string& delimiters) {
  // The store owns the rule of which bytes delimit words.
  TMemoSource store;
  store.SetDelimeters(delimiters.empty() ? GlobalMemoSourceOptions().Delimeters() : delimiters);
  std::bitset<256> set;
  for (int c = 0; c < 256; ++c) set[c] = store.IsDelimiter(static_cast<unsigned char>(c));
  return set;
}

TTextSearch::TTextSearch(const TFileSearchOptions& options, const std::bitset<256>& delimiters)
    : options_(options), delimiters_(delimiters), wholeWords_(options.WholeWords) {
  // Whole words with a delimiter in the text are switched off, as Find switches them off.
  if (!options.RegularExpr)
    for (char c : options.Text)
      if (delimiters_[static_cast<unsigned char>(c)]) wholeWords_ = false;
  SearchFor(enUtf8);
}

TTextSearch::~TTextSearch() = default;

TLineSearch& TTextSearch::SearchFor(TEncoding encoding) {
  std::unique_ptr<TLineSearch>& search = encoding == enUtf8 ? utf8_ : cp1252_;
  if (!search) {
    std::string& required = encoding == enUtf8 ? utf8Required_ : cp1252Required_;
    required = RequiredText(options_, encoding);
    search = std::make_unique<TLineSearch>(
        SearchTextInEncoding(options_.Text, encoding), options_.CaseSensitive, wholeWords_,
        options_.RegularExpr, delimiters_, encoding, options_.Syntax);
    // The lines handed out empty because they lack the required text are passed over whole.
    search->SetEmptyLinesMatchNothing(!required.empty());
  }
  return *search;
}

bool TTextSearch::IsPerl() const { return utf8_->PerlMatcher() != nullptr; }

int TTextSearch::GroupCount() const {
  return utf8_->PerlMatcher() ? utf8_->PerlMatcher()->GroupCount() : 0;
}

int TTextSearch::GroupNumber(const std::string& name) const {
  return utf8_->PerlMatcher() ? utf8_->PerlMatcher()->GroupNumber(name) : -1;
}

void TTextSearch::Run(std::string_view bytes, const std::function<bool(const TFoundMatch&)>& each,
                      const std::atomic<bool>* cancelled) {
  TTextLines lines(bytes);
  encoding_ = lines.Encoding();
  const bool utf8 = encoding_ == enUtf8;
  TLineSearch& search = SearchFor(encoding_);
  TWatchedLines watched(lines, bytes, encoding_ == enUtf8 ? utf8Required_ : cp1252Required_,
                        cancelled);
  TLineWalk walk;
  TSearchHit hit;
  int line = 0, column = 1;
  while (search.Run(watched, line, column, true, hit)) {
    const std::string_view searched = lines.Line(hit.Line);
    const std::string_view raw = lines.RawLine(hit.Line);
    const TCellLayout cells = lines.Cells(raw);
    if (walk.Line != hit.Line || walk.Byte > static_cast<size_t>(hit.Column)) walk = {hit.Line};
    const size_t start = static_cast<size_t>(hit.Column);
    const size_t end = start + static_cast<size_t>(hit.Length);
    const int first = RawToVisual(searched, hit.Column, cells, walk.Byte, walk.Column);
    const int after = RawToVisual(searched, static_cast<int>(end), cells, start, first);

    TFoundMatch found;
    size_t rawStart = start, rawEnd = end;
    if (lines.HasTab(hit.Line)) {
      if (walk.RawColumn > first) walk.RawByte = walk.RawColumn = 0;
      const auto [leadFrom, leadTo] =
          TabSpanAround(raw, first, cells, walk.RawByte, walk.RawColumn);
      rawStart = static_cast<size_t>(
          VisualToRaw(raw, first, cells, nullptr, walk.RawByte, walk.RawColumn));
      found.LeadBlanks = first - leadFrom;
      const int startColumn = leadFrom;
      const auto [trailFrom, trailTo] = TabSpanAround(raw, after, cells, rawStart, startColumn);
      if (trailFrom != trailTo) {
        rawEnd = static_cast<size_t>(
                     VisualToRaw(raw, trailFrom, cells, nullptr, rawStart, startColumn)) +
                 1;
        found.TrailBlanks = trailTo - after;
      } else {
        rawEnd =
            static_cast<size_t>(VisualToRaw(raw, after, cells, nullptr, rawStart, startColumn));
      }
      (void)leadTo;
      walk.RawByte = rawStart;
      walk.RawColumn = startColumn;
    }
    walk.Byte = start;
    walk.Column = first;

    TFileMatch& match = found.Match;
    match.Line = hit.Line;
    match.Column = first;
    match.Length = after - first;
    match.Offset = lines.LineOffset(hit.Line) + rawStart;
    match.Bytes = rawEnd - rawStart;
    if (options_.KeepLineText) ShowLine(raw, rawStart, rawEnd, utf8, match);
    TPcreMatcher* perl = search.PerlMatcher();
    found.Group = [&, perl](int n) -> std::string {
      if (!perl) return n == 0 ? std::string(raw.substr(rawStart, rawEnd - rawStart)) : "";
      const auto [from, to] = perl->Group(n);
      if (from < 0 || from > to || to > static_cast<int>(searched.size())) return {};
      if (!lines.HasTab(hit.Line)) return std::string(raw.substr(from, to - from));
      const auto rawByte = [&](int i) {
        const int at = VisualToRaw(raw, RawToVisual(searched, i, cells), cells);
        return std::min(static_cast<size_t>(at), raw.size());
      };
      const size_t a = rawByte(from), b = rawByte(to);
      return a < b ? std::string(raw.substr(a, b - a)) : std::string();
    };
    if (!each(found)) return;
    line = hit.Line;
    column = hit.Column + std::max(hit.Length, 1) + 1;
  }
}

void CollectMatches(TTextSearch& search, std::string_view bytes, size_t maxMatches,
                    std::vector<TFileMatch>& matches, bool& more,
                    const std::atomic<bool>* cancelled) {
  matches.clear();
  more = false;
  search.Run(
      bytes,
      [&](const TFoundMatch& found) {
        if (maxMatches && matches.size() >= maxMatches) {
          more = true;
          return false;
        }
        matches.push_back(found.Match);
        return true;
      },
      cancelled);
}

}  // namespace quorel
