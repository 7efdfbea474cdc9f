// The HTML elements at the caret in the main window, driven by keys: end tags that come with
// the ">" of an opening tag, "</" completed, a tag renamed with its partner, the tag commands of
// the Edit menu, the marks on matching and unmatched tags, and the switches that turn it off.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>

#include "app/ui/mainwindowfixture.h"
#include "app/ui/responsiveness.h"
#include "support/tempdir.h"
#include "view/qtkeys.h"

namespace quorel {
namespace {

struct TagHelp : MainWindow {
  void SetUp() override {
    MainWindow::SetUp();
    form->show();
    View()->setFocus();
    QApplication::processEvents();
  }
  TCustomMemoSource& Store() { return form->MemoSource1; }
  // Opens a page holding `text` (an ".html" file: coloured as HTML).
  void Page(const std::string& text, const std::string& name = "page.html") {
    const std::string path = dir.File(name);
    test::WriteBytes(path, text);
    Open(path);
    Settle();
  }
  void Key(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    static_cast<QObject*>(View())->event(&press);
    Settle();
  }
  void Type(const QString& text) {
    for (QChar c : text) Key(c == ' ' ? Qt::Key_Space : 0, QString(c));
  }
  // Lets the idle work run out (bounded: a test never hangs on it).
  void Settle() {
    for (int i = 0; i < 10000 && Tags().Searching(); ++i) QApplication::processEvents();
  }
  void CaretTo(int x, int y) {
    Store().SetCaretPos(x, y);
    Settle();
  }
  std::string Line(int y) { return Store().RawLine(y); }
  const std::vector<TBackgroundMark>& Marks() { return View()->BackgroundMarks(); }
  static TBackgroundMark Partner(int line, size_t from, size_t to) {
    return {line, from, to, TBackgroundMarkKind::Partner};
  }
  static TBackgroundMark Error(int line, size_t from, size_t to) {
    return {line, from, to, TBackgroundMarkKind::Error};
  }
  // Switches the two preferences through the dialog's OK.
  void Switch(bool closeTags, bool markTags) {
    QTimer::singleShot(0, [this, closeTags, markTags] {
      Preferences().CloseTagsCheck->setChecked(closeTags);
      Preferences().MarkTagsCheck->setChecked(markTags);
      Preferences().BitBtn1->click();
    });
    Run("Preferences1");
    Settle();
  }
};

// ---- End tags as they are typed ----

TEST_F(TagHelp, TheGreaterThanOfAnOpeningTagBringsItsEndTag) {
  Type("<div>");
  EXPECT_EQ(Line(0), "<div></div>");
  EXPECT_EQ(Store().CaretX(), 5);  // between the two
  Type("<p class=\"a>b\">");       // a ">" inside a quoted value does not end the tag
  EXPECT_EQ(Line(0), "<div><p class=\"a>b\"></p></div>");
  // One undo takes the end tag with the typing.
  Store().Undo();
  EXPECT_EQ(Line(0), "");
}

TEST_F(TagHelp, AnEndTagTypedByHandGoesOverTheOneTheGreaterThanBrought) {
  Type("<p>x</p> and <em>y</em>");
  EXPECT_EQ(Line(0), "<p>x</p> and <em>y</em>");
  EXPECT_EQ(Store().CaretX(), 23);
  // Another end tag typed by hand takes the brought one's place.
  Type("<b>z</i>");
  EXPECT_EQ(Line(0), "<p>x</p> and <em>y</em><b>z</i>");
  // Child elements typed before the brought end tag keep it.
  Type(" <ul><li>a</li></ul>");
  EXPECT_EQ(Line(0), "<p>x</p> and <em>y</em><b>z</i> <ul><li>a</li></ul>");
}

TEST_F(TagHelp, VoidAndSelfClosingTagsGetNoEndTag) {
  Type("<br>");
  EXPECT_EQ(Line(0), "<br>");
  Type("<img src=\"a.png\">");
  EXPECT_EQ(Line(0), "<br><img src=\"a.png\">");
  Type("<span/>");
  EXPECT_EQ(Line(0), "<br><img src=\"a.png\"><span/>");
  Type("a > b");  // a ">" outside any tag
  EXPECT_EQ(Line(0), "<br><img src=\"a.png\"><span/>a > b");
}

TEST_F(TagHelp, LessThanSlashCompletesTheInnermostOpenElement) {
  Page("<section><b>bold");
  CaretTo(16, 0);
  Type("</");
  EXPECT_EQ(Line(0), "<section><b>bold</b>");
  EXPECT_EQ(Store().CaretX(), 20);
  Type("</");
  EXPECT_EQ(Line(0), "<section><b>bold</b></section>");
  Type("</");  // nothing left open
  EXPECT_EQ(Line(0), "<section><b>bold</b></section></");
}

TEST_F(TagHelp, NothingIsAddedInCommentsScriptsStylesAndValues) {
  Page("<!--  -->\n<script>\nvar a = 1;\n</script>\n<style>\n</style>\n<a title=\"\">");
  CaretTo(5, 0);
  Type("<div></");
  EXPECT_EQ(Line(0), "<!-- <div></ -->");
  CaretTo(10, 2);
  Type(" <b>");
  EXPECT_EQ(Line(2), "var a = 1; <b>");
  CaretTo(7, 4);
  Type("<i>");
  EXPECT_EQ(Line(4), "<style><i>");
  CaretTo(10, 6);
  Type("<u>");
  EXPECT_EQ(Line(6), "<a title=\"<u>\">");
}

TEST_F(TagHelp, WindowsCodePageDocumentsGetEndTagsToo) {
  Page("caf\xE9 ", "latin.html");  // not UTF-8: read as Windows-1252
  ASSERT_FALSE(Store().IsUtf8());
  CaretTo(5, 0);
  Type("<em>");
  EXPECT_EQ(Line(0), "caf\xE9 <em></em>");
  EXPECT_EQ(Store().CaretX(), 9);
}

// ---- A tag renamed with its partner ----

TEST_F(TagHelp, RenamingTheOpeningTagRenamesTheEndTagAndOneUndoRestoresBoth) {
  Page("<div>text</div>");
  CaretTo(4, 0);  // after "div"
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Left, {}, Qt::ShiftModifier);
  ASSERT_EQ(Store().SelectedText(), "div");
  Type("section");
  EXPECT_EQ(Line(0), "<section>text</section>");
  Key(Qt::Key_Z, {}, Qt::ControlModifier);
  EXPECT_EQ(Line(0), "<div>text</div>");
}

TEST_F(TagHelp, EditingTheEndTagsNameRenamesTheOpeningTag) {
  Page("<ul>\n  <li>one</li>\n</ul>");
  CaretTo(4, 2);  // after "</ul"
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Line(0), "<>");  // the names stay one while the name is empty
  EXPECT_EQ(Line(2), "</>");
  Type("ol");
  EXPECT_EQ(Line(0), "<ol>");
  EXPECT_EQ(Line(2), "</ol>");
  // Each undo leaves the two names alike.
  Store().Undo();
  EXPECT_EQ(Line(0), "<>");
  EXPECT_EQ(Line(2), "</>");
  Store().Undo();
  EXPECT_EQ(Line(0), "<ul>");
  EXPECT_EQ(Line(2), "</ul>");
}

