// What the preview server sends besides a file's bytes: the content type its name gives, and
// the live script its HTML pages carry.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorel::preview {

// The content type of a file by its extension (any case); application/octet-stream for names
// the table does not know.
QByteArray ContentTypeFor(const QString& fileName);

// Whether a file of that name is shown as a page and so gets the live script.
bool IsHtmlPage(const QString& fileName);

// Whether its content type is text that a charset parameter applies to.
bool IsTextType(const QByteArray& contentType);

// The script a served page carries: it listens on the push channel and reloads the page when a
// notice arrives, keeping its scroll position. Plain ASCII, its code without "<" or "&", so it fits
// a Windows-1252 page and an XHTML one alike.
const QByteArray& LiveScript();

// Where the live script goes in `page`: before its last "</body>" (any case), or at its end
// when it has none.
qsizetype LiveScriptPlace(const QByteArray& page);

}  // namespace quorel::preview
