// The preview server over real sockets: who gets an answer, what it holds, and the server's
// start and stop.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "preview/previewfixture.h"
#include "preview/previewhttp.h"

namespace quorel::preview {
namespace {

TEST_F(PreviewSite, AddressNamesTheDocumentUnderARandomToken) {
  const QString address = server.Address();
  EXPECT_TRUE(address.startsWith("http://127.0.0.1:" + QString::number(server.Port()) + "/"));
  EXPECT_TRUE(address.endsWith("/index.html"));
  const QByteArray token = Token();
  // toHex always writes lower case, so the round trip through fromHex matches only when all 32
  // characters are lower-case hexadecimal digits.
  EXPECT_EQ(token.size(), 32);  // 128 bits in hexadecimal
  EXPECT_EQ(QByteArray::fromHex(token).toHex(), token);
  // Each start has its own token.
  ASSERT_TRUE(server.Start(site, "index.html"));
  EXPECT_NE(Token(), token);
  // A name that needs it is percent-encoded.
  ASSERT_TRUE(server.Start(site, "my page.html"));
  EXPECT_TRUE(server.Address().endsWith("/my%20page.html"));
  EXPECT_EQ(Get(server.Address().mid(server.Address().indexOf('/', 7)).toLatin1()).Status, 200);
}

// Qt's own HTTP client, as a browser would: the address as given, one connection kept for the
// page and its stylesheet.
TEST_F(PreviewSite, TheAddressOpensInAnOrdinaryHttpClient) {
  test::WriteBytes(dir.File("site/style.css"), "p { color: red }");
  QNetworkAccessManager client;
  auto fetch = [&](const QUrl& url) {
    std::unique_ptr<QNetworkReply> reply(client.get(QNetworkRequest(url)));
    // qWaitFor runs the event loop while it waits, and both the client and the server need it,
    // since they share this thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    return std::make_pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                          reply->readAll());
  };
  const QUrl page(server.Address());
  const auto [status, body] = fetch(page);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(body, "<html><body><p>first</p>" + LiveScript() + "</body></html>");
  const auto [cssStatus, css] = fetch(page.resolved(QUrl("style.css")));
  EXPECT_EQ(cssStatus, 200);
  EXPECT_EQ(css, "p { color: red }");
  // resolved() removes "../" against "/token/index.html", giving "/secret.txt"; the token is gone,
  // so the 404 comes from the token check.
  EXPECT_EQ(fetch(page.resolved(QUrl("../secret.txt"))).first, 404);
}

TEST_F(PreviewSite, StartRefusesAMissingFolderOrADocumentOutsideIt) {
  EXPECT_FALSE(server.Start(QString::fromStdString(dir.File("missing")), "index.html"));
  EXPECT_FALSE(server.IsRunning());
  EXPECT_TRUE(server.Address().isEmpty());
  // Refused: empty, dot segments, paths that climb out, a backslash, an absolute path, an empty
  // segment and a folder.
  for (const char* path : {"", ".", "..", "../index.html", "sub/../../index.html", "..\\index.html",
                           "/index.html", "sub//index.html", "sub/"})
    EXPECT_FALSE(server.Start(site, path)) << path;
  // A refused start leaves nothing behind that stops a later good one.
  EXPECT_TRUE(server.Start(site, "index.html"));
}

TEST_F(PreviewSite, ADocumentBelowTheSitesRootIsServedFromTheText) {
  test::WriteBytes(dir.File("site/page.html"), "<body>SAVED root page</body>");
  ASSERT_TRUE(server.Start(site, "sub/page.html"));
  EXPECT_TRUE(server.Address().endsWith(Token() + "/sub/page.html"));
  EXPECT_EQ(Get(Path("sub/page.html")).Body,
            "<html><body><p>first</p>" + LiveScript() + "</body></html>");
  // Its links up to the root reach the root's files, and a file of the same name there is not it.
  EXPECT_EQ(Get(Path("page.html")).Body, "<body>SAVED root page" + LiveScript() + "</body>");
  EXPECT_EQ(Get(Path("sub/inner.txt")).Body, "inner text");
}

TEST_F(PreviewSite, EveryRequestNeedsTheToken) {
  EXPECT_EQ(Get(Path("index.html")).Status, 200);
  QByteArray wrong = Token();
  // Changes only the first character: 'a' becomes 'b' and anything else becomes 'a'.
  wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
  QByteArray longer = Token() + "0";
  // No token, a wrong one, upper case, one character more, one fewer, the token alone, and the
  // bare root.
  for (const QByteArray& target :
       {QByteArray("/index.html"), QByteArray("/sub/inner.txt"), '/' + wrong + "/index.html",
        '/' + Token().toUpper() + "/index.html", '/' + longer + "/index.html",
        '/' + Token().left(31) + "/index.html", '/' + Token(), QByteArray("/")}) {
    const test::TAnswer answer = Get(target);
    EXPECT_EQ(answer.Status, 404) << target.constData();
    // The 404 body must not hold the page text.
    EXPECT_FALSE(answer.Body.contains("first")) << target.constData();
  }
}

TEST_F(PreviewSite, NoPathLeadsOutOfTheFolder) {
  EXPECT_EQ(Get(Path("sub/inner.txt")).Body, "inner text");
  // A link that stays inside the folder is followed.
  EXPECT_EQ(Get(Path("leads-in.txt")).Body, "inner text");
  const QByteArray t = Token();
  // Literal and percent-encoded dot segments, encoded slashes and backslashes, absolute paths with
  // and without the token, NUL bytes, links out, a hidden file, and targets given in absolute form
  // with scheme and host.
  const QByteArray attempts[] = {
      Path("../secret.txt"),
      Path("sub/../../secret.txt"),
      Path("%2e%2e/secret.txt"),
      Path("%2E%2E/secret.txt"),
      Path(".%2e/secret.txt"),
      Path("sub/%2e%2e/%2e%2e/secret.txt"),
      Path("..%2fsecret.txt"),
      Path("sub%2f..%2f..%2fsecret.txt"),
      Path("..%5csecret.txt"),
      Path("..\\secret.txt"),
      Path("sub\\..\\..\\secret.txt"),
      Path(QUrl::toPercentEncoding(QString::fromStdString(dir.File("secret.txt")))),  // "%2Ftmp..."
      '/' + t + '/' + QByteArray::fromStdString(dir.File("secret.txt")),              // "//tmp/..."
      QByteArray::fromStdString(dir.File("secret.txt")),  // no token at all
      Path("sub/inner.txt%00.html"),
      Path("secret.txt%00"),
      Path("leads-out.txt"),
      Path("outside-folder/secret.txt"),
      Path(".hidden"),
      Path("%2ehidden"),
      "http://127.0.0.1:" + QByteArray::number(server.Port()) + Path("../secret.txt"),
      "http://127.0.0.1:" + QByteArray::number(server.Port()) + Path("%2e%2e/secret.txt"),
  };
  for (const QByteArray& target : attempts) {
    const test::TAnswer answer = Get(target);
    EXPECT_EQ(answer.Status, 404) << target.constData();
    EXPECT_FALSE(answer.Body.contains("SECRET")) << target.constData();
  }
}

TEST_F(PreviewSite, FoldersAreNotListed) {
  // Path("") is "/token/", so a trailing slash is covered along with a folder inside and a link to
  // a folder outside.
  for (const QByteArray& target : {Path(""), Path("sub"), Path("sub/"), Path("outside-folder")}) {
    const test::TAnswer answer = Get(target);
    EXPECT_EQ(answer.Status, 404) << target.constData();
    EXPECT_FALSE(answer.Body.contains("inner")) << target.constData();
  }
}

TEST_F(PreviewSite, FilesGoOutWithTheirContentTypesAndUnchanged) {
  // The length is given because the literal holds NUL bytes, which would end a length taken from
  // the C string.
  QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const std::pair<const char*, const char*> files[] = {
      {"style.css", "text/css"},
      {"app.js", "text/javascript"},
      {"pic.png", "image/png"},
      {"photo.jpg", "image/jpeg"},
      {"photo.jpeg", "image/jpeg"},
      {"anim.gif", "image/gif"},
      {"logo.svg", "image/svg+xml"},
      {"shot.webp", "image/webp"},
      {"favicon.ico", "image/x-icon"},
      {"data.json", "application/json"},
      {"notes.txt", "text/plain"},
      {"font.woff2", "font/woff2"},
      {"blob.xyz", "application/octet-stream"},
      {"README", "application/octet-stream"},
  };
  for (const auto& [name, type] : files) {
    // Appending the name gives every file different bytes, so an answer with another file's body
    // shows.
    const QByteArray bytes = binary + name;
    test::WriteBytes(dir.File(std::string("site/") + name), bytes.toStdString());
    const test::TAnswer answer = Get(Path(name));
    EXPECT_EQ(answer.Status, 200) << name;
    // TAnswer stores header names in lower case, so the lookup uses lower case.
    EXPECT_EQ(answer.Headers.value("content-type"), QByteArray(type)) << name;
    EXPECT_EQ(answer.Headers.value("cache-control"), "no-store") << name;
    EXPECT_EQ(answer.Body, bytes) << name;
  }
  // Another page of the site gets the live script too.
  test::WriteBytes(dir.File("site/other.htm"), "<body>other</body>");
  const test::TAnswer page = Get(Path("other.htm"));
  EXPECT_EQ(page.Headers.value("content-type"), "text/html");
  EXPECT_EQ(page.Body, "<body>other" + LiveScript() + "</body>");
}

TEST_F(PreviewSite, LargeFilesArriveWholeAndInOrder) {
  // Bytes that differ from slice to slice, so a slice sent twice or out of order shows.
  QByteArray bytes;
  // Each turn adds 4 bytes and the loop stops at the first size of at least 3145745, so the file
  // is 3145748 bytes.
  for (quint32 i = 0; bytes.size() < 3 * 1024 * 1024 + 17; ++i)
    bytes.append(reinterpret_cast<const char*>(&i), sizeof(i));
  test::WriteBytes(dir.File("site/movie.mp4"), bytes.toStdString());
  const test::TAnswer movie = Get(Path("movie.mp4"));
  EXPECT_EQ(movie.Headers.value("content-type"), "video/mp4");
  // EXPECT_TRUE reports a mismatch without printing both megabyte-sized values, as EXPECT_EQ
  // would.
  EXPECT_TRUE(movie.Body == bytes);

  const QByteArray page = "<html><body>" + bytes.toHex() + "</body></html>";
  test::WriteBytes(dir.File("site/long.html"), page.toStdString());
  const test::TAnswer answer = Get(Path("long.html"));
  // The Content-Length must count the inserted script as well as the page on disk.
  EXPECT_EQ(answer.Headers.value("content-length").toLongLong(), page.size() + LiveScript().size());
  EXPECT_TRUE(answer.Body == "<html><body>" + bytes.toHex() + LiveScript() + "</body></html>");
}

TEST_F(PreviewSite, TheDocumentComesFromTheTextNotTheDisk) {
  // The file on disk differs from `text`, so an answer taken from disk would show.
  test::WriteBytes(dir.File("site/index.html"), "<body>SAVED on disk</body>");
  test::TAnswer answer = Get(Path("index.html"));
  EXPECT_EQ(answer.Status, 200);
  EXPECT_EQ(answer.Headers.value("content-type"), "text/html; charset=utf-8");
  EXPECT_EQ(answer.Headers.value("cache-control"), "no-store");
  EXPECT_EQ(answer.Body, "<html><body><p>first</p>" + LiveScript() + "</body></html>");

  text = "<html><body><p>second, not saved</p></body></html>";
  answer = Get(Path("index.html"));
  EXPECT_EQ(answer.Body, "<html><body><p>second, not saved</p>" + LiveScript() + "</body></html>");
  // Two requests made two calls, so the text is asked for afresh each time.
  EXPECT_EQ(provided, 2);
}

TEST_F(PreviewSite, ADocumentOtherThanAPageGoesOutAsItIs) {
  // The "</body>" in a CSS comment must stay where it is, because no script goes into a document
  // that is not a page.
  text = "body { color: red } /* </body> */";
  ASSERT_TRUE(server.Start(site, "site.css"));
  const test::TAnswer answer = Get(Path("site.css"));
  EXPECT_EQ(answer.Headers.value("content-type"), "text/css; charset=utf-8");
  EXPECT_EQ(answer.Body, text);
}

TEST_F(PreviewSite, AWindows1252PageSaysSo) {
  text = "<html><body>caf\xe9 \x80 \x93quoted\x94</body></html>";
  charset = "windows-1252";
  const test::TAnswer answer = Get(Path("index.html"));
  EXPECT_EQ(answer.Headers.value("content-type"), "text/html; charset=windows-1252");
  // The bytes above 0x7F go out as they are; they are not converted to UTF-8.
  EXPECT_TRUE(answer.Body.startsWith("<html><body>caf\xe9 \x80 \x93quoted\x94<script>"));
}

TEST_F(PreviewSite, ATextTheEditorCannotGiveIsAnErrorNotACrash) {
  // A charset name that would break the header is left out.
  charset = "utf-8\r\nSet-Cookie: a=b";
  test::TAnswer answer = Get(Path("index.html"));
  EXPECT_EQ(answer.Headers.value("content-type"), "text/html");
  EXPECT_FALSE(answer.Headers.contains("set-cookie"));

  // A provider that throws gives 500 for the document only; other files are still served.
  server.SetDocumentProvider([]() -> TPreviewText { throw std::runtime_error("no text"); });
  EXPECT_EQ(Get(Path("index.html")).Status, 500);
  EXPECT_EQ(Get(Path("sub/inner.txt")).Status, 200);
}

TEST_F(PreviewSite, OnlyThisMachinesNamesForItAreAnswered) {
  const QByteArray port = QByteArray::number(server.Port());
  // Picks a port other than the server's: 81 if the server is on 80, and 80 otherwise.
  const QByteArray other = QByteArray::number(server.Port() == 80 ? 81 : 80);
  // The host name is matched in any letter case, but the port must be given.
  for (const QByteArray& host : {"127.0.0.1:" + port, "localhost:" + port, "LocalHost:" + port})
    EXPECT_EQ(test::Exchange(server.Port(), test::Request("GET", Path("index.html"), host)).Status,
              200)
        << host.constData();
  // Refused: another name, no port, the wrong port, another address, the IPv6 loopback, and the
  // right port with an extra digit.
  for (const QByteArray& host :
       {"attacker.example:" + port, QByteArray("attacker.example"), QByteArray("127.0.0.1"),
        QByteArray("localhost"), "127.0.0.1:" + other, "127.0.0.2:" + port, "[::1]:" + port,
        "127.0.0.1:" + port + "0"}) {
    const test::TAnswer answer =
        test::Exchange(server.Port(), test::Request("GET", Path("index.html"), host));
    EXPECT_EQ(answer.Status, 421) << host.constData();
    EXPECT_FALSE(answer.Body.contains("first")) << host.constData();
  }
  // No host at all, and the right one twice over.
  EXPECT_EQ(test::Exchange(server.Port(), "GET " + Path("index.html") + " HTTP/1.0\r\n\r\n").Status,
            421);
  EXPECT_EQ(test::Exchange(server.Port(), "GET " + Path("index.html") + " HTTP/1.1\r\nHost: " +
                                              Host() + "\r\nHost: " + Host() + "\r\n\r\n")
                .Status,
            421);
}

TEST_F(PreviewSite, HeadGivesTheHeadersAndNoBody) {
  const test::TAnswer get = Get(Path("index.html"));
  // HEAD, then GET on the same connection: what follows the HEAD answer's headers must be the
  // GET answer, not a body.
  const QByteArray both = test::Request("HEAD", Path("index.html"), Host()) +
                          test::Request("GET", Path("sub/inner.txt"), Host());
  // The HEAD and the GET go on one connection; Rest keeps whatever came after the HEAD answer's
  // headers.
  const test::TAnswer head = test::Exchange(server.Port(), both, /*head=*/true);
  EXPECT_EQ(head.Status, 200);
  EXPECT_EQ(head.Headers.value("content-length"), get.Headers.value("content-length"));
  EXPECT_EQ(head.Headers.value("content-type"), get.Headers.value("content-type"));
  EXPECT_TRUE(head.Body.isEmpty());
  // The rest is parsed as an ordinary answer, which needs the GET's whole body.
  const auto next = test::ParseAnswer(head.Rest, false);
  ASSERT_TRUE(next) << head.Rest.left(60).constData();
  EXPECT_EQ(next->Body, "inner text");

  const test::TAnswer file = Ask("HEAD", Path("sub/inner.txt"));
  // "inner text" is 10 bytes, so HEAD gives the file's size without sending it.
  EXPECT_EQ(file.Headers.value("content-length"), "10");
}

TEST_F(PreviewSite, OtherMethodsAreRefused) {
  // Unknown methods such as BREW get the same 405 as the known ones.
  for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH", "BREW"}) {
    const test::TAnswer answer = Ask(method, Path("index.html"));
    EXPECT_EQ(answer.Status, 405) << method;
    EXPECT_EQ(answer.Headers.value("allow"), "GET, HEAD") << method;
    EXPECT_FALSE(answer.Body.contains("first"));
  }
  // A body sent along changes nothing, and without the token there is nothing to tell.
  const QByteArray post = "POST " + Path("sub/inner.txt") + " HTTP/1.1\r\nHost: " + Host() +
                          "\r\nContent-Length: 5\r\n\r\nhello";
  EXPECT_EQ(test::Exchange(server.Port(), post).Status, 405);
  // The POST body was not written into the file.
  EXPECT_EQ(test::ReadBytes(dir.File("site/sub/inner.txt")), "inner text");
  // Without the token the answer is 404, not 405, so the token is checked before the method.
  EXPECT_EQ(Ask("POST", "/index.html").Status, 404);
}

TEST_F(PreviewSite, StopClosesTheListeningSocketAndEveryConnection) {
  const quint16 port = server.Port();
  QTcpSocket open;
  open.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(open.waitForConnected(5000));
  // connectToHost only starts the connection; the server counts it once its event loop has
  // accepted it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.ConnectionCount() == 1; }, 5000));

  server.Stop();
  EXPECT_FALSE(server.IsRunning());
  EXPECT_TRUE(server.Address().isEmpty());
  EXPECT_EQ(server.ConnectionCount(), 0);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return open.state() == QAbstractSocket::UnconnectedState; }, 5000));
  // After Stop nothing is listening on the port.
  EXPECT_TRUE(test::ConnectionRefused(port));
  // And again, for whoever wants it.
  ASSERT_TRUE(server.Start(site, "index.html"));
  EXPECT_EQ(Get(Path("index.html")).Status, 200);
}

