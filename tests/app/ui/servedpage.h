// A browser's side of the live preview, for window tests: fetching a served address as a
// browser does, and a page's push channel that collects the notices.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>
#include <QUrl>
#include <QWebSocket>
#include <memory>
#include <string>

namespace quorel::test {

struct TFetched {
  int Status = 0;  // 0 when no answer came (the connection was refused)
  QNetworkReply::NetworkError Error = QNetworkReply::NoError;
  std::string ContentType;
  std::string Body;
};

// GETs `address` and waits for the whole answer (at most 10 s), the event loop running so that
// the server in this thread answers.
inline TFetched Fetch(const std::string& address) {
  QNetworkAccessManager manager;
  std::unique_ptr<QNetworkReply> reply(
      manager.get(QNetworkRequest(QUrl(QString::fromStdString(address)))));
  QTest::qWaitFor([&] { return reply->isFinished(); }, 10000);
  TFetched fetched;
  fetched.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  fetched.Error = reply->error();
  fetched.ContentType = reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
  fetched.Body = reply->readAll().toStdString();
  return fetched;
}

// What a served page's live script opens: the WebSocket at the page's own address.
struct TPushChannel {
  QWebSocket Socket;
  QStringList Notices;
  explicit TPushChannel(const std::string& pageAddress) {
    QObject::connect(&Socket, &QWebSocket::textMessageReceived,
                     [this](const QString& notice) { Notices.append(notice); });
    QString address = QString::fromStdString(pageAddress);
    Socket.open(QUrl("ws" + address.mid(4)));
  }
  bool Opened() {
    QTest::qWaitFor([&] { return Socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    // The server takes the upgraded connection into its channels in a later turn of the loop.
    QTest::qWait(50);
    return Socket.state() == QAbstractSocket::ConnectedState;
  }
};

}  // namespace quorel::test
