// The About window.
#include "app/aboutform.h"

#include <QCoreApplication>

#include "app/recentfiles.h"
#include "platform/filesystem.h"
#include "platform/qt/placement.h"
#include "platform/translate.h"

namespace quorel {

// Builds the window in code: a fixed 431 by 348 dialog with a word-wrapped, frameless view over
// the window's own store and a Close button. The store stays empty until FormShow fills it.
TAboutForm1::TAboutForm1(QWidget* parent, const platform::TServices& services,
                         const platform::TSideFiles& sideFiles)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint),
      store_(services),
      sideFiles_(sideFiles) {
  setWindowTitle(QCoreApplication::translate("AboutForm", "About"));
  setFixedSize(431, 348);
  VrelMemo1 = new TVrelMemo(this);
  VrelMemo1->setGeometry(8, 8, 417, 305);
  VrelMemo1->setFrameShape(QFrame::NoFrame);
  VrelMemo1->SetMemoSource(&store_);
  // The store holds a document only for reading, so undo history is not kept; links in the text
  // are highlighted.
  store_.SetAllowUndo(false);
  store_.SetHighlightUrls(true);
  store_.SetBlockOption(bkStreamSel);
  VrelMemo1->SetOptions({moThumbTracking, moColorSyntax});
  VrelMemo1->SetWordWrap(true);
  VrelMemo1->HideSelection = true;
  VrelMemo1->UseDefaultMenu = false;
  VrelMemo1->HideScrollBars = true;
  VrelMemo1->SelColor = clWhite;
  VrelMemo1->SelBackColor = clNavy;
  TFont font;
  font.Name = "Courier New";
  font.SetSize(10);
  font.Color = clBlack;
  VrelMemo1->SetFont(font);
  Button1 = new QPushButton(QCoreApplication::translate("AboutForm", "Close"), this);
  Button1->setGeometry(344, 320, 81, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// The store is made writable only while it is filled, and is read-only again afterwards whether
// the Readme loaded or not.
void TAboutForm1::FormShow() {
  std::string path = sideFiles_.ReadPath("Readme.txt");
  store_.SetReadOnly(false);
  bool loaded = false;
  if (store_.Services().Files->IsFile(path)) {
    // A load that throws is treated like a missing file, so the fallback message is shown instead.
    try {
      store_.LoadFromFile(path);
      loaded = true;
    } catch (const std::exception&) {
      loaded = false;
    }
  }
  // %1 becomes FolderOf(path) followed by "Readme.txt", naming where the document was looked for.
  if (!loaded)
    store_.Lines().SetText(Arg(
        Translate("AboutForm", "Unable to Find Readme Document,\r\r%1please reinstall software"),
        {FolderOf(path) + "Readme.txt"}));
  store_.SetReadOnly(true);
  platform::CentreOnScreen(*this);
  Button1->setFocus();
}

}  // namespace quorel
