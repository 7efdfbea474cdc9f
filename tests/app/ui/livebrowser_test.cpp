// The live preview in a real browser: the main window (offscreen) previews a page of a folder
// with a stylesheet and a picture, a headless Chromium shows it and is read over its DevTools
// protocol, and typing in the window reaches the page. Skipped when Chromium is not installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "mainwindowfixture.h"
#include "servedpage.h"

namespace quorel {
namespace {

using Clock = std::chrono::steady_clock;

// The time from the last key to the page showing it that the test accepts: the goal is under
// half a second (the typing pause is 300 ms), this bound leaves room for a loaded machine.
constexpr int kAcceptedMs = 3000;

// A headless Chromium on one address, read through its DevTools protocol.
class TBrowser {
 public:
  explicit TBrowser(const QString& program) : program_(program) {}
  ~TBrowser() {
    socket_.close();
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

  // Starts the browser on `address` and connects to the page's DevTools channel; "" or what
  // went wrong.
  std::string Open(const QString& address) {
    // Its messages about the missing desktop bus and the like would bury the test's own.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    // No sandbox and no shared-memory folder: a container has neither to spare.
    process_.start(program_,
                   {"--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                    "--remote-debugging-port=0", "--user-data-dir=" + profile_.path(), address});
    if (!process_.waitForStarted(10000)) return "the browser did not start";
    // The port the system gave it: the first line of DevToolsActivePort, once written whole.
    QFile portFile(profile_.filePath("DevToolsActivePort"));
    int port = 0;
    QTest::qWaitFor(
        [&] {
          if (!portFile.open(QIODevice::ReadOnly)) return false;
          QList<QByteArray> lines = portFile.readAll().split('\n');
          portFile.close();
          port = lines.size() >= 2 ? lines[0].toInt() : 0;
          return port > 0;
        },
        30000);
    if (port == 0) return "no DevToolsActivePort";
    // The page's own channel, from the list of targets.
    QString channel;
    QTest::qWaitFor(
        [&] {
          test::TFetched list =
              test::Fetch("http://127.0.0.1:" + std::to_string(port) + "/json/list");
          for (const QJsonValue& target :
               QJsonDocument::fromJson(QByteArray::fromStdString(list.Body)).array()) {
            QJsonObject t = target.toObject();
            if (t["type"].toString() == "page" && t["url"].toString() == address)
              channel = t["webSocketDebuggerUrl"].toString();
          }
          return !channel.isEmpty();
        },
        30000);
    if (channel.isEmpty()) return "the page is not among the browser's targets";
    QObject::connect(&socket_, &QWebSocket::textMessageReceived,
                     [this](const QString& message) { answers_.append(message); });
    socket_.open(QUrl(channel));
    QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::ConnectedState; }, 10000);
    return socket_.state() == QAbstractSocket::ConnectedState ? "" : "no DevTools connection";
  }

  // The value of a JavaScript expression in the page, as a string; "" when there is no answer.
  QString Evaluate(const QString& expression) {
    const int id = ++lastId_;
    QJsonObject params{{"expression", expression}, {"returnByValue", true}};
    QJsonObject call{{"id", id}, {"method", "Runtime.evaluate"}, {"params", params}};
    socket_.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
    QString value;
    QTest::qWaitFor(
        [&] {
          for (qsizetype i = 0; i < answers_.size(); ++i) {
            QJsonObject answer = QJsonDocument::fromJson(answers_[i].toUtf8()).object();
            if (answer["id"].toInt() != id) continue;
            value =
                answer["result"].toObject()["result"].toObject()["value"].toVariant().toString();
            answers_.removeAt(i);
            return true;
          }
          return false;
        },
        5000);
    return value;
  }

  // Polls `expression` until it holds `text` or `ms` pass; true when it did.
  bool WaitForText(const QString& expression, const QString& text, int ms) {
    return QTest::qWaitFor([&] { return Evaluate(expression).contains(text); }, ms);
  }

 private:
  QString program_;
  QTemporaryDir profile_;
  QProcess process_;
  QWebSocket socket_;
  QStringList answers_;
  int lastId_ = 0;
};

struct LiveBrowser : MainWindow {
  QString chromium = QStandardPaths::findExecutable("chromium");

