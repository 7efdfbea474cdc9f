#include "view/vrelmemoannouncer.h"

#include <QAccessible>
#include <algorithm>

#include "engine/textoffsets.h"
#include "view/vrelmemo.h"

namespace quorel {

namespace {

// An edit is told with its texts when it lies within the remembered lines and the lines it
// became are no more than these (a loaded document is not read out as one insertion).
constexpr int kMaxToldLines = 1000;

void Tell(QAccessibleEvent& event) { TVrelMemoAnnouncer::Deliver(&event); }

// Follows QAccessible::setActive, which the platform calls when a screen reader comes or goes
// (and which a test calls where the platform has no screen reader bridge).
class TActivation : public QAccessible::ActivationObserver {
 public:
  TActivation() { QAccessible::installActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override { active_ = active; }
  bool Active() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace

bool TVrelMemoAnnouncer::Listening() {
  static TActivation* activation = new TActivation;  // kept to the end: Qt holds it
  return activation->Active() || QAccessible::isActive();
}

void TVrelMemoAnnouncer::Reset() {
  known_ = false;
  caret_ = selStart_ = selEnd_ = -1;
}

void TVrelMemoAnnouncer::Changed(TMemoStates flags, int first, int /*last*/) {
  if (!Listening()) {
    // What is remembered goes stale while nobody listens.
    Reset();
    return;
  }
  if (flags.Contains(msTextChanged) || flags.Contains(msLineCountChanged)) AnnounceEdit(first);
  AnnounceCaretAndSelection();
  Remember();
}

QString TVrelMemoAnnouncer::LineText(int y) const {
  const TStringItem* line = view_.MemoSource().LineRecord(y);
  return line ? view_.ShownString(line->Text.view()) : QString();
}

bool TVrelMemoAnnouncer::FindEdit(int first, int& position, QString& removed,
                                  QString& inserted) const {
  if (!known_) return false;
  TTextOffsets& offsets = view_.TextOffsets();
  const int count = offsets.Lines();
  const int lastOld = firstLine_ + static_cast<int>(lines_.size()) - 1;
  // The lines after the remembered ones moved by the lines the edit put in or took out.
  const int lastNew = lastOld + count - lineCount_;
  if (first < firstLine_ || first > lastOld || lastNew < firstLine_ ||
      lastNew - firstLine_ >= kMaxToldLines)
    return false;
  // The line after them must be the one that followed before: else the edit reached past them.
  if (hasGuard_ && (lastNew + 1 >= count || LineText(lastNew + 1) != guard_)) return false;
  const QString before = lines_.join(QLatin1Char('\n'));
  QStringList now;
  for (int y = firstLine_; y <= lastNew; ++y) now << LineText(y);
  const QString after = now.join(QLatin1Char('\n'));
  // What the two share at their start and at their end stayed; the middle is the edit.
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  position = offsets.LineStart(firstLine_) + static_cast<int>(head);
  removed = before.mid(head, before.size() - head - tail);
  inserted = after.mid(head, after.size() - head - tail);
  return true;
}

void TVrelMemoAnnouncer::AnnounceEdit(int first) {
  int position = 0;
  QString removed, inserted;
  if (!FindEdit(first, position, removed, inserted)) {
    // The text before the edit is not known here: the edit is told without its texts, and
    // assistive technology reads again from where it began.
    TTextOffsets& offsets = view_.TextOffsets();
    QAccessibleTextUpdateEvent event(
        &view_, offsets.LineStart(std::clamp(first, 0, offsets.Lines() - 1)), QString(), QString());
    Tell(event);
    return;
  }
  if (removed.isEmpty() && inserted.isEmpty()) return;
  if (removed.isEmpty()) {
    QAccessibleTextInsertEvent event(&view_, position, inserted);
    Tell(event);
  } else if (inserted.isEmpty()) {
    QAccessibleTextRemoveEvent event(&view_, position, removed);
    Tell(event);
  } else {
    QAccessibleTextUpdateEvent event(&view_, position, removed, inserted);
    Tell(event);
  }
}

void TVrelMemoAnnouncer::AnnounceCaretAndSelection() {
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&view_);
  QAccessibleTextInterface* text = view ? view->textInterface() : nullptr;
  if (!text) return;
  const int caret = text->cursorPosition();
  int start = -1, end = -1;
  if (text->selectionCount() > 0) text->selection(0, &start, &end);
  if (start != selStart_ || end != selEnd_) {
    selStart_ = start;
    selEnd_ = end;
    QAccessibleTextSelectionEvent event(&view_, start, end);
    event.setCursorPosition(caret);
    Tell(event);
  }
  if (caret != caret_) {
    caret_ = caret;
    QAccessibleTextCursorEvent event(&view_, caret);
    Tell(event);
  }
}

void TVrelMemoAnnouncer::Remember() {
  TTextOffsets& offsets = view_.TextOffsets();
  lineCount_ = offsets.Lines();
  const int caret = std::clamp(view_.MemoSource().CaretY(), 0, lineCount_ - 1);
  firstLine_ = std::max(caret - 1, 0);
  const int last = std::min(caret + 1, lineCount_ - 1);
  lines_.clear();
  for (int y = firstLine_; y <= last; ++y) lines_ << LineText(y);
  hasGuard_ = last + 1 < lineCount_;
  guard_ = hasGuard_ ? LineText(last + 1) : QString();
  known_ = true;
}

}  // namespace quorel
