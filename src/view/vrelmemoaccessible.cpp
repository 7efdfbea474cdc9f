/*
 * Exposes the memo view to Qt's accessibility layer as editable multi-line text, through a factory
 * that is installed once and wraps each TCustomVrelMemo widget. Every query speaks in flat
 * character offsets, and TTextOffsets turns them into line and column positions of the memo source
 * and back, with each line but the last counting one "\n". Reading rebuilds text from the view's
 * shown line strings. Word, character and sentence queries run a QTextBoundaryFinder over a small
 * window of lines. Selecting and editing go through Select and Replace, which wrap their changes
 * in a TUpdateGuard on the source.
 */
#include "view/vrelmemoaccessible.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "engine/textoffsets.h"
#include "engine/updateguard.h"
#include "engine/utf8.h"
#include "view/vrelmemo.h"

namespace quorel {

namespace {

// Words, characters and sentences are looked for in the line of the offset and its neighbours:
// an item never spans a "\n", and the neighbours give the item before or after one at a line's
// edge. Only past an empty or blank neighbour does the search stop short of the whole text's.
constexpr int kNeighbours = 1;

// Only boundaries that start or end an item count as edges; the two searches below step over any
// other boundary the finder reports.
bool IsEdge(const QTextBoundaryFinder& finder) {
  return finder.boundaryReasons() &
         (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

// The nearest boundary at or before `at` that starts or ends an item, or the text's start.
int EdgeAtOrBefore(QTextBoundaryFinder& finder, int at) {
  finder.setPosition(at);
  // The loop stops at the first boundary with an edge reason, or once stepping back reaches
  // position 0 or fails; a failed step can leave a negative position, which the return clamps to
  // 0.
  while (!(finder.isAtBoundary() && IsEdge(finder)) && finder.toPreviousBoundary() > 0) {
  }
  return std::max<int>(static_cast<int>(finder.position()), 0);
}

// The nearest boundary after `at` that starts or ends an item, or the text's end.
int EdgeAfter(QTextBoundaryFinder& finder, int at, int length) {
  finder.setPosition(at);
  // Stepping stops at an edge, at the window's length, or when toNextBoundary fails; a failed step
  // leaves a negative position, which maps to the length.
  while (finder.toNextBoundary() >= 0 && finder.position() < length && !IsEdge(finder)) {
  }
  return finder.position() < 0 ? length : static_cast<int>(finder.position());
}

// Character queries and any other type fall back to graphemes, so one item can span several
// offsets, as with a surrogate pair, which covers two.
QTextBoundaryFinder::BoundaryType FinderType(QAccessible::TextBoundaryType type) {
  switch (type) {
    case QAccessible::WordBoundary:
      return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
      return QTextBoundaryFinder::Sentence;
    default:
      return QTextBoundaryFinder::Grapheme;
  }
}

// Blank answers: no such item.
QString None(int* startOffset, int* endOffset) {
  *startOffset = *endOffset = -1;
  // Both offsets become -1 and the text is empty.
  return {};
}

// The accessible name of the view: its document's file name, or "Editor" for an unnamed one.
QString DocumentName(TCustomVrelMemo& view) {
  const std::string& file = view.MemoSource().FileName();
  // The fallback name is translated under the widget class's context.
  if (file.empty()) return QCoreApplication::translate("quorel::TCustomVrelMemo", "Editor");
  return QFileInfo(QString::fromStdString(file)).fileName();
}

// Any other class name, a null object or a non-widget yields nullptr, so Qt goes on to other
// factories; the match is on this exact class name.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String(TCustomVrelMemo::staticMetaObject.className()) || !object ||
      !object->isWidgetType())
    return nullptr;
  return new TVrelMemoAccessible(static_cast<TCustomVrelMemo*>(object));
}

}  // namespace

TVrelMemoAccessible::TVrelMemoAccessible(TCustomVrelMemo* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

void TVrelMemoAccessible::Install() {
  // A function-local static is initialised once, so repeated Install calls register the factory a
  // single time.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

// The cast relies on Factory wrapping only objects of TCustomVrelMemo's class.
TCustomVrelMemo& TVrelMemoAccessible::View() const {
  return *static_cast<TCustomVrelMemo*>(widget());
}

TTextOffsets& TVrelMemoAccessible::Offsets() const { return View().TextOffsets(); }

// Text and editable-text requests return this object seen through that interface, so assistive
// tools reach the methods below; other types go to the base.
void* TVrelMemoAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TVrelMemoAccessible::text(QAccessible::Text which) const {
  if (which == QAccessible::Name) {
    QString name = QAccessibleWidget::text(which);
    // An accessible name set on the widget wins; only an empty one falls back to the document's
    // file name.
    return name.isEmpty() ? DocumentName(View()) : name;
  }
  return QAccessibleWidget::text(which);
}

QAccessible::State TVrelMemoAccessible::state() const {
  // Editability follows the source's read-only flag; the text is always reported as multi-line and
  // selectable.
  QAccessible::State state = QAccessibleWidget::state();
  const bool readOnly = View().MemoSource().ReadOnly();
  state.editable = !readOnly;
  state.readOnly = readOnly;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

// ---- Reading ----

int TVrelMemoAccessible::Resolve(int offset) const {
  // -1 stands for the end, the offset just past the last character; any other value, negatives
  // included, passes unchanged.
  return offset == -1 ? Offsets().Count() : offset;
}

QString TVrelMemoAccessible::Lines(int first, int last) const {
  TCustomMemoSource& store = View().MemoSource();
  QString out;
  // Lines first to last inclusive are joined by "\n" with none after the last; a line without a
  // record adds nothing but keeps its separator.
  for (int y = first; y <= last; ++y) {
    if (y > first) out += QLatin1Char('\n');
    if (const TStringItem* line = store.LineRecord(y)) out += View().ShownString(line->Text.view());
  }
  return out;
}

// Rebuilds the lines from the one holding startOffset to the one holding endOffset - 1 and cuts
// from there. For lines "ab" and "cd", text(1, 4) joins "ab\ncd" from base 0 and returns "b\nc".
QString TVrelMemoAccessible::text(int startOffset, int endOffset) const {
  TTextOffsets& offsets = Offsets();
  startOffset = std::max(startOffset, 0);
  if (endOffset <= startOffset) return {};
  const int first = offsets.LineAt(startOffset);
  const int last = offsets.LineAt(endOffset - 1);
  const int base = offsets.LineStart(first);
  QString lines = Lines(first, last);
  if (last + 1 < offsets.Lines()) lines += QLatin1Char('\n');  // the last line's own end
  return lines.mid(startOffset - base, endOffset - startOffset);
}

int TVrelMemoAccessible::characterCount() const { return Offsets().Count(); }

int TVrelMemoAccessible::cursorPosition() const {
  // The caret's line and column are turned into a flat offset.
  return Offsets().OffsetOf(View().MemoSource().CaretPos());
}

void TVrelMemoAccessible::setCursorPosition(int position) {
  TCustomMemoSource& store = View().MemoSource();
  const TPoint pos = Offsets().PositionOf(Resolve(position));
  // The selection is cleared in the same update as the caret move, so the new position is not left
  // as the end of an old selection.
  TUpdateGuard update(store, urCaretMove);
  store.SetSelectionType(stNone);
  store.SetCaretPos(pos.X, pos.Y);
}

// Fills start and end with the selection's offsets and returns false when nothing is selected or
// the range is empty.
bool TVrelMemoAccessible::SelectedRange(int& start, int& end) const {
  TCustomMemoSource& store = View().MemoSource();
  if (!store.HasSelection()) return false;
  const TRect r = store.TextSelectionRect();
  if (store.SelectionType() == stBlock) {
    // A column block is not one stretch of the text: its top row stands for it.
    start = Offsets().OffsetOf({r.Left, r.Top});
    end = Offsets().OffsetOf({r.Right + 1, r.Top});
  } else {
    start = Offsets().OffsetOf({r.Left, r.Top});
    // For a stream selection the rectangle's top-left and bottom-right corners are its start and
    // end.
    end = Offsets().OffsetOf({r.Right, r.Bottom});
  }
  return end > start;
}

int TVrelMemoAccessible::selectionCount() const {
  int start = 0, end = 0;
  return SelectedRange(start, end) ? 1 : 0;
}

void TVrelMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // Any index but 0 leaves both offsets at 0, as does holding no selection.
  if (selectionIndex == 0) SelectedRange(*startOffset, *endOffset);
}

void TVrelMemoAccessible::Select(int start, int end) {
  TCustomMemoSource& store = View().MemoSource();
  TTextOffsets& offsets = Offsets();
  // Either order of ends is accepted: Select(7, 3) marks offsets 3 to 7 and leaves the caret at 7.
  const TPoint from = offsets.PositionOf(std::min(start, end));
  const TPoint to = offsets.PositionOf(std::max(start, end));
  TUpdateGuard update(store, urSetSelection);
  store.SetSelectionType(stNone);
  store.SetCaretPos(to.X, to.Y);
  // Equal ends only move the caret, with no selection left.
  if (start != end) store.SetSelection(stStream, from.X, from.Y, to.X, to.Y);
}

void TVrelMemoAccessible::addSelection(int startOffset, int endOffset) {
  // One selection only: a new one takes the place of the old.
  Select(Resolve(startOffset), Resolve(endOffset));
}

void TVrelMemoAccessible::removeSelection(int selectionIndex) {
  // Only index 0 exists.
  if (selectionIndex == 0) View().MemoSource().SetSelectionType(stNone);
}

void TVrelMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) Select(Resolve(startOffset), Resolve(endOffset));
}

QString TVrelMemoAccessible::LineAround(int offset, int step, int* startOffset,
                                        int* endOffset) const {
  TTextOffsets& offsets = Offsets();
  // step picks the line before (-1), the one holding the offset (0) or the one after (1); past
  // either end of the text the answer is none.
  const int y = offsets.LineAt(offset) + step;
  if (y < 0 || y >= offsets.Lines()) return None(startOffset, endOffset);
  *startOffset = offsets.LineStart(y);
  // A line ends after its "\n"; the last has none.
  *endOffset =
      y + 1 < offsets.Lines() ? offsets.LineStart(y + 1) : *startOffset + offsets.LineLength(y);
  // For lines "ab" and "cd", LineAround(4, -1) gives offsets 0 to 3 and text "ab\n".
  return text(*startOffset, *endOffset);
}

QString TVrelMemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  TTextOffsets& offsets = Offsets();
  offset = Resolve(offset);
  if (offset < 0) return None(startOffset, endOffset);
  // Paragraphs are answered as lines.
  if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary)
    return LineAround(offset, 0, startOffset, endOffset);
  if (boundaryType == QAccessible::NoBoundary) {
    *startOffset = 0;
    *endOffset = offsets.Count();
    // NoBoundary returns the whole text.
    return text(0, *endOffset);
  }
  const int y = offsets.LineAt(offset);
  const int first = std::max(y - kNeighbours, 0);
  const int last = std::min(y + kNeighbours, offsets.Lines() - 1);
  const int base = offsets.LineStart(first);
  // The window is the offset's line plus up to one line on each side, so an item at a line's edge
  // still sees its neighbours.
  const QString window = Lines(first, last);
  const int at = offset - base;
  // The window ends with the text's last line only when y is that line, so this is hit only at the
  // text's end.
  if (at >= window.size()) return None(startOffset, endOffset);  // at the end of the text
  QTextBoundaryFinder finder(FinderType(boundaryType), window);
  // For window "one two" and Word at 5, the start steps back to 4, the end steps forward to 7, and
  // "two" is returned.
  const int start = EdgeAtOrBefore(finder, at);
  const int end = EdgeAfter(finder, start, static_cast<int>(window.size()));
  *startOffset = base + start;
  *endOffset = base + end;
  return window.mid(start, end - start);
}

