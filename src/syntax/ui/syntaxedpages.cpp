// The scheme editor's seven block pages: every control is bound to a property of the selected
// block of the working copy and writes to it at once.
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/vrelerror.h"
#include "platform/qt/spokennames.h"
#include "syntax/commatext.h"
#include "syntax/keywordlist.h"
#include "syntax/schemevalues.h"
#include "syntax/ui/schemepopups.h"
#include "syntax/ui/syntaxedform.h"

namespace quorel {

namespace {

// A label whose "&" letter moves the focus to `buddy`.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
  // The label is created as a child of `parent` so that widget owns it; the focus link itself is
  // made by `platform::SetCaption`.
  auto* label = new QLabel(text, parent);
  platform::SetCaption(label, buddy);
  return label;
}

// The operations every rule list has, over a list of `Item`s of the selected block: `items`
// returns that list, `text` shows an item, `edit` runs its popup on a copy (kept on OK).
template <typename Item>
void BindItems(TTokenListOps& ops, std::function<std::vector<Item>&()> items,
               std::function<std::string(const Item&)> text,
               std::function<bool(QWidget*, Item&)> edit) {
  // Each operation calls `items()` again instead of keeping a reference, so after the selected
  // block changes the same ops work on the new block's list without being bound again.
  auto at = [items](int i) -> Item& { return items()[static_cast<size_t>(i)]; };
  ops.Count = [items] { return static_cast<int>(items().size()); };
  ops.Text = [at, text](int i) { return text(at(i)); };
  ops.Used = [at](int i) { return at(i).UseToken; };
  ops.SetUsed = [at](int i, bool on) { at(i).UseToken = on; };
  // The popup edits a default-constructed item, and it is appended only when `edit` returns true,
  // so a cancelled popup leaves the list unchanged.
  ops.Add = [items, edit](QWidget* anchor) {
    Item item;
    if (!edit(anchor, item)) return false;
    items().push_back(item);
    return true;
  };
  // The popup works on a copy, and the copy is written back only on OK, so a cancelled edit keeps
  // the stored item exactly as it was.
  ops.Edit = [at, edit](QWidget* anchor, int i) {
    Item item = at(i);
    if (!edit(anchor, item)) return false;
    at(i) = item;
    return true;
  };
  // There is no bounds check here, so the caller must pass a row inside the list.
  ops.Remove = [items](int i) { items().erase(items().begin() + i); };
  // The item is copied before it is erased, and `to` counts positions in the list after the erase.
  // For example, [A,B,C] moved from 0 to 2 becomes [B,C] and then [B,C,A].
  ops.Move = [items](int from, int to) {
    Item item = items()[static_cast<size_t>(from)];
    items().erase(items().begin() + from);
    items().insert(items().begin() + to, item);
  };
}

std::string PairText(const std::string& left, const std::string& right) {
  const QString text = QCoreApplication::translate("quorel::TSyntaxEdForm", "%1 and %2");
  return text.arg(QString::fromStdString(left), QString::fromStdString(right)).toStdString();
}

// Top alignment keeps the rows packed at the top of the page instead of spread over its height.
QGridLayout* Grid(QWidget* page) {
  auto* grid = new QGridLayout(page);
  grid->setAlignment(Qt::AlignTop);
  return grid;
}

}  // namespace

// The member pointer picks the flag, and `Block()` is called on every load and every toggle, so
// the box always reads and writes the currently selected block. The (box, flag) pair is kept in
// `checks_` so that boxes sharing a flag can be kept in step.
QCheckBox* TSyntaxEdForm::BoundCheck(const QString& text, bool TSyntaxBlockProps::*flag,
                                     QWidget* parent) {
  auto* check = new QCheckBox(text, parent);
  loaders_.push_back([this, check, flag] { check->setChecked(Block().*flag); });
  checks_.push_back({check, flag});
  connect(check, &QCheckBox::toggled, this, [this, flag](bool on) {
    // Toggles caused by the loaders, or by the syncing loop below, must not write back to the
    // block or report a change.
    if (filling_) return;
    Block().*flag = on;
    // Another box may show the same flag ("Use MetaSymbol" and "for Escapes").
    filling_ = true;
    for (auto& [other, otherFlag] : checks_)
      if (otherFlag == flag) other->setChecked(on);
    filling_ = false;
    Changed();
  });
  return check;
}

// The field is resolved through `Block()` only when the button is clicked, so the button follows
// whichever block is selected at that moment.
QPushButton* TSyntaxEdForm::StyleButton(int TSyntaxBlockProps::*field, QWidget* parent) {
  auto* button = new QPushButton(tr("Style..."), parent);
  connect(button, &QPushButton::clicked, this,
          [this, button, field] { EditStyle(button, Block().*field); });
  return button;
}

// The current style is read from the font table of `work_`, and it is written back only when the
// popup returns OK. `fontId` refers to the block's own field, not to a copy, so `SetFieldStyle`
// receives the real field. Returns false on cancel, with nothing changed.
bool TSyntaxEdForm::EditStyle(QWidget* anchor, int& fontId) {
  TStyleChoice style = StyleOfField(work_, Block(), fontId);
  if (!StylePopup(anchor, style, TextStyleNames, *services_.Dialogs)) return false;
  SetFieldStyle(work_, Block(), fontId, style, DefaultFontName, DefaultFontSize);
  FillPages();  // lists sharing the style are drawn in it
  return true;
}

