// The popups' fields, their refusal rules and where they appear.
#include "syntax/ui/schemepopups.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <map>

#include "platform/qt/spokennames.h"

namespace quorel {

namespace {

// Cap on the characters each AddText field accepts.
constexpr int kMaxText = 64;

// The colour goes through ColorToRgb first, so the channels are taken from the resolved RGB value
// and not from the raw TColor.
QColor ToQColor(TColor color) {
  TColor rgb = ColorToRgb(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

// Leading and trailing whitespace is dropped, so a field of only spaces counts as empty in
// OkButClick and is stored empty.
std::string Trimmed(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

// Tree items hold their block index.
void FillBlockTree(QTreeWidget& tree, const TSyntaxScheme& scheme, int selected) {
  // Depth-first order visits a parent before its children, so `items[parent]` already holds the
  // parent's item when a child is created. Nodes with a negative Parent become top-level items.
  TBlockTree blocks = BuildBlockTree(scheme);
  std::map<int, QTreeWidgetItem*> items;
  for (int b : blocks.DepthFirst()) {
    int parent = blocks.Nodes[static_cast<size_t>(b)].Parent;
    auto* item = parent < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(items[parent]);
    item->setText(0, QString::fromStdString(scheme.SyntaxBlocks[static_cast<size_t>(b)].Name));
    item->setData(0, Qt::UserRole, b);
    items[b] = item;
  }
  tree.expandAll();
  // A `selected` index with no item, such as -1, leaves the tree with no current item.
  if (items.count(selected)) tree.setCurrentItem(items[selected]);
}

}  // namespace

// The only sizes offered. A style whose size is not in this list shows no current size, and OK
// refuses it unless the default font is used.
const std::vector<int>& StyleFontSizes() {
  static const std::vector<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
  return sizes;
}

// The window is parented to the anchor's window, so the modal popup sits over it. The layout holds
// a form layout at index 0 and the button row after it, and Form() depends on that order. OK runs
// the refusal checks, while Cancel rejects at once.
TSchemePopup::TSchemePopup(QWidget* anchor)
    : QDialog(anchor ? anchor->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      anchor_(anchor) {
  setObjectName("SchemePopup");
  setFrameStyle();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(new QFormLayout);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OkBut = new QPushButton(tr("OK"), this);
  OkBut->setDefault(true);
  CancelBut = new QPushButton(tr("Cancel"), this);
  buttons->addWidget(OkBut);
  buttons->addWidget(CancelBut);
  layout->addLayout(buttons);
  connect(OkBut, &QPushButton::clicked, this, [this] { OkButClick(); });
  connect(CancelBut, &QPushButton::clicked, this, &QDialog::reject);
}

void TSchemePopup::setFrameStyle() {
  // A thin line around the borderless window, so it stands out from the editor under it.
  setStyleSheet("#SchemePopup { border: 1px solid palette(dark); }");
}

// Reaches the QFormLayout the constructor put first in the vertical layout. Every Add* call
// appends rows to it, so the fields appear in call order above the buttons.
static QFormLayout* Form(QDialog* popup) {
  return static_cast<QFormLayout*>(static_cast<QVBoxLayout*>(popup->layout())->itemAt(0)->layout());
}

// The caption becomes the edit's buddy, so its mnemonic moves focus into the edit. Edits marked
// `required` must be non-empty (after trimming) for OK to accept, while they are enabled.
QLineEdit* TSchemePopup::AddText(const QString& label, const std::string& value, bool required) {
  auto* edit = new QLineEdit(QString::fromStdString(value), this);
  edit->setMaxLength(kMaxText);
  auto* caption = new QLabel(label, this);
  caption->setBuddy(edit);
  Form(this)->addRow(caption, edit);
  if (required) required_.push_back(edit);
  return edit;
}

QCheckBox* TSchemePopup::AddCheck(const QString& label, bool checked) {
  auto* check = new QCheckBox(label, this);
  check->setChecked(checked);
  Form(this)->addRow(check);
  return check;
}

// Shows the colour as a 24×12 swatch icon. It is called again after each pick so the button tracks
// the stored colour.
void TSchemePopup::ShowColor(QPushButton* button, TColor color) {
  QPixmap swatch(24, 12);
  swatch.fill(ToQColor(color));
  button->setIcon(QIcon(swatch));
}

// Adds the font, colour, style and text-style rows, each filled from `style`. Style() later reads
// them back.
void TSchemePopup::AddStyle(const TStyleChoice& style, const std::vector<std::string>& textStyles,
                            platform::IDialogs& dialogs) {
  QFormLayout* form = Form(this);
  FontNameBox = new QComboBox(this);
  FontNameBox->addItems(QFontDatabase::families());
  // A font this screen lacks ("Courier New" here) is still offered, so OK keeps it.
  const QString fontName = QString::fromStdString(style.FontName);
  // A font name missing from the family list is inserted at the top, so it stays selected and
  // Style() returns it unchanged.
  if (!fontName.isEmpty() && FontNameBox->findText(fontName) < 0)
    FontNameBox->insertItem(0, fontName);
  FontNameBox->setCurrentIndex(FontNameBox->findText(fontName));
  auto* nameLabel = new QLabel(tr("Font &Name:"), this);
  nameLabel->setBuddy(FontNameBox);
  form->addRow(nameLabel, FontNameBox);
  FontSizeBox = new QComboBox(this);
  for (int size : StyleFontSizes()) FontSizeBox->addItem(QString::number(size));
  // A size not in StyleFontSizes leaves index -1.
  FontSizeBox->setCurrentIndex(FontSizeBox->findText(QString::number(style.Size)));
  auto* sizeLabel = new QLabel(tr("Font Si&ze:"), this);
  sizeLabel->setBuddy(FontSizeBox);
  form->addRow(sizeLabel, FontSizeBox);
  DefaultFontCheck = new QCheckBox(tr("Use Default Font"), this);
  form->addRow(DefaultFontCheck);
  auto followDefault = [this] {
    FontNameBox->setEnabled(!DefaultFontCheck->isChecked());
    FontSizeBox->setEnabled(!DefaultFontCheck->isChecked());
  };
  connect(DefaultFontCheck, &QCheckBox::toggled, this, followDefault);
  DefaultFontCheck->setChecked(style.UseDefFont);
  // setChecked emits toggled only when the state changes, so for UseDefFont false the slot never
  // fires. This call makes the enabled state match the check either way.
  followDefault();

  // The colours are kept in members because each colour button's slot holds a reference to one of
  // them. A reference to a local would dangle after AddStyle returns.
  fontColor_ = style.Color;
  backColor_ = style.BackColor;
  auto colorButton = [&](const QString& label, TColor& color) {
    auto* button = new QPushButton("...", this);
    ShowColor(button, color);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(button);
    form->addRow(caption, button);
    // `dialogs` is captured by reference and must outlive the popup. Cancelling the colour dialog
    // leaves both the colour and the swatch unchanged.
    connect(button, &QPushButton::clicked, this, [this, button, &color, &dialogs] {
      platform::TColorChoice choice;
      choice.Color = ColorToRgb(color);
      if (!dialogs.ColorDialog(choice)) return;
      // The chosen value is stored as the RGB the dialog returns.
      color = choice.Color;
      ShowColor(button, color);
    });
    return button;
  };
  FontColorBut = colorButton(tr("Font &Color:"), fontColor_);
  auto* styles = new QHBoxLayout;
  BoldCheck = new QCheckBox(tr("&Bold"), this);
  ItalicCheck = new QCheckBox(tr("&Italic"), this);
  UnderlineCheck = new QCheckBox(tr("&Underline"), this);
  StrikeOutCheck = new QCheckBox(tr("&Strikeout"), this);
  BoldCheck->setChecked(style.Styles.Contains(fsBold));
  ItalicCheck->setChecked(style.Styles.Contains(fsItalic));
  UnderlineCheck->setChecked(style.Styles.Contains(fsUnderline));
  StrikeOutCheck->setChecked(style.Styles.Contains(fsStrikeOut));
  for (QCheckBox* c : {BoldCheck, ItalicCheck, UnderlineCheck, StrikeOutCheck})
    styles->addWidget(c);
  form->addRow(new QLabel(tr("Font Styles:"), this), styles);
  BackColorBut = colorButton(tr("Background &Color:"), backColor_);
  DefaultBackCheck = new QCheckBox(tr("Use Default Background"), this);
  DefaultBackCheck->setChecked(style.UseDefBack);
  form->addRow(DefaultBackCheck);
  TextStyleBox = new QComboBox(this);
  // The empty first entry stands for "no text style". An unknown name makes findText return -1,
  // and std::max turns that into 0, the empty entry.
  TextStyleBox->addItem(QString());
  for (const std::string& name : textStyles) TextStyleBox->addItem(QString::fromStdString(name));
  TextStyleBox->setCurrentIndex(
      std::max(TextStyleBox->findText(QString::fromStdString(style.TextStyle)), 0));
  auto* textStyleLabel = new QLabel(tr("Te&xt Style:"), this);
  textStyleLabel->setBuddy(TextStyleBox);
  form->addRow(textStyleLabel, TextStyleBox);
}

// Returns a default-constructed choice when FontNameBox is null. An unselected font name reads as
// "", and an unselected size reads as 0.
TStyleChoice TSchemePopup::Style() const {
  TStyleChoice style;
  if (!FontNameBox) return style;
  style.UseDefFont = DefaultFontCheck->isChecked();
  style.FontName = FontNameBox->currentIndex() >= 0 ? FontNameBox->currentText().toStdString() : "";
  style.Size = FontSizeBox->currentIndex() >= 0 ? FontSizeBox->currentText().toInt() : 0;
  style.Color = fontColor_;
  style.Styles.Set(fsBold, BoldCheck->isChecked());
  style.Styles.Set(fsItalic, ItalicCheck->isChecked());
  style.Styles.Set(fsUnderline, UnderlineCheck->isChecked());
  style.Styles.Set(fsStrikeOut, StrikeOutCheck->isChecked());
  style.UseDefBack = DefaultBackCheck->isChecked();
  style.BackColor = backColor_;
  style.TextStyle = TextStyleBox->currentText().toStdString();
  return style;
}

// Adds a header-less tree of the scheme's blocks, each item holding its block index, with
// `selected` made current when it exists.
QTreeWidget* TSchemePopup::AddBlockTree(const QString& label, const TSyntaxScheme& scheme,
                                        int selected) {
  auto* tree = new QTreeWidget(this);
  tree->setHeaderHidden(true);
  tree->setMinimumHeight(120);
  FillBlockTree(*tree, scheme, selected);
  auto* caption = new QLabel(label, this);
  platform::SetCaption(caption, tree);
  Form(this)->addRow(caption, tree);
  return tree;
}

// Returns the block index stored in the current item, or -1 when nothing is selected.
int TSchemePopup::ChosenBlock(const QTreeWidget* tree) {
  QTreeWidgetItem* item = tree->currentItem();
  return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// Checks run in this order: enabled required edits, then font name and size (only when
// DefaultFontCheck exists and is unchecked), then the Check hook. The first failure moves focus to
// the offending widget and keeps the popup open.
void TSchemePopup::OkButClick() {
  for (QLineEdit* edit : required_)
    if (edit->isEnabled() && Trimmed(edit).empty()) {
      edit->setFocus();
      return;
    }
  if (DefaultFontCheck && !DefaultFontCheck->isChecked()) {
    if (FontNameBox->currentIndex() < 0) return FontNameBox->setFocus();
    if (FontSizeBox->currentIndex() < 0) return FontSizeBox->setFocus();
  }
  if (Check)
    if (QWidget* offending = Check()) return offending->setFocus();
  accept();
}

// adjustSize runs first because the placement below uses the popup's final width and height.
bool TSchemePopup::Run() {
  adjustSize();
  if (anchor_) {
    // Just below the anchor, right-aligned with it, inside the screen's work area.
    QPoint corner = anchor_->mapToGlobal(QPoint(anchor_->width(), anchor_->height()));
    QRect area = anchor_->screen() ? anchor_->screen()->availableGeometry() : QRect();
    // For example, with the anchor's bottom-right corner at (800, 500) and a popup 300 wide, the
    // popup's top-left goes to (500, 500).
    QPoint at(corner.x() - width(), corner.y());
    if (!area.isEmpty()) {
      // The std::max keeps clamp's upper bound at or above its lower bound when the popup is wider
      // or taller than the work area. In that case the popup is pinned to the area's left or top
      // edge.
      at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
      at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
  }
  return exec() == QDialog::Accepted;
}

// ---- The kinds ----

bool StylePopup(QWidget* anchor, TStyleChoice& style, const std::vector<std::string>& textStyles,
                platform::IDialogs& dialogs) {
  // `style` is written only when the popup is accepted; Cancel leaves it untouched.
  TSchemePopup popup(anchor);
  popup.AddStyle(style, textStyles, dialogs);
  if (!popup.Run()) return false;
  style = popup.Style();
  return true;
}

bool DelimiterStylePopup(QWidget* anchor, const QString& label, std::string& delimiter,
                         TStyleChoice& style, const std::vector<std::string>& textStyles,
                         platform::IDialogs& dialogs) {
  // The delimiter edit comes before the style rows, so it is the first field in the popup.
  TSchemePopup popup(anchor);
  QLineEdit* edit = popup.AddText(label, delimiter);
  popup.AddStyle(style, textStyles, dialogs);
  if (!popup.Run()) return false;
  delimiter = Trimmed(edit);
  style = popup.Style();
  return true;
}

bool PairStylePopup(QWidget* anchor, std::string& left, std::string& right, TStyleChoice& style,
                    const std::vector<std::string>& textStyles, platform::IDialogs& dialogs) {
  // Both delimiters are written back trimmed, and only on OK.
  TSchemePopup popup(anchor);
  QLineEdit* l = popup.AddText(TSchemePopup::tr("&Left Delimiter:"), left);
  QLineEdit* r = popup.AddText(TSchemePopup::tr("&Right Delimiter:"), right);
  popup.AddStyle(style, textStyles, dialogs);
  if (!popup.Run()) return false;
  left = Trimmed(l);
  right = Trimmed(r);
  style = popup.Style();
  return true;
}

bool TextPopup(QWidget* anchor, const QString& label, std::string& text) {
  // The text is written back trimmed, and only on OK.
  TSchemePopup popup(anchor);
  QLineEdit* edit = popup.AddText(label, text);
  if (!popup.Run()) return false;
  text = Trimmed(edit);
  return true;
}

bool TextPairPopup(QWidget* anchor, std::string& prefix, std::string& suffix) {
  // The prefix and suffix are written back trimmed, and only on OK.
  TSchemePopup popup(anchor);
  QLineEdit* p = popup.AddText(TSchemePopup::tr("Prefix:"), prefix);
  QLineEdit* s = popup.AddText(TSchemePopup::tr("Suffix:"), suffix);
  if (!popup.Run()) return false;
  prefix = Trimmed(p);
  suffix = Trimmed(s);
  return true;
}

bool BlockDelimiterPopup(QWidget* anchor, TDelimiters& delimiters) {
  // All three delimiter fields are replaced together on OK, and none on Cancel.
  TSchemePopup popup(anchor);
  QLineEdit* l = popup.AddText(TSchemePopup::tr("&Left Delimiter:"), delimiters.LeftDelimiter);
  QLineEdit* r = popup.AddText(TSchemePopup::tr("&Right Delimiter:"), delimiters.RightDelimiter);
  QCheckBox* part =
      popup.AddCheck(TSchemePopup::tr("Are &part of block"), delimiters.DelimitersArePartOfBlock);
  if (!popup.Run()) return false;
  delimiters.LeftDelimiter = Trimmed(l);
  delimiters.RightDelimiter = Trimmed(r);
  delimiters.DelimitersArePartOfBlock = part->isChecked();
  return true;
}

bool BlockPopup(QWidget* anchor, const TSyntaxScheme& scheme, int block, std::string& name,
                int& parentIndex, bool parentEnabled) {
  // `block` -1 means a new block, which skips the CanBeParent test. With `parentEnabled` false,
  // the tree is disabled, any parent passes, and `parentIndex` is left as it was.
  TSchemePopup popup(anchor);
  QLineEdit* edit = popup.AddText(TSchemePopup::tr("&Block:"), name);
  QTreeWidget* tree = popup.AddBlockTree(TSchemePopup::tr("&Parent:"), scheme, parentIndex);
  tree->setEnabled(parentEnabled);
  // The hook captures the locals by reference. This holds only because Run() finishes before this
  // function returns.
  popup.Check = [&]() -> QWidget* {
    if (!parentEnabled) return nullptr;
    int parent = TSchemePopup::ChosenBlock(tree);
    if (parent < 0) return tree;
    if (block >= 0 && !CanBeParent(scheme, block, parent)) return tree;
    return nullptr;
  };
  if (!popup.Run()) return false;
  name = Trimmed(edit);
  if (parentEnabled) parentIndex = TSchemePopup::ChosenBlock(tree);
  return true;
}

bool CopyBlockPopup(QWidget* anchor, const TSyntaxScheme& source, const TSyntaxScheme& scheme,
                    int& sourceIndex, int& parentIndex) {
  // Builds a custom layout: a list of the source scheme's block names, with no row preselected,
  // beside a tree of the target scheme preselected at block 0. OK requires a row in both.
  TSchemePopup popup(anchor);
  auto* blocks = new QListWidget(&popup);
  for (const TSyntaxBlock& b : source.SyntaxBlocks) blocks->addItem(QString::fromStdString(b.Name));
  blocks->setCurrentRow(-1);
  auto* caption = new QLabel(TSchemePopup::tr("&Select block:"), &popup);
  platform::SetCaption(caption, blocks);
  auto* side = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(caption);
  left->addWidget(blocks);
  side->addLayout(left);
  // The list and its caption are added as one full-width row of the popup's form.
  Form(&popup)->addRow(side);
  QTreeWidget* tree = popup.AddBlockTree(TSchemePopup::tr("&Parent:"), scheme, 0);
  popup.Check = [&]() -> QWidget* {
    if (blocks->currentRow() < 0) return blocks;
    if (TSchemePopup::ChosenBlock(tree) < 0) return tree;
    return nullptr;
  };
  if (!popup.Run()) return false;
  sourceIndex = blocks->currentRow();
  parentIndex = TSchemePopup::ChosenBlock(tree);
  return true;
}

}  // namespace quorel