QString TVrelMemoAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
  TTextOffsets& offsets = Offsets();
  offset = Resolve(offset);
  // Nothing comes before offset 0.
  if (offset <= 0) return None(startOffset, endOffset);
  if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary)
    return LineAround(offset, -1, startOffset, endOffset);
  if (boundaryType == QAccessible::NoBoundary) return None(startOffset, endOffset);
  const int y = offsets.LineAt(offset);
  const int first = std::max(y - kNeighbours, 0);
  const int base = offsets.LineStart(first);
  // The window runs from the line before through the offset's own line.
  const QString window = Lines(first, y);
  // The clamp keeps an offset on line y's own "\n", which the window lacks, at the window's end.
  const int at = std::min<int>(offset - base, static_cast<int>(window.size()));
  QTextBoundaryFinder finder(FinderType(boundaryType), window);
  // end is the edge at or before the offset and start the edge before that; for "one two" and
  // offset 7, end is 7, start is 4 and the text is "two".
  const int end = EdgeAtOrBefore(finder, at);
  if (end <= 0) return None(startOffset, endOffset);
  const int start = EdgeAtOrBefore(finder, end - 1);
  *startOffset = base + start;
  *endOffset = base + end;
  return window.mid(start, end - start);
}

QString TVrelMemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  TTextOffsets& offsets = Offsets();
  offset = Resolve(offset);
  if (offset < 0) return None(startOffset, endOffset);
  if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary)
    return LineAround(offset, 1, startOffset, endOffset);
  if (boundaryType == QAccessible::NoBoundary) return None(startOffset, endOffset);
  const int y = offsets.LineAt(offset);
  const int last = std::min(y + kNeighbours, offsets.Lines() - 1);
  const int base = offsets.LineStart(y);
  // The window starts at the offset's own line, so base is that line's start.
  const QString window = Lines(y, last);
  const int length = static_cast<int>(window.size());
  const int at = offset - base;
  if (at >= length) return None(startOffset, endOffset);
  QTextBoundaryFinder finder(FinderType(boundaryType), window);
  // start is the first edge after the offset and end the next one; past the last item both reach
  // the window's length and the answer is none.
  const int start = EdgeAfter(finder, at, length);
  const int end = EdgeAfter(finder, start, length);
  if (start >= end) return None(startOffset, endOffset);
  *startOffset = base + start;
  *endOffset = base + end;
  return window.mid(start, end - start);
}

