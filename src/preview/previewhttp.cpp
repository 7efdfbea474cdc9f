// The preview server's answers: who may ask (the host named, the token, the method), what they
// get (the document from the editor, files from the folder) and how much may wait unsent.
#include "preview/previewhttp.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <utility>

#include "preview/previewcontent.h"
#include "preview/previewpath.h"
#include "preview/previewstream.h"

namespace quorel::preview {

using TStatus = QHttpServerResponder::StatusCode;

constexpr char kIdleTimerName[] = "quorel-preview-idle";

// Hands out the accepted sockets with a small read buffer and an idle timer, and closes those
// beyond the cap at once.
class TCappedTcpServer final : public QTcpServer {
 public:
  TCappedTcpServer(int idleMs, QObject* parent) : QTcpServer(parent), idleMs_(idleMs) {}
  int Open() {
    sockets_.removeIf([](const QPointer<QTcpSocket>& socket) { return socket.isNull(); });
    return int(sockets_.size());
  }

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
      delete socket;
      return;
    }
    if (Open() >= TPreviewHttp::kMaxConnections) {
      socket->abort();
      socket->deleteLater();
      return;
    }
    socket->setReadBufferSize(TPreviewHttp::kMaxRequestBytes);
    // Stalled clients would otherwise hold connections up to the cap for good.
    auto* idle = new QTimer(socket);
    idle->setObjectName(kIdleTimerName);
    idle->setSingleShot(true);
    idle->setInterval(idleMs_);
    connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    connect(socket, &QTcpSocket::readyRead, idle, qOverload<>(&QTimer::start));
    connect(socket, &QTcpSocket::bytesWritten, idle, qOverload<>(&QTimer::start));
    idle->start();
    // Counted while it lives: the HTTP side, or the WebSocket server once it is a push channel,
    // deletes it when its client leaves (its signals are disconnected on the way there, so it is
    // watched through a guarded pointer).
    sockets_.append(socket);
    addPendingConnection(socket);
  }

 private:
  int idleMs_;
  QList<QPointer<QTcpSocket>> sockets_;
};

namespace {

// Every answer: the browser keeps no copy (the text changes under it), guesses no other type,
// and sends the tokened address to no site a page links to.
void WriteAnswer(QHttpServerResponder& responder, const QHttpServerRequest& request, TStatus status,
                 const QByteArray& type, const TBody& body,
                 std::initializer_list<std::pair<QByteArray, QByteArray>> extra = {}) {
  responder.writeStatusLine(status);
  responder.writeHeader("Content-Type", type);
  responder.writeHeader("Content-Length", QByteArray::number(BodySize(body)));
  responder.writeHeader("Cache-Control", "no-store");
  responder.writeHeader("X-Content-Type-Options", "nosniff");
  responder.writeHeader("Referrer-Policy", "no-referrer");
  for (const auto& [name, value] : extra) responder.writeHeader(name, value);
  // Ends the headers. A HEAD answer has the headers of the GET answer and no body.
  responder.writeBody("", 0);
  if (request.method() != QHttpServerRequest::Method::Head) SendBody(responder.socket(), body);
}

// A page with the live script in its place, sharing the page's bytes.
TBody PageBody(const QByteArray& page) {
  const qsizetype at = LiveScriptPlace(page);
  return {TPiece{page, 0, at}, TPiece{LiveScript(), 0, LiveScript().size()},
          TPiece{page, at, page.size() - at}};
}

QByteArray ReasonText(TStatus status) {
  switch (status) {
    case TStatus::NotFound:
      return "Not Found\n";
    case TStatus::MethodNotAllowed:
      return "Method Not Allowed\n";
    case TStatus::MisdirectedRequest:
      return "Misdirected Request\n";
    case TStatus::PayloadTooLarge:
      return "Too Large\n";
    case TStatus::InternalServerError:
      return "The editor could not give the text\n";
    default:
      return "Error\n";
  }
}

// A charset name goes into a header: letters, digits and "-._:" only, so nothing else can.
bool IsCharsetName(const QByteArray& name) {
  if (name.isEmpty() || name.size() > 40) return false;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == ':';
    if (!plain) return false;
  }
  return true;
}

bool IsWebSocketUpgrade(const QHttpServerRequest& request) {
  return request.value("connection").toLower().contains("upgrade") &&
         request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

}  // namespace

TPreviewHttp::TPreviewHttp(const TPreviewSite& site) : site_(site) {}

TPreviewHttp::~TPreviewHttp() = default;

quint16 TPreviewHttp::Listen() {
  auto* tcp = new TCappedTcpServer(site_.IdleMs, this);
  if (!tcp->listen(QHostAddress::LocalHost, 0)) {
    delete tcp;
    return 0;
  }
  tcp_ = tcp;
  bind(tcp);
  return tcp->serverPort();
}

int TPreviewHttp::ConnectionCount() const { return tcp_ ? tcp_->Open() : 0; }