TEST_F(TagHelp, EditsBesideTheNameLeaveThePartnerAlone) {
  Page("<b>x</b>");
  CaretTo(2, 0);
  Type(" id=\"k\"");
  EXPECT_EQ(Line(0), "<b id=\"k\">x</b>");
  CaretTo(11, 0);  // in the text
  Type("y");
  EXPECT_EQ(Line(0), "<b id=\"k\">xy</b>");
}

// ---- Commands ----

TEST_F(TagHelp, GoToMatchingTagJumpsBetweenThePartners) {
  Page("<div>\n  <p>abc</p>\n</div>");
  CaretTo(2, 0);
  Key(Qt::Key_M, {}, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Store().CaretPos(), (TPoint{0, 2}));
  Key(Qt::Key_M, {}, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Store().CaretPos(), (TPoint{0, 0}));
  CaretTo(6, 1);  // inside "abc": to the opening tag of its element
  EXPECT_TRUE(Run("GotoMatchingTag1"));
  EXPECT_EQ(Store().CaretPos(), (TPoint{2, 1}));
}

TEST_F(TagHelp, SelectElementGrowsToTheParentWhenRepeated) {
  Page("<ul><li>one</li><li>two</li></ul>");
  CaretTo(18, 0);  // inside "two"
  Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Store().SelectedText(), "<li>two</li>");
  Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Store().SelectedText(), "<ul><li>one</li><li>two</li></ul>");
  CaretTo(18, 0);
  Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Store().SelectedText(), "two");
  Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Store().SelectedText(), "<li>one</li><li>two</li>");
}

