// The element index kept up with the store, and the marks on the caret's tag and its partner.
// A key costs the index at most kKeyBudget bytes of reading; what needs more is done in slices
// while the program is idle, so a huge page never holds up typing.
#include "app/tagstructure.h"

#include <QElapsedTimer>
#include <algorithm>
#include <tuple>

#include "engine/tabstops.h"
#include "engine/updateguard.h"
#include "view/vrelmemo.h"

namespace quorel {

std::string_view TStoreMarkupText::Line(int y) const {
  const TStringItem* line = store_.LineRecord(y);
  return line ? line->Text.view() : std::string_view();
}

TTagStructure::TTagStructure(TMainParts& parts)
    : parts_(parts),
      store_(parts.Store),
      text_(parts.Store),
      index_(std::make_unique<TElementIndex>(text_)) {
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, [this] { IdleStep(); });
  moment_ = store_.LineChanges().Now();
  store_.AddListener([this](TCustomMemoSource&, int first, int last) { StoreChanged(first, last); },
                     this, false);
  parts_.View.OnCharTyped = [this](TCustomVrelMemo&, const std::string& character) {
    CharTyped(character);
  };
}

TTagStructure::~TTagStructure() {
  parts_.View.OnCharTyped = nullptr;
  store_.RemoveListener(this);
}

bool TTagStructure::Active() const { return IsMarkupDocument && IsMarkupDocument(); }

TMarkupPlace TTagStructure::FirstChange(int first) const {
  const TStringItem* line = store_.LineRecord(first);
  if (!line) return {first, 0};
  // In a line of megabytes what lies before the edit stays learnt.
  std::optional<TLineChanges::TChange> change = store_.LineChanges().Since(moment_, *line);
  if (!change || change->Text.Same == SIZE_MAX) return {first, 0};
  return {first, static_cast<int>(std::min(change->Text.Same, line->Text.size()))};
}

void TTagStructure::StoreChanged(int first, int last) {
  const TMemoStates flags = store_.ChangeFlags();
  // The end tag is typed over only while the caret goes on from where the ">" left it.
  if (flags.Contains(msUndoRedo) || !TypedEndFollows()) typedEnds_.clear();
  bool followed = false;
  if (flags.Contains(msTextChanged)) {
    const TMarkupPlace from = FirstChange(std::max(first, 0));
    index_->Invalidate(from);
    if (!editing_) followed = FollowLinkedName(first, last);
    if (!followed && !editing_) linked_.reset();
  }
  moment_ = store_.LineChanges().Now();
  if (editing_ || followed) {
    if (followed) UpdateMarks();
    return;
  }
  if (flags.Contains(msTextChanged) || flags.Contains(msCaretMoved) ||
      flags.Contains(msParserChanged) || flags.Contains(msRepaint))
    UpdateMarks();
}

bool TTagStructure::CaretIsNear(size_t budget) { return index_->Reach(CaretPlace(), budget); }

// ---- Places ----

TMarkupPlace TTagStructure::PlaceOf(int column, int y) const {
  const TStringItem* line = store_.LineRecord(y);
  if (!line) return {y, 0};
  const TColumnMark mark = store_.ColumnMark(*line, column);
  const int byte =
      VisualToRaw(line->Text.view(), column, store_.Cells(), nullptr, mark.Byte, mark.Column);
  return {y, std::min(byte, static_cast<int>(line->Text.size()))};
}

int TTagStructure::ColumnOf(TMarkupPlace place) const {
  const TStringItem* line = store_.LineRecord(place.Y);
  if (!line) return 0;
  const size_t byte = std::min(static_cast<size_t>(std::max(place.X, 0)), line->Text.size());
  const TColumnMark mark = store_.ByteMark(*line, byte);
  return RawToVisual(line->Text.view(), static_cast<int>(byte), store_.Cells(), mark.Byte,
                     mark.Column);
}

TMarkupPlace TTagStructure::CaretPlace() const { return PlaceOf(store_.CaretX(), store_.CaretY()); }

void TTagStructure::MoveCaretTo(TMarkupPlace place) {
  TUpdateGuard update(store_, urCaretMove);
  store_.SetSelectionType(stNone);
  store_.SetCaretPos(ColumnOf(place), place.Y);
}

void TTagStructure::Select(TMarkupPlace from, TMarkupPlace to) {
  TUpdateGuard update(store_, urSetSelection);
  const int fromColumn = ColumnOf(from), toColumn = ColumnOf(to);
  store_.SetCaretPos(toColumn, to.Y);
  store_.SetSelection(stStream, fromColumn, from.Y, toColumn, to.Y);
}

std::pair<TMarkupPlace, TMarkupPlace> TTagStructure::SelectedRange() const {
  if (store_.SelectionType() != stStream) {
    const TMarkupPlace caret = CaretPlace();
    return {caret, caret};
  }
  const TRect r = store_.TextSelectionRect();
  return {PlaceOf(r.Left, r.Top), PlaceOf(r.Right, r.Bottom)};
}

// ---- Marks ----

std::optional<TMarkupTag> TTagStructure::TagAtCaret(size_t budget) {
  const TMarkupPlace caret = CaretPlace();
  if (std::optional<TMarkupTag> tag = index_->TagAt(caret, budget)) return tag;
  // Just after a tag's ">" the caret still counts as on it.
  if (caret.X == 0) return std::nullopt;
  std::optional<TMarkupTag> before = index_->TagAt({caret.Y, caret.X - 1}, budget);
  if (before && before->End == caret) return before;
  return std::nullopt;
}

