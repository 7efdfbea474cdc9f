// The editing view as a screen reader sees it, offscreen: the text around the caret by line,
// word and character, the selection, edits made through the text interface (and undone), UTF-8
// and Windows-1252 documents, and the events told after typing, moving and selecting.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/textoffsets.h"
#include "support/qtapp.h"
#include "view/vrelmemo.h"
#include "view/vrelmemoannouncer.h"

namespace quorel {
namespace {

// Joins the store's raw lines with '\n' and adds none after the last, so the result can be
// compared with the buffer a test loaded.
std::string Text(TCustomMemoSource& store) {
  std::string out;
  for (int y = 0; y < store.LineCount(); ++y) {
    if (y) out += '\n';
    out += store.RawLine(y);
  }
  return out;
}

// One answer from the text interface or one recorded event: the text and its range in UTF-16
// offsets; -1 marks a bound that was not given.
struct Said {
  QString Text;
  int Start = -1;
  int End = -1;
};

struct Accessible : ::testing::Test {
  TMemoSource store;
  std::unique_ptr<TVrelMemo> view;
  QAccessibleTextInterface* text = nullptr;
  QAccessibleEditableTextInterface* editable = nullptr;

  // The view is shown and events processed before the interface is queried; the ASSERTs end the
  // test early if the view offers no text or editable-text interface, so no test body uses a null
  // pointer.
  void SetUp() override {
    test::QtApp();
    view = std::make_unique<TVrelMemo>();
    view->resize(400, 200);
    view->SetMemoSource(&store);
    view->show();
    QApplication::processEvents();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(iface, nullptr);
    text = iface->textInterface();
    editable = iface->editableTextInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(editable, nullptr);
  }
  // The view is released while the fixture's store still exists.
  void TearDown() override { view.reset(); }

  // At, Before and After each fill the range through the out-parameters of the matching
  // QAccessibleTextInterface call.
  Said At(int offset, QAccessible::TextBoundaryType type) const {
    Said said;
    said.Text = text->textAtOffset(offset, type, &said.Start, &said.End);
    return said;
  }
  Said Before(int offset, QAccessible::TextBoundaryType type) const {
    Said said;
    said.Text = text->textBeforeOffset(offset, type, &said.Start, &said.End);
    return said;
  }
  Said After(int offset, QAccessible::TextBoundaryType type) const {
    Said said;
    said.Text = text->textAfterOffset(offset, type, &said.Start, &said.End);
    return said;
  }
};

// The expected text is decoded from UTF-8, so escaped byte strings compare as the characters they
// encode.
void ExpectSaid(const Said& said, const char* expected, int start, int end) {
  EXPECT_EQ(said.Text, QString::fromUtf8(expected));
  EXPECT_EQ(said.Start, start);
  EXPECT_EQ(said.End, end);
}

TEST_F(Accessible, IsANamedMultiLineEditableText) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view.get());
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->text(QAccessible::Name), "Editor");
  EXPECT_TRUE(iface->state().multiLine);
  EXPECT_TRUE(iface->state().editable);
  // Making the store read-only flips the view's state: readOnly set, editable cleared.
  store.SetReadOnly(true);
  EXPECT_TRUE(iface->state().readOnly);
  EXPECT_FALSE(iface->state().editable);
}

TEST_F(Accessible, ReadsLineWordAndCharacterAtTheCaretAfterLoadingTypingAndMoving) {
  store.LoadFromBuffer("first line\nsecond word here\nthird");
  // 11 + 17 + 5 = 33: both newlines count as characters, the last line has none.
  EXPECT_EQ(text->characterCount(), 33);
  EXPECT_EQ(text->text(0, 33), "first line\nsecond word here\nthird");
  EXPECT_EQ(text->cursorPosition(), 0);
  // A line boundary takes the line's newline with it, so the first line ends at 11, not 10.
  ExpectSaid(At(0, QAccessible::LineBoundary), "first line\n", 0, 11);
  ExpectSaid(At(0, QAccessible::WordBoundary), "first", 0, 5);
  ExpectSaid(At(0, QAccessible::CharBoundary), "f", 0, 1);
  ExpectSaid(At(10, QAccessible::CharBoundary), "\n", 10, 11);

  view->setFocus();
  QTest::keyClick(view.get(), Qt::Key_Down);
  QTest::keyClicks(view.get(), "X");
  EXPECT_EQ(text->cursorPosition(), 12);
  EXPECT_EQ(text->characterCount(), 34);
  ExpectSaid(At(12, QAccessible::LineBoundary), "Xsecond word here\n", 11, 29);
  ExpectSaid(At(12, QAccessible::WordBoundary), "Xsecond", 11, 18);
  ExpectSaid(At(12, QAccessible::CharBoundary), "s", 12, 13);

  // Ctrl+Right skips "Xsecond " and stops at the start of "word": 11 + 7 + 1 = 19.
  QTest::keyClick(view.get(), Qt::Key_Right, Qt::ControlModifier);
  const int caret = text->cursorPosition();
  EXPECT_EQ(caret, 19);
  ExpectSaid(At(caret, QAccessible::WordBoundary), "word", 19, 23);
  ExpectSaid(Before(caret, QAccessible::WordBoundary), " ", 18, 19);
  ExpectSaid(After(caret, QAccessible::WordBoundary), " ", 23, 24);
  ExpectSaid(Before(caret, QAccessible::LineBoundary), "first line\n", 0, 11);
  ExpectSaid(After(caret, QAccessible::LineBoundary), "third", 29, 34);
  // Past the last line there is no line, told as empty text with both bounds -1.
  ExpectSaid(After(29, QAccessible::LineBoundary), "", -1, -1);
  // The end of the text has no character.
  ExpectSaid(At(34, QAccessible::CharBoundary), "", -1, -1);
}

