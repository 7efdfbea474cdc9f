// The application ID and icon, set once the application exists.
#include "app/desktopidentity.h"

#include <QApplication>
#include <QIcon>

#include "platform/applicationid.h"

namespace quorel {

void SetUpDesktopIdentity() {
  const QString id = platform::kApplicationId;
  // X11 takes the windows' class from the application name; Wayland takes the desktop file name.
  // The window captions and the settings carry their own names, so neither changes them.
  QApplication::setApplicationName(id);
  QApplication::setApplicationVersion(QUOREL_VERSION);
  QGuiApplication::setDesktopFileName(id);
  QIcon builtIn;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    builtIn.addFile(QString(":/icons/%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(QIcon::fromTheme(id, builtIn));
}

}  // namespace quorel
