// The HTML elements of the document at the caret: one element index over the store, told of
// every edit and extended in idle time; the marks on the tag at the caret and its partner; the
// tag commands of the Edit menu; closing tags as they are typed and a tag's partner renamed
// with it (tagtyping.cpp); the commands themselves are in tagcommands.cpp.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/mainparts.h"
#include "markup/elementindex.h"

namespace quorel {

struct TBackgroundMark;

// The store's lines as the element index reads them, in place.
class TStoreMarkupText : public TMarkupText {
 public:
  explicit TStoreMarkupText(const TCustomMemoSource& store) : store_(store) {}
  int LineCount() const override { return store_.LineCount(); }
  std::string_view Line(int y) const override;

 private:
  const TCustomMemoSource& store_;
};

class TTagStructure : public QObject {
  Q_OBJECT

 public:
  explicit TTagStructure(TMainParts& parts);
  ~TTagStructure() override;

  // The Edit menu's rows: Go to Matching Tag, Select Element, Select Element Contents, Wrap
  // in Tag.
  void AddCommands();
  // Whether the document is coloured as HTML; nothing happens in other documents.
  std::function<bool()> IsMarkupDocument;
  // A passing note in the status bar (empty: none).
  std::function<void(const QString&)> ShowStatusNote;

  // The caret's tag and its partner: the caret goes to the partner's "<". Outside a tag it
  // goes to the opening tag of the element around it.
  void GotoMatchingTag1Click();
  // Selects the element around the caret or the selection, tags included; again, its parent.
  void SelectElement1Click();
  // Selects what lies between the tags of the element around the caret or the selection.
  void SelectElementContents1Click();
  // Asks for a tag ("div class=x") and puts the selection between it and its end tag; a
  // column selection line by line.
  void WrapinTag1Click();

  // The settings changed: the marks follow them at once.
  void Refresh() { UpdateMarks(); }
  // The index still has work to do in idle time (a partner searched for, the caret's line not
  // reached yet).
  bool Searching() const { return idle_.isActive(); }

  // How many bytes the index may read while a key is handled, at most in each idle slice, and
  // for a command the user asked for.
  static constexpr size_t kKeyBudget = 256 * 1024;
  static constexpr size_t kIdleBudget = 1024 * 1024;
  // An idle slice should hold the window about this long: the bytes of the next slice follow
  // how long the last one took, between kLeastIdleSlice and kIdleBudget, so that a slow machine
  // (or a build with checks) reads less at a time.
  static constexpr qint64 kIdleSliceMs = 20;
  static constexpr size_t kLeastIdleSlice = 64 * 1024;
  static constexpr size_t kCommandBudget = 256 * 1024 * 1024;
  // The most one idle slice spends on a partner search.
  static constexpr size_t kLastIdleBudget = 32 * 1024 * 1024;

 private:
  TMainParts& parts_;
  TCustomMemoSource& store_;
  TStoreMarkupText text_;
  std::unique_ptr<TElementIndex> index_;
  QTimer idle_;
  // The store's moment of line changes when it last told us (see TLineChanges).
  uint64_t moment_ = 0;
  // Our own edit of the store is under way: its notification only updates the index.
  bool editing_ = false;

  // Whether a question about the caret's place costs little: the index learns the text down to
  // the caret, reading at most `budget`, and says whether it got there.
  bool CaretIsNear(size_t budget);

  bool Active() const;
  void StoreChanged(int first, int last);
  // Where the last update changed the text first.
  TMarkupPlace FirstChange(int first) const;

  // ---- Places: bytes for the index, columns for the store ----
  TMarkupPlace PlaceOf(int column, int y) const;
  int ColumnOf(TMarkupPlace place) const;
  TMarkupPlace CaretPlace() const;
  std::string_view LineText(int y) const { return text_.Line(y); }
  void MoveCaretTo(TMarkupPlace place);
  void Select(TMarkupPlace from, TMarkupPlace to);
  // The selection as places, or the caret twice.
  std::pair<TMarkupPlace, TMarkupPlace> SelectedRange() const;

  // ---- Marks ----
  // The caret's tag, or the tag just left of it.
  std::optional<TMarkupTag> TagAtCaret(size_t budget);
  void UpdateMarks();
  void ShowMarks(const TMarkupTag& tag, const TPartner& partner);
  void AddMark(std::vector<TBackgroundMark>& marks, const TMarkupTag& tag, bool error) const;
  void ClearMarks();
  void IdleStep();
  void IdleSlice();
  // The bytes of the next idle slice, from how long the last one took: the first slices are
  // small, and grow while they are quick.
  void FitSlice(qint64 milliseconds);
  size_t slice_ = kLeastIdleSlice;
  // The tag whose partner was too far to find while a key was handled.
  std::optional<TMarkupTag> pendingTag_;
  size_t pendingBudget_ = kIdleBudget;
  // The last search fell short: the index learns the rest of the text before the next one.
  bool learning_ = false;
  bool searchingShown_ = false;

  // ---- Typing (tagtyping.cpp) ----
  void CharTyped(const std::string& character);
  void CloseOpenedTag(TMarkupPlace typed, TMarkupPlace caret);
  void CompleteClosingTag(TMarkupPlace typed, TMarkupPlace caret);
  // The end tag the ">" brought, as far as it was not typed over yet: who goes on to type it by
  // hand types over it instead of doubling it.
  struct TTypedEnd {
    std::string Rest;      // what of it still follows the caret
    bool Started = false;  // "</" was typed over it: the rest is being typed over
  };
  // Innermost last: the end tags of nested elements are brought and typed over in turn.
  std::vector<TTypedEnd> typedEnds_;
  // Whether the innermost brought end tag's rest still follows the caret.
  bool TypedEndFollows() const;
  // The typed character went over the brought end tag; true when nothing else is to be done.
  bool TypeOver(const std::string& character, TMarkupPlace caret);
  // The names of a tag the caret edits and of its partner, which follows each edit.
  struct TLinkedNames {
    TMarkupPlace Name;         // the edited tag's name
    TMarkupPlace PartnerName;  // the partner's name
    std::string Text;          // both names as they are now
    size_t LineSize = 0;       // the size of the edited tag's line now
  };
  std::optional<TLinkedNames> linked_;
  void TakeLinkedNames(const TMarkupTag& tag, const TPartner& partner);
  bool CaretInLinkedName() const;
  // After an edit inside the linked name: the partner's name becomes the same; true when it
  // did.
  bool FollowLinkedName(int first, int last);
  void RenamePartner(const std::string& name, TUpdateReason reason, int shift);

  // ---- Wrapping (tagcommands.cpp) ----
  std::string lastWrapTag_ = "div";
  // Wraps columns [from, to) of line y; the end tag goes in first so the start stays put.
  void WrapColumns(int y, int from, int to, const std::string& open, const std::string& close);
};

}  // namespace quorel
