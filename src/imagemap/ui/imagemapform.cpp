// The image map creator window.
#include "imagemap/ui/imagemapform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include "codecs/qt/picture.h"
#include "engine/pathtext.h"
#include "imagemap/ui/picturefilters.h"
#include "platform/qt/escapecloses.h"
#include "view/vrelmemo.h"

namespace quorel {

namespace {

// Any button other than left and right counts as the middle button.
TMapButton ButtonOf(Qt::MouseButton button) {
  return button == Qt::LeftButton ? mbtnLeft : button == Qt::RightButton ? mbtnRight : mbtnMiddle;
}

}  // namespace

// Tracking lets moves without a held button reach the model, which highlights the area under the
// mouse and sets the stretch cursor.
TMapPicture::TMapPicture(QWidget* parent, TImageMap& creator) : QWidget(parent), creator_(creator) {
  setMouseTracking(true);
}

void TMapPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Picture);
  // A normal area's outline inverts what is under it; the current one is drawn white.
  for (const TMapShape& shape : creator_.Model.Shapes()) {
    // An area with no width or height is not drawn. drawRect would otherwise get a negative size
    // from the one subtracted below.
    if (shape.Width <= 0 || shape.Height <= 0) continue;
    painter.setCompositionMode(shape.Highlighted ? QPainter::CompositionMode_SourceOver
                                                 : QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // The one subtracted keeps the outline on the area's own pixels: Left 10 and Width 3 draw
    // columns 10 to 12.
    painter.drawRect(shape.Left, shape.Top, shape.Width - 1, shape.Height - 1);
  }
}

void TMapPicture::mousePressEvent(QMouseEvent* event) {
  // The global position is passed so that the pop-up menu can open beside the mouse.
  creator_.PictureMouseDown(event->position().toPoint(), event->button(),
                            event->globalPosition().toPoint());
}

void TMapPicture::mouseMoveEvent(QMouseEvent* event) {
  // buttons() is the set held during the move; the model needs only whether the left one is among
  // them.
  creator_.PictureMouseMove(event->position().toPoint(), event->buttons());
}

void TMapPicture::mouseReleaseEvent(QMouseEvent* event) {
  creator_.PictureMouseUp(event->position().toPoint(), event->button());
}

// An area whose hyperlink was edited shows it as its tooltip.
bool TMapPicture::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // ShapeAt picks the topmost area, the one drawn last.
    std::optional<size_t> at = creator_.Model.ShapeAt(help->pos().x(), help->pos().y());
    const TMapShape* shape = at ? &creator_.Model.Shapes()[*at] : nullptr;
    if (shape && shape->ShowHint)
      QToolTip::showText(help->globalPos(), QString::fromStdString(shape->Hint), this);
    else
      QToolTip::hideText();
    // Tooltip events are taken here in every case, so the default handling never shows another
    // tip.
    return true;
  }
  return QWidget::event(event);
}

TImageMap::TImageMap(QWidget* parent, const platform::TServices& services, TImageMapOwner owner)
    : QWidget(parent, Qt::Window), services_(services), owner_(std::move(owner)) {
  setWindowTitle(QCoreApplication::translate("ImageMap", "Image Map Creator"));
  platform::CloseOnEscape(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ToolBar1 = new QToolBar(this);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolButton1 = ToolBar1->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                    QCoreApplication::translate("ImageMap", "Open"));
  ToolButton1->setToolTip(
      QCoreApplication::translate("ImageMap", "Open an Image to Use as an Image Map"));
  ToolButton2 = ToolBar1->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                    QCoreApplication::translate("ImageMap", "Create Code"));
  ToolButton2->setToolTip(QCoreApplication::translate("ImageMap", "Create Image Map Code"));
  ToolButton5 = ToolBar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                    QCoreApplication::translate("ImageMap", "Close"));
  ToolButton5->setToolTip(QCoreApplication::translate("ImageMap", "Close Image Map Creator"));
  connect(ToolButton1, &QAction::triggered, this, [this] { ToolButton1Click(); });
  connect(ToolButton2, &QAction::triggered, this, [this] { ToolButton2Click(); });
  connect(ToolButton5, &QAction::triggered, this, [this] { ToolButton5Click(); });
  Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::Box);
  Panel1->setLineWidth(1);
  Panel1->setAutoFillBackground(true);
  Panel1->setBackgroundRole(QPalette::Base);
  Image1 = new TMapPicture(Panel1, *this);
  Image1->move(1, 1);
  // The picture control is disabled and hidden until a picture is opened.
  Image1->setEnabled(false);
  Image1->hide();
  layout->addWidget(ToolBar1);
  layout->addWidget(Panel1, 1);
  PopupMenu1 = new QMenu(this);
  EditHyperlink1 = PopupMenu1->addAction(QCoreApplication::translate("ImageMap", "Edit Hyperlink"));
  Delete1 = PopupMenu1->addAction(QCoreApplication::translate("ImageMap", "Delete"));
  PopupMenu1->setDefaultAction(EditHyperlink1);
  connect(EditHyperlink1, &QAction::triggered, this, [this] { EditHyperlink1Click(); });
  connect(Delete1, &QAction::triggered, this, [this] { Delete1Click(); });
  MapPalette = std::make_unique<TMapPalette>(this, Model);
  // Edits made in the palette repaint the picture, and its delete runs through the same path as
  // the pop-up menu's Delete.
  MapPalette->OnAreasChanged = [this] { Image1->update(); };
  MapPalette->OnDelete = [this] { Delete1Click(); };
  HyperProp1 = std::make_unique<THyperProp1>(this);
  Form4 = std::make_unique<TForm4>(owner_.MainWindow, services_, owner_.Parser, *owner_.View,
                                   owner_.ClipboardFilled);
  OpenDialog1.Title = QCoreApplication::translate("ImageMap", "Open").toStdString();
  OpenDialog1.Filters = PictureFilters();
}

