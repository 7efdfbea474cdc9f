// The live preview server's life (start, stop, token, address), its push channels and the
// watcher of the files the pages use.
#include "preview/previewserver.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <QWebSocket>
#include <algorithm>
#include <array>
#include <optional>

#include "preview/previewhttp.h"
#include "preview/previewpath.h"

namespace quorel::preview {

namespace {

// Files watched at once; a page with more still reloads for changes of the first ones and of
// the folder itself.
constexpr int kMaxWatchedFiles = 256;

// 128 random bits from the system's source, as 32 hexadecimal digits.
QByteArray NewToken() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
  return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

// The path's names percent-encoded, as they stand in an address.
QByteArray EncodedPath(const QStringList& names) {
  QByteArrayList encoded;
  for (const QString& name : names) encoded.append(QUrl::toPercentEncoding(name));
  return encoded.join('/');
}

}  // namespace

// The push channel is a WebSocket rather than Server-Sent Events: a browser gives one site only
// six HTTP/1.1 connections at once, and each page's event stream would hold one of them for
// good, so a few preview tabs would leave none for stylesheets and pictures; WebSockets are not
// counted there. The HTTP server hands the upgraded connections over after the same checks as
// any request.
TPreviewServer::TPreviewServer(QObject* parent) : QObject(parent) {
  site_.OnFileServed = [this](const QString& path) { WatchServedFile(path); };
  settle_.setSingleShot(true);
  settle_.setInterval(kWatchSettleMs);
  connect(&settle_, &QTimer::timeout, this, &TPreviewServer::ChangesSettled);
  notice_.setSingleShot(true);
  notice_.setInterval(0);
  connect(&notice_, &QTimer::timeout, this, &TPreviewServer::SendNotices);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &TPreviewServer::ServedFileChanged);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
}

TPreviewServer::~TPreviewServer() { Stop(); }

void TPreviewServer::SetDocumentProvider(std::function<TPreviewText()> provider) {
  site_.Document = std::move(provider);
}

bool TPreviewServer::Start(const QString& folder, const QString& documentPath) {
  Stop();
  const QFileInfo info(folder);
  // The path passes the same checks as a request's path.
  const std::optional<QStringList> names =
      DecodedSegments('/' + EncodedPath(documentPath.split('/')));
  if (!info.isDir() || !names) return false;
  site_.Token = NewToken();
  http_ = std::make_unique<TPreviewHttp>(site_);
  site_.Port = http_->Listen();
  if (site_.Port == 0) {
    http_.reset();
    return false;
  }
  connect(http_.get(), &QAbstractHttpServer::newWebSocketConnection, this,
          &TPreviewServer::TakePushChannels);
  Serve(info.canonicalFilePath(), *names);
  return true;
}

bool TPreviewServer::Move(const QString& folder, const QString& documentPath) {
  if (!http_) return Start(folder, documentPath);
  const QFileInfo info(folder);
  const std::optional<QStringList> names =
      DecodedSegments('/' + EncodedPath(documentPath.split('/')));
  if (!info.isDir() || !names) return false;
  const QStringList before = QStringList{QString::fromLatin1(site_.Token)} + site_.DocumentPath;
  Serve(info.canonicalFilePath(), *names);
  // Told at once: a notice still waiting would reload a page that is to go elsewhere.
  notice_.stop();
  movedFrom_ = before;
  movedAt_.start();
  for (QWebSocket* channel : std::deque<QWebSocket*>(channels_))
    channel->sendTextMessage(ShowsOldDocument(*channel) ? MovedNotice()
                                                        : QStringLiteral("changed"));
  return true;
}

bool TPreviewServer::ShowsOldDocument(const QWebSocket& channel) const {
  if (movedFrom_.isEmpty() || movedAt_.elapsed() > kMovedLateMs) return false;
  return DecodedSegments(channel.requestUrl().path(QUrl::FullyEncoded).toUtf8()) == movedFrom_;
}

QString TPreviewServer::MovedNotice() const { return QStringLiteral("moved ") + Address(); }

void TPreviewServer::Serve(const QString& folder, const QStringList& documentPath) {
  settle_.stop();
  const QStringList watched = watcher_.files() + watcher_.directories();
  if (!watched.isEmpty()) watcher_.removePaths(watched);
  site_.Folder = folder;
  site_.DocumentPath = documentPath;
  watcher_.addPath(site_.Folder);
  folderState_ = FolderState();
  filesChanged_ = false;
}

