// Where a request's path leads in the served folder: the document, a file inside the folder, or
// nowhere. Every way out of the folder is refused here.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace quorel::preview {

struct TServedPath {
  enum class TKind { Refused, Document, File };
  TKind Kind = TKind::Refused;
  // The file's canonical path (for TKind::File).
  QString File;
};

// The path's segments after the leading "/", each percent-decoded, or nothing when one of them
// could lead elsewhere than its name says: empty (a doubled or trailing slash), "." or "..",
// holding a slash, a backslash, a colon, a control character or NUL once decoded, or not UTF-8.
std::optional<QStringList> DecodedSegments(const QByteArray& encodedPath);

// Whether two tokens are equal, in a time that does not depend on where they first differ.
bool SameToken(const QByteArray& a, const QByteArray& b);

// Resolves `encodedPath` (the request's path as sent, "/TOKEN/name...") against the canonical
// `folder`. The first segment must be `token`. The segments after it equal to `documentPath` are
// the document whatever the disk holds; anything else must be an existing file whose canonical
// path (symbolic links followed) stays inside `folder`. Names starting with "." (hidden files
// and folders) and folders themselves are refused.
TServedPath ResolveServedPath(const QByteArray& encodedPath, const QByteArray& token,
                              const QString& folder, const QStringList& documentPath);

}  // namespace quorel::preview
