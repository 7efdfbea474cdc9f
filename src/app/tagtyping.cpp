// Tags that follow typing: the ">" of an opening tag brings its end tag, "</" the name of the
// element to close, and the name of a tag the caret edits is written into its partner too.
// Each goes into the store with the edit that caused it, so one undo takes both back.
#include <exception>

#include "app/tagstructure.h"
#include "engine/updateguard.h"

namespace quorel {

namespace {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == ':' || c == '.';
}

bool IsTagName(std::string_view name) {
  if (name.empty()) return true;  // a name being retyped may be empty for a moment
  const char first = name.front();
  if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) return false;
  for (char c : name)
    if (!IsNameChar(c)) return false;
  return true;
}

}  // namespace

// Called inside the typed character's update, before the store has told anyone.
void TTagStructure::CharTyped(const std::string& character) {
  if (editing_ || !parts_.Settings.CloseTagsAsTyped || !Active()) return;
  const TMarkupPlace caret = CaretPlace();
  if (TypeOver(character, caret)) return;
  if (character != ">" && character != "/") return;
  if (caret.X == 0) return;
  const TMarkupPlace typed{caret.Y, caret.X - 1};
  if (LineText(caret.Y).substr(static_cast<size_t>(typed.X), 1) != character) return;
  index_->Invalidate(typed);
  try {
    if (character == ">")
      CloseOpenedTag(typed, caret);
    else
      CompleteClosingTag(typed, caret);
  } catch (const std::exception&) {
    // What was typed stays; only the help with it is left out.
  }
}

void TTagStructure::CloseOpenedTag(TMarkupPlace typed, TMarkupPlace caret) {
  std::optional<TMarkupTag> tag = index_->TagAt(typed, kKeyBudget);
  // Only the ">" that ends an opening tag here and now; "/>" makes a self-closing tag.
  if (!tag || tag->Kind != TTagKind::Open || !tag->Ended || tag->End != caret) return;
  if (tag->Name.empty() || TElementIndex::IsVoid(tag->Name)) return;
  const std::string end = "</" + tag->Name + ">";
  store_.InsertText(end);  // the caret stays before it
  typedEnds_.push_back(TTypedEnd{end});
}

bool TTagStructure::TypedEndFollows() const {
  if (typedEnds_.empty()) return false;
  const TMarkupPlace caret = CaretPlace();
  const std::string_view line = LineText(caret.Y);
  return line.substr(std::min(line.size(), static_cast<size_t>(caret.X)))
      .starts_with(typedEnds_.back().Rest);
}

bool TTagStructure::TypeOver(const std::string& character, TMarkupPlace caret) {
  if (!TypedEndFollows()) {
    typedEnds_.clear();
    return false;
  }
  TTypedEnd& end = typedEnds_.back();
  const std::string_view line = LineText(caret.Y);
  if (end.Started) {
    if (end.Rest.compare(0, character.size(), character) == 0) {
      store_.DeleteChars(static_cast<int>(character.size()));  // typed already
      end.Rest.erase(0, character.size());
      if (end.Rest.empty()) typedEnds_.pop_back();
      return true;
    }
    // Another end tag than the brought one: the one typed by hand takes its place.
    store_.DeleteChars(static_cast<int>(end.Rest.size()));
    typedEnds_.clear();
    return false;
  }
  // "</" typed just before it: the end tag is being written by hand, over the brought one.
  if (character == "/" && caret.X >= 2 &&
      line.substr(static_cast<size_t>(caret.X) - 2, 2) == "</" && end.Rest.starts_with("</")) {
    store_.DeleteChars(2);
    end.Rest.erase(0, 2);
    end.Started = true;
    return true;
  }
  return false;  // the element's content, typed before its end tag
}

void TTagStructure::CompleteClosingTag(TMarkupPlace typed, TMarkupPlace caret) {
  const std::string_view line = LineText(caret.Y);
  if (typed.X == 0 || line[static_cast<size_t>(typed.X - 1)] != '<') return;
  // "</" typed before a name or a ">" is an end tag being written by hand.
  if (static_cast<size_t>(caret.X) < line.size()) {
    const char next = line[static_cast<size_t>(caret.X)];
    if (IsNameChar(next) || next == '>') return;
  }
  const TMarkupPlace less{typed.Y, typed.X - 1};
  if (index_->ContextAt(less, kKeyBudget) != TMarkupContext::Text) return;
  std::optional<std::string> name = index_->ClosingNameFor(less, kKeyBudget);
  if (!name || name->empty()) return;
  const std::string completion = *name + ">";
  store_.InsertText(completion);
  store_.SetCaretPos(store_.CaretX() + static_cast<int>(completion.size()), store_.CaretY());
}

// ---- Linked names ----