TEST_F(TagHelp, WrapInTagPutsTheSelectionBetweenTheTags) {
  Page("one two three");
  Store().SetSelection(stStream, 4, 0, 7, 0);
  dialogs.Answer(true, "b class=\"x\"");
  Key(Qt::Key_W, {}, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Line(0), "one <b class=\"x\">two</b> three");
  EXPECT_EQ(Store().SelectedText(), "<b class=\"x\">two</b>");
  Store().Undo();
  EXPECT_EQ(Line(0), "one two three");

  dialogs.Answer(true, "1x");  // no tag name: said so, nothing changes
  EXPECT_TRUE(Run("WrapinTag1"));
  EXPECT_EQ(Line(0), "one two three");
  EXPECT_NE(LastMessage().find("1x"), std::string::npos);
}

TEST_F(TagHelp, WrapInTagWrapsAColumnSelectionLineByLine) {
  Page("ab cd\nef gh\nij");
  Store().SetSelection(stBlock, 0, 0, 2, 2);
  dialogs.Answer(true, "i");
  EXPECT_TRUE(Run("WrapinTag1"));
  EXPECT_EQ(Line(0), "<i>ab</i> cd");
  EXPECT_EQ(Line(1), "<i>ef</i> gh");
  EXPECT_EQ(Line(2), "<i>ij</i>");
  Store().Undo();
  EXPECT_EQ(Line(1), "ef gh");
}

// A shortcut that another command or the view's key map also takes would do one of the two.
TEST_F(TagHelp, TheTagShortcutsAreTheirsAlone) {
  const std::map<std::string, QKeySequence> keys = {
      {"GotoMatchingTag1", QKeySequence("Ctrl+Shift+M")},
      {"SelectElement1", QKeySequence("Ctrl+Shift+E")},
      {"SelectElementContents1", QKeySequence("Ctrl+Alt+E")},
      {"WrapinTag1", QKeySequence("Ctrl+Shift+W")}};
  for (const auto& [name, key] : keys) {
    EXPECT_EQ(Command(name)->shortcut(), key) << name;
    for (const std::string& other : CommandNames())
      if (other != name) EXPECT_NE(Command(other)->shortcut(), key) << name << " and " << other;
    const QKeyCombination combination = key[0];
    const QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    const TVirtualKeyPress virtualKey = VirtualKeyPressOf(press);
    TKeyHandler keyMap = View()->KeyHandler();
    const TKeyData* binding = nullptr;
    EXPECT_EQ(keyMap.Press(virtualKey.Key, virtualKey.Shift, true, true, binding), koUnbound)
        << name;
  }
}

// ---- Marks ----

TEST_F(TagHelp, TheCaretsTagAndItsPartnerAreMarked) {
  Page("<div><p>xy</p>\n</div>");
  CaretTo(2, 0);
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Partner(0, 0, 5), Partner(1, 0, 6)}));
  CaretTo(7, 0);  // inside "<p>"
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Partner(0, 5, 8), Partner(0, 10, 14)}));
  CaretTo(9, 0);  // between "x" and "y": in no tag
  EXPECT_TRUE(Marks().empty());
  // Marks count bytes, the caret columns: a UTF-8 character takes two bytes in one column.
  Page("<em>\xC3\xA9</em>");
  CaretTo(5, 0);  // on the end tag's "<"
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Partner(0, 0, 4), Partner(0, 6, 11)}));
}

TEST_F(TagHelp, UnmatchedTagsAreMarkedAsErrorsAndTagsWithoutPartnersNotAtAll) {
  Page("<div><span>x</div>\n<b></i></b>\n<br><p>a<p>b");
  CaretTo(7, 0);  // "<span>" that nothing closes
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Error(0, 5, 11)}));
  CaretTo(5, 1);  // "</i>" that closes nothing
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Error(1, 3, 7)}));
  CaretTo(2, 2);  // "<br>"
  EXPECT_TRUE(Marks().empty());
  CaretTo(5, 2);  // a "<p>" the next one closes
  EXPECT_TRUE(Marks().empty());
}

