// The stack of open elements and the rules that push and pop it.
#include "markup/openelements.h"

#include <utility>

#include "markup/htmlelements.h"

namespace quorel::markup {

TStackNode::~TStackNode() {
  TStack below = std::move(Parent);
  while (below && below.use_count() == 1) {
    TStack next = std::move(below->Parent);
    below = std::move(next);
  }
}

TPartnerStatus LeftOpenStatus(std::string_view key) {
  return EndTagOptional(key) ? TPartnerStatus::Implicit : TPartnerStatus::Unclosed;
}

TOpenElements::TOpenElements(TStack top) : top_(std::move(top)), frontier_(top_.get()) {}

const TStackNode* TOpenElements::FindOpen(const std::string& key) {
  if (auto it = topmost_.find(key); it != topmost_.end()) return it->second;
  // Each node is looked at once per scan: the first of each name going down is its topmost.
  while (frontier_) {
    const TStackNode* node = frontier_;
    frontier_ = node->Parent.get();
    auto [it, added] = topmost_.try_emplace(node->Key, node);
    if (node->Key == key) return it->second;
  }
  topmost_.emplace(key, nullptr);
  return nullptr;
}

void TOpenElements::Pop(TPartnerStatus status, const TMarkupTag* close, TMarkupPlace end,
                        TElementSink& sink) {
  TStack popped = top_;
  top_ = popped->Parent;
  if (frontier_ == popped.get()) frontier_ = top_.get();
  topmost_[popped->Key] = popped->PrevSame;
  sink.OnPop(*popped, status, close, end);
}

void TOpenElements::PopTo(const TStackNode* matched, const TMarkupTag& close, TElementSink& sink) {
  while (top_.get() != matched) Pop(LeftOpenStatus(top_->Key), nullptr, close.Start, sink);
  TStack keep = top_;  // the matched opening tag stays alive for OnTag
  Pop(TPartnerStatus::Matched, &close, close.End, sink);
  sink.OnTag(close, nullptr, &keep->Open);
}

void TOpenElements::Apply(const TMarkupTag& tag, TElementSink& sink) {
  std::string key = LowerName(tag.Name);
  if (tag.Kind == TTagKind::Close) {
    if (const TStackNode* matched = FindOpen(key))
      PopTo(matched, tag, sink);
    else
      sink.OnTag(tag, nullptr, nullptr);
    return;
  }
  while (top_ && ClosesImplicitly(top_->Key, key))
    Pop(TPartnerStatus::Implicit, nullptr, tag.Start, sink);
  if (tag.Kind == TTagKind::SelfClosing || IsVoidElement(key)) {
    sink.OnTag(tag, nullptr, nullptr);
    return;
  }
  auto node = std::make_shared<TStackNode>();
  node->Open = tag;
  node->PrevSame = FindOpen(key);
  node->Depth = top_ ? top_->Depth + 1 : 1;
  node->Parent = top_;
  node->Key = std::move(key);
  top_ = std::move(node);
  topmost_[top_->Key] = top_.get();
  sink.OnTag(tag, top_.get(), nullptr);
}

void TOpenElements::Finish(TMarkupPlace end, TElementSink& sink) {
  while (top_) Pop(LeftOpenStatus(top_->Key), nullptr, end, sink);
}

}  // namespace quorel::markup
