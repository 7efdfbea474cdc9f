// The live preview's server for the document: its start, its moves with the document's name,
// and the notices after typing and saves.
#include "app/livepreview.h"

#include <QFile>

#include "app/recentfiles.h"
#include "preview/previewserver.h"

namespace quorel {

namespace {

QString LocalName(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string FilePartOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name the served page is sent with for the store's bytes: the file's character set, else
// the encoding its bytes are read in.
QByteArray CharsetOf(const TMemoSource& store) {
  if (!store.FileCharset().empty()) return QByteArray::fromStdString(store.FileCharset()).toLower();
  return store.IsUtf8() ? "utf-8" : "windows-1252";
}

}  // namespace

TLivePreview::TLivePreview(TMainParts& parts) : parts_(parts) {
  pause_.setSingleShot(true);
  pause_.setInterval(kTypingPauseMs);
  QObject::connect(&pause_, &QTimer::timeout, [this] { Notify(); });
}

TLivePreview::~TLivePreview() = default;

bool TLivePreview::IsRunning() const { return server_ && server_->IsRunning(); }

bool TLivePreview::StartFor(const std::string& documentName) {
  if (!server_) {
    server_ = std::make_unique<preview::TPreviewServer>();
    // Asked on every request for the page, so the browser gets the text as it is, saved or not.
    server_->SetDocumentProvider([this] {
      TMemoSource& store = parts_.Store;
      return preview::TPreviewText{QByteArray::fromStdString(store.SaveToString()),
                                   CharsetOf(store)};
    });
  }
  // A running server keeps its address's token and port, and the open pages follow.
  if (!server_->Move(LocalName(FolderOf(documentName)), LocalName(FilePartOf(documentName)))) {
    servedName_.clear();
    return false;
  }
  servedName_ = documentName;
  return true;
}

QString TLivePreview::PageAddress() {
  if (!parts_.HasDocumentName()) return {};
  const std::string name = parts_.Document.Name();
  if ((!IsRunning() || servedName_ != name) && !StartFor(name)) return {};
  return server_->Address();
}

void TLivePreview::TextChanged() {
  if (IsRunning()) pause_.start();
}

void TLivePreview::Saved() {
  if (!IsRunning()) return;
  pause_.stop();
  server_->NotifyChanged();
}

void TLivePreview::NameChanged() {
  if (!IsRunning()) return;
  if (!parts_.HasDocumentName()) {
    Stop();
    return;
  }
  const std::string name = parts_.Document.Name();
  // The pages showing the document follow it to its new name; a save under the same name keeps
  // the server as it is.
  if (name != servedName_ && !StartFor(name)) Stop();
}

void TLivePreview::Stop() {
  pause_.stop();
  servedName_.clear();
  if (server_) server_->Stop();
}

void TLivePreview::Notify() {
  if (IsRunning()) server_->NotifyChanged();
}

}  // namespace quorel
