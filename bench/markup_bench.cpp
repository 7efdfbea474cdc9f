// The element index on a generated 200 MB page (four million lines) and on a page of one 10 MB
// line: reading the whole page once, and the questions a keystroke asks near the caret (the tag
// there and its partner, within the keystroke budget) after the edit at the caret.
//
// Built by the release preset, run by hand:
//   ./build/release/bin/markup_bench
#include <benchmark/benchmark.h>

#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "htmlgen.h"
#include "markup/elementindex.h"

namespace {

using namespace quorel;

// The lines of a page, read in place.
class TPageLines : public TMarkupText {
 public:
  explicit TPageLines(std::string_view page) {
    size_t from = 0;
    while (from <= page.size()) {
      size_t end = page.find('\n', from);
      if (end == std::string_view::npos) end = page.size();
      size_t stop = end;
      if (stop > from && page[stop - 1] == '\r') --stop;
      lines_.push_back(page.substr(from, stop - from));
      from = end + 1;
    }
  }
  int LineCount() const override { return static_cast<int>(lines_.size()); }
  std::string_view Line(int y) const override { return lines_[y]; }

 private:
  std::vector<std::string_view> lines_;
};

constexpr int kHugeLines = 4'000'000;  // about 200 MB

const std::string& OneLongLine() {
  static const std::string line = [] {
    std::string page = bench::CachedHtml(200'000);  // about 10 MB
    std::string joined;
    joined.reserve(page.size());
    for (char c : page)
      if (c != '\r') joined += c == '\n' ? ' ' : c;
    return joined;
  }();
  return line;
}

// The first "<" of a tag at or after x on line y, searching down.
TMarkupPlace TagNear(const TMarkupText& text, int y, int x) {
  for (; y < text.LineCount(); ++y, x = 0) {
    const std::string_view line = text.Line(y);
    for (size_t at = line.find('<', x); at != std::string_view::npos; at = line.find('<', at + 1))
      if (at + 1 < line.size() &&
          (std::isalpha(static_cast<unsigned char>(line[at + 1])) || line[at + 1] == '/'))
        return {y, static_cast<int>(at)};
  }
  return {};
}

void ReadWholePage(benchmark::State& state, const std::string& page) {
  TPageLines lines(page);
  for (auto _ : state) {
    TElementIndex index(lines);
    benchmark::DoNotOptimize(index.Reach(lines.LineCount(), static_cast<size_t>(-1)));
  }
  state.SetBytesProcessed(static_cast<int64_t>(page.size()) * state.iterations());
}

void BM_ReadWholePage_200MB(benchmark::State& state) {
  ReadWholePage(state, bench::CachedHtml(kHugeLines));
}
BENCHMARK(BM_ReadWholePage_200MB)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ReadWholePage_OneLine10MB(benchmark::State& state) { ReadWholePage(state, OneLongLine()); }
BENCHMARK(BM_ReadWholePage_OneLine10MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// A keystroke at `caret`: the edit there, then the tag at the caret and its partner.
void Keystrokes(benchmark::State& state, const std::string& page, double where) {
  TPageLines lines(page);
  TElementIndex index(lines);
  index.Reach(lines.LineCount(), static_cast<size_t>(-1));  // idle time has read the page
  const TMarkupPlace caret =
      lines.LineCount() > 1
          ? TagNear(lines, static_cast<int>(lines.LineCount() * where), 0)
          : TagNear(lines, 0, static_cast<int>(static_cast<double>(page.size()) * where));
  int64_t answered = 0, tooFar = 0;
  for (auto _ : state) {
    index.Invalidate(caret);
    const std::optional<TMarkupTag> tag = index.TagAt(caret, TElementIndex::kKeystrokeBudget);
    if (!tag) {
      ++tooFar;
      continue;
    }
    const TPartner partner = index.FindPartner(*tag, TElementIndex::kKeystrokeBudget);
    ++(partner.Status == TPartnerStatus::TooFar ? tooFar : answered);
  }
  state.counters["answered"] = static_cast<double>(answered);
  state.counters["too_far"] = static_cast<double>(tooFar);
}

void BM_KeystrokeTagAndPartner_200MB(benchmark::State& state) {
  Keystrokes(state, bench::CachedHtml(kHugeLines), state.range(0) / 100.0);
}
BENCHMARK(BM_KeystrokeTagAndPartner_200MB)->Arg(1)->Arg(50)->Arg(99)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeTagAndPartner_OneLine10MB(benchmark::State& state) {
  Keystrokes(state, OneLongLine(), state.range(0) / 100.0);
}
BENCHMARK(BM_KeystrokeTagAndPartner_OneLine10MB)
    ->Arg(1)
    ->Arg(50)
    ->Arg(99)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
