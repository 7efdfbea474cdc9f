// The editing view's input: the mouse, the wheel, focus, the caret's blink, the default context
// menu, inserting text and the colour scheme dialogs. Keys go through the key map
// (vrelmemokeys.cpp).
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>
#include <tuple>

#include "engine/updateguard.h"
#include "engine/urls.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/filesystem.h"
#include "platform/safewrite.h"
#include "platform/services.h"
#include "syntax/textstylefile.h"
#include "view/vrelmemo.h"

namespace quorel {

namespace {

// Each tick of the caret timer flips caretShown_, so the caret is shown for 500 ms and hidden for
// 500 ms while the view has focus.
constexpr int kCaretBlinkMs = 500;
// While a mouse selection is under way, the scroll timer fires this often; each tick moves at most
// one line and one column, about 33 lines a second when the pointer stays past an edge.
constexpr int kAutoScrollMs = 30;

}  // namespace

// The guard makes the removal of the selection and the insertion one urReplaceSelection update.
// Typed text thus replaces what was selected, and the selection type is cleared last so the
// inserted text is not left selected.
void TCustomVrelMemo::InsertText(const std::string& text) {
  TUpdateGuard update(*store_, urReplaceSelection);
  store_->DeleteSelection();
  store_->InsertTextKeepSelection(text);
  store_->SetSelectionType(stNone);
}

namespace {

// Load and save share this dialog, so both offer the same filter and default extension. The
// description is looked up under the view class's translation context, as the class's own tr()
// texts are.
platform::TFileDialog ColourSchemeDialog(const QString& title) {
  platform::TFileDialog dialog;
  dialog.Title = title.toStdString();
  const QString description =
      QCoreApplication::translate("quorel::TCustomVrelMemo", "Color scheme (*.rgb)");
  dialog.Filters = {{description.toStdString(), "*.RGB"}};
  dialog.DefaultExt = ".RGB";
  return dialog;
}

}  // namespace

// Returns false when the dialog is cancelled or reading or parsing throws; the error is shown in a
// message box. TextStyles is only assigned after a whole file parsed, so a failed load leaves the
// old styles in place.
bool TCustomVrelMemo::LoadTextStyles() {
  const platform::TServices& services = store_->Services();
  platform::TFileDialog dialog = ColourSchemeDialog(tr("Load color styles"));
  if (!services.Dialogs->OpenFileDialog(dialog)) return false;
  try {
    // A style file is small; reading stops early on anything much bigger.
    TextStyles = TextStylesFromText(services.Files->ReadWholeFile(dialog.FileName, 1u << 20));
  } catch (const std::exception& e) {
    services.Dialogs->MessageBox(platform::mkError, e.what(), platform::mbOK);
    return false;
  }
  // The new styles take effect only once the metrics are recomputed and the viewport is painted
  // again.
  UpdateMetrics();
  viewport()->update();
  return true;
}

// Returns false on a cancelled dialog or on a write that threw, whose message is shown to the
// user.
bool TCustomVrelMemo::SaveTextStyles() {
  const platform::TServices& services = store_->Services();
  platform::TFileDialog dialog = ColourSchemeDialog(tr("Save color styles"));
  if (!services.Dialogs->SaveFileDialog(dialog)) return false;
  try {
    platform::SafeWriteFile(*services.Files, dialog.FileName, TextStylesToText(TextStyles));
  } catch (const std::exception& e) {
    services.Dialogs->MessageBox(platform::mkError, e.what(), platform::mbOK);
    return false;
  }
  return true;
}

// Ends a drag at the caret's position. When the caret lies inside the selection, nothing is moved
// and the selection is only dropped. Otherwise rich text is tried first, and the store's block
// move or copy runs when DropRichText declines.
void TCustomVrelMemo::DropSelection(bool move) {
  TCustomMemoSource& s = *store_;
  if (!s.HasSelection()) return;
  if (s.IsInSelection(s.CaretX(), s.CaretY())) {
    s.SetSelectionType(stNone);
    return;
  }
  if (!DropRichText(move)) move ? s.MoveBlock() : s.CopyBlock();
}

// Extends the selection from where the mouse went down to `pos`.
void TCustomVrelMemo::ExtendTo(TPoint pos, bool block) {
  // The caret is set first and read back, so `b` is where the store actually put it. A block takes
  // the rectangle both points span, and a stream runs from whichever comes first by row, then
  // column. Example: anchor (5,3) and caret (2,1) give stream (2,1)-(5,3) and block left 2, top 1,
  // right 5, bottom 3.
  TCustomMemoSource& s = *store_;
  TUpdateGuard update(s, urMouseSelect);
  s.SetCaretPos(pos.X, pos.Y);
  TPoint a = mouseAnchor_, b = s.CaretPos();
  if (block)
    s.SetSelection(stBlock, std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                   std::max(a.Y, b.Y));
  else if (std::tie(b.Y, b.X) < std::tie(a.Y, a.X))
    s.SetSelection(stStream, b.X, b.Y, a.X, a.Y);
  else
    s.SetSelection(stStream, a.X, a.Y, b.X, b.Y);
}

// ---- Mouse ----

void TCustomVrelMemo::mousePressEvent(QMouseEvent* event) {
  // Whether the press is on an address: a left release then opens the one under the pointer.
  urlPressed_ = IsOverUrl(event->position().toPoint());
  CloseHint();
  // Taken before setFocus, so a click that brings focus into the view drops the old selection
  // below.
  bool hadFocus = hasFocus();
  setFocus(Qt::MouseFocusReason);
  TCustomMemoSource& s = *store_;
  if (event->button() == Qt::RightButton && mouse_ != TMouse::None) {
    // The right button cancels a selection or a drag in progress.
    mouse_ = TMouse::None;
    scrollTimer_.stop();
    return;
  }
  QPoint point = event->position().toPoint();
  bool gutter = options_.Contains(moDrawGutter) && point.x() < gutterWidth_;
  if (gutter) {
    // The click is reported when the button comes up inside the gutter again.
    gutterPressed_ = true;
    return;
  }
  // With this option a right click leaves the caret and selection alone, so a context menu acts on
  // them.
  if (event->button() == Qt::RightButton && options_.Contains(moDisableRightClickMove)) return;
  if (!hadFocus) s.SetSelectionType(stNone);
  TPoint pos = TextPosFromPoint(point);
  // A third press soon after a double click selects the line.
  bool triple = options_.Contains(moTripleClick) && !options_.Contains(moDblClickLine) &&
                static_cast<qint64>(event->timestamp()) - lastDoubleClick_ <
                    QApplication::doubleClickInterval();
  // The third press counts when it comes within the double-click interval of the last double
  // click, e.g. 300 ms after it with a 400 ms interval. It is ignored under moDblClickLine, where
  // the double click already selected the line.
  if (event->button() == Qt::LeftButton && triple) {
    s.SetCaretPos(pos.X, pos.Y);
    s.SelectLine();
    return;
  }
  // Under soLimitEOL a press past the line's end is not on text and cannot start a drag.
  bool onText = !s.Options().Contains(soLimitEOL) || pos.X < s.LineLength(pos.Y);
  bool drag = event->button() == Qt::LeftButton && s.IsInSelection(pos.X, pos.Y) && onText &&
              !options_.Contains(moDisableDrag) && !s.ReadOnly() &&
              !event->modifiers().testFlag(Qt::ShiftModifier);
  // The drag only begins once the pointer has moved startDragDistance; a release before that puts
  // the caret at the press.
  if (drag) {
    mouse_ = TMouse::MaybeDragging;
    lastMouse_ = point;
    return;
  }
  if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier)) {
    // The anchor is the selection's start when the caret stands at its end, else the caret itself;
    // Alt makes the extension a block.
    mouseAnchor_ = s.HasSelection() && s.CaretPos() == s.SelEnd() ? s.SelStart() : s.CaretPos();
    ExtendTo(pos, event->modifiers().testFlag(Qt::AltModifier));
  } else {
    TUpdateGuard update(s, urMouseSelect);
    s.SetSelectionType(stNone);
    s.SetCaretPos(pos.X, pos.Y);
    mouseAnchor_ = s.CaretPos();
  }
  // Only the left button keeps selecting as the mouse moves and starts the auto-scroll timer.
  if (event->button() == Qt::LeftButton) {
    mouse_ = TMouse::Selecting;
    blockSelecting_ = event->modifiers().testFlag(Qt::AltModifier);
    lastMouse_ = point;
    scrollTimer_.start(kAutoScrollMs, this);
  }
}

