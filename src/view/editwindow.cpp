// The separate edit window: tabs of stores over one view.
#include "view/editwindow.h"

#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/qt/cp1252.h"
#include "platform/qt/escapecloses.h"

namespace quorel {

// Qt::Window makes this a top-level window even though it has a parent. A single memo view shows
// the store of whichever tab is current.
TEditWindow::TEditWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  resize(520, 392);
  platform::CloseOnEscape(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_ = new QTabBar(this);
  tabs_->setDocumentMode(true);
  memo_ = new TVrelMemo(this);
  auto* bar = new QStatusBar(this);
  // Each status panel is a label added to the status bar in array order. ShowStatus fills them by
  // index.
  for (QLabel*& panel : status_) {
    panel = new QLabel(this);
    bar->addWidget(panel);
  }
  layout->addWidget(tabs_);
  layout->addWidget(memo_, 1);
  layout->addWidget(bar);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    // The tab index matches the index in stores_, because ShowStore appends to both together. An
    // index of -1 arrives when no tab is current.
    if (index < 0 || static_cast<size_t>(index) >= stores_.size()) return;
    memo_->SetMemoSource(stores_[static_cast<size_t>(index)]);
    ShowStatus();
  });
}

TEditWindow::~TEditWindow() { Detach(); }

// Unregisters this window from every store it listens to, so no store calls StoreChanged after the
// window is gone. The destructor relies on this.
void TEditWindow::Detach() {
  for (TCustomMemoSource* store : stores_) store->RemoveListener(this);
  stores_.clear();
}

// Finds the store among those already shown, or appends it together with a new tab and a listener.
// Either way the store becomes current, the title and status are updated, and the window is
// brought forward.
void TEditWindow::ShowStore(TCustomMemoSource& store) {
  size_t index = 0;
  while (index < stores_.size() && stores_[index] != &store) ++index;
  if (index == stores_.size()) {
    stores_.push_back(&store);
    store.AddListener([this](TCustomMemoSource& s, int, int) { StoreChanged(s); }, this, false);
    tabs_->addTab(platform::TextToQString(store.FileName()));
  }
  memo_->SetMemoSource(&store);
  tabs_->setCurrentIndex(static_cast<int>(index));
  setWindowTitle(platform::TextToQString(store.FileName()));
  ShowStatus();
  // A minimized window is restored first, otherwise show and raise would leave it minimized.
  if (isMinimized()) showNormal();
  show();
  raise();
}

void TEditWindow::StoreChanged(TCustomMemoSource& store) {
  if (&store == &memo_->MemoSource()) ShowStatus();
}

void TEditWindow::ShowStatus() {
  TCustomMemoSource& store = memo_->MemoSource();
  // CaretY counts lines from 0, so one is added. The first panel reads as line: column.
  status_[0]->setText(QString("%1: %2").arg(store.CaretY() + 1).arg(store.CaretCharColumn()));
  status_[1]->setText(store.ReadOnly()   ? tr("Read only")
                      : store.Modified() ? tr("Modified")
                                         : QString());
  status_[2]->setText(store.OverwriteMode() ? tr("Overwrite") : tr("Insert"));
}

QString TEditWindow::StatusText(int panel) const { return status_[panel]->text(); }

}  // namespace quorel
