// The preview server's HTTP side: answers GET and HEAD for the served folder and lets the pages'
// push channels through, on a listening socket of 127.0.0.1 with a cap on its connections.
#pragma once

#include <QAbstractHttpServer>

#include "preview/previewsite.h"

class QHttpServerResponder;

namespace quorel::preview {

class TPreviewHttp final : public QAbstractHttpServer {
 public:
  // Connections open at once (HTTP and push channels); more are closed as they arrive.
  static constexpr int kMaxConnections = 128;
  // A request's line and headers must fit here; a request that does not stalls on its own
  // connection instead of filling memory.
  static constexpr qint64 kMaxRequestBytes = 64 * 1024;
  // A connection that asks again while its last large answer is still being sent, or while its
  // earlier answers still wait to go out beyond this, is dropped: a client that asks without
  // reading would otherwise queue page after page.
  static constexpr qint64 kMaxUnsentBytes = 8 * 1024 * 1024;
  // Files larger than this are not read into memory to be sent.
  static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

  explicit TPreviewHttp(const TPreviewSite& site);
  ~TPreviewHttp() override;

  // Listens on 127.0.0.1 on a free port; the port, or 0 when that failed.
  quint16 Listen();
  // Connections open now, push channels included.
  int ConnectionCount() const;

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  bool HostAllowed(const QHttpServerRequest& request) const;
  bool OriginAllowed(const QHttpServerRequest& request) const;
  bool PushChannelAllowed(const QHttpServerRequest& request) const;
  void Answer(const QHttpServerRequest& request, QTcpSocket* socket);
  void AnswerDocument(const QHttpServerRequest& request, QHttpServerResponder& responder);
  void AnswerFile(const QHttpServerRequest& request, QHttpServerResponder& responder,
                  const QString& path);

  const TPreviewSite& site_;
  class TCappedTcpServer* tcp_ = nullptr;
};

}  // namespace quorel::preview
