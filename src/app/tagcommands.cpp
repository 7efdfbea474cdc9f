// The tag commands of the Edit menu: go to the matching tag, select an element or its
// contents (growing outwards when repeated), and wrap the selection in a tag.
#include <QCoreApplication>

#include "app/tagstructure.h"
#include "engine/updateguard.h"
#include "engine/utf8.h"
#include "platform/dialogs.h"

namespace quorel {

namespace {

// "div class=x" as its start tag "<div class=x>" and end tag "</div>"; false when it does not
// begin with a tag name.
bool SplitWrapTag(std::string text, std::string& open, std::string& close) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.erase(0, 1);
  while (!text.empty() && blank(text.back())) text.pop_back();
  // The angle brackets may be typed too.
  if (!text.empty() && text.front() == '<') text.erase(0, 1);
  if (!text.empty() && text.back() == '>') text.pop_back();
  size_t end = 0;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  auto nameChar = [&](char c) {
    return letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':' || c == '.';
  };
  if (text.empty() || !letter(text.front())) return false;
  while (end < text.size() && nameChar(text[end])) ++end;
  if (end < text.size() && !blank(text[end])) return false;
  open = "<" + text + ">";
  close = "</" + text.substr(0, end) + ">";
  return true;
}

}  // namespace

void TTagStructure::AddCommands() {
  TCommandTable& c = parts_.Commands;
  auto markup = [this] { return Active() && store_.LineCount() > 0; };
  c.Add({.Name = "GotoMatchingTag1",
         .Caption = tr("Go to &Matching Tag"),
         .Shortcut = "Ctrl+Shift+M",
         .Run = [this] { GotoMatchingTag1Click(); },
         .Enabled = markup});
  c.Add({.Name = "SelectElement1",
         .Caption = tr("Select E&lement"),
         .Shortcut = "Ctrl+Shift+E",
         .Run = [this] { SelectElement1Click(); },
         .Enabled = markup});
  c.Add({.Name = "SelectElementContents1",
         .Caption = tr("Select Element Co&ntents"),
         .Shortcut = "Ctrl+Alt+E",
         .Run = [this] { SelectElementContents1Click(); },
         .Enabled = markup});
  c.Add({.Name = "WrapinTag1",
         .Caption = tr("Wrap in Ta&g..."),
         .Shortcut = "Ctrl+Shift+W",
         .Run = [this] { WrapinTag1Click(); },
         .Enabled = [this, markup] { return markup() && !store_.ReadOnly(); }});
}

void TTagStructure::GotoMatchingTag1Click() {
  std::optional<TMarkupTag> tag = TagAtCaret(kCommandBudget);
  if (!tag) {
    const TMarkupPlace caret = CaretPlace();
    if (auto element = index_->FindEnclosing(caret, caret, kCommandBudget))
      MoveCaretTo(element->Open.Start);
    return;
  }
  const TPartner partner = index_->FindPartner(*tag, kCommandBudget);
  if (partner.Status == TPartnerStatus::Matched && partner.Partner) {
    MoveCaretTo(partner.Partner->Start);
    return;
  }
  if (!ShowStatusNote) return;
  if (partner.Status == TPartnerStatus::TooFar)
    ShowStatusNote(tr("The matching tag is too far away to find"));
  else
    ShowStatusNote(tr("This tag has no matching tag"));
}

void TTagStructure::SelectElement1Click() {
  auto [from, to] = SelectedRange();
  std::optional<TMarkupElement> element = index_->FindEnclosing(from, to, kCommandBudget);
  if (!element) return;
  Select(element->Open.Start, element->OuterEnd());
}

void TTagStructure::SelectElementContents1Click() {
  auto [from, to] = SelectedRange();
  std::optional<TMarkupElement> element = index_->FindEnclosing(from, to, kCommandBudget);
  // Contents already selected: those of the element around it.
  if (element && element->ContentStart() == from && element->ContentEnd() == to)
    element = index_->FindEnclosing(element->Open.Start, element->OuterEnd(), kCommandBudget);
  if (!element) return;
  Select(element->ContentStart(), element->ContentEnd());
}

void TTagStructure::WrapinTag1Click() {
  const platform::TServices& services = parts_.Services;
  std::string answer = lastWrapTag_;
  if (!services.Dialogs->InputQuery(
          tr("Wrap in Tag").toStdString(),
          tr("Tag (with attributes, e.g. div class=\"note\"):").toStdString(), answer))
    return;
  std::string open, close;
  if (!SplitWrapTag(answer, open, close)) {
    parts_.Warn(tr("\"%1\" does not begin with a tag name.")
                    .arg(QString::fromStdString(answer))
                    .toStdString());
    return;
  }
  lastWrapTag_ = answer;
  // The dialog's text is UTF-8; the document's bytes may be Windows-1252.
  open = FromUtf8(open, store_.IsUtf8());
  close = FromUtf8(close, store_.IsUtf8());
  // Our own edit: no tag name follows it.
  editing_ = true;
  parts_.ShowingErrors([&] {
    TUndoGroupGuard group(store_);
    TUpdateGuard update(store_, urInsertText);
    const TSelectionType type = store_.SelectionType();
    const TRect r = store_.TextSelectionRect();
    if (type == stBlock) {
      store_.SetSelectionType(stNone);
      for (int y = r.Top; y <= r.Bottom && y < store_.LineCount(); ++y)
        WrapColumns(y, r.Left, r.Right, open, close);
      return;
    }
    if (type == stNone) {
      const TMarkupPlace caret = CaretPlace();
      store_.InsertText(open + close);
      MoveCaretTo({caret.Y, caret.X + static_cast<int>(open.size())});
      return;
    }
    // The end tag first, so that the start of the selection stays where it is.
    const TMarkupPlace from = PlaceOf(r.Left, r.Top), to = PlaceOf(r.Right, r.Bottom);
    store_.SetSelectionType(stNone);
    store_.SetCaretPos(r.Right, r.Bottom);
    store_.InsertText(close);
    store_.SetCaretPos(r.Left, r.Top);
    store_.InsertText(open);
    const int shift = from.Y == to.Y ? static_cast<int>(open.size()) : 0;
    Select(from, {to.Y, to.X + shift + static_cast<int>(close.size())});
  });
  editing_ = false;
  UpdateMarks();
}

void TTagStructure::WrapColumns(int y, int from, int to, const std::string& open,
                                const std::string& close) {
  // A line that ends before the column block has nothing to wrap.
  if (store_.LineLength(y) <= from) return;
  to = std::min(to, store_.LineLength(y));
  store_.SetCaretPos(to, y);
  store_.InsertText(close);
  store_.SetCaretPos(from, y);
  store_.InsertText(open);
}

}  // namespace quorel
