// Print jobs on a view, offscreen, onto a printer that paints each page into an image: how many
// pages, what they show (lines, colours, header, margin), the selection, the progress window
// and cancelling, and the "Print" dialog's state and choices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "print/pagelayout.h"
#include "print/ui/memoprint.h"
#include "print/ui/memoprintform.h"
#include "print/ui/memoprintprogress.h"
#include "support/qtapp.h"
#include "support/recordingprinter.h"
#include "support/scripteddialogs.h"
#include "syntax/htmlscheme.h"
#include "syntax/syntaxparser.h"

namespace quorel {
namespace {

// Every fixture's SetUp calls this before it creates a view, because Qt needs a QApplication to
// exist before any widget is constructed.
QApplication& App() { return test::QtApp(); }

// A pixel is blue when its blue channel is above 200 and red and green are both below 90. The
// tests expect enough of these on the `<b>` lines only when both poInColor and poPrintSyntax are
// set.
bool Blue(QRgb p) { return qBlue(p) > 200 && qRed(p) < 90 && qGreen(p) < 90; }
// A mid grey: red is between 100 and 160, and green and blue are each within 12 of red. The
// selection test takes such pixels as the highlighting of text inside an HTML comment.
bool Gray(QRgb p) {
  return qRed(p) > 100 && qRed(p) < 160 && qAbs(qRed(p) - qBlue(p)) < 12 &&
         qAbs(qRed(p) - qGreen(p)) < 12;
}
// Ink is any pixel darker than grey level 160, whatever its hue. With qGray's weights, pure blue
// (0,0,255) comes to about 39 and grey 130 stays 130, so coloured and greyed text both count.
bool Ink(QRgb p) { return qGray(p) < 160; }

// Counts the pixels of `area` that pass `test`.
int Count(const QImage& image, bool (*test)(QRgb), QRect area = {}) {
  // A default QRect is null, so leaving out `area` scans the whole image.
  if (area.isNull()) area = image.rect();
  int n = 0;
  // QRect's bottom() and right() name the last pixel inside the rectangle, hence the inclusive
  // bounds.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  return n;
}

// Bands of pixel rows holding ink: one per printed line of "xxxx" text (no ascenders or
// descenders, so lines never touch).
int InkBands(const QImage& image, int top = 0) {
  // `top` lets a caller skip the header at the top of the page.
  int bands = 0;
  bool inBand = false;
  for (int y = top; y < image.height(); ++y) {
    bool ink = false;
    // The threshold of 250 is far stricter than Ink, so faint anti-aliased edges also join a band.
    // Two bands stay apart only if a fully white pixel row lies between them.
    for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 250;
    // A band is counted only where an inked row follows a blank one. For example, ink on rows 0–3,
    // a blank row 4 and ink on row 5 give 2 bands.
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  return bands;
}

// Scans column by column, so the result is the leftmost column with Ink in any row. A page with no
// ink gives -1.
int FirstInkColumn(const QImage& image) {
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (Ink(image.pixel(x, y))) return x;
  return -1;
}

// Scans row by row and returns the topmost inked row, or -1 on a blank image.
int FirstInkRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Ink(image.pixel(x, y))) return y;
  return -1;
}

struct PrintJob : ::testing::Test {
  // `parser` is declared before `view`, so C++ destroys it after the view, which holds a pointer
  // to it through its source.
  TSyntaxParser parser;
  std::unique_ptr<TVrelMemo> view;
  // Neither pointer is owned, and neither is reset after use. The OnCreateDialog hook fills them,
  // and they stay nullptr when no such dialog is created.
  TMemoPrintProgress* progress = nullptr;
  TMemoPrintForm* form = nullptr;

