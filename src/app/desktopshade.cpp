// The built-in scheme follows the desktop: on a dark palette its styles take colours that read
// on a dark window, while exports and prints keep the light ones, as paper is white. A user's
// own copy of the built-in scheme is left as the user made it.
#include <QEvent>

#include "app/form1.h"
#include "platform/filesystem.h"
#include "platform/services.h"
#include "syntax/htmlscheme.h"
#include "syntax/schemeforfile.h"
#include "syntax/syntaxscheme.h"
#include "view/palettecolors.h"

namespace quorel {

bool TForm1::DesktopIsDark() const { return SystemColorsOf(palette()).Dark(); }

void TForm1::FollowDesktopShade() {
  const bool userCopy = services_.Files->IsFile(UserSyntaxFolder() + kBuiltInSchemeFile);
  const bool dark = DesktopIsDark() && !userCopy;
  if (dark != darkBuiltInScheme_ && !userCopy) {
    BuildHtmlScheme(DefaultParser.SyntaxScheme(), dark ? TSchemeShade::Dark : TSchemeShade::Light);
    if (DocumentScheme == "Default") {
      SyntaxParser1.SyntaxScheme().Assign(DefaultParser.SyntaxScheme());
      SyntaxParser1.SyntaxScheme().Changed();
    }
  }
  darkBuiltInScheme_ = dark;
  UpdatePaperParser();
}

void TForm1::UpdatePaperParser() {
  VrelMemo1->PaperParser =
      darkBuiltInScheme_ && DocumentScheme == "Default" ? &PaperParser : nullptr;
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) FollowDesktopShade();
}

}  // namespace quorel
