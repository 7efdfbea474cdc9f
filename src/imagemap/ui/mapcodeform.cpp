// The map code window.
#include "imagemap/ui/mapcodeform.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/utf8.h"
#include "platform/qt/placement.h"

namespace quorel {

// Builds a fixed-size dialog that stays on top of other windows, in which the code is shown in a
// syntax-coloured memo fed by MemoSource1. The clipboardFilled callback is kept as given and may
// be empty; CopyClick checks it before calling it.
TForm4::TForm4(QWidget* parent, const platform::TServices& services, TSyntaxParser* parser,
               TCustomVrelMemo& mainView, std::function<void()> clipboardFilled)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      MemoSource1(services),
      mainView_(mainView),
      clipboardFilled_(std::move(clipboardFilled)) {
  setWindowTitle(QCoreApplication::translate("ImageMap", "Image Map Code"));
  setFixedSize(600, 300);
  MemoSource1.SetSyntaxParser(parser);
  VrelMemo1 = new TVrelMemo(this);
  VrelMemo1->SetMemoSource(&MemoSource1);
  VrelMemo1->SetOptions({moThumbTracking, moColorSyntax});
  TFont font;
  font.Name = "Courier New";
  font.Height = -13;
  VrelMemo1->SetFont(font);
  CloseButton = new QPushButton(QCoreApplication::translate("ImageMap", "Close"), this);
  CopyButton = new QPushButton(QCoreApplication::translate("ImageMap", "Copy to clipboard"), this);
  InsertButton =
      new QPushButton(QCoreApplication::translate("ImageMap", "Insert at cursor position"), this);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
  connect(CopyButton, &QPushButton::clicked, this, [this] { CopyClick(); });
  connect(InsertButton, &QPushButton::clicked, this, [this] { InsertClick(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CloseButton);
  buttons->addStretch(1);
  buttons->addWidget(CopyButton);
  buttons->addWidget(InsertButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(VrelMemo1, 1);
  layout->addLayout(buttons);
}

// Joins the lines with CRLF and adds no break after the last one, so {"<map>", "</map>"} becomes
// "<map>\r\n</map>". The caret, undo history and modified flag are then reset, so each call shows
// fresh, unedited text. The dialog is centred on the screen again on every call.
void TForm4::SetCode(const std::vector<std::string>& lines, const TFont& font) {
  VrelMemo1->SetFont(font);
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  // The code is held as UTF-8 bytes, which is what InsertClick assumes when it converts CodeText
  // with FromUtf8.
  MemoSource1.SetEncoding(enUtf8);
  MemoSource1.Lines().SetText(text);
  MemoSource1.SetCaretPos(0, 0);
  MemoSource1.ClearUndo();
  MemoSource1.SetModified(false);
  platform::CentreOnScreen(*this);
}

// Unlike SetCode, this ends every line with CRLF, the last one included, so two lines "a" and "b"
// give "a\r\nb\r\n". RawLine gives each line's stored bytes.
std::string TForm4::CodeText() {
  std::string text;
  for (int y = 0; y < MemoSource1.LineCount(); ++y) text += MemoSource1.RawLine(y) + "\r\n";
  return text;
}

// Selects all first so that the whole code, not just a selection the user made, goes to the
// clipboard. The dialog closes after the optional notification.
void TForm4::CopyClick() {
  MemoSource1.SelectAll();
  MemoSource1.CopyToClipboard();
  if (clipboardFilled_) clipboardFilled_();
  close();
}

void TForm4::InsertClick() {
  // Converts the UTF-8 code to the main view's encoding, as its memo source reports it, before
  // inserting it at the main view's caret.
  mainView_.InsertText(FromUtf8(CodeText(), mainView_.MemoSource().IsUtf8()));
  close();
}

}  // namespace quorel
