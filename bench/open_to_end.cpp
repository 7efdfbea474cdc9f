// open-to-end FILE [--type | --type-middle] [--wrap] [--keys TEXT]: what a user does with a huge
// page, timed from the program's start. The main window (offscreen, first-run settings in memory)
// opens FILE as from the command line, waits until idle, jumps to the end with Ctrl+End, and ends
// once the last line is on screen with its colours worked out and painted; with --type it then
// types 200 letters there, each painted; with --type-middle it types them in the middle of the
// last line. --wrap turns word wrap on first; --keys types the characters of TEXT in turn instead
// of the alphabet (a quote, say, which changes the colours of all the rest of the line).
// Prints each step's time since the start to stderr; bench/huge_vs_vim.sh times whole runs
// without --type, and the cost of a key with it; bench/long_lines.sh does the same for a page
// that is one long line.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/form1.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace {

using namespace quorel;

// Counts the view's paints.
class TPaintCount : public QObject {
 public:
  int Paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

double Seconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e9; }

void PaintAgain(TPaintCount& count) {
  const int before = count.Paints;
  while (count.Paints == before) QApplication::processEvents(QEventLoop::AllEvents, 5);
  QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer timer;
  timer.start();
  bool type = false, middle = false, wrap = false, usage = argc < 2;
  QString keys = "abcdefghijklmnopqrstuvwxyz";
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--type" || arg == "--type-middle") {
      type = true;
      middle = arg == "--type-middle";
    } else if (arg == "--wrap") {
      wrap = true;
    } else if (arg == "--keys" && i + 1 < argc && *argv[i + 1]) {
      keys = QString::fromUtf8(argv[++i]);
    } else {
      usage = true;
    }
  }
  if (usage) {
    std::fprintf(stderr,
                 "usage: open-to-end FILE [--type | --type-middle] [--wrap] [--keys TEXT]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::TMemorySettings firstRun;
  const platform::TServices services = platform::WithDefaults({.Settings = &firstRun});
  TForm1 form(services);
  TPaintCount paints;
  form.VrelMemo1->viewport()->installEventFilter(&paints);
  form.show();
  if (wrap) form.VrelMemo1->SetWordWrap(true);
  form.OpenCommandLine({QFile::decodeName(argv[1])});
  PaintAgain(paints);
  std::fprintf(stderr, "opened and painted: %.3f s (%d lines)\n", Seconds(timer),
               form.MemoSource1.LineCount());

  QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  QApplication::sendEvent(form.VrelMemo1, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::ControlModifier);
  QApplication::sendEvent(form.VrelMemo1, &release);
  PaintAgain(paints);
  const int last = form.MemoSource1.LineCount() - 1;
  const bool shown = form.VrelMemo1->TopLine() <= last &&
                     last < form.VrelMemo1->TopLine() + form.VrelMemo1->VisibleRows();
  const TStringItem* line = form.MemoSource1.LineRecord(last);
  const bool coloured = line && (line->LineState & lsParsed);
  std::fprintf(stderr, "at the end, painted: %.3f s (last line %s, %s)\n", Seconds(timer),
               shown ? "shown" : "NOT SHOWN", coloured ? "coloured" : "NOT COLOURED");
  // What the user waits for ends here: the window's teardown (freeing every line) is not timed.
  if (!type) {
    std::fflush(stderr);
    std::_Exit(shown && coloured ? 0 : 1);
  }
  if (middle) {
    // Halfway along the last line (as a click there would put it), and painted there.
    form.MemoSource1.SetCaretPos(form.MemoSource1.LineLength(last) / 2, last);
    PaintAgain(paints);
  }
  // Typing, each key painted before the next: what a keystroke costs here.
  constexpr int kKeys = 200;
  QElapsedTimer typing;
  typing.start();
  qint64 slowest = 0;
  for (int i = 0; i < kKeys; ++i) {
    const qint64 before = typing.nsecsElapsed();
    const QString text(keys[i % keys.size()]);
    const int code =
        text[0].isLetter() ? Qt::Key_A + (text[0].toLower().unicode() - 'a') : text[0].unicode();
    QKeyEvent key(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(form.VrelMemo1, &key);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(form.VrelMemo1, &up);
    PaintAgain(paints);
    slowest = std::max(slowest, typing.nsecsElapsed() - before);
  }
  std::fprintf(stderr, "typing %s: %.1f us a key, painted (slowest %.1f us)\n",
               middle ? "in the middle" : "at the end", typing.nsecsElapsed() / 1e3 / kKeys,
               slowest / 1e3);
  std::fflush(stderr);
  std::_Exit(shown && coloured ? 0 : 1);
}
