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
    if (start[0] == needle[0] && start[needle.size() - 1] == needle.back() &&
        std::memcmp(start, needle.data(), needle.size()) == 0)
      return static_cast<size_t>(start - begin);
    p = static_cast<const char*>(hit) + 1;
  }
  return haystack.size();
}

// The lines of a whole file, asking now and then whether the search was cancelled: a file
// without a match is otherwise searched to its end in one call.
class TWatchedLines : public ISearchLines {
 public:
  TWatchedLines(TTextLines& lines, const std::atomic<bool>* cancelled)
      : lines_(lines), cancelled_(cancelled) {}
  int Count() const override { return lines_.Count(); }
  std::string_view Line(int i) override {
    if (cancelled_ && (++calls_ & 1023) == 0 && cancelled_->load(std::memory_order_relaxed))
      throw TSearchCancelled{};
    return lines_.Line(i);
  }

 private:
  TTextLines& lines_;
  const std::atomic<bool>* cancelled_;
  unsigned calls_ = 0;
};

// How many lines end in bytes [from, to) of a text: at each LF, and at each CR not followed by
// a LF, as TTextLines cuts them. Written without branches, so that the compiler counts many
// bytes at a time: the lines between those searched are counted at memory speed.
size_t LineEnds(std::string_view text, size_t from, size_t to) {
  if (from >= to) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  size_t ends = 0;
  // Byte-wide sums over runs of at most 255 bytes keep many bytes in each step.
  for (size_t i = from; i + 1 < to;) {
    const size_t stop = std::min(i + 255, to - 1);
    unsigned char run = 0;
    for (; i < stop; ++i)
      run += static_cast<unsigned char>((p[i] == '\n') | ((p[i] == '\r') & (p[i + 1] != '\n')));
    ends += run;
  }
  const size_t last = to - 1;
  ends += p[last] == '\n' || (p[last] == '\r' && (to >= text.size() || p[to] != '\n'));
  return ends;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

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

// What the groups of a match hold, read from the file's bytes of its line.
struct TGroupSource {
  TPcreMatcher* Perl;  // null for the classic matcher and plain text: group 0 only
  std::string_view Raw, Searched;
  size_t RawStart, RawEnd;
  bool Tabs;
  const TCellLayout& Cells;

  std::string Text(int n) const {
    if (!Perl) return n == 0 ? std::string(Raw.substr(RawStart, RawEnd - RawStart)) : "";
    const auto [from, to] = Perl->Group(n);
    if (from < 0 || from > to || to > static_cast<int>(Searched.size())) return {};
    if (!Tabs) return std::string(Raw.substr(from, to - from));
    const auto rawByte = [&](int i) {
      const int at = VisualToRaw(Raw, RawToVisual(Searched, i, Cells), Cells);
      return std::min(static_cast<size_t>(at), Raw.size());
    };
    const size_t a = rawByte(from), b = rawByte(to);
    return a < b ? std::string(Raw.substr(a, b - a)) : std::string();
  }
};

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
  encoding_ = TTextLines::EncodingOf(bytes);
  TLineSearch& search = SearchFor(encoding_);
  const std::string& required = encoding_ == enUtf8 ? utf8Required_ : cp1252Required_;
  const size_t mark = bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark
                          ? kUtf8ByteOrderMark.size()
                          : 0;
  const std::string_view text = bytes.substr(mark);
  if (required.empty()) {
    TTextLines lines(text, encoding_);
    TWatchedLines watched(lines, cancelled);
    SearchLines(lines, watched, 0, mark, search, each, cancelled);
    return;
  }
  // No line holds a line end.
  if (required.find_first_of("\r\n") != std::string::npos) return;
  // Only the lines that hold the required text, or a tab (whose blanks may hold it when it
  // holds a blank), are cut out and searched; the lines between are only counted.
  const size_t pivot = RarestByte(required);
  const bool blanks = required.find(' ') != std::string::npos;
  const auto nextTab = [&text, blanks](size_t from) {
    if (!blanks) return text.size();
    const void* tab = std::memchr(text.data() + from, '\t', text.size() - from);
    return tab ? static_cast<size_t>(static_cast<const char*>(tab) - text.data()) : text.size();
  };
  size_t nextRequired = Find(text, required, pivot, 0), tab = nextTab(0);
  size_t counted = 0;  // a line start: the lines before it are counted
  int line = 0;
  unsigned visits = 0;
  for (;;) {
    const size_t at = std::min(nextRequired, tab);
    if (at >= text.size()) return;
    if (cancelled && (++visits & 255) == 0 && cancelled->load(std::memory_order_relaxed))
      throw TSearchCancelled{};
    size_t start = at, end = at;
    while (start > counted && !IsLineEnd(text[start - 1])) --start;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    line += static_cast<int>(LineEnds(text, counted, start));
    counted = start;
    TTextLines one(text.substr(start, end - start), encoding_);
    if (!SearchLines(one, one, line, mark + start, search, each, cancelled)) return;
    // The search goes on past the line, and never stays where it was.
    const size_t past = std::max(end, at + 1);
    if (nextRequired < past) nextRequired = Find(text, required, pivot, past);
    if (tab < past) tab = nextTab(past);
  }
}

