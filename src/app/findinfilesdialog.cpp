// The Find in Files dialog: its controls and what they ask for.
#include "app/findinfilesdialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/dialogs.h"
#include "search/ui/vrelhistoryeditor.h"

namespace quorel {

// Builds a three-column grid. Captions go in column 0 and controls in column 1, spanning into
// column 2 unless a button sits there. The Problem line and the button row then run across all
// three columns.
TFindInFilesDialog::TFindInFilesDialog(QWidget* parent, platform::ISettings* settings,
                                       platform::IDialogs* dialogs)
    : QDialog(parent), dialogs_(dialogs) {
  // The form's name comes first: the history boxes name their settings value after it.
  setObjectName("FindInFilesDlg");
  setWindowTitle(tr("Find in Files"));
  setModal(true);
  auto* grid = new QGridLayout(this);
  int row = 0;
  // Adds one captioned row. The label is the control's buddy, so its & key moves the focus there,
  // and `row` moves on, so rows appear in call order.
  auto line = [&](const QString& caption, QWidget* control, QWidget* extra = nullptr) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1, 1, extra ? 1 : 2);
    if (extra) grid->addWidget(extra, row, 2);
    ++row;
  };
  SearText = new TVrelHistoryEditor("SearText", settings, this);
  SearText->setMinimumWidth(320);
  line(tr("&Text to find:"), SearText);
  ReplText = new TVrelHistoryEditor("ReplText", settings, this);
  line(tr("&Replace with:"), ReplText);
  CaseSensitive = new QCheckBox(tr("&Case sensitive"), this);
  WholeWordsOnly = new QCheckBox(tr("&Whole words only"), this);
  RegularExpressions = new QCheckBox(tr("Regular e&xpressions"), this);
  PerlCompatible = new QCheckBox(tr("Perl-c&ompatible syntax"), this);
  // Perl-compatible syntax only applies to regular expressions, so it is usable only while that
  // box is checked. Its check mark stays when it is disabled.
  PerlCompatible->setEnabled(false);
  connect(RegularExpressions, &QCheckBox::toggled, PerlCompatible, &QCheckBox::setEnabled);
  for (QCheckBox* box : {CaseSensitive, WholeWordsOnly, RegularExpressions, PerlCompatible})
    grid->addWidget(box, row++, 1, 1, 2);
  Folder = new TVrelHistoryEditor("FolderText", settings, this);
  Browse = new QPushButton(tr("&Browse..."), this);
  connect(Browse, &QPushButton::clicked, this, [this] { BrowseClick(); });
  line(tr("In &folder:"), Folder, Browse);
  Masks = new TVrelHistoryEditor("MaskText", settings, this);
  line(tr("File &masks:"), Masks);
  Subfolders = new QCheckBox(tr("Search &subfolders"), this);
  grid->addWidget(Subfolders, row++, 1, 1, 2);
  // Hidden until Accept finds something missing; it spans the whole grid.
  Problem = new QLabel(this);
  Problem->setStyleSheet("color: #b00000");
  Problem->hide();
  grid->addWidget(Problem, row++, 0, 1, 3);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FindBtn = new QPushButton(tr("Fin&d"), this);
  // Find is the default button, so Enter goes through the same checks as a click.
  FindBtn->setDefault(true);
  ReplaceBtn = new QPushButton(tr("Re&place..."), this);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  // Both buttons go through Accept, which checks the fields before closing; Cancel rejects at
  // once.
  connect(FindBtn, &QPushButton::clicked, this, [this] { Accept(false); });
  connect(ReplaceBtn, &QPushButton::clicked, this, [this] { Accept(true); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  for (QPushButton* button : {FindBtn, ReplaceBtn, CancelBtn}) buttons->addWidget(button);
  grid->addLayout(buttons, row, 0, 1, 3);
}

// Only fills the controls. The Replace flag is not shown, since the button pressed decides it.
void TFindInFilesDialog::ShowRequest(const TFindInFilesRequest& r) {
  SearText->SetText(r.Options.Text);
  ReplText->SetText(r.ReplaceWith);
  CaseSensitive->setChecked(r.Options.CaseSensitive);
  WholeWordsOnly->setChecked(r.Options.WholeWords);
  RegularExpressions->setChecked(r.Options.RegularExpr);
  PerlCompatible->setChecked(r.Options.Syntax == psPerl);
  Folder->SetText(r.Folder);
  Masks->SetText(r.Options.Masks);
  Subfolders->setChecked(r.Options.Subfolders);
}

TFindInFilesRequest TFindInFilesDialog::TakeRequest() const {
  TFindInFilesRequest r;
  r.Options.Text = SearText->Text();
  r.Options.CaseSensitive = CaseSensitive->isChecked();
  r.Options.WholeWords = WholeWordsOnly->isChecked();
  r.Options.RegularExpr = RegularExpressions->isChecked();
  // Read even while the box is disabled, so a request may carry psPerl with RegularExpr false.
  r.Options.Syntax = PerlCompatible->isChecked() ? psPerl : psClassic;
  // No mask is every file the default masks name, not no file at all.
  r.Options.Masks = Masks->Text().empty() ? TFileMask::Default() : Masks->Text();
  r.Options.Subfolders = Subfolders->isChecked();
  r.Folder = Folder->Text();
  // Set by Accept just before the dialog closed; until another accepted close it keeps the last
  // button's value.
  r.Replace = replace_;
  r.ReplaceWith = ReplText->Text();
  return r;
}

// On cancel, `request` is left as it was and no history changes. Only an accepted dialog adds the
// four texts to their lists and overwrites `request`.
bool TFindInFilesDialog::Execute(TFindInFilesRequest& request) {
  ShowRequest(request);
  SearText->setFocus();
  if (exec() != QDialog::Accepted) return false;
  for (TVrelHistoryEditor* box : {SearText, ReplText, Folder, Masks}) box->AddCurrentText();
  request = TakeRequest();
  return true;
}

void TFindInFilesDialog::BrowseClick() {
  std::string folder = Folder->Text();
  // With no dialogs service, Browse does nothing. The folder typed so far is where the chooser
  // starts, and it is replaced only when a folder is chosen.
  if (dialogs_ && dialogs_->SelectFolder(tr("Find in Files").toStdString(), folder))
    Folder->SetText(folder);
}

void TFindInFilesDialog::Accept(bool replace) {
  // The pattern is checked before the folder, so with both empty only the pattern message shows. A
  // successful try hides the label again before closing.
  QString problem;
  if (SearText->Text().empty())
    problem = tr("Type the text to find.");
  else if (Folder->Text().empty())
    problem = tr("Choose the folder to search.");
  Problem->setText(problem);
  Problem->setVisible(!problem.isEmpty());
  if (!problem.isEmpty()) return;
  replace_ = replace;
  accept();
}

}  // namespace quorel
