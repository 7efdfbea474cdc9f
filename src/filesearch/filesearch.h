// TFileSearch: Find in Files. Searches the files of a folder in the background, on a pool of
// worker threads, as the editor's Find searches one document.
//
//   TFileSearch search;
//   search.Start("/site", options, {.OnFile = ..., .OnProgress = ..., .OnFinished = ...});
//   ...
//   search.Cancel();            // or Wait(), then Results()
//
// The callbacks are called on the worker threads, one at a time (never two at once), and none
// after Cancel() returns. They must not call Start, Cancel or Wait; a window hands what they
// bring over to its own thread.
#pragma once

#include <atomic>
#include <bitset>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/encoding.h"
#include "filesearch/filesearchoptions.h"
#include "filesearch/filetext.h"
#include "filesearch/textsearch.h"

namespace quorel {

// What the search found in one file: its matches, or why the file could not be searched (it
// could not be read, or the pattern needed too much work on one of its lines, which stops that
// file only and keeps the matches before).
struct TFileResult {
  std::string Path;
  TFileStamp Stamp;  // the file as it was read: a replacement checks it has not changed
  TEncoding Encoding = enUtf8;
  std::vector<TFileMatch> Matches;
  bool MoreMatches = false;  // more than MaxMatchesPerFile; only the first are listed
  std::string Error;
};

struct TFileSearchProgress {
  size_t FilesFound = 0;  // 0 while the folder is still being walked
  size_t FilesDone = 0;
  size_t Matches = 0;
};

struct TFileSearchSummary {
  size_t FilesFound = 0;
  size_t FilesSearched = 0;
  size_t FilesWithMatches = 0;
  size_t Matches = 0;
  // Files passed over, by path: binary ones and those over the size limit.
  std::vector<std::string> Binary;
  std::vector<std::string> TooLarge;
  // Files with an error (see TFileResult::Error).
  size_t Failed = 0;
};

struct TFileSearchCallbacks {
  // A file with matches or an error, as soon as it is searched (in no set order).
  std::function<void(const TFileResult&)> OnFile;
  // After the folder walk and after each file.
  std::function<void(const TFileSearchProgress&)> OnProgress;
  // Every file has been searched; not called for a cancelled search.
  std::function<void(const TFileSearchSummary&)> OnFinished;
};

class TFileSearch {
 public:
  TFileSearch() = default;
  // Cancels a search still running.
  ~TFileSearch();
  TFileSearch(const TFileSearch&) = delete;
  TFileSearch& operator=(const TFileSearch&) = delete;

  // Starts searching `folder` and returns at once; a search still running is cancelled first.
  // A bad pattern raises EVrelError with the message Find gives, and nothing starts.
  void Start(const std::string& folder, const TFileSearchOptions& options,
             TFileSearchCallbacks callbacks = {});
  // Stops the search: returns once every worker has stopped, which is within a few thousand
  // lines of each. No callback comes after it. Results() keeps what was found.
  void Cancel();
  // Waits until the search has finished (or was cancelled).
  void Wait();
  bool Running() const { return running_.load(); }
  bool Cancelled() const { return cancelled_.load(); }

  // The files with matches or errors so far, sorted by path.
  std::vector<TFileResult> Results() const;
  // The same, handed over without a copy once the search has finished; Results() is empty
  // afterwards.
  std::vector<TFileResult> TakeResults();
  TFileSearchSummary Summary() const;
  const TFileSearchOptions& Options() const { return options_; }

 private:
  void Run(std::string folder);
  void Work();
  // Reads and searches one file; `search` and `text` are the worker's own.
  void SearchFile(const std::string& path, TTextSearch& search, TFileText& text);
  // Calls `call` under the lock unless the search was cancelled.
  void Deliver(const std::function<void()>& call);
  void Join();

  TFileSearchOptions options_;
  TFileSearchCallbacks callbacks_;
  std::bitset<256> delimiters_;
  std::thread runner_;
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> running_{false};
  std::vector<std::string> files_;
  std::atomic<size_t> next_{0};

  mutable std::mutex mutex_;  // guards what follows and the calls of the callbacks
  bool stopped_ = false;      // no more callbacks
  std::vector<TFileResult> results_;
  TFileSearchSummary summary_;
  size_t done_ = 0;
};

}  // namespace quorel
