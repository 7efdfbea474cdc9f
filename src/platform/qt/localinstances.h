// The running instances of the program reach each other over local sockets: each listens on a
// socket of its own in a folder of the user's, and asks the others by connecting to theirs.
#pragma once

#include <QLocalServer>
#include <QString>
#include <memory>

#include "platform/instances.h"

namespace quorel::platform {

class TLocalInstances : public IInstances {
 public:
  // Listens (once asked to) as `name` in `folder`; the other sockets there are the others.
  TLocalInstances(QString folder, QString name);
  ~TLocalInstances() override;

  std::shared_ptr<void> PlacingTurn() override;
  void Listen(TAnswers answers) override;
  bool AskToShow(const std::string& path) override;
  std::vector<TWindowPlace> OtherPlaces() override;

  // The user's folder of instance sockets (in the runtime folder, else the temporary one), and
  // this process's name in it.
  static QString UserFolder();
  static QString ProcessName();

  // How long an instance gets to accept a connection and to answer.
  static constexpr int kConnectMs = 250;
  static constexpr int kAnswerMs = 750;

 private:
  // Sends `request` to every other instance in turn until `done` likes an answer.
  void AskOthers(const QByteArray& request, const std::function<bool(const QByteArray&)>& done);
  void Answer(class QLocalSocket* socket);

  QString folder_;
  QString name_;
  TAnswers answers_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace quorel::platform
