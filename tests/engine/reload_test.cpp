// Reading a file again over edited text: one step that Undo takes back, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/memosource.h"
#include "support/storehelpers.h"
#include "support/tempdir.h"

namespace quorel {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Two edits are typed into the loaded file before the file is rewritten on disk, so the reload
// below replaces a modified document.
TEST(Reload, OverTypingIsOneUndoableStepThatLeavesTheDocumentClean) {
  test::TTempDir dir;
  const std::string file = dir.File("page.html");
  WriteBytes(file, "<ul>\r\n<li>one</li>\r\n<li>two</li>\r\n</ul>\r\n");
  TMemoSource store;
  store.LoadFromFile(file);
  store.SetCaretPos(4, 1);
  store.InsertText(" class=\"x\"");
  store.SetCaretPos(0, 3);
  store.InsertText("<!-- end -->\r\n");
  // The typed text is kept here to check that the first Undo after the reload restores every byte
  // of it.
  const std::string typed = store.SaveToString();

  WriteBytes(file, "<p>rewritten</p>\r\n<p>elsewhere</p>\r\n");
  // The reload replaces modified text, yet the test expects the document to be unmodified and to
  // match the new file.
  store.ReloadFromFile(file);
  EXPECT_FALSE(store.Modified());
  EXPECT_EQ(store.SaveToString(), ReadBytes(file)) << "the text is the file's";

  // The whole reload is one undo step; undoing it restores the typed text and makes the document
  // modified again.
  store.Undo();
  EXPECT_TRUE(store.Modified());
  EXPECT_EQ(store.SaveToString(), typed) << "one undo gives back every typed byte";
  store.Undo();
  EXPECT_EQ(store.RawLine(3), "</ul>") << "the typing before it stays its own steps";

  store.Redo();
  store.Redo();
  EXPECT_EQ(store.SaveToString(), ReadBytes(file)) << "redo takes the file's text again";
}

TEST(Reload, ACleanDocumentSimplyLoads) {
  test::TTempDir dir;
  const std::string file = dir.File("page.html");
  WriteBytes(file, "old\n");
  TMemoSource store;
  store.LoadFromFile(file);
  WriteBytes(file, "new\n");
  store.ReloadFromFile(file);
  EXPECT_EQ(store.RawLine(0), "new");
  // Reloading a clean document is expected to leave no undo step at all.
  EXPECT_FALSE(store.CanUndo());
}

TEST(Reload, AMissingFileLeavesTheTypingInPlace) {
  test::TTempDir dir;
  const std::string file = dir.File("page.html");
  WriteBytes(file, "a\n");
  TMemoSource store;
  store.LoadFromFile(file);
  store.InsertText("typed ");
  std::remove(file.c_str());
  // The reload fails because the file was removed; "typed " was inserted at 0,0 of "a", and that
  // line and the modified flag must survive.
  EXPECT_ANY_THROW(store.ReloadFromFile(file));
  EXPECT_EQ(store.RawLine(0), "typed a");
  EXPECT_TRUE(store.Modified());
}

}  // namespace
}  // namespace quorel
