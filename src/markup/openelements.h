// The stack of open elements as the element scanner keeps it: an immutable linked stack whose
// nodes are shared between the index's checkpoints, and the rules that push and pop it.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "markup/elementindex.h"
#include "markup/htmlelements.h"

namespace quorel::markup {

// One open element. Never changed once pushed, so every checkpoint that holds the stack above it
// shares it.
struct TStackNode {
  TMarkupTag Open;
  std::string Key;  // the name in lower case
  TElementKind Kind;
  std::shared_ptr<TStackNode> Parent;    // the element around it
  const TStackNode* PrevSame = nullptr;  // the nearest element below with the same name
  size_t Depth = 1;
  TStackNode() = default;
  TStackNode(const TStackNode&) = delete;
  TStackNode& operator=(const TStackNode&) = delete;
  // Unlinks the chain below one node at a time: a stack 100,000 deep must not recurse.
  ~TStackNode();
};
using TStack = std::shared_ptr<TStackNode>;

// What applying tags to the stack reports.
class TElementSink {
 public:
  virtual ~TElementSink() = default;
  bool Done = false;  // set by the receiver when it has its answer: the scan stops
  // `node` was popped: by its own end tag (`close`, status Matched), or as Implicit or Unclosed
  // when the element ends at `end` without one.
  virtual void OnPop(const TStackNode& node, TPartnerStatus status, const TMarkupTag* close,
                     TMarkupPlace end) = 0;
  // `tag` was applied: `pushed` is its new node (opening tags that have content), `matched` the
  // opening tag a closing one matched (nothing for a stray one).
  virtual void OnTag(const TMarkupTag& tag, const TStackNode* pushed,
                     const TMarkupTag* matched) = 0;
};

// The stack while tags are applied to it. Finds the topmost element of a name without walking
// the stack for every closing tag: each node links to the one below with its name, and the
// names above `frontier_` are looked up in a map filled as far down as questions needed.
class TOpenElements {
 public:
  explicit TOpenElements(TStack top);
  const TStack& Top() const { return top_; }
  void Apply(const TMarkupTag& tag, std::string key, const TElementKind& kind, TElementSink& sink);
  // The text ended at `end`: every element still open ends there.
  void Finish(TMarkupPlace end, TElementSink& sink);

 private:
  const TStackNode* FindOpen(const std::string& key, int id);
  // The topmost table's entry for a name: by id for the names the rules know, else by name.
  bool Known(const std::string& key, int id, const TStackNode*& node) const;
  void SetTopmost(const std::string& key, int id, const TStackNode* node);
  void Pop(TPartnerStatus status, const TMarkupTag* close, TMarkupPlace end, TElementSink& sink);
  void PopTo(const TStackNode* matched, const TMarkupTag& close, TElementSink& sink);

  TStack top_;
  // Key -> topmost node of that name for the names known; nullptr when there is none at all.
  std::unordered_map<std::string, const TStackNode*> topmost_;
  std::array<const TStackNode*, kKnownElements> topmostById_{};
  std::bitset<kKnownElements> knownIds_;
  // The first node not looked at yet; those above it are in topmost_.
  const TStackNode* frontier_;
};

// The status of an element that ends without its own end tag.
TPartnerStatus LeftOpenStatus(const TStackNode& node);

}  // namespace quorel::markup
