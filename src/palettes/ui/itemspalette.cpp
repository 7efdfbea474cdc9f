// The items palette window.
#include "palettes/ui/itemspalette.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "engine/pathtext.h"
#include "engine/utf8.h"
#include "palettes/iteminsert.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/filesystem.h"
#include "platform/qt/escapecloses.h"
#include "platform/qt/spokennames.h"
#include "platform/settings.h"
#include "view/vrelmemo.h"

namespace quorel {

namespace {

// The palette's entries go into the main view; its captions are UTF-8, the document may not be.
class TViewTarget : public IItemTarget {
 public:
  // TViewTarget keeps references to the view and its memo source, so it lives only for one
  // insertion: RunCaption makes a fresh one on the stack for each entry it inserts.
  explicit TViewTarget(TCustomVrelMemo& view) : view_(view), store_(view.MemoSource()) {}
  bool Visible() const override { return view_.isVisible(); }
  void InsertText(const std::string& text) override {
    // Captions are UTF-8; the text is converted to the document's own encoding when the store is
    // not UTF-8. SelectedText below converts the other way.
    view_.InsertText(FromUtf8(text, store_.IsUtf8()));
  }
  void CaretLeft() override { store_.CaretLeft(); }
  void CaretRight() override { store_.CaretRight(); }
  void SelectCharLeft() override { store_.SelectCharLeft(); }
  std::string SelectedText() const override { return ToUtf8(view_.GetSelText(), store_.IsUtf8()); }
  int CaretColumn() const override { return store_.CaretX(); }
  // The palette is a window of its own: typing goes on in the main window.
  void Focus() override {
    view_.activateWindow();
    view_.setFocus();
  }
  void BeginUndoGroup() override { store_.BeginUndoGroup(); }
  void EndUndoGroup() override { store_.EndUndoGroup(); }

 private:
  TCustomVrelMemo& view_;
  TCustomMemoSource& store_;
};

bool IsSnippet(const std::string& caption) { return SnippetText(caption) != nullptr; }

// Recursive: top-level nodes go straight into the tree, and each child goes under its parent's
// item, so the widget's depth matches the item tree's depth.
void AddNodes(const std::vector<TItemNode>& nodes, QTreeWidgetItem* parent, QTreeWidget* tree) {
  for (const TItemNode& node : nodes) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, QString::fromStdString(node.Caption));
    AddNodes(node.Children, item, tree);
  }
}

}  // namespace

TPaletteTitle::TPaletteTitle(const QString& text, TForm2& palette)
    : QLabel(text, &palette), palette_(palette) {
  // Tracking delivers moves without a pressed button, which Label1MouseMove needs to shrink a
  // palette that was expanded for a drag.
  setMouseTracking(true);
}

void TPaletteTitle::mousePressEvent(QMouseEvent* event) {
  // A new press starts out as a possible click until a system move begins.
  moving_ = false;
  if (event->button() == Qt::LeftButton) palette_.Label1MouseDown();
}

void TPaletteTitle::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) {
    palette_.Label1MouseMove();
    return;
  }
  // The window system moves the window for as long as the button is held.
  if (!moving_ && palette_.windowHandle()) moving_ = palette_.windowHandle()->startSystemMove();
}

void TPaletteTitle::mouseReleaseEvent(QMouseEvent* event) {
  // A press that became a move is no click.
  if (event->button() == Qt::LeftButton && !moving_) palette_.Label1Click();
  moving_ = false;
}

