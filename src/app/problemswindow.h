// The Problems window: the document check's findings beside the view, one row each with its
// severity, place, message and rule. Double click or Return on a row asks to go there.
#pragma once

#include <QAbstractTableModel>
#include <QDockWidget>
#include <functional>
#include <vector>

#include "app/resultlist.h"
#include "check/checkproblem.h"

class QLabel;
class QTreeView;

namespace quorel {

// The rows of the list, straight from the check's result: a page may have many thousands.
class TProblemsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn { coSeverity, coPlace, coMessage, coRule, coCount };
  using QAbstractTableModel::QAbstractTableModel;
  void SetProblems(std::vector<TCheckProblem> problems);
  const std::vector<TCheckProblem>& Problems() const { return problems_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  static QString SeverityText(TCheckSeverity severity);

 private:
  std::vector<TCheckProblem> problems_;
};

class TProblemsWindow : public QDockWidget {
  Q_OBJECT

 public:
  explicit TProblemsWindow(QWidget* parent);

  // Shows a finished check's problems; the first row becomes the current one.
  void ShowProblems(std::vector<TCheckProblem> problems);
  const std::vector<TCheckProblem>& Problems() const { return model_.Problems(); }
  // The line above the list: what the check is doing or found.
  void ShowState(const QString& text);
  QString State() const;

  // A row was chosen (double click, Return): its problem.
  std::function<void(const TCheckProblem&)> OnGoTo;
  // "Switch Off This Rule" of a row's context menu.
  std::function<void(const std::string& rule)> OnSwitchOff;
  // Esc in the list: the focus goes back to the document.
  std::function<void()> OnLeave;

  QTreeView* List() const { return list_; }
  // Chooses row `row` as a double click would.
  void Choose(int row);

 private:
  TProblemsModel model_;
  TResultList* list_;
  QLabel* state_;
  void ShowContextMenu(const QPoint& at);
};

}  // namespace quorel
