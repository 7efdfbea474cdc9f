// TSearchDialogs: each command gets a new modal dialog showing the options it is given.
#include "search/ui/searchdialogs.h"

#include <QApplication>

#include "search/ui/repldialog.h"
#include "search/ui/srchdialog.h"

namespace quorel {

// Each call builds its own dialog on the stack; options are written back only when the dialog is
// accepted, so Cancel leaves them unchanged.
bool TSearchDialogs::ExecuteFind(TCustomMemoSource& store, TSearchOptions& options) {
  TSrchDialog dialog(settings_, parent_);
  // The store's encoding is set before exec so that CheckPattern tests the pattern against the
  // document being searched.
  dialog.Encoding = store.Encoding();
  dialog.ShowOptions(options);
  // The hook runs after the options are shown and before the dialog opens, so it can still change
  // the controls.
  if (OnCreateDialog) OnCreateDialog(store, dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.TakeOptions(options);
  return true;
}

ISearchDialogs::TResult TSearchDialogs::ExecuteReplace(TCustomMemoSource& store,
                                                       TSearchOptions& options) {
  TReplDialog dialog(settings_, parent_);
  dialog.Encoding = store.Encoding();
  dialog.ShowOptions(options);
  if (OnCreateDialog) OnCreateDialog(store, dialog);
  const int result = dialog.exec();
  // Only Rejected cancels; both Accepted and kReplaceAllResult take the options, and the result
  // then chooses between drAll and drOk.
  if (result == QDialog::Rejected) return drCancel;
  dialog.TakeOptions(options);
  return result == TReplDialog::kReplaceAllResult ? drAll : drOk;
}

void AttachSearchDialogs(TMemoSearch& search, TSearchDialogs& dialogs) {
  search.SetSearchDialogs(&dialogs);
  // Override cursors stack in Qt, so each busy call must be matched by a not-busy call to bring
  // the normal cursor back.
  search.OnBusy = [](bool busy) {
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
}

}  // namespace quorel