TEST_F(Accessible, SetsTheCaretAndSelectsByOffsets) {
  store.LoadFromBuffer("first line\nsecond word here");
  text->setCursorPosition(18);
  EXPECT_EQ(store.CaretPos(), (TPoint{7, 1}));

  // From (6, 0) to (6, 1): offsets 6 and 11 + 6 = 17.
  store.SetSelection(stStream, 6, 0, 6, 1);
  ASSERT_EQ(text->selectionCount(), 1);
  int start = -1, end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 17);

  // Setting a selection leaves the caret at its end offset.
  text->setSelection(0, 11, 17);
  EXPECT_EQ(store.SelectedText(), "second");
  EXPECT_EQ(text->cursorPosition(), 17);
  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);

  // A column block is told as its top row.
  store.SetSelection(stBlock, 1, 0, 2, 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
}

TEST_F(Accessible, EditsGoThroughTheStoreAndAreUndoneAsOneStep) {
  store.LoadFromBuffer("first line\nsecond");
  // The caret ends after the inserted text: 6 + 4 = 10.
  editable->insertText(6, "big ");
  EXPECT_EQ(Text(store), "first big line\nsecond");
  EXPECT_EQ(text->cursorPosition(), 10);
  store.Undo();
  EXPECT_EQ(Text(store), "first line\nsecond");

  // A newline in the inserted text splits the line: 5 + 1 + 8 + 1 + 6 = 21 characters.
  editable->insertText(5, "\nnew");
  EXPECT_EQ(Text(store), "first\nnew line\nsecond");
  EXPECT_EQ(text->characterCount(), 21);
  store.Undo();
  EXPECT_EQ(Text(store), "first line\nsecond");

  // Offsets 5 to 12 take " line", the newline and the "s", joining the two lines.
  editable->deleteText(5, 12);
  EXPECT_EQ(Text(store), "firstecond");
  store.Undo();
  EXPECT_EQ(Text(store), "first line\nsecond");

  editable->replaceText(0, 5, "last");
  EXPECT_EQ(Text(store), "last line\nsecond");
  store.Undo();
  EXPECT_EQ(Text(store), "first line\nsecond");
}

