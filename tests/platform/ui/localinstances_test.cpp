// Two instances of the program in one process, talking over their local sockets as two
// processes would: a file one of them shows, where their windows stand, and sockets left behind
// by instances that are gone or no longer answer.
#include "platform/qt/localinstances.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstdio>
#include <filesystem>

#include "platform/instances.h"
#include "support/tempdir.h"

namespace quorel::platform {
namespace {

struct LocalInstances : ::testing::Test {
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
  test::TTempDir dir;
  QString folder = QString::fromStdString(dir.File("instances"));

  // An instance that shows `shows` in a window at `place`, counting the requests to show.
  struct TShowing {
    std::string Shows;
    TWindowPlace Place;
    int Raised = 0;
    IInstances::TAnswers Answers() {
      IInstances::TAnswers answers;
      answers.ShowFile = [this](const std::string& path) {
        if (path != Shows) return false;
        ++Raised;
        return true;
      };
      answers.Place = [this] { return std::optional<TWindowPlace>(Place); };
      return answers;
    }
  };
};

TEST_F(LocalInstances, AFileAnotherInstanceShowsComesForwardThereAndItsPlaceIsKnown) {
  TLocalInstances first(folder, "1"), second(folder, "2");
  TShowing firstShows{"/site/index.html", {20, 20, 500, 350}};
  TShowing secondShows{"/site/other.html", {44, 44, 500, 350}};
  first.Listen(firstShows.Answers());
  second.Listen(secondShows.Answers());

  EXPECT_TRUE(second.AskToShow("/site/index.html"));
  EXPECT_EQ(firstShows.Raised, 1);
  EXPECT_TRUE(first.AskToShow("/site/other.html"));
  EXPECT_EQ(secondShows.Raised, 1);
  // Nobody shows it, and an instance never asks itself.
  EXPECT_FALSE(second.AskToShow("/site/missing.html"));
  EXPECT_FALSE(first.AskToShow("/site/index.html"));
  EXPECT_EQ(firstShows.Raised, 1);
  // A path with blanks, a line break and letters beyond ASCII arrives whole.
  firstShows.Shows = "/site/a b\n\xc3\xa9.html";
  EXPECT_TRUE(second.AskToShow(firstShows.Shows));

  EXPECT_EQ(second.OtherPlaces(), std::vector<TWindowPlace>{firstShows.Place});
  TLocalInstances third(folder, "3");
  std::vector<TWindowPlace> places = third.OtherPlaces();
  EXPECT_EQ(places.size(), 2u);
}

// The socket file a killed instance leaves: bound, then closed without anyone listening.
void LeaveStaleSocket(const QString& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", QFile::encodeName(path).data());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

TEST_F(LocalInstances, EndedKilledAndHungInstancesAreNoAnswer) {
  TLocalInstances asker(folder, "asker");
  asker.Listen({});
  {
    TLocalInstances ended(folder, "ended");
    TShowing shows{"/a.html", {}};
    ended.Listen(shows.Answers());
    EXPECT_TRUE(QFile::exists(folder + "/ended.sock"));
  }
  EXPECT_FALSE(QFile::exists(folder + "/ended.sock"));

  // A killed instance's socket stays behind with nobody listening: it is no answer, and removed.
  LeaveStaleSocket(folder + "/killed.sock");
  ASSERT_TRUE(QFile::exists(folder + "/killed.sock"));
  // A hung instance takes the connection but never answers: it is passed over after a while.
  QLocalServer hung;
  ASSERT_TRUE(hung.listen(folder + "/hung.sock"));

  EXPECT_FALSE(asker.AskToShow("/a.html"));
  EXPECT_FALSE(QFile::exists(folder + "/killed.sock"));
  EXPECT_TRUE(asker.OtherPlaces().empty());

  // A live instance behind them still answers.
  TLocalInstances live(folder, "live");
  TShowing shows{"/a.html", {1, 2, 3, 4}};
  live.Listen(shows.Answers());
  EXPECT_TRUE(asker.AskToShow("/a.html"));
  EXPECT_EQ(asker.OtherPlaces(), std::vector<TWindowPlace>{shows.Place});
}

TEST_F(LocalInstances, NewWindowsTakeTurnsToPlaceThemselves) {
  TLocalInstances first(folder, "1"), second(folder, "2");
  std::shared_ptr<void> turn = first.PlacingTurn();
  ASSERT_TRUE(turn);
  // While the first places its window, the second waits, and gives up after a while.
  EXPECT_FALSE(second.PlacingTurn());
  turn.reset();
  EXPECT_TRUE(second.PlacingTurn());
}

TEST(CanonicalFilePath, NamesAFileTheSameWayHoweverItIsReached) {
  test::TTempDir dir;
  std::filesystem::create_directory(dir.File("site"));
  std::filesystem::create_directory_symlink(dir.File("site"), dir.File("link"));
  const std::string file = dir.File("site/index.html");
  const std::string canonical = CanonicalFilePath(file);
  EXPECT_EQ(CanonicalFilePath(dir.File("site/../site/./index.html")), canonical);
  EXPECT_EQ(CanonicalFilePath(dir.File("link/index.html")), canonical);
}

}  // namespace
}  // namespace quorel::platform