  void SetUp() override {
    App();
    // The HTML scheme and default attribute give the syntax options something to colour.
    BuildHtmlScheme(parser.SyntaxScheme());
    parser.SetDefaultAttr(HtmlDefaultAttr());
    view = std::make_unique<TVrelMemo>();
    view->resize(400, 300);
    // With a monospaced font every character is CharWidth() wide. The wrapping and line-number
    // tests rely on this.
    view->UseMonoFont = true;
    view->MemoSource().SetSyntaxParser(&parser);
    // Called for each dialog the view creates. qobject_cast picks out the two types this fixture
    // keeps. Tests that replace this hook leave both pointers null.
    view->OnCreateDialog = [this](TCustomVrelMemo&, QWidget& dialog) {
      if (auto* p = qobject_cast<TMemoPrintProgress*>(&dialog)) progress = p;
      if (auto* f = qobject_cast<TMemoPrintForm*>(&dialog)) form = f;
    };
  }
  void SetText(const std::string& text) { view->MemoSource().Lines().SetText(text); }
  // Every line ends with CRLF. So Lines(3, "") gives three blank lines, which the line-number
  // tests use to get a page whose only ink is the numbers.
  void Lines(int n, const std::string& line = "xxxx xxx") {
    std::string text;
    for (int i = 0; i < n; ++i) text += line + "\r\n";
    SetText(text);
  }
  // A printer at screen resolution whose page holds `rows` whole rows (and a little more).
  std::unique_ptr<test::TRecordingPrinter> PrinterForRows(int rows, int width = 400) {
    // The printer uses the view's own DPI, so one printer pixel is one screen pixel and nothing is
    // scaled. With 16-pixel rows, 45 rows give a height of 45*16+8 = 728, which is cut to 720:
    // exactly 45 whole rows.
    int dpi = view->logicalDpiY();
    return std::make_unique<test::TRecordingPrinter>(
        dpi, width, rows * view->LineHeight() + view->LineHeight() / 2);
  }
};

TEST_F(PrintJob, HundredLinesAtFortyFiveAPageGiveThreePagesEachWithItsOwnLines) {
  Lines(100);
  auto printer = PrinterForRows(45);
  view->PrintOptions = {};
  TPrintResult result = PrintDocument(*view, *printer);
  EXPECT_EQ(result.Pages, 3);
  EXPECT_EQ(result.PagesPrinted, 3);
  ASSERT_EQ(printer->Pages.size(), 3u);
  EXPECT_EQ(printer->Begun, 1);
  EXPECT_EQ(printer->Ended, 1);
  // The pictures sit one line down the page; each page goes on where the last one stopped.
  EXPECT_EQ(InkBands(printer->Pages[0]), 45);
  EXPECT_EQ(InkBands(printer->Pages[1]), 45);
  EXPECT_EQ(InkBands(printer->Pages[2]), 10);
  // No file name was set, so the job gets the unknown title.
  EXPECT_EQ(printer->Title, "<Unknown>");
}

TEST_F(PrintJob, ProportionalViewStepsWholeRowsPerPage) {
  view->UseMonoFont = false;
  Lines(100);
  auto printer = PrinterForRows(45);
  view->PrintOptions = {};
  TPrintResult result = PrintDocument(*view, *printer);
  ASSERT_EQ(result.Pages, 3);
  // Only the total is checked. Every one of the 100 lines appears once over the pages, so none is
  // lost or repeated at a page break.
  EXPECT_EQ(InkBands(printer->Pages[0]) + InkBands(printer->Pages[1]) + InkBands(printer->Pages[2]),
            100);
}

TEST_F(PrintJob, EmptyDocumentPrintsNothingAndShowsNoProgress) {
  auto printer = PrinterForRows(45);
  // The empty text gives a page count of 0, so even with progress and header asked for, no
  // document is begun and no dialog is made.
  view->PrintOptions = {poShowProgress, poPrintHeader};
  TPrintResult result = PrintDocument(*view, *printer);
  EXPECT_EQ(result.Pages, 0);
  EXPECT_EQ(printer->Begun, 0);
  EXPECT_EQ(printer->Ended, 0);
  EXPECT_EQ(progress, nullptr);
}

TEST_F(PrintJob, WrappedLinesTakeTheirRowsAcrossPages) {
  // 30 lines each wrapping into 3 rows on a page 40 characters wide: 90 rows, 2 pages of 45.
  std::string line(100, 'x');
  // Spaces go at 10, 21, …, 98, which splits the line into words of ten x's. This lets wrapping
  // break between words.
  for (int i = 10; i < 100; i += 11) line[static_cast<size_t>(i)] = ' ';
  Lines(30, line);
  // The 4 extra pixels keep the cut to whole characters at exactly 40.
  int width = 40 * view->CharWidth() + 4;
  auto printer = PrinterForRows(45, width);
  view->PrintOptions = {poWrapLines};
  view->SetMarginPos(1000);
  TPrintResult result = PrintDocument(*view, *printer);
  EXPECT_EQ(result.Pages, 2);
  EXPECT_EQ(InkBands(printer->Pages[0]) + InkBands(printer->Pages[1]), 90);

  // Unwrapped, each of the 30 lines takes one row, so they fit on a single 45-row page.
  view->PrintOptions = {};
  auto unwrapped = PrinterForRows(45, width);
  EXPECT_EQ(PrintDocument(*view, *unwrapped).Pages, 1);
}

TEST_F(PrintJob, HeaderShowsTitleAndLowersTheTextByOneScaledLine) {
  Lines(20);
  view->MemoSource().SetFileName("/tmp/page.html");
  // At twice the screen's resolution the header line is two screen lines high on paper.
  const int screenDpi = view->logicalDpiY();
  const int L = view->LineHeight();
  // At twice the screen DPI the header is 16*2/1 = 2L printer pixels high. The picture itself
  // still starts one line, L pixels, down the page.
  auto plain = std::make_unique<test::TRecordingPrinter>(2 * screenDpi, 800, 60 * L);
  view->PrintOptions = {};
  PrintDocument(*view, *plain);
  auto headed = std::make_unique<test::TRecordingPrinter>(2 * screenDpi, 800, 60 * L);
  view->PrintOptions = {poPrintHeader};
  PrintDocument(*view, *headed);
  ASSERT_EQ(headed->Pages.size(), 1u);
  EXPECT_EQ(headed->Title, "/tmp/page.html");
  // Without a header nothing is printed above the text; with one, the header ink is there.
  const QImage& withHeader = headed->Pages[0];
  // With no header, the picture starts L pixels down, so the top L rows stay white.
  EXPECT_EQ(Count(plain->Pages[0], Ink, QRect(0, 0, 800, L)), 0);
  EXPECT_GT(Count(withHeader, Ink, QRect(0, 0, 300, 2 * L)), 0);    // the title at the left
  EXPECT_GT(Count(withHeader, Ink, QRect(600, 0, 200, 2 * L)), 0);  // the page number
  // The text starts one scaled line (2 L printer pixels) lower.
  const int headerHeight = 2 * L;
  // Each crop starts where that page's text picture begins. The first inked rows must match within
  // 2 pixels, so the header only shifts the text and does not clip it.
  EXPECT_NEAR(FirstInkRow(withHeader.copy(0, L + headerHeight, 800, 60 * L)) + headerHeight,
              FirstInkRow(plain->Pages[0].copy(0, L, 800, 60 * L)) + headerHeight, 2);
  EXPECT_GE(FirstInkRow(withHeader.copy(0, L + headerHeight / 2 + 1, 800, 60 * L)), 0);
}

TEST_F(PrintJob, ColoursAndSyntaxFollowTheOptions) {
  Lines(5, "<b>xxxx</b>");
  auto colour = PrinterForRows(45);
  view->PrintOptions = {poInColor, poPrintSyntax};
  PrintDocument(*view, *colour);
  // Blue appears only when colour and syntax highlighting are both on. The next two jobs each drop
  // one of the options.
  EXPECT_GT(Count(colour->Pages[0], Blue), 50);

  auto blackAndWhite = PrinterForRows(45);
  view->PrintOptions = {poPrintSyntax};
  PrintDocument(*view, *blackAndWhite);
  EXPECT_EQ(Count(blackAndWhite->Pages[0], Blue), 0);
  // In black and white the markup is still printed, as ink without blue.
  EXPECT_GT(Count(blackAndWhite->Pages[0], Ink), 50);

  auto noSyntax = PrinterForRows(45);
  view->PrintOptions = {poInColor};
  PrintDocument(*view, *noSyntax);
  EXPECT_EQ(Count(noSyntax->Pages[0], Blue), 0);
  // The user's own view keeps its colours.
  EXPECT_TRUE(view->Options().Contains(moColorSyntax));
  EXPECT_FALSE(view->BlackAndWhite);
}

TEST_F(PrintJob, SelectionPrintsOnlyItsLinesHighlightedFromTheirState) {
  // Lines 2..3 lie inside a comment that opens on line 1: printed alone they are still comment.
  SetText("xxxx\r\n<!-- xxxx\r\nxxxx xxxx\r\nxxxx xx\r\n-->\r\n<b>xxxx</b>\r\nxxxx\r\n");
  view->MemoSource().SetSelection(stStream, 1, 2, 3, 3);
  auto printer = PrinterForRows(45);
  view->PrintOptions = {poInColor, poPrintSyntax, poPrintSel};
  TPrintResult result = PrintDocument(*view, *printer);
  ASSERT_EQ(result.PagesPrinted, 1);
  EXPECT_EQ(printer->Title, "<Selected block>");
  // Only the two selected lines are printed.
  EXPECT_EQ(InkBands(printer->Pages[0]), 2);
  EXPECT_EQ(Count(printer->Pages[0], Blue), 0);  // the <b> line below is not printed
  // Grey ink shows the parser began the selection in the comment state opened on the unprinted
  // line above.
  EXPECT_GT(Count(printer->Pages[0], Gray), 20);
  // The document keeps its selection and caret.
  EXPECT_TRUE(view->MemoSource().HasSelection());
}

TEST_F(PrintJob, LeftMarginMovesTheTextUnlessTheViewHasItsOwnIndent) {
  Lines(3);
  view->PrintOptions = {};
  auto none = PrinterForRows(10);
  PrintDocument(*view, *none);
  const int base = FirstInkColumn(none->Pages[0]);

  // At one printer pixel per screen pixel, a margin of 40 moves the text exactly 40 pixels right.
  view->PrintIndent = 40;
  auto margin = PrinterForRows(10);
  PrintDocument(*view, *margin);
  EXPECT_EQ(FirstInkColumn(margin->Pages[0]), base + 40);

  // With moLeftIndent set, the view's own LeftIndent of 100 replaces the dialog margin of 40
  // instead of adding to it. The text moves by 100, not 140.
  view->SetOptions(view->Options() | TMemoOptions{moLeftIndent});
  view->LeftIndent = 100;
  auto own = PrinterForRows(10);
  PrintDocument(*view, *own);
  EXPECT_EQ(FirstInkColumn(own->Pages[0]), base + 100);
}

TEST_F(PrintJob, LineNumbersPrintInTheirOwnColumn) {
  Lines(3);
  view->PrintOptions = {};
  auto plain = PrinterForRows(10);
  PrintDocument(*view, *plain);
  view->PrintOptions = {poLineNumbers};
  auto numbered = PrinterForRows(10);
  PrintDocument(*view, *numbered);
  // The numbers stand left of where unnumbered text begins.
  EXPECT_GT(FirstInkColumn(plain->Pages[0]), FirstInkColumn(numbered->Pages[0]));
  // Line numbers are switched on for the job only; the view's option stays off.
  EXPECT_FALSE(view->Options().Contains(moLineNumbers));
}

// The pixel rows [top, bottom] of each band of ink, top to bottom.
std::vector<std::pair<int, int>> InkRows(const QImage& image) {
  std::vector<std::pair<int, int>> bands;
  bool inBand = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) ink = Ink(image.pixel(x, y));
    if (ink && !inBand) bands.push_back({y, y});
    // Extends the open band down to the current inked row.
    if (ink) bands.back().second = y;
    inBand = ink;
  }
  return bands;
}