// Hands `each` the matches in `lines`, read through `watched`: their lines count from
// `firstLine` and their bytes from `offset` in the file. False when `each` stopped it.
bool TTextSearch::SearchLines(TTextLines& lines, ISearchLines& watched, int firstLine,
                              size_t offset, TLineSearch& search,
                              const std::function<bool(const TFoundMatch&)>& each,
                              const std::atomic<bool>* cancelled) {
  const bool utf8 = encoding_ == enUtf8;
  unsigned hits = 0;
  TCellLayout cells = lines.Cells({});
  int cellsLine = -1;
  TLineWalk walk;
  TSearchHit hit;
  int line = 0, column = 1;
  while (search.Run(watched, line, column, true, hit)) {
    // A line of megabytes may hold millions of matches.
    if (cancelled && (++hits & 1023) == 0 && cancelled->load(std::memory_order_relaxed))
      throw TSearchCancelled{};
    const std::string_view searched = lines.Line(hit.Line);
    const std::string_view raw = lines.RawLine(hit.Line);
    // How a line's characters take cells is read once for all its matches.
    if (cellsLine != hit.Line) cells = lines.Cells(raw), cellsLine = hit.Line;
    if (walk.Line != hit.Line || walk.Byte > static_cast<size_t>(hit.Column)) walk = {hit.Line};
    const size_t start = static_cast<size_t>(hit.Column);
    const size_t end = start + static_cast<size_t>(hit.Length);
    const int first = RawToVisual(searched, hit.Column, cells, walk.Byte, walk.Column);
    const int after = RawToVisual(searched, static_cast<int>(end), cells, start, first);

    TFoundMatch found;
    size_t rawStart = start, rawEnd = end;
    if (lines.HasTab(hit.Line)) {
      if (walk.RawColumn > first) walk.RawByte = walk.RawColumn = 0;
      const int leadFrom = TabSpanAround(raw, first, cells, walk.RawByte, walk.RawColumn).first;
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
      walk.RawByte = rawStart;
      walk.RawColumn = startColumn;
    }
    walk.Byte = start;
    walk.Column = first;

    TFileMatch& match = found.Match;
    match.Line = firstLine + hit.Line;
    match.Column = first;
    match.Length = after - first;
    match.Offset = offset + lines.LineOffset(hit.Line) + rawStart;
    match.Bytes = rawEnd - rawStart;
    if (options_.KeepLineText) ShowLine(raw, rawStart, rawEnd, utf8, match);
    const TGroupSource groups{search.PerlMatcher(),   raw,  searched, rawStart, rawEnd,
                              lines.HasTab(hit.Line), cells};
    // One reference: the function holds it without taking memory for each match.
    found.Group = [&groups](int n) { return groups.Text(n); };
    if (!each(found)) return false;
    line = hit.Line;
    column = hit.Column + std::max(hit.Length, 1) + 1;
  }
  return true;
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
