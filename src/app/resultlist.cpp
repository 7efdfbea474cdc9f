/*
 * A flat QTreeView over a given model: OnChoose receives the row picked by double click, Return or
 * Enter, and OnLeave handles Esc. FitColumn sizes columns from font metrics and header titles
 * instead of from row contents.
 */
#include "app/resultlist.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace quorel {

TResultList::TResultList(QAbstractItemModel* model, const QString& name, QWidget* parent)
    : QTreeView(parent) {
  setModel(model);
  setRootIsDecorated(false);
  setUniformRowHeights(true);  // many rows stay quick to lay out
  setAllColumnsShowFocus(true);
  setAccessibleName(name);
  connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    if (OnChoose) OnChoose(index.row());
  });
}

void TResultList::FitColumn(int column, int ems) {
  // For example, 8 ems with an "M" 10 px wide and a 70 px title gives max(80, 70 + 20) = 90 px.
  const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
  const QString title = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  header()->resizeSection(
      column, std::max(ems * em, header()->fontMetrics().horizontalAdvance(title) + 2 * em));
}

void TResultList::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // A key whose handler is unset falls through to the tree view's own handling. With no current
  // index, the row passed is -1.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && OnChoose) {
    OnChoose(currentIndex().row());
    return;
  }
  if (key == Qt::Key_Escape && OnLeave) {
    OnLeave();
    return;
  }
  QTreeView::keyPressEvent(event);
}

}  // namespace quorel
