// Handing out, collecting and writing the blocks of a two-thread export.
#include "richtext/exportblocks.h"

namespace quorel {

void TExportBlocks::Open(int count, int first, std::function<void()> writeBefore) {
  std::lock_guard lock(mutex_);
  open_ = true;
  count_ = count;
  taken_ = written_ = first;
  writeBefore_ = std::move(writeBefore);
  changed_.notify_all();
}

bool TExportBlocks::WaitOpen() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return open_ || failure_; });
  return !failure_;
}

bool TExportBlocks::Take(int& block, std::string& buffer) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return failure_ || taken_ >= count_ || taken_ < written_ + kHeld; });
  if (failure_ || taken_ >= count_) return false;
  block = taken_++;
  // The buffer handed in with the last block came back empty: a spare one has room already.
  if (!spare_.empty()) {
    buffer = std::move(spare_.back());
    spare_.pop_back();
  }
  return true;
}

void TExportBlocks::Done(int block, std::string& buffer) {
  std::unique_lock lock(mutex_);
  ready_[block] = std::move(buffer);
  buffer = {};
  // One thread writes at a time, the blocks in order; the other goes on formatting meanwhile.
  if (writing_) return;
  writing_ = true;
  while (!failure_) {
    auto due = ready_.find(written_);
    if (due == ready_.end()) break;
    std::string text = std::move(due->second);
    ready_.erase(due);
    std::function<void()> before = std::move(writeBefore_);
    writeBefore_ = nullptr;
    lock.unlock();
    try {
      if (before) before();
      write_(text);
    } catch (...) {
      lock.lock();
      failure_ = std::current_exception();
      break;
    }
    text.clear();
    lock.lock();
    if (spare_.size() < kHeld) spare_.push_back(std::move(text));
    ++written_;
  }
  writing_ = false;
  changed_.notify_all();
}

void TExportBlocks::WaitWritten() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return failure_ || (open_ && written_ >= count_); });
  if (failure_) std::rethrow_exception(failure_);
}

void TExportBlocks::Fail(std::exception_ptr failure) {
  std::lock_guard lock(mutex_);
  if (!failure_) failure_ = failure;
  changed_.notify_all();
}

}  // namespace quorel
