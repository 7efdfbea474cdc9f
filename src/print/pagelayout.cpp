// Page geometry and the texts of a print job, in integer arithmetic (multiplication before
// division) so that the same text always breaks into the same pages.
#include "print/pagelayout.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/translate.h"

namespace quorel {

namespace {

// Multiplies in 64 bits before dividing, so printer-sized products do not overflow int; the
// quotient truncates toward zero (16 px at 600 over 96 dpi gives 100). A denominator of zero or
// less returns the value unscaled.
int ScaleDown(int value, int numerator, int denominator) {
  if (denominator <= 0) return value;
  return static_cast<int>(static_cast<long long>(value) * numerator / denominator);
}

// Millimetres in printer pixels, rounded to the nearest pixel.
int MillimetresToPixels(int mm, int dpi) { return (mm * dpi * 10 + 127) / 254; }

}  // namespace

// Printers get no extra margins; a file gets 15 mm per edge, rounded to the nearest pixel (at 600
// dpi: (15·600·10 + 127) / 254 = 354).
TPageMargins DefaultMargins(bool toFile, int dpiX, int dpiY) {
  if (!toFile) return {};
  const int x = MillimetresToPixels(kFileMarginMm, dpiX);
  const int y = MillimetresToPixels(kFileMarginMm, dpiY);
  return {x, y, x, y};
}

TPageLayout ComputePageLayout(const TPrinterMetrics& printer, const TScreenMetrics& screen,
                              bool header) {
  TPageLayout layout;
  const int lineHeight = std::max(screen.LineHeight, 1);
  const int charWidth = std::max(screen.CharWidth, 1);
  const TPageMargins& m = printer.Margins;
  // Margins wider than the page leave it at least a pixel.
  layout.Paper = {m.Left, m.Top, std::max(printer.PageWidth - m.Right, m.Left + 1),
                  std::max(printer.PageHeight - m.Bottom, m.Top + 1)};
  const TPageRect& paper = layout.Paper;
  // Printer pixels: one screen line scaled up to the printer's vertical resolution.
  layout.HeaderHeight = ScaleDown(lineHeight, printer.DpiY, screen.DpiY);
  // Screen pixels: with the paper 4800 printer pixels wide at 600 dpi and a 96 dpi screen, the
  // picture is 4800·96/600 = 768 wide.
  layout.PageW = ScaleDown(paper.Width(), screen.DpiX, printer.DpiX);
  layout.PageH = ScaleDown(paper.Height(), screen.DpiY, printer.DpiY);
  if (screen.MonoFont) {
    layout.PageW -= layout.PageW % charWidth;
    layout.PageH -= layout.PageH % lineHeight;
  }
  layout.Dest = {paper.Left, paper.Top + lineHeight, paper.Right, paper.Bottom};
  // The header takes one screen row from the text area and pushes the destination down by its
  // printer height.
  if (header) {
    layout.PageH -= lineHeight;
    layout.Dest.Top += layout.HeaderHeight;
  }
  // Clamped after the header is taken off, so a page too small for it still holds one character
  // and one row.
  layout.PageW = std::max(layout.PageW, charWidth);
  layout.PageH = std::max(layout.PageH, lineHeight);
  layout.LinesPerPage = layout.PageH / lineHeight;
  return layout;
}

// Zero or negative line counts still reserve one digit; 1234 lines at 8 px give NumberRight 32 and
// Width 40.
TNumberColumn LineNumberColumn(int lineCount, int charWidth) {
  const int digits = static_cast<int>(std::to_string(std::max(lineCount, 1)).size());
  const int numbers = digits * std::max(charWidth, 1);
  return {numbers + std::max(charWidth, 1), numbers};
}

// Rounds up in 64 bits: 100 rows of 16 px on 768-pixel pages give (1600 + 767) / 768 = 3.
int MonoPageCount(int rows, int lineHeight, int pageH) {
  if (rows <= 0 || pageH <= 0) return 0;
  long long height = static_cast<long long>(rows) * std::max(lineHeight, 1);
  return static_cast<int>((height + pageH - 1) / pageH);
}

// At least 1, even for a negative lastRow; with lastRow 120 and 50 rows a page the tops are 0, 50
// and 100, so 3.
int SteppedPageCount(int lastRow, const std::function<int(int top)>& rowsPerPage) {
  int pages = 1;
  for (int top = 0;;) {
    // A page always moves on by at least one row, so the count ends.
    int next = top + std::max(rowsPerPage(top), 1);
    if (lastRow < next) break;
    top = next;
    ++pages;
  }
  return pages;
}

// A leading '+' is skipped; trailing characters, an empty number or overflow give 0.
int ReadPrintIndent(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (!text.empty() && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return 0;
  return std::max(value, 0);
}

// The view's own indent wins even when it is 0.
TCloneIndent CloneLeftIndent(bool viewHasLeftIndent, int viewLeftIndent, int printIndent) {
  if (viewHasLeftIndent) return {true, viewLeftIndent};
  if (printIndent != 0) return {true, printIndent};
  return {};
}

std::string PrintTitle(const std::string& fileName, bool selectionOnly) {
  if (selectionOnly) return Translate("Print", "<Selected block>");
  return fileName.empty() ? Translate("Print", "<Unknown>") : fileName;
}

std::string PageHeaderText(int page, int pageCount) {
  return Arg(Translate("Print", "Page %1/%2"), {std::to_string(page), std::to_string(pageCount)});
}

// Integer average width of one character; with empty text nothing is kept from the right edge
// (768, 72, 9 gives 688).
int PageNumberLeft(int pageWidth, int textWidth, int textLength) {
  int average = textLength > 0 ? textWidth / textLength : 0;
  return pageWidth - textWidth - average;
}

std::string PrinterLine(const std::string& printerName) {
  return Arg(Translate("Print", "Printing on printer %1"), {printerName});
}

std::string ProgressLine(int page, const std::string& pageCount) {
  return Arg(Translate("Print", "Printing page %1 from %2"), {std::to_string(page), pageCount});
}

}  // namespace quorel
