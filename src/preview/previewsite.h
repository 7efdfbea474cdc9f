// What the preview server serves: the folder, the document in it and where its text comes
// from, and the token and port of the running server.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorel::preview {

// The text a page is served from while it is open in the editor.
struct TPreviewText {
  QByteArray Bytes;    // in the document's encoding
  QByteArray Charset;  // "utf-8", "windows-1252"; empty when unknown
};

// What the HTTP side serves: filled in by the server before listening, read on every request.
struct TPreviewSite {
  QString Folder;            // canonical, without a trailing slash
  QStringList DocumentPath;  // the document's path in Folder, one name a segment
  QByteArray Token;          // the first segment of every path
  quint16 Port = 0;
  // An HTTP connection that neither asks nor takes anything for this long is closed; browsers
  // open a new one when they need it.
  int IdleMs = 120'000;
  std::function<TPreviewText()> Document;
  // Told of every file sent from the disk, so that its changes can be watched.
  std::function<void(const QString&)> OnFileServed;
};

}  // namespace quorel::preview
