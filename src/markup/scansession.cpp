// One run of the element scanner for a question.
#include "markup/scansession.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quorel::markup {

TScanSession::TScanSession(const TMarkupText& text, TCheckpoints& checkpoints,
                           const TCheckpoint& from, size_t budget, TElementSink& sink)
    : text_(text),
      checkpoints_(checkpoints),
      sink_(&sink),
      lex_(from.Lex),
      elements_(from.Stack),
      place_(from.Place),
      offset_(from.Offset),
      budget_(budget) {}

// Stops at the target on its line, at the last checkpoint while still before it, else after the
// room left to the next spacing mark (at least 1), and within the budget; never below place_.X +
// 1, so each step moves. Example: spacing 4096 with 4000 bytes since the last checkpoint leaves 96
// bytes, after which RunTo lays a new one.
int TScanSession::Limit(TMarkupPlace target, int length) const {
  int64_t limit = length;
  if (target.Y == place_.Y) limit = std::min<int64_t>(limit, target.X);
  const TCheckpoint& last = checkpoints_.Last();
  if (place_ < last.Place) {
    // Stops where the last checkpoint stands, so that from there on new ones are laid.
    if (last.Place.Y == place_.Y) limit = std::min<int64_t>(limit, last.Place.X);
  } else {
    const size_t since = offset_ - last.Offset;
    const size_t room = since < checkpoints_.Spacing() ? checkpoints_.Spacing() - since : 1;
    limit =
        std::min<int64_t>(limit, place_.X + static_cast<int64_t>(std::min<size_t>(room, INT_MAX)));
  }
  // RunTo steps only while used_ is below budget_, so this difference is positive.
  const size_t left = std::min<size_t>(budget_ - used_, INT_MAX);
  limit = std::min<int64_t>(limit, place_.X + static_cast<int64_t>(left));
  return static_cast<int>(std::max<int64_t>(limit, place_.X + 1));
}

void TScanSession::Step(int lines, TMarkupPlace target) {
  // An empty text: the lexer and the open elements end at once, at {0, 0}.
  if (lines <= 0) {
    TTagScanner::Finish(lex_, {}, 0, *this);
    elements_.Finish({0, 0}, *sink_);
    ended_ = true;
    return;
  }
  const std::string_view line = text_.Line(place_.Y);
  const int length = static_cast<int>(line.size());
  if (place_.X < length) {
    const int x = TTagScanner::Scan(lex_, line, place_.Y, place_.X,
                                    std::min(length, Limit(target, length)), *this);
    used_ += static_cast<size_t>(x - place_.X);
    offset_ += static_cast<size_t>(x - place_.X);
    place_.X = x;
  } else if (place_.Y + 1 < lines) {
    TTagScanner::EndLine(lex_, line, place_.Y);
    place_ = {place_.Y + 1, 0};
    ++used_;
    ++offset_;
  } else if (!tagsEnded_) {
    // The last tag and the last pops are separate steps: a question may stop at the one.
    TTagScanner::Finish(lex_, line, place_.Y, *this);
    tagsEnded_ = true;
  } else {
    elements_.Finish(place_, *sink_);
    ended_ = true;
  }
}

// The sink's answer is checked first, so a question stops as soon as it has it, even before the
// target. A checkpoint is laid after any step that ends at least one spacing past the last.
TScanSession::TStop TScanSession::RunTo(TMarkupPlace target) {
  const int lines = text_.LineCount();
  while (true) {
    if (sink_->Done) return TStop::Answered;
    if (ended_ || !(place_ < target)) return TStop::Reached;
    if (used_ >= budget_) return TStop::OutOfBudget;
    Step(lines, target);
    if (!tagsEnded_ && !(place_ < checkpoints_.Last().Place) &&
        offset_ - checkpoints_.Last().Offset >= checkpoints_.Spacing())
      LayCheckpoint();
  }
}

// Only beyond the last checkpoint, so they stay in order, and none once the text's end was read.
void TScanSession::LayCheckpoint() {
  if (tagsEnded_ || !(checkpoints_.Last().Place < place_)) return;
  checkpoints_.Add({place_, offset_, lex_, elements_.Top()});
}

}  // namespace quorel::markup