// A negative id, or an id missing from the font table, gives nullptr, so no font is supplied for
// that item.
const TFont* TSyntaxEdForm::FontOf(int fontId) const {
  const TAttrItem* entry = fontId >= 0 ? work_.FontTable.Find(fontId) : nullptr;
  return entry ? &entry->Font : nullptr;
}

// Falls back to `clWindow` when there is no entry or when the entry keeps the default background.
// Otherwise it uses the entry's own colour.
TColor TSyntaxEdForm::BackOf(int fontId) const {
  const TAttrItem* entry = fontId >= 0 ? work_.FontTable.Find(fontId) : nullptr;
  return entry && !entry->UseDefBack ? entry->BackColor : clWindow;
}

// Adds to the generic list ops a font and a background looked up from each item's `FontID`, so
// every row is drawn in its own style. Any change made through the editor is reported through
// `Changed`.
template <typename Item>
void TSyntaxEdForm::BindStyledItems(TTokenListEditor* editor,
                                    std::function<std::vector<Item>&()> items,
                                    std::function<std::string(const Item&)> text,
                                    std::function<bool(QWidget*, Item&)> edit) {
  BindItems<Item>(editor->Ops, items, text, edit);
  editor->Ops.Font = [this, items](int i) {
    return FontOf(items()[static_cast<size_t>(i)].FontID);
  };
  editor->Ops.Back = [this, items](int i) {
    return BackOf(items()[static_cast<size_t>(i)].FontID);
  };
  editor->OnChange = [this] { Changed(); };
}

// `items` resolves the member pointer on the selected block at each call. The edit lambda receives
// the copy made by Add or Edit, so a `FontID` written by `SetFieldStyle` reaches the list only
// through the `true` returned afterwards.
void TSyntaxEdForm::BindLineTokens(TTokenListEditor* editor,
                                   TLineTokenList TSyntaxBlockProps::*list, const QString& label,
                                   bool withStyle) {
  std::function<TLineTokenList&()> items = [this, list]() -> TLineTokenList& {
    return Block().*list;
  };
  BindStyledItems<TLineToken>(
      editor, items, [](const TLineToken& t) { return t.LeftDelimiter; },
      [this, label, withStyle](QWidget* anchor, TLineToken& token) {
        // Without style, only the left delimiter is edited, and the item keeps whatever `FontID`
        // it already had.
        if (!withStyle) return TextPopup(anchor, label, token.LeftDelimiter);
        TStyleChoice style = StyleOfField(work_, Block(), token.FontID);
        if (!DelimiterStylePopup(anchor, label, token.LeftDelimiter, style, TextStyleNames,
                                 *services_.Dialogs))
          return false;
        SetFieldStyle(work_, Block(), token.FontID, style, DefaultFontName, DefaultFontSize);
        return true;
      });
}

// Same binding as `BindLineTokens`, but each item is a left/right pair, shown through `PairText`
// and edited with a pair popup.
void TSyntaxEdForm::BindBlockTokens(TTokenListEditor* editor,
                                    TBlockTokenList TSyntaxBlockProps::*list, bool withStyle) {
  std::function<TBlockTokenList&()> items = [this, list]() -> TBlockTokenList& {
    return Block().*list;
  };
  BindStyledItems<TBlockToken>(
      editor, items,
      [](const TBlockToken& t) { return PairText(t.LeftDelimiter, t.RightDelimiter); },
      [this, withStyle](QWidget* anchor, TBlockToken& token) {
        if (!withStyle) return TextPairPopup(anchor, token.LeftDelimiter, token.RightDelimiter);
        TStyleChoice style = StyleOfField(work_, Block(), token.FontID);
        if (!PairStylePopup(anchor, token.LeftDelimiter, token.RightDelimiter, style,
                            TextStyleNames, *services_.Dialogs))
          return false;
        SetFieldStyle(work_, Block(), token.FontID, style, DefaultFontName, DefaultFontSize);
        return true;
      });
}

// The tabs are numbered 1 to 7 with "&", so each page can be reached by its digit.
void TSyntaxEdForm::CreateBlockPages() {
  BlockPages = new QTabWidget(this);
  BlockPages->addTab(CreateCommonPage(), tr("&1. Common"));
  BlockPages->addTab(CreateCommentsPage(), tr("&2. Comments"));
  BlockPages->addTab(CreateFullLinePage(), tr("&3. FullLine"));
  BlockPages->addTab(CreateStringsPage(), tr("&4. Strings"));
  BlockPages->addTab(CreateNumbersPage(), tr("&5. Numbers"));
  BlockPages->addTab(CreateIdentifiersPage(), tr("&6. Identifiers"));
  BlockPages->addTab(CreateKeywordsPage(), tr("&7. Keywords"));
}

