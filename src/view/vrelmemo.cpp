// The editing view: store attachment, metrics and scrolling (painting is in vrelmemopaint.cpp).
#include "view/vrelmemo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "engine/simpleparser.h"
#include "engine/stylenumbers.h"
#include "platform/qt/cp1252.h"
#include "print/pagelayout.h"
#include "view/palettecolors.h"
#include "view/vrelmemoaccessible.h"
#include "view/vrelmemoannouncer.h"

namespace quorel {

// Builds the styles a new view starts with: window text on the window colour, except URL (blue,
// underlined), breakpoint (white on red) and error line (white on maroon).
TTextStyles DefaultTextStyles() {
  static const char* const names[] = {"Whitespace",
                                      "String",
                                      "Comment",
                                      "Identifier",
                                      "Integer",
                                      "Float",
                                      "Reserved words",
                                      "Delimiters",
                                      "Defines",
                                      "Assembler",
                                      "Html tags",
                                      "Html params",
                                      "Url",
                                      "BreakPoint",
                                      "Error line",
                                      "Marked Block",
                                      "Search Match",
                                      "Emphasis",
                                      "System Variable",
                                      "Script Whitespace",
                                      "Script Delimiters",
                                      "Script Comment",
                                      "Script String",
                                      "Script Number",
                                      "Script ResWord"};
  // Fails the build if the name list and tsTextStyleCount disagree, which keeps the ts... indexes
  // below pointing at the right names.
  static_assert(std::size(names) == tsTextStyleCount);
  TTextStyles styles;
  for (const char* name : names) {
    TTextStyle s;
    s.Name = name;
    s.Font.Color = clWindowText;
    s.Color = clWindow;
    styles.Items.push_back(s);
  }
  styles.Items[tsUrl].Font.Color = clBlue;
  styles.Items[tsUrl].Font.Style = {fsUnderline};
  styles.Items[tsBreakPoint].Color = clRed;
  styles.Items[tsBreakPoint].Font.Color = clWhite;
  styles.Items[tsErrorLine].Color = clMaroon;
  styles.Items[tsErrorLine].Font.Color = clWhite;
  return styles;
}

// The order of the steps matters. announcer_ and ownStore_ must exist before Attach, which resets
// the announcer and attaches to ownStore_. UpdateMetrics runs while store_ is still null, so its
// scroll-bar update returns early.
TCustomVrelMemo::TCustomVrelMemo(QWidget* parent) : QAbstractScrollArea(parent) {
  TextStyles = DefaultTextStyles();
  hint_.Immediate = true;
  // Image 0 is the break point, which is not a bookmark. Images 1 to 10 stand for bookmark digits
  // 0 to 9.
  GutterImgs.push_back({"BreakPoint", -1});
  for (int i = 0; i <= 9; ++i) GutterImgs.push_back({"Bookmark" + std::to_string(i), i});
  TemplateFont.Name = "MS Sans Serif";
  TemplateFont.SetSize(8);
  font_.Name = "Courier New";
  font_.SetSize(10);
  font_.Color = clWindowText;
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  // Moves without a button held are seen too: the pointer turns into a hand over an address.
  viewport()->setMouseTracking(true);
  // Qt does not clear the viewport before painting, so each paint must cover every pixel it
  // repaints.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  resize(185, 89);
  connect(verticalScrollBar(), &QScrollBar::sliderMoved, this,
          [this](int value) { ThumbMoved(value, false); });
  connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
          [this] { ThumbMoved(verticalScrollBar()->value(), true); });
  systemColors_ = SystemColorsOf(palette());
  TVrelMemoAccessible::Install();
  announcer_ = std::make_unique<TVrelMemoAnnouncer>(*this);
  ownStore_ = std::make_unique<TMemoSource>();
  UpdateMetrics();
  Attach(*ownStore_);
  SetKeyMapping("Default");
}

// Stops following the global options, then lets go of the store shown.
TCustomVrelMemo::~TCustomVrelMemo() {
  MemoEnvOptions().RemoveListener(this);
  Detach();
}

// The listener is always removed first, so switching on twice never registers it twice. Switching
// on applies the global styles at once and again on each later change. Switching off keeps the
// styles currently in use.
void TCustomVrelMemo::SetUseGlobalOptions(bool value) {
  if (useGlobalOptions_ == value) return;
  useGlobalOptions_ = value;
  MemoEnvOptions().RemoveListener(this);
  if (!value) return;
  auto apply = [this] {
    TextStyles = MemoEnvOptions().TextStyles;
    UpdateMetrics();
    viewport()->update();
  };
  MemoEnvOptions().AddListener(this, apply);
  apply();
}