  void SetUp() override {
    MainWindow::SetUp();
    if (chromium.isEmpty())
      GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh --tests installs it)";
    std::filesystem::create_directories(dir.File("site/images"));
    QImage picture(240, 160, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    QPainter(&picture).fillRect(0, 80, 240, 80, QColor(30, 60, 200));
    ASSERT_TRUE(picture.save(QString::fromStdString(dir.File("site/images/flag.png"))));
    test::WriteBytes(dir.File("site/style.css"),
                     "body { background: rgb(250, 240, 200); color: rgb(20, 70, 40);"
                     " font-family: sans-serif; margin: 40px; }\n"
                     "h1 { border-bottom: 6px solid rgb(20, 70, 40); }\n"
                     "img { position: absolute; left: 600px; top: 160px; }\n");
    test::WriteBytes(dir.File("site/page.html"),
                     "<!DOCTYPE html>\n<html><head><title>Live</title>"
                     "<link rel=\"stylesheet\" href=\"style.css\"></head>\n<body>\n"
                     "<h1>A page served live</h1>\n<p>Saved text.</p>\n"
                     "<img src=\"images/flag.png\" alt=\"Flag\">\n</body></html>\n");
    Open(dir.File("site/page.html"));
  }
  // The address the window handed the desktop's browser.
  QString Preview() {
    Run("DefaultSystemBrowser1");
    EXPECT_FALSE(shell.Opened.empty());
    return shell.Opened.empty() ? QString() : QString::fromStdString(shell.Opened.back());
  }
  // Types `text` (letters and blanks) into the editing view a key at a time, as quickly as a
  // person types.
  void TypeKeys(const QString& text) {
    for (QChar c : text) {
      QTest::keyClick(form->VrelMemo1, c.toLatin1());
      QTest::qWait(40);
    }
  }
};

TEST_F(LiveBrowser, TypingReachesThePageInTheBrowser) {
  const QString address = Preview();
  TBrowser browser(chromium);
  ASSERT_EQ(browser.Open(address), "");
  const QString text = "document.body.innerText";
  ASSERT_TRUE(browser.WaitForText(text, "Saved text.", 20000))
      << browser.Evaluate(text).toStdString();
  // The stylesheet and the picture came from the document's folder.
  ASSERT_TRUE(browser.WaitForText("document.readyState", "complete", 20000));
  EXPECT_EQ(browser.Evaluate("getComputedStyle(document.body).backgroundColor"),
            "rgb(250, 240, 200)");
  EXPECT_EQ(browser.Evaluate("document.images[0].naturalWidth"), "240");

  // The first change also waits for the page's channel to be open.
  Type("<p>warm</p>");
  ASSERT_TRUE(browser.WaitForText(text, "warm", 20000));

  TypeKeys("Typed live");
  const Clock::time_point typed = Clock::now();
  ASSERT_TRUE(browser.WaitForText(text, "Typed live", 10000))
      << browser.Evaluate(text).toStdString();
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - typed).count();
  std::printf("From the last key to the page showing it: %lld ms\n", static_cast<long long>(ms));
  RecordProperty("LastKeyToPageMs", static_cast<int>(ms));
  EXPECT_LT(ms, kAcceptedMs);
  // Unsaved: the page shows the window's text, the file is as it was.
  EXPECT_TRUE(form->MemoSource1.Modified());
  EXPECT_EQ(form->MemoSource1.SaveToString().rfind("Typed live", 0), 0u);
  EXPECT_EQ(test::ReadBytes(dir.File("site/page.html")).find("Typed live"), std::string::npos);
}

TEST_F(LiveBrowser, SavedUnderAnotherNameTheTabFollowsTheDocument) {
  const QString address = Preview();
  TBrowser browser(chromium);
  ASSERT_EQ(browser.Open(address), "");
  const QString text = "document.body.innerText";
  // Seen to change once, so the page's channel is open.
  Type("<p>warm</p>");
  ASSERT_TRUE(browser.WaitForText(text, "warm", 20000)) << browser.Evaluate(text).toStdString();
  dialogs.AnswerFile(dir.File("site/renamed.html"));
  Run("SaveAs1");
  ASSERT_TRUE(browser.WaitForText("location.pathname", "/renamed.html", 20000))
      << browser.Evaluate("location.href").toStdString();
  EXPECT_TRUE(browser.WaitForText(text, "warm", 20000)) << browser.Evaluate(text).toStdString();
  EXPECT_TRUE(browser.Evaluate("location.href").startsWith(address.section('/', 0, 3)));
}

// The browser's own picture of the served page: the stylesheet's colours and the picture are
// where the page puts them. QUOREL_PREVIEW_SHOT names a file to keep the picture in.
TEST_F(LiveBrowser, TheBrowsersPictureOfThePageHasItsStylesheetAndPicture) {
  Type("<p><em>Unsaved: typed in the editor a moment ago.</em></p>\n");
  const QString address = Preview();
  QTemporaryDir work;
  const QString shot = work.filePath("page.png");
  QProcess browser;
  browser.setStandardOutputFile(QProcess::nullDevice());
  browser.setStandardErrorFile(QProcess::nullDevice());
  browser.start(chromium, {"--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                           "--disable-gpu", "--user-data-dir=" + work.filePath("profile"),
                           "--screenshot=" + shot, "--window-size=1000,700", address});
  ASSERT_TRUE(browser.waitForStarted(10000));
  // The window's server answers in this thread: the loop runs while the browser works.
  ASSERT_TRUE(QTest::qWaitFor([&] { return browser.state() == QProcess::NotRunning; }, 60000));
  QImage image(shot);
  ASSERT_FALSE(image.isNull()) << "no picture at " << shot.toStdString();
  EXPECT_EQ(image.size(), QSize(1000, 700));
  auto near = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
           std::abs(a.blue() - b.blue()) < 8;
  };
  EXPECT_TRUE(near(image.pixelColor(990, 690), QColor(250, 240, 200)));
  EXPECT_TRUE(near(image.pixelColor(720, 200), QColor(200, 30, 40)));
  EXPECT_TRUE(near(image.pixelColor(720, 280), QColor(30, 60, 200)));
  if (QByteArray keep = qgetenv("QUOREL_PREVIEW_SHOT"); !keep.isEmpty()) {
    QFile::remove(QString::fromLocal8Bit(keep));
    EXPECT_TRUE(QFile::copy(shot, QString::fromLocal8Bit(keep)));
  }
}

}  // namespace
}  // namespace quorel
