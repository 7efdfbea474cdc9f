// Every control of the preferences dialog (every page, the scheme editor's included), the image
// map creator and its palette and the colour and items palettes has a name a screen reader can
// say.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QTimer>
#include <string>
#include <vector>

#include "app/ui/mainwindowfixture.h"
#include "imagemap/ui/imagemapform.h"
#include "imagemap/ui/mappalette.h"
#include "palettes/ui/colorpalette.h"
#include "palettes/ui/itemspalette.h"
#include "prefs/ui/preferences.h"

namespace quorel {
namespace {

bool IsControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return true;
    default:
      return false;
  }
}

// A part of a control that the control itself stands for (a spin box's line, a combo box's line
// or pop-up list).
bool IsInnerPart(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return true;
  return false;
}

// The controls under `root` (on hidden pages too) without a name, by class and parents.
std::vector<std::string> Unnamed(QWidget* root) {
  std::vector<std::string> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (IsInnerPart(w) || w->objectName().startsWith("qt_")) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface || !IsControl(iface->role())) continue;
    if (!iface->text(QAccessible::Name).trimmed().isEmpty()) continue;
    // On Linux a combo box's name is its text; the label it stands beside is told as a relation.
    if (iface->role() == QAccessible::ComboBox && !iface->relations(QAccessible::Label).isEmpty())
      continue;
    std::string where = w->metaObject()->className();
    for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
      where += std::string(" in ") + p->metaObject()->className();
    out.push_back(where);
  }
  return out;
}

using SpokenNames = MainWindow;

TEST_F(SpokenNames, EveryControlOfThePreferencesDialogIsNamed) {
  std::vector<std::string> unnamed{"not shown"};
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TPreferences*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    unnamed = Unnamed(dialog);
    dialog->reject();
  });
  Run("Preferences1");
  EXPECT_EQ(unnamed, std::vector<std::string>{});
}

TEST_F(SpokenNames, EveryControlOfTheImageMapCreatorAndThePalettesIsNamed) {
  form->show();
  Run("ToolButton24");
  ASSERT_TRUE(Palettes().ImageMap);
  EXPECT_EQ(Unnamed(Palettes().ImageMap.get()), std::vector<std::string>{});
  EXPECT_EQ(Unnamed(Palettes().ImageMap->MapPalette.get()), std::vector<std::string>{});
  EXPECT_EQ(Unnamed(&Palettes().ColorsPalette()), std::vector<std::string>{});
  ASSERT_TRUE(Palettes().Form2);
  EXPECT_EQ(Unnamed(Palettes().Form2.get()), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorel
