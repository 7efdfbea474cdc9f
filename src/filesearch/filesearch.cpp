// TFileSearch: the folder walk, the worker pool and the hand-over of results.
#include "filesearch/filesearch.h"

#include <algorithm>

#include "filesearch/folderwalk.h"

namespace quorel {

// The destructor stops and joins the runner, so the thread never outlives the object.
TFileSearch::~TFileSearch() { Cancel(); }

void TFileSearch::Start(const std::string& folder, const TFileSearchOptions& options,
                        TFileSearchCallbacks callbacks) {
  // Any earlier run is joined before the fields it uses are reset.
  Cancel();
  options_ = options;
  delimiters_ = DelimiterSet(options.Delimiters);
  // Compiling once here raises a bad pattern's message before anything starts.
  TTextSearch check(options_, delimiters_);
  callbacks_ = std::move(callbacks);
  cancelled_ = false;
  next_ = 0;
  files_.clear();
  {
    // Callbacks read these fields under mutex_, so they are reset under it.
    std::lock_guard lock(mutex_);
    stopped_ = false;
    results_.clear();
    summary_ = {};
    done_ = 0;
  }
  running_ = true;
  // Run walks the folder and searches on this thread and its workers. Start returns at once.
  runner_ = std::thread(&TFileSearch::Run, this, folder);
}

void TFileSearch::Cancel() {
  // stopped_ is set even when nothing runs, so Deliver drops every later call until the next
  // Start.
  if (running_) cancelled_ = true;
  {
    // Waits for a callback under way; none starts after this.
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  Join();
}

void TFileSearch::Wait() { Join(); }

void TFileSearch::Join() {
  if (runner_.joinable()) runner_.join();
}

// Callbacks run on search threads while mutex_ is held, one at a time.
void TFileSearch::Deliver(const std::function<void()>& call) {
  std::lock_guard lock(mutex_);
  if (!stopped_) call();
}

void TFileSearch::Run(std::string folder) {
  files_ = FindFiles(folder, {TFileMask(options_.Masks), options_.Subfolders}, &cancelled_);
  {
    std::lock_guard lock(mutex_);
    summary_.FilesFound = files_.size();
  }
  Deliver([&] {
    if (callbacks_.OnProgress) callbacks_.OnProgress({files_.size(), 0, 0});
  });
  // Example: with Threads 0, 8 cores and 3 files, count is 3, which is 2 new threads plus this
  // one. With 0 files, count is 1 and Work returns at once.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t wanted = options_.Threads > 0 ? static_cast<size_t>(options_.Threads) : cores;
  const size_t count = std::max<size_t>(1, std::min(wanted, files_.size()));
  std::vector<std::thread> workers;
  for (size_t i = 1; i < count; ++i) workers.emplace_back(&TFileSearch::Work, this);
  Work();  // this thread is a worker too
  for (std::thread& worker : workers) worker.join();
  // After a cancel, results are not sorted and OnFinished is never called.
  if (!cancelled_) {
    Deliver([&] {
      std::sort(results_.begin(), results_.end(),
                [](const TFileResult& a, const TFileResult& b) { return a.Path < b.Path; });
      std::sort(summary_.Binary.begin(), summary_.Binary.end());
      std::sort(summary_.TooLarge.begin(), summary_.TooLarge.end());
      if (callbacks_.OnFinished) callbacks_.OnFinished(summary_);
    });
  }
  running_ = false;
}

void TFileSearch::Work() {
  // Matchers keep state while they match: each worker has its own.
  TTextSearch search(options_, delimiters_);
  TFileText text;  // its storage serves file after file
  for (;;) {
    // The flag is checked before each file, so a cancel stops the workers between files.
    if (cancelled_.load(std::memory_order_relaxed)) return;
    // fetch_add gives each index to exactly one worker.
    const size_t i = next_.fetch_add(1);
    if (i >= files_.size()) return;
    try {
      SearchFile(files_[i], search, text);
    } catch (const TSearchCancelled&) {
      return;
    }
  }
}

void TFileSearch::SearchFile(const std::string& path, TTextSearch& search, TFileText& text) {
  const TFileText::TStatus status = text.Read(path, options_.SizeLimit);
  TFileResult result;
  result.Path = path;
  result.Stamp = text.Stamp();
  if (status == TFileText::fsFailed) {
    result.Error = text.Error();
  } else if (status == TFileText::fsRead) {
    try {
      CollectMatches(search, text.Bytes(), options_.MaxMatchesPerFile, result.Matches,
                     result.MoreMatches, &cancelled_);
    } catch (const std::exception& e) {
      // Too much work for the pattern on a line (ERegExprTooComplex), or an error of the
      // matcher: the matches before it are kept, and the other files go on.
      result.Error = e.what();
    }
    result.Encoding = search.Encoding();
    // Only files with matches get a hash, which Replace checks through SameAsStamp.
    if (!result.Matches.empty()) result.Stamp.Hash = TextHash(text.Bytes());
  }
  Deliver([&] {
    ++done_;
    if (status == TFileText::fsBinary) summary_.Binary.push_back(path);
    if (status == TFileText::fsTooLarge) summary_.TooLarge.push_back(path);
    if (status == TFileText::fsRead) ++summary_.FilesSearched;
    if (!result.Error.empty()) ++summary_.Failed;
    summary_.Matches += result.Matches.size();
    if (!result.Matches.empty()) ++summary_.FilesWithMatches;
    // Files with neither a match nor an error only count toward the totals.
    if (!result.Matches.empty() || !result.Error.empty()) {
      results_.push_back(std::move(result));
      if (callbacks_.OnFile) callbacks_.OnFile(results_.back());
    }
    if (callbacks_.OnProgress) callbacks_.OnProgress({files_.size(), done_, summary_.Matches});
  });
}

// The copy is taken under the lock, and the sort runs after the lock is released.
std::vector<TFileResult> TFileSearch::Results() const {
  std::vector<TFileResult> results;
  {
    std::lock_guard lock(mutex_);
    results = results_;
  }
  std::sort(results.begin(), results.end(),
            [](const TFileResult& a, const TFileResult& b) { return a.Path < b.Path; });
  return results;
}

std::vector<TFileResult> TFileSearch::TakeResults() {
  // TakeResults waits for the runner, then swaps results_ out, leaving it empty.
  Wait();
  std::vector<TFileResult> results;
  {
    std::lock_guard lock(mutex_);
    results.swap(results_);
  }
  std::sort(results.begin(), results.end(),
            [](const TFileResult& a, const TFileResult& b) { return a.Path < b.Path; });
  return results;
}

TFileSearchSummary TFileSearch::Summary() const {
  std::lock_guard lock(mutex_);
  return summary_;
}

}  // namespace quorel
