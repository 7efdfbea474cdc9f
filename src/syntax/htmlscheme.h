// The schemes the program carries as built-in data: "HTML" and the empty scheme.
#pragma once

#include "syntax/attritem.h"

namespace quorel {

class TSyntaxScheme;

// Where a scheme's colours are meant to be read.
enum class TSchemeShade { Light, Dark };

// Fills `scheme` with the complete built-in "HTML" scheme (version 3): dark text on a light
// window, or with `Dark` the same styles in colours that read on a dark window.
void BuildHtmlScheme(TSyntaxScheme& scheme, TSchemeShade shade = TSchemeShade::Light);
// One block "Default" with ID 0 and no styles (version 3).
void BuildEmptyScheme(TSyntaxScheme& scheme);
// The default style of the parsers that hold the HTML scheme (Courier New, 8 points).
TAttrItem HtmlDefaultAttr();
// The default style of the parser with the empty scheme (Courier New, 10 points).
TAttrItem EmptySchemeDefaultAttr();

}  // namespace quorel
