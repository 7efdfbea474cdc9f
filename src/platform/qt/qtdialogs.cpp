// The modal dialogs as Qt dialogs.
#include "platform/qt/qtdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/qt/cp1252.h"

namespace quorel::platform {

namespace {

// Messages mark line breaks with carriage returns.
QString Text(const std::string& s) { return TextToQString(s).replace('\r', '\n'); }

// Builds one Qt filter per TFileFilter. For example, description "Text files (*.txt)" with pattern
// "*.txt;*.log" becomes "Text files (*.txt *.log)".
QStringList Filters(const TFileDialog& dialog) {
  QStringList filters;
  for (const TFileFilter& f : dialog.Filters) {
    QString description = TextToQString(f.Description);
    // Qt reads the patterns from a trailing "(...)", space separated.
    int paren = description.lastIndexOf(" (");
    // An old trailing " (...)" is cut so the patterns are not shown twice. A " (" at index 0 is
    // left alone, so the description is never emptied.
    if (paren > 0 && description.endsWith(')')) description.truncate(paren);
    QString patterns = TextToQString(f.Pattern).replace(';', ' ').simplified();
    filters << description + " (" + patterns + ")";
  }
  return filters;
}

// Shared by the open and save dialogs. On acceptance it writes the chosen file and filter back
// into `dialog`; on cancel it leaves `dialog` unchanged.
bool Run(TFileDialog& dialog, QFileDialog::AcceptMode mode) {
  QFileDialog box(QApplication::activeWindow(), Text(dialog.Title));
  box.setAcceptMode(mode);
  // Opening insists on an existing file, while saving accepts a new name.
  box.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                  : QFileDialog::AnyFile);
  QStringList filters = Filters(dialog);
  box.setNameFilters(filters);
  // FilterIndex counts from 1. Zero or an index past the end leaves Qt's own choice of filter.
  if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
    box.selectNameFilter(filters[dialog.FilterIndex - 1]);
  QString ext = TextToQString(dialog.DefaultExt);
  // A default extension given as "*.txt" or ".txt" becomes the bare "txt" that Qt appends.
  ext.remove(QChar('*')).remove(QChar('.'));
  if (!ext.isEmpty()) box.setDefaultSuffix(ext);
  if (!dialog.InitialDir.empty()) box.setDirectory(TextToQString(dialog.InitialDir));
  if (!dialog.FileName.empty()) box.selectFile(TextToQString(dialog.FileName));
  // Cancelling, or accepting with nothing selected, reports false.
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  // Converted back to the system's 8-bit file-name form, the same form the file services decode.
  dialog.FileName = QFile::encodeName(box.selectedFiles().first()).toStdString();
  // Back to counting from 1. A filter not found in the list gives -1 + 1 = 0.
  dialog.FilterIndex = static_cast<int>(filters.indexOf(box.selectedNameFilter())) + 1;
  return true;
}

}  // namespace

// mrCancel maps to no Qt button below, so the plain box keeps Qt's own default button.
TMsgResult TQtDialogs::MessageBox(TMsgKind kind, const std::string& text, TMsgButtons buttons) {
  return MessageBoxWithDefault(kind, text, buttons, mrCancel);
}

TMsgResult TQtDialogs::MessageBoxWithDefault(TMsgKind kind, const std::string& text,
                                             TMsgButtons buttons, TMsgResult defaultButton) {
  // Any kind other than the three named ones shows the information icon.
  QMessageBox::Icon icon = kind == mkWarning        ? QMessageBox::Warning
                           : kind == mkConfirmation ? QMessageBox::Question
                           : kind == mkError        ? QMessageBox::Critical
                                                    : QMessageBox::Information;
  // Any other button set, including plain OK, gives a single Ok button.
  QMessageBox::StandardButtons standard =
      buttons == mbOKCancel      ? QMessageBox::Ok | QMessageBox::Cancel
      : buttons == mbYesNo       ? QMessageBox::Yes | QMessageBox::No
      : buttons == mbYesNoCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
      : buttons == mbYesNoCancelAll
          ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll
          : QMessageBox::StandardButtons(QMessageBox::Ok);
  QMessageBox box(icon, QCoreApplication::translate("Dialogs", MessageTitle(kind)), Text(text),
                  standard, QApplication::activeWindow());
  // The text is the program's words and the user's (a pattern, a file name): never markup.
  box.setTextFormat(Qt::PlainText);
  // The YesToAll button exists only for mbYesNoCancelAll, and is relabelled there.
  if (QAbstractButton* all = box.button(QMessageBox::YesToAll))
    all->setText(QCoreApplication::translate("Dialogs", "All"));
  // Qt's own choice stands unless the caller names a button the box has.
  const QMessageBox::StandardButton wanted = defaultButton == mrNo    ? QMessageBox::No
                                             : defaultButton == mrYes ? QMessageBox::Yes
                                             : defaultButton == mrOk  ? QMessageBox::Ok
                                                                      : QMessageBox::NoButton;
  // The button lookup is null when the box lacks that button, for example mrNo with mbOKCancel;
  // then the request is ignored.
  if (wanted != QMessageBox::NoButton && box.button(wanted)) box.setDefaultButton(wanted);
  // Cancel, and any result not listed, such as closing the box, reports mrCancel.
  switch (box.exec()) {
    case QMessageBox::YesToAll:
      return mrAll;
    case QMessageBox::Ok:
      return mrOk;
    case QMessageBox::Yes:
      return mrYes;
    case QMessageBox::No:
      return mrNo;
    default:
      return mrCancel;
  }
}