// A frameless tool window that stays on top, so it floats over the main window and has no frame or
// title bar of its own.
TForm2::TForm2(QWidget* parent, const platform::TServices& services,
               platform::TSideFiles& sideFiles, TItemsPaletteOwner owner)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(services),
      sideFiles_(sideFiles),
      owner_(std::move(owner)) {
  setWindowTitle(QCoreApplication::translate("ItemsPalette", "Items Palette"));
  setMinimumHeight(kShrunkHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  Label1 = new TPaletteTitle(QCoreApplication::translate("ItemsPalette", "Items"), *this);
  Label1->setFixedHeight(13);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // White text on the blue gradient that paintEvent draws behind the title.
  Label1->setStyleSheet("color: white; padding-left: 3px;");
  QFont small = Label1->font();
  small.setPixelSize(11);
  small.setBold(true);
  Label1->setFont(small);
  TreeView1 = new QTreeWidget(this);
  TreeView1->setHeaderHidden(true);
  platform::SetSpokenName(TreeView1, QCoreApplication::translate("ItemsPalette", "Items"));
  // Long captions scroll sideways rather than being cut short.
  TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TreeView1->header()->setStretchLastSection(false);
  TreeView1->setIndentation(19);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView1->setMinimumHeight(0);
  TreeView1->setMouseTracking(true);
  // Mouse events arrive at the viewport and keys at the tree itself, so both are filtered in
  // eventFilter.
  TreeView1->viewport()->installEventFilter(this);
  TreeView1->installEventFilter(this);  // Return and Space insert as a double click does
  platform::CloseOnEscape(*this);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setFixedHeight(16);
  StatusBar1->setAutoFillBackground(true);  // the title gradient shows only behind the title
  QFont tiny = StatusBar1->font();
  tiny.setPixelSize(9);
  StatusBar1->setFont(tiny);
  StatusBar1->installEventFilter(this);
  layout->addWidget(Label1);
  layout->addWidget(TreeView1, 1);
  layout->addWidget(StatusBar1);
}

void TForm2::Warn(const std::string& text) {
  services_.Dialogs->MessageBox(platform::mkWarning, text, platform::mbOK);
}

void TForm2::SetStatus(const QString& text) { StatusBar1->showMessage(text); }

// The height never drops below the strip: SetHeight(20) gives 33.
void TForm2::SetHeight(int height) { resize(width(), std::max(height, kShrunkHeight)); }

void TForm2::FormCreate() {
  platform::ISettings& s = *services_.Settings;
  int height = 300, width = 180, top = 20;
  QScreen* screen = QGuiApplication::primaryScreen();
  // The default left edge is 200 pixels in from the primary screen's right edge: 1720 on a
  // 1920-wide screen, or 824 when there is no screen.
  int left = (screen ? screen->geometry().width() : 1024) - 200;
  s.ReadInto("ItemsHeight", height);
  s.ReadInto("ItemsOrigHeight", OrigHeight);
  s.ReadInto("ItemsWidth", width);
  s.ReadInto("ItemsTop", top);
  s.ReadInto("ItemsLeft", left);
  s.ReadInto("ItemsVisible", VisibleAtStart);
  // One stored coordinate is enough to count as a place of its own.
  HasOwnPlace = s.ReadInteger("ItemsLeft").has_value() || s.ReadInteger("ItemsTop").has_value();
  resize(width, std::max(height, kShrunkHeight));
  move(left, top);
  std::string path = sideFiles_.ReadPath("Items.txt");
  TItemTree items = BuiltInItemTree();
  // Without the file, the built-in tree stays.
  if (services_.Files->IsFile(path)) {
    try {
      TItemsLoad load = ParseItemsFile(services_.Files->ReadWholeFile(path));
      if (!load.Ok) Warn(ItemsLoadMessage(path, load));
      // The parsed tree is used even when loading reported a problem; the warning only tells the
      // user.
      items = std::move(load.Tree);
    } catch (const platform::EFileError& e) {
      // Falls back to the exception's full message when the error gave no separate reason.
      const std::string reason = e.Reason().empty() ? e.what() : e.Reason();
      Warn(QCoreApplication::translate(
               "ItemsPalette",
               "Unable to read the items file %1: %2. The palette shows its built-in items.")
               .arg(QString::fromStdString(ShortenedPath(path)), QString::fromStdString(reason))
               .toStdString());
    }
  }
  SetItems(std::move(items));
}

void TForm2::SavePalettePlacement() {
  platform::ISettings& s = *services_.Settings;
  s.WriteInteger("ItemsHeight", height());
  // OrigHeight is stored too, so a palette saved while shrunk can still return to its full height
  // later.
  s.WriteInteger("ItemsOrigHeight", OrigHeight);
  s.WriteInteger("ItemsWidth", width());
  s.WriteInteger("ItemsTop", y());
  s.WriteInteger("ItemsLeft", x());
  s.WriteBool("ItemsVisible", isVisible());
}

void TForm2::SetItems(TItemTree items) {
  items_ = std::move(items);
  ShowTree();
}

void TForm2::ShowTree() {
  // Painting is held off while the whole tree is rebuilt, and resumes once it is complete.
  TreeView1->setUpdatesEnabled(false);
  TreeView1->clear();
  AddNodes(items_, nullptr, TreeView1);
  TreeView1->setUpdatesEnabled(true);
}

void TForm2::RebuildCustomColorsBranch() {
  // The owner's name and value slots must be set before this is called; they are dereferenced
  // here.
  quorel::RebuildCustomColorsBranch(items_, *owner_.ColorNames, *owner_.ColorValues);
  ShowTree();
}

void TForm2::SaveItemsFile() {
  try {
    std::string path = sideFiles_.Write("Items.txt", WriteItemsFile(items_));
    // The folder is the returned path minus the length of "Items.txt": "/a/b/Items.txt" gives
    // "/a/b/", and the name is then added back for the message.
    std::string folder = path.substr(0, path.size() - std::string("Items.txt").size());
    const QString saved =
        QCoreApplication::translate("ItemsPalette", "The file treeview has been save to\r\r%1")
            .arg(QString::fromStdString(folder + "Items.txt"));
    services_.Dialogs->MessageBox(platform::mkConfirmation, saved.toStdString(), platform::mbOK);
  } catch (const std::exception&) {
    Warn(QCoreApplication::translate("ItemsPalette",
                                     "Unable to save the items.txt file, check destination!")
             .toStdString());
  }
}

void TForm2::Label1Click() {
  // Below 34 means the palette is at the 33-pixel strip, because SetHeight never goes lower.
  // Otherwise the current height is remembered before shrinking, so the next toggle restores it.
  if (height() < 34) {
    SetStatus(QCoreApplication::translate("ItemsPalette", "Click here to shrink the palette"));
    SetHeight(OrigHeight);
  } else {
    OrigHeight = height();
    SetHeight(kShrunkHeight);
    SetStatus(
        QCoreApplication::translate("ItemsPalette", "Click to return the palette to full size"));
  }
}

void TForm2::Label1MouseDown() {
  // Pressing on the shrunk strip opens it at full height for the drag and records that, so the
  // next move without a button can shrink it again.
  if (height() == kShrunkHeight) {
    SetStatus(QCoreApplication::translate("ItemsPalette", "Click here to shrink the palette"));
    SetHeight(OrigHeight);
    ExpandedForDrag = true;
  }
  DragStart = pos();
}

void TForm2::Label1MouseMove() {
  // Only the first move after such a press counts: the flag is cleared whether or not the window
  // was moved.
  if (!ExpandedForDrag) return;
  if (pos() != DragStart) {
    SetHeight(kShrunkHeight);
    SetStatus(
        QCoreApplication::translate("ItemsPalette", "Click to return the palette to full size"));
  }
  ExpandedForDrag = false;
}

void TForm2::FormShow() {
  // The hint depends on whether the palette is at the strip height.
  SetStatus(
      height() == kShrunkHeight
          ? QCoreApplication::translate("ItemsPalette", "Click to return the palette to full size")
          : QCoreApplication::translate("ItemsPalette", "Double Click an item to add it"));
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TForm2::closeEvent(QCloseEvent* event) {
  // The close is refused and the window is hidden instead, so the tree, the size and the position
  // survive until it is shown again.
  event->ignore();
  hide();
}

void TForm2::ShrinkIfOver(QPoint p) {
  // frameGeometry is in screen coordinates, like the caret point. The strict comparisons leave a
  // point exactly on the frame's edge outside. Height above 33 means Label1Click always shrinks
  // here.
  if (!isVisible() || height() <= kShrunkHeight) return;
  QRect r = frameGeometry();
  if (p.x() > r.left() && p.x() < r.left() + r.width() && p.y() > r.top() &&
      p.y() < r.top() + r.height())
    Label1Click();
}

void TForm2::TreeView1DblClick() {
  // LastMouse is in viewport coordinates, as eventFilter records it.
  QTreeWidgetItem* item = TreeView1->itemAt(LastMouse);
  if (!item) return;
  // Only a click on the caption itself counts: not the expand button, not the blank after it.
  QRect label = TreeView1->visualItemRect(item);
  // The hit area is the item's rectangle cut to the caption's pixel width plus 8: a caption 60
  // pixels wide gives 68.
  label.setWidth(TreeView1->fontMetrics().horizontalAdvance(item->text(0)) + 8);
  if (!label.contains(LastMouse)) return;
  RunCaption(item->text(0).toStdString());
}

// Return, Enter and Space do to the current item what a double click on it does (the arrows
// open and close groups, as in any tree).
bool TForm2::TreeView1Key(int key) {
  // Other keys return false, so the tree still handles the arrows itself.
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
  if (QTreeWidgetItem* item = TreeView1->currentItem()) RunCaption(item->text(0).toStdString());
  // Return, Enter and Space are consumed even when no item is current.
  return true;
}

// The tests run in order. The fixed commands come first, then snippets, then the custom colour
// slots. Group headings and the "Custom Colors" caption do nothing, and anything else is inserted
// as an item. The branches that insert dereference owner_.View, so it must be set.
void TForm2::RunCaption(const std::string& caption) {
  TCustomVrelMemo* view = owner_.View;
  if (caption == "Insert Custom Text") {
    if (owner_.InsertCustomText) owner_.InsertCustomText();
  } else if (caption == kCustomColorsCaption) {
  } else if (caption == "Edit Custom Text") {
    if (owner_.EditCustomText) owner_.EditCustomText();
  } else if (IsSnippet(caption)) {
    TViewTarget target(*view);
    InsertSnippet(target, *SnippetText(caption));
  } else if (caption == kEditColorsCaption) {
    if (owner_.EditColors) owner_.EditColors();
  } else if (std::optional<int> slot =
                 CustomColorSlotOf(caption, *owner_.ColorNames, *owner_.ColorValues)) {
    TViewTarget target(*view);
    // Slots are 1-based: slot 3 inserts ColorValues[2].
    InsertSnippet(target, (*owner_.ColorValues)[static_cast<size_t>(*slot - 1)]);
  } else if (caption == "Colours" || caption == "Tags" || caption == "JavaScripts") {
  } else {
    TViewTarget target(*view);
    InsertItem(target, caption);
  }
}

// White, then 257 strips from pure blue to red 0, green 160, blue 255; only the part behind the
// transparent title shows.
void TForm2::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const double w = width();
  // Each strip's edges are rounded from i*w/256, so neighbouring strips share an edge with no gap.
  // At width 180, strip 128 runs from 90 to 91 with green 80. Strip 256 starts at the right edge
  // and is clipped, and its green is 256 * 0.625 = 160.
  for (int i = 0; i <= 256; ++i) {
    int from = static_cast<int>(std::nearbyint(i * w / 256));
    int to = static_cast<int>(std::nearbyint((i + 1) * w / 256));
    painter.fillRect(QRect(from, 0, to - from, height()),
                     QColor(0, static_cast<int>(std::nearbyint(i * 0.625)), 255));
  }
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  // A click or double click on the status bar toggles the size and is consumed.
  if (watched == StatusBar1 &&
      (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
    Label1Click();
    return true;
  }
  if (watched == TreeView1 && type == QEvent::KeyPress)
    return TreeView1Key(static_cast<QKeyEvent*>(event)->key());
  if (watched != TreeView1->viewport()) return QWidget::eventFilter(watched, event);
  // Mouse tracking on the tree makes plain moves arrive here, which keeps LastMouse current for
  // hit tests.
  if (type == QEvent::MouseMove) LastMouse = static_cast<QMouseEvent*>(event)->position().toPoint();
  if (type == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    LastMouse = mouse->position().toPoint();
    // A right press toggles the size, and with both Ctrl and Shift held it also saves the items
    // file. It is consumed, so the tree's selection does not change.
    if (mouse->button() == Qt::RightButton) {
      Label1Click();
      Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
      if ((mouse->modifiers() & both) == both) SaveItemsFile();
      return true;
    }
    SetStatus(QCoreApplication::translate("ItemsPalette", "Double Click an item to add it"));
  }
  if (type == QEvent::MouseButtonDblClick) {
    // The position is taken from the double click itself before the insertion. The event then goes
    // on to the tree, so the tree's own double-click handling still runs.
    LastMouse = static_cast<QMouseEvent*>(event)->position().toPoint();
    TreeView1DblClick();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorel
