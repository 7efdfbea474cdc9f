// The scheme editor's window: the working copy, the buttons at the bottom and the block tree.
// The block pages are in syntaxedpages.cpp.
#include "syntax/ui/syntaxedform.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <map>

#include "engine/vrelerror.h"
#include "platform/qt/escapecloses.h"
#include "platform/qt/spokennames.h"
#include "syntax/syntaxparser.h"
#include "syntax/ui/schemepopups.h"

namespace quorel {

namespace {

// The block tree lets a node be dropped on another; the form decides what that means.
class TBlockTreeWidget : public QTreeWidget {
 public:
  // Called with the block indices stored in the two items. `asChild` is true when Ctrl is held
  // during the drop. dropEvent ignores the return value.
  std::function<bool(int dragged, int target, bool asChild)> OnDropBlock;
  std::function<void(int key)> OnKey;
  using QTreeWidget::QTreeWidget;

 protected:
  void dropEvent(QDropEvent* event) override {
    // `target` is null when the drop lands on empty space, and nothing happens then.
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    QTreeWidgetItem* dragged = currentItem();
    // Setting IgnoreAction while accepting the event stops InternalMove from rearranging the items
    // itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();  // the tree is rebuilt from the scheme, never moved by Qt itself
    if (!target || !dragged || !OnDropBlock) return;
    OnDropBlock(dragged->data(0, Qt::UserRole).toInt(), target->data(0, Qt::UserRole).toInt(),
                event->modifiers().testFlag(Qt::ControlModifier));
  }
  // Insert, Delete, Return and Enter go only to OnKey when it is set. Every other key keeps the
  // tree's normal handling.
  void keyPressEvent(QKeyEvent* event) override {
    int key = event->key();
    if (OnKey && (key == Qt::Key_Insert || key == Qt::Key_Delete || key == Qt::Key_Return ||
                  key == Qt::Key_Enter)) {
      OnKey(key);
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }
};

// A scheme file dialog filtering "*.sch" with "sch" as the default extension.
platform::TFileDialog SchemeDialog(const std::string& title) {
  return FileDialog(title, TSyntaxEdForm::tr("Syntax Scheme files (*.sch)").toStdString(), "*.sch",
                    "sch");
}

}  // namespace

// The tree, the pages and the buttons are created before FillTree and FillPages, because those two
// fill the created controls. The tree takes 2 parts of the width and the pages 5.
TSyntaxEdForm::TSyntaxEdForm(const platform::TServices& services, QWidget* parent)
    : QWidget(parent), services_(platform::WithDefaults(services)) {
  setWindowTitle(tr("TSyntaxScheme Editor"));
  setObjectName("SyntaxEdForm");
  platform::CloseOnEscape(*this);
  CreateTreePage();
  CreateBlockPages();
  CreateButtons();
  auto* top = new QHBoxLayout;
  top->addWidget(TreePages, 2);
  top->addWidget(BlockPages, 5);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {LoadBut, SaveBut, SaveAsBut, ClearBut}) buttons->addWidget(b);
  buttons->addStretch();
  for (QPushButton* b : {OkBut, ApplyBut, CancelBut}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  FillTree();
  FillPages();
}

void TSyntaxEdForm::CreateButtons() {
  OkBut = new QPushButton(tr("OK"), this);
  ApplyBut = new QPushButton(tr("Apply"), this);
  CancelBut = new QPushButton(tr("Cancel"), this);
  LoadBut = new QPushButton(tr("&Load"), this);
  SaveBut = new QPushButton(tr("&Save"), this);
  SaveAsBut = new QPushButton(tr("Save As"), this);
  ClearBut = new QPushButton(tr("Clear"), this);
  connect(OkBut, &QPushButton::clicked, this, [this] { OkButClick(); });
  connect(ApplyBut, &QPushButton::clicked, this, [this] { ApplyButClick(); });
  connect(CancelBut, &QPushButton::clicked, this, [this] { CancelButClick(); });
  connect(LoadBut, &QPushButton::clicked, this, [this] { LoadButClick(); });
  connect(SaveBut, &QPushButton::clicked, this, [this] { SaveButClick(); });
  connect(SaveAsBut, &QPushButton::clicked, this, [this] { SaveAsButClick(); });
  connect(ClearBut, &QPushButton::clicked, this, [this] { ClearButClick(); });
}

void TSyntaxEdForm::CreateTreePage() {
  TreePages = new QTabWidget(this);
  auto* page = new QWidget;
  auto* tree = new TBlockTreeWidget(page);
  BlockTree = tree;
  BlockTree->setHeaderHidden(true);
  platform::SetSpokenName(BlockTree, tr("Blocks"));
  BlockTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  BlockTree->setDragDropMode(QAbstractItemView::InternalMove);
  // A drop is handed to DropBlock, which asks DragBlock whether the move is allowed.
  tree->OnDropBlock = [this](int dragged, int target, bool asChild) {
    return DropBlock(dragged, target, asChild);
  };
  tree->OnKey = [this](int key) {
    if (key == Qt::Key_Insert) AddBlockClick();
    if (key == Qt::Key_Delete) RemoveBlockClick();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) EditBlockClick();
  };
  // While `filling_` is set, FillTree's clear() and setCurrentItem() fire this signal; ignoring it
  // stops selected_ being overwritten mid-rebuild.
  connect(BlockTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (filling_ || !item) return;
    selected_ = item->data(0, Qt::UserRole).toInt();
    FillPages();
  });
  // A double-click edits the block just as Enter or the Edit button does.
  connect(BlockTree, &QTreeWidget::itemDoubleClicked, this, [this] { EditBlockClick(); });
  AddBlockBut = new QPushButton(tr("Add"), page);
  EditBlockBut = new QPushButton(tr("Edit"), page);
  RemoveBlockBut = new QPushButton(tr("Remove"), page);
  CopyBlockBut = new QPushButton(tr("Copy"), page);
  connect(AddBlockBut, &QPushButton::clicked, this, [this] { AddBlockClick(); });
  connect(EditBlockBut, &QPushButton::clicked, this, [this] { EditBlockClick(); });
  connect(RemoveBlockBut, &QPushButton::clicked, this, [this] { RemoveBlockClick(); });
  connect(CopyBlockBut, &QPushButton::clicked, this, [this] { CopyBlockClick(); });
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {AddBlockBut, EditBlockBut, RemoveBlockBut, CopyBlockBut})
    buttons->addWidget(b);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(BlockTree, 1);
  layout->addLayout(buttons);
  TreePages->addTab(page, tr("&Blocks"));
}

