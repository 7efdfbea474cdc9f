// Recently used documents through GLib's bookmark file, the library desktops write it with, so
// the list keeps every other program's entries and its format exactly.
#include "platform/qt/recentdocuments.h"

#include <glib.h>

#include <QFile>
#include <QStandardPaths>
#include <memory>

#include "platform/safewrite.h"

namespace quorel::platform {

namespace {

// Lists that have grown past this are left alone rather than read whole on every save.
constexpr size_t kMaxListSize = 64 * 1024 * 1024;

struct TFreeBookmarks {
  void operator()(GBookmarkFile* b) const { g_bookmark_file_free(b); }
};
struct TFreeText {
  void operator()(gchar* text) const { g_free(text); }
};
using TText = std::unique_ptr<gchar, TFreeText>;

// The entry's command: the program quoted as the format's readers unquote it, and the document.
std::string ExecLine(const std::string& program) {
  TText quoted(g_shell_quote(program.c_str()));
  return std::string(quoted.get()) + " %u";
}

}  // namespace

bool AddRecentDocument(IFileSystem& files, const std::string& listFile,
                       const TRecentDocument& document) {
  std::unique_ptr<GBookmarkFile, TFreeBookmarks> bookmarks(g_bookmark_file_new());
  GError* error = nullptr;
  try {
    size_t slash = listFile.find_last_of('/');
    if (slash != std::string::npos && !files.CreateFolders(listFile.substr(0, slash))) return false;
    if (files.IsFile(listFile)) {
      std::string text = files.ReadWholeFile(listFile, kMaxListSize);
      if (text.size() >= kMaxListSize) return false;
      if (!g_bookmark_file_load_from_data(bookmarks.get(), text.data(), text.size(), &error)) {
        g_clear_error(&error);
        return false;
      }
    }
    TText uri(g_filename_to_uri(document.Path.c_str(), nullptr, &error));
    if (!uri) {
      g_clear_error(&error);
      return false;
    }
    if (!document.MimeType.empty())
      g_bookmark_file_set_mime_type(bookmarks.get(), uri.get(), document.MimeType.c_str());
    // Counts the use and stamps the entry with the time.
    g_bookmark_file_add_application(bookmarks.get(), uri.get(), "Quorel",
                                    ExecLine(document.Program).c_str());
    gsize length = 0;
    TText data(g_bookmark_file_to_data(bookmarks.get(), &length, &error));
    if (!data) {
      g_clear_error(&error);
      return false;
    }
    SafeWriteFile(files, listFile, std::string_view(data.get(), length));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string RecentDocumentsFile() {
  QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QFile::encodeName(data + "/recently-used.xbel").toStdString();
}

}  // namespace quorel::platform
