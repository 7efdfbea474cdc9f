// The document-name panel, elided in the middle to its width.
#include "app/namepanel.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace quorel {

TNamePanel::TNamePanel(QWidget* parent) : QLabel(parent) {
  // It takes the room the other panels leave, however long the name.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TNamePanel::SetName(const QString& name) {
  name_ = name;
  setToolTip(name);
  ShowWhatFits();
}

void TNamePanel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowWhatFits();
}

void TNamePanel::ShowWhatFits() {
  const QString shown = fontMetrics().elidedText(name_, Qt::ElideMiddle, contentsRect().width());
  // Setting the same text again would lay the bar out again for nothing.
  if (shown != text()) QLabel::setText(shown);
}

}  // namespace quorel
