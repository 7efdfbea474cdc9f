// TSrchDialog: one visible page "Find" with the text box and the search options.
#include "search/ui/srchdialog.h"

#include <QFormLayout>

namespace quorel {

// The Find page is built without replace, so ReplText stays null and CheckPattern checks no
// replacement.
TSrchDialog::TSrchDialog(platform::ISettings* settings, QWidget* parent)
    : TSearchDialogBase("SrchDialog", tr("Find Text"), settings, parent) {
  auto* layout = new QVBoxLayout(this);
  Pages = new QTabWidget(this);
  auto* findPage = new QWidget(Pages);
  BuildControls(findPage, false);
  Pages->addTab(findPage, tr("Find"));

  // Kept with the form but never added to the tabs.
  FindInFilesPage = new QWidget(this);
  // Only FileMask and IncludeSubDirs are kept as members; the other controls on this page are
  // reached only as its children.
  auto* files = new QFormLayout(FindInFilesPage);
  files->addRow(tr("Text to find:"), new QLineEdit(FindInFilesPage));
  QGroupBox* where = new QGroupBox(tr("Where"), FindInFilesPage);
  auto* whereLayout = new QVBoxLayout(where);
  for (const QString& choice : {tr("Project files"), tr("Open files"), tr("Directories")})
    whereLayout->addWidget(new QRadioButton(choice, where));
  files->addRow(where);
  FileMask = new QLineEdit(FindInFilesPage);
  files->addRow(tr("File mask:"), FileMask);
  IncludeSubDirs = new QCheckBox(tr("Include &subdirectories"), FindInFilesPage);
  files->addRow(IncludeSubDirs);
  files->addRow(new QPushButton(tr("&Browse..."), FindInFilesPage));
  // The page is a child of the dialog, not of the tabs, so without hiding it would appear on top
  // of the dialog when it is shown.
  FindInFilesPage->hide();

  layout->addWidget(Pages);
  // No middle button is passed, so the row holds only OK and Cancel.
  layout->addLayout(BuildButtons());
  connect(OKBtn, &QPushButton::clicked, this, &TSrchDialog::OKBtnClick);
  FinishLayout();
}

// Only the search text joins its history here, since this dialog has no replacement box.
void TSrchDialog::OKBtnClick() {
  if (!CheckPattern()) return;
  SearText->AddCurrentText();
  SearText->SaveHistory();
  accept();
}

}  // namespace quorel