QWidget* TSyntaxEdForm::CreateCommonPage() {
  auto* page = new QWidget;
  QGridLayout* grid = Grid(page);
  BlockDelimitersList = new TTokenListEditor(page);
  grid->addWidget(BuddyLabel(tr("Block &Delimiters:"), BlockDelimitersList->List, page), 0, 0, 1,
                  3);
  // Block delimiters carry no style, so they use the plain binding without font or background.
  BindItems<TDelimiters>(
      BlockDelimitersList->Ops, [this]() -> TDelimitersList& { return Block().BlockDelimiters; },
      [](const TDelimiters& d) { return PairText(d.LeftDelimiter, d.RightDelimiter); },
      [](QWidget* anchor, TDelimiters& d) { return BlockDelimiterPopup(anchor, d); });
  BlockDelimitersList->OnChange = [this] { Changed(); };
  // The loader refills from row 0 each time, so the list shows the newly selected block's
  // delimiters.
  loaders_.push_back([this] { BlockDelimitersList->Refill(0); });
  // The block at index 0 cannot have its delimiters edited here. The same index also disables the
  // Edit and Remove block buttons in `UpdateEnabling`.
  enablers_.push_back({BlockDelimitersList, [this] { return selected_ != 0; }});
  grid->addWidget(BlockDelimitersList, 1, 0, 1, 3);
  CaseSensitiveCheck = BoundCheck(tr("&Case Sensitive"), &TSyntaxBlockProps::CaseSensitive, page);
  grid->addWidget(CaseSensitiveCheck, 2, 0);
  MetaSymbolCheck = BoundCheck(tr("Use &MetaSymbol"), &TSyntaxBlockProps::UseMetaSymbol, page);
  // At most one character is allowed, and an empty field stands for '\0' in the block.
  MetaSymbolEdit = new QLineEdit(page);
  MetaSymbolEdit->setMaxLength(1);
  MetaSymbolEdit->setMaximumWidth(30);
  platform::SetSpokenName(MetaSymbolEdit, tr("MetaSymbol"));
  loaders_.push_back([this] {
    char c = Block().MetaSymbol;
    // A '\0' meta symbol is shown as an empty field rather than as a control character.
    MetaSymbolEdit->setText(c ? QString(QChar::fromLatin1(c)) : QString());
  });
  // `textEdited` fires only for user typing, not for the loader's `setText`, so this handler needs
  // no `filling_` check.
  connect(MetaSymbolEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    // `toLatin1` turns a character outside Latin-1 into '?', and that '?' is what gets stored.
    QByteArray bytes = text.toLatin1();
    Block().MetaSymbol = bytes.isEmpty() ? '\0' : bytes[0];
  });
  enablers_.push_back({MetaSymbolEdit, [this] { return Block().UseMetaSymbol; }});
  grid->addWidget(MetaSymbolCheck, 3, 0);
  grid->addWidget(MetaSymbolEdit, 3, 1);
  // "for Escapes" shows the same flag as "Use MetaSymbol".
  EscapesCheck = BoundCheck(tr("for &Escapes"), &TSyntaxBlockProps::UseMetaSymbol, page);
  grid->addWidget(EscapesCheck, 4, 1);
  // Wrapping with the meta symbol only matters while a meta symbol is used, so the box follows
  // `UseMetaSymbol`.
  WrapLinesCheck =
      BoundCheck(tr("to &Wrap Long Lines"), &TSyntaxBlockProps::UseMetaToWrapLines, page);
  enablers_.push_back({WrapLinesCheck, [this] { return Block().UseMetaSymbol; }});
  grid->addWidget(WrapLinesCheck, 5, 1);
  TextStyleBut = StyleButton(&TSyntaxBlockProps::FIText, page);
  grid->addWidget(BuddyLabel(tr("Plain &Text:"), TextStyleBut, page), 6, 0);
  grid->addWidget(TextStyleBut, 6, 1);
  // Symbols get their own style button, which is enabled only while symbols are highlighted.
  SymbolsCheck = BoundCheck(tr("Highlight S&ymbols"), &TSyntaxBlockProps::UseSymbols, page);
  SymbolStyleBut = StyleButton(&TSyntaxBlockProps::FISymbol, page);
  enablers_.push_back({SymbolStyleBut, [this] { return Block().UseSymbols; }});
  grid->addWidget(SymbolsCheck, 7, 0);
  grid->addWidget(SymbolStyleBut, 7, 1);
  return page;
}

// With no master, as on the FullLine page, the list depends only on `own`. Example: `UseComments`
// off and `UseSingleLineComments` on disables both the switch and its list.
void TSyntaxEdForm::PlaceSwitchedList(QGridLayout* grid, int row, QCheckBox* check,
                                      TTokenListEditor* list, bool TSyntaxBlockProps::*master,
                                      bool TSyntaxBlockProps::*own) {
  // The switch on one row, its list under it; the list works while both switches are on.
  platform::SetSpokenName(list->List, check->text());
  grid->addWidget(check, row, 0, 1, 3);
  grid->addWidget(list, row + 1, 0, 1, 3);
  // Each block switch refills the list from row 0.
  loaders_.push_back([list] { list->Refill(0); });
  if (master) enablers_.push_back({check, [this, master] { return Block().*master; }});
  enablers_.push_back(
      {list, [this, master, own] { return (!master || Block().*master) && Block().*own; }});
}

