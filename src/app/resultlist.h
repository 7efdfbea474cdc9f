// The list of a results window (the check's problems, Find in Files' matches): flat and quick
// with many rows; a row is chosen with Return, Enter or a double click, and Esc leaves the list
// for the document.
#pragma once

#include <QTreeView>
#include <functional>

class QAbstractItemModel;

namespace quorel {

class TResultList : public QTreeView {
 public:
  // Shows `model`; `name` is what a screen reader calls the list.
  TResultList(QAbstractItemModel* model, const QString& name, QWidget* parent);

  // Makes `column` `ems` widths of "M" wide, or wider when its title needs it. Widths come from
  // the font, not from the rows: measuring every row of a long list would hold the window up.
  void FitColumn(int column, int ems);

  std::function<void(int row)> OnChoose;
  std::function<void()> OnLeave;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quorel
