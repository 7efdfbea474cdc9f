// A preview server over a site folder with a few files, a secret file beside the folder and
// symbolic links in and out of it, serving "index.html" from a text the test sets.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <filesystem>

#include "preview/previewclient.h"
#include "preview/previewcontent.h"
#include "preview/previewserver.h"
#include "support/tempdir.h"

namespace quorel::preview {

// Members start in declaration order, so the application exists before the server and `dir` exists
// before `site` is taken from it; SetUp then builds the folder and starts the server, so every
// test begins with a running server.
struct PreviewSite : ::testing::Test {
  QCoreApplication& app = test::CoreApp();
  test::TTempDir dir;
  QString site = QString::fromStdString(dir.File("site"));
  QByteArray text = "<html><body><p>first</p></body></html>";
  QByteArray charset = "utf-8";
  // Counts the provider's calls, so a test can tell how often the document text was asked for.
  int provided = 0;
  TPreviewServer server;

  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(dir.File("site/sub"));
    fs::create_directories(dir.File("outside"));
    test::WriteBytes(dir.File("secret.txt"), "SECRET beside the site");
    test::WriteBytes(dir.File("outside/secret.txt"), "SECRET in another folder");
    test::WriteBytes(dir.File("site/sub/inner.txt"), "inner text");
    test::WriteBytes(dir.File("site/.hidden"), "SECRET hidden");
    // leads-out.txt points at a file beside the folder, outside-folder at a folder elsewhere, and
    // leads-in.txt at a file inside; the tests expect only the last to be served.
    fs::create_symlink(dir.File("secret.txt"), dir.File("site/leads-out.txt"));
    fs::create_directory_symlink(dir.File("outside"), dir.File("site/outside-folder"));
    fs::create_symlink(dir.File("site/sub/inner.txt"), dir.File("site/leads-in.txt"));
    // The lambda reads `text` and `charset` at each call, so a test that changes them changes the
    // next answer.
    server.SetDocumentProvider([this] {
      ++provided;
      return TPreviewText{text, charset};
    });
    ASSERT_TRUE(server.Start(site, "index.html"));
  }

  QByteArray Token() const { return server.Address().section('/', 3, 3).toLatin1(); }
  QByteArray Host() const { return "127.0.0.1:" + QByteArray::number(server.Port()); }
  QByteArray Path(const QByteArray& rest) const { return '/' + Token() + '/' + rest; }

  test::TAnswer Ask(const QByteArray& method, const QByteArray& target) {
    // A HEAD answer names a Content-Length but sends no body, so the parser is told not to wait
    // for one.
    return test::Exchange(server.Port(), test::Request(method, target, Host()), method == "HEAD");
  }
  test::TAnswer Get(const QByteArray& target) { return Ask("GET", target); }
};

}  // namespace quorel::preview