QWidget* TSyntaxEdForm::CreateCommentsPage() {
  auto* page = new QWidget;
  QGridLayout* grid = Grid(page);
  // Row 0 holds the master switch. Single-line comments take rows 1–2 and multi-line comments take
  // rows 3–4.
  CommentsCheck = BoundCheck(tr("Highlight &Comments"), &TSyntaxBlockProps::UseComments, page);
  grid->addWidget(CommentsCheck, 0, 0);
  SingleLineCommentsCheck =
      BoundCheck(tr("S&ingle-line Comments"), &TSyntaxBlockProps::UseSingleLineComments, page);
  SingleLineCommentsList = new TTokenListEditor(page);
  // Single-line comments have only a left delimiter, so they are line tokens.
  BindLineTokens(SingleLineCommentsList, &TSyntaxBlockProps::SingleLineCommentDelimiters,
                 tr("&Delimiter:"), true);
  PlaceSwitchedList(grid, 1, SingleLineCommentsCheck, SingleLineCommentsList,
                    &TSyntaxBlockProps::UseComments, &TSyntaxBlockProps::UseSingleLineComments);
  MultiLineCommentsCheck =
      BoundCheck(tr("&Multi-line Comments"), &TSyntaxBlockProps::UseMultiLineComments, page);
  MultiLineCommentsList = new TTokenListEditor(page);
  // Multi-line comments need both an opening and a closing delimiter, so they are block tokens.
  BindBlockTokens(MultiLineCommentsList, &TSyntaxBlockProps::MultiLineCommentDelimiters, true);
  PlaceSwitchedList(grid, 3, MultiLineCommentsCheck, MultiLineCommentsList,
                    &TSyntaxBlockProps::UseComments, &TSyntaxBlockProps::UseMultiLineComments);
  return page;
}

QWidget* TSyntaxEdForm::CreateFullLinePage() {
  auto* page = new QWidget;
  QGridLayout* grid = Grid(page);
  FullLineCommentsCheck =
      BoundCheck(tr("&Full-line Comments"), &TSyntaxBlockProps::UseFullLineComments, page);
  FullLineCommentsList = new TTokenListEditor(page);
  BindLineTokens(FullLineCommentsList, &TSyntaxBlockProps::FullLineCommentDelimiters,
                 tr("&Delimiter:"), true);
  // There is no master switch on this page, so the list follows only `UseFullLineComments`.
  PlaceSwitchedList(grid, 0, FullLineCommentsCheck, FullLineCommentsList, nullptr,
                    &TSyntaxBlockProps::UseFullLineComments);
  DirectivesCheck =
      BoundCheck(tr("Highlight &Directives"), &TSyntaxBlockProps::UseLineDirectives, page);
  grid->addWidget(DirectivesCheck, 2, 0, 1, 3);
  DirectivePrefixEdit = new QLineEdit(page);
  grid->addWidget(BuddyLabel(tr("Prefix:"), DirectivePrefixEdit, page), 3, 0);
  // The directive prefix is limited to 64 characters.
  DirectivePrefixEdit->setMaxLength(64);
  loaders_.push_back([this] {
    DirectivePrefixEdit->setText(QString::fromStdString(Block().LineDirectivePrefix));
  });
  connect(DirectivePrefixEdit, &QLineEdit::textEdited, this,
          [this](const QString& text) { Block().LineDirectivePrefix = text.toStdString(); });
  grid->addWidget(DirectivePrefixEdit, 3, 1);
  DirectiveStyleBut = StyleButton(&TSyntaxBlockProps::FIDirective, page);
  grid->addWidget(DirectiveStyleBut, 3, 2);
  // The prefix field and its style button share one condition: they are enabled only while
  // directives are highlighted.
  for (QWidget* w :
       {static_cast<QWidget*>(DirectivePrefixEdit), static_cast<QWidget*>(DirectiveStyleBut)})
    enablers_.push_back({w, [this] { return Block().UseLineDirectives; }});
  return page;
}

QWidget* TSyntaxEdForm::CreateStringsPage() {
  auto* page = new QWidget;
  QGridLayout* grid = Grid(page);
  // Both string lists hold left/right delimiter pairs, even the single-line one.
  StringsCheck = BoundCheck(tr("Highlight Strin&gs"), &TSyntaxBlockProps::UseStrings, page);
  grid->addWidget(StringsCheck, 0, 0);
  SingleLineStringsCheck =
      BoundCheck(tr("S&ingle-line Strings"), &TSyntaxBlockProps::UseSingleLineStrings, page);
  SingleLineStringsList = new TTokenListEditor(page);
  BindBlockTokens(SingleLineStringsList, &TSyntaxBlockProps::SingleLineStringDelimiters, true);
  PlaceSwitchedList(grid, 1, SingleLineStringsCheck, SingleLineStringsList,
                    &TSyntaxBlockProps::UseStrings, &TSyntaxBlockProps::UseSingleLineStrings);
  MultiLineStringsCheck =
      BoundCheck(tr("&Multi-line Strings"), &TSyntaxBlockProps::UseMultiLineStrings, page);
  MultiLineStringsList = new TTokenListEditor(page);
  BindBlockTokens(MultiLineStringsList, &TSyntaxBlockProps::MultiLineStringDelimiters, true);
  PlaceSwitchedList(grid, 3, MultiLineStringsCheck, MultiLineStringsList,
                    &TSyntaxBlockProps::UseStrings, &TSyntaxBlockProps::UseMultiLineStrings);
  return page;
}

QGroupBox* TSyntaxEdForm::SpecialGroup(QWidget* page, QRadioButton*& prefix, QRadioButton*& suffix,
                                       QRadioButton*& pair, const std::function<void()>& chosen) {
  // tr(" Special: ") chooses which list of prefixes, suffixes or pairs the page shows.
  auto* special = new QGroupBox(tr(" Special: "), page);
  // The caller takes this `QVBoxLayout` back through `special->layout()` to add its own check
  // boxes and list under the radios.
  auto* box = new QVBoxLayout(special);
  prefix = new QRadioButton(tr("with &prefix"), special);
  suffix = new QRadioButton(tr("with su&ffix"), special);
  pair = new QRadioButton(tr("w&ith prefix && suffix"), special);
  // The first radio is checked before any handler is connected, so `chosen` is not called during
  // construction. The callers create `NumListCheck` and `IdentListCheck` only after this returns.
  prefix->setChecked(true);
  auto* radios = new QHBoxLayout;
  // The radios share the group box as parent, so they are mutually exclusive.
  for (QRadioButton* r : {prefix, suffix, pair}) {
    radios->addWidget(r);
    // A switch emits `toggled` twice, once off for the old radio and once on for the new one.
    // Acting only on `on` rebinds the list once.
    connect(r, &QRadioButton::toggled, this, [chosen](bool on) {
      if (on) chosen();
    });
  }
  box->addLayout(radios);
  return special;
}

