/*
 * Turns shown captions into the names screen readers speak. SetCaption links a label to its
 * control and, for item views alone, also names the control through SetSpokenName, which strips
 * mnemonic marks with SpokenCaption.
 */
#include "platform/qt/spokennames.h"

#include <QAbstractItemView>
#include <QLabel>

namespace quorel::platform {

QString SpokenCaption(const QString& caption) {
  QString spoken = caption.trimmed();
  // "&&" shows one "&"; a single "&" only marks the mnemonic letter.
  spoken.replace(QLatin1String("&&"), QString(QChar(0)));
  spoken.remove(QLatin1Char('&'));
  spoken.replace(QChar(0), QLatin1Char('&'));
  while (spoken.endsWith(QLatin1Char(':')) || spoken.endsWith(QLatin1Char('-'))) spoken.chop(1);
  return spoken.trimmed();
}

void SetCaption(QLabel* label, QWidget* control) {
  label->setBuddy(control);
  if (qobject_cast<QAbstractItemView*>(control)) SetSpokenName(control, label->text());
}

void SetSpokenName(QWidget* control, const QString& caption) {
  control->setAccessibleName(SpokenCaption(caption));
}

}  // namespace quorel::platform
