// The lines of an export cut into blocks that two threads format at once: each takes the next
// block, formats it into a buffer of its own and hands it in; blocks are written in their
// order by whichever thread hands in the one due. Only a few blocks are ever held at a time.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

class TExportBlocks {
 public:
  // `write` takes the blocks' output in order (it may throw: the export then stops).
  explicit TExportBlocks(std::function<void(std::string_view)> write) : write_(std::move(write)) {}

  // Formatting can begin: blocks `first` to count - 1 are to be formatted (the ones before are
  // out of its hands). `writeBefore`, when given, writes what comes before block `first`: it is
  // called by the thread that writes that block, just before it.
  void Open(int count, int first = 0, std::function<void()> writeBefore = {});
  // Waits until Open or Fail; false when the export failed.
  bool WaitOpen();
  // The next block to format and a buffer for it; false when none is left or the export failed.
  // Waits while too many blocks are formatted but not yet written.
  bool Take(int& block, std::string& buffer);
  // Hands in the block's output; writes it and the blocks after it that are ready when it is the
  // one due. The buffer comes back empty for the next block.
  void Done(int block, std::string& buffer);
  // Waits until every block is written; rethrows what stopped the export.
  void WaitWritten();
  // The export failed on this thread: the blocks stop, and the failure is kept for WaitWritten.
  void Fail(std::exception_ptr failure);

 private:
  static constexpr int kHeld = 4;

  std::function<void(std::string_view)> write_;
  std::function<void()> writeBefore_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int count_ = 0;
  int taken_ = 0;
  int written_ = 0;
  bool writing_ = false;
  std::map<int, std::string> ready_;  // formatted, waiting for the blocks before them
  std::vector<std::string> spare_;    // emptied buffers, kept for their room
  std::exception_ptr failure_;
};

}  // namespace quorel