void TSyntaxEdForm::BindCurrentNumberList() {
  // The radio buttons choose which list and flags the page shows.
  TSyntaxBlock& b = Block();
  // The previous value is restored rather than cleared, because this also runs as a loader inside
  // `FillPages`, which still has `filling_` set.
  const bool wasFilling = filling_;
  filling_ = true;
  if (NumPairRadio->isChecked()) {
    NumListCheck->setText(tr("with prefix&es and suffixes"));
    NumListCheck->setChecked(b.UsePrefixedSuffixedNumbers);
    NumExtraCheck->setText(tr("use &composition of P && S"));
    NumExtraCheck->setChecked(b.UsePSNumComposition);
    NumExtraCheck->show();
    // Pairs are bound without a style popup. Calling the binder again replaces every op of
    // `NumList`, so it now edits this list of the selected block.
    BindBlockTokens(NumList, &TSyntaxBlockProps::NumPrefixesSuffixes, false);
  } else {
    bool prefix = NumPrefixRadio->isChecked();
    NumListCheck->setText(prefix ? tr("with prefix&es") : tr("with suffix&es"));
    NumListCheck->setChecked(prefix ? b.UsePrefixedNumbers : b.UseSuffixedNumbers);
    NumExtraCheck->setText(tr("multiple suffixes allo&wed"));
    NumExtraCheck->setChecked(b.UseMultipleNumSuffixes);
    // The extra box only applies to suffixes, so it is hidden in prefix mode.
    NumExtraCheck->setVisible(!prefix);
    BindLineTokens(NumList,
                   prefix ? &TSyntaxBlockProps::NumPrefixes : &TSyntaxBlockProps::NumSuffixes,
                   prefix ? tr("Prefix:") : tr("Suffix:"), false);
  }
  // The list's spoken name follows the changed check text.
  platform::SetSpokenName(NumList->List, NumListCheck->text());
  NumList->Refill(0);
  filling_ = wasFilling;
}

QWidget* TSyntaxEdForm::CreateNumbersPage() {
  auto* page = new QWidget;
  QGridLayout* grid = Grid(page);
  NumbersCheck = BoundCheck(tr("Highlight N&umbers"), &TSyntaxBlockProps::UseNumbers, page);
  grid->addWidget(NumbersCheck, 0, 0, 1, 2);
  const QString labels[] = {tr("Inte&gers:"), tr("Floa&ts:"), tr("&Hexadecimal:")};
  int TSyntaxBlockProps::*fields[] = {&TSyntaxBlockProps::FIIntNum, &TSyntaxBlockProps::FIFloatNum,
                                      &TSyntaxBlockProps::FIHexNum};
  QPushButton** buttons[] = {&IntegerStyleBut, &FloatStyleBut, &HexStyleBut};
  // Each number kind gets a labelled style button that is enabled only while numbers are
  // highlighted.
  for (int i = 0; i < 3; ++i) {
    *buttons[i] = StyleButton(fields[i], page);
    grid->addWidget(BuddyLabel(labels[i], *buttons[i], page), 1 + i, 0);
    grid->addWidget(*buttons[i], 1 + i, 1);
    enablers_.push_back({*buttons[i], [this] { return Block().UseNumbers; }});
  }
  QGroupBox* special = SpecialGroup(page, NumPrefixRadio, NumSuffixRadio, NumPairRadio,
                                    [this] { BindCurrentNumberList(); });
  // `SpecialGroup` builds the group with a `QVBoxLayout`, which is what this cast relies on.
  auto* box = static_cast<QVBoxLayout*>(special->layout());
  // Texts as the prefix list (the first shown) has them, until a block is shown.
  NumListCheck = new QCheckBox(tr("with prefix&es"), special);
  NumExtraCheck = new QCheckBox(tr("multiple suffixes allo&wed"), special);
  // The flag written is chosen by the radio checked at toggle time, the same choice
  // `BindCurrentNumberList` used to show it.
  connect(NumListCheck, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    TSyntaxBlock& b = Block();
    (NumPairRadio->isChecked()     ? b.UsePrefixedSuffixedNumbers
     : NumPrefixRadio->isChecked() ? b.UsePrefixedNumbers
                                   : b.UseSuffixedNumbers) = on;
    Changed();
  });
  connect(NumExtraCheck, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    (NumPairRadio->isChecked() ? Block().UsePSNumComposition : Block().UseMultipleNumSuffixes) = on;
    Changed();
  });
  box->addWidget(NumListCheck);
  box->addWidget(NumExtraCheck);
  NumList = new TTokenListEditor(special, false);
  platform::SetSpokenName(NumList->List, NumListCheck->text());
  box->addWidget(NumList);
  // Loading a block rebinds the list to the current radio's list, then refills it and sets the
  // check boxes.
  loaders_.push_back([this] { BindCurrentNumberList(); });
  // The whole special group, with its radios, follows `UseNumbers`.
  enablers_.push_back({special, [this] { return Block().UseNumbers; }});
  grid->addWidget(special, 4, 0, 1, 2);
  return page;
}