TEST_F(PreviewSite, GoingAwayClosesEverything) {
  quint16 port = 0;
  QTcpSocket idle, channel;
  {
    // Leaving this scope destroys `other`, and that alone must close its listening socket and both
    // connections.
    TPreviewServer other;
    ASSERT_TRUE(other.Start(site, "index.html"));
    port = other.Port();
    idle.connectToHost(QHostAddress::LocalHost, port);
    channel.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(idle.waitForConnected(5000) && channel.waitForConnected(5000));
    const QByteArray token = other.Address().section('/', 3, 3).toLatin1();
    channel.write(
        "GET /" + token + "/index.html HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
        "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    // The upgrade request turns `channel` into a push channel, which still counts as one of the
    // two connections.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.PushChannelCount() == 1; }, 5000));
    EXPECT_EQ(other.ConnectionCount(), 2);
  }
  EXPECT_TRUE(test::ConnectionRefused(port));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return idle.state() == QAbstractSocket::UnconnectedState &&
               channel.state() == QAbstractSocket::UnconnectedState;
      },
      5000));
}

TEST_F(PreviewSite, ConnectionsBeyondTheCapAreClosedAtOnce) {
  std::vector<std::unique_ptr<QTcpSocket>> open;
  // Fills every connection slot the HTTP side allows.
  for (int i = 0; i < TPreviewHttp::kMaxConnections; ++i) {
    open.push_back(std::make_unique<QTcpSocket>());
    open.back()->connectToHost(QHostAddress::LocalHost, server.Port());
    // Accepted one by one, so that the listening socket's queue never fills.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.ConnectionCount() == i + 1; }, 5000)) << i;
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return server.ConnectionCount() == TPreviewHttp::kMaxConnections; }, 10000));
  // One more gets nothing; once one of the others has gone, a new one is answered again.
  EXPECT_EQ(Get(Path("index.html")).Status, 0);
  EXPECT_EQ(server.ConnectionCount(), TPreviewHttp::kMaxConnections);
  open.front()->disconnectFromHost();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return server.ConnectionCount() == TPreviewHttp::kMaxConnections - 1; }, 5000));
  EXPECT_EQ(Get(Path("index.html")).Status, 200);
}