// The columns holding ink in pixel rows [top, bottom].
std::vector<int> InkColumns(const QImage& image, std::pair<int, int> rows) {
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x)
    for (int y = rows.first; y <= rows.second; ++y)
      if (Ink(image.pixel(x, y))) {
        // The break records each column once, in ascending order, as std::lower_bound below needs.
        columns.push_back(x);
        break;
      }
  return columns;
}

TEST_F(PrintJob, OnlyThePrintedLinesAreNumbered) {
  // Blank lines: all the ink on the page is line numbers.
  Lines(3, "");
  view->PrintOptions = {poLineNumbers};
  auto whole = PrinterForRows(10);
  PrintDocument(*view, *whole);
  EXPECT_EQ(InkBands(whole->Pages[0]), 3);

  // A selection of two of seven lines: two numbers, none below them.
  Lines(7, "");
  // A selection covering two of the seven lines.
  view->MemoSource().SetSelection(stStream, 0, 2, 0, 3);
  view->PrintOptions = {poLineNumbers, poPrintSel};
  auto selection = PrinterForRows(10);
  PrintDocument(*view, *selection);
  EXPECT_EQ(InkBands(selection->Pages[0]), 2);

  // On the last of several pages the numbers stop with the text.
  Lines(25, "");
  view->PrintOptions = {poLineNumbers};
  auto pages = PrinterForRows(10);
  ASSERT_EQ(PrintDocument(*view, *pages).Pages, 3);
  // 25 lines at 10 a page give 10, 10 and 5 rows; the last page has numbers only for its 5 lines.
  EXPECT_EQ(InkBands(pages->Pages[1]), 10);
  EXPECT_EQ(InkBands(pages->Pages[2]), 5);
}

