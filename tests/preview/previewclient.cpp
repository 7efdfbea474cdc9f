// The preview tests' plain HTTP client.
#include "preview/previewclient.h"

#include <QTcpSocket>
#include <QTest>

namespace quorel::test {

// argc and argv are static because QCoreApplication requires them to stay valid for its whole
// life. An application that already exists is reused; otherwise one is created once and never
// deleted.
QCoreApplication& CoreApp() {
  static int argc = 1;
  static char name[] = "preview_tests";
  static char* argv[] = {name, nullptr};
  if (auto* existing = QCoreApplication::instance()) return *existing;
  static auto* app = new QCoreApplication(argc, argv);
  return *app;
}

// Returns nullopt until the full header and Content-Length bytes of body have arrived, so Exchange
// can call it after each read. Header names are lower-cased. For "HTTP/1.1 200
// OK\r\nContent-Length: 3\r\n\r\nabcX", Body is "abc" and Rest is "X".
std::optional<TAnswer> ParseAnswer(const QByteArray& data, bool head) {
  const qsizetype headerEnd = data.indexOf("\r\n\r\n");
  if (headerEnd < 0) return std::nullopt;
  const QList<QByteArray> lines = data.left(headerEnd).split('\n');
  TAnswer answer;
  const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
  if (statusLine.size() < 2 || !statusLine[0].startsWith("HTTP/1.")) return std::nullopt;
  answer.Status = statusLine[1].toInt();
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0)
      answer.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                            lines[i].mid(colon + 1).trimmed());
  }
  // An answer to HEAD has no body whatever its Content-Length says, so nothing is awaited after
  // the header.
  const qsizetype length = head ? 0 : answer.Headers.value("content-length", "0").toLongLong();
  const qsizetype bodyStart = headerEnd + 4;
  if (data.size() < bodyStart + length) return std::nullopt;
  answer.Body = data.mid(bodyStart, length);
  answer.Rest = data.mid(bodyStart + length);
  return answer;
}

QByteArray Request(const QByteArray& method, const QByteArray& target, const QByteArray& host) {
  QByteArray request = method + ' ' + target + " HTTP/1.1\r\n";
  // An empty host leaves out the Host header entirely.
  if (!host.isEmpty()) request += "Host: " + host + "\r\n";
  return request + "\r\n";
}

// Returns an empty answer if the connection fails, or if the peer closes or 20 seconds pass before
// a complete answer is parsed.
TAnswer Exchange(quint16 port, const QByteArray& request, bool head) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(5000)) return {};
  socket.write(request);
  QByteArray data;
  std::optional<TAnswer> answer;
  (void)QTest::qWaitFor(
      [&] {
        data += socket.readAll();
        answer = ParseAnswer(data, head);
        return answer.has_value() || socket.state() == QAbstractSocket::UnconnectedState;
      },
      20000);
  return answer.value_or(TAnswer{});
}

// Waits for the socket to leave its lookup and connecting states, then reports true only for a
// refused connection, not for other errors or timeouts.
bool ConnectionRefused(quint16 port) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  (void)QTest::qWaitFor(
      [&] {
        return socket.state() != QAbstractSocket::ConnectingState &&
               socket.state() != QAbstractSocket::HostLookupState;
      },
      5000);
  return socket.state() == QAbstractSocket::UnconnectedState &&
         socket.error() == QAbstractSocket::ConnectionRefusedError;
}

}  // namespace quorel::test
