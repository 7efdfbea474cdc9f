// What a screen reader sees of the editing view: an editable multi-line text whose characters
// are the store's, counted in UTF-16 units over the whole text with "\n" between lines. Reading
// and caret questions are answered from the lines concerned; edits go through the store, so
// they are undone like typing.
#pragma once

#include <QAccessibleWidget>

#include "engine/memotypes.h"

namespace quorel {

class TCustomVrelMemo;
class TTextOffsets;

class TVrelMemoAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit TVrelMemoAccessible(TCustomVrelMemo* view);

  // Makes every view answer with this object (installed once, by the first view made).
  static void Install();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text which) const override;
  QAccessible::State state() const override;

  // ---- Reading ----
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // ---- Editing ----
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  TCustomVrelMemo& View() const;
  TTextOffsets& Offsets() const;
  // The selection's first row: a stream selection whole, a block selection by its top row.
  bool SelectedRange(int& start, int& end) const;
  // Selects [start, end) with the caret at its end (nothing selected when they are equal).
  void Select(int start, int end);
  // Replaces [start, end) by `text` as one step of the store's undo history.
  void Replace(int start, int end, const QString& text);
  // The text of lines [first, last] joined by "\n".
  QString Lines(int first, int last) const;
  // Offset -1 stands for the end of the text.
  int Resolve(int offset) const;
  QString LineAround(int offset, int step, int* startOffset, int* endOffset) const;
};

}  // namespace quorel