void TCustomVrelMemo::mouseMoveEvent(QMouseEvent* event) {
  QPoint point = event->position().toPoint();
  if (mouse_ == TMouse::None && store_->HighlightUrls()) UpdateUrlCursor(point);
  if (mouse_ == TMouse::MaybeDragging &&
      (point - lastMouse_).manhattanLength() >= QApplication::startDragDistance())
    mouse_ = TMouse::Dragging;
  // TKeepSelectionHold keeps the selection while the caret tracks the drop point. The forbidden
  // cursor over the selection matches DropSelection, which drops nothing there.
  if (mouse_ == TMouse::Dragging) {
    // The caret follows the mouse; the selection stays as it is.
    TKeepSelectionHold hold(*store_);
    TPoint pos = TextPosFromPoint(point);
    store_->SetCaretPos(pos.X, pos.Y);
    viewport()->setCursor(store_->IsInSelection(pos.X, pos.Y) ? Qt::ForbiddenCursor
                                                              : Qt::DragMoveCursor);
    return;
  }
  if (mouse_ != TMouse::Selecting) return;
  lastMouse_ = point;
  // Read again on each move, so pressing or releasing Alt switches between block and stream
  // mid-drag.
  blockSelecting_ = event->modifiers().testFlag(Qt::AltModifier);
  if (wordSelecting_) {
    // The selection runs from the double-clicked word to the whole word under the mouse.
    TPoint pos = TextPosFromPoint(point);
    auto [from, to] = store_->GetWordBounds(pos.X, pos.Y, WordSelectionType);
    TCustomMemoSource& s = *store_;
    TUpdateGuard update(s, urMouseSelect);
    // Before the anchor word, the selection runs back from the word under the pointer to the
    // anchor word's end, with the caret at its start. Otherwise it runs from the anchor word's
    // start to the end of the word under the pointer.
    if (std::tie(pos.Y, pos.X) < std::tie(wordAnchorStart_.Y, wordAnchorStart_.X)) {
      TPoint start{from > 0 ? from - 1 : pos.X, pos.Y};
      s.SetCaretPos(start.X, start.Y);
      s.SetSelection(stStream, start.X, start.Y, wordAnchorEnd_.X, wordAnchorEnd_.Y);
    } else {
      TPoint end{from > 0 ? to : pos.X, pos.Y};
      s.SetCaretPos(end.X, end.Y);
      s.SetSelection(stStream, wordAnchorStart_.X, wordAnchorStart_.Y, end.X, end.Y);
    }
    return;
  }
  ExtendTo(TextPosFromPoint(lastMouse_), blockSelecting_);
}