TEST_F(PrintJob, LineNumbersStandRightAlignedWithAGapBeforeTheText) {
  Lines(12, "xxxx");
  view->PrintOptions = {};
  auto plain = PrinterForRows(20);
  PrintDocument(*view, *plain);
  view->PrintOptions = {poLineNumbers};
  auto numbered = PrinterForRows(20);
  PrintDocument(*view, *numbered);
  const QImage& page = numbered->Pages[0];
  const int cw = view->CharWidth();
  // The text moves right by the column: two digits and a blank character.
  const int textLeft = FirstInkColumn(plain->Pages[0]) + 3 * cw;
  std::vector<std::pair<int, int>> rows = InkRows(page);
  ASSERT_EQ(rows.size(), 12u);
  std::vector<int> numberRight;
  for (const auto& row : rows) {
    std::vector<int> ink = InkColumns(page, row);
    ASSERT_FALSE(ink.empty());
    // The first inked column at or past textLeft must be textLeft itself. The inked column just
    // before it is the right edge of the number.
    auto text = std::lower_bound(ink.begin(), ink.end(), textLeft);
    ASSERT_NE(text, ink.end());
    EXPECT_EQ(*text, textLeft);
    ASSERT_NE(text, ink.begin()) << "no number before the text";
    numberRight.push_back(*(text - 1));
    // At least most of a character's width stays blank between number and text.
    EXPECT_GE(textLeft - *(text - 1) - 1, 3 * cw / 4) << "cw " << cw;
  }
  // "1", "9", "10" and "12" all end at one column.
  EXPECT_NEAR(numberRight[0], numberRight[9], 1);
  EXPECT_NEAR(numberRight[8], numberRight[9], 1);
  EXPECT_NEAR(numberRight[11], numberRight[9], 1);
}

