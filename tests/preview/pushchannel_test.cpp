// The pages' push channel: who may open one, the notices it carries, and the limits that keep
// many or stuck browsers from costing the editor memory.
#include <QFileInfo>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "preview/previewfixture.h"
#include "preview/previewhttp.h"

namespace quorel::preview {
namespace {

// A page's end of the channel, as the live script opens it.
struct TPage {
  QWebSocket socket;
  QStringList notices;
  explicit TPage(const QString& url, const QString& origin = {}) : socket(origin) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& notice) { notices.append(notice); });
    socket.open(QUrl(url));
  }
  bool Opened() {
    return QTest::qWaitFor(
               [&] {
                 return socket.state() != QAbstractSocket::ConnectingState &&
                        socket.state() != QAbstractSocket::HostLookupState;
               },
               5000) &&
           socket.state() == QAbstractSocket::ConnectedState;
  }
};

struct PushChannel : PreviewSite {
  QString ChannelUrl() const {
    return "ws://127.0.0.1:" + QString::number(server.Port()) + "/" + Token() + "/index.html";
  }
  QByteArray Handshake(const QByteArray& target, const QByteArray& host) const {
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  }
};

TEST_F(PushChannel, NotifyChangedReachesEveryOpenPage) {
  TPage first(ChannelUrl()), second(ChannelUrl());
  ASSERT_TRUE(first.Opened());
  ASSERT_TRUE(second.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 2; }, 5000));
  EXPECT_TRUE(first.notices.isEmpty());

  server.NotifyChanged();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return first.notices.size() == 1 && second.notices.size() == 1; }, 5000));
  server.NotifyChanged();
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.notices.size() == 2; }, 5000));
  EXPECT_EQ(first.notices.front(), "changed");
}

TEST_F(PushChannel, OpensOnlyWithTheTokenFromThisSite) {
  const QString port = QString::number(server.Port());
  TPage fromLocalhost("ws://localhost:" + port + "/" + Token() + "/index.html",
                      "http://localhost:" + port);
  EXPECT_TRUE(fromLocalhost.Opened());
  TPage withoutToken("ws://127.0.0.1:" + port + "/index.html");
  TPage wrongToken("ws://127.0.0.1:" + port + "/" + QString(32, 'a') + "/index.html");
  TPage fromAnotherSite(ChannelUrl(), "http://attacker.example");
  TPage fromAnotherPort(ChannelUrl(), "http://127.0.0.1:1");
  EXPECT_FALSE(withoutToken.Opened());
  EXPECT_FALSE(wrongToken.Opened());
  EXPECT_FALSE(fromAnotherSite.Opened());
  EXPECT_FALSE(fromAnotherPort.Opened());
  // A page of another name pointed at this machine says so in its Host header.
  const test::TAnswer rebound = test::Exchange(
      server.Port(), Handshake(Path("index.html"), "attacker.example:" + port.toLatin1()));
  EXPECT_EQ(rebound.Status, 404);
  EXPECT_EQ(test::Exchange(server.Port(), Handshake(Path("index.html"), Host())).Status, 101);
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 1; }, 5000));
}

TEST_F(PushChannel, AClosedPageLeavesNothingOpen) {
  {
    TPage page(ChannelUrl());
    ASSERT_TRUE(page.Opened());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 1; }, 5000));
    page.socket.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 0; }, 5000));
  }
  // Its connection went with it, so reloads do not use up the connections.
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.ConnectionCount() == 0; }, 5000));
}

TEST_F(PushChannel, StopClosesTheChannels) {
  TPage page(ChannelUrl());
  ASSERT_TRUE(page.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 1; }, 5000));
  server.Stop();
  EXPECT_EQ(server.PushChannelCount(), 0);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return page.socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
  server.NotifyChanged();  // with nobody to tell
  QTest::qWait(50);
  EXPECT_TRUE(page.notices.isEmpty());
}

