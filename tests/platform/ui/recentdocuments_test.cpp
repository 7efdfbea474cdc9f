// The desktop's recently used list: entries read back by GLib as a desktop reads them, other
// programs' entries kept, and a list that cannot be read left alone.
#include "platform/qt/recentdocuments.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/stdfilesystem.h"
#include "support/faultyfilesystem.h"
#include "support/tempdir.h"

namespace quorel::platform {
namespace {

struct RecentDocuments : ::testing::Test {
  test::TTempDir dir;
  TStdFileSystem files;
  std::string list = dir.File("share/recently-used.xbel");  // its folder is not there yet
  TRecentDocument page{dir.File("my page.html"), "text/html", "/opt/quorel/bin/quorel"};

  // The list as a desktop reads it.
  GBookmarkFile* Read() {
    GBookmarkFile* bookmarks = g_bookmark_file_new();
    GError* error = nullptr;
    bool loaded = g_bookmark_file_load_from_file(bookmarks, list.c_str(), &error);
    EXPECT_TRUE(loaded) << (error ? error->message : "");
    g_clear_error(&error);
    return bookmarks;
  }
  std::string Uri(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = uri;
    g_free(uri);
    return text;
  }
};

TEST_F(RecentDocuments, ADocumentIsListedWithItsTypeAndTheProgramThatUsedIt) {
  ASSERT_TRUE(AddRecentDocument(files, list, page));
  ASSERT_TRUE(AddRecentDocument(files, list, page));  // used twice: one entry, counted twice
  GBookmarkFile* bookmarks = Read();
  std::string uri = Uri(page.Path);
  EXPECT_EQ(uri.find(' '), std::string::npos) << uri;  // the blank is escaped in the address
  EXPECT_EQ(g_bookmark_file_get_size(bookmarks), 1);
  gchar* mime = g_bookmark_file_get_mime_type(bookmarks, uri.c_str(), nullptr);
  EXPECT_STREQ(mime, "text/html");
  g_free(mime);
  gchar* exec = nullptr;
  guint count = 0;
  EXPECT_TRUE(g_bookmark_file_get_application_info(bookmarks, uri.c_str(), "Quorel", &exec, &count,
                                                   nullptr, nullptr));
  // GLib hands out the command with the document's address put in for "%u".
  EXPECT_EQ(std::string(exec), "'/opt/quorel/bin/quorel' " + uri);
  EXPECT_EQ(count, 2u);
  g_free(exec);
  g_bookmark_file_free(bookmarks);
}

TEST_F(RecentDocuments, OtherProgramsEntriesStay) {
  std::filesystem::create_directories(dir.File("share"));
  GBookmarkFile* theirs = g_bookmark_file_new();
  g_bookmark_file_add_application(theirs, "file:///home/u/notes.txt", "Other", "other %u");
  g_bookmark_file_set_mime_type(theirs, "file:///home/u/notes.txt", "text/plain");
  ASSERT_TRUE(g_bookmark_file_to_file(theirs, list.c_str(), nullptr));
  g_bookmark_file_free(theirs);

  ASSERT_TRUE(AddRecentDocument(files, list, page));
  GBookmarkFile* bookmarks = Read();
  EXPECT_EQ(g_bookmark_file_get_size(bookmarks), 2);
  EXPECT_TRUE(
      g_bookmark_file_has_application(bookmarks, "file:///home/u/notes.txt", "Other", nullptr));
  EXPECT_TRUE(g_bookmark_file_has_item(bookmarks, Uri(page.Path).c_str()));
  g_bookmark_file_free(bookmarks);
}

TEST_F(RecentDocuments, AListThatCannotBeReadOrWrittenIsLeftAsItWas) {
  std::filesystem::create_directories(dir.File("share"));
  test::WriteBytes(list, "<xbel version=\"1.0\"><bookmark href=");  // cut off
  EXPECT_FALSE(AddRecentDocument(files, list, page));
  EXPECT_EQ(test::ReadBytes(list), "<xbel version=\"1.0\"><bookmark href=");

  std::filesystem::remove(list);
  test::TFaultyFileSystem faulty;
  faulty.FailWriteAfter = 0;
  EXPECT_FALSE(AddRecentDocument(faulty, list, page));
  EXPECT_FALSE(std::filesystem::exists(list));
}

}  // namespace
}  // namespace quorel::platform
