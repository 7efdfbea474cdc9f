// The instances' conversation: one request line, one answer line, then the asker hangs up.
//
//   SHOW <canonical path>\n  ->  "yes\n" (the window shows it and came forward) or "no\n"
//   PLACE\n                  ->  "<left> <top> <width> <height>\n" or "none\n"
//
// The path is UTF-8, percent-encoded so that it stays one line. An instance that does not accept or
// answer in time is passed over; a socket that nobody listens on any more (its instance ended
// without closing it) is removed.
#include "platform/qt/localinstances.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include "platform/filelock.h"

namespace quorel::platform {

namespace {

constexpr const char* kSuffix = ".sock";

// Waits in a loop of its own for `ready`, at most `ms`; the user's input waits meanwhile, and
// the instances of this process (tests run two) go on answering.
bool WaitFor(QLocalSocket& socket, const std::function<bool()>& ready, int ms) {
  if (ready()) return true;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  auto check = [&] {
    if (ready() || socket.state() == QLocalSocket::UnconnectedState) loop.quit();
  };
  QObject::connect(&socket, &QLocalSocket::connected, &loop, check);
  QObject::connect(&socket, &QLocalSocket::readyRead, &loop, check);
  QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, [&] { loop.quit(); });
  QObject::connect(&socket, &QLocalSocket::disconnected, &loop, [&] { loop.quit(); });
  timer.start(ms);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return ready();
}

QByteArray PlaceLine(const std::optional<TWindowPlace>& place) {
  if (!place) return "none\n";
  return QString("%1 %2 %3 %4\n")
      .arg(place->Left)
      .arg(place->Top)
      .arg(place->Width)
      .arg(place->Height)
      .toUtf8();
}

std::optional<TWindowPlace> ReadPlace(const QByteArray& line) {
  const QList<QByteArray> parts = line.trimmed().split(' ');
  if (parts.size() != 4) return std::nullopt;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return TWindowPlace{values[0], values[1], values[2], values[3]};
}

}  // namespace

TLocalInstances::TLocalInstances(QString folder, QString name)
    : folder_(std::move(folder)), name_(std::move(name)) {}

TLocalInstances::~TLocalInstances() {
  if (server_) server_->close();  // removes the socket file
}

QString TLocalInstances::UserFolder() {
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty()) runtime = QDir::tempPath() + "/quorel-" + qEnvironmentVariable("USER");
  return runtime + "/quorel-instances";
}

QString TLocalInstances::ProcessName() {
  return QString::number(QCoreApplication::applicationPid());
}

std::shared_ptr<void> TLocalInstances::PlacingTurn() {
  QDir().mkpath(folder_);
  const std::string path = (folder_ + "/placing.lock").toStdString();
  // Another new window holds it for the moment it takes to place itself and start answering.
  QElapsedTimer waited;
  waited.start();
  while (true) {
    if (std::unique_ptr<TFileLock> lock = TFileLock::TryLock(path)) return lock;
    if (waited.elapsed() > 2000) return nullptr;
    QThread::msleep(20);
  }
}

void TLocalInstances::Listen(TAnswers answers) {
  answers_ = std::move(answers);
  QDir().mkpath(folder_);
  QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  const QString path = folder_ + "/" + name_ + kSuffix;
  // A socket of this name is left from an ended process that had the same number.
  QLocalServer::removeServer(path);
  if (!server_->listen(path)) {
    server_.reset();
    return;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket,
                       [this, socket] { Answer(socket); });
      if (socket->canReadLine()) Answer(socket);
    }
  });
}

void TLocalInstances::Answer(QLocalSocket* socket) {
  if (!socket->canReadLine()) return;
  const QByteArray line = socket->readLine().chopped(1);
  QByteArray reply = "no\n";
  if (line.startsWith("SHOW ")) {
    const std::string path = QByteArray::fromPercentEncoding(line.mid(5)).toStdString();
    if (answers_.ShowFile && answers_.ShowFile(path)) reply = "yes\n";
  } else if (line == "PLACE") {
    reply = PlaceLine(answers_.Place ? answers_.Place() : std::nullopt);
  }
  socket->write(reply);
  socket->flush();
}

void TLocalInstances::AskOthers(const QByteArray& request,
                                const std::function<bool(const QByteArray&)>& done) {
  const QString own = name_ + kSuffix;
  QDir folder(folder_);
  for (const QString& entry : folder.entryList({QString("*") + kSuffix}, QDir::System)) {
    if (entry == own) continue;
    const QString path = folder.filePath(entry);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!WaitFor(
            socket, [&] { return socket.state() == QLocalSocket::ConnectedState; }, kConnectMs)) {
      // Nobody listens there any more: the instance ended without removing its socket.
      QLocalSocket::LocalSocketError error = socket.error();
      if (error == QLocalSocket::ConnectionRefusedError ||
          error == QLocalSocket::ServerNotFoundError)
        QFile::remove(path);
      continue;
    }
    socket.write(request);
    socket.flush();
    if (WaitFor(
            socket, [&] { return socket.canReadLine(); }, kAnswerMs) &&
        done(socket.readLine().trimmed())) {
      socket.disconnectFromServer();
      return;
    }
    socket.abort();
  }
}

bool TLocalInstances::AskToShow(const std::string& path) {
  bool shown = false;
  AskOthers("SHOW " + QByteArray::fromStdString(path).toPercentEncoding("/") + "\n",
            [&](const QByteArray& answer) {
              shown = answer == "yes";
              return shown;
            });
  return shown;
}

std::vector<TWindowPlace> TLocalInstances::OtherPlaces() {
  std::vector<TWindowPlace> places;
  AskOthers("PLACE\n", [&](const QByteArray& answer) {
    if (std::optional<TWindowPlace> place = ReadPlace(answer)) places.push_back(*place);
    return false;  // every instance's window counts
  });
  return places;
}

}  // namespace quorel::platform