TEST_F(PushChannel, TheOldestChannelGoesBeyondTheCap) {
  std::vector<std::unique_ptr<TPage>> pages;
  for (size_t i = 0; i <= TPreviewServer::kMaxPushChannels; ++i) {
    pages.push_back(std::make_unique<TPage>(ChannelUrl()));
    ASSERT_TRUE(pages.back()->Opened()) << i;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return server.PushChannelCount() ==
                 int(std::min(i + 1, TPreviewServer::kMaxPushChannels));
        },
        5000))
        << i;
  }
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return pages.front()->socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
  EXPECT_EQ(server.PushChannelCount(), int(TPreviewServer::kMaxPushChannels));
  server.NotifyChanged();
  EXPECT_TRUE(QTest::qWaitFor([&] { return pages.back()->notices.size() == 1; }, 5000));
  EXPECT_TRUE(pages.front()->notices.isEmpty());
  EXPECT_TRUE(pages[1]->socket.state() == QAbstractSocket::ConnectedState);
}

TEST_F(PushChannel, ABrowserThatDoesNotReadIsDropped) {
  QTcpSocket stuck;
  // Reads the handshake's answer and then nothing, with little room in its buffers.
  stuck.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
  stuck.setReadBufferSize(256);
  stuck.connectToHost(QHostAddress::LocalHost, server.Port());
  ASSERT_TRUE(stuck.waitForConnected(5000));
  stuck.write(Handshake(Path("index.html"), Host()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 1; }, 5000));
  TPage reading(ChannelUrl());
  ASSERT_TRUE(reading.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 2; }, 5000));

  int sent = 0;
  while (server.PushChannelCount() == 2 && sent < 1'000'000) {
    server.NotifyChanged();
    ++sent;
    QCoreApplication::processEvents();
  }
  std::printf("a browser that does not read was dropped after %d notices\n", sent);
  EXPECT_EQ(server.PushChannelCount(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.ConnectionCount() == 1; }, 5000));
  // The reading page got its notices all along.
  EXPECT_TRUE(QTest::qWaitFor([&] { return reading.notices.size() >= sent - 1; }, 20000))
      << reading.notices.size() << " of " << sent;
}

TEST_F(PushChannel, NoticesInOneTurnOfTheEventLoopMakeOne) {
  TPage page(ChannelUrl());
  ASSERT_TRUE(page.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 1; }, 5000));
  for (int i = 0; i < 100; ++i) server.NotifyChanged();
  ASSERT_TRUE(QTest::qWaitFor([&] { return page.notices.size() == 1; }, 5000));
  QTest::qWait(100);
  EXPECT_EQ(page.notices.size(), 1);
}

TEST_F(PushChannel, ChangedFilesThePageUsesArePushed) {
  test::WriteBytes(dir.File("site/style.css"), "p { color: red }");
  ASSERT_EQ(Get(Path("style.css")).Status, 200);  // now watched
  TPage page(ChannelUrl());
  ASSERT_TRUE(page.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 1; }, 5000));
  // The notice for the stylesheet's arrival in the folder has come and gone.
  QTest::qWait(4 * TPreviewServer::kWatchSettleMs);
  page.notices.clear();
  // Changed in place: the folder itself does not change.
  {
    QFile css(site + "/style.css");
    ASSERT_TRUE(css.open(QIODevice::ReadWrite));
    css.seek(css.size());
    css.write("\np { color: blue }");
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return page.notices.size() == 1; }, 5000));
  // A new picture in the folder.
  test::WriteBytes(dir.File("site/new.png"), "png");
  EXPECT_TRUE(QTest::qWaitFor([&] { return page.notices.size() == 2; }, 5000));
}

TEST_F(PushChannel, ASaveOfTheDocumentIsOneNoticeNotASecondFromTheFolder) {
  TPage page(ChannelUrl());
  ASSERT_TRUE(page.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 1; }, 5000));
  // As the editor saves: a new file renamed over the old one, and its own notice.
  for (int save = 0; save < 2; ++save) {
    test::WriteBytes(dir.File("site/index.html.new"), "<p>saved</p>");
    std::filesystem::rename(dir.File("site/index.html.new"), dir.File("site/index.html"));
    server.NotifyChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.notices.size() == save + 1; }, 5000));
    QTest::qWait(4 * TPreviewServer::kWatchSettleMs);
    EXPECT_EQ(page.notices.size(), save + 1);
  }
  // Another file of the folder written the same way still reloads the page.
  test::WriteBytes(dir.File("site/style.css.new"), "p { color: red }");
  std::filesystem::rename(dir.File("site/style.css.new"), dir.File("site/style.css"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return page.notices.size() == 3; }, 5000));
}