TImageMap::~TImageMap() = default;

void TImageMap::Warn(const std::string& text) {
  services_.Dialogs->MessageBox(platform::mkWarning, text, platform::mbOK);
}

void TImageMap::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window restored from the task bar is shown again by the system: that is no new start.
  if (!event->spontaneous()) FormShow();
}

// Hides the items palette and puts the map palette in its place. The window then takes the main
// window's geometry, and everything starts afresh. Model.Reset must come before RefreshMapList so
// that the list shows no areas.
void TImageMap::FormShow() {
  CloseConfirmed = false;
  if (owner_.ItemsPalette) {
    SavedItemsVisible = owner_.ItemsPalette->isVisible();
    owner_.ItemsPalette->hide();
    MapPalette->move(owner_.ItemsPalette->pos());
  }
  // It is wider than the items palette whose place it takes: keep it on the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    QPoint at = MapPalette->pos();
    // With the area's right edge at 1919, a palette 400 wide at x 1700 moves to 1519. The outer
    // max keeps its left edge on the screen.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() - MapPalette->width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - MapPalette->height())));
    MapPalette->move(at);
  }
  if (owner_.MainWindow) setGeometry(owner_.MainWindow->geometry());
  MapPalette->show();
  Model.Reset();
  MapPalette->RefreshMapList();
  Image1->update();
}

void TImageMap::ToolButton1Click() {
  // Clearing the name keeps the dialog from offering the last picture. OpenPicture writes the
  // chosen path back only once the picture has loaded.
  OpenDialog1.FileName.clear();
  if (owner_.CurrentFolder) OpenDialog1.InitialDir = owner_.CurrentFolder();
  if (!services_.Dialogs->OpenFileDialog(OpenDialog1)) return;
  OpenPicture(OpenDialog1.FileName);
}

bool TImageMap::OpenPicture(const std::string& path) {
  Image1->setEnabled(true);
  TPictureSize size;
  QImage picture = LoadPicture(path, &size);
  if (picture.isNull()) {
    // A size read from the file that is over the decode limit gets its own message. Any other
    // failure names the shortened path.
    if (size.Width > 0 && !WithinDecodeLimit(size))
      Warn(OverDecodeLimitMessage(path, size));
    else
      Warn(QCoreApplication::translate("ImageMap", "Unable to load the picture - \r\r%1")
               .arg(QString::fromStdString(ShortenedPath(path)))
               .toStdString());
    return false;
  }
  OpenDialog1.FileName = path;
  // Drawn as it comes: an empty frame stays one bit a pixel however large the picture.
  Image1->Picture = picture;
  // The model's bounds come from the size LoadPicture reported.
  Model.SetPicture(size.Width, size.Height);
  // The areas may reach past the picture: the control covers the whole panel.
  Image1->resize(std::max(size.Width, Panel1->width() - 2),
                 std::max(size.Height, Panel1->height() - 2));
  Image1->show();
  Image1->update();
  MapPalette->ShowPictureFile(path);
  return true;
}

// Runs after each model event. It shows the readouts, selects the list row once (TakeSelectedRow
// clears it), sets the cursor from the model, and repaints.
void TImageMap::AreasChanged() {
  MapPalette->ShowReadouts(Model.Readouts());
  if (std::optional<size_t> row = Model.TakeSelectedRow())
    MapPalette->SelectRow(static_cast<int>(*row));
  TMapCursor cursor = Model.Cursor();
  Image1->setCursor(cursor == mcVerticalSplit     ? Qt::SplitVCursor
                    : cursor == mcHorizontalSplit ? Qt::SplitHCursor
                                                  : Qt::ArrowCursor);
  Image1->update();
}

// Off the picture and off every area, the panel itself takes the mouse, and it does nothing.
static bool OnPictureOrArea(const TImageMapModel& model, QPoint at) {
  bool onPicture =
      at.x() >= 0 && at.y() >= 0 && at.x() < model.PictureWidth() && at.y() < model.PictureHeight();
  // A point past the picture still counts when an area reaches there.
  return onPicture || model.ShapeAt(at.x(), at.y());
}