TEST_F(PrintJob, APdfFileKeepsFifteenMillimetresAtEveryEdgeAndAPrinterItsOwn) {
  Lines(100);
  view->PrintOptions = {};
  auto printer = PrinterForRows(45);
  PrintDocument(*view, *printer);
  const int base = FirstInkColumn(printer->Pages[0]);

  // A4 at screen resolution; 15 mm of it are 15 / 25.4 inch.
  const int dpi = view->logicalDpiY();
  // Integer division truncates: at 96 dpi this gives 56, while DefaultMargins rounds 56.69 up to
  // 57. Hence the tolerance of 1 below.
  const int margin = 15 * dpi * 10 / 254;
  auto file =
      std::make_unique<test::TRecordingPrinter>(dpi, 210 * dpi * 10 / 254, 297 * dpi * 10 / 254);
  // Printing to a file is what makes DefaultMargins give 15 mm margins. For a printer it gives
  // none.
  file->ToFile = true;
  PrintDocument(*view, *file);
  const QImage& first = file->Pages[0];
  EXPECT_NEAR(FirstInkColumn(first), margin + base, 1);
  // Below the top margin the picture still starts one line down.
  EXPECT_GE(FirstInkRow(first), margin + view->LineHeight());
  std::vector<std::pair<int, int>> rows = InkRows(first);
  ASSERT_FALSE(rows.empty());
  // The last line ends inside the bottom margin but within two lines of it, so the page is filled
  // down to the margin.
  EXPECT_LE(rows.back().second, first.height() - margin);
  EXPECT_GE(rows.back().second, first.height() - margin - 2 * view->LineHeight());

  // The dialog's left margin comes on top.
  view->PrintIndent = 40;
  // The same printer is reused; Pages.back() is the page from this second job.
  PrintDocument(*view, *file);
  EXPECT_NEAR(FirstInkColumn(file->Pages.back()), margin + base + 40, 1);
}

