// One run of the element scanner for a question: from a checkpoint forwards, within a budget of
// bytes, laying new checkpoints where it passes the last one.
#pragma once

#include <climits>
#include <cstddef>

#include "markup/checkpoints.h"
#include "markup/openelements.h"
#include "markup/tagscanner.h"

namespace quorel::markup {

class TScanSession : private TTagSink {
 public:
  enum class TStop { Reached, Answered, OutOfBudget };
  static constexpr TMarkupPlace kTextEnd{INT_MAX, INT_MAX};

  TScanSession(const TMarkupText& text, TCheckpoints& checkpoints, const TCheckpoint& from,
               size_t budget, TElementSink& sink);

  // Scans until the place `target` (or the text's end), until the sink is done, or until the
  // budget is spent.
  TStop RunTo(TMarkupPlace target);
  // Who receives the tags and pops from now on.
  void SetSink(TElementSink& sink) { sink_ = &sink; }
  // Remembers the state here as a checkpoint when it lies beyond the last one.
  void LayCheckpoint();

  TMarkupPlace Place() const { return place_; }
  const TLexState& Lex() const { return lex_; }
  const TStack& Stack() const { return elements_.Top(); }
  bool Ended() const { return ended_; }
  size_t Used() const { return used_; }

 private:
  void OnTagEnded(const TMarkupTag& tag, std::string key, const TElementKind& kind) override {
    elements_.Apply(tag, std::move(key), kind, *sink_);
  }
  void Step(int lines, TMarkupPlace target);
  // How far this step may read on the current line.
  int Limit(TMarkupPlace target, int length) const;

  const TMarkupText& text_;
  TCheckpoints& checkpoints_;
  TElementSink* sink_;
  TLexState lex_;
  TOpenElements elements_;
  TMarkupPlace place_;
  size_t offset_;  // bytes from the document's start to place_
  size_t used_ = 0;
  size_t budget_;
  bool tagsEnded_ = false;  // the text's end was read; the open elements end next
  bool ended_ = false;
};

}  // namespace quorel::markup
