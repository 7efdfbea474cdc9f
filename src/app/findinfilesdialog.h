// TFindInFilesDialog: what Find in Files asks for: the pattern and its options, the folder and
// the file masks, and the replacement when files are to be changed.
#pragma once

#include <QDialog>
#include <string>

#include "filesearch/filesearchoptions.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quorel {

namespace platform {
class IDialogs;
class ISettings;
}  // namespace platform

class TVrelHistoryEditor;

struct TFindInFilesRequest {
  TFileSearchOptions Options;
  std::string Folder;
  // Replace in Files: the matches are shown with a check box each before anything is written.
  bool Replace = false;
  std::string ReplaceWith;
};

class TFindInFilesDialog : public QDialog {
  Q_OBJECT

 public:
  // The history boxes keep their lists in `settings`; Browse asks `dialogs` for a folder.
  TFindInFilesDialog(QWidget* parent, platform::ISettings* settings, platform::IDialogs* dialogs);

  void ShowRequest(const TFindInFilesRequest& request);
  // The controls' values; Replace is whichever button closed the dialog.
  TFindInFilesRequest TakeRequest() const;
  // Shows the dialog; false when cancelled. The texts join their history lists.
  bool Execute(TFindInFilesRequest& request);

  // The controls, in tab order.
  TVrelHistoryEditor* SearText;
  TVrelHistoryEditor* ReplText;
  QCheckBox* CaseSensitive;
  QCheckBox* WholeWordsOnly;
  QCheckBox* RegularExpressions;
  QCheckBox* PerlCompatible;
  TVrelHistoryEditor* Folder;
  QPushButton* Browse;
  TVrelHistoryEditor* Masks;
  QCheckBox* Subfolders;
  QPushButton* FindBtn;
  QPushButton* ReplaceBtn;
  QPushButton* CancelBtn;
  // Why the dialog cannot close yet (no pattern, no folder).
  QLabel* Problem;

 private:
  void BrowseClick();
  // Closes with Find or Replace when the pattern and the folder are there.
  void Accept(bool replace);

  platform::IDialogs* dialogs_;
  bool replace_ = false;
};

}  // namespace quorel
