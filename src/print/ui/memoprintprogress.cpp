// The progress window's labels, bar and Cancel button.
#include "print/ui/memoprintprogress.h"

#include <QCoreApplication>

#include "platform/qt/placement.h"
#include "print/pagelayout.h"

namespace quorel {

namespace {
// The window is always kWidth pixels wide. kMargin borders the panel and the bar, and kGap
// separates the stacked rows.
constexpr int kWidth = 320;
constexpr int kMargin = 8;
constexpr int kGap = 2;
}  // namespace

// The title bar gets no close button, so Cancel is the only way for the user to stop the job.
TMemoPrintProgress::TMemoPrintProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint) {
  setWindowTitle(tr("Printing Status"));
  setObjectName("MemoPrintProgress");
  Panel1 = new QWidget(this);
  PrinterLabel = new QLabel(QCoreApplication::translate("Print", kSearchingPrinters), Panel1);
  FileLabel = new QLabel(Panel1);
  ProgressLabel = new QLabel(QCoreApplication::translate("Print", kCalculatingPages), Panel1);
  for (QLabel* label : {PrinterLabel, FileLabel, ProgressLabel}) label->setWordWrap(true);
  ProgressBar1 = new QProgressBar(this);
  // With the range 0 to 1, the bar shows empty until SetPageCount gives it the real number of
  // steps.
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  CancelBut = new QPushButton(tr("Cancel"), this);
  connect(CancelBut, &QPushButton::clicked, this, [this] { CancelButClick(); });
  Relayout();
}

void TMemoPrintProgress::SetPrinterText(const std::string& text) {
  PrinterLabel->setText(QString::fromStdString(text));
  Relayout();
}

void TMemoPrintProgress::SetFileText(const std::string& text) {
  FileLabel->setText(QString::fromStdString(text));
  Relayout();
}

void TMemoPrintProgress::SetProgressText(const std::string& text) {
  // Unlike the other setters this one skips Relayout, so the progress label keeps the height it
  // had at the last layout.
  ProgressLabel->setText(QString::fromStdString(text));
}

void TMemoPrintProgress::SetPageCount(int pages) {
  // The maximum is never below 1, so zero pages still gives a valid range. The value goes back to
  // 0 as the count is set.
  ProgressBar1->setRange(0, std::max(kStepsPerPage * pages, 1));
  ProgressBar1->setValue(0);
  Relayout();
}

// Steps past the maximum are ignored, so extra calls leave the bar full rather than overflowing
// it.
void TMemoPrintProgress::Step() {
  if (ProgressBar1->value() < ProgressBar1->maximum())
    ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void TMemoPrintProgress::Relayout() {
  // The labels wrap at the window's width; each is as high as its wrapped text.
  const int inner = kWidth - 2 * kMargin;
  int y = 0;
  for (QLabel* label : {PrinterLabel, FileLabel, ProgressLabel}) {
    // Every label gets at least one font line, so an empty FileLabel still takes a row and the
    // window doesn't jump when its text arrives.
    int height = std::max(label->heightForWidth(inner), label->fontMetrics().height());
    label->setGeometry(0, y, inner, height);
    y += height + kGap;
  }
  // The labels are laid out from y 0 inside the panel, so this is the panel's height.
  // QRect::bottom is inclusive, hence the +1.
  const int panelEnd = ProgressLabel->geometry().bottom() + 1;
  Panel1->setGeometry(kMargin, kMargin, inner, panelEnd);
  const int barTop = kMargin + panelEnd + kGap;
  ProgressBar1->setGeometry(kMargin, barTop, inner, 16);
  const int buttonTop = barTop + 16 + kGap;
  const int buttonWidth = 81;
  CancelBut->setGeometry((kWidth - buttonWidth) / 2, buttonTop, buttonWidth, 25);
  // With three labels 15 pixels high, panelEnd is 49, barTop is 8+49+2=59 and buttonTop is 77, so
  // the window is 104 pixels tall.
  setFixedSize(kWidth, buttonTop + 25 + kGap);
}

void TMemoPrintProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::CentreOnScreen(*this);
}

}  // namespace quorel
