// The element index's questions: each scans from the nearest checkpoint before its place, within
// its budget, and answers from the tags and pops it sees.
#include "markup/elementindex.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "markup/checkpoints.h"
#include "markup/htmlelements.h"
#include "markup/openelements.h"
#include "markup/scansession.h"

namespace quorel {

using markup::TCheckpoint;
using markup::TCheckpoints;
using markup::TElementSink;
using markup::TScanSession;
using markup::TStack;
using markup::TStackNode;
using TStop = TScanSession::TStop;

TMarkupPlace TMarkupElement::ContentEnd() const { return Close ? Close->Start : EndPlace; }
TMarkupPlace TMarkupElement::OuterEnd() const { return Close ? Close->End : EndPlace; }

namespace {

// Receives nothing; for questions answered by the state where the scan stops.
class TQuietSink : public TElementSink {
 public:
  void OnPop(const TStackNode&, TPartnerStatus, const TMarkupTag*, TMarkupPlace) override {}
  void OnTag(const TMarkupTag&, const TStackNode*, const TMarkupTag*) override {}
};

// Keeps the last tag; stops at the next one once asked to.
class TLastTagSink : public TElementSink {
 public:
  void OnPop(const TStackNode&, TPartnerStatus, const TMarkupTag*, TMarkupPlace) override {}
  void OnTag(const TMarkupTag& tag, const TStackNode*, const TMarkupTag*) override {
    last = tag;
    if (stopAtNext) Done = true;
  }
  std::optional<TMarkupTag> last;
  bool stopAtNext = false;
};

// Finds `tag` among the tags scanned and how the stack took it.
class TFindTagSink : public TElementSink {
 public:
  explicit TFindTagSink(TMarkupPlace start) : start_(start) {}
  void OnPop(const TStackNode&, TPartnerStatus, const TMarkupTag*, TMarkupPlace) override {}
  void OnTag(const TMarkupTag& tag, const TStackNode* pushed, const TMarkupTag* matched) override {
    if (tag.Start < start_) return;
    Done = true;
    if (start_ < tag.Start) return;  // passed its place: it is not there any more
    found = true;
    node = pushed;
    if (matched) partner = *matched;
    kind = tag.Kind;
  }
  bool found = false;
  const TStackNode* node = nullptr;
  std::optional<TMarkupTag> partner;
  TTagKind kind = TTagKind::Open;

 private:
  TMarkupPlace start_;
};

// Waits for one element to be popped.
class TPopSink : public TElementSink {
 public:
  explicit TPopSink(const TStackNode* node) : node_(node) {}
  void OnPop(const TStackNode& node, TPartnerStatus status, const TMarkupTag* close,
             TMarkupPlace) override {
    if (&node != node_) return;
    answer.Status = status;
    if (close) answer.Partner = *close;
    Done = true;
  }
  void OnTag(const TMarkupTag&, const TStackNode*, const TMarkupTag*) override {}
  TPartner answer;

 private:
  const TStackNode* node_;
};

// Watches the elements open at `from`, innermost first, for the first that holds [from, to).
// They are known by where they open, so that the watch can go on in a scan started at a later
// checkpoint. Pauses (Done without an answer) when the tag at `from` has been read, and after
// each watched element ended, so that the caller may jump ahead.
class TEnclosingSink : public TElementSink {
 public:
  struct TWatched {
    TMarkupPlace start;
    size_t depth;
  };
  TEnclosingSink(TMarkupPlace from, TMarkupPlace to, TMarkupPlace textEnd)
      : from_(from), to_(to), textEnd_(textEnd) {}
  // `tagPending`: a tag may stand at `from` (the scan is in one, or at a "<").
  void Watch(const TStack& stack, bool tagPending) {
    for (const TStackNode* node = stack.get(); node; node = node->Parent.get())
      open_.push_back({node->Open.Start, node->Depth});
    watching_ = true;
    readFrom_ = !tagPending;
  }
  const TWatched* Next() const { return next_ < open_.size() ? &open_[next_] : nullptr; }

