// The colours palette.
#include "palettes/ui/colorpalette.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/qt/placement.h"
#include "platform/qt/spokennames.h"

namespace quorel {

namespace {

// The "#RRGGBB" code as a QString, ready for a style sheet.
QString Css(TRgb c) { return QString::fromStdString(ColorCode(c)); }

// Text that stays readable on the colour behind it.
QString InkOn(TRgb c) {
  // Weighted brightness in 0 to 255. Blue {0, 0, 255} gives 29, so white ink; yellow {255, 255, 0}
  // gives 225, so black ink.
  int light = (299 * c.Red + 587 * c.Green + 114 * c.Blue) / 1000;
  return light < 128 ? "white" : "black";
}

QLabel* ColouredLabel(const QString& text, const char* colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QString("color: %1;").arg(colour));
  return label;
}

}  // namespace

// `slot_` is the 1-based slot number handed to OnClick. Strong focus lets Tab reach the swatch, so
// keyPressEvent can act on it.
TColorSwatch::TColorSwatch(int slot, QWidget* parent) : QLabel(parent), slot_(slot) {
  setAlignment(Qt::AlignCenter);
  setFixedSize(64, 21);
  setToolTip(QCoreApplication::translate("ColorPalette", "Colour Representation of your Color"));
  setFocusPolicy(Qt::StrongFocus);
}

// Space, Return and Enter act as a click only while OnClick is set; the key is then consumed
// rather than passed to QLabel.
void TColorSwatch::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && OnClick) {
    OnClick(slot_);
    return;
  }
  QLabel::keyPressEvent(event);
}

void TColorSwatch::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnClick) OnClick(slot_);
  QLabel::mousePressEvent(event);
}

// The box layout is made first because the Create steps fetch it through layout() and cast it to
// QBoxLayout. UpdateColorPreview needs the sliders and code boxes that CreateMixer makes. The
// fixed size constraint lets the dialog take its layout's size.
TForm3::TForm3(QWidget* parent, const platform::TServices& services, TColorSlotsOwner owner)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      owner_(std::move(owner)) {
  setWindowTitle(QCoreApplication::translate("ColorPalette", "Colors Palette"));
  auto* layout = new QVBoxLayout(this);
  CreateMixer();
  CreateSlots();
  CreateButtons();
  layout->setSizeConstraint(QLayout::SetFixedSize);
  UpdateColorPreview();
}

