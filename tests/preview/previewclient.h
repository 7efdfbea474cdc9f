// A client that speaks HTTP over a plain socket, so that a test sends exactly the bytes it means
// (paths a browser would tidy up, hosts a browser would not name) and sees exactly what comes
// back; and the one Qt application of the preview tests.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <optional>

namespace quorel::test {

// The test program's Qt application, made on first use and never destroyed.
QCoreApplication& CoreApp();

struct TAnswer {
  int Status = 0;                        // 0 when no complete answer came
  QMap<QByteArray, QByteArray> Headers;  // names in lower case
  QByteArray Body;
  QByteArray Rest;  // what followed the answer on the connection
};

// One answer read from the front of `data`, or nothing while it is incomplete. `head`: the
// answer to a HEAD request, whose Content-Length names the body it does not send.
std::optional<TAnswer> ParseAnswer(const QByteArray& data, bool head);

// "<method> <target> HTTP/1.1" with the Host header `host` (none when empty).
QByteArray Request(const QByteArray& method, const QByteArray& target, const QByteArray& host);

// Sends `request` to 127.0.0.1:`port` and waits for the whole connection's worth of data until
// one answer is complete (or the server closes, or 20 s pass).
TAnswer Exchange(quint16 port, const QByteArray& request, bool head = false);

// Whether a connection to 127.0.0.1:`port` is refused.
bool ConnectionRefused(quint16 port);

}  // namespace quorel::test
