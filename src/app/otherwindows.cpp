// The main window among the program's other windows: which of them shows a file, and where a new
// one goes so that it does not cover the last.
#include "app/otherwindows.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QStyle>

#include "app/form1.h"
#include "app/windowplaces.h"

namespace quorel {

QStringList FilesNotShownElsewhere(const QStringList& files, platform::IInstances& instances) {
  QStringList remaining;
  for (const QString& file : files) {
    std::string path = platform::CanonicalFilePath(QFile::encodeName(file).toStdString());
    if (!instances.AskToShow(path)) remaining << file;
  }
  return remaining;
}

std::vector<TForm1*> TForm1::OtherWindows() const {
  std::vector<TForm1*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<TForm1*>(widget); form && form != this) windows.push_back(form);
  return windows;
}

bool TForm1::ShowIfMine(const std::string& path) {
  if (!Document.HasName() || platform::CanonicalFilePath(Document.Name()) != path) return false;
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  return true;
}

bool TForm1::ShowFileElsewhere(const std::string& fileName) {
  const std::string path = platform::CanonicalFilePath(fileName);
  for (TForm1* other : OtherWindows())
    if (other->ShowIfMine(path)) return true;
  return Instances().AskToShow(path);
}

QPoint TForm1::PlaceAmongOtherWindows() {
  platform::IInstances& instances = Instances();
  // Windows started together take turns, so that each sees where the one before went.
  std::shared_ptr<void> turn = instances.PlacingTurn();
  QPoint shift;
  if (!Settings.Maximized) {
    std::vector<QPoint> taken;
    for (TForm1* other : OtherWindows()) taken.push_back(other->pos());
    for (const platform::TWindowPlace& place : instances.OtherPlaces())
      taken.emplace_back(place.Left, place.Top);
    const QRect frame(pos(), size());
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : frame;
    // Each window one title bar lower and as far to the right, so every title stays in view.
    const int step = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 16);
    const QPoint place = CascadePlace(frame, taken, step, area);
    shift = place - pos();
    move(place);
  }
  platform::IInstances::TAnswers answers;
  answers.ShowFile = [this](const std::string& path) { return ShowIfMine(path); };
  answers.Place = [this]() -> std::optional<platform::TWindowPlace> {
    const QRect frame = frameGeometry();
    return platform::TWindowPlace{frame.left(), frame.top(), frame.width(), frame.height()};
  };
  instances.Listen(std::move(answers));
  return shift;
}

}  // namespace quorel