// Works the same way as `BindCurrentNumberList`, without the extra check box. `filling_` stops the
// check's handler from writing while it is set from the block.
void TSyntaxEdForm::BindCurrentIdentList() {
  TSyntaxBlock& b = Block();
  const bool wasFilling = filling_;
  filling_ = true;
  if (IdentPairRadio->isChecked()) {
    IdentListCheck->setText(tr("with prefix&es and suffixes"));
    IdentListCheck->setChecked(b.UsePrefixedSuffixedIdentifiers);
    BindBlockTokens(IdentList, &TSyntaxBlockProps::IdentPrefixesSuffixes, false);
  } else {
    bool prefix = IdentPrefixRadio->isChecked();
    IdentListCheck->setText(prefix ? tr("with prefix&es") : tr("with suffix&es"));
    IdentListCheck->setChecked(prefix ? b.UsePrefixedIdentifiers : b.UseSuffixedIdentifiers);
    BindLineTokens(IdentList,
                   prefix ? &TSyntaxBlockProps::IdentPrefixes : &TSyntaxBlockProps::IdentSuffixes,
                   prefix ? tr("Prefix:") : tr("Suffix:"), false);
  }
  platform::SetSpokenName(IdentList->List, IdentListCheck->text());
  IdentList->Refill(0);
  filling_ = wasFilling;
}

QWidget* TSyntaxEdForm::CreateIdentifiersPage() {
  auto* page = new QWidget;
  QGridLayout* grid = Grid(page);
  IdentifiersCheck =
      BoundCheck(tr("Highlight Iden&tifiers"), &TSyntaxBlockProps::UseIdentifiers, page);
  IdentifierStyleBut = StyleButton(&TSyntaxBlockProps::FIIdentifier, page);
  grid->addWidget(IdentifiersCheck, 0, 0);
  grid->addWidget(IdentifierStyleBut, 0, 1);
  QGroupBox* special = SpecialGroup(page, IdentPrefixRadio, IdentSuffixRadio, IdentPairRadio,
                                    [this] { BindCurrentIdentList(); });
  auto* box = static_cast<QVBoxLayout*>(special->layout());
  // The initial text matches the prefix radio checked by `SpecialGroup`.
  IdentListCheck = new QCheckBox(tr("with prefix&es"), special);
  // The flag written is chosen by whichever radio is checked when the box toggles.
  connect(IdentListCheck, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    TSyntaxBlock& b = Block();
    (IdentPairRadio->isChecked()     ? b.UsePrefixedSuffixedIdentifiers
     : IdentPrefixRadio->isChecked() ? b.UsePrefixedIdentifiers
                                     : b.UseSuffixedIdentifiers) = on;
    Changed();
  });
  box->addWidget(IdentListCheck);
  IdentList = new TTokenListEditor(special, false);
  platform::SetSpokenName(IdentList->List, IdentListCheck->text());
  box->addWidget(IdentList);
  // Each loaded block rebinds and refills the list for the current radio.
  loaders_.push_back([this] { BindCurrentIdentList(); });
  grid->addWidget(special, 1, 0, 1, 2);
  FirstCharsBut = new QPushButton("...", page);
  OtherCharsBut = new QPushButton("...", page);
  // A button takes its name from its own text, "...", rather than from a buddy label.
  platform::SetSpokenName(FirstCharsBut, tr("First Symbol CharSet"));
  platform::SetSpokenName(OtherCharsBut, tr("Other Symbols CharSet"));
  grid->addWidget(BuddyLabel(tr("First Symbol CharSet:"), FirstCharsBut, page), 2, 0);
  grid->addWidget(FirstCharsBut, 2, 1);
  grid->addWidget(BuddyLabel(tr("Other Symbols CharSet:"), OtherCharsBut, page), 3, 0);
  grid->addWidget(OtherCharsBut, 3, 1);
  // The char set is shown as text, and it is parsed back only when the popup returns OK. A
  // cancelled popup leaves the set unchanged.
  auto charSet = [this](QPushButton* button, TCharSet TSyntaxBlockProps::*field) {
    connect(button, &QPushButton::clicked, this, [this, button, field] {
      std::string text = CharSetToText(Block().*field);
      if (TextPopup(button, tr("&CharSet:"), text)) Block().*field = CharSetFromText(text);
    });
  };
  charSet(FirstCharsBut, &TSyntaxBlockProps::FirstIdentChars);
  charSet(OtherCharsBut, &TSyntaxBlockProps::OtherIdentChars);
  // The style button, the special group and both char-set buttons are enabled only while
  // identifiers are highlighted.
  for (QWidget* w : {static_cast<QWidget*>(IdentifierStyleBut), static_cast<QWidget*>(special),
                     static_cast<QWidget*>(FirstCharsBut), static_cast<QWidget*>(OtherCharsBut)})
    enablers_.push_back({w, [this] { return Block().UseIdentifiers; }});
  return page;
}

