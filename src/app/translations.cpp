/*
 * Loads Qt's catalogue and the program's own into the application, then routes the Qt-free layers'
 * text lookups through QCoreApplication::translate; only a missing program catalogue makes the
 * install fail.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/translate.h"

namespace quorel {

namespace {

std::string LookUpInQt(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

// A translator owned by app, kept only when its catalogue was found.
bool Install(QCoreApplication& app, const QLocale& locale, const QString& name,
             const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
    // Freed here because a translator that found no catalogue is never installed; an installed one
    // is owned by app, its parent.
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  Install(app, locale, QStringLiteral("qtbase"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!Install(app, locale, QStringLiteral("quorel"), QStringLiteral(":/i18n"))) return false;
  SetTextLookup(&LookUpInQt);
  return true;
}

}  // namespace quorel
