// The served folder's gatekeeper: request paths decoded one segment at a time and checked
// against the folder's canonical path.
#include "preview/previewpath.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace quorel::preview {

namespace {

// A decoded segment that names exactly one entry of its folder.
bool IsPlainName(const QByteArray& name) {
  if (name.isEmpty() || name == "." || name == "..") return false;
  for (char c : name) {
    // A colon would name a drive or a stream on Windows; control characters have no place in a
    // file name a page links to.
    if (c == '/' || c == '\\' || c == ':' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7f)
      return false;
  }
  return true;
}

}  // namespace

std::optional<QStringList> DecodedSegments(const QByteArray& encodedPath) {
  if (!encodedPath.startsWith('/')) return std::nullopt;
  QStringList segments;
  // Split before decoding, so an encoded slash stays inside its segment and is refused there.
  const QList<QByteArray> parts = encodedPath.mid(1).split('/');
  for (const QByteArray& part : parts) {
    const QByteArray name = QByteArray::fromPercentEncoding(part);
    if (!IsPlainName(name)) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(name);
    if (utf8.hasError()) return std::nullopt;
    segments.append(text);
  }
  return segments;
}

bool SameToken(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

TServedPath ResolveServedPath(const QByteArray& encodedPath, const QByteArray& token,
                              const QString& folder, const QStringList& documentPath) {
  const std::optional<QStringList> segments = DecodedSegments(encodedPath);
  if (!segments || segments->size() < 2 || !SameToken(segments->front().toUtf8(), token)) return {};
  const QStringList names = segments->mid(1);
  if (names == documentPath) return {TServedPath::TKind::Document, {}};
  for (const QString& name : names) {
    if (name.startsWith('.')) return {};
  }
  const QFileInfo file(folder + '/' + names.join('/'));
  if (!file.exists() || !file.isFile()) return {};
  // Symbolic links are followed to where they lead; the end must still lie inside the folder.
  const QString canonical = file.canonicalFilePath();
  if (canonical.isEmpty() || !canonical.startsWith(folder + '/')) return {};
  return {TServedPath::TKind::File, canonical};
}

}  // namespace quorel::preview
