#include "view/palettecolors.h"

namespace quorel {

namespace {

TColor Rgb(const QColor& c) {
  return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
         static_cast<TColor>(c.blue()) << 16;
}

}  // namespace

TSystemColors SystemColorsOf(const QPalette& palette) {
  using R = QPalette::ColorRole;
  auto role = [&palette](R r) { return Rgb(palette.color(QPalette::Active, r)); };
  // Grey text is the palette's disabled text: what the desktop shows for what cannot be used.
  const TColor greyText = Rgb(palette.color(QPalette::Disabled, R::Text));
  return TSystemColors{{
      role(R::Button),           // scroll bar
      role(R::Window),           // desktop
      role(R::Highlight),        // active caption
      role(R::Window),           // inactive caption
      role(R::Window),           // menu
      role(R::Base),             // window
      role(R::Dark),             // window frame
      role(R::WindowText),       // menu text
      role(R::Text),             // window text
      role(R::HighlightedText),  // caption text
      role(R::Mid),              // active border
      role(R::Midlight),         // inactive border
      role(R::Mid),              // application work space
      role(R::Highlight),        // highlight
      role(R::HighlightedText),  // highlight text
      role(R::Button),           // button face
      role(R::Dark),             // button shadow
      greyText,                  // grey text
      role(R::ButtonText),       // button text
      role(R::WindowText),       // inactive caption text
      role(R::Light),            // button highlight
      role(R::Shadow),           // 3D dark shadow
      role(R::Midlight),         // 3D light
      role(R::ToolTipText),      // tooltip text
      role(R::ToolTipBase),      // tooltip background
  }};
}

}  // namespace quorel