TEST_F(PreviewSite, AClientAskingWithoutReadingIsDropped) {
  // A 20 MB page fills the server's send buffer far faster than a reader taking 1024 bytes would
  // drain it.
  text = QByteArray(20 * 1024 * 1024, 'x');
  QTcpSocket greedy;
  // Reads a little and then nothing, so the answers pile up on the server's side.
  greedy.setReadBufferSize(1024);
  greedy.connectToHost(QHostAddress::LocalHost, server.Port());
  ASSERT_TRUE(greedy.waitForConnected(5000));
  greedy.write(test::Request("GET", Path("index.html"), Host()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return provided == 1; }, 5000));
  EXPECT_EQ(server.ConnectionCount(), 1);
  // Seven more requests pile up behind an answer that is not being read.
  for (int i = 0; i < 7; ++i) greedy.write(test::Request("GET", Path("index.html"), Host()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.ConnectionCount() == 0; }, 20000));
  // The connection went at the second request: no second page was made.
  EXPECT_EQ(provided, 1);
}

// The processor time this thread has used, in microseconds: unlike the time on the clock, it
// does not grow while other programs on a busy machine have the processor.
qint64 ThreadCpuMicroseconds() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // Seconds and nanoseconds become microseconds: 2 s and 500000 ns give 2000500.
  return qint64(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
#else
  // Without a per-thread clock the value is always 0, so the processor-time figure is recorded as
  // 0.
  return 0;
#endif
}

