// The stack of open elements and the rules that push and pop it.
#include "markup/openelements.h"

#include <utility>

#include "markup/htmlelements.h"

namespace quorel::markup {

// Walks down while this destructor holds the only reference, detaching each node's parent before
// releasing it, so no node's destructor finds a chain to free. The walk stops at a node another
// stack or checkpoint still shares.
TStackNode::~TStackNode() {
  TStack below = std::move(Parent);
  while (below && below.use_count() == 1) {
    TStack next = std::move(below->Parent);
    below = std::move(next);
  }
}

TPartnerStatus LeftOpenStatus(const TStackNode& node) {
  return node.Kind.OptionalEnd ? TPartnerStatus::Implicit : TPartnerStatus::Unclosed;
}

TOpenElements::TOpenElements(TStack top) : top_(std::move(top)), frontier_(top_.get()) {}

// For a known id, the bit tells apart an entry not looked up yet from one looked up and found
// empty (nullptr).
bool TOpenElements::Known(const std::string& key, int id, const TStackNode*& node) const {
  if (id >= 0) {
    node = topmostById_[id];
    return knownIds_.test(static_cast<size_t>(id));
  }
  auto it = topmost_.find(key);
  if (it == topmost_.end()) return false;
  node = it->second;
  return true;
}

void TOpenElements::SetTopmost(const std::string& key, int id, const TStackNode* node) {
  if (id >= 0) {
    topmostById_[id] = node;
    knownIds_.set(static_cast<size_t>(id));
  } else {
    topmost_[key] = node;
  }
}

// Topmost open element named `key`, or nullptr. Walks down from the frontier only as far as needed
// and also remembers an absence, so repeated questions cost a table look-up.
const TStackNode* TOpenElements::FindOpen(const std::string& key, int id) {
  const TStackNode* found = nullptr;
  if (Known(key, id, found)) return found;
  // Each node is looked at once per scan: the first of each name going down is its topmost.
  while (frontier_) {
    const TStackNode* node = frontier_;
    frontier_ = node->Parent.get();
    const TStackNode* above = nullptr;
    if (!Known(node->Key, node->Kind.Id, above)) SetTopmost(node->Key, node->Kind.Id, node);
    if (node->Key == key) return node;
  }
  SetTopmost(key, id, nullptr);
  return nullptr;
}

// Copies top_ so the node outlives the sink call. The frontier moves off a popped node, and the
// name's topmost entry goes back to the same-named element below.
void TOpenElements::Pop(TPartnerStatus status, const TMarkupTag* close, TMarkupPlace end,
                        TElementSink& sink) {
  TStack popped = top_;
  top_ = popped->Parent;
  if (frontier_ == popped.get()) frontier_ = top_.get();
  SetTopmost(popped->Key, popped->Kind.Id, popped->PrevSame);
  sink.OnPop(*popped, status, close, end);
}

// Elements above the match end where the closing tag starts: "<div><p>a</div>" pops the p as
// Implicit at the "<" of "</div>", then the div as Matched at its end, before OnTag reports the
// closing tag.
void TOpenElements::PopTo(const TStackNode* matched, const TMarkupTag& close, TElementSink& sink) {
  while (top_.get() != matched) Pop(LeftOpenStatus(*top_), nullptr, close.Start, sink);
  TStack keep = top_;  // the matched opening tag stays alive for OnTag
  Pop(TPartnerStatus::Matched, &close, close.End, sink);
  sink.OnTag(close, nullptr, &keep->Open);
}

void TOpenElements::Apply(const TMarkupTag& tag, std::string key, const TElementKind& kind,
                          TElementSink& sink) {
  if (tag.Kind == TTagKind::Close) {
    if (const TStackNode* matched = FindOpen(key, kind.Id))
      PopTo(matched, tag, sink);
    else
      sink.OnTag(tag, nullptr, nullptr);
    return;
  }
  // An opening tag first pops what it closes, repeatedly: in "<tr><td>", an opening "tr" pops the
  // td and then the tr. A void tag still does so, so "<p><hr>" ends the p, though it pushes
  // nothing.
  while (top_ && ClosesImplicitly(top_->Kind, kind))
    Pop(TPartnerStatus::Implicit, nullptr, tag.Start, sink);
  if (tag.Kind == TTagKind::SelfClosing || kind.Void) {
    sink.OnTag(tag, nullptr, nullptr);
    return;
  }
  // PrevSame is found before the new node becomes top_, so it is the nearest same-named element
  // below; depth is 1 at the top level.
  auto node = std::make_shared<TStackNode>();
  node->Open = tag;
  node->PrevSame = FindOpen(key, kind.Id);
  node->Depth = top_ ? top_->Depth + 1 : 1;
  node->Kind = kind;
  node->Parent = top_;
  node->Key = std::move(key);
  top_ = std::move(node);
  SetTopmost(top_->Key, kind.Id, top_.get());
  sink.OnTag(tag, top_.get(), nullptr);
}

void TOpenElements::Finish(TMarkupPlace end, TElementSink& sink) {
  while (top_) Pop(LeftOpenStatus(*top_), nullptr, end, sink);
}

}  // namespace quorel::markup