void TImageMap::PictureMouseDown(QPoint at, Qt::MouseButton button, QPoint global) {
  // Presses on bare panel outside the picture reach neither the model nor a repaint.
  if (!OnPictureOrArea(Model, at)) return;
  // A second button during a gesture: its menu would take the release the gesture waits for.
  if (button != Qt::LeftButton && (Model.Drawing() || Model.Moving() || Model.Resizing())) return;
  bool popup = Model.MouseDown(at.x(), at.y(), ButtonOf(button));
  AreasChanged();
  // The menu opens five pixels down and right of the mouse.
  if (popup) PopupMenu1->popup(global + QPoint(5, 5));
}

void TImageMap::PictureMouseMove(QPoint at, Qt::MouseButtons buttons) {
  // During a gesture the model holds the mouse, so moves off the picture still reach it and the
  // drag goes on.
  bool captured = Model.Drawing() || Model.Moving() || Model.Resizing();
  if (!captured && !OnPictureOrArea(Model, at)) return;
  Model.MouseMove(at.x(), at.y(), buttons & Qt::LeftButton);
  AreasChanged();
}

void TImageMap::PictureMouseUp(QPoint at, Qt::MouseButton button) {
  // Releases always reach the model, which ends any gesture. The list is refreshed because
  // drawing, moving or stretching changed the area rows.
  Model.MouseUp(at.x(), at.y(), ButtonOf(button));
  MapPalette->RefreshMapList();
  AreasChanged();
}

void TImageMap::Delete1Click() {
  Model.DeleteHighlighted();
  MapPalette->RefreshMapList();
  Image1->update();
}

void TImageMap::EditHyperlink1Click() {
  HyperProp1->FormShow(Model);
  if (HyperProp1->exec() != QDialog::Accepted) return;
  // The area is found again by name after the modal dialog. A name that no longer exists leaves
  // every area unchanged.
  if (TMapShape* shape = Model.ShapeNamed(HyperProp1->LinkShape)) {
    shape->Hint = HyperProp1->Edit1->text().toStdString();
    shape->Text = HyperProp1->Edit2->text().toStdString();
    // ShowHint makes the picture show the hyperlink as the area's tooltip.
    shape->ShowHint = true;
  }
  MapPalette->RefreshMapList();
}

void TImageMap::ToolButton2Click() {
  // Asks again, offering "UserMap1" each time, while the name comes back empty. Cancelling the
  // query leaves without writing code.
  do {
    MapName = "UserMap1";
    if (!services_.Dialogs->InputQuery(
            QCoreApplication::translate("ImageMap", "Map Name").toStdString(),
            QCoreApplication::translate("ImageMap", "Please enter a unique name for your map.")
                .toStdString(),
            MapName))
      return;
  } while (MapName.empty());
  // Without an owner callback the image tag options keep their defaults.
  TImageTagOptions options = owner_.TagOptions ? owner_.TagOptions() : TImageTagOptions{};
  Form4->SetCode(MapCode(Model.Shapes(), MapName, OpenDialog1.FileName, options,
                         Model.PictureWidth(), Model.PictureHeight()),
                 owner_.View->Font());
  // Set before close so that closeEvent does not ask for confirmation a second time.
  CloseConfirmed = true;
  close();
  // After the close, which brings the main window forward, so that the code shows above it.
  Form4->show();
  Form4->raise();
  Form4->activateWindow();
}

void TImageMap::ToolButton5Click() {
  // Only OK in the confirmation closes the window; any other answer leaves it open.
  if (services_.Dialogs->MessageBox(
          platform::mkConfirmation,
          QCoreApplication::translate("ImageMap",
                                      "Are you sure you wish to cancel the creation of this map?")
              .toStdString(),
          platform::mbOKCancel) != platform::mrOk)
    return;
  CloseConfirmed = true;
  close();
}

// Closes at once after a confirmed Close or Create Code. Any other close, such as the window's own
// button or Escape, asks first.
bool TImageMap::FormCloseQuery() {
  if (CloseConfirmed) return true;
  return services_.Dialogs->MessageBox(
             platform::mkConfirmation,
             QCoreApplication::translate(
                 "ImageMap", "Are you sure you wish to cancel the creation of this map?")
                 .toStdString(),
             platform::mbOKCancel) == platform::mrOk;
}

// An unconfirmed close is ignored and the window stays. Otherwise the main window comes forward,
// the items palette regains the visibility saved in FormShow, and the picture control is hidden
// and disabled again.
void TImageMap::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  if (owner_.MainWindow) {
    owner_.MainWindow->raise();
    owner_.MainWindow->activateWindow();
  }
  if (owner_.ItemsPalette) owner_.ItemsPalette->setVisible(SavedItemsVisible);
  MapPalette->close();
  Image1->setEnabled(false);
  Image1->hide();
  event->accept();
}

}  // namespace quorel