// urlPressed_ is cleared on every release, so only a release that follows a press on an address
// can open one.
void TCustomVrelMemo::mouseReleaseEvent(QMouseEvent* event) {
  EndMouseAction(event);
  bool pressed = urlPressed_;
  urlPressed_ = false;
  if (!pressed || event->button() != Qt::LeftButton || !store_->HighlightUrls()) return;
  std::string url;
  if (!UrlAt(TextPosFromPoint(event->position().toPoint()), url)) return;
  // A bare mail address is opened as one.
  if (IsMailAddress(url) && QString::fromStdString(url).toUpper().indexOf("MAILTO:") < 0)
    url = "mailto:" + url;
  JumpToUrl(url);
}

void TCustomVrelMemo::EndMouseAction(QMouseEvent* event) {
  TCustomMemoSource& s = *store_;
  if (mouse_ != TMouse::None) CloseHint();
  if (gutterPressed_) {
    gutterPressed_ = false;
    QPoint point = event->position().toPoint();
    // The click is reported only when the release is still within the gutter's width; the line
    // comes from the release point.
    if (OnClickGutter && point.x() >= 0 && point.x() < gutterWidth_) {
      int line = TextPosFromPoint(point).Y;
      OnClickGutter(*this, line, GutterImageAt(line, point.x()), event->modifiers(),
                    event->button());
    }
    return;
  }
  if (mouse_ == TMouse::MaybeDragging) {
    // Pressed inside the selection and let go without moving: the caret goes there.
    mouse_ = TMouse::None;
    TPoint pos = TextPosFromPoint(event->position().toPoint());
    TUpdateGuard update(s, urMouseSelectEnd);
    s.SetSelectionType(stNone);
    s.SetCaretPos(pos.X, pos.Y);
    return;
  }
  if (mouse_ == TMouse::Dragging) {
    mouse_ = TMouse::None;
    viewport()->setCursor(Qt::IBeamCursor);
    // Holding Ctrl at release copies the selection; otherwise it is moved.
    DropSelection(!event->modifiers().testFlag(Qt::ControlModifier));
    return;
  }
  if (mouse_ != TMouse::Selecting) return;
  mouse_ = TMouse::None;
  wordSelecting_ = false;
  scrollTimer_.stop();
  TUpdateGuard update(s, urMouseSelectEnd);
  // A selection the caret no longer stands at an end (or corner) of is dropped.
  TRect r = s.SelectionRect();
  TPoint c = s.CaretPos();
  // Example: with a block from (2,1) to (5,3), a caret at (5,1) is a corner and the selection
  // stays, while a caret at (3,2) drops it.
  bool atEnd = s.SelectionType() == stBlock
                   ? (c.X == r.Left || c.X == r.Right) && (c.Y == r.Top || c.Y == r.Bottom)
                   : c == s.SelStart() || c == s.SelEnd();
  if (s.HasSelection() && !atEnd) s.SetSelectionType(stNone);
}

void TCustomVrelMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Recorded for the triple-click test in mousePressEvent.
  lastDoubleClick_ = static_cast<qint64>(event->timestamp());
  mouse_ = TMouse::None;
  scrollTimer_.stop();
  TPoint pos = TextPosFromPoint(event->position().toPoint());
  store_->SetCaretPos(pos.X, pos.Y);
  if (options_.Contains(moDblClickLine)) {
    store_->SelectLine();
    return;
  }
  store_->SelectWord(WordSelectionType);
  // When the store selected nothing, no word-wise drag begins.
  if (store_->HasSelection()) {
    // Dragging on from here grows the selection by whole words.
    wordSelecting_ = true;
    wordAnchorStart_ = store_->SelStart();
    wordAnchorEnd_ = store_->SelEnd();
    mouse_ = TMouse::Selecting;
    scrollTimer_.start(kAutoScrollMs, this);
  }
}

void TCustomVrelMemo::wheelEvent(QWheelEvent* event) {
  int lines = std::max(QApplication::wheelScrollLines(), 1);
  // Being a function static, the leftover delta is shared by every view. Deltas are summed until
  // they make whole 120-unit notches: two 60s give one notch, which with 3 wheel lines scrolls 3
  // lines up. Division truncates toward zero, so -60 stays as remainder.
  static int remainder = 0;
  remainder += event->angleDelta().y();
  int notches = remainder / 120;
  remainder -= notches * 120;
  if (notches) ScrollBy(-notches * lines);
  event->accept();
}

void TCustomVrelMemo::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // Makes this view the store's active one, then shows the caret at once and restarts its blink.
  store_->SetActiveView(Hooks());
  caretShown_ = true;
  caretTimer_.start(kCaretBlinkMs, this);
  viewport()->update();
}

void TCustomVrelMemo::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  caretTimer_.stop();
  viewport()->update();
}

void TCustomVrelMemo::timerEvent(QTimerEvent* event) {
  if (event->timerId() == caretTimer_.timerId()) {
    caretShown_ = !caretShown_;
    QPoint p = CaretToClient();
    // Only the caret's cell, at least 2 pixels wide, is painted again.
    viewport()->update(QRect(p.x(), p.y(), std::max(charWidth_, 2), lineHeight_));
    return;
  }
  if (event->timerId() == hintTimer_.timerId()) {
    ShowHintPopup();
    return;
  }
  if (event->timerId() == scrollTimer_.timerId() && mouse_ == TMouse::Selecting) {
    // Past an edge while selecting: scroll and follow.
    QRect area = viewport()->rect();
    if (lastMouse_.y() < 0)
      ScrollBy(-1);
    else if (lastMouse_.y() >= area.height())
      ScrollBy(1);
    if (lastMouse_.x() > area.width())
      SetLeftCol(leftCol_ + 1);
    else if (lastMouse_.x() < TextLeft() && leftCol_ > 0)
      SetLeftCol(leftCol_ - 1);
    // Inside the viewport, mouseMoveEvent already extends the selection, and a word-wise selection
    // is only grown there.
    if (!area.contains(lastMouse_) && !wordSelecting_)
      ExtendTo(TextPosFromPoint(lastMouse_), blockSelecting_);
    return;
  }
  // The timers not handled above go to the base class.
  QAbstractScrollArea::timerEvent(event);
}

void TCustomVrelMemo::contextMenuEvent(QContextMenuEvent* event) {
  if (!UseDefaultMenu) {
    QAbstractScrollArea::contextMenuEvent(event);
    return;
  }
  TCustomMemoSource& s = *store_;
  QMenu menu(this);
  // The actions capture by reference and run inside menu.exec, before this method returns. Only
  // Select All is always enabled.
  QAction* undo = menu.addAction(tr("&Undo"), [&] { s.Undo(); });
  undo->setEnabled(s.CanUndo());
  menu.addSeparator();
  bool writable = !s.ReadOnly();
  menu.addAction(tr("Cu&t"), [&] { CutToClipboard(); })->setEnabled(s.HasSelection() && writable);
  menu.addAction(tr("&Copy"), [&] { CopyToClipboard(); })->setEnabled(s.HasSelection());
  menu.addAction(tr("&Paste"), [&] { PasteFromClipboard(); })->setEnabled(writable && s.CanPaste());
  menu.addAction(tr("&Delete"), [&] { s.DeleteSelection(); })
      ->setEnabled(s.HasSelection() && writable);
  menu.addSeparator();
  menu.addAction(tr("Se&lect All"), [&] { s.SelectAll(); });
  menu.exec(event->globalPos());
}

}  // namespace quorel
