// The document check: the element index's unclosed and stray tags and the page rules in one walk
// over the tags, then the markup checker.
#include "check/documentcheck.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <optional>
#include <thread>
#include <unordered_map>

#include "check/pagelines.h"
#include "check/pagerules.h"
#include "check/tidycheck.h"
#include "engine/utf8.h"
#include "markup/elementindex.h"
#include "markup/htmlelements.h"
#include "platform/translate.h"

namespace quorel {

namespace {

using check::TPageLines;

bool Off(const TCheckOptions& options, const char* rule) {
  return options.RulesOff.count(rule) > 0;
}

// One problem at the first NUL byte: a page holds none, a picture or program does.
bool NotText(const std::string& text, const TCheckOptions& options,
             std::vector<TCheckProblem>& problems) {
  const size_t nul = text.find('\0');
  if (nul == std::string::npos) return false;
  const TPageLines lines(std::string_view(text).substr(0, nul), options.Encoding);
  const int y = lines.LineCount() - 1;
  problems.push_back(
      {TCheckSeverity::Error, y + 1, lines.Column(y, static_cast<int>(lines.Line(y).size())),
       Translate("DocumentCheck", "This is not a text page: it holds NUL bytes."), "not-text"});
  return true;
}

// Walks every tag once: unclosed and stray tags as the editor marks them, the page rules, and
// how deeply elements nest. Returns the deepest nesting and where it first passed the markup
// checker's limit.
struct TWalkResult {
  size_t Depth = 0;
  std::optional<TMarkupPlace> TooDeep;
};

TWalkResult WalkTags(const TPageLines& lines, std::string_view text, const TCheckOptions& options,
                     const std::atomic<bool>& cancel, check::TReadLimit& limit,
                     std::vector<check::TPlacedProblem>& problems) {
  TWalkResult result;
  check::TPageRules rules(lines, options, problems);
  auto add = [&](const TMarkupTag& tag, const char* rule, const char* text) {
    if (Off(options, rule)) return;
    const std::string name = ToUtf8(tag.Name, options.Encoding == TCheckEncoding::Utf8);
    problems.push_back(
        {tag.Start,
         {TCheckSeverity::Error, 0, 0, Arg(Translate("DocumentCheck", text), {name}), rule}});
  };
  TElementIndex index(lines);
  size_t polls = 0;
  index.WalkTags([&](const TMarkupTag& tag, TPartnerStatus status, size_t depth) {
    if (++polls % 256 == 0) {
      if (cancel.load(std::memory_order_relaxed)) return false;
      // Everything before this tag nests no deeper than the markup checker can take.
      if (!result.TooDeep)
        limit.Advance(static_cast<size_t>(lines.Line(tag.Start.Y).data() - text.data()) +
                      static_cast<size_t>(tag.Start.X));
    }
    if (status == TPartnerStatus::Unclosed)
      add(tag, "element-unclosed",
          QUOREL_TRANSLATE_NOOP("DocumentCheck", "Nothing closes this <%1>."));
    else if (status == TPartnerStatus::Stray)
      add(tag, "end-tag-stray",
          QUOREL_TRANSLATE_NOOP("DocumentCheck", "This </%1> closes nothing."));
    result.Depth = std::max(result.Depth, depth);
    if (depth > kMarkupCheckerDepth && (!result.TooDeep || tag.Start < *result.TooDeep)) {
      result.TooDeep = tag.Start;
      limit.Stop();
    }
    rules.OnTag(tag);
    return true;
  });
  if (!cancel.load()) rules.Finish();
  return result;
}

// The markup checker's places kept inside the page: it may count a byte it cannot read as more
// than one column.
void KeepInPage(const TPageLines& lines, std::vector<TCheckProblem>& problems) {
  std::unordered_map<int, int> ends;  // line -> the column after its last character
  for (TCheckProblem& problem : problems) {
    problem.Line = std::min(problem.Line, lines.LineCount());
    const int y = problem.Line - 1;
    auto [it, added] = ends.try_emplace(y, 0);
    if (added) it->second = lines.Column(y, static_cast<int>(lines.Line(y).size()));
    problem.Column = std::min(problem.Column, it->second);
  }
}

}  // namespace

std::vector<TCheckProblem> CheckDocument(std::string text, const TCheckOptions& options,
                                         const std::atomic<bool>& cancel) {
  std::vector<TCheckProblem> problems;
  if (NotText(text, options, problems)) return problems;
  const TPageLines lines(text, options.Encoding);
  // The markup checker runs on a thread of its own while the tags are walked here: together
  // they take little longer than it alone. It reads no further than the walk has found the
  // elements nested no deeper than it can take.
  std::vector<TCheckProblem> markup;
  check::TReadLimit limit;
  std::jthread checker([&] {
    try {
      markup = check::MarkupCheckerProblems(text, options, cancel, &limit);
    } catch (const std::bad_alloc&) {
      markup.clear();  // too large a page for the markup checker: the rest still stands
    }
  });
  std::vector<check::TPlacedProblem> placed;
  TWalkResult walk;
  try {
    walk = WalkTags(lines, text, options, cancel, limit, placed);
  } catch (...) {
    limit.Stop();  // the checker must not wait for a walk that has ended
    throw;
  }
  if (walk.TooDeep || cancel.load())
    limit.Stop();
  else
    limit.Finish();
  if (walk.TooDeep && !Off(options, "markup-too-deep"))
    placed.push_back(
        {*walk.TooDeep,
         {TCheckSeverity::Warning, 0, 0,
          Arg(Translate("DocumentCheck",
                        "Elements nest deeper than %1 here (up to %2): the markup check was left "
                        "out."),
              {std::to_string(kMarkupCheckerDepth), std::to_string(walk.Depth)}),
          "markup-too-deep"}});
  problems = lines.Resolve(std::move(placed));
  checker.join();
  // A page nested too deeply was read only in part: what the checker said of it is left out.
  if (walk.TooDeep) markup.clear();
  KeepInPage(lines, markup);
  std::erase_if(markup, [&](const TCheckProblem& p) { return Off(options, p.Rule.c_str()); });
  // Ours are in page order already and the checker's nearly so: one merge puts them together,
  // ours first at the same place.
  auto before = [](const TCheckProblem& a, const TCheckProblem& b) {
    return a.Line != b.Line ? a.Line < b.Line : a.Column < b.Column;
  };
  std::stable_sort(markup.begin(), markup.end(), before);
  std::vector<TCheckProblem> all;
  all.reserve(problems.size() + markup.size());
  std::merge(std::make_move_iterator(problems.begin()), std::make_move_iterator(problems.end()),
             std::make_move_iterator(markup.begin()), std::make_move_iterator(markup.end()),
             std::back_inserter(all), before);
  return all;
}

}  // namespace quorel