bool TPreviewHttp::HostAllowed(const QHttpServerRequest& request) const {
  // Only the names this machine gives itself: a page of another site whose name was pointed at
  // 127.0.0.1 (DNS rebinding) arrives with its own name and is sent away.
  const QByteArray host = request.value("host").toLower();
  const QByteArray port = QByteArray::number(site_.Port);
  return host == "127.0.0.1:" + port || host == "localhost:" + port;
}

bool TPreviewHttp::OriginAllowed(const QHttpServerRequest& request) const {
  // Browsers name the page that opens a WebSocket; programs other than browsers name none and
  // are held off by the token alone.
  const QByteArray origin = request.value("origin").toLower();
  const QByteArray port = QByteArray::number(site_.Port);
  return origin.isEmpty() || origin == "http://127.0.0.1:" + port ||
         origin == "http://localhost:" + port;
}

bool TPreviewHttp::PushChannelAllowed(const QHttpServerRequest& request) const {
  const std::optional<QStringList> segments =
      DecodedSegments(request.url().path(QUrl::FullyEncoded).toUtf8());
  return HostAllowed(request) && OriginAllowed(request) && segments && segments->size() >= 2 &&
         SameToken(segments->front().toUtf8(), site_.Token);
}

bool TPreviewHttp::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  // A push channel is let through by answering true without writing anything: the WebSocket
  // server then completes the handshake. Refused ones go to missingHandler.
  if (IsWebSocketUpgrade(request)) {
    if (!PushChannelAllowed(request)) return false;
    // A push channel is quiet for long stretches by design.
    delete socket->findChild<QTimer*>(kIdleTimerName, Qt::FindDirectChildrenOnly);
    return true;
  }
  if (IsSending(socket) || socket->bytesToWrite() > kMaxUnsentBytes) {
    socket->abort();
    return true;
  }
  Answer(request, socket);
  return true;
}

void TPreviewHttp::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  QHttpServerResponder responder = makeResponder(request, socket);
  WriteAnswer(responder, request, TStatus::NotFound, "text/plain",
              WholeBody(ReasonText(TStatus::NotFound)));
}

void TPreviewHttp::Answer(const QHttpServerRequest& request, QTcpSocket* socket) {
  QHttpServerResponder responder = makeResponder(request, socket);
  auto refuse = [&](TStatus status,
                    std::initializer_list<std::pair<QByteArray, QByteArray>> extra = {}) {
    WriteAnswer(responder, request, status, "text/plain", WholeBody(ReasonText(status)), extra);
  };
  if (!HostAllowed(request)) return refuse(TStatus::MisdirectedRequest);
  const QByteArray path = request.url().path(QUrl::FullyEncoded).toUtf8();
  const TServedPath served = ResolveServedPath(path, site_.Token, site_.Folder, site_.DocumentPath);
  // Without the token nothing is told, not even which methods there are.
  if (served.Kind == TServedPath::TKind::Refused) return refuse(TStatus::NotFound);
  const auto method = request.method();
  if (method != QHttpServerRequest::Method::Get && method != QHttpServerRequest::Method::Head)
    return refuse(TStatus::MethodNotAllowed, {{"Allow", "GET, HEAD"}});
  if (served.Kind == TServedPath::TKind::Document) return AnswerDocument(request, responder);
  AnswerFile(request, responder, served.File);
}

void TPreviewHttp::AnswerDocument(const QHttpServerRequest& request,
                                  QHttpServerResponder& responder) {
  TPreviewText text;
  try {
    if (site_.Document) text = site_.Document();
  } catch (const std::exception&) {
    // The editor could not give its text; the browser hears so and the server carries on.
    WriteAnswer(responder, request, TStatus::InternalServerError, "text/plain",
                WholeBody(ReasonText(TStatus::InternalServerError)));
    return;
  }
  QByteArray type = ContentTypeFor(site_.DocumentPath.back());
  if (IsCharsetName(text.Charset) && IsTextType(type)) type += "; charset=" + text.Charset;
  WriteAnswer(responder, request, TStatus::Ok, type,
              IsHtmlPage(site_.DocumentPath.back()) ? PageBody(text.Bytes) : WholeBody(text.Bytes));
}

void TPreviewHttp::AnswerFile(const QHttpServerRequest& request, QHttpServerResponder& responder,
                              const QString& path) {
  QFile file(path);
  if (file.size() > kMaxFileBytes) {
    WriteAnswer(responder, request, TStatus::PayloadTooLarge, "text/plain",
                WholeBody(ReasonText(TStatus::PayloadTooLarge)));
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    WriteAnswer(responder, request, TStatus::NotFound, "text/plain",
                WholeBody(ReasonText(TStatus::NotFound)));
    return;
  }
  const QByteArray bytes = file.readAll();
  WriteAnswer(responder, request, TStatus::Ok, ContentTypeFor(path),
              IsHtmlPage(path) ? PageBody(bytes) : WholeBody(bytes));
  if (site_.OnFileServed) site_.OnFileServed(path);
}

}  // namespace quorel::preview