QRect TVrelMemoAccessible::characterRect(int offset) const {
  TCustomVrelMemo& view = View();
  const TPoint pos = Offsets().PositionOf(Resolve(offset));
  // PointFromTextPos gives viewport coordinates, which are mapped to global ones below.
  const QPoint at = view.PointFromTextPos(pos);
  const QPoint next = view.PointFromTextPos({pos.X + 1, pos.Y});
  // The next column may begin the next wrapped row: the character is then one column wide.
  const int width = next.y() == at.y() && next.x() > at.x() ? next.x() - at.x() : view.CharWidth();
  const QPoint global = view.viewport()->mapToGlobal(at);
  return {global, QSize(width, view.LineHeight())};
}

int TVrelMemoAccessible::offsetAtPoint(const QPoint& point) const {
  TCustomVrelMemo& view = View();
  const QPoint local = view.viewport()->mapFromGlobal(point);
  // point is in global coordinates; one outside the viewport gives -1.
  if (!view.viewport()->rect().contains(local)) return -1;
  return Offsets().OffsetOf(view.TextPosFromPoint(local));
}

void TVrelMemoAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
  TCustomVrelMemo& view = View();
  const TPoint pos = Offsets().PositionOf(Resolve(startIndex));
  if (pos.Y < view.TopLine() || pos.Y >= view.TopLine() + view.VisibleRows())
    view.SetTopLine(std::max(pos.Y - view.VisibleRows() / 2, 0));
}