TEST_F(PrintJob, ProgressWindowCountsFourStepsAPageAndReportsTheJob) {
  Lines(100);
  view->MemoSource().SetFileName("/tmp/long.html");
  auto printer = PrinterForRows(45);
  view->PrintOptions = {poShowProgress};
  std::vector<int> barAtPageStart;
  // Samples the bar as each page starts. With four steps a page, three pages give 0, 4 and 8, and
  // the maximum is 12.
  printer->OnPageStarted = [&](int) {
    ASSERT_NE(progress, nullptr);
    barAtPageStart.push_back(progress->ProgressBar1->value());
  };
  // The window goes away with the job: it is looked at as the document ends.
  printer->OnEnded = [&] {
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->ProgressBar1->maximum(), 12);
    EXPECT_EQ(progress->ProgressBar1->value(), 12);
    EXPECT_EQ(progress->windowTitle().toStdString(), "Printing Status");
    EXPECT_EQ(progress->PrinterLabel->text().toStdString(), "Printing on printer Test Printer");
    EXPECT_EQ(progress->FileLabel->text().toStdString(), "/tmp/long.html");
    EXPECT_EQ(progress->ProgressLabel->text().toStdString(), "Printing page 3 from 3");
    // The bar lies 2 pixels under the labels, Cancel 2 under the bar, the edge 2 under Cancel.
    EXPECT_EQ(progress->ProgressBar1->y(), progress->Panel1->geometry().bottom() + 1 + 2);
    EXPECT_EQ(progress->CancelBut->y(), progress->ProgressBar1->geometry().bottom() + 1 + 2);
    EXPECT_EQ(progress->height(), progress->CancelBut->geometry().bottom() + 1 + 2);
  };
  TPrintResult result = PrintDocument(*view, *printer);
  ASSERT_EQ(result.PagesPrinted, 3);
  EXPECT_EQ(printer->Ended, 1);
  EXPECT_EQ(barAtPageStart, (std::vector<int>{0, 4, 8}));
}

TEST_F(PrintJob, CancelBeforeTheLayoutNeverStartsTheDocument) {
  Lines(100);
  auto printer = PrinterForRows(45);
  view->PrintOptions = {poShowProgress};
  // This hook replaces the fixture's and clicks Cancel as soon as the progress window is made,
  // before any page is laid out.
  view->OnCreateDialog = [](TCustomVrelMemo&, QWidget& dialog) {
    if (auto* p = qobject_cast<TMemoPrintProgress*>(&dialog)) p->CancelBut->click();
  };
  TPrintResult result = PrintDocument(*view, *printer);
  EXPECT_TRUE(result.Cancelled);
  // The page count is still worked out, but the document is never begun.
  EXPECT_EQ(result.Pages, 3);
  EXPECT_EQ(printer->Begun, 0);
  EXPECT_EQ(printer->Ended, 0);
  // The source leaves its update state on this path as well, as it does after a failed start.
  EXPECT_FALSE(view->MemoSource().InUpdate());
}

