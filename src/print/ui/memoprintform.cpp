// The "Print" dialog's controls and how they map to the print options.
#include "print/ui/memoprintform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/placement.h"
#include "print/pagelayout.h"

namespace quorel {

// The dialog's child widgets are given this dialog, or its group boxes, as Qt parents, so they are
// destroyed with it.
TMemoPrintForm::TMemoPrintForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("Print"));
  setObjectName("MemoPrintForm");

  GroupBox1 = new QGroupBox(tr("File To Print:"), this);
  FileNameLabel = new QLabel(GroupBox1);
  FileNameLabel->setWordWrap(true);
  FileNameLabel->setMinimumWidth(300);
  PrintSelCheck = new QCheckBox(tr("&Print selected block"), GroupBox1);
  auto* fileBox = new QVBoxLayout(GroupBox1);
  fileBox->addWidget(FileNameLabel);
  fileBox->addWidget(PrintSelCheck);

  GroupBox2 = new QGroupBox(tr("Options:"), this);
  WrapLinesCheck = new QCheckBox(tr("&Wrap lines"), GroupBox2);
  InColorCheck = new QCheckBox(tr("Use &color"), GroupBox2);
  HeaderCheck = new QCheckBox(tr("Header/page &number"), GroupBox2);
  LineNumbersCheck = new QCheckBox(tr("&Line numbers"), GroupBox2);
  SyntaxCheck = new QCheckBox(tr("&Syntax print"), GroupBox2);
  ProgressCheck = new QCheckBox(tr("Show print &progress"), GroupBox2);
  LeftMarginLabel = new QLabel(tr("Left &margin:"), GroupBox2);
  LeftMarginEdit = new QLineEdit(GroupBox2);
  LeftMarginEdit->setMaximumWidth(60);
  LeftMarginLabel->setBuddy(LeftMarginEdit);
  auto* options = new QGridLayout(GroupBox2);
  options->addWidget(WrapLinesCheck, 0, 0);
  options->addWidget(InColorCheck, 1, 0);
  options->addWidget(HeaderCheck, 2, 0);
  options->addWidget(LineNumbersCheck, 0, 1);
  options->addWidget(SyntaxCheck, 1, 1);
  options->addWidget(ProgressCheck, 2, 1);
  auto* margin = new QHBoxLayout;
  margin->addWidget(LeftMarginLabel);
  margin->addWidget(LeftMarginEdit);
  margin->addStretch();
  // The margin row spans both columns of row 3, below the two columns of check boxes.
  options->addLayout(margin, 3, 0, 1, 2);

  SetupBut = new QPushButton(tr("Se&tup..."), this);
  OkBut = new QPushButton(tr("OK"), this);
  OkBut->setDefault(true);
  CancelBut = new QPushButton(tr("Cancel"), this);
  HelpBut = new QPushButton(tr("&Help"), this);
  HelpBut->hide();  // the buttons close up to the right without it
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(SetupBut);
  buttons->addWidget(OkBut);
  buttons->addWidget(CancelBut);
  buttons->addWidget(HelpBut);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addWidget(GroupBox2);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

  // OK only accepts, so exec returns Accepted. Cancel rejects, and PrintWithDialog then returns
  // false without printing.
  connect(SetupBut, &QPushButton::clicked, this, [this] { SetupButClick(); });
  connect(OkBut, &QPushButton::clicked, this, [this] { OkButClick(); });
  connect(CancelBut, &QPushButton::clicked, this, &QDialog::reject);
}

// The selection box follows hasSelection alone: whenever the document has a selection it starts
// enabled and ticked, whatever poPrintSel holds in options. The margin field starts blank on every
// call.
void TMemoPrintForm::ShowOptions(TVrelPrintOptions options, bool hasSelection,
                                 const std::string& fileName) {
  FileNameLabel->setText(QString::fromStdString(PrintTitle(fileName, false)));
  PrintSelCheck->setEnabled(hasSelection);
  PrintSelCheck->setChecked(hasSelection);
  WrapLinesCheck->setChecked(options.Contains(poWrapLines));
  InColorCheck->setChecked(options.Contains(poInColor));
  HeaderCheck->setChecked(options.Contains(poPrintHeader));
  LineNumbersCheck->setChecked(options.Contains(poLineNumbers));
  SyntaxCheck->setChecked(options.Contains(poPrintSyntax));
  ProgressCheck->setChecked(options.Contains(poShowProgress));
  LeftMarginEdit->clear();
}

// Builds a fresh set, so only these seven options come back and any other flag in the view's
// PrintOptions is dropped when PrintWithDialog stores this result. A disabled selection box never
// yields poPrintSel, even if it stays ticked.
TVrelPrintOptions TMemoPrintForm::Options() const {
  TVrelPrintOptions options;
  options.Set(poWrapLines, WrapLinesCheck->isChecked());
  options.Set(poInColor, InColorCheck->isChecked());
  options.Set(poPrintSel, PrintSelCheck->isEnabled() && PrintSelCheck->isChecked());
  options.Set(poPrintHeader, HeaderCheck->isChecked());
  options.Set(poLineNumbers, LineNumbersCheck->isChecked());
  options.Set(poPrintSyntax, SyntaxCheck->isChecked());
  options.Set(poShowProgress, ProgressCheck->isChecked());
  return options;
}

// The field's text is trimmed of surrounding blanks before ReadPrintIndent turns it into the
// indent that PrintWithDialog stores in view.PrintIndent.
int TMemoPrintForm::Indent() const {
  return ReadPrintIndent(LeftMarginEdit->text().trimmed().toStdString());
}

// OnSetup may be unset, and the button then does nothing. PrintWithDialog sets it to run the
// printer's own setup and to note whether a file was chosen there.
void TMemoPrintForm::SetupButClick() {
  if (OnSetup) OnSetup();
}

void TMemoPrintForm::OkButClick() { accept(); }

// Centres after the base class has handled the event, and does so again each time the dialog is
// shown.
void TMemoPrintForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::CentreOnScreen(*this);
}

}  // namespace quorel
