// Tells listening assistive technology what changed in the editing view after each store
// notification: the text edited (what was removed and put in, at which offset), the caret moved,
// the selection changed. Nothing is done while no screen reader listens.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

#include "engine/memotypes.h"

namespace quorel {

class TCustomVrelMemo;

class TVrelMemoAnnouncer {
 public:
  explicit TVrelMemoAnnouncer(TCustomVrelMemo& view) : view_(view) { Listening(); }

  // Whether a screen reader listens.
  static bool Listening();
  // Where the events go: the platform's screen reader bridge. (Qt drops events while its
  // platform has no bridge, as offscreen; tests look at them here.)
  static inline void (*Deliver)(QAccessibleEvent* event) = &QAccessible::updateAccessibility;

  // After the store told the view of a change to lines [first, last] (the view's text offsets
  // already forgot what the change moved).
  void Changed(TMemoStates flags, int first, int last);
  // Another store is shown: nothing of the last one is compared with it.
  void Reset();

 private:
  // The text of an edit; false when the edit lay outside the lines remembered.
  bool FindEdit(int first, int& position, QString& removed, QString& inserted) const;
  void AnnounceEdit(int first);
  void AnnounceCaretAndSelection();
  // Remembers the lines around the caret, which the next edit is compared with.
  void Remember();
  QString LineText(int y) const;

  TCustomVrelMemo& view_;
  bool known_ = false;  // the remembered state below is the text's as it was last told
  int lineCount_ = 0;
  int firstLine_ = 0;  // the first remembered line
  QStringList lines_;  // from firstLine_ on: the caret's line and its neighbours
  QString guard_;      // the line after them, which an edit inside them leaves alone
  bool hasGuard_ = false;
  int caret_ = -1;
  int selStart_ = -1;
  int selEnd_ = -1;
};

}  // namespace quorel