TEST_F(PrintJob, CancelDuringTheFirstPageKeepsItAndEndsTheDocument) {
  Lines(100);
  auto printer = PrinterForRows(45);
  view->PrintOptions = {poShowProgress};
  printer->OnPageStarted = [&](int page) {
    // Pressed while the first page is printed; noticed before the second.
    if (page == 0) QTimer::singleShot(0, progress->CancelBut, &QPushButton::click);
  };
  TPrintResult result = PrintDocument(*view, *printer);
  EXPECT_TRUE(result.Cancelled);
  EXPECT_EQ(result.PagesPrinted, 1);
  EXPECT_EQ(printer->Pages.size(), 1u);
  EXPECT_EQ(printer->Ended, 1);
  EXPECT_FALSE(view->MemoSource().InUpdate());
}

TEST_F(PrintJob, CancelBeforeTheFirstPageSendsNothing) {
  Lines(100);
  auto printer = PrinterForRows(45);
  view->PrintOptions = {poShowProgress};
  // Pressed as the document starts: noticed before the first page.
  printer->OnPageStarted = [&](int) { progress->CancelBut->click(); };
  TPrintResult result = PrintDocument(*view, *printer);
  EXPECT_TRUE(result.Cancelled);
  EXPECT_EQ(result.PagesPrinted, 0);
  EXPECT_EQ(printer->Begun, 1);
  EXPECT_EQ(printer->Aborted, 1);
  EXPECT_EQ(printer->Ended, 0);
}

TEST_F(PrintJob, APrinterThatCannotStartIsReported) {
  Lines(3);
  auto printer = PrinterForRows(45);
  // The recording printer refuses to begin, and its message comes back in result.Error.
  printer->FailToStart = true;
  view->PrintOptions = {};
  TPrintResult result = PrintDocument(*view, *printer);
  EXPECT_EQ(result.Error, "The printer is off.");
  EXPECT_EQ(result.PagesPrinted, 0);
  EXPECT_FALSE(view->MemoSource().InUpdate());
}

// ---- The "Print" dialog ----

struct PrintDialog : PrintJob {
  // Answers the file dialogs and records the messages that PrintWithDialog shows.
  test::TScriptedDialogs dialogs;
  // Runs PrintWithDialog, doing `inDialog` with the dialog open.
  bool Run(test::TRecordingPrinter& printer, std::function<void(TMemoPrintForm&)> inDialog) {
    // The queued call runs once the modal dialog spins the event loop, so `form` is set by then.
    // Capturing by reference holds because Run waits for PrintWithDialog to return.
    QTimer::singleShot(0, [&] {
      ASSERT_NE(form, nullptr);
      inDialog(*form);
    });
    return PrintWithDialog(*view, printer, dialogs);
  }
};

TEST_F(PrintDialog, OpensWithTheViewsOptionsAndNoSelection) {
  Lines(3);
  view->PrintOptions = {poWrapLines, poInColor, poShowProgress};
  auto printer = PrinterForRows(45);
  bool printed = Run(*printer, [](TMemoPrintForm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Print");
    EXPECT_EQ(f.FileNameLabel->text().toStdString(), "<Unknown>");
    // With no selection, printing a selection cannot be chosen.
    EXPECT_FALSE(f.PrintSelCheck->isEnabled());
    EXPECT_FALSE(f.PrintSelCheck->isChecked());
    EXPECT_TRUE(f.WrapLinesCheck->isChecked());
    EXPECT_TRUE(f.InColorCheck->isChecked());
    EXPECT_TRUE(f.ProgressCheck->isChecked());
    EXPECT_FALSE(f.HeaderCheck->isChecked());
    EXPECT_FALSE(f.LineNumbersCheck->isChecked());
    EXPECT_FALSE(f.SyntaxCheck->isChecked());
    EXPECT_TRUE(f.LeftMarginEdit->text().isEmpty());
    EXPECT_FALSE(f.HelpBut->isVisible());
    f.CancelBut->click();
  });
  // Cancel prints nothing and leaves the view's options as they were.
  EXPECT_FALSE(printed);
  EXPECT_EQ(printer->Begun, 0);
  EXPECT_EQ(view->PrintOptions, (TVrelPrintOptions{poWrapLines, poInColor, poShowProgress}));
}

