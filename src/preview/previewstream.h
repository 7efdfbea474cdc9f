// An answer's body as slices of buffers it shares with their owners, sent a slice at a time as
// the connection drains, so that a page of many megabytes is neither copied whole nor handed to
// the socket in one piece that holds up the event loop.
#pragma once

#include <QByteArray>
#include <QList>

class QTcpSocket;

namespace quorel::preview {

// Bytes [From, From + Size) of Bytes, which is shared, not copied.
struct TPiece {
  QByteArray Bytes;
  qsizetype From = 0;
  qsizetype Size = 0;
};
using TBody = QList<TPiece>;

TBody WholeBody(const QByteArray& bytes);
qsizetype BodySize(const TBody& body);

// Bytes handed to the socket at a time; a body up to this size goes at once.
inline constexpr qsizetype kSliceBytes = 256 * 1024;

// Writes `body` to `socket` after the answer's headers: at once when small, otherwise the next
// slice each time the socket's unsent bytes fall below a slice. The rest goes with the socket.
void SendBody(QTcpSocket* socket, TBody body);

// Whether `socket` still has a body in the making.
bool IsSending(const QTcpSocket* socket);

}  // namespace quorel::preview