void TTagStructure::ClearMarks() {
  parts_.View.SetBackgroundMarks({});
  pendingTag_.reset();
  if (searchingShown_ && ShowStatusNote) ShowStatusNote(QString());
  searchingShown_ = false;
}

void TTagStructure::UpdateMarks() {
  if (!Active()) {
    ClearMarks();
    linked_.reset();
    idle_.stop();
    return;
  }
  const bool marking = parts_.Settings.MarkMatchingTags;
  const bool keepLinked = linked_ && CaretInLinkedName();
  if (!keepLinked) linked_.reset();
  if (!marking && !parts_.Settings.CloseTagsAsTyped) {
    ClearMarks();
    return;
  }
  // Until the index has learnt the text down to the caret, nothing is known there.
  if (!CaretIsNear(kKeyBudget)) {
    ClearMarks();
    idle_.start();
    return;
  }
  std::optional<TMarkupTag> tag = TagAtCaret(kKeyBudget);
  if (!tag) {
    ClearMarks();
    return;
  }
  const TPartner partner = index_->FindPartner(*tag, kKeyBudget);
  if (!keepLinked) TakeLinkedNames(*tag, partner);
  if (!marking) {
    ClearMarks();
    return;
  }
  if (partner.Status == TPartnerStatus::TooFar) {
    parts_.View.SetBackgroundMarks({});
    pendingTag_ = tag;
    pendingBudget_ = slice_;
    learning_ = false;
    if (ShowStatusNote) ShowStatusNote(tr("Matching tag: searching..."));
    searchingShown_ = true;
    idle_.start();
    return;
  }
  ShowMarks(*tag, partner);
}

void TTagStructure::AddMark(std::vector<TBackgroundMark>& marks, const TMarkupTag& tag,
                            bool error) const {
  const TBackgroundMarkKind kind =
      error ? TBackgroundMarkKind::Error : TBackgroundMarkKind::Partner;
  // A tag written over several lines is marked on each of them.
  for (int y = tag.Start.Y; y <= tag.End.Y && y < store_.LineCount(); ++y) {
    const size_t from = y == tag.Start.Y ? static_cast<size_t>(tag.Start.X) : 0;
    const size_t to = y == tag.End.Y ? static_cast<size_t>(tag.End.X) : LineText(y).size();
    if (to > from) marks.push_back({y, from, to, kind});
  }
}

void TTagStructure::ShowMarks(const TMarkupTag& tag, const TPartner& partner) {
  pendingTag_.reset();
  if (searchingShown_ && ShowStatusNote) ShowStatusNote(QString());
  searchingShown_ = false;
  std::vector<TBackgroundMark> marks;
  switch (partner.Status) {
    case TPartnerStatus::Matched:
      AddMark(marks, tag, false);
      if (partner.Partner) AddMark(marks, *partner.Partner, false);
      break;
    case TPartnerStatus::Unclosed:
    case TPartnerStatus::Stray:
      AddMark(marks, tag, true);
      break;
    default:
      break;  // void elements and left-out end tags pair with nothing by right
  }
  std::sort(marks.begin(), marks.end(), [](const TBackgroundMark& a, const TBackgroundMark& b) {
    return std::tie(a.Line, a.From) < std::tie(b.Line, b.From);
  });
  parts_.View.SetBackgroundMarks(std::move(marks));
}

void TTagStructure::IdleStep() {
  if (!Active() || !parts_.Settings.MarkMatchingTags) {
    idle_.stop();
    return;
  }
  QElapsedTimer clock;
  clock.start();
  IdleSlice();
  FitSlice(clock.elapsed());
}

void TTagStructure::FitSlice(qint64 milliseconds) {
  if (milliseconds > kIdleSliceMs)
    slice_ = std::max(slice_ / 2, kLeastIdleSlice);
  else if (milliseconds < kIdleSliceMs / 4)
    slice_ = std::min(slice_ * 2, kIdleBudget);
}

// One slice of idle work: first the caret's line, then the partner that was too far.
void TTagStructure::IdleSlice() {
  // The text down to the caret, even within a line of megabytes, is learnt a slice at a time.
  if (!CaretIsNear(slice_)) return;
  if (!pendingTag_) {
    idle_.stop();
    UpdateMarks();
    return;
  }
  // After a search fell short the index learns the text below in slices: the next search may
  // then start where the element was last seen open instead of reading again from the tag.
  if (learning_) {
    if (index_->Reach(store_.LineCount(), slice_)) learning_ = false;
    return;
  }
  const TPartner partner = index_->FindPartner(*pendingTag_, pendingBudget_);
  if (partner.Status != TPartnerStatus::TooFar) {
    idle_.stop();
    ShowMarks(*pendingTag_, partner);
    return;
  }
  // Each search that still falls short is given more room, up to what a slice may take.
  if (pendingBudget_ < kLastIdleBudget) {
    pendingBudget_ = std::min(pendingBudget_ * 2, kLastIdleBudget);
    learning_ = true;
    return;
  }
  idle_.stop();
  pendingTag_.reset();
  if (ShowStatusNote) ShowStatusNote(tr("Matching tag: too far away to find"));
  searchingShown_ = false;
}

}  // namespace quorel
