// Bodies sent a slice at a time as the connection drains.
#include "preview/previewstream.h"

#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace quorel::preview {

namespace {

constexpr char kStreamName[] = "quorel-preview-body-stream";

// Lives as the socket's child while it has bytes to hand over, so that it goes when the socket
// goes and can be found by its socket.
class TBodyStream final : public QObject {
 public:
  TBodyStream(QTcpSocket* socket, TBody body)
      : QObject(socket), socket_(socket), body_(std::move(body)) {
    setObjectName(kStreamName);
    connect(socket, &QTcpSocket::bytesWritten, this, &TBodyStream::Feed);
  }

  void Feed() {
    while (!body_.isEmpty() && socket_->bytesToWrite() < 4 * kSliceBytes) {
      TPiece& piece = body_.front();
      const qsizetype size = std::min(piece.Size, kSliceBytes);
      socket_->write(piece.Bytes.constData() + piece.From, size);
      piece.From += size;
      piece.Size -= size;
      if (piece.Size == 0) body_.removeFirst();
    }
    if (body_.isEmpty()) Finish();
  }

 private:
  void Finish() {
    disconnect(socket_, nullptr, this, nullptr);
    setParent(nullptr);
    deleteLater();
  }

  QTcpSocket* socket_;
  TBody body_;
};

}  // namespace

TBody WholeBody(const QByteArray& bytes) { return {TPiece{bytes, 0, bytes.size()}}; }

qsizetype BodySize(const TBody& body) {
  qsizetype size = 0;
  for (const TPiece& piece : body) size += piece.Size;
  return size;
}

void SendBody(QTcpSocket* socket, TBody body) {
  if (BodySize(body) <= kSliceBytes) {
    for (const TPiece& piece : body)
      socket->write(piece.Bytes.constData() + piece.From, piece.Size);
    return;
  }
  (new TBodyStream(socket, std::move(body)))->Feed();
}

bool IsSending(const QTcpSocket* socket) {
  return socket->findChild<QObject*>(kStreamName, Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace quorel::preview
