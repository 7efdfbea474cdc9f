// Esc closes a tool window as it closes a dialog, so that one can be put away without a mouse.
#pragma once

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace quorel::platform {

inline void CloseOnEscape(QWidget& window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  escape->setContext(Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace quorel::platform
