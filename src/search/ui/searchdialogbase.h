// TSearchDialogBase: what the Find and Replace dialogs share: the text box, the option boxes,
// direction, scope and origin, and a modal, fixed, screen-centred form.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/encoding.h"
#include "search/searchoptions.h"
#include "search/ui/vrelhistoryeditor.h"

namespace quorel {

class TSearchDialogBase : public QDialog {
  Q_OBJECT

 public:
  // The controls, in tab order.
  TVrelHistoryEditor* SearText = nullptr;
  TVrelHistoryEditor* ReplText = nullptr;  // the Replace dialog's only
  QCheckBox* CaseSensitive = nullptr;
  QCheckBox* WholeWordsOnly = nullptr;
  QCheckBox* RegularExpressions = nullptr;
  QCheckBox* PerlCompatible = nullptr;   // the pattern's syntax; enabled with the one above
  QCheckBox* PromptOnReplace = nullptr;  // the Replace dialog's only
  QRadioButton* Forward = nullptr;
  QRadioButton* Backward = nullptr;
  QRadioButton* Global = nullptr;
  QRadioButton* SelectedText = nullptr;
  QRadioButton* FromCursor = nullptr;
  QRadioButton* EntireScope = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;  // never shown
  // Why the pattern cannot be used, under the text boxes; hidden while there is nothing to say.
  QLabel* PatternError = nullptr;

  // The encoding of the document searched: a Perl-compatible pattern is checked for it.
  TEncoding Encoding = enUtf8;

  // Shows the options in the controls.
  virtual void ShowOptions(const TSearchOptions& options);
  // Takes the controls' values into the options.
  virtual void TakeOptions(TSearchOptions& options) const;

  // Where the history boxes keep their lists.
  platform::ISettings* const Settings;

 protected:
  TSearchDialogBase(const QString& formName, const QString& title, platform::ISettings* settings,
                    QWidget* parent);
  // Builds the controls into `page`; the Replace dialog passes its extra ones.
  void BuildControls(QWidget* page, bool replace);
  // The button row, right-aligned: OK, `middle` when given, Cancel; the hidden help button
  // leaves no gap.
  QHBoxLayout* BuildButtons(QPushButton* middle = nullptr);
  // Fixed size, centred on the screen.
  void FinishLayout();
  // Whether the pattern (and the replacement's references) can be used; if not, says why in
  // PatternError and puts the focus in the text box, and the dialog stays open.
  bool CheckPattern();
};

}  // namespace quorel
