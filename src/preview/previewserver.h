// The live preview server: serves the document's folder to browsers on this machine, the
// document itself from the editor's text (saved or not), and tells every open page when to show
// the text again.
//
// Use: SetDocumentProvider(...), Start(folder, document), open Address() in a browser; call
// NotifyChanged() when the text has changed; Stop() or destroy the server when done. Files the
// pages fetch from the folder are watched, and their changes are pushed as well.
//
// What it lets through: connections to 127.0.0.1 only; requests naming 127.0.0.1:PORT or
// localhost:PORT as their host; paths starting with a random token of 128 bits; GET and HEAD;
// files inside the folder (symbolic links followed must stay inside it), no hidden files, no
// folder listings. Everything else gets 404 (421 for another host, 405 for another method, 413
// for a file over 64 MB).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "preview/previewsite.h"

class QWebSocket;

namespace quorel::preview {

class TPreviewHttp;

class TPreviewServer final : public QObject {
 public:
  // Push channels kept open at once; the oldest is dropped for a new one beyond this.
  static constexpr size_t kMaxPushChannels = 64;
  // A channel whose notices wait unsent beyond this belongs to a browser that does not read: it
  // is dropped instead of queueing more.
  static constexpr qint64 kMaxQueuedNoticeBytes = 4 * 1024;
  // Changes of watched files within this time make one notice (a save touches several).
  static constexpr int kWatchSettleMs = 150;
  // A page that opens its channel on the document's old address this soon after a move (it was
  // reloading when the move was told) is sent the new address too.
  static constexpr int kMovedLateMs = 5000;

  explicit TPreviewServer(QObject* parent = nullptr);
  ~TPreviewServer() override;
  TPreviewServer(const TPreviewServer&) = delete;
  TPreviewServer& operator=(const TPreviewServer&) = delete;

  // Where the document's text comes from on every request for it: its bytes in the document's
  // encoding and that encoding's name ("utf-8", "windows-1252"). Called on the thread of the
  // server; it must not stop the server. Without one the document is served empty.
  void SetDocumentProvider(std::function<TPreviewText()> provider);

  // Serves `folder` with the document at `documentPath` in it: its file name, or a path below it
  // ("pages/about.html") when the folder is the site's root, so that links up to the root work.
  // The document need not exist on disk yet. Stops a running server first; every start has a new
  // token and a port the system picks. False when the folder is missing, the path leads out of it
  // or no port was free.
  bool Start(const QString& folder, const QString& documentPath);
  // Serves `documentPath` in `folder` from now on (as Start) while running, keeping the token
  // and the port: the pages showing the document are sent its new address and go there, the
  // others reload. Starts the server when it is not running. False as Start; the server then
  // goes on as it was.
  bool Move(const QString& folder, const QString& documentPath);
  // Closes the listening socket and every connection; Address() is empty afterwards.
  void Stop();
  bool IsRunning() const;

  // http://127.0.0.1:PORT/TOKEN/<document path>, or empty when stopped.
  QString Address() const;
  quint16 Port() const;

  // Tells every connected page to show the text again, once the event loop runs: calls before
  // that make one notice.
  void NotifyChanged();

  int PushChannelCount() const;
  // Connections open now, HTTP and push channels together.
  int ConnectionCount() const;

 private:
  void SendNotices();
  // Whether `channel` belongs to a page of the document's old address, just after a move.
  bool ShowsOldDocument(const QWebSocket& channel) const;
  QString MovedNotice() const;
  // Serves `folder` (checked already) and watches it anew.
  void Serve(const QString& folder, const QStringList& documentPath);
  void TakePushChannels();
  void DropPushChannel(QWebSocket* channel);
  void WatchServedFile(const QString& path);
  // A watched file changed: it is watched again when it was replaced by another.
  void ServedFileChanged(const QString& path);
  // After the changes settled: a notice, unless only the document's own file changed (a save,
  // which the editor notifies itself) or nothing did.
  void ChangesSettled();
  // The folder's files with their times and sizes, the document's own file left out.
  std::map<QString, std::pair<qint64, qint64>> FolderState() const;

  TPreviewSite site_;
  std::unique_ptr<TPreviewHttp> http_;
  std::deque<QWebSocket*> channels_;
  QFileSystemWatcher watcher_;
  QTimer settle_;
  QTimer notice_;
  bool filesChanged_ = false;  // a watched file changed since the last settle
  // The document's old address (token and path segments) after a move, and since when.
  QStringList movedFrom_;
  QElapsedTimer movedAt_;
  std::map<QString, std::pair<qint64, qint64>> folderState_;
};

}  // namespace quorel::preview
