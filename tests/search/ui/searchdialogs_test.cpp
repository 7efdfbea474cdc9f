// The Find and Replace dialogs, offscreen: what they show, what OK, Replace All and Cancel take
// into the options, the history boxes and their settings, and the commands run through them.
#include "search/ui/searchdialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "engine/memosource.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "search/memosearch.h"
#include "search/ui/repldialog.h"
#include "search/ui/srchdialog.h"
#include "support/scripteddialogs.h"
#include "support/storehelpers.h"

namespace quorel {
namespace {

// One QApplication serves the whole test process; it is made on the first call and never deleted,
// and argc and argv are static because QApplication keeps references to them for as long as it
// lives.
QApplication& App() {
  static int argc = 1;
  static char name[] = "searchdialogs_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct Dialogs : ::testing::Test {
  // Each fixture makes sure the application exists before any widget is built.
  Dialogs() { App(); }
  platform::TMemorySettings settings;
  test::TScriptedDialogs messages;
};

TEST_F(Dialogs, FindDialogShowsTheOptions) {
  TSrchDialog d(&settings);
  TSearchOptions o;
  o.SetTextToFind("abc");
  o.SetCaseSensitive(true);
  o.SetDirection(sdBackward);
  o.SetScope(ssSelectedText);
  o.SetOrigin(soFromCursor);
  // ShowOptions copies each option into its control, and the checks below read the controls back.
  d.ShowOptions(o);
  EXPECT_EQ(d.windowTitle(), "Find Text");
  EXPECT_EQ(d.SearText->currentText(), "abc");
  EXPECT_TRUE(d.CaseSensitive->isChecked());
  EXPECT_FALSE(d.WholeWordsOnly->isChecked());
  EXPECT_TRUE(d.Backward->isChecked());
  EXPECT_TRUE(d.SelectedText->isChecked());
  EXPECT_TRUE(d.FromCursor->isChecked());
  EXPECT_EQ(d.Pages->count(), 1);
  EXPECT_EQ(d.Pages->tabText(0), "Find");
  EXPECT_TRUE(d.OKBtn->isDefault());
  EXPECT_EQ(d.RegularExpressions->text(), "Regular e&xpressions");
  // Visibility is checked only after show(), because isVisible is false for every widget of a
  // dialog that has not been shown.
  d.show();
  EXPECT_FALSE(d.HelpBtn->isVisible());
  EXPECT_FALSE(d.FindInFilesPage->isVisible());
  // Equal minimum and maximum sizes mean the dialog cannot be resized.
  EXPECT_EQ(d.minimumSize(), d.maximumSize());  // fixed border
}

TEST_F(Dialogs, FindOkTakesOptionsAndSavesHistory) {
  TSearchOptions o;
  o.SetReplaceWith("keep");
  TMemoSource store;
  test::Load(store, "one two");
  TSearchDialogs dialogs{nullptr, &settings};
  // The zero-delay timer has the dialog as its context, so the edits and the click run from inside
  // the dialog's event loop after the dialog is open, and the timer is dropped if the dialog goes
  // first.
  dialogs.OnCreateDialog = [](TCustomMemoSource&, QDialog& dialog) {
    auto& d = static_cast<TSrchDialog&>(dialog);
    QTimer::singleShot(0, &d, [&d] {
      d.SearText->SetText("two");
      d.WholeWordsOnly->setChecked(true);
      d.Backward->setChecked(true);
      QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    });
  };
  // ExecuteFind returns true when OK closes the dialog, and it copies the dialog's choices into o.
  ASSERT_TRUE(dialogs.ExecuteFind(store, o));
  EXPECT_EQ(o.TextToFind(), "two");
  EXPECT_TRUE(o.WholeWordsOnly());
  EXPECT_EQ(o.Direction(), sdBackward);
  // The Find dialog leaves the replacement text as it was.
  EXPECT_EQ(o.ReplaceWith(), "keep");
  // The history is stored as one entry per line, each ended by CR LF, newest first.
  EXPECT_EQ(settings.ReadString("Editor/EditHistory/SrchDialogSearText"), "two\r\n");
}

TEST_F(Dialogs, ReplaceAllButtonAndCancel) {
  TMemoSource store;
  TSearchOptions o;
  o.SetPromptOnReplace(true);
  TSearchDialogs dialogs{nullptr, &settings};
  dialogs.OnCreateDialog = [](TCustomMemoSource&, QDialog& dialog) {
    auto& d = static_cast<TReplDialog&>(dialog);
    EXPECT_EQ(d.windowTitle(), "Replace Text");
    // The dialog opens with the options as they stand: PromptOnReplace was set before the call.
    EXPECT_TRUE(d.PromptOnReplace->isChecked());
    QTimer::singleShot(0, &d, [&d] {
      d.SearText->SetText("a");
      d.ReplText->SetText("b");
      d.PromptOnReplace->setChecked(false);
      d.ReplaceAllBtn->click();
    });
  };
  // Replace All returns drAll and also sets ReplaceAll in the options.
  EXPECT_EQ(dialogs.ExecuteReplace(store, o), ISearchDialogs::drAll);
  EXPECT_TRUE(o.ReplaceAll());
  EXPECT_FALSE(o.PromptOnReplace());
  EXPECT_EQ(o.ReplaceWith(), "b");
  EXPECT_EQ(settings.ReadString("Editor/EditHistory/ReplDialogReplText"), "b\r\n");

  dialogs.OnCreateDialog = [](TCustomMemoSource&, QDialog& dialog) {
    auto& d = static_cast<TReplDialog&>(dialog);
    QTimer::singleShot(0, &d, [&d] {
      d.SearText->SetText("zzz");
      d.CaseSensitive->setChecked(true);
      d.CancelBtn->click();
    });
  };
  // Cancel returns drCancel and takes nothing, so the text and case typed into this dialog are
  // lost and o keeps the values from the first call.
  EXPECT_EQ(dialogs.ExecuteReplace(store, o), ISearchDialogs::drCancel);
  EXPECT_EQ(o.TextToFind(), "a");
  EXPECT_FALSE(o.CaseSensitive());
}

TEST_F(Dialogs, PerlCompatibleSyntaxGoesWithRegularExpressions) {
  TSrchDialog d(&settings);
  TSearchOptions o;
  o.SetPerlRegExpr(true);
  d.ShowOptions(o);
  EXPECT_EQ(d.PerlCompatible->text(), "Perl-c&ompatible syntax");
  EXPECT_TRUE(d.PerlCompatible->isChecked());
  // The Perl box keeps its checked state while disabled and becomes enabled once regular
  // expressions are checked.
  EXPECT_FALSE(d.PerlCompatible->isEnabled());  // no patterns, no syntax to choose
  d.RegularExpressions->setChecked(true);
  EXPECT_TRUE(d.PerlCompatible->isEnabled());
  d.PerlCompatible->setChecked(false);
  TSearchOptions taken;
  taken.SetPerlRegExpr(true);
  // TakeOptions reads the unchecked box and clears PerlRegExpr, which was true before.
  d.TakeOptions(taken);
  EXPECT_TRUE(taken.RegularExpr());
  EXPECT_FALSE(taken.PerlRegExpr());
  o.SetRegularExpr(true);
  d.ShowOptions(o);
  // Showing options that have regular expressions on enables the box at once.
  EXPECT_TRUE(d.PerlCompatible->isEnabled());
  EXPECT_TRUE(d.PerlCompatible->isChecked());
}

TEST_F(Dialogs, HistoryBoxEnterAddsNewestFirstAndStartsTheSearchEscapeStaysLeavingAdds) {
  settings.WriteString("Editor/EditHistory/SrchDialogSearText", "old\r\nmid\r\n");
  TSrchDialog d(&settings);
  d.show();
  ASSERT_EQ(d.SearText->count(), 2);
  d.SearText->setFocus();
  d.SearText->SetText("mid");
  // Enter adds the text to the history, and the existing "mid" moves to the front instead of
  // appearing twice.
  QTest::keyClick(d.SearText, Qt::Key_Return);
  EXPECT_EQ(d.SearText->History().Items(), (std::vector<std::string>{"mid", "old"}));
  // Enter also presses OK, as it does in any dialog: the search starts.
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  d.show();
  d.SearText->setFocus();
  // Escape in the history box does not close the dialog.
  QTest::keyClick(d.SearText, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  d.SearText->SetText("new");
  d.SearText->clearFocus();
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  // The box reacts to the focus-out event itself, which is sent here directly; leaving the box
  // puts "new" in front of the older entries.
  QApplication::sendEvent(d.SearText, &out);
  EXPECT_EQ(d.SearText->History().Items(), (std::vector<std::string>{"new", "mid", "old"}));
  // The combo box's item list follows the history, with the newest entry at index 0.
  EXPECT_EQ(d.SearText->itemText(0), "new");
}

TEST_F(Dialogs, HistorySavedWhenTheBoxGoesAwayAlsoAfterCancel) {
  {
    TReplDialog d(&settings);
    d.ReplText->SetText("later");
    // AddCurrentText puts the text into the history; the dialog is then cancelled and destroyed at
    // the end of the block, and the history is saved when the box goes away.
    d.ReplText->AddCurrentText();
    d.reject();
  }
  EXPECT_EQ(settings.ReadString("Editor/EditHistory/ReplDialogReplText"), "later\r\n");
  TReplDialog again(&settings);
  EXPECT_EQ(again.ReplText->count(), 1);
  again.ReplText->SetRegName("Own");
  // SetRegName switches the box to another settings name under which nothing is stored, so its
  // items empty.
  EXPECT_EQ(again.ReplText->count(), 0);
}

TEST_F(Dialogs, BoxesGiveAndTakeUtf8AndShowOldEntriesAsWindows1252) {
  // The first stored entry is not valid UTF-8 and is read as Windows-1252, while the second is
  // valid UTF-8 and is kept as it is.
  settings.WriteString("Editor/EditHistory/ReplDialogSearText", "caf\xE9\r\n\xE6\x97\xA5\r\n");
  TReplDialog d(&settings);
  ASSERT_EQ(d.SearText->count(), 2);
  EXPECT_EQ(d.SearText->itemText(0), QString::fromUtf8("café"));
  EXPECT_EQ(d.SearText->itemText(1), QString::fromUtf8("日"));
  // History items come back as UTF-8, whatever the stored bytes were.
  EXPECT_EQ(d.SearText->History().Items(), (std::vector<std::string>{"café", "日"}));
  TSearchOptions o;
  o.SetTextToFind("wörd 日本");
  // A replacement that is not valid UTF-8 is shown as Windows-1252 text.
  o.SetReplaceWith("\xE9t\xE9");  // an older value, not UTF-8
  d.ShowOptions(o);
  EXPECT_EQ(d.SearText->currentText(), QString::fromUtf8("wörd 日本"));
  EXPECT_EQ(d.ReplText->currentText(), QString::fromUtf8("été"));
  d.ReplText->setEditText(QString::fromUtf8("中文 €"));
  TSearchOptions taken;
  d.TakeOptions(taken);
  EXPECT_EQ(taken.TextToFind(), "wörd 日本");
  EXPECT_EQ(taken.ReplaceWith(), "中文 €");
  d.SearText->AddCurrentText();
  // Saving writes every entry back as UTF-8, newest first, so the old code-page entry is
  // rewritten.
  d.SearText->SaveHistory();
  EXPECT_EQ(settings.ReadString("Editor/EditHistory/ReplDialogSearText"),
            "wörd 日本\r\ncafé\r\n日\r\n");
}

struct Commands : Dialogs {
  TMemoSource store;
  TSearchOptions options;
  // The search reports its messages through the scripted dialogs, where the tests read them.
  TMemoSearch search{store, options, &messages};
  TSearchDialogs dialogs{nullptr, &settings};
  Commands() {
    store.SetDelimeters("/{}+-*():=,;><$.#[]^@&~|%'");
    // Attaching makes FindDialog and ReplaceDialog open these dialogs, so whatever OnCreateDialog
    // sets scripts each one.
    AttachSearchDialogs(search, dialogs);
  }
  // The next dialog gets `fill` run on it, then the button `press` is clicked.
  template <typename TDialog>
  void Script(std::function<void(TDialog&)> fill, std::function<QPushButton*(TDialog&)> press) {
    // fill and press are captured by value because the timer fires after Script has returned.
    dialogs.OnCreateDialog = [fill, press](TCustomMemoSource&, QDialog& dialog) {
      auto& d = static_cast<TDialog&>(dialog);
      QTimer::singleShot(0, &d, [&d, fill, press] {
        fill(d);
        press(d)->click();
      });
    };
  }
};

TEST_F(Commands, FindDialogStartsAtWordAtCaretAndFinds) {
  test::Load(store, "alpha beta\nbeta");
  // The caret at column 7 lies inside "beta", which the dialog offers as the text to find.
  store.SetCaretPos(7, 0);
  std::string shown;
  Script<TSrchDialog>([&](TSrchDialog& d) { shown = d.SearText->Text(); },
                      [](TSrchDialog& d) { return d.OKBtn; });
  search.FindDialog();
  EXPECT_EQ(shown, "beta");
  EXPECT_EQ(store.MatchRect(), (TRect{6, 0, 10, 0}));
  search.SearchAgain();
  EXPECT_EQ(store.MatchRect(), (TRect{0, 1, 4, 1}));
}

TEST_F(Commands, WholeWordsSwitchedOffShowsUncheckedNextTime) {
  test::Load(store, "a-b");
  // With soFindTextAtCursor removed, the dialog does not take the word at the caret, so only the
  // text set below is searched for.
  store.SetOptions(store.Options() - TStringsOptions{soFindTextAtCursor});
  Script<TSrchDialog>(
      [](TSrchDialog& d) {
        d.SearText->SetText("a-");
        d.WholeWordsOnly->setChecked(true);
      },
      [](TSrchDialog& d) { return d.OKBtn; });
  // Whole words were checked for "a-", yet the next dialog has to show the box unchecked: the
  // option is off after this search.
  search.FindDialog();
  bool checked = true;
  Script<TSrchDialog>([&](TSrchDialog& d) { checked = d.WholeWordsOnly->isChecked(); },
                      [](TSrchDialog& d) { return d.CancelBtn; });
  search.FindDialog();
  EXPECT_FALSE(checked);
}

TEST_F(Commands, ReplaceDialogReplaceAllIsOneUndoStep) {
  test::Load(store, "cat cat\ncat");
  Script<TReplDialog>(
      [](TReplDialog& d) {
        d.SearText->SetText("cat");
        d.ReplText->SetText("dog");
      },
      [](TReplDialog& d) { return d.ReplaceAllBtn; });
  search.ReplaceDialog();
  EXPECT_EQ(test::Text(store), "dog dog\ndog");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the busy pointer is put back
  store.Undo();
  // The dialog's Replace All over two lines is undone by one Undo.
  EXPECT_EQ(test::Text(store), "cat cat\ncat");
}

TEST_F(Commands, Utf8WordAtCaretShownFoundAndReplaced) {
  test::Load(store, "日本 wörd\nwörd");
  store.SetCaretPos(7, 0);  // on the "r", after a wide "日本"
  std::string shown;
  Script<TReplDialog>(
      [&](TReplDialog& d) {
        shown = d.SearText->Text();
        d.ReplText->setEditText(QString::fromUtf8("wört"));
      },
      [](TReplDialog& d) { return d.ReplaceAllBtn; });
  search.ReplaceDialog();
  // The dialog shows the whole word under the caret, with ö taken as one character.
  EXPECT_EQ(shown, "wörd");
  EXPECT_EQ(test::Text(store), "日本 wört\nwört");
}

TEST_F(Commands, BadPerlPatternIsShownInTheDialogBeforeAnySearch) {
  test::Load(store, "<b>bold</b>");
  std::string shown;
  bool stayedOpen = false;
  dialogs.OnCreateDialog = [&](TCustomMemoSource&, QDialog& dialog) {
    auto& d = static_cast<TReplDialog&>(dialog);
    // These checks run inside the dialog's loop: Replace All with a bad pattern must leave the
    // dialog open and show the error there.
    QTimer::singleShot(0, &d, [&] {
      EXPECT_FALSE(d.PatternError->isVisible());
      d.SearText->SetText("<b>(.*?</b>");
      d.ReplText->SetText("<strong>$1</strong>");
      d.RegularExpressions->setChecked(true);
      d.PerlCompatible->setChecked(true);
      // The pattern is compiled when the button is pressed, before any search starts.
      d.ReplaceAllBtn->click();
      stayedOpen = d.isVisible();
      shown = d.PatternError->text().toStdString();
      EXPECT_TRUE(d.PatternError->isVisible());
      // Mended, the pattern is used; the message goes.
      d.SearText->SetText("<b>(.*?)</b>");
      d.ReplaceAllBtn->click();
      EXPECT_FALSE(d.PatternError->isVisible());
    });
  };
  search.ReplaceDialog();
  EXPECT_TRUE(stayedOpen);
  // Position 12 counts the pattern's characters and is one past its last, since the pattern is 11
  // characters long.
  EXPECT_EQ(shown, "<b>(.*?</b> is invalid at (12): missing closing parenthesis");
  // The error went to the dialog, not to the message boxes.
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(test::Text(store), "<strong>bold</strong>");
  // The PerlRegExpr value taken from the dialog stays in the options after the search.
  EXPECT_TRUE(options.PerlRegExpr());
  store.Undo();
  EXPECT_EQ(test::Text(store), "<b>bold</b>");
}

TEST_F(Commands, ReplacementNamingAMissingGroupKeepsTheDialogOpen) {
  test::Load(store, "ab");
  std::string shown;
  Script<TReplDialog>(
      [&](TReplDialog& d) {
        d.SearText->SetText("(a)(?<x>b)");
        d.ReplText->SetText("${y}");
        d.RegularExpressions->setChecked(true);
        d.PerlCompatible->setChecked(true);
        // OK with a replacement that names a group the pattern lacks shows the error and keeps the
        // dialog open, so the Cancel pressed afterwards is what closes it.
        d.OKBtn->click();
        shown = d.PatternError->text().toStdString();
      },
      [](TReplDialog& d) { return d.CancelBtn; });
  search.ReplaceDialog();
  EXPECT_EQ(shown, "The replacement's ${y} names no group of the pattern");
  // Cancel after the error leaves the text unchanged.
  EXPECT_EQ(test::Text(store), "ab");
  // The classic syntax knows no groups and leaves such text alone.
  Script<TReplDialog>(
      [](TReplDialog& d) {
        d.SearText->SetText("a");
        d.ReplText->SetText("${y}");
        d.RegularExpressions->setChecked(true);
      },
      [](TReplDialog& d) { return d.ReplaceAllBtn; });
  search.ReplaceDialog();
  // The classic syntax inserts ${y} as plain text in place of a.
  EXPECT_EQ(test::Text(store), "${y}b");
}

TEST_F(Commands, CancelledDialogSearchesNothing) {
  test::Load(store, "abc");
  Script<TSrchDialog>([](TSrchDialog& d) { d.SearText->SetText("b"); },
                      [](TSrchDialog& d) { return d.CancelBtn; });
  search.FindDialog();
  // Cancel runs no search: the caret stays at the start and no message appears.
  EXPECT_EQ(store.CaretPos(), (TPoint{0, 0}));
  EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace quorel
