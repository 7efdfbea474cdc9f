// Notes of where lines changed: the bytes before and after every edit and recolouring since a
// moment stay what they were, and anything the notes cannot explain makes them say nothing.
#include "engine/linechanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/memosource.h"
#include "support/testparser.h"
#include "support/testrandom.h"

namespace quorel {
namespace {

TStringItem LineOf(size_t size) {
  TStringItem line;
  line.Text = std::string(size, 'a');
  return line;
}

TEST(LineChanges, EditsAndRecolouringsJoinIntoWhatStayedTheSame) {
  TLineChanges changes;
  TStringItem line = LineOf(1000);
  TStringItem other = LineOf(500);
  const uint64_t start = changes.Now();
  // Nothing happened yet: everything is the same.
  auto none = changes.Since(start, line);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Text.Same, SIZE_MAX);
  EXPECT_EQ(none->Colours.SameEnd, SIZE_MAX);

  // Three bytes typed at 400 (the line is now 1003 long), then colours 380..450 written anew.
  line.Text.insert(400, "xyz");
  changes.Edited(line, 400, 0, 3);
  changes.Recoloured(line, 380, 450);
  // Another line's change is not this one's.
  changes.Edited(other, 0, 10, 0);
  const uint64_t middle = changes.Now();
  // Two bytes removed at 900.
  line.Text.erase(900, 2);
  changes.Edited(line, 900, 2, 0);

  auto all = changes.Since(start, line);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->Text.Same, 400u);
  EXPECT_EQ(all->Text.SameEnd, 1001u - 900u);
  EXPECT_EQ(all->Colours.Same, 380u);
  EXPECT_EQ(all->Colours.SameEnd, 1001u - 900u);
  auto last = changes.Since(middle, line);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Text.Same, 900u);
  EXPECT_EQ(last->Text.SameEnd, 101u);
  // A colouring alone leaves the text as it was.
  const uint64_t beforeColours = changes.Now();
  changes.Recoloured(line, 10, 20);
  auto colours = changes.Since(beforeColours, line);
  ASSERT_TRUE(colours);
  EXPECT_EQ(colours->Text.Same, SIZE_MAX);
  EXPECT_EQ(colours->Colours.Same, 10u);
  EXPECT_EQ(colours->Colours.SameEnd, 1001u - 20u);
}

TEST(LineChanges, AForgottenOrTooOldMomentTellsNothing) {
  TLineChanges changes;
  TStringItem line = LineOf(100);
  const uint64_t start = changes.Now();
  changes.Recoloured(line, 0, 1);
  changes.Forget();
  EXPECT_FALSE(changes.Since(start, line));
  const uint64_t afterForget = changes.Now();
  EXPECT_TRUE(changes.Since(afterForget, line));
  // Only so many notes are kept: a moment many thousands of changes ago is gone.
  for (int i = 0; i < 10'000; ++i) changes.Recoloured(line, 50, 60);
  EXPECT_FALSE(changes.Since(afterForget, line));
  const uint64_t recent = changes.Now() - 100;
  auto some = changes.Since(recent, line);
  ASSERT_TRUE(some);
  EXPECT_EQ(some->Colours.Same, 50u);
}

// How many bytes a and b have in common at their start, and at their end.
size_t SameStart(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}
size_t SameEnd(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
  return i;
}

// The store notes its edits, undo and colouring: after each step what the notes call the same
// is the same, in the text and in the colours, unless they say they cannot tell.
TEST(LineChanges, WhatTheStoreNotesAsTheSameStaysTheSame) {
  test::TTestParser parser;
  TMemoSource store;
  store.SetSyntaxParser(&parser);
  store.LoadFromBuffer("first\n" + std::string(200, 'w') + "\nlast");
  test::TRandom r(11);
  int told = 0;
  for (int step = 0; step < 300; ++step) {
    const TStringItem* line = store.LineRecord(1);
    const std::string text = line->Text.str();
    const std::string colours = store.GetLineColors(1).str();
    const uint64_t moment = store.LineChanges().Now();
    std::string what;
    store.SetCaretPos(r.Next(store.LineLength(1) + 1), 1);
    switch (r.Next(6)) {
      case 0:
      case 1:
        what = "typed";
        store.InsertTextKeepSelection(r.Next(2) ? "x" : "/*<");
        break;
      case 2:
        what = "deleted";
        store.DeleteChars(1 + r.Next(3));
        break;
      case 3:
        what = "undone";
        store.Undo();
        break;
      case 4:
        what = "redone";
        store.Redo();
        break;
      default: {
        what = "upper-cased";
        const int from = r.Next(store.LineLength(1) + 1);
        store.SetSelection(stStream, from, 1, from + r.Next(20), 1);
        store.TransformSelection(urUpperCaseSelection, false, tkUpperCase);
        break;
      }
    }
    what += " at step " + std::to_string(step);
    ASSERT_EQ(store.LineCount(), 3) << what;
    const std::string nowText = store.LineRecord(1)->Text.str();
    const std::string nowColours = store.GetLineColors(1).str();
    auto noted = store.LineChanges().Since(moment, *store.LineRecord(1));
    if (!noted || store.LineRecord(1) != line) continue;
    ++told;
    // (All of a line that did not change is the same, however long the notes call it.)
    auto most = [&](size_t n) { return std::min(n, nowText.size()); };
    EXPECT_LE(most(noted->Text.Same), SameStart(text, nowText)) << what;
    EXPECT_LE(most(noted->Text.SameEnd), SameEnd(text, nowText)) << what;
    EXPECT_LE(most(noted->Colours.Same), SameStart(colours, nowColours)) << what;
    EXPECT_LE(most(noted->Colours.SameEnd), SameEnd(colours, nowColours)) << what;
  }
  // Typing, deleting and undoing them are told by the notes.
  EXPECT_GT(told, 150);
}

// A keystroke is told narrowly: its text, and the line's colours written anew.
TEST(LineChanges, AKeystrokeIsToldByWhereItWasTyped) {
  test::TTestParser parser;
  TMemoSource store;
  store.SetSyntaxParser(&parser);
  store.LoadFromBuffer(std::string(200, 'w'));
  store.GetLineColors(0);
  const uint64_t moment = store.LineChanges().Now();
  store.SetCaretPos(50, 0);
  store.InsertTextKeepSelection("<b>");
  store.GetLineColors(0);
  auto typed = store.LineChanges().Since(moment, *store.LineRecord(0));
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->Text.Same, 50u);
  EXPECT_EQ(typed->Text.SameEnd, 150u);
  // The test parser colours a line whole.
  EXPECT_EQ(typed->Colours.Same, 0u);
  EXPECT_EQ(typed->Colours.SameEnd, 0u);
}

TEST(LineChanges, ReplacedColoursOfAnAttributeDocumentAreNoted) {
  test::TTestParser parser;
  parser.SetAttributes(true);
  TMemoSource store;
  store.SetSyntaxParser(&parser);
  store.LoadFromBuffer(std::string(300, 'v'));
  store.GetLineColors(0);
  const uint64_t moment = store.LineChanges().Now();
  store.ReplaceColors(0, 101, std::string(20, '\x03'));
  auto replaced = store.LineChanges().Since(moment, *store.LineRecord(0));
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->Text.Same, SIZE_MAX);
  EXPECT_EQ(replaced->Colours.Same, 100u);
  EXPECT_EQ(replaced->Colours.SameEnd, 180u);
}

}  // namespace
}  // namespace quorel