TEST_F(Accessible, CountsUtf8CharactersAsUtf16AndTabsAsOneCharacter) {
  // "a", a tab, "b", e acute (2 bytes), "c", a grinning face (4 bytes, 2 UTF-16 units), "d".
  store.LoadFromBuffer(
      "a\tb\xC3\xA9"
      "c\xF0\x9F\x98\x80"
      "d\nx");
  // The store must have taken the buffer as UTF-8, or the counts below would be of bytes.
  ASSERT_TRUE(store.IsUtf8());
  // a, tab, b, é, c, the face (two units), d, newline, x: 1 + 1 + 1 + 1 + 1 + 2 + 1 + 1 + 1 = 10.
  EXPECT_EQ(text->characterCount(), 10);
  EXPECT_EQ(text->text(0, 9), QString::fromUtf8("a\tb\xC3\xA9"
                                                "c\xF0\x9F\x98\x80"
                                                "d\n"));
  ExpectSaid(At(3, QAccessible::CharBoundary), "\xC3\xA9", 3, 4);
  // The face is a surrogate pair, so its character spans offsets 5 to 7.
  ExpectSaid(At(5, QAccessible::CharBoundary), "\xF0\x9F\x98\x80", 5, 7);
  ExpectSaid(At(1, QAccessible::CharBoundary), "\t", 1, 2);

  // The caret's columns: the tab runs to column 9, the face takes two columns.
  store.SetCaretPos(9, 0);  // after the tab
  EXPECT_EQ(text->cursorPosition(), 2);
  store.SetCaretPos(4, 0);  // inside the tab: at the tab
  EXPECT_EQ(text->cursorPosition(), 1);
  text->setCursorPosition(4);  // before "c"
  // Columns: a at 0, the tab up to 9, b at 9, é at 10, so c at 11.
  EXPECT_EQ(store.CaretPos(), (TPoint{11, 0}));
  text->setCursorPosition(7);  // after the face
  // c at 11 and the face over 12 and 13 put the caret at 14.
  EXPECT_EQ(store.CaretPos(), (TPoint{14, 0}));
  EXPECT_EQ(text->cursorPosition(), 7);

  // Offset 4 falls after the two bytes of é, so the euro's three bytes go in there.
  editable->insertText(4, QString::fromUtf8("\xE2\x82\xAC"));  // the euro sign
  EXPECT_EQ(store.RawLine(0),
            "a\tb\xC3\xA9\xE2\x82\xAC"
            "c\xF0\x9F\x98\x80"
            "d");
}

TEST_F(Accessible, ReadsAndWritesAWindows1252Document) {
  store.SetEncoding(enWindows1252);
  // In Windows-1252 the bytes E9 and 80 are single characters, é and the euro: "café €" is 6, plus
  // the newline and "next", 11.
  store.LoadFromBuffer("caf\xE9 \x80\nnext");
  ASSERT_FALSE(store.IsUtf8());
  EXPECT_EQ(text->characterCount(), 11);
  EXPECT_EQ(text->text(0, 6), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
  ExpectSaid(At(3, QAccessible::CharBoundary), "\xC3\xA9", 3, 4);
  ExpectSaid(At(8, QAccessible::LineBoundary), "next", 7, 11);

  // The inserted characters are written back as single Windows-1252 bytes (FC, 80); the caret
  // moves two offsets to 8.
  editable->insertText(6, QString::fromUtf8("\xC3\xBC\xE2\x82\xAC"));  // u umlaut, euro
  EXPECT_EQ(store.RawLine(0), "caf\xE9 \x80\xFC\x80");
  EXPECT_EQ(text->cursorPosition(), 8);
}

TEST_F(Accessible, LineStartsAreWorkedOutOnlyAsFarAsAskedAndAgainAfterAnEdit) {
  std::string lines;
  for (int i = 0; i < 200000; ++i) lines += "line " + std::to_string(i) + "\n";
  store.LoadFromBuffer(lines);
  store.SetCaretPos(3, 10);
  EXPECT_EQ(text->cursorPosition(), 73);  // ten lines of 7 units before it
  EXPECT_LE(view->TextOffsets().KnownStarts(), 12);
  ExpectSaid(At(73, QAccessible::LineBoundary), "line 10\n", 70, 78);

  // A line put in above: the offsets below it move.
  store.SetCaretPos(0, 2);
  store.SplitLine();
  store.SetCaretPos(3, 11);
  EXPECT_EQ(text->cursorPosition(), 74);
  ExpectSaid(At(74, QAccessible::LineBoundary), "line 10\n", 71, 79);
  EXPECT_LE(view->TextOffsets().KnownStarts(), 13);
}

// ---- Events ----

std::vector<QAccessible::Event> events;
// Kept at namespace scope so Record, installed as a free function, can reach them; both vectors
// grow together and share indices.
std::vector<Said> eventTexts;  // what each event told, by the index of the event

void Forget() {
  events.clear();
  eventTexts.clear();
}

// Copies what each event tells while the event still exists. Text events put their change position
// in Start only; an update is told as removed and inserted text joined by '|'.
void Record(QAccessibleEvent* event) {
  events.push_back(event->type());
  Said said;
  switch (event->type()) {
    case QAccessible::TextInserted: {
      auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      said = {e->textInserted(), e->changePosition(), e->changePosition()};
      break;
    }
    case QAccessible::TextRemoved: {
      auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      said = {e->textRemoved(), e->changePosition(), e->changePosition()};
      break;
    }
    case QAccessible::TextUpdated: {
      auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      said = {e->textRemoved() + "|" + e->textInserted(), e->changePosition(), e->changePosition()};
      break;
    }
    case QAccessible::TextCaretMoved:
      said.Start = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
      break;
    case QAccessible::TextSelectionChanged: {
      auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
      said.Start = e->selectionStart();
      said.End = e->selectionEnd();
      break;
    }
    default:
      break;
  }
  // Pushed for every event, kept or not, so eventTexts stays index-aligned with events.
  eventTexts.push_back(said);
}

struct Announced : Accessible {
  void SetUp() override {
    Accessible::SetUp();
    // Deliver is replaced before accessibility is turned on, and TearDown turns it off before
    // putting QAccessible::updateAccessibility back.
    TVrelMemoAnnouncer::Deliver = Record;
    QAccessible::setActive(true);
    store.LoadFromBuffer("abc\ndef\nghi");
    view->setFocus();
    // Events from loading and focusing are dropped so each test sees only its own.
    Forget();
  }
  void TearDown() override {
    QAccessible::setActive(false);
    TVrelMemoAnnouncer::Deliver = &QAccessible::updateAccessibility;
    Accessible::TearDown();
  }
  // The text events told, as "type text@position" (caret and focus events left out).
  std::vector<std::string> Edits() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < events.size(); ++i) {
      // Caret, selection and any other events get no kind and are left out.
      const char* kind = events[i] == QAccessible::TextInserted  ? "insert"
                         : events[i] == QAccessible::TextRemoved ? "remove"
                         : events[i] == QAccessible::TextUpdated ? "update"
                                                                 : nullptr;
      if (kind)
        out.push_back(std::string(kind) + " " + eventTexts[i].Text.toStdString() + "@" +
                      std::to_string(eventTexts[i].Start));
    }
    return out;
  }
  // Scans backwards for the newest caret event; -1 when none was recorded.
  int LastCaret() const {
    for (size_t i = events.size(); i-- > 0;)
      if (events[i] == QAccessible::TextCaretMoved) return eventTexts[i].Start;
    return -1;
  }
};