TEST_F(PrintDialog, ASelectionIsOfferedCheckedAndOkPrintsTheChoices) {
  Lines(10);
  view->MemoSource().SetFileName("/tmp/index.html");
  view->MemoSource().SetSelection(stStream, 0, 2, 3, 4);
  view->PrintOptions = {};
  auto printer = PrinterForRows(45);
  bool printed = Run(*printer, [](TMemoPrintForm& f) {
    EXPECT_EQ(f.FileNameLabel->text().toStdString(), "/tmp/index.html");
    EXPECT_TRUE(f.PrintSelCheck->isEnabled());
    // An existing selection is offered already checked. After OK it becomes poPrintSel in the
    // stored options.
    EXPECT_TRUE(f.PrintSelCheck->isChecked());
    f.HeaderCheck->setChecked(true);
    f.LeftMarginEdit->setText("4");
    f.OkBut->click();
  });
  EXPECT_TRUE(printed);
  EXPECT_EQ(view->PrintOptions, (TVrelPrintOptions{poPrintSel, poPrintHeader}));
  EXPECT_EQ(view->PrintIndent, 4);
  EXPECT_EQ(printer->Title, "<Selected block>");
  // Starting at two line heights skips the header and the picture's offset; the three selected
  // lines remain.
  EXPECT_EQ(InkBands(printer->Pages[0], view->LineHeight() * 2), 3);
}

TEST_F(PrintDialog, ANonNumericMarginCountsAsNoneAndSetupRunsThePrinterSetup) {
  Lines(3);
  view->PrintIndent = 12;
  auto printer = PrinterForRows(45);
  Run(*printer, [](TMemoPrintForm& f) {
    f.SetupBut->click();
    f.LeftMarginEdit->setText("four");
    f.OkBut->click();
  });
  EXPECT_EQ(printer->SetupCalls, 1);
  // "four" is not a number, so ReadPrintIndent gives 0, which replaces the earlier 12.
  EXPECT_EQ(view->PrintIndent, 0);
  EXPECT_EQ(printer->Pages.size(), 1u);
}

TEST_F(PrintDialog, WithoutAPrinterThePagesGoToAPdfFileTheUserNames) {
  Lines(3);
  view->MemoSource().SetFileName("/work/site/about.html");
  auto printer = PrinterForRows(45);
  printer->ToFile = true;
  // nullopt stands for the user cancelling the file dialog.
  dialogs.AnswerFile(std::nullopt);
  Run(*printer, [](TMemoPrintForm& f) { f.OkBut->click(); });
  ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
  // The proposed file name is the document's path with the extension replaced by pdf.
  EXPECT_EQ(dialogs.FileDialogs()[0].FileName, "/work/site/about.pdf");
  EXPECT_EQ(printer->Begun, 0);  // cancelled: nothing printed, and no message

  dialogs.AnswerFile("/tmp/about.pdf");
  Run(*printer, [](TMemoPrintForm& f) { f.OkBut->click(); });
  EXPECT_EQ(printer->OutputFile(), "/tmp/about.pdf");
  // Begun counts over both runs on this printer: the cancelled run added nothing.
  EXPECT_EQ(printer->Begun, 1);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(PrintDialog, APrinterThatFailsSaysSo) {
  Lines(3);
  auto printer = PrinterForRows(45);
  printer->FailToStart = true;
  Run(*printer, [](TMemoPrintForm& f) { f.OkBut->click(); });
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // The start error goes to the user as a single message.
  EXPECT_EQ(dialogs.Messages()[0].Text, "The printer is off.");
}

}  // namespace
}  // namespace quorel