void TPreviewServer::Stop() {
  settle_.stop();
  notice_.stop();
  const QStringList watched = watcher_.files() + watcher_.directories();
  if (!watched.isEmpty()) watcher_.removePaths(watched);
  // The channels first: each holds a socket that came from the HTTP side.
  for (QWebSocket* channel : channels_) {
    channel->disconnect(this);
    channel->abort();
    delete channel;
  }
  channels_.clear();
  // Closes the listening socket; the connections go with it.
  http_.reset();
  site_.Port = 0;
  site_.Token.clear();
  movedFrom_.clear();
}

bool TPreviewServer::IsRunning() const { return http_ != nullptr; }

QString TPreviewServer::Address() const {
  if (!http_) return {};
  return QStringLiteral("http://127.0.0.1:%1/%2/%3")
      .arg(site_.Port)
      .arg(QString::fromLatin1(site_.Token), QString::fromLatin1(EncodedPath(site_.DocumentPath)));
}

quint16 TPreviewServer::Port() const { return site_.Port; }

void TPreviewServer::NotifyChanged() {
  if (!notice_.isActive()) notice_.start();
}

void TPreviewServer::SendNotices() {
  const std::deque<QWebSocket*> channels = channels_;
  for (QWebSocket* channel : channels) {
    if (channel->bytesToWrite() > kMaxQueuedNoticeBytes)
      DropPushChannel(channel);
    else
      channel->sendTextMessage(QStringLiteral("changed"));
  }
}

int TPreviewServer::PushChannelCount() const { return int(channels_.size()); }

int TPreviewServer::ConnectionCount() const { return http_ ? http_->ConnectionCount() : 0; }

void TPreviewServer::TakePushChannels() {
  while (http_ && http_->hasPendingWebSocketConnections()) {
    std::unique_ptr<QWebSocket> taken = http_->nextPendingWebSocketConnection();
    if (!taken) break;
    QWebSocket* channel = taken.release();
    channel->setParent(this);
    // Pages send nothing on the channel; anything large is not a page of ours.
    channel->setMaxAllowedIncomingFrameSize(1024);
    channel->setMaxAllowedIncomingMessageSize(1024);
    connect(channel, &QWebSocket::disconnected, this,
            [this, channel] { DropPushChannel(channel); });
    channels_.push_back(channel);
    if (ShowsOldDocument(*channel)) channel->sendTextMessage(MovedNotice());
    while (channels_.size() > kMaxPushChannels) DropPushChannel(channels_.front());
  }
}

void TPreviewServer::DropPushChannel(QWebSocket* channel) {
  const auto at = std::find(channels_.begin(), channels_.end(), channel);
  if (at == channels_.end()) return;
  channels_.erase(at);
  channel->disconnect(this);
  channel->abort();
  // Later: this may run inside the channel's own signal. Its connection is deleted by the
  // WebSocket server once closed.
  channel->deleteLater();
}

void TPreviewServer::WatchServedFile(const QString& path) {
  if (watcher_.files().size() >= kMaxWatchedFiles || watcher_.files().contains(path)) return;
  watcher_.addPath(path);
}

void TPreviewServer::ServedFileChanged(const QString& path) {
  filesChanged_ = true;
  settle_.start();
  // A file written by renaming a new one over it is no longer the one watched.
  if (QFileInfo::exists(path) && !watcher_.files().contains(path)) watcher_.addPath(path);
}

void TPreviewServer::ChangesSettled() {
  std::map<QString, std::pair<qint64, qint64>> state = FolderState();
  if (!filesChanged_ && state == folderState_) return;
  folderState_ = std::move(state);
  filesChanged_ = false;
  NotifyChanged();
}

std::map<QString, std::pair<qint64, qint64>> TPreviewServer::FolderState() const {
  std::map<QString, std::pair<qint64, qint64>> state;
  const QString document = site_.DocumentPath.size() == 1 ? site_.DocumentPath[0] : QString();
  const QFileInfoList files =
      QDir(site_.Folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QFileInfo& file : files)
    if (file.fileName() != document)
      state[file.fileName()] = {file.lastModified().toMSecsSinceEpoch(), file.size()};
  return state;
}

}  // namespace quorel::preview