// Rows Top to Bottom are inclusive. Columns run from Left, inclusive, to Right, exclusive.
bool TCustomVrelMemo::InMatch(int x, int y) const {
  TRect m = store_->MatchRect();
  return y >= m.Top && y <= m.Bottom && x >= m.Left && x < m.Right;
}

void TCustomVrelMemo::MakeMatchVisible() {
  TRect m = store_->MatchRect();
  // Bottom above Top means there is no match.
  if (m.Bottom < m.Top) return;
  // Puts the match roughly mid-window, for example 15 rows down with 30 visible. SetTopLine clamps
  // a negative top line to 0.
  if (m.Top < topLine_ || m.Top >= topLine_ + VisibleRows()) SetTopLine(m.Top - VisibleRows() / 2);
  if (!wordWrap_ && (m.Left < leftCol_ || m.Right > leftCol_ + VisibleColumns()))
    SetLeftCol(std::max(m.Left - VisibleColumns() / 2, 0));
}

// ---- The store ----

void TCustomVrelMemo::Attach(TCustomMemoSource& store) {
  // Everything derived from the previous store is rebuilt or dropped: the offsets, the announcer's
  // state and both wrap caches. The removal callback falls back to the view's own store.
  store_ = &store;
  textOffsets_ = std::make_unique<TTextOffsets>(store);
  announcer_->Reset();
  wrapCache_.clear();
  longWraps_.clear();
  store.SetActiveView(Hooks());
  store.AddListener(
      [this](TCustomMemoSource& s, int first, int last) { SourceChanged(s, first, last); }, this,
      true,
      [this](TCustomMemoSource&) {
        // The store went away: show our own again.
        store_ = nullptr;
        Attach(*ownStore_);
      });
}

// The store's active view is cleared only when it is this view, so a claim made by another view
// stays in place.
void TCustomVrelMemo::Detach() {
  if (!store_) return;
  store_->RemoveListener(this);
  if (store_->ActiveView() == this) store_->SetActiveView({});
  store_ = nullptr;
}

void TCustomVrelMemo::SetMemoSource(TCustomMemoSource* store) {
  // A null store means the view's own store. Showing the store already shown changes nothing,
  // including the scroll position.
  TCustomMemoSource* target = store ? store : ownStore_.get();
  if (target == store_) return;
  Detach();
  topLine_ = leftCol_ = 0;
  Attach(*target);
}

void TCustomVrelMemo::LoadFromFile(const std::string& fileName) {
  store_->LoadFromFile(fileName);
  store_->SetFileName(fileName);
}

