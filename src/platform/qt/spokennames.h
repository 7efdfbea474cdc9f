// Names that screen readers say for controls: the caption shown beside a control, or a name of
// its own where no caption stands beside it.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quorel::platform {

// A caption as it is spoken: without the "&" that marks its mnemonic and without a final colon.
QString SpokenCaption(const QString& caption);
// Makes `label` the caption of `control`: its mnemonic moves the focus there and a screen reader
// names the control after it. (Lists, tables and trees do not take their name from a buddy
// label, so they are given it.)
void SetCaption(QLabel* label, QWidget* control);
// Names a control beside which no caption stands.
void SetSpokenName(QWidget* control, const QString& caption);

}  // namespace quorel::platform
