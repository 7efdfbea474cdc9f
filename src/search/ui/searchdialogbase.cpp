// TSearchDialogBase: the shared controls of the Find and Replace dialogs.
#include "search/ui/searchdialogbase.h"

#include <QGridLayout>

#include "platform/qt/placement.h"
#include "search/memosearch.h"

namespace quorel {

// Settings is set in the initialiser list before any history box is built, because each box loads
// its list from it as it is made.
TSearchDialogBase::TSearchDialogBase(const QString& formName, const QString& title,
                                     platform::ISettings* settings, QWidget* parent)
    : QDialog(parent), Settings(settings) {
  // The form's name comes first: the history boxes name their settings value after it.
  setObjectName(formName);
  setWindowTitle(title);
  setModal(true);
  QFont font("MS Sans Serif");
  font.setPointSize(8);
  setFont(font);
}

void TSearchDialogBase::BuildControls(QWidget* page, bool replace) {
  auto* grid = new QGridLayout(page);
  auto* findLabel = new QLabel(tr("&Text to find:"), page);
  // The history box's value name joins its own object name with the form's, so the Find and
  // Replace dialogs keep separate lists.
  SearText = new TVrelHistoryEditor("SearText", Settings, page);
  findLabel->setBuddy(SearText);
  grid->addWidget(findLabel, 0, 0);
  grid->addWidget(SearText, 0, 1);
  // Rows run down in order: with replace, the replacement is row 1, the error label row 2 and the
  // option boxes row 3; without it, each moves up one.
  int row = 1;
  if (replace) {
    auto* replLabel = new QLabel(tr("&Replace with:"), page);
    ReplText = new TVrelHistoryEditor("ReplText", Settings, page);
    replLabel->setBuddy(ReplText);
    grid->addWidget(replLabel, row, 0);
    grid->addWidget(ReplText, row, 1);
    ++row;
  }
  SearText->setMinimumWidth(240);
  PatternError = new QLabel(page);
  PatternError->setObjectName("PatternError");
  PatternError->setWordWrap(true);
  PatternError->setStyleSheet("color: #b00000");
  PatternError->hide();
  // The error label spans both columns so a wrapped message uses the full width.
  grid->addWidget(PatternError, row, 0, 1, 2);
  ++row;

  // Each group box gets a vertical layout here, which the add lambda relies on when it calls
  // box->layout().
  auto group = [page](const QString& title) {
    auto* box = new QGroupBox(title, page);
    new QVBoxLayout(box);
    return box;
  };
  // add hands back the control with its own type, so the assignments keep QCheckBox* and
  // QRadioButton* without a cast.
  auto add = [](QGroupBox* box, auto* control) {
    box->layout()->addWidget(control);
    return control;
  };
  QGroupBox* options = group(tr("Options"));
  CaseSensitive = add(options, new QCheckBox(tr("&Case sensitive"), options));
  WholeWordsOnly = add(options, new QCheckBox(tr("&Whole words only"), options));
  RegularExpressions = add(options, new QCheckBox(tr("Regular e&xpressions"), options));
  PerlCompatible = add(options, new QCheckBox(tr("Perl-c&ompatible syntax"), options));
  // It starts disabled, and the toggled connection then keeps it enabled exactly while regular
  // expressions are checked, including when ShowOptions checks that box.
  PerlCompatible->setEnabled(false);
  connect(RegularExpressions, &QCheckBox::toggled, PerlCompatible, &QCheckBox::setEnabled);
  // In the Find dialog this box is never made and PromptOnReplace stays null.
  if (replace) PromptOnReplace = add(options, new QCheckBox(tr("&Prompt on replace"), options));
  QGroupBox* direction = group(tr("Direction"));
  Forward = add(direction, new QRadioButton(tr("Forwar&d"), direction));
  Backward = add(direction, new QRadioButton(tr("&Backward"), direction));
  QGroupBox* scope = group(tr("Scope"));
  // Radio buttons that share a parent exclude each other, so each group box holds one independent
  // pair.
  Global = add(scope, new QRadioButton(tr("&Global"), scope));
  SelectedText = add(scope, new QRadioButton(tr("&Selected text"), scope));
  QGroupBox* origin = group(tr("Origin"));
  FromCursor = add(origin, new QRadioButton(tr("&From cursor"), origin));
  EntireScope = add(origin, new QRadioButton(tr("&Entire scope"), origin));

  auto* boxes = new QGridLayout;
  boxes->addWidget(options, 0, 0);
  boxes->addWidget(direction, 0, 1);
  boxes->addWidget(scope, 1, 0);
  boxes->addWidget(origin, 1, 1);
  grid->addLayout(boxes, row, 0, 1, 2);
}

// The help button is created but hidden and never added to the row.
QHBoxLayout* TSearchDialogBase::BuildButtons(QPushButton* middle) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  OKBtn = new QPushButton(tr("OK"), this);
  // As the default button, OK receives the Enter key that a history box lets through.
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  HelpBtn = new QPushButton(tr("&Help"), this);
  HelpBtn->hide();
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(OKBtn);
  if (middle) row->addWidget(middle);
  row->addWidget(CancelBtn);
  return row;
}

// The size is fixed to the hint once the layout is complete, so the form cannot be resized by the
// user.
void TSearchDialogBase::FinishLayout() {
  adjustSize();
  setFixedSize(sizeHint());
  platform::CentreOnScreen(*this);
}

// A direction other than sdForward, a scope other than ssGlobal or an origin other than
// soFromCursor checks the second button of its pair.
void TSearchDialogBase::ShowOptions(const TSearchOptions& o) {
  SearText->SetText(o.TextToFind());
  CaseSensitive->setChecked(o.CaseSensitive());
  WholeWordsOnly->setChecked(o.WholeWordsOnly());
  RegularExpressions->setChecked(o.RegularExpr());
  PerlCompatible->setChecked(o.PerlRegExpr());
  (o.Direction() == sdForward ? Forward : Backward)->setChecked(true);
  (o.Scope() == ssGlobal ? Global : SelectedText)->setChecked(true);
  (o.Origin() == soFromCursor ? FromCursor : EntireScope)->setChecked(true);
}

// Only the first button of each radio pair is read; if it is unchecked, the second value is taken.
void TSearchDialogBase::TakeOptions(TSearchOptions& o) const {
  o.SetTextToFind(SearText->Text());
  o.SetCaseSensitive(CaseSensitive->isChecked());
  o.SetWholeWordsOnly(WholeWordsOnly->isChecked());
  o.SetRegularExpr(RegularExpressions->isChecked());
  o.SetPerlRegExpr(PerlCompatible->isChecked());
  o.SetDirection(Forward->isChecked() ? sdForward : sdBackward);
  o.SetScope(Global->isChecked() ? ssGlobal : ssSelectedText);
  o.SetOrigin(FromCursor->isChecked() ? soFromCursor : soEntireScope);
}

// The check works on a fresh copy of the controls' options, so nothing the caller holds changes; a
// non-null ReplText tells it a replacement is present to check as well.
bool TSearchDialogBase::CheckPattern() {
  TSearchOptions o;
  TakeOptions(o);
  const std::string problem = TMemoSearch::PerlPatternProblem(o, Encoding, ReplText != nullptr);
  // An empty message means the pattern can be used.
  if (problem.empty()) {
    PatternError->hide();
    return true;
  }
  PatternError->setText(QString::fromStdString(problem));
  PatternError->show();
  // The fixed size grows by the message's lines.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  adjustSize();
  setFixedSize(sizeHint());
  SearText->setFocus();
  return false;
}

}  // namespace quorel