void TCustomVrelMemo::SourceChanged(TCustomMemoSource& store, int first, int last) {
  TMemoStates flags = store.ChangeFlags();
  // Offsets move from the first changed line on (everywhere when no line was named).
  const int firstMoved = first <= last ? first : 0;
  if (flags.Contains(msTextChanged) || flags.Contains(msLineCountChanged))
    textOffsets_->Invalidate(firstMoved);
  if (flags.Contains(msTextChanged) || flags.Contains(msLineCountChanged) ||
      flags.Contains(msParserChanged))
    wrapCache_.clear();
  // A long line is wrapped again from what changed in it, found by comparing it with its copy;
  // lines that moved are wrapped whole.
  if (flags.Contains(msLineCountChanged)) longWraps_.clear();
  // Every long-line wrap is marked stale on every notification. LongRowStarts then compares the
  // line with its copy to find what actually changed.
  for (auto& [line, wrap] : longWraps_) wrap.Dirty = true;
  if (flags.Contains(msTextChanged) || flags.Contains(msLineCountChanged) ||
      flags.Contains(msParserChanged))
    UpdateScrollBars();
  // A moved match takes precedence over a moved caret. Scrolling happens only in the store's
  // active view.
  if (store.ActiveView() == this && flags.Contains(msMatchChanged)) {
    MakeMatchVisible();
  } else if (store.ActiveView() == this && flags.Contains(msCaretMoved)) {
    if (store.LastUpdateWasBookmarkJump() && options_.Contains(moCenterOnBookmark) &&
        (store.CaretY() < topLine_ || store.CaretY() >= topLine_ + VisibleRows()))
      CenterCaretLine();
    else
      MakeCaretVisible();
  }
  caretShown_ = true;
  if (OnStateChange) OnStateChange(*this, flags);
  if ((flags.Contains(msCaretMoved) || flags.Contains(msRepaint)) && OnSelectionChange)
    OnSelectionChange(*this);
  // Only the rows that changed are painted again (everything when the gutter or all changed).
  // Ranges may reach far outside the window (MaxInt for "everything after", or first > last
  // when only flags changed), so they are clamped to the visible rows before any arithmetic.
  int visible = VisibleRows();
  // int64 arithmetic keeps first = MaxInt from overflowing. For example, first 12, last 14 and
  // topLine_ 10 give rows 2 to 4, a rectangle 3 rows high starting at 2 * lineHeight_.
  int firstRow = static_cast<int>(std::clamp<int64_t>(int64_t{first} - topLine_, 0, visible));
  int lastRow = static_cast<int>(std::clamp<int64_t>(int64_t{last} - topLine_, -1, visible));
  // With word wrap, one changed line can shift every row below it, and a caret or mode change
  // affects more than the changed rows, so the whole viewport is repainted.
  if (flags.Contains(msCaretMoved) || wordWrap_ || flags.Contains(msReadOnlyChanged) ||
      flags.Contains(msOverwriteChanged) || flags.Contains(msMatchChanged)) {
    viewport()->update();
  } else if (lastRow >= firstRow) {
    // A changed line count moves all later rows, and a parser change recolours them, so the whole
    // viewport is repainted.
    bool wholeWidth = flags.Contains(msLineCountChanged) || flags.Contains(msParserChanged);
    QRect rows(0, firstRow * lineHeight_, viewport()->width(),
               (lastRow - firstRow + 1) * lineHeight_);
    viewport()->update(wholeWidth ? viewport()->rect() : rows);
  }
  if (flags.Contains(msTextChanged) && OnChange) OnChange(*this);
  announcer_->Changed(flags, firstMoved, last);
}

// ---- Appearance ----

void TCustomVrelMemo::SetOptions(TMemoOptions options) {
  options_ = options;
  // With tracking on, the bars report values while the thumb is dragged, so scrollContentsBy
  // scrolls live. With it off, scrolling happens only on release.
  verticalScrollBar()->setTracking(options.Contains(moThumbTracking));
  horizontalScrollBar()->setTracking(options.Contains(moThumbTracking));
  UpdateMetrics();
  viewport()->update();
}

void TCustomVrelMemo::SetFont(const TFont& font) {
  font_ = font;
  UpdateMetrics();
  viewport()->update();
}

void TCustomVrelMemo::SetMarginPos(int value) {
  // The margin column is never less than 2.
  marginPos_ = std::max(value, 2);
  viewport()->update();
}

void TCustomVrelMemo::SetGutterWidth(int value) {
  // The gutter is never narrower than 5 pixels.
  gutterWidth_ = std::max(value, 5);
  viewport()->update();
}

void TCustomVrelMemo::SetHorzMaxPos(int value) {
  // The horizontal scroll range stays between 40 and 9999 columns.
  horzMaxPos_ = std::clamp(value, 40, 9999);
  UpdateScrollBars();
}

void TCustomVrelMemo::DrawOnPaper() {
  onPaper_ = true;
  // From here on, system colours stay those of paper, whatever the palette.
  systemColors_ = TSystemColors::Paper();
}