TEST_F(Announced, TypingDeletingAndJoiningLinesAreToldWithTheirTexts) {
  store.SetCaretPos(1, 1);
  Forget();
  QTest::keyClicks(view.get(), "X");
  EXPECT_EQ(Edits(), std::vector<std::string>{"insert X@5"});
  EXPECT_EQ(LastCaret(), 6);

  Forget();
  QTest::keyClick(view.get(), Qt::Key_Backspace);
  EXPECT_EQ(Edits(), std::vector<std::string>{"remove X@5"});

  Forget();
  QTest::keyClick(view.get(), Qt::Key_Home);
  EXPECT_EQ(LastCaret(), 4);
  QTest::keyClick(view.get(), Qt::Key_Backspace);  // joins with the line above
  // Home goes to offset 4; Backspace there removes the newline at offset 3.
  EXPECT_EQ(Edits(), std::vector<std::string>{"remove \n@3"});
  EXPECT_EQ(LastCaret(), 3);

  Forget();
  QTest::keyClick(view.get(), Qt::Key_Return);
  ASSERT_EQ(Edits().size(), 1u);
  // Only the start of the told text is checked, as "insert \n".
  EXPECT_EQ(Edits()[0].rfind("insert \n", 0), 0u) << Edits()[0];

  Forget();
  editable->replaceText(0, 3, "xyz");
  // A replacement is told as one update carrying both the old and the new text.
  EXPECT_EQ(Edits(), std::vector<std::string>{"update abc|xyz@0"});
}

TEST_F(Announced, SelectionChangesAreTold) {
  // From (1, 0) to (2, 1): offsets 1 and 4 + 2 = 6.
  store.SetSelection(stStream, 1, 0, 2, 1);
  auto selected = std::find(events.begin(), events.end(), QAccessible::TextSelectionChanged);
  ASSERT_NE(selected, events.end());
  const Said& said = eventTexts[static_cast<size_t>(selected - events.begin())];
  EXPECT_EQ(said.Start, 1);
  EXPECT_EQ(said.End, 6);

  Forget();
  store.SetSelectionType(stNone);
  selected = std::find(events.begin(), events.end(), QAccessible::TextSelectionChanged);
  ASSERT_NE(selected, events.end());
  // A cleared selection is told with a start of -1.
  EXPECT_EQ(eventTexts[static_cast<size_t>(selected - events.begin())].Start, -1);
}

TEST_F(Announced, NothingIsToldWhileNoScreenReaderListens) {
  // With accessibility off, neither typing nor a caret move delivers any event.
  QAccessible::setActive(false);
  store.SetCaretPos(1, 1);
  QTest::keyClicks(view.get(), "X");
  EXPECT_TRUE(Edits().empty());
  EXPECT_EQ(LastCaret(), -1);
}

}  // namespace
}  // namespace quorel
