// The text store's document state: file name, Modified and the saved point, bookmarks, line
// images and states, clearing the text, the go-to-line box, undo records and the clipboard copy.
#include <algorithm>
#include <charconv>

#include "engine/memosource.h"
#include "engine/updateguard.h"
#include "engine/utf8.h"
#include "engine/vrelerror.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/translate.h"

namespace quorel {

// ---- File name and Modified ----

void TCustomMemoSource::SetFileName(const std::string& name) { ChangeFileName(name); }

// A name equal to the current one returns at once, without an update or msFileNameChanged.
bool TCustomMemoSource::ChangeFileName(const std::string& name) {
  if (fileName_ == name) return true;
  TUpdateGuard update(*this, urFileName);
  fileName_ = name;
  AddFlag(msFileNameChanged);
  return true;
}

void TCustomMemoSource::SetModified(bool value) {
  // Assigned before the early return: SetModified(true) on a modified document still marks the
  // saved point lost, and false drops that mark.
  savedPointLost_ = value;
  if (modified_ == value) return;
  TUpdateGuard update(*this, urModified);
  modified_ = value;
  // The saved point becomes the last undo record that changes text, or -1 when none does; e.g.
  // records 0..4 where 3 changes text and 4 moves the caret give 3.
  if (!value) {
    savedPoint_ = -1;
    for (int i = undoList_.Count() - 1; i >= 0; --i) {
      if (undoList_[i].ChangesText()) {
        savedPoint_ = i;
        break;
      }
    }
  }
}

// ---- Bookmarks ----

void TCustomMemoSource::SetBookmark(int n) {
  if (n < 1 || n > TBookmarkList::MaxNumber) return;
  TUpdateGuard update(*this, urSetBookmark);
  // Clear returns the number's previous line, negative when it was unset, so that line is
  // repainted before the bookmark moves to the caret.
  int oldLine = bookmarks_.Clear(n);
  if (oldLine >= 0) MarkRepaint(oldLine, oldLine);
  bookmarks_.Set(n, CaretX(), CaretY());
  AddFlag(msRepaint);
  MarkRepaint(CaretY(), CaretY());
}

void TCustomMemoSource::ClearBookmark(int n) {
  if (n < 1 || n > TBookmarkList::MaxNumber) return;
  TUpdateGuard update(*this, urClearBookmark);
  int line = bookmarks_.Clear(n);
  if (line >= 0) {
    AddFlag(msRepaint);
    MarkRepaint(line, line);
  }
}

void TCustomMemoSource::ToggleBookmark(int n) {
  // Clears only when bookmark n is on the caret's line, whatever its column; otherwise sets it,
  // moving it from another line.
  const TBookmark* b = bookmarks_.Find(n);
  if (b && b->Y == CaretY())
    ClearBookmark(n);
  else
    SetBookmark(n);
}

void TCustomMemoSource::GotoBookmark(int n) {
  const TBookmark* b = bookmarks_.Find(n);
  if (n < 1 || !b) return;
  TPoint target{b->X, b->Y};
  // Views see a caret move even when the caret is already there, and may centre the line.
  TUpdateGuard update(*this, urCaretMove);
  bookmarkJump_ = true;
  SetCaretPos(target.X, target.Y);
}

bool TCustomMemoSource::GetBookmark(int n, TPoint& p) const {
  const TBookmark* b = bookmarks_.Find(n);
  if (n < 1 || !b) return false;
  p = {b->X, b->Y};
  return true;
}

// ---- Line images and states ----

void TCustomMemoSource::SetLineImage(int y, int image) {
  TStringItem* line = lines_.At(y);
  // Lines outside the list are ignored; the image is cast to one byte, so 257 is stored as 1.
  if (!line) return;
  TUpdateGuard update(*this, urLineImage);
  line->ImageIndex = static_cast<uint8_t>(image);
  AddFlag(msRepaint);
  MarkRepaint(y, y);
}

void TCustomMemoSource::SetTransientLineImage(int y, int image) {
  TStringItem* line = lines_.At(y);
  if (!line) return;
  TUpdateGuard update(*this, urLineImage);
  // Only one transient line is remembered: each call replaces the line and old image that
  // ClearTransientLineImage puts back.
  transientLine_ = y;
  transientOldImage_ = line->ImageIndex;
  line->ImageIndex = static_cast<uint8_t>(image);
  AddFlag(msRepaint);
  MarkRepaint(y, y);
}

void TCustomMemoSource::ClearTransientLineImage() {
  // transientLine_ is reset even when its line no longer exists, so a second call does nothing.
  if (transientLine_ < 0) return;
  if (TStringItem* line = lines_.At(transientLine_)) {
    line->ImageIndex = static_cast<uint8_t>(transientOldImage_);
    AddFlag(msRepaint);
    MarkRepaint(transientLine_, transientLine_);
  }
  transientLine_ = -1;
}

void TCustomMemoSource::InvalidateLine(int y) {
  TUpdateGuard update(*this, urRepaintLine);
  AddFlag(msRepaint);
  MarkRepaint(y, y);
}

void TCustomMemoSource::SetLineState(int y, int bit, bool on) {
  TStringItem* line = lines_.At(y);
  // Bit 2 gives mask 0x04, lsHidden; bits 6 and 7 hold the own line end code, so setting them
  // changes OwnLineEnd.
  if (!line || bit < 0 || bit > 7) return;
  TUpdateGuard update(*this, urLineState);
  uint8_t mask = static_cast<uint8_t>(1u << bit);
  line->LineState = on ? (line->LineState | mask) : (line->LineState & ~mask);
  AddFlag(msRepaint);
  MarkRepaint(y, y);
}

// ---- Clearing and going to a line ----

void TCustomMemoSource::ClearText() {
  if (ReadOnly() || LineCount() == 0) return;
  TUpdateGuard update(*this, urClear);
  SelectAll();
  DeleteSelection();
}

void TCustomMemoSource::GotoLineDialog() {
  // Prefilled with the caret's line counted from 1; OnCreateDialog may change caption, prompt and
  // value, and Cancel leaves the caret where it is.
  TStoreDialog dialog{"GotoLine", Translate("Engine", "Go to line Number"),
                      Translate("Engine", "&Enter new line number:"), std::to_string(CaretY() + 1)};
  if (OnCreateDialog) OnCreateDialog(*this, dialog);
  std::string value = dialog.Value;
  if (!services_.Dialogs->InputQuery(dialog.Caption, dialog.Prompt, value)) return;
  std::string_view text = value;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int line = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw EVrelError(Arg(Translate("Engine", "'%1' is not a valid integer value"), {value}));
  SetCaretPos(0, std::max(line, 1) - 1);
}

// ---- Undo records ----

TUndoRecord* TCustomMemoSource::AddUndoRecord(TUndoKind kind) {
  // Null while undo is off, so callers must check the result.
  if (!allowUndo_) return nullptr;
  // Trimming applies only to the undo list, not while a replay sends records to the other list.
  if (recordsTarget_ == &undoList_) TrimUndoList();
  TUndoList& list = *recordsTarget_;
  TUndoRecord& r = list.Add();
  r.Kind = kind;
  // First marks the first record after firstRecordMark_ was set; with Reason and InGroup it tells
  // Replay where a run ends.
  r.First = firstRecordMark_ ? 1 : 0;
  firstRecordMark_ = false;
  r.Reason = updateReason_;
  r.InGroup = undoGroupDepth_ > 0 ? 1 : 0;
  return &r;
}

void TCustomMemoSource::TrimUndoList() {
  // Trims in batches once the list passes the limit by over 100: limit 1000 and 1101 records give
  // n 100, removing records 0..100 unless n steps back over group records. A limit of 0 means
  // none.
  if (!allowUndo_ || undoLimit_ <= 0 || undoList_.Count() <= undoLimit_ + 100) return;
  int n = undoList_.Count() - undoLimit_ - 1;
  // Never cut a group in two.
  while (n > 0 && undoList_[n].InGroup) --n;
  if (n <= 0) return;
  bool removedText = false;
  for (int i = 0; i <= n; ++i) removedText |= undoList_[i].ChangesText();
  undoList_.RemoveFirst(n + 1);
  // A saved point among the removed records becomes -1, counted lost only if a removed record
  // changed text.
  savedPoint_ -= n + 1;
  if (savedPoint_ < 0) {
    savedPoint_ = -1;
    if (removedText) savedPointLost_ = true;
  }
}

void TCustomMemoSource::SetAllowUndo(bool value) {
  allowUndo_ = value;
  if (!value) ClearUndo();
}

void TCustomMemoSource::SetUndoLimit(int value) {
  // Negative limits become 0, which TrimUndoList treats as no limit.
  undoLimit_ = std::max(value, 0);
  TrimUndoList();
}

void TCustomMemoSource::ClearUndo() {
  undoList_.Clear();
  redoList_.Clear();
  savedPoint_ = -1;
  // Without history, only a save can tell that the text matches the file again.
  if (modified_) savedPointLost_ = true;
}

void TCustomMemoSource::ClearRedo() {
  // During an undo replay records go to the redo list, which must keep them.
  if (recordsTarget_ == &undoList_) redoList_.Clear();
}

void TCustomMemoSource::BeginUndoGroup() {
  // Groups nest: only the outermost Begin and End act, and an End without a Begin is ignored.
  if (undoGroupDepth_++ == 0) groupStartCount_ = undoList_.Count() + redoList_.Count();
}

void TCustomMemoSource::EndUndoGroup() {
  if (undoGroupDepth_ <= 0) return;
  if (--undoGroupDepth_ > 0) return;
  // A closing caret record of (0, 0) ends the group; a group that recorded nothing needs none.
  if (undoList_.Count() + redoList_.Count() != groupStartCount_) AddUndoRecord(ukCaretMove);
}

void TCustomMemoSource::ReplaceColors(int y, int column, const std::string& colors) {
  TStringItem* line = lines_.At(y);
  // Column is 1-based and input is cut to the bytes left: 10 colour bytes, column 8 and 5 new
  // bytes give start 7 and count 3.
  if (!line || column < 1) return;
  size_t start = static_cast<size_t>(column - 1);
  if (start >= line->Colors.size()) return;
  size_t count = std::min(colors.size(), line->Colors.size() - start);
  std::string old = line->Colors.substr(start, count);
  // Unchanged colours return before any update or undo record; the record's old bytes let Reverse
  // call ReplaceColors back.
  if (old == colors.substr(0, count)) return;
  TUpdateGuard update(*this, urTextAttributes);
  if (TUndoRecord* r = AddUndoRecord(ukColorsReplaced)) {
    r->A = y;
    r->B = column;
    r->DeletedColors = old;
  }
  line->Colors.replace(start, count, colors.substr(0, count));
  lineChanges_.Recoloured(*line, start, start + count);
  AddFlag(msRepaint);
  MarkRepaint(y, y);
}

// ---- Clipboard ----

void TCustomMemoSource::CopyToClipboard(const std::function<std::string()>& rtf) {
  if (selType_ == stNone) return;
  if (rtf)
    services_.Clipboard->SetTextAndRtf(ToUtf8(SelectedText(), IsUtf8()), rtf());
  else
    services_.Clipboard->SetText(ToUtf8(SelectedText(), IsUtf8()));
  // Set after the copy, so it describes the selection just copied.
  ClipboardIsBlock() = selType_ == stBlock;
}

void TCustomMemoSource::ReportNotStored(std::string_view utf8) {
  // Reports only the first code point UnicodeToCp1252 rejects, then stops.
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp;
    int length = DecodeUtf8(utf8, i, cp);
    if (!UnicodeToCp1252(cp)) {
      if (OnCharacterNotStored) OnCharacterNotStored(*this, EncodeUtf8(cp));
      return;
    }
    i += static_cast<size_t>(length);
  }
}

void TCustomMemoSource::DoPasteFromClipboard(TStrings& lines) {
  if (OnPasteFromClipboard) OnPasteFromClipboard(*this, lines);
}

}  // namespace quorel
