// The rule lists: filling, the check boxes, keys, buttons and moving items by dragging.
#include "syntax/ui/tokenlisteditor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace quorel {

namespace {

// Resolves the colour to plain RGB through ColorToRgb, then builds the Qt colour from its red,
// green and blue channels.
QColor ToQColor(TColor color) {
  TColor rgb = ColorToRgb(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

}  // namespace

// Builds the list with a column of Add, Edit and Remove buttons. Nothing is listed until Refill
// runs. Every change goes through the Ops callbacks, and any callback may be empty, in which case
// that action does nothing.
TTokenListEditor::TTokenListEditor(QWidget* parent, bool checkBoxes)
    : QWidget(parent), checkBoxes_(checkBoxes) {
  List = new QListWidget(this);
  // Items can be dragged only within this list. The rowsMoved handler below passes each finished
  // drag on to Ops.Move.
  List->setDragDropMode(QAbstractItemView::InternalMove);
  // The filter lets eventFilter see key presses on the list before the list handles them.
  List->installEventFilter(this);
  AddBut = new QPushButton(tr("Add"), this);
  EditBut = new QPushButton(tr("Edit"), this);
  RemoveBut = new QPushButton(tr("Remove"), this);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {AddBut, EditBut, RemoveBut}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(List, 1);
  layout->addLayout(buttons);
  connect(AddBut, &QPushButton::clicked, this, [this] { AddClick(); });
  connect(EditBut, &QPushButton::clicked, this, [this] { EditClick(); });
  connect(RemoveBut, &QPushButton::clicked, this, [this] { RemoveClick(); });
  connect(List, &QListWidget::itemDoubleClicked, this, [this] { EditClick(); });
  connect(List, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // Refill sets check states while it builds items, and each one fires itemChanged. filling_
    // stops those rebuilds from being written back to Ops.SetUsed.
    if (filling_ || !checkBoxes_ || !Ops.SetUsed) return;
    Ops.SetUsed(List->row(item), item->checkState() == Qt::Checked);
    if (OnChange) OnChange();
  });
  connect(List->model(), &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex&, int from, int, const QModelIndex&, int to) {
            if (filling_ || !Ops.Move) return;
            // Qt reports `to` as the row before which the item was dropped, counted before the
            // item left its old row. When the item moves down, its final index is one less. For
            // example, dragging row 1 to before row 4 gives to = 4 and target = 3.
            int target = to > from ? to - 1 : to;
            Ops.Move(from, target);
            // The list is filled again once Qt has finished its own move.
            QMetaObject::invokeMethod(
                this,
                [this, target] {
                  // Clearing the list while Qt is still inside its own move would change the model
                  // under it. The queued call rebuilds the list afterwards and selects the moved
                  // item at its new row.
                  Refill(target);
                  if (OnChange) OnChange();
                },
                Qt::QueuedConnection);
          });
}

// Rebuilds every item from Ops and selects row `select`, clamped to the list. filling_ stays set
// for the whole rebuild, so the itemChanged and rowsMoved handlers ignore the rebuild's own
// signals.
void TTokenListEditor::Refill(int select) {
  filling_ = true;
  List->clear();
  const int count = Ops.Count ? Ops.Count() : 0;
  for (int i = 0; i < count; ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(Ops.Text(i)), List);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (checkBoxes_) {
      flags |= Qt::ItemIsUserCheckable;
      item->setCheckState(Ops.Used && Ops.Used(i) ? Qt::Checked : Qt::Unchecked);
    }
    item->setFlags(flags);
    // Each item is drawn in the style it is highlighted with.
    if (const TFont* font = Ops.Font ? Ops.Font(i) : nullptr) {
      QFont f(QString::fromStdString(font->Name));
      f.setBold(font->Style.Contains(fsBold));
      f.setItalic(font->Style.Contains(fsItalic));
      f.setUnderline(font->Style.Contains(fsUnderline));
      f.setStrikeOut(font->Style.Contains(fsStrikeOut));
      item->setFont(f);
      item->setForeground(ToQColor(font->Color));
    }
    if (Ops.Back) item->setBackground(ToQColor(Ops.Back(i)));
  }
  // Out-of-range requests are clamped. With 3 items, select 5 selects row 2. An empty list selects
  // nothing.
  if (count > 0) List->setCurrentRow(std::clamp(select, 0, count - 1));
  filling_ = false;
}

void TTokenListEditor::AddClick() {
  // Add returns false when nothing was added. A new item is taken to be the last one, so that row
  // is selected.
  if (!Ops.Add || !Ops.Add(AddBut)) return;
  Refill(Ops.Count() - 1);
  if (OnChange) OnChange();
}

void TTokenListEditor::EditClick() {
  int row = List->currentRow();
  // currentRow is -1 when no item is current, and then nothing is edited.
  if (row < 0 || !Ops.Edit || !Ops.Edit(EditBut, row)) return;
  Refill(row);
  if (OnChange) OnChange();
}

void TTokenListEditor::RemoveClick() {
  int row = List->currentRow();
  if (row < 0 || !Ops.Remove) return;
  Ops.Remove(row);
  // The item now at its place is selected, or the last one.
  Refill(std::min(row, Ops.Count() - 1));
  if (OnChange) OnChange();
}

// Insert adds, Delete removes, and Return or Enter edits. Returning true consumes the key so the
// list does not act on it as well. All other keys and events pass on.
bool TTokenListEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Insert:
        AddClick();
        return true;
      case Qt::Key_Delete:
        RemoveClick();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        EditClick();
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorel
