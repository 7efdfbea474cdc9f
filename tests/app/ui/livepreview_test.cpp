// "Live Preview" in the main window: Preview opens the served page of the text as it is, the
// pages are told after a pause in typing and after a save, and the server follows the document
// (open, save as, new, closing) and the switch.
#include <gtest/gtest.h>

#include <QMenu>
#include <QRegularExpression>
#include <filesystem>

#include "app/form1.h"
#include "mainwindowfixture.h"
#include "preview/previewserver.h"
#include "servedpage.h"

namespace quorel {
namespace {

using test::Fetch;
using test::ReadBytes;
using test::WriteBytes;

struct LivePreview : MainWindow {
  const std::string page =
      "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
      "<body><p>saved</p></body></html>";
  void SetUp() override {
    MainWindow::SetUp();
    std::filesystem::create_directories(dir.File("site"));
    WriteBytes(dir.File("site/page.html"), page);
    WriteBytes(dir.File("site/style.css"), "body { color: green }");
  }
  // Previews with the desktop's browser and gives the address it was handed.
  std::string Preview() {
    size_t before = shell.Opened.size();
    Run("DefaultSystemBrowser1");
    EXPECT_EQ(shell.Opened.size(), before + 1);
    return shell.Opened.empty() ? "" : shell.Opened.back();
  }
  // The page the last preview's address names, in the same folder.
  static std::string Beside(const std::string& address, const std::string& name) {
    return address.substr(0, address.find_last_of('/') + 1) + name;
  }
  static bool Refused(const std::string& address) {
    return Fetch(address).Error == QNetworkReply::ConnectionRefusedError;
  }
};

TEST_F(LivePreview, IsOnAtFirstAndPreviewServesTheUnsavedTextWithoutAQuestionOrACopy) {
  OpenMenu("PopupMenu2");
  EXPECT_TRUE(Command("LivePreview1")->isChecked());
  EXPECT_TRUE(Menu("PopupMenu2")->actions().contains(Command("LivePreview1")));
  Open(dir.File("site/page.html"));
  Type("<p>typed</p>");
  const std::string address = Preview();
  EXPECT_TRUE(QRegularExpression("^http://127\\.0\\.0\\.1:[0-9]+/[0-9a-f]{32}/page\\.html$")
                  .match(QString::fromStdString(address))
                  .hasMatch())
      << address;
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.File("userdata/Temp.html")));
  EXPECT_TRUE(form->MemoSource1.Modified());
  EXPECT_EQ(ReadBytes(dir.File("site/page.html")), page);

  test::TFetched served = Fetch(address);
  EXPECT_EQ(served.Status, 200);
  EXPECT_EQ(served.ContentType, "text/html; charset=utf-8");
  EXPECT_EQ(served.Body.rfind("<p>typed</p>" + page.substr(0, page.find("</body>")), 0), 0u);
  // The folder's files beside it, as the page's links ask for them.
  EXPECT_EQ(Fetch(Beside(address, "style.css")).Body, "body { color: green }");

  // Another preview, in a named browser too, reuses the running server.
  form->Settings.BrowserNames = {"Other", "", ""};
  form->Settings.BrowserLocations = {"/usr/bin/other", "", ""};
  OpenMenu("PopupMenu2");
  Run("Name1");
  ASSERT_EQ(processes.Launches.size(), 1u);
  EXPECT_EQ(processes.Launches[0].Program, "/usr/bin/other");
  EXPECT_EQ(processes.Launches[0].Arguments, std::vector<std::string>{address});
  EXPECT_EQ(Preview(), address);
}

TEST_F(LivePreview, AWindows1252PageIsServedInItsOwnBytes) {
  WriteBytes(dir.File("site/old.htm"), "<p>caf\xE9</p>");
  Open(dir.File("site/old.htm"));
  ASSERT_FALSE(form->MemoSource1.IsUtf8());
  Type("\xE0 ");  // "à " in the store's own bytes
  test::TFetched served = Fetch(Preview());
  EXPECT_EQ(served.ContentType, "text/html; charset=windows-1252");
  EXPECT_EQ(served.Body.rfind("\xE0 <p>caf\xE9</p>", 0), 0u) << served.Body;
}

TEST_F(LivePreview, APauseInTypingAndASaveTellTheOpenPages) {
  Open(dir.File("site/page.html"));
  const std::string address = Preview();
  test::TPushChannel channel(address);
  ASSERT_TRUE(channel.Opened());
  Type("a");
  QTest::qWait(100);
  Type("b");
  // Keys closer together than the pause make no notice yet.
  QTest::qWait(100);
  EXPECT_TRUE(channel.Notices.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !channel.Notices.isEmpty(); }, 3000));
  QTest::qWait(TLivePreview::kTypingPauseMs + 200);
  EXPECT_EQ(channel.Notices, QStringList{"changed"});
  // The driver's typing leaves the caret where it was: "b" went before "a".
  EXPECT_EQ(Fetch(address).Body.rfind("ba<html>", 0), 0u);

  // Undo changes the store too.
  Run("Undo1");
  EXPECT_TRUE(QTest::qWaitFor([&] { return channel.Notices.size() == 2; }, 3000));
  EXPECT_EQ(Fetch(address).Body.rfind("<html>", 0), 0u);

  // A save tells at once: sooner than the pause, and sooner than the server's own watch of the
  // folder would (it waits for the writes to settle).
  Type("c");
  Run("Save1");
  EXPECT_FALSE(form->MemoSource1.Modified());
  EXPECT_TRUE(QTest::qWaitFor([&] { return channel.Notices.size() == 3; },
                              preview::TPreviewServer::kWatchSettleMs - 20));
}

TEST_F(LivePreview, TheServerFollowsTheDocumentAndStopsWithIt) {
  Open(dir.File("site/page.html"));
  const std::string first = Preview();
  // Saving under the same name keeps the server and the pages' address.
  Type("x");
  Run("Save1");
  EXPECT_EQ(Fetch(first).Status, 200);

  // Save As moves it to the new name under the same port and token: a page showing the
  // document is sent its new address, and the old one finds nothing.
  test::TPushChannel page(first);
  ASSERT_TRUE(page.Opened());
  std::filesystem::create_directories(dir.File("other folder"));
  dialogs.AnswerFile(dir.File("other folder/new name.html"));
  Run("SaveAs1");
  const std::string second = Preview();
  EXPECT_TRUE(second.ends_with("/new%20name.html")) << second;
  EXPECT_EQ(second.substr(0, second.rfind('/')), first.substr(0, first.rfind('/')));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page.Notices.isEmpty(); }, 3000));
  EXPECT_EQ(page.Notices, QStringList{QString::fromStdString("moved " + second)});
  EXPECT_EQ(Fetch(first).Status, 404);
  EXPECT_EQ(Fetch(second).Body.rfind("x<html>", 0), 0u);

  // Opening another document moves it there.
  Open(dir.File("site/page.html"));
  EXPECT_EQ(Fetch(second).Status, 404);
  const std::string third = Preview();
  EXPECT_TRUE(third.ends_with("/page.html")) << third;

  // A new, untitled document has no folder: the server stops and Preview works as without it.
  Run("New1");
  EXPECT_TRUE(Refused(third));
  Type("<p>draft</p>");
  form->Settings.DisableWarning = true;
  Run("DefaultSystemBrowser1");
  EXPECT_EQ(shell.Opened.back(), dir.File("userdata/Temp.html"));
  EXPECT_EQ(ReadBytes(dir.File("userdata/Temp.html")), "<p>draft</p>");

  // Closing the window closes the port.
  Open(dir.File("site/page.html"));
  const std::string last = Preview();
  EXPECT_EQ(Fetch(last).Status, 200);
  form->MemoSource1.SetModified(false);
  ASSERT_TRUE(form->close());
  EXPECT_TRUE(Refused(last));
}

TEST_F(LivePreview, TheSwitchIsKeptAndOffShowsACopyWhoseLinksReachTheFolder) {
  Open(dir.File("site/page.html"));
  const std::string address = Preview();
  Run("LivePreview1");
  OpenMenu("PopupMenu2");
  EXPECT_FALSE(Command("LivePreview1")->isChecked());
  EXPECT_FALSE(form->Settings.LivePreview);
  // Off, no port stays open.
  EXPECT_TRUE(Refused(address));

  // The old way: the question, then the copy with a <base> pointing at the document's folder.
  Type("<p>new</p>");
  dialogs.AnswerMessage(platform::mrNo);
  Run("DefaultSystemBrowser1");
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(shell.Opened.back(), dir.File("userdata/Temp.html"));
  EXPECT_EQ(ReadBytes(dir.File("userdata/Temp.html")),
            "<p>new</p><html><head><base href=\"file://" + dir.Path() +
                "/site/\"><link rel=\"stylesheet\" href=\"style.css\"></head>"
                "<body><p>saved</p></body></html>");
  EXPECT_EQ(form->MemoSource1.SaveToString(), "<p>new</p>" + page);

  // Kept when the window closes, and read at the next start.
  form->MemoSource1.SetModified(false);
  ASSERT_TRUE(form->close());
  EXPECT_EQ(settings.ReadBool("LivePreview"), false);
  form = std::make_unique<TForm1>(services);
  OpenMenu("PopupMenu2");
  EXPECT_FALSE(Command("LivePreview1")->isChecked());
  Run("LivePreview1");
  EXPECT_TRUE(form->Settings.LivePreview);
}

TEST_F(LivePreview, ACopyInAFolderWithBlanksGetsAnEncodedAddress) {
  std::filesystem::create_directories(dir.File("my site"));
  WriteBytes(dir.File("my site/p.html"), "<!DOCTYPE html>\n<p><img src=\"a b.png\">");
  Open(dir.File("my site/p.html"));
  form->Settings.LivePreview = false;
  form->Settings.DisableWarning = true;
  Type(" ");
  Run("DefaultSystemBrowser1");
  // No <head>: right behind the doctype, the folder's blank percent-encoded.
  EXPECT_EQ(ReadBytes(dir.File("userdata/Temp.html")),
            " <!DOCTYPE html><base href=\"file://" + dir.Path() +
                "/my%20site/\">\n<p><img src=\"a b.png\">");
}

}  // namespace
}  // namespace quorel