// One row per channel, driven by the table. `tag` is the row's index (0 red, 1 green, 2 blue),
// passed to RedSBChange and used there to pick the value box.
void TForm3::CreateMixer() {
  auto* mixer = new QGridLayout;
  struct TChannel {
    const char* Caption;
    const char* Colour;
    const char* SliderHint;
    const char* ValueHint;
    QScrollBar** Slider;
    QLineEdit** Value;
  };
  const TChannel channels[] = {
      {QT_TRANSLATE_NOOP("ColorPalette", "Red:"), "red",
       QT_TRANSLATE_NOOP("ColorPalette", "Slide to Adjust the amount of Red in the Color"),
       QT_TRANSLATE_NOOP("ColorPalette", "Value of the amount of Red"), &RedSB, &RedEdit},
      {QT_TRANSLATE_NOOP("ColorPalette", "Green:"), "green",
       QT_TRANSLATE_NOOP("ColorPalette", "Slide to Adjust the amount of Green in the Color"),
       QT_TRANSLATE_NOOP("ColorPalette", "Value of the amount of Green"), &GreenSB, &GreenEdit},
      {QT_TRANSLATE_NOOP("ColorPalette", "Blue:"), "blue",
       QT_TRANSLATE_NOOP("ColorPalette", "Slide to Adjust the amount of Blue in the Color"),
       QT_TRANSLATE_NOOP("ColorPalette", "Value of the amount of Blue"), &BlueSB, &BlueEdit},
  };
  for (int tag = 0; tag < 3; ++tag) {
    const TChannel& c = channels[tag];
    auto* slider = new QScrollBar(Qt::Horizontal, this);
    // The range 0 to 255 lets SliderColor narrow each value to a byte without loss.
    slider->setRange(0, 255);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setMinimumWidth(230);
    slider->setToolTip(QCoreApplication::translate("ColorPalette", c.SliderHint));
    // Starts at "0" to match the slider's initial value until the first change writes it.
    auto* value = new QLineEdit("0", this);
    value->setReadOnly(true);
    value->setFixedWidth(44);
    value->setAlignment(Qt::AlignRight);
    value->setStyleSheet(QString("background-color: %1; color: white;").arg(c.Colour));
    value->setToolTip(QCoreApplication::translate("ColorPalette", c.ValueHint));
    // Every channel's slider reports to the same handler with its own index.
    connect(slider, &QScrollBar::valueChanged, this, [this, tag] { RedSBChange(tag); });
    const QString channel = QCoreApplication::translate("ColorPalette", c.Caption);
    QLabel* caption = ColouredLabel(channel, c.Colour, this);
    // The slider stands beside the caption; the value box is named after the same channel.
    platform::SetCaption(caption, slider);
    platform::SetSpokenName(value,
                            QCoreApplication::translate("ColorPalette", "%1 value").arg(channel));
    mixer->addWidget(caption, tag, 0);
    mixer->addWidget(slider, tag, 1);
    mixer->addWidget(value, tag, 2);
    *c.Slider = slider;
    *c.Value = value;
  }
  auto* codes = new QGridLayout;
  ColorEdit = new QLineEdit(this);
  // Only its background is used, as a patch of the current colour.
  ColorEdit->setEnabled(false);
  ColorEdit->setFixedWidth(90);
  ColorEdit->setToolTip(
      QCoreApplication::translate("ColorPalette", "Visual Representation of your Colour"));
  // Starts as the code of the sliders at 0; FormShow rewrites it on each opening.
  Edit1 = new QLineEdit("#000000", this);
  Edit1->setReadOnly(true);
  Edit1->setFixedWidth(90);
  Edit1->setToolTip(QCoreApplication::translate(
      "ColorPalette", "This is the Hexidecimal equivalent to your Color above"));
  auto* reference =
      new QLabel(QCoreApplication::translate("ColorPalette", "Visual Reference:"), this);
  platform::SetCaption(reference, ColorEdit);
  auto* code = new QLabel(QCoreApplication::translate("ColorPalette", "HTML Color Code:"), this);
  platform::SetCaption(code, Edit1);
  codes->addWidget(reference, 0, 0);
  codes->addWidget(ColorEdit, 1, 0);
  codes->addWidget(code, 2, 0);
  codes->addWidget(Edit1, 3, 0);
  ColorsMemo1 = new QTextEdit(this);
  ColorsMemo1->setReadOnly(true);
  platform::SetSpokenName(ColorsMemo1,
                          QCoreApplication::translate("ColorPalette", "Colour sample"));
  ColorsMemo1->setFixedSize(150, 84);
  ColorsMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ColorsMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont times("Times New Roman");
  times.setPixelSize(24);
  ColorsMemo1->setFont(times);
  ColorsMemo1->setPlainText(QCoreApplication::translate("ColorPalette", "Love my \nColors!!"));
  // Selecting the whole document makes the merged centring reach both lines of the sample.
  QTextCursor all(ColorsMemo1->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
  auto* top = new QHBoxLayout;
  top->addLayout(mixer, 1);
  top->addSpacing(8);
  top->addLayout(codes);
  top->addSpacing(8);
  top->addWidget(ColorsMemo1);
  static_cast<QBoxLayout*>(layout())->addLayout(top);
}

// Slot n sits at row (n - 1) % 8 in column group (n - 1) / 8 * 5: n = 1 gives row 0, column 0; n =
// 9 gives row 0, column 5; n = 16 gives row 7, column 5. Each group uses four columns, so column 4
// stays empty as the gap.
void TForm3::CreateSlots() {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  for (int n = 1; n <= kColorSlots; ++n) {
    size_t i = static_cast<size_t>(n - 1);
    int row = (n - 1) % 8;
    int column = (n - 1) / 8 * 5;
    // The widget arrays are indexed from 0, while both handlers receive the 1-based slot number.
    Panel[i] = new TColorSwatch(n, this);
    Panel[i]->OnClick = [this](int slot) { Panel1Click(slot); };
    ColorName[i] = new QLineEdit(this);
    ColorName[i]->setFixedWidth(130);
    ColorName[i]->setToolTip(
        QCoreApplication::translate("ColorPalette", "Input a Name here for your Color"));
    Button[i] = new QPushButton(QCoreApplication::translate("ColorPalette", "Assign"), this);
    // With autoDefault off, a focused Assign button does not become the default, so Enter still
    // reaches OK.
    Button[i]->setAutoDefault(false);
    Button[i]->setToolTip(QCoreApplication::translate(
        "ColorPalette", "Hit Button to Assign the Color Above to this Number"));
    connect(Button[i], &QPushButton::clicked, this, [this, n] { Button1Click(n); });
    auto* number = new QLabel(QString::number(n) + ".", this);
    platform::SetSpokenName(ColorName[i],
                            QCoreApplication::translate("ColorPalette", "Colour %1 name").arg(n));
    platform::SetSpokenName(Button[i],
                            QCoreApplication::translate("ColorPalette", "Assign colour %1").arg(n));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(number, row, column);
    grid->addWidget(Panel[i], row, column + 1);
    grid->addWidget(ColorName[i], row, column + 2);
    grid->addWidget(Button[i], row, column + 3);
  }
  grid->setColumnMinimumWidth(4, 24);  // between the two columns of slots
  static_cast<QBoxLayout*>(layout())->addSpacing(6);
  static_cast<QBoxLayout*>(layout())->addLayout(grid);
}

void TForm3::CreateButtons() {
  StaticText4 = new QLabel(
      QCoreApplication::translate(
          "ColorPalette",
          "Note: To use this palette simply make a color using the above sliders then hit an "
          "assign button to assign the color to a position, Then enter a name for your color, "
          "then use the colors menu to add the hex code into your document."),
      this);
  StaticText4->setWordWrap(true);
  StaticText4->setStyleSheet("color: navy;");
  Button20 = new QPushButton(
      QCoreApplication::translate("ColorPalette", "Copy Color Code to Clipboard"), this);
  Button21 = new QPushButton(QCoreApplication::translate("ColorPalette", "Color Picker"), this);
  BitBtn1 = new QPushButton(QCoreApplication::translate("ColorPalette", "OK"), this);
  BitBtn2 = new QPushButton(QCoreApplication::translate("ColorPalette", "Cancel"), this);
  // Only OK stays the default button, so Enter in a name box closes with Accepted.
  for (QPushButton* b : {Button20, Button21, BitBtn2}) b->setAutoDefault(false);
  BitBtn1->setDefault(true);
  connect(Button20, &QPushButton::clicked, this, [this] { Button20Click(); });
  connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
  // accept and reject go through the overridden done(), so the name check and the copy back to the
  // owner run for both buttons.
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(Button20);
  row->addWidget(Button21);
  row->addStretch(1);
  row->addWidget(BitBtn1);
  row->addWidget(BitBtn2);
  auto* box = static_cast<QBoxLayout*>(layout());
  box->addSpacing(6);
  box->addWidget(StaticText4);
  box->addLayout(row);
}

TRgb TForm3::SliderColor() const {
  return {static_cast<uint8_t>(RedSB->value()), static_cast<uint8_t>(GreenSB->value()),
          static_cast<uint8_t>(BlueSB->value())};
}

// An index outside 0 to 2 updates no value box, but the preview is still refreshed.
void TForm3::RedSBChange(int tag) {
  QScrollBar* sliders[] = {RedSB, GreenSB, BlueSB};
  QLineEdit* values[] = {RedEdit, GreenEdit, BlueEdit};
  if (tag >= 0 && tag < 3) values[tag]->setText(QString::number(sliders[tag]->value()));
  UpdateColorPreview();
}

// CurrentColor always follows the sliders here. The visual reference, the sample text and the code
// box are repainted from it.
void TForm3::UpdateColorPreview() {
  CurrentColor = SliderColor();
  ColorEdit->setStyleSheet("background-color: " + Css(CurrentColor) + ";");
  ColorsMemo1->setStyleSheet("color: " + Css(CurrentColor) + ";");
  Edit1->setText(Css(CurrentColor));
}

// The swatch of slot `n` in `color`, or in the button face while the slot has no name.
void TForm3::ShowSlot(int n, TRgb color) {
  size_t i = static_cast<size_t>(n - 1);
  TColorSwatch* swatch = Panel[i];
  // The swatch with the focus has the desktop's highlight round it.
  const QString focus = " QLabel:focus { border: 2px solid palette(highlight); }";
  if (ColorName[i]->text().isEmpty())
    swatch->setStyleSheet("QLabel { border: 1px solid gray; }" + focus);
  else
    swatch->setStyleSheet("QLabel { border: 1px solid gray; background-color: " + Css(color) +
                          "; color: " + InkOn(color) + "; }" + focus);
  swatch->setText(QString::fromStdString(SlotValues[i]));
}

// The owner's change flag is set before the range check. CurrentSlot records the slot for
// FormCloseQuery. A slot without a name gets "Custom" plus its number, e.g. "Custom5"; focusing
// the box with all text selected lets typing replace it.
void TForm3::Button1Click(int n) {
  *owner_.ColorsChanged = true;
  CurrentSlot = 0;
  CurrentColor = SliderColor();
  if (n < 1 || n > kColorSlots) return;
  CurrentSlot = n;
  size_t i = static_cast<size_t>(n - 1);
  // The code of the sliders: after a click on an empty swatch the code box is empty, and the
  // slot must not get a name without a value.
  SlotValues[i] = ColorCode(CurrentColor);
  if (ColorName[i]->text().isEmpty()) ColorName[i]->setText("Custom" + QString::number(n));
  ShowSlot(n, CurrentColor);
  ColorName[i]->setFocus();
  ColorName[i]->selectAll();
}

// Edit1 shows the stored code, which is empty for an empty slot, and CurrentSlot still records the
// click.
void TForm3::Panel1Click(int n) {
  CurrentSlot = 0;
  if (n < 1 || n > kColorSlots) return;
  CurrentSlot = n;
  const std::string& value = SlotValues[static_cast<size_t>(n - 1)];
  Edit1->setText(QString::fromStdString(value));
  // An empty slot has no colour to move the sliders to.
  if (value.empty()) return;
  // Each setValue fires RedSBChange only when the value really moves.
  TRgb color = DecodeColorCode(value);
  RedSB->setValue(color.Red);
  GreenSB->setValue(color.Green);
  BlueSB->setValue(color.Blue);
  // A slider already in place sends no change; the code shown is still the sliders'.
  UpdateColorPreview();
}

// Copies whatever the code box shows, so after a click on an empty swatch it copies an empty
// string. ClipboardFilled is optional.
void TForm3::Button20Click() {
  Edit1->selectAll();
  services_.Clipboard->SetText(Edit1->text().toStdString());
  if (owner_.ClipboardFilled) owner_.ClipboardFilled();
}

// The typed names go into SlotNames first, because FormShow, when FromPicker is set, redraws the
// slots from SlotNames instead of the owner. The dialog starts from the last colour picked. Filled
// slots are offered to it in BGR form. A cancelled dialog changes nothing that is shown.
void TForm3::Button21Click() {
  // Names typed since the dialog opened are kept when the slots are shown again.
  for (size_t i = 0; i < SlotNames.size(); ++i) SlotNames[i] = ColorName[i]->text().toStdString();
  platform::TColorChoice choice;
  choice.Color = pickerColor_;
  for (size_t i = 0; i < SlotValues.size(); ++i)
    if (!SlotValues[i].empty()) choice.CustomColors[i] = ToBgr(DecodeColorCode(SlotValues[i]));
  if (!services_.Dialogs->ColorDialog(choice)) return;
  pickerColor_ = choice.Color;
  // Each custom box the dialog returns with a colour overwrites that slot's code. An unnamed slot
  // gets a default name: index 2 becomes "Custom3".
  for (size_t i = 0; i < SlotValues.size(); ++i) {
    unsigned box = choice.CustomColors[i];
    if (box == platform::kNoColor) continue;
    SlotValues[i] = ColorCode(FromBgr(box));
    if (SlotNames[i].empty()) SlotNames[i] = "Custom" + std::to_string(i + 1);
    *owner_.ColorsChanged = true;
  }
  FromPicker = true;
  FormShow();
}

// Outside a picker round trip, the slots are reloaded from the owner on every showing.
// CurrentColor carries over between iterations. A slot not in use has an empty name after
// normalising, so ShowSlot draws it plain whatever colour is passed. FromPicker is cleared at the
// end so the next showing reads the owner again.
void TForm3::FormShow() {
  if (!FromPicker) {
    SlotNames = *owner_.Names;
    SlotValues = *owner_.Values;
  }
  NormaliseSlots(SlotNames, SlotValues);
  Edit1->setText(Css(SliderColor()));
  for (int n = 1; n <= kColorSlots; ++n) {
    size_t i = static_cast<size_t>(n - 1);
    if (SlotInUse(SlotNames[i], SlotValues[i])) CurrentColor = DecodeColorCode(SlotValues[i]);
    ColorName[i]->setText(QString::fromStdString(SlotNames[i]));
    ShowSlot(n, CurrentColor);
  }
  FromPicker = false;
}

int TForm3::Execute() {
  // Cleared so the close check does not ask about a slot touched during a previous opening.
  CurrentSlot = 0;
  FormShow();
  adjustSize();  // the size is known before it is first shown, to centre it
  platform::CentreOnScreen(*this);
  return exec();
}

// Only CurrentSlot, the last swatch or Assign button clicked, is checked, for Cancel as well as
// OK. Example: slot 3 holds a code and its name was erased, so the warning names the "3rd" colour.
// The box then gets a prompt text, and false keeps the dialog open. That prompt is itself a
// non-empty name, so a second close goes through.
bool TForm3::FormCloseQuery() {
  int m = CurrentSlot;
  if (m == 0) return true;
  size_t i = static_cast<size_t>(m - 1);
  // Only a slot holding a colour is asked for its name. A name without a colour is let go (the
  // next opening drops it), and a name typed into another slot is never overwritten.
  if (Panel[i]->text().isEmpty() || !ColorName[i]->text().isEmpty()) return true;
  services_.Dialogs->MessageBox(
      platform::mkWarning,
      QCoreApplication::translate("ColorPalette", "You must enter a name for the %1%2 color")
          .arg(m)
          .arg(QCoreApplication::translate("ColorPalette", OrdinalSuffix(m).c_str()))
          .toStdString(),
      platform::mbOK);
  ColorName[i]->setText(QCoreApplication::translate("ColorPalette", "Name your color here"));
  ColorName[i]->setFocus();
  return false;
}

// Only on OK are the names typed and the codes held copied into the owner. The change flag may
// already be set by Assign or the picker, so RefreshColors can run after Cancel too. The flag is
// reset, so the next opening starts clean.
void TForm3::FormClose(int result) {
  if (result == QDialog::Accepted) {
    for (size_t i = 0; i < SlotNames.size(); ++i) {
      std::string name = ColorName[i]->text().toStdString();
      // A rename alone must reach the menus and the items palette too: their entries are found
      // by name and colour.
      if (name != (*owner_.Names)[i]) *owner_.ColorsChanged = true;
      (*owner_.Names)[i] = name;
      (*owner_.Values)[i] = SlotValues[i];
    }
  }
  if (*owner_.ColorsChanged) {
    if (owner_.RefreshColors) owner_.RefreshColors();
    *owner_.ColorsChanged = false;
  }
}

// Returning before QDialog::done when the check fails is what keeps the dialog open.
void TForm3::done(int result) {
  if (!FormCloseQuery()) return;
  FormClose(result);
  QDialog::done(result);
}

}  // namespace quorel
