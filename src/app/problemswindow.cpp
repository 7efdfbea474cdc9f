// The Problems window's list and its keys.
#include "app/problemswindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace quorel {

// ---- The rows ----

void TProblemsModel::SetProblems(std::vector<TCheckProblem> problems) {
  // Resetting makes attached views drop their indexes and current row, which is why ShowProblems
  // reads the current problem before calling this.
  beginResetModel();
  problems_ = std::move(problems);
  endResetModel();
}

// Only the invisible root has children, so the tree view shows a flat list with no expanders.
int TProblemsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(problems_.size());
}

int TProblemsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : coCount;
}

// Info, and any value not listed above, falls through to "Information".
QString TProblemsModel::SeverityText(TCheckSeverity severity) {
  switch (severity) {
    case TCheckSeverity::Error:
      return tr("Error");
    case TCheckSeverity::Warning:
      return tr("Warning");
    case TCheckSeverity::Info:
      break;
  }
  return tr("Information");
}

QVariant TProblemsModel::data(const QModelIndex& index, int role) const {
  // An invalid index, or one whose row is past the end of the list, gets no data.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TCheckProblem& p = problems_[static_cast<size_t>(index.row())];
  // Screen readers are given the same text that is shown.
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    switch (index.column()) {
      case coSeverity:
        return SeverityText(p.Severity);
      case coPlace:
        return QStringLiteral("%1:%2").arg(p.Line).arg(p.Column);
      case coMessage:
        return QString::fromStdString(p.Message);
      case coRule:
        return QString::fromStdString(p.Rule);
    }
  }
  // Only the severity column has an icon, and it follows the same three cases as SeverityText.
  if (role == Qt::DecorationRole && index.column() == coSeverity) {
    const QStyle::StandardPixmap icon =
        p.Severity == TCheckSeverity::Error     ? QStyle::SP_MessageBoxCritical
        : p.Severity == TCheckSeverity::Warning ? QStyle::SP_MessageBoxWarning
                                                : QStyle::SP_MessageBoxInformation;
    return QApplication::style()->standardIcon(icon);
  }
  return {};
}

QVariant TProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and other roles get nothing.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case coSeverity:
      return tr("Severity");
    case coPlace:
      return tr("Line:Column");
    case coMessage:
      return tr("Message");
    case coRule:
      return tr("Rule");
  }
  return {};
}

// ---- The window ----

TProblemsWindow::TProblemsWindow(QWidget* parent) : QDockWidget(tr("Problems"), parent) {
  setObjectName("ProblemsWindow");
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  state_ = new QLabel(body);
  state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Return, Enter and a double click go to Choose. OnLeave is read only when Esc is pressed, so it
  // may be set after construction.
  list_ = new TResultList(&model_, tr("Problems"), body);
  list_->OnChoose = [this](int row) { Choose(row); };
  list_->OnLeave = [this] {
    if (OnLeave) OnLeave();
  };
  // Severity, place and rule get fixed widths measured from the font, and the message column takes
  // the rest of the width.
  list_->header()->setStretchLastSection(false);
  list_->FitColumn(TProblemsModel::coSeverity, 8);
  list_->FitColumn(TProblemsModel::coPlace, 6);
  list_->FitColumn(TProblemsModel::coRule, 20);
  list_->header()->setSectionResizeMode(TProblemsModel::coMessage, QHeaderView::Stretch);
  // A custom menu lets ShowContextMenu offer actions for the row under the pointer.
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  state_->setBuddy(list_);
  layout->addWidget(state_);
  layout->addWidget(list_);
  setWidget(body);
  connect(list_, &QTreeView::customContextMenuRequested, this, &TProblemsWindow::ShowContextMenu);
}

void TProblemsWindow::ShowProblems(std::vector<TCheckProblem> problems) {
  // The row the user was on stays current when the same problem is still there.
  const QModelIndex current = list_->currentIndex();
  // The problem is copied, because SetProblems replaces the vector it lives in. If row 5's problem
  // is now at row 3, row 3 becomes current; if it is gone, row 0 does.
  std::optional<TCheckProblem> kept;
  if (current.isValid()) kept = model_.Problems()[static_cast<size_t>(current.row())];
  model_.SetProblems(std::move(problems));
  int row = 0;
  if (kept) {
    const auto& rows = model_.Problems();
    auto it = std::find(rows.begin(), rows.end(), *kept);
    if (it != rows.end()) row = static_cast<int>(it - rows.begin());
  }
  // An empty list is left with no current row.
  if (model_.rowCount() > 0) list_->setCurrentIndex(model_.index(row, 0));
}

void TProblemsWindow::ShowState(const QString& text) { state_->setText(text); }

QString TProblemsWindow::State() const { return state_->text(); }

void TProblemsWindow::Choose(int row) {
  // Return on a list with no current row gives -1, which is ignored here, as is a missing handler.
  if (row < 0 || row >= model_.rowCount() || !OnGoTo) return;
  OnGoTo(model_.Problems()[static_cast<size_t>(row)]);
}

void TProblemsWindow::ShowContextMenu(const QPoint& at) {
  const QModelIndex index = list_->indexAt(at);
  // There is no menu over empty space, or while nobody handles switching a rule off.
  if (!index.isValid() || !OnSwitchOff) return;
  // The rule is copied into the action, so it does not depend on the rows that exist when the
  // action is triggered.
  const std::string rule = model_.Problems()[static_cast<size_t>(index.row())].Rule;
  QMenu menu(this);
  menu.addAction(tr("Go to Problem"), this, [this, index] { Choose(index.row()); });
  menu.addAction(tr("Switch Off the Rule %1").arg(QString::fromStdString(rule)), this,
                 [this, rule] { OnSwitchOff(rule); });
  // Context-menu positions are relative to the viewport, so they are mapped from it. exec blocks
  // until the menu closes.
  menu.exec(list_->viewport()->mapToGlobal(at));
}

}  // namespace quorel