QColor TCustomVrelMemo::ToQColor(TColor color) const {
  TColor rgb = ColorToRgb(color, systemColors_);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

// Caches one QFont per name, height and style. A negative height is in pixels and a positive one
// in points, with 0 becoming 1 point. The monospace hints steer any fallback toward a fixed-pitch
// face.
const QFont& TCustomVrelMemo::BaseFont(const TFont& font) const {
  QString key = QString("%1|%2|%3")
                    .arg(QString::fromStdString(font.Name))
                    .arg(font.Height)
                    .arg(font.Style.Bits());
  auto it = baseFonts_.find(key);
  if (it != baseFonts_.end()) return *it;
  QFont f(QString::fromStdString(font.Name));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  if (font.Height < 0)
    f.setPixelSize(-font.Height);
  else
    f.setPointSize(std::max(font.Height, 1));
  f.setBold(font.Style.Contains(fsBold));
  f.setItalic(font.Style.Contains(fsItalic));
  f.setUnderline(font.Style.Contains(fsUnderline));
  f.setStrikeOut(font.Style.Contains(fsStrikeOut));
  return *baseFonts_.insert(key, f);
}

// The font as painted: every character exactly one column wide, so that text, caret and
// selection line up whatever font a style asks for.
const QFont& TCustomVrelMemo::QFontFor(const TFont& font) {
  QString key = QString("%1|%2|%3")
                    .arg(QString::fromStdString(font.Name))
                    .arg(font.Height)
                    .arg(font.Style.Bits());
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return *it;
  QFont f = BaseFont(font);
  qreal natural = QFontMetricsF(f).horizontalAdvance(QLatin1Char('x'));
  // Letter spacing makes every character advance exactly one column. For example, with charWidth_
  // 9 and a natural 'x' of 7.8 pixels, 1.2 pixels are added per character.
  f.setLetterSpacing(QFont::AbsoluteSpacing, charWidth_ - natural);
  return *fonts_.insert(key, f);
}

// Starting each metric at 1 keeps the row height and column width above zero, since VisibleRows
// and VisibleColumns divide by them.
void TCustomVrelMemo::UpdateMetrics() {
  // The row is as high, and a column as wide, as the largest font in use.
  std::vector<TFont> fonts{font_};
  // The parser's font 0 counts as well as the view's own font.
  if (store_ && store_->SyntaxParser())
    if (const TFont* f = store_->SyntaxParser()->GetFont(0)) fonts.push_back(*f);
  // With UseMonoFont, every style's font takes part, so the largest style sets the row height and
  // column width.
  if (UseMonoFont)
    for (const TTextStyle& s : TextStyles.Items) fonts.push_back(s.Font);
  int height = 1, width = 1, ascent = 1;
  for (const TFont& f : fonts) {
    QFontMetricsF m(BaseFont(f));
    height = std::max(height, static_cast<int>(std::ceil(m.height())));
    width = std::max(width, static_cast<int>(std::ceil(m.horizontalAdvance(QLatin1Char('x')))));
    ascent = std::max(ascent, static_cast<int>(std::ceil(m.ascent())));
  }
  lineHeight_ = height;
  charWidth_ = width;
  ascent_ = ascent;
  // The painted fonts and advance tables depend on charWidth_, so they are rebuilt on next use.
  fonts_.clear();  // painted fonts depend on the column width
  advances_.clear();
  UpdateScrollBars();
}

bool TCustomVrelMemo::ColoursEnabled() const {
  TSimpleParser* parser = store_->SyntaxParser();
  // With a parser, colours need moColorSyntax and a parser font 0. Without a parser, any text
  // style enables them.
  if (parser) return options_.Contains(moColorSyntax) && parser->GetFont(0);
  return !TextStyles.Items.empty();
}

// ---- Geometry and scrolling ----

int TCustomVrelMemo::TextLeft() const {
  // The text starts after the gutter, the line-number column (unless numbers sit on the gutter),
  // LeftIndent and 2 pixels. With just the default 32-pixel gutter it starts at 34.
  int left = options_.Contains(moDrawGutter) ? gutterWidth_ : 0;
  if (options_.Contains(moLineNumbers) && !options_.Contains(moLineNumbersOnGutter))
    left += LineNumberColumn(store_->LineCount(), charWidth_).Width;
  if (options_.Contains(moLeftIndent)) left += LeftIndent;
  return left + 2;
}

// Whole rows only, never fewer than 1. A height of 100 with 16-pixel rows gives 6.
int TCustomVrelMemo::VisibleRows() const { return std::max(ClientHeight() / lineHeight_, 1); }

int TCustomVrelMemo::VisibleColumns() const {
  return std::max((ClientWidth() - TextLeft()) / charWidth_, 1);
}

QSize TCustomVrelMemo::ClientSize() const {
  // A non-empty print size replaces the viewport's size for all layout.
  return printSize_.isEmpty() ? viewport()->size() : printSize_;
}

void TCustomVrelMemo::SetPrintSize(QSize size) {
  printSize_ = size;
  UpdateScrollBars();
}

void TCustomVrelMemo::UpdateScrollBars() {
  if (!store_) return;
  QScrollBar* v = verticalScrollBar();
  // One scroll-bar step per line. The maximum value is the last line's index.
  v->setRange(0, std::max(store_->LineCount() - 1, 0));
  v->setPageStep(VisibleRows());
  v->setSingleStep(1);
  QScrollBar* h = horizontalScrollBar();
  // With HideScrollBars, the range just reaches the longest line's end: a longest line of 120 with
  // 80 visible columns gives 41. Otherwise the range is the fixed horzMaxPos_. Word wrap removes
  // horizontal scrolling.
  int columns = HideScrollBars ? std::max(store_->LongestLineLength() - VisibleColumns() + 1, 0)
                               : horzMaxPos_;
  h->setRange(0, wordWrap_ ? 0 : columns);
  h->setPageStep(VisibleColumns());
}

void TCustomVrelMemo::SetTopLine(int line) {
  line = std::clamp(line, 0, std::max(store_->LineCount() - 1, 0));
  // topRow_ is a row within the top line, so it resets whenever the top line changes.
  if (line != topLine_) topRow_ = 0;
  verticalScrollBar()->setValue(line);
  // setValue may trigger scrollContentsBy. The explicit assignment keeps the clamped line even if
  // the bar's range would have cut it short.
  topLine_ = line;  // also when the bar's range is not yet up to date
  viewport()->update();
}

void TCustomVrelMemo::SetLeftCol(int column) {
  column = std::max(column, 0);
  horizontalScrollBar()->setValue(column);
  leftCol_ = column;
  viewport()->update();
}

// Called on every scroll-bar value change. Qt passes the content's displacement, so the negation
// reports how far the line or column grew.
void TCustomVrelMemo::scrollContentsBy(int dx, int dy) {
  if (OnMemoScroll) {
    if (dy) OnMemoScroll(*this, false, -dy);
    if (dx) OnMemoScroll(*this, true, -dx);
  }
  if (topLine_ != verticalScrollBar()->value()) topRow_ = 0;
  topLine_ = verticalScrollBar()->value();
  leftCol_ = horizontalScrollBar()->value();
  viewport()->update();
}

void TCustomVrelMemo::ScrollBy(int rows) { ScrollRows(rows); }

void TCustomVrelMemo::ThumbMoved(int value, bool ended) {
  if (!options_.Contains(moShowScrollHint)) return;
  // The hint shows while the thumb is dragged and hides on release, unless OnVerticalScroll
  // changes showHint or the text.
  bool show = !ended;
  std::string hint = tr("~Line~ %1").arg(value + 1).toStdString();
  if (OnVerticalScroll) OnVerticalScroll(*this, value, ended, show, hint);
  if (!show) {
    QToolTip::hideText();
    return;
  }
  // At the right edge, level with the mouse.
  QPoint at(mapToGlobal(QPoint(width(), 0)).x(), QCursor::pos().y());
  QToolTip::showText(at, QString::fromStdString(hint), this);
}

void TCustomVrelMemo::MakeCaretVisible() {
  TPoint caret = store_->CaretPos();
  int row = RowOf(caret);
  // Caret distance from the top in display rows, so wrapped rows count.
  int fromTop = RowsFromTop(caret.Y, row);
  if (fromTop < 0) {
    SetTopLine(caret.Y);
    topRow_ = row;
  } else if (fromTop >= VisibleRows()) {
    // More than two screens below, the caret's line goes to the top and then scrolls back
    // VisibleRows() - 1 rows, leaving the caret on the bottom row. Nearer, the view scrolls just
    // enough: 23 rows down with 20 visible scrolls 4.
    if (fromTop > 2 * VisibleRows()) {
      SetTopLine(caret.Y);  // far below: start the screen at the caret's line
      topRow_ = row;
      ScrollRows(-(VisibleRows() - 1));
    } else {
      ScrollRows(fromTop - VisibleRows() + 1);
    }
  }
  if (wordWrap_) return;
  // Scrolls horizontally only as far as needed. For example, leftCol_ 0, 80 visible columns and
  // caret.X 85 give leftCol_ 6.
  if (caret.X < leftCol_)
    SetLeftCol(caret.X);
  else if (caret.X >= leftCol_ + VisibleColumns())
    SetLeftCol(caret.X - VisibleColumns() + 1);
}

void TCustomVrelMemo::CenterCaretLine() {
  // Puts the caret's row at the top, then scrolls back half a window so the row sits near the
  // middle.
  SetTopLine(store_->CaretY());
  topRow_ = RowOf(store_->CaretPos());
  ScrollRows(-(VisibleRows() / 2));
}

void TCustomVrelMemo::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new size changes the rows and columns visible, and with them the page steps and horizontal
  // range.
  UpdateScrollBars();
}

}  // namespace quorel