// A page of 20 MB is served whole; the longest time the server's thread spends away from its
// event loop meanwhile, by the clock and in processor time, is printed (and recorded in the
// test's XML output). The client reads on a thread of its own so that only the server's work is
// measured.
TEST_F(PreviewSite, APageOfTwentyMegabytesIsServedWhole) {
  QByteArray big = "<html><body>";
  while (big.size() < 20 * 1024 * 1024) big += "<p>A line of a long page, with words in it.</p>\n";
  big += "</body></html>";
  text = big;
  const quint16 port = server.Port();
  const QByteArray request = test::Request("GET", Path("index.html"), Host());
  // Atomic because the client thread writes it while the event loop reads it.
  std::atomic<bool> done = false;
  // Written on the client thread and read here only after join().
  std::optional<test::TAnswer> answer;
  std::thread client([&] {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (socket.waitForConnected(5000)) {
      socket.write(request);
      QByteArray data;
      // Stops at the first complete answer, or when 20 s pass with no new data.
      while (!answer && socket.waitForReadyRead(20000)) {
        data += socket.readAll();
        answer = test::ParseAnswer(data, false);
      }
    }
    done = true;
  });
  qint64 longestGap = 0, longestCpu = 0;
  qint64 cpuAtTick = ThreadCpuMicroseconds();
  QElapsedTimer sinceTick;
  QTimer ticker;
  // The server works on this thread, so a tick that arrives late shows how long one piece of that
  // work kept the loop busy.
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    // nsecsElapsed() is in nanoseconds; dividing by 1000 gives microseconds.
    longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1000);
    sinceTick.restart();
    const qint64 cpu = ThreadCpuMicroseconds();
    // The processor time used between two ticks, which leaves out time other programs had the
    // processor.
    longestCpu = std::max(longestCpu, cpu - cpuAtTick);
    cpuAtTick = cpu;
  });
  // A plain event loop, not a test's wait, which sleeps between its turns.
  QEventLoop loop;
  // Checked on each tick, so the loop ends within about a millisecond after the client is done.
  QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
    if (done) loop.quit();
  });
  // Ends the loop after 60 s even if the client never finishes.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  QElapsedTimer whole;
  whole.start();
  sinceTick.start();
  // Both baselines are taken again just before the ticker starts, so the setup above is not
  // counted as a gap.
  cpuAtTick = ThreadCpuMicroseconds();
  ticker.start();
  loop.exec();
  ticker.stop();
  const qint64 wholeMs = whole.elapsed();
  client.join();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Status, 200);
  // The body is the page plus the inserted script and nothing more.
  EXPECT_EQ(answer->Body.size(), big.size() + LiveScript().size());
  EXPECT_TRUE(answer->Body.endsWith(LiveScript() + "</body></html>"));
  std::printf(
      "20 MB page: whole exchange %lld ms; longest time away from the event loop %lld us by the "
      "clock, %lld us of processor time\n",
      static_cast<long long>(wholeMs), static_cast<long long>(longestGap),
      static_cast<long long>(longestCpu));
  // RecordProperty puts these values in the test's XML output.
  RecordProperty("whole_exchange_ms", int(wholeMs));
  RecordProperty("longest_event_loop_gap_us", int(longestGap));
  RecordProperty("longest_event_loop_gap_cpu_us", int(longestCpu));
}

}  // namespace
}  // namespace quorel::preview
