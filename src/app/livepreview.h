// The live preview of the document: the preview server over the document's folder while the
// document has a name, started by the first live preview, and the notices that make the open
// pages show the text as it is now.
#pragma once

#include <QString>
#include <QTimer>
#include <memory>
#include <string>

#include "app/mainparts.h"

namespace quorel {

namespace preview {
class TPreviewServer;
}

class TLivePreview {
 public:
  // A pause in typing this long shows the text in the pages: each key would reload them.
  static constexpr int kTypingPauseMs = 300;

  explicit TLivePreview(TMainParts& parts);
  ~TLivePreview();
  TLivePreview(const TLivePreview&) = delete;
  TLivePreview& operator=(const TLivePreview&) = delete;

  // The document's served address, the server started for it when it does not run yet; empty
  // for an untitled document (it has no folder) or when no server could start.
  QString PageAddress();
  // The store's text changed (typing, undo, an insertion, a reload): the pages follow after a
  // pause. Costs a timer's restart while the server runs, nothing otherwise.
  void TextChanged();
  // The document was saved: the pages follow now.
  void Saved();
  // The document's name changed (Open, Save As, New): a running server moves to the new folder
  // and name, and stops for an untitled document.
  void NameChanged();
  // The window closes or the switch went off: the port closes and the pages lose their channel.
  void Stop();
  bool IsRunning() const;

 private:
  bool StartFor(const std::string& documentName);
  void Notify();

  TMainParts& parts_;
  std::unique_ptr<preview::TPreviewServer> server_;
  // The document name the running server serves.
  std::string servedName_;
  QTimer pause_;
};

}  // namespace quorel
