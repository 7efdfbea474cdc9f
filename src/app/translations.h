// The program in the desktop's language: its own catalogue (built into the program) and Qt's for
// the texts of Qt's own dialogs and buttons.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace quorel {

// Loads the catalogues for locale into app and makes the Qt-free layers' texts look them up too.
// Returns whether the program's own catalogue was found (English needs none).
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace quorel