TEST_F(PushChannel, AMoveKeepsTheAddressAndSendsTheDocumentsPagesTheNewOne) {
  const QString address = server.Address();
  const quint16 port = server.Port();
  TPage document(ChannelUrl());
  TPage other("ws://127.0.0.1:" + QString::number(port) + "/" + Token() + "/sub/inner.txt");
  ASSERT_TRUE(document.Opened());
  ASSERT_TRUE(other.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.PushChannelCount() == 2; }, 5000));

  ASSERT_TRUE(server.Move(site + "/sub", "renamed page.html"));
  EXPECT_EQ(server.Port(), port);
  EXPECT_EQ(server.Address(), address.section('/', 0, 3) + "/renamed%20page.html");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !document.notices.isEmpty() && !other.notices.isEmpty(); }, 5000));
  EXPECT_EQ(document.notices, QStringList{"moved " + server.Address()});
  EXPECT_EQ(other.notices, QStringList{"changed"});
  // A page of the old address that was reloading at the move opens its channel a moment later.
  TPage late(ChannelUrl());
  ASSERT_TRUE(late.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !late.notices.isEmpty(); }, 5000));
  EXPECT_EQ(late.notices, QStringList{"moved " + server.Address()});
  // The new folder is served, the document from the text; the old folder's files are not.
  EXPECT_EQ(Get(Path("renamed%20page.html")).Status, 200);
  EXPECT_EQ(Get(Path("inner.txt")).Body, "inner text");
  EXPECT_EQ(Get(Path("index.html")).Status, 404);

  // A folder that is not there: refused, and the server goes on as it was.
  EXPECT_FALSE(server.Move(site + "/missing", "page.html"));
  EXPECT_FALSE(server.Move(site, "../page.html"));
  EXPECT_EQ(Get(Path("inner.txt")).Body, "inner text");
}

// The HTTP side on its own, with a short idle time: a connection that asks nothing is closed,
// a push channel, quiet by design, stays.
TEST(IdleConnections, CloseUnlessTheyArePushChannels) {
  test::CoreApp();
  test::TTempDir dir;
  TPreviewSite site;
  site.Folder = QFileInfo(QString::fromStdString(dir.Path())).canonicalFilePath();
  site.DocumentPath = {"index.html"};
  site.Token = QByteArray(32, 'c');
  site.IdleMs = 300;
  TPreviewHttp http(site);
  site.Port = http.Listen();
  ASSERT_NE(site.Port, 0);
  std::vector<std::unique_ptr<QWebSocket>> channels;
  QObject::connect(&http, &QAbstractHttpServer::newWebSocketConnection, [&] {
    while (http.hasPendingWebSocketConnections())
      channels.push_back(http.nextPendingWebSocketConnection());
  });

  QTcpSocket idle;
  idle.connectToHost(QHostAddress::LocalHost, site.Port);
  ASSERT_TRUE(idle.waitForConnected(5000));
  TPage page("ws://127.0.0.1:" + QString::number(site.Port) + "/" + site.Token + "/index.html");
  ASSERT_TRUE(page.Opened());
  ASSERT_TRUE(QTest::qWaitFor([&] { return channels.size() == 1; }, 5000));
  EXPECT_EQ(http.ConnectionCount(), 2);

  EXPECT_TRUE(
      QTest::qWaitFor([&] { return idle.state() == QAbstractSocket::UnconnectedState; }, 5000));
  QTest::qWait(3 * site.IdleMs);
  EXPECT_EQ(page.socket.state(), QAbstractSocket::ConnectedState);
  EXPECT_EQ(http.ConnectionCount(), 1);
  channels.front()->sendTextMessage("still here");
  EXPECT_TRUE(QTest::qWaitFor([&] { return page.notices == QStringList{"still here"}; }, 5000));
}

}  // namespace
}  // namespace quorel::preview