  void OnPop(const TStackNode& node, TPartnerStatus, const TMarkupTag* close,
             TMarkupPlace end) override {
    if (!watching_ || next_ >= open_.size() || node.Open.Start != open_[next_].start) return;
    ++next_;
    Consider(node.Open, close, close ? close->End : end);
    if (readFrom_) Done = true;
  }
  void OnTag(const TMarkupTag& tag, const TStackNode* pushed, const TMarkupTag*) override {
    if (!watching_) return;  // tags before `from`: their elements are in the stack at `from`
    if (from_ < tag.Start) {
      Done = !readFrom_ || next_ >= open_.size();
      readFrom_ = true;
      return;
    }
    // Only the tag that stands at `from` starts before it and ends after it.
    if (readFrom_) return;
    readFrom_ = true;
    Done = true;
    if (tag.Kind == TTagKind::Close) return;
    if (pushed)
      open_.insert(open_.begin() + static_cast<std::ptrdiff_t>(next_),
                   {pushed->Open.Start, pushed->Depth});
    else
      Consider(tag, nullptr, tag.End);
  }
  std::optional<TMarkupElement> answer;

 private:
  void Consider(const TMarkupTag& open, const TMarkupTag* close, TMarkupPlace end) {
    if (answer || from_ < open.Start || end < to_ || (open.Start == from_ && end == to_)) return;
    // A caret between two elements belongs to the one after it; at the text's end, to those
    // left open.
    if (from_ == to_ && end == from_ && (close || end != textEnd_)) return;
    TMarkupElement element;
    element.Open = open;
    if (close) element.Close = *close;
    element.EndPlace = end;
    answer = element;
  }
  TMarkupPlace from_, to_, textEnd_;
  std::vector<TWatched> open_;
  size_t next_ = 0;
  bool watching_ = false;
  bool readFrom_ = false;
};

// Hands every tag of a whole-document walk on with its partner status.
class TWalkSink : public TElementSink {
 public:
  explicit TWalkSink(const TElementIndex::TTagVisit& visit) : visit_(visit) {}
  void OnPop(const TStackNode& node, TPartnerStatus status, const TMarkupTag*,
             TMarkupPlace) override {
    if (!Done && !visit_(node.Open, status, node.Depth)) Done = true;
  }
  void OnTag(const TMarkupTag& tag, const TStackNode* pushed, const TMarkupTag* matched) override {
    if (Done || pushed) return;  // an element's opening tag is told when the element ends
    TPartnerStatus status = TPartnerStatus::Empty;
    if (tag.Kind == TTagKind::Close)
      status = matched ? TPartnerStatus::Matched : TPartnerStatus::Stray;
    if (!visit_(tag, status, 0)) Done = true;
  }

 private:
  const TElementIndex::TTagVisit& visit_;
};

// The node of depth `depth` in `stack` when it is the element opened at `start`.
const TStackNode* OpenedAt(const TStack& stack, size_t depth, TMarkupPlace start) {
  const TStackNode* node = stack.get();
  if (!node || node->Depth < depth) return nullptr;
  while (node->Depth > depth) node = node->Parent.get();
  return node->Open.Start == start ? node : nullptr;
}

}  // namespace

struct TElementIndex::TImpl {
  explicit TImpl(const TMarkupText& t) : text(t) {}

  TMarkupPlace Clamp(TMarkupPlace p) const {
    const int lines = text.LineCount();
    if (lines <= 0) return {};
    if (p.Y < 0) return {};
    if (p.Y >= lines) return {lines - 1, static_cast<int>(text.Line(lines - 1).size())};
    return {p.Y, std::clamp(p.X, 0, static_cast<int>(text.Line(p.Y).size()))};
  }
  // The place just after p's byte, so that a scan to it has read the byte at p.
  TMarkupPlace After(TMarkupPlace p) const {
    if (p.X < static_cast<int>(text.Line(p.Y).size())) ++p.X;
    return p;
  }

