// Tag completion in the main view: after "<" and a pause the tags of "Popup.txt" are offered;
// a chosen entry is inserted up to its "|" (the rest is its description).
#include <string>
#include <string_view>

#include "app/form1.h"
#include "view/vrelmemo.h"

namespace quorel {

void TForm1::VrelMemo1HintPopup(TStrings& strings, bool& allowPopup, TPopupType& popupType) {
  TCustomMemoSource& s = MemoSource1;
  const int x = s.CaretX(), y = s.CaretY();
  // Only the character before the caret is looked at: the line may be megabytes long. A column
  // inside a tab's span or a wide character finds that character, never a "<".
  const TStringItem* line = s.LineRecord(y);
  const std::string_view raw = line ? line->Text.view() : std::string_view();
  const int at = x > 0 ? VisualToRaw(raw, x - 1, s.Cells()) : -1;
  allowPopup =
      at >= 0 && static_cast<size_t>(at) < raw.size() && raw[static_cast<size_t>(at)] == '<';
  strings.Clear();
  if (!allowPopup || !PopupLoaded) {
    allowPopup = false;
    return;
  }
  for (const std::string& entry : PopupList) strings.Add(entry);
  popupType = ptList;
}

void TForm1::VrelMemo1HintInsert(std::string& s) {
  size_t bar = s.find('|');
  if (bar != std::string::npos) s.resize(bar);
}

}  // namespace quorel
