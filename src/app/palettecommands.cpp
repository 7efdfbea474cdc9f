// The palettes opened from the main window: the colours palette edits the window's 16 custom
// colours, which the Colors menus insert.
#include "app/palettecommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "app/windowplaces.h"
#include "platform/settings.h"
#include "syntax/syntaxparser.h"
#include "view/vrelmemo.h"

namespace quorel {

// Holds references only, so `parts` and `parser` must outlive this object; every palette made
// later reaches the window, settings and commands through them.
TPaletteCommands::TPaletteCommands(TMainParts& parts, TSyntaxParser& parser)
    : parts_(parts), parser_(parser) {}

TPaletteCommands::~TPaletteCommands() = default;

// Several command names share one handler, so a menu item, its twin in another menu and a toolbar
// button all run the same code.
void TPaletteCommands::AddCommands() {
  TCommandTable& c = parts_.Commands;
  // The check mark reads the palette's visibility each time it is asked, and is false until
  // CreateItemsPalette has made Form2.
  auto itemsShown = [this] { return Form2 && Form2->isVisible(); };
  c.Add({.Name = "ItemsPalatte1",
         .Caption = QCoreApplication::translate("PaletteCommands", "&Items Palette"),
         .Shortcut = "F1",
         .Checkable = true,
         .Run = [this] { ItemsPalatte1Click(); },
         .Checked = itemsShown});
  c.Add({.Name = "ToolButton18",
         .Caption = QCoreApplication::translate("PaletteCommands", "Items Palette"),
         .Hint = QCoreApplication::translate("PaletteCommands", "Items Palette"),
         .Image = 11,
         .Run = [this] { ItemsPalatte1Click(); }});
  auto editColors = [this] { EditColors1Click(); };
  c.Add({.Name = "EditColors1",
         .Caption = QCoreApplication::translate("PaletteCommands", "Edit Colors"),
         .Shortcut = "F2",
         .Run = editColors});
  c.Add({.Name = "EditColors2",
         .Caption = QCoreApplication::translate("PaletteCommands", "Edit Colors"),
         .Run = editColors});
  c.Add({.Name = "EditColors3",
         .Caption = QCoreApplication::translate("PaletteCommands", "&Colors Palette"),
         .Shortcut = "F2",
         .Run = editColors});
  c.Add({.Name = "ToolButton20",
         .Caption = QCoreApplication::translate("PaletteCommands", "Colors Palette"),
         .Hint = QCoreApplication::translate("PaletteCommands", "Color Palette"),
         .Image = 12,
         .Run = editColors});
  auto imageMap = [this] { ToolButton24Click(); };
  c.Add({.Name = "ImageMap1",
         .Caption = QCoreApplication::translate("PaletteCommands", "I&mage Map Creator"),
         .Run = imageMap});
  c.Add({.Name = "ImageMapCreator1",
         .Caption = QCoreApplication::translate("PaletteCommands", "I&mage Map Creator"),
         .Run = imageMap});
  c.Add({.Name = "ToolButton24",
         .Caption = QCoreApplication::translate("PaletteCommands", "Image Map"),
         .Hint = QCoreApplication::translate("PaletteCommands", "Image Map Creator"),
         .Image = 15,
         .Run = imageMap});
  // The custom colours: the Colors menu's items (Ctrl+F1 to Ctrl+F12 for the first twelve) and
  // the drop-down's, captioned and shown when the slots are named.
  for (int n = 1; n <= 16; ++n) {
    // Drop-down captions carry an accelerator on a single digit: n = 3 gives "&3 ", n = 10 gives
    // "1&0 ", and n = 12 gives just "12".
    QString pop = n < 10 ? QString("&%1 ").arg(n) : n == 10 ? QString("1&0 ") : QString::number(n);
    // The menu items get no caption here; RefreshColorMenus writes the slot names into them. Each
    // lambda captures its own `n` by value, so every item inserts its own slot.
    c.Add({.Name = "MenuColor" + std::to_string(n),
           .Shortcut = n <= 12 ? QString("Ctrl+F%1").arg(n) : QString(),
           .Data = n,
           .Run = [this, n] { MenuColor1Click(n); }});
    // Drop-down items start hidden; RefreshColorMenus shows only those whose slot has a name.
    c.Add({.Name = "MenuColorPop" + std::to_string(n),
           .Caption = pop,
           .Visible = false,
           .Data = n,
           .Run = [this, n] { MenuColor1Click(n); }});
  }
}

// Made once and kept, so later calls reuse the same palette. It gets the addresses of the
// settings' name and value arrays and of ColorsChanged, so it works on those members directly
// rather than on copies.
TForm3& TPaletteCommands::ColorsPalette() {
  if (!Form3) {
    TColorSlotsOwner owner;
    owner.Names = &parts_.Settings.CustomColorName;
    owner.Values = &parts_.Settings.CustomHexValue;
    owner.ColorsChanged = &ColorsChanged;
    owner.RefreshColors = [this] { RefreshColorMenus(); };
    owner.ClipboardFilled = [this] { parts_.Commands.Refresh(); };
    Form3 = std::make_unique<TForm3>(&parts_.Window, parts_.Services, std::move(owner));
  }
  return *Form3;
}

void TPaletteCommands::EditColors1Click() { ColorsPalette().Execute(); }

// Must run before FormShow, FormClose and ItemsPalatte1Click, which use Form2 without checking it.
// HasOwnPlace is read only after FormCreate has run.
void TPaletteCommands::CreateItemsPalette(QPoint windowShift) {
  TItemsPaletteOwner owner;
  owner.View = &parts_.View;
  owner.ColorNames = &parts_.Settings.CustomColorName;
  owner.ColorValues = &parts_.Settings.CustomHexValue;
  owner.InsertCustomText = [this] { InsertCustomText(); };
  owner.EditCustomText = [this] { EditCustomText(); };
  owner.EditColors = [this] { EditColors1Click(); };
  Form2 =
      std::make_unique<TForm2>(&parts_.Window, parts_.Services, parts_.SideFiles, std::move(owner));
  Form2->FormCreate();
  if (Form2->HasOwnPlace) {
    // For example, a stored palette at (100, 50) with the window shifted by (30, 0) becomes (130,
    // 50), and that rectangle then goes through OnScreen before it is applied.
    const QRect place = OnScreen(QRect(Form2->pos() + windowShift, Form2->size()));
    Form2->resize(place.size());
    Form2->move(place.topLeft());
  } else
    PlaceItemsPalette();
}

void TPaletteCommands::PlaceItemsPalette() {
  QWidget& window = parts_.Window;
  QRect frame(window.pos(), window.size());
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  // With no screen at all, the palette is left where it is.
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // A maximized window fills the area, whatever its normal bounds are.
  if (parts_.Settings.Maximized) frame = area;
  // The view's scroll-bar width lets PalettePlace keep the palette clear of it when it has to go
  // inside the window.
  const int scrollBar = parts_.View.verticalScrollBar()->sizeHint().width();
  Form2->move(PalettePlace(frame, Form2->size(), scrollBar, area));
}

void TPaletteCommands::ToolButton24Click() {
  if (!ImageMap) {
    TImageMapOwner owner;
    owner.MainWindow = &parts_.Window;
    owner.View = &parts_.View;
    owner.Parser = &parser_;
    // The creator is given the Form2 that exists when it is first made.
    owner.ItemsPalette = Form2.get();
    owner.TagOptions = [this] { return ImageTagOptions(); };
    owner.CurrentFolder = [this] { return parts_.CurrentFolder(); };
    owner.ClipboardFilled = [this] { parts_.Commands.Refresh(); };
    ImageMap = std::make_unique<TImageMap>(&parts_.Window, parts_.Services, std::move(owner));
  }
  ImageMap->show();
  ImageMap->raise();
}

void TPaletteCommands::ItemsPalatte1Click() { Form2->setVisible(!Form2->isVisible()); }

// The caret's client point is mapped through the viewport to screen coordinates, because the
// palette is a separate top-level window; with no palette or a hidden view, nothing happens.
void TPaletteCommands::ShrinkPaletteUnderCaret() {
  TVrelMemo& view = parts_.View;
  if (!Form2 || !view.isVisible()) return;
  Form2->ShrinkIfOver(view.viewport()->mapToGlobal(view.CaretToClient()));
}

// ---- The custom colours in the Colors menus ----

void TPaletteCommands::RefreshColorMenus() {
  TCommandTable& c = parts_.Commands;
  const TMainSettings& settings = parts_.Settings;
  for (size_t i = 0; i < 16; ++i) {
    // Slots are skipped until FormShow has fetched their actions.
    if (!MenuColorItems[i] || !PopupColorItems[i]) continue;
    QString name = QString::fromStdString(settings.CustomColorName[i]);
    MenuColorItems[i]->setText(name);
    PopupColorItems[i]->setText(name);
    // An empty name hides the slot in both menus, and a named one shows it in both.
    bool used = !settings.CustomColorName[i].empty();
    PopupColorItems[i]->setVisible(used);
    MenuColorItems[i]->setVisible(used);
    // The separators are shown once a colour is in use and never hidden again here.
    if (used) c["MenuColorSep1"]->setVisible(true);
  }
  // The drop-down's separator copies the menu's, so both appear together.
  c["ColorMenuPopSep1"]->setVisible(c["MenuColorSep1"]->isVisible());
  if (Form2) Form2->RebuildCustomColorsBranch();
  ColorsChanged = false;
}

void TPaletteCommands::Color1Click() {
  // The menus are rebuilt only when the flag is set, so opening an unchanged menu does no work.
  if (ColorsChanged) RefreshColorMenus();
}

void TPaletteCommands::MenuColor1Click(int tag) {
  // Tags outside 1 to 16 are ignored; tag 1 reads slot index 0.
  if (tag < 1 || tag > 16) return;
  parts_.View.InsertText(parts_.Settings.CustomHexValue[static_cast<size_t>(tag - 1)]);
}

void TPaletteCommands::FormShow() {
  for (size_t i = 0; i < 16; ++i) {
    // These names were registered by AddCommands, which therefore must run first.
    MenuColorItems[i] = parts_.Commands["MenuColor" + std::to_string(i + 1)];
    PopupColorItems[i] = parts_.Commands["MenuColorPop" + std::to_string(i + 1)];
  }
  ColorsChanged = true;
  RefreshColorMenus();
  // The palette appears only if it was visible when last stored.
  if (Form2->VisibleAtStart) Form2->show();
}

void TPaletteCommands::FormClose() {
  // Written whether or not the palette is shown at the moment.
  Form2->SavePalettePlacement();
  // The image map creator hides the palette only while it is open.
  if (ImageMap && ImageMap->isVisible())
    parts_.Services.Settings->WriteBool("ItemsVisible", ImageMap->SavedItemsVisible);
}

}  // namespace quorel
