// The hyperlink dialog.
#include "imagemap/ui/hyperprop.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/spokennames.h"

namespace quorel {

// Builds the dialog with two labelled boxes, the hyperlink and then the alternate text, and OK and
// Cancel buttons. OK stays disabled until both boxes hold text.
THyperProp1::THyperProp1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QCoreApplication::translate("ImageMap", "Hyperlink Properties"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  Edit1->setMinimumWidth(300);
  auto* link = new QLabel(
      QCoreApplication::translate("ImageMap", "Please enter the hyperlink for this area."), this);
  platform::SetCaption(link, Edit1);
  auto* alternate = new QLabel(
      QCoreApplication::translate("ImageMap", "Please enter an Alternate Text for this link."),
      this);
  platform::SetCaption(alternate, Edit2);
  layout->addWidget(link);
  layout->addWidget(Edit1);
  layout->addWidget(alternate);
  layout->addWidget(Edit2);
  auto* buttons = new QHBoxLayout;
  Button1 = new QPushButton(QCoreApplication::translate("ImageMap", "OK"), this);
  Button2 = new QPushButton(QCoreApplication::translate("ImageMap", "Cancel"), this);
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  layout->addLayout(buttons);
  // Neither button becomes the dialog's default when it has focus. Enter is acted on only in the
  // alternate text box, through eventFilter.
  Button1->setAutoDefault(false);
  Button2->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  // Both boxes share Edit1Change, because OK depends on both of them.
  connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  Edit2->installEventFilter(this);
  Button1->installEventFilter(this);
  Edit1Change();
}

// LinkShape is cleared first, so that the name of an area edited earlier never carries over. When
// no area is highlighted, the boxes keep their last text.
void THyperProp1::FormShow(TImageMapModel& model) {
  LinkShape.clear();
  if (TMapShape* shape = model.HighlightedShape()) {
    Edit2->setText(QString::fromStdString(shape->Text));
    Edit1->setText(QString::fromStdString(shape->Hint));
    LinkShape = shape->Name;
  }
  // setText emits no change signal when the text is unchanged, so the OK state is set explicitly
  // here.
  Edit1Change();
  Edit1->setFocus();
}

void THyperProp1::Edit1Change() {
  Button1->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty());
}

bool THyperProp1::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are filtered; every other event goes on as usual.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  int key = static_cast<QKeyEvent*>(event)->key();
  // Enter in the alternate text box closes with OK, also while the button is disabled.
  if (watched == Edit2 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    accept();
    return true;
  }
  // Escape in the alternate text box cancels through the Cancel button's click, which rejects the
  // dialog.
  if (watched == Edit2 && key == Qt::Key_Escape) {
    Button2->click();
    return true;
  }
  // Any key on the OK button closes with OK.
  if (watched == Button1) {
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quorel