  TPartner PartnerOfOpening(const TMarkupTag& tag, TScanSession& session, const TStackNode* node,
                            size_t budget);

  const TMarkupText& text;
  TCheckpoints checkpoints;
};

TPartner TElementIndex::TImpl::PartnerOfOpening(const TMarkupTag& tag, TScanSession& session,
                                                const TStackNode* node, size_t budget) {
  // Checkpoints laid while the element was still open (it is found in their stacks at its depth)
  // let the search start at the last of them instead of at the tag.
  const size_t depth = node->Depth;
  size_t low = checkpoints.FirstFrom(tag.End), high = checkpoints.Count();
  while (low < high) {
    const size_t mid = low + (high - low) / 2;
    if (OpenedAt(checkpoints[mid].Stack, depth, tag.Start))
      low = mid + 1;
    else
      high = mid;
  }
  if (low > checkpoints.FirstFrom(tag.End)) {
    const TCheckpoint start = checkpoints[low - 1];
    TPopSink sink(OpenedAt(start.Stack, depth, tag.Start));
    TScanSession later(text, checkpoints, start, budget - std::min(budget, session.Used()), sink);
    if (later.RunTo(TScanSession::kTextEnd) != TStop::Answered) return {};
    return sink.answer;
  }
  TPopSink sink(node);
  session.SetSink(sink);
  if (session.RunTo(TScanSession::kTextEnd) != TStop::Answered) return {};
  return sink.answer;
}

TElementIndex::TElementIndex(const TMarkupText& text) : impl_(std::make_unique<TImpl>(text)) {}
TElementIndex::~TElementIndex() = default;

void TElementIndex::SetCheckpointSpacing(size_t bytes) {
  impl_->checkpoints.ForgetFrom({});
  impl_->checkpoints.SetSpacing(bytes);
}

void TElementIndex::Invalidate(TMarkupPlace from) { impl_->checkpoints.ForgetFrom(from); }

bool TElementIndex::Reach(TMarkupPlace p, size_t budget) {
  TCheckpoints& checkpoints = impl_->checkpoints;
  const TMarkupPlace target = impl_->Clamp(p);
  if (!(checkpoints.Last().Place < target)) return true;
  TQuietSink sink;
  TScanSession session(impl_->text, checkpoints, checkpoints.Last(), budget, sink);
  const TStop stop = session.RunTo(target);
  session.LayCheckpoint();
  return stop == TStop::Reached;
}

TMarkupContext TElementIndex::ContextAt(TMarkupPlace p, size_t budget) {
  p = impl_->Clamp(p);
  TQuietSink sink;
  TScanSession session(impl_->text, impl_->checkpoints, impl_->checkpoints.Before(p), budget, sink);
  if (session.RunTo(p) != TStop::Reached) return TMarkupContext::Text;
  return markup::ContextOf(session.Lex());
}

std::optional<TMarkupTag> TElementIndex::TagAt(TMarkupPlace p, size_t budget) {
  p = impl_->Clamp(p);
  const TMarkupPlace after = impl_->After(p);
  TLastTagSink sink;
  TScanSession session(impl_->text, impl_->checkpoints, impl_->checkpoints.Before(p), budget, sink);
  if (session.RunTo(after) != TStop::Reached) return std::nullopt;
  // A tag whose ">" is at p (at a line's end there is no byte at p, only the line break).
  if (sink.last && p < after && sink.last->End == after && !(p < sink.last->Start))
    return sink.last;
  if (!session.Lex().InTag()) return std::nullopt;
  sink.stopAtNext = true;
  if (session.RunTo(TScanSession::kTextEnd) != TStop::Answered) return std::nullopt;
  return sink.last;
}

TPartner TElementIndex::FindPartner(const TMarkupTag& tag, size_t budget) {
  TFindTagSink find(tag.Start);
  TScanSession session(impl_->text, impl_->checkpoints, impl_->checkpoints.Before(tag.Start),
                       budget, find);
  const TStop stop = session.RunTo(TScanSession::kTextEnd);
  if (stop == TStop::OutOfBudget) return {};
  const bool closing = tag.Kind == TTagKind::Close;
  if (!find.found) return {closing ? TPartnerStatus::Stray : TPartnerStatus::Unclosed, {}};
  if (find.kind == TTagKind::Close) {
    if (!find.partner) return {TPartnerStatus::Stray, {}};
    return {TPartnerStatus::Matched, find.partner};
  }
  if (!find.node) return {TPartnerStatus::Empty, {}};
  return impl_->PartnerOfOpening(tag, session, find.node, budget);
}

std::optional<std::string> TElementIndex::ClosingNameFor(TMarkupPlace p, size_t budget) {
  p = impl_->Clamp(p);
  TQuietSink sink;
  TScanSession session(impl_->text, impl_->checkpoints, impl_->checkpoints.Before(p), budget, sink);
  if (session.RunTo(p) != TStop::Reached) return std::nullopt;
  // The innermost open element, also one whose end tag may be left out: who types "</" after
  // "<li>one" means to close the item.
  if (const TStackNode* node = session.Stack().get()) return node->Open.Name;
  return std::nullopt;
}

std::optional<TMarkupElement> TElementIndex::FindEnclosing(TMarkupPlace from, TMarkupPlace to,
                                                           size_t budget) {
  from = impl_->Clamp(from);
  to = impl_->Clamp(to);
  if (to < from) std::swap(from, to);
  TCheckpoints& checkpoints = impl_->checkpoints;
  TEnclosingSink sink(from, to, impl_->Clamp(TScanSession::kTextEnd));
  auto session = std::make_unique<TScanSession>(impl_->text, checkpoints, checkpoints.Before(from),
                                                budget, sink);
  if (session->RunTo(from) != TStop::Reached) return std::nullopt;
  const std::string_view line = impl_->text.Line(from.Y);
  const bool tagPending =
      session->Lex().InTag() || (from.X < static_cast<int>(line.size()) && line[from.X] == '<');
  sink.Watch(session->Stack(), tagPending);
  size_t spent = 0;  // by the scans left behind
  bool jump = !tagPending;
  while (true) {
    if (!jump) {
      const TStop stop = session->RunTo(TScanSession::kTextEnd);
      if (sink.answer || stop != TStop::Answered || !sink.Next()) return sink.answer;
      sink.Done = false;
    }
    jump = false;
    if (!sink.Next()) return sink.answer;
    // The next element to end may still be open at a later checkpoint: go on from the last such.
    const TEnclosingSink::TWatched next = *sink.Next();
    // (Only beyond the scan's place: one there may not have read what the scan has.)
    size_t low = checkpoints.FirstFrom(session->Place()), high = checkpoints.Count();
    if (low < high && checkpoints[low].Place == session->Place()) ++low;
    if (low == high || !OpenedAt(checkpoints[low].Stack, next.depth, next.start)) continue;
    while (low < high) {
      const size_t mid = low + (high - low) / 2;
      if (OpenedAt(checkpoints[mid].Stack, next.depth, next.start))
        low = mid + 1;
      else
        high = mid;
    }
    spent += session->Used();
    session = std::make_unique<TScanSession>(impl_->text, checkpoints, checkpoints[low - 1],
                                             budget - std::min(budget, spent), sink);
  }
}

void TElementIndex::WalkTags(const TTagVisit& visit) {
  TWalkSink sink(visit);
  TScanSession session(impl_->text, impl_->checkpoints, impl_->checkpoints.Before({}),
                       static_cast<size_t>(-1), sink);
  session.RunTo(TScanSession::kTextEnd);
}

bool TElementIndex::IsVoid(std::string_view name) {
  return markup::IsVoidElement(markup::LowerName(name));
}

}  // namespace quorel