bool TQtDialogs::OpenFileDialog(TFileDialog& dialog) {
  return Run(dialog, QFileDialog::AcceptOpen);
}

bool TQtDialogs::SaveFileDialog(TFileDialog& dialog) {
  return Run(dialog, QFileDialog::AcceptSave);
}

bool TQtDialogs::SelectFolder(const std::string& title, std::string& folder) {
  QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), Text(title),
                                                     TextToQString(folder));
  // An empty result means the user cancelled, and `folder` keeps its old value.
  if (chosen.isEmpty()) return false;
  folder = QStringToText(chosen);
  return true;
}

bool TQtDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                            std::string& value) {
  bool ok = false;
  // Every '&' is dropped from the prompt, so "&Name" shows as "Name".
  QString answer =
      QInputDialog::getText(QApplication::activeWindow(), Text(caption), Text(prompt).remove('&'),
                            QLineEdit::Normal, TextToQString(value), &ok);
  // `value` changes only when the user accepts.
  if (ok) value = QStringToText(answer);
  return ok;
}

// The font dialog has no colour of its own here: after a font is chosen, the colour dialog
// offers the text colour, and cancelling it keeps the colour the font had.
bool TQtDialogs::FontDialog(TFontChoice& font) {
  QFont start(TextToQString(font.Name), font.Size);
  start.setBold(font.Bold);
  start.setItalic(font.Italic);
  start.setUnderline(font.Underline);
  start.setStrikeOut(font.StrikeOut);
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, start, QApplication::activeWindow(),
                                      QCoreApplication::translate("Dialogs", "Font"));
  if (!ok) return false;
  font.Name = QStringToText(chosen.family());
  // pointSize() is -1 for a font sized in pixels; then the previous size is kept.
  font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : font.Size;
  font.Bold = chosen.bold();
  font.Italic = chosen.italic();
  font.Underline = chosen.underline();
  font.StrikeOut = chosen.strikeOut();
  // font.Color holds red in the low byte, green in the next and blue in bits 16 to 23; 0x0000FF is
  // pure red.
  QColor colour = QColorDialog::getColor(
      QColor(font.Color & 0xFF, (font.Color >> 8) & 0xFF, (font.Color >> 16) & 0xFF),
      QApplication::activeWindow(), QCoreApplication::translate("Dialogs", "Font Colour"));
  // An invalid colour means the colour dialog was cancelled. The font choice still stands and true
  // is returned.
  if (colour.isValid())
    font.Color = static_cast<unsigned>(colour.red()) | static_cast<unsigned>(colour.green()) << 8 |
                 static_cast<unsigned>(colour.blue()) << 16;
  return true;
}

namespace {

// 0xFF8000 gives red 0x00, green 0x80, blue 0xFF; bits above 23 are ignored.
QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Inverse of FromBgr. Alpha is dropped.
unsigned ToBgr(const QColor& c) {
  return static_cast<unsigned>(c.red()) | static_cast<unsigned>(c.green()) << 8 |
         static_cast<unsigned>(c.blue()) << 16;
}

// Box k counts along the top row of eight, then the bottom row; Qt counts down the columns.
int QtBoxIndex(int k) { return k / 8 + (k % 8) * 2; }

// Qt's empty custom boxes are white.
constexpr unsigned kEmptyBox = 0xFFFFFF;

}  // namespace

// Qt's boxes cannot be unset: an unset box goes in white, and comes out unset unless the user
// put another colour into it (so white itself cannot be put into an unset box).
bool TQtDialogs::ColorDialog(TColorChoice& colors) {
  // Qt's custom colours are shared by every colour dialog in the process, so they are loaded
  // afresh each time. For example, box 1 goes to Qt's 2, box 8 to Qt's 1, and box 15 to Qt's 15.
  for (int k = 0; k < 16; ++k) {
    unsigned box = colors.CustomColors[static_cast<size_t>(k)];
    QColorDialog::setCustomColor(QtBoxIndex(k), FromBgr(box == kNoColor ? kEmptyBox : box));
  }
  QColorDialog dialog(FromBgr(colors.Color), QApplication::activeWindow());
  dialog.setWindowTitle(QCoreApplication::translate("Dialogs", "Color"));
  // On cancel, `colors` is left untouched, even if the user edited custom boxes.
  if (dialog.exec() != QDialog::Accepted) return false;
  colors.Color = ToBgr(dialog.selectedColor());
  for (int k = 0; k < 16; ++k) {
    unsigned& box = colors.CustomColors[static_cast<size_t>(k)];
    unsigned now = ToBgr(QColorDialog::customColor(QtBoxIndex(k)));
    // An unset box stays unset only while it is still white. A box that was set takes whatever
    // colour it now has, white included.
    if (box != kNoColor || now != kEmptyBox) box = now;
  }
  return true;
}

}  // namespace quorel::platform