QString TVrelMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // No text attributes are told: the colours of the syntax are the view's, not the text's.
  TTextOffsets& offsets = Offsets();
  // The run covers the offset's whole line without its "\n"; a negative offset other than -1
  // counts as the first line.
  const int y = offsets.LineAt(std::max(Resolve(offset), 0));
  *startOffset = offsets.LineStart(y);
  *endOffset = *startOffset + offsets.LineLength(y);
  return {};
}

// ---- Editing ----

void TVrelMemoAccessible::Replace(int start, int end, const QString& text) {
  TCustomMemoSource& store = View().MemoSource();
  if (store.ReadOnly()) return;
  int dropped = 0;
  const std::string bytes = FromUtf8(text.toStdString(), store.IsUtf8(), &dropped);
  if (dropped > 0) store.ReportNotStored(text.toStdString());
  // One guard spans selecting, deleting and inserting, so they form one update; Select's own guard
  // nests inside it.
  TUpdateGuard update(store, urReplaceSelection);
  Select(start, end);
  if (start != end) store.DeleteSelection();
  if (!bytes.empty()) View().InsertText(bytes);
}

void TVrelMemoAccessible::deleteText(int startOffset, int endOffset) {
  // Deleting is replacing with empty text, so nothing is inserted.
  Replace(Resolve(startOffset), Resolve(endOffset), QString());
}

void TVrelMemoAccessible::insertText(int offset, const QString& text) {
  const int at = Resolve(offset);
  // A zero-width range deletes nothing before the insert.
  Replace(at, at, text);
}

void TVrelMemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  Replace(Resolve(startOffset), Resolve(endOffset), text);
}

}  // namespace quorel