// Keeps a pointer to `scheme` so Apply can write back into it. It replaces the working copy,
// forgets any file name and selects block 0.
void TSyntaxEdForm::EditScheme(TSyntaxScheme& scheme) {
  edited_ = &scheme;
  // New styles start from the font of the parser that colours with the scheme.
  DefaultFontName = "Courier New";
  DefaultFontSize = 10;
  if (scheme.Parser) {
    DefaultFontName = scheme.Parser->DefaultAttr().Font.Name;
    DefaultFontSize = scheme.Parser->DefaultAttr().Font.Size();
  }
  work_.Clear();
  work_.Assign(scheme);
  fileName_.clear();
  selected_ = 0;
  FillTree();
  FillPages();
}

// Rebuilds the tree from work_. An empty scheme first gains a "Default" block with ID 0 inside
// work_ itself.
void TSyntaxEdForm::FillTree() {
  filling_ = true;
  BlockTree->clear();
  if (work_.SyntaxBlocks.empty()) {
    // Every scheme the editor shows has its top block.
    TSyntaxBlock root;
    root.Name = "Default";
    root.ID = 0;
    work_.SyntaxBlocks.push_back(root);
  }
  // Keeps the selection in range; for example, with 3 blocks a selected_ of 5 becomes 2.
  selected_ = std::clamp(selected_, 0, static_cast<int>(work_.SyntaxBlocks.size()) - 1);
  TBlockTree tree = BuildBlockTree(work_);
  std::map<int, QTreeWidgetItem*> items;
  // Depth-first order creates each parent's item before its children's, as in FillBlockTree.
  for (int b : tree.DepthFirst()) {
    int parent = tree.Nodes[static_cast<size_t>(b)].Parent;
    auto* item = parent < 0 ? new QTreeWidgetItem(BlockTree) : new QTreeWidgetItem(items[parent]);
    item->setText(0, QString::fromStdString(work_.SyntaxBlocks[static_cast<size_t>(b)].Name));
    item->setData(0, Qt::UserRole, b);
    items[b] = item;
  }
  BlockTree->expandAll();
  BlockTree->setCurrentItem(items[selected_]);
  BlockTree->scrollToItem(items[selected_]);
  filling_ = false;
}

// Rebuilding both the tree and the pages makes them show block `index`.
void TSyntaxEdForm::SelectBlock(int index) {
  selected_ = index;
  FillTree();
  FillPages();
}

// ---- The buttons ----

void TSyntaxEdForm::ApplyButClick() {
  // NormaliseScheme may reorder the blocks, so the tree and pages are rebuilt before the copy goes
  // out. Without an edited scheme, the normalised copy stays local and OnApplied is not called.
  NormaliseScheme(work_);
  // The block order follows the tree now; the selection follows its block.
  FillTree();
  FillPages();
  if (!edited_) return;
  edited_->Assign(work_);
  if (OnApplied) OnApplied(*edited_);
}

void TSyntaxEdForm::OkButClick() {
  // OK applies first, so OnClose(true) is only called after the edited scheme and OnApplied have
  // been updated.
  ApplyButClick();
  if (OnClose) OnClose(true);
}

void TSyntaxEdForm::CancelButClick() {
  if (OnClose) OnClose(false);
}

void TSyntaxEdForm::LoadButClick() {
  platform::TFileDialog dialog = SchemeDialog(tr("Load syntax scheme").toStdString());
  // Cancelling the file dialog changes nothing.
  if (!services_.Dialogs->OpenFileDialog(dialog)) return;
  try {
    work_.LoadFromFile(dialog.FileName, services_);
  } catch (const EVrelError&) {
    return;  // the loader has said what was wrong
  }
  // The name is recorded only after a successful load, so a later Save writes back to that file.
  fileName_ = dialog.FileName;
  selected_ = 0;
  FillTree();
  FillPages();
}