void TTagStructure::TakeLinkedNames(const TMarkupTag& tag, const TPartner& partner) {
  linked_.reset();
  if (!parts_.Settings.CloseTagsAsTyped) return;
  if (partner.Status != TPartnerStatus::Matched || !partner.Partner) return;
  const TMarkupTag& other = *partner.Partner;
  if (tag.NameStart.Y != tag.NameEnd.Y || other.NameStart.Y != other.NameEnd.Y) return;
  const TMarkupPlace caret = CaretPlace();
  if (caret < tag.NameStart || tag.NameEnd < caret) return;
  const std::string_view line = LineText(tag.NameStart.Y);
  linked_ =
      TLinkedNames{tag.NameStart, other.NameStart,
                   std::string(line.substr(static_cast<size_t>(tag.NameStart.X),
                                           static_cast<size_t>(tag.NameEnd.X - tag.NameStart.X))),
                   line.size()};
}

bool TTagStructure::CaretInLinkedName() const {
  const TMarkupPlace caret = CaretPlace();
  const TMarkupPlace& name = linked_->Name;
  return caret.Y == name.Y && caret.X >= name.X &&
         static_cast<size_t>(caret.X) <= static_cast<size_t>(name.X) + linked_->Text.size();
}

bool TTagStructure::FollowLinkedName(int first, int last) {
  if (!linked_ || !Active() || !parts_.Settings.CloseTagsAsTyped) return false;
  const TMemoStates flags = store_.ChangeFlags();
  if (flags.Contains(msUndoRedo) || flags.Contains(msLineCountChanged)) return false;
  TLinkedNames& linked = *linked_;
  const int y = linked.Name.Y;
  if (first != y || last != y) return false;
  const TStringItem* record = store_.LineRecord(y);
  if (!record) return false;
  std::optional<TLineChanges::TChange> change = store_.LineChanges().Since(moment_, *record);
  if (!change || change->Text.Same == SIZE_MAX) return false;
  const std::string_view line = record->Text.view();
  const size_t oldSize = linked.LineSize, newSize = line.size();
  const size_t nameX = static_cast<size_t>(linked.Name.X), oldLength = linked.Text.size();
  // The edit must lie inside the name as it was: from its start to its end, both included.
  const size_t same = change->Text.Same, sameEnd = change->Text.SameEnd;
  if (same < nameX || sameEnd > oldSize || oldSize - sameEnd > nameX + oldLength) return false;
  const long long newLength = static_cast<long long>(oldLength) + static_cast<long long>(newSize) -
                              static_cast<long long>(oldSize);
  if (newLength < 0 || nameX + static_cast<size_t>(newLength) > newSize) return false;
  const std::string name(line.substr(nameX, static_cast<size_t>(newLength)));
  if (!IsTagName(name)) return false;
  if (nameX + name.size() < newSize && IsNameChar(line[nameX + name.size()])) return false;
  // The partner's name moves with the edit when it stands after it on the same line.
  const int shift = static_cast<int>(newSize) - static_cast<int>(oldSize);
  if (linked.PartnerName.Y == y && linked.PartnerName.X > linked.Name.X)
    linked.PartnerName.X += shift;
  const std::string_view partnerLine = LineText(linked.PartnerName.Y);
  if (static_cast<size_t>(linked.PartnerName.X) > partnerLine.size() ||
      partnerLine.substr(static_cast<size_t>(linked.PartnerName.X), oldLength) != linked.Text)
    return false;
  if (name == linked.Text) return false;
  RenamePartner(name, store_.UpdateReason(),
                static_cast<int>(name.size()) - static_cast<int>(oldLength));
  return true;
}

void TTagStructure::RenamePartner(const std::string& name, TUpdateReason reason, int shift) {
  TLinkedNames& linked = *linked_;
  const int caretX = store_.CaretX(), caretY = store_.CaretY();
  const int partnerColumn = ColumnOf(linked.PartnerName);
  const bool partnerBefore = linked.PartnerName.Y == caretY && linked.PartnerName.X < linked.Name.X;
  editing_ = true;
  try {
    // The same reason as the edit: undo takes the two back together.
    TUpdateGuard update(store_, reason);
    store_.SetCaretPos(partnerColumn, linked.PartnerName.Y);
    store_.DeleteChars(static_cast<int>(linked.Text.size()));
    store_.InsertText(name);
    store_.SetCaretPos(caretX + (partnerBefore ? shift : 0), caretY);
  } catch (const std::exception&) {
    // A read-only line, say: the partner keeps its name and the names part.
    editing_ = false;
    linked_.reset();
    return;
  }
  editing_ = false;
  if (partnerBefore) linked.Name.X += shift;
  linked.Text = name;
  linked.LineSize = LineText(linked.Name.Y).size();
}

}  // namespace quorel