QWidget* TSyntaxEdForm::CreateKeywordsPage() {
  auto* page = new QWidget;
  QGridLayout* grid = Grid(page);
  KeywordsCheck = BoundCheck(tr("Highlight &Keywords:"), &TSyntaxBlockProps::UseKeywords, page);
  grid->addWidget(KeywordsCheck, 0, 0, 1, 2);
  auto* sets = new QGroupBox(tr(" Sets: "), page);
  auto* setsBox = new QVBoxLayout(sets);
  KeywordSetsList = new TTokenListEditor(sets);
  platform::SetSpokenName(KeywordSetsList->List, tr("Keyword sets"));
  // The set buttons get "&A", "&R" and "&E", while the keyword buttons below use "Ad&d", "Remo&ve"
  // and "Edi&t", so no two buttons share a shortcut letter.
  KeywordSetsList->AddBut->setText(tr("&Add"));
  KeywordSetsList->RemoveBut->setText(tr("&Remove"));
  KeywordSetsList->EditBut->setText(tr("&Edit"));
  setsBox->addWidget(KeywordSetsList);
  BindStyledItems<TKeywordSet>(
      KeywordSetsList, [this]() -> TKeywordSetList& { return Block().KeywordSets; },
      [](const TKeywordSet& set) { return set.Name; },
      [this](QWidget* anchor, TKeywordSet& set) {
        // A set's name is edited together with its style, using the same popup as delimiters.
        TStyleChoice style = StyleOfField(work_, Block(), set.FontID);
        if (!DelimiterStylePopup(anchor, tr("Set:"), set.Name, style, TextStyleNames,
                                 *services_.Dialogs))
          return false;
        SetFieldStyle(work_, Block(), set.FontID, style, DefaultFontName, DefaultFontSize);
        return true;
      });
  // Removing a set asks first.
  KeywordSetsList->Ops.Remove = [this](int i) {
    // This replaces the Remove op installed by `BindStyledItems`. The set is erased only on Yes,
    // and a No answer keeps it.
    TKeywordSetList& sets = Block().KeywordSets;
    const std::string question = tr("Do you really want to remove keyword set '%1'?")
                                     .arg(QString::fromStdString(sets[static_cast<size_t>(i)].Name))
                                     .toStdString();
    if (services_.Dialogs->MessageBox(platform::mkConfirmation, question, platform::mbYesNo) ==
        platform::mrYes)
      sets.erase(sets.begin() + i);
  };
  // A list change can change which set is current, so the keyword list is redrawn before the
  // change is reported.
  KeywordSetsList->OnChange = [this] {
    FillKeywords();
    Changed();
  };
  // Choosing another set row shows that set's keywords.
  connect(KeywordSetsList->List, &QListWidget::currentRowChanged, this, [this] { FillKeywords(); });
  loaders_.push_back([this] {
    // The set list is refilled first so that `CurrentSet` reads the new row before the keywords
    // are filled.
    KeywordSetsList->Refill(0);
    FillKeywords();
  });
  enablers_.push_back({sets, [this] { return Block().UseKeywords; }});

  auto* current = new QGroupBox(tr(" Current Keywords Set: "), page);
  auto* currentBox = new QHBoxLayout(current);
  KeywordsList = new QListWidget(current);
  platform::SetSpokenName(KeywordsList, tr("Keywords"));
  // Several keywords can be selected and removed in one go.
  KeywordsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  currentBox->addWidget(KeywordsList, 1);
  auto* buttons = new QVBoxLayout;
  AddKeywordBut = new QPushButton(tr("Ad&d"), current);
  RemoveKeywordBut = new QPushButton(tr("Remo&ve"), current);
  EditKeywordBut = new QPushButton(tr("Edi&t"), current);
  LoadKeywordsBut = new QPushButton(tr("Load"), current);
  SaveKeywordsBut = new QPushButton(tr("Save"), current);
  for (QPushButton* b :
       {AddKeywordBut, RemoveKeywordBut, EditKeywordBut, LoadKeywordsBut, SaveKeywordsBut})
    buttons->addWidget(b);
  buttons->addStretch();
  currentBox->addLayout(buttons);
  connect(AddKeywordBut, &QPushButton::clicked, this, [this] { AddKeywordClick(); });
  connect(RemoveKeywordBut, &QPushButton::clicked, this, [this] { RemoveKeywordClick(); });
  connect(EditKeywordBut, &QPushButton::clicked, this, [this] { EditKeywordClick(); });
  connect(KeywordsList, &QListWidget::itemDoubleClicked, this, [this] { EditKeywordClick(); });
  connect(LoadKeywordsBut, &QPushButton::clicked, this, [this] { LoadKeywordsClick(); });
  connect(SaveKeywordsBut, &QPushButton::clicked, this, [this] { SaveKeywordsClick(); });
  // The keyword box also needs a current set, which is why `FillKeywords` updates the enabling.
  enablers_.push_back({current, [this] { return Block().UseKeywords && CurrentSet() != nullptr; }});
  grid->addWidget(sets, 1, 0);
  grid->addWidget(current, 1, 1);
  return page;
}

TKeywordSet* TSyntaxEdForm::CurrentSet() {
  // `currentRow` is -1 when no row is current, which gives nullptr here. The pointer returned
  // points into `KeywordSets` and is invalid once that vector grows or shrinks.
  int row = KeywordSetsList->List->currentRow();
  auto& sets = Block().KeywordSets;
  return row >= 0 && row < static_cast<int>(sets.size()) ? &sets[static_cast<size_t>(row)]
                                                         : nullptr;
}

// `clear` drops the current row, so callers that want a row selected must set it after this call.
void TSyntaxEdForm::FillKeywords() {
  KeywordsList->clear();
  if (TKeywordSet* set = CurrentSet())
    for (const std::string& word : SortedKeywords(set->Keywords))
      KeywordsList->addItem(QString::fromStdString(word));
  // Enabling is recomputed because the keyword group's condition depends on `CurrentSet`.
  UpdateEnabling();
}

// Writes the rows as they stand in the widget, in widget order, back into the set as comma text.
// Does nothing without a current set.
void TSyntaxEdForm::StoreKeywords() {
  TKeywordSet* set = CurrentSet();
  if (!set) return;
  std::vector<std::string> words;
  for (int i = 0; i < KeywordsList->count(); ++i)
    words.push_back(KeywordsList->item(i)->text().toStdString());
  set->Keywords = JoinCommaText(words);
}

void TSyntaxEdForm::AddKeywordClick() {
  if (!CurrentSet()) return;
  std::string word;
  // The popup starts with an empty word, and a cancel leaves the set untouched.
  if (!TextPopup(AddKeywordBut, tr("&Keyword:"), word)) return;
  // The keyword is added to the sorted words, which are joined back into the set's text.
  std::vector<std::string> words = SortedKeywords(CurrentSet()->Keywords);
  int index = AddKeyword(words, word);
  CurrentSet()->Keywords = JoinCommaText(words);
  FillKeywords();
  // The row returned by `AddKeyword` is selected only after `FillKeywords`, since the refill
  // clears the list.
  KeywordsList->setCurrentRow(index);
}

void TSyntaxEdForm::RemoveKeywordClick() {
  // `selectedItems` returns a separate list, so deleting items while looping over it is fine.
  // Deleting a `QListWidgetItem` takes it out of the widget before the rows are stored.
  for (QListWidgetItem* item : KeywordsList->selectedItems()) delete item;
  StoreKeywords();
}

void TSyntaxEdForm::EditKeywordClick() {
  QListWidgetItem* item = KeywordsList->currentItem();
  if (!item || !CurrentSet()) return;
  std::string word = item->text().toStdString();
  // On cancel, both the list and the set stay as they were.
  if (!TextPopup(EditKeywordBut, tr("&Keyword:"), word)) return;
  // The old word leaves the list and the set first, so the edited word replaces it instead of
  // sitting beside it. Example: editing "for" to "foreach" stores the list without "for", then
  // adds "foreach".
  delete item;
  StoreKeywords();
  std::vector<std::string> words = SortedKeywords(CurrentSet()->Keywords);
  int index = AddKeyword(words, word);
  CurrentSet()->Keywords = JoinCommaText(words);
  FillKeywords();
  KeywordsList->setCurrentRow(index);
}

void TSyntaxEdForm::LoadKeywordsClick() {
  TKeywordSet* set = CurrentSet();
  if (!set) return;
  platform::TFileDialog dialog = FileDialog(tr("Load keywords").toStdString(),
                                            tr("Text files (*.txt)").toStdString(), "*.txt", "txt");
  // A cancelled file dialog returns before anything is loaded.
  if (!services_.Dialogs->OpenFileDialog(dialog)) return;
  try {
    // An `EVrelError` from loading is shown as an error message and not passed on.
    LoadKeywordList(dialog.FileName, *set, *services_.Files);
  } catch (const EVrelError& e) {
    services_.Dialogs->MessageBox(platform::mkError, e.what(), platform::mbOK);
  }
  // The list is redrawn whether or not loading failed, so it shows whatever the set holds
  // afterwards.
  FillKeywords();
}

void TSyntaxEdForm::SaveKeywordsClick() {
  TKeywordSet* set = CurrentSet();
  if (!set) return;
  platform::TFileDialog dialog = FileDialog(tr("Save keywords").toStdString(),
                                            tr("Text files (*.txt)").toStdString(), "*.txt", "txt");
  // Saving leaves the set unchanged, so the keyword list is not refilled.
  if (!services_.Dialogs->SaveFileDialog(dialog)) return;
  try {
    // An `EVrelError` from saving is reported in a message box.
    SaveKeywordList(dialog.FileName, *set, *services_.Files);
  } catch (const EVrelError& e) {
    services_.Dialogs->MessageBox(platform::mkError, e.what(), platform::mbOK);
  }
}

void TSyntaxEdForm::FillPages() {
  // With no blocks there is nothing to select, and the clamp below would have an empty range.
  if (work_.SyntaxBlocks.empty()) return;
  // Keeps the selection inside the block list. Example: with 5 blocks and `selected_` at 7 it
  // becomes 4.
  selected_ = std::clamp(selected_, 0, static_cast<int>(work_.SyntaxBlocks.size()) - 1);
  // While the loaders copy the block's values into the controls, their handlers must not write
  // back or report changes.
  filling_ = true;
  for (auto& load : loaders_) load();
  filling_ = false;
  // Enabling is done after all loaders have run, reading every condition from the newly shown
  // block.
  UpdateEnabling();
}

void TSyntaxEdForm::UpdateEnabling() {
  if (work_.SyntaxBlocks.empty()) return;
  // Each condition reads the current block, or `CurrentSet`, at this moment.
  for (auto& [widget, enabled] : enablers_) widget->setEnabled(enabled());
  // Index 0 can be neither edited nor removed, just as its delimiter list is disabled on the
  // Common page.
  EditBlockBut->setEnabled(selected_ > 0);
  RemoveBlockBut->setEnabled(selected_ > 0);
}

}  // namespace quorel