// The scheme is normalised first, so the saved block order matches the tree the user sees. A save
// error is shown in a message box and gives false.
bool TSyntaxEdForm::SaveTo(const std::string& fileName) {
  NormaliseScheme(work_);
  FillTree();
  FillPages();
  try {
    work_.SaveToFile(fileName, services_);
  } catch (const EVrelError& e) {
    services_.Dialogs->MessageBox(platform::mkError, e.what(), platform::mbOK);
    return false;
  }
  return true;
}

void TSyntaxEdForm::SaveButClick() {
  // Without a file name, Save asks for one the same way Save As does.
  if (fileName_.empty()) return SaveAsButClick();
  SaveTo(fileName_);
}

void TSyntaxEdForm::SaveAsButClick() {
  platform::TFileDialog dialog = SchemeDialog(tr("Save syntax scheme").toStdString());
  dialog.FileName = fileName_;
  if (!services_.Dialogs->SaveFileDialog(dialog)) return;
  // The new name is kept even if the save then fails.
  fileName_ = dialog.FileName;
  SaveTo(fileName_);
}

// Leaves a single "Default" top block, forgets the file name and selects that block.
void TSyntaxEdForm::ClearButClick() {
  work_.Clear();
  TSyntaxBlock root;
  root.Name = "Default";
  root.ID = 0;
  work_.SyntaxBlocks.push_back(root);
  fileName_.clear();
  selected_ = 0;
  FillTree();
  FillPages();
}

// ---- The block tree ----

void TSyntaxEdForm::AddBlockClick() {
  std::string name;
  int parent = 0;
  // Block -1 tells BlockPopup this is a new block, with parent 0 preselected. The index AddBlock
  // returns becomes the selection.
  if (!BlockPopup(AddBlockBut, work_, -1, name, parent, true)) return;
  SelectBlock(AddBlock(work_, name, parent));
}

void TSyntaxEdForm::EditBlockClick() {
  if (selected_ <= 0) return;  // not the top node
  TBlockTree tree = BuildBlockTree(work_);
  std::string name = Block().Name;
  // The parent is read from the built tree. A block whose ParentID is negative gets the parent
  // tree disabled, and EditBlock receives -1 as its parent.
  int parent = tree.Nodes[static_cast<size_t>(selected_)].Parent;
  const bool parentEnabled = Block().ParentID >= 0;
  if (!BlockPopup(EditBlockBut, work_, selected_, name, parent, parentEnabled)) return;
  EditBlock(work_, selected_, name, parentEnabled ? parent : -1);
  SelectBlock(selected_);
}

void TSyntaxEdForm::RemoveBlockClick() {
  if (selected_ <= 0) return;
  const std::string question = tr("Do you really want to remove syntax block '%1'?")
                                   .arg(QString::fromStdString(Block().Name))
                                   .toStdString();
  if (services_.Dialogs->MessageBox(platform::mkConfirmation, question, platform::mbYesNo) !=
      platform::mrYes)
    return;
  // The index RemoveBlock returns becomes the new selection.
  SelectBlock(RemoveBlock(work_, selected_));
}

void TSyntaxEdForm::CopyBlockClick() {
  platform::TFileDialog dialog = SchemeDialog(tr("Copy syntax block").toStdString());
  if (!services_.Dialogs->OpenFileDialog(dialog)) return;
  TSyntaxScheme source;
  try {
    // The source scheme is loaded into a local object, so a failed load leaves work_ as it was.
    source.LoadFromFile(dialog.FileName, services_);
  } catch (const EVrelError&) {
    return;
  }
  int from = -1, parent = 0;
  if (!CopyBlockPopup(CopyBlockBut, source, work_, from, parent)) return;
  // The copied block's index, as CopyBlock returns it, becomes the selection.
  SelectBlock(CopyBlock(work_, source, from, parent));
}

bool TSyntaxEdForm::DropBlock(int dragged, int target, bool asChild) {
  int moved = DragBlock(work_, dragged, target, asChild);
  // A negative index from DragBlock means the move was refused; the tree is not rebuilt then.
  if (moved < 0) return false;
  SelectBlock(moved);
  return true;
}

platform::TFileDialog FileDialog(const std::string& title, const std::string& description,
                                 const std::string& pattern, const std::string& ext) {
  platform::TFileDialog dialog;
  dialog.Title = title;
  dialog.Filters = {{description, pattern},
                    {TSyntaxEdForm::tr("All files (*.*)").toStdString(), "*.*"}};
  // The default extension has no leading dot, as in SchemeDialog's "sch".
  dialog.DefaultExt = ext;
  dialog.InitialDir = ".";
  return dialog;
}

void TSyntaxEdForm::Changed() {
  // While FillPages is copying the block into the controls, their change signals do not re-run
  // UpdateEnabling.
  if (!filling_) UpdateEnabling();
}

}  // namespace quorel