TEST_F(TagHelp, MarksFollowEditsAndOnlyHtmlDocumentsHaveThem) {
  Page("<i>x</i>");
  CaretTo(1, 0);
  EXPECT_EQ(Marks().size(), 2u);
  CaretTo(3, 0);
  Type("yz");  // the end tag moves on; its mark with it
  CaretTo(1, 0);
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Partner(0, 0, 3), Partner(0, 6, 10)}));
  // Without the HTML scheme the page is plain text to the program.
  EXPECT_TRUE(Run("None4"));
  CaretTo(1, 0);
  EXPECT_TRUE(Marks().empty());
  CaretTo(0, 0);
  Type("<b>");
  EXPECT_EQ(Line(0), "<b><i>yzx</i>");
  EXPECT_TRUE(Run("Default1"));
  CaretTo(4, 0);
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Partner(0, 3, 6), Partner(0, 9, 13)}));
}

TEST_F(TagHelp, InALineOfMegabytesTheMarksComeOnceIdleTimeHasReadUpToTheCaret) {
  // One line: "<div>", 3 MB of text, "<b>y</b>", "</div>".
  const std::string filler(3 * 1024 * 1024, 'x');
  const int b = 5 + static_cast<int>(filler.size());
  Page("<div>" + filler + "<b>y</b></div>");
  CaretTo(b + 1, 0);  // in "<b>", far beyond what a keystroke may read
  EXPECT_EQ(Marks(),
            (std::vector<TBackgroundMark>{Partner(0, b, b + 3), Partner(0, b + 4, b + 8)}));
  // The end tag's partner stands 3 MB before it.
  CaretTo(b + 10, 0);
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Partner(0, 0, 5), Partner(0, b + 8, b + 14)}));
  // Typing in the middle of the line: what lies before the edit stays learnt.
  CaretTo(b / 2, 0);
  Type("z");
  CaretTo(b + 2, 0);
  EXPECT_EQ(Marks(),
            (std::vector<TBackgroundMark>{Partner(0, b + 1, b + 4), Partner(0, b + 5, b + 9)}));
}

TEST_F(TagHelp, AFarPartnerOnALargePageIsFoundWithoutHoldingTheWindow) {
  // "<html>" on the first line, its end tag QUOREL_TAG_PAGE_MB megabytes below (2 unless set).
  const size_t megabytes = test::PageMegabytes("QUOREL_TAG_PAGE_MB", 2);
  std::string page = "<html><body>\n";
  const std::string row =
      "<div class=\"row\"><p>Some <b>text</b> and <a href=\"#x\">a link</a>.</p><ul><li>one"
      "<li>two</ul></div>\n";
  while (page.size() < megabytes * 1000 * 1000) page += row;
  page += "</body></html>\n";
  const int last = static_cast<int>(std::count(page.begin(), page.end(), '\n')) - 1;
  const std::string path = dir.File("large.html");
  test::WriteBytes(path, page);
  Open(path);
  // The caret comes to "<html>": the key's own reading, within its budget, finds nothing, and
  // the rest is idle work.
  Store().SetCaretPos(1, 0);
  ASSERT_TRUE(Tags().Searching());
  const test::TEventLoopHold hold = test::HoldWhile([this] { return Tags().Searching(); });
  ASSERT_FALSE(Tags().Searching());
  std::printf(
      "found the partner %zu bytes away in %lld ms; the event loop was held at most %lld ms\n",
      page.size(), static_cast<long long>(hold.Elapsed), static_cast<long long>(hold.Longest));
  EXPECT_EQ(Marks(), (std::vector<TBackgroundMark>{Partner(0, 0, 6), Partner(last, 7, 14)}));
  // Each slice of idle work holds the window for a moment only (tens of milliseconds even in
  // the checked debug build).
  EXPECT_LT(hold.Longest, 600);
}

// ---- Switches ----

TEST_F(TagHelp, SwitchedOffNothingHappensAndTheChoiceIsKept) {
  Page("<i>x</i>");
  CaretTo(1, 0);
  ASSERT_FALSE(Marks().empty());
  Switch(false, false);
  EXPECT_TRUE(Marks().empty());
  EXPECT_EQ(settings.ReadBool("CloseTagsAsTyped"), false);
  EXPECT_EQ(settings.ReadBool("MarkMatchingTags"), false);
  CaretTo(8, 0);
  Type("<div>");
  EXPECT_EQ(Line(0), "<i>x</i><div>");
  Type("</");
  EXPECT_EQ(Line(0), "<i>x</i><div></");
  CaretTo(2, 0);
  Type("b");
  EXPECT_EQ(Line(0), "<ib>x</i><div></");
  EXPECT_TRUE(Marks().empty());

  Switch(true, true);
  CaretTo(1, 0);
  EXPECT_FALSE(Marks().empty());
}

}  // namespace
}  // namespace quorel
