// TReplDialog: the text to find, its replacement and the options; OK or Replace All.
#include "search/ui/repldialog.h"

namespace quorel {

// Builds the shared controls with replace set, so ReplText and PromptOnReplace exist; the Replace
// All button goes between OK and Cancel in the button row.
TReplDialog::TReplDialog(platform::ISettings* settings, QWidget* parent)
    : TSearchDialogBase("ReplDialog", tr("Replace Text"), settings, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* page = new QWidget(this);
  BuildControls(page, true);
  layout->addWidget(page);
  ReplaceAllBtn = new QPushButton(tr("Replace &All"), this);
  layout->addLayout(BuildButtons(ReplaceAllBtn));
  connect(OKBtn, &QPushButton::clicked, this, &TReplDialog::OKBtnClick);
  connect(ReplaceAllBtn, &QPushButton::clicked, this, &TReplDialog::ReplaceAllBtnClick);
  FinishLayout();
}

void TReplDialog::ShowOptions(const TSearchOptions& o) {
  TSearchDialogBase::ShowOptions(o);
  ReplText->SetText(o.ReplaceWith());
  PromptOnReplace->setChecked(o.PromptOnReplace());
}

void TReplDialog::TakeOptions(TSearchOptions& o) const {
  TSearchDialogBase::TakeOptions(o);
  o.SetReplaceWith(ReplText->Text());
  o.SetPromptOnReplace(PromptOnReplace->isChecked());
  // all_ records which button closed the dialog, so a TakeOptions call made after exec tells the
  // search whether to replace every match.
  o.SetReplaceAll(all_);
}

void TReplDialog::OKBtnClick() {
  // A pattern that cannot be used leaves the dialog open, with all_ and the histories untouched.
  if (!CheckPattern()) return;
  all_ = false;
  SearText->AddCurrentText();
  ReplText->AddCurrentText();
  SearText->SaveHistory();
  ReplText->SaveHistory();
  accept();
}

void TReplDialog::ReplaceAllBtnClick() {
  if (!CheckPattern()) return;
  all_ = true;
  SearText->AddCurrentText();
  ReplText->AddCurrentText();
  SearText->SaveHistory();
  ReplText->SaveHistory();
  // The dialog closes with kReplaceAllResult rather than accept(), so the caller can tell Replace
  // All from OK by the value exec returns.
  done(kReplaceAllResult);
}

}  // namespace quorel
