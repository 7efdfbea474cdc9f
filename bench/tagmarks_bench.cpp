// What the HTML tag help adds to a keystroke and to a caret move: the main window (offscreen)
// with a generated page of about 200 MB, and with a page of one 10 MB line, timed with the tag
// marks and closing tags on and off. Each key goes through the view's key handling as a press
// would; painting is left out (it is the same either way). The counters give the median and the
// 90th percentile of single keys in microseconds; the difference between "on" and "off" is what
// the tag help costs.
//
// Built by the release preset, run by hand (no display needed):
//   QT_QPA_PLATFORM=offscreen ./build/release/bin/tagmarks_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "app/form1.h"
#include "engine/tabstops.h"
#include "htmlgen.h"

namespace {

using namespace quorel;

// About 200 MB of lines and a line of 10 MB; QUOREL_BENCH_MB scales both down for a quick run
// (a value of 20 gives a tenth).
double Scale() {
  const QByteArray mb = qgetenv("QUOREL_BENCH_MB");
  return mb.isEmpty() ? 1.0 : std::max(0.001, mb.toDouble() / 200.0);
}
const int kPageLines = static_cast<int>(4'000'000 * Scale());
const size_t kLongLine = static_cast<size_t>(10'000'000 * Scale());

// The page as one line: a minified page of 10 MB.
std::string OneLongLine() {
  const std::string& html = bench::CachedHtml(kLongLine / 40);
  std::string line;
  line.reserve(kLongLine);
  for (size_t i = 0; line.size() < kLongLine; i = (i + 1) % html.size())
    if (html[i] != '\r' && html[i] != '\n') line += html[i];
  return line;
}

// The caret's column of a byte of line y (tabs and UTF-8 characters make them differ).
int ColumnOf(TMemoSource& store, int y, size_t byte) {
  const TStringItem* line = store.LineRecord(y);
  const TColumnMark mark = store.ByteMark(*line, byte);
  return RawToVisual(line->Text.view(), static_cast<int>(byte), store.Cells(), mark.Byte,
                     mark.Column);
}

struct TPage {
  std::unique_ptr<TForm1> form;
  int caretX = 0, caretY = 0;
  // The caret goes just after the ">" of an <em> in the middle of the page, before its text.
  explicit TPage(bool oneLine) {
    form = std::make_unique<TForm1>(platform::DefaultServices());
    form->resize(1000, 700);
    form->show();
    TMemoSource& store = form->MemoSource1;
    // Opened from a file as a user opens a page, so that it is coloured as HTML.
    const std::string path = "/tmp/quorel-tagmarks-bench-" + std::to_string(::getpid()) +
                             (oneLine ? "-line.html" : "-page.html");
    {
      std::ofstream out(path, std::ios::binary);
      out << (oneLine ? OneLongLine() : bench::CachedHtml(kPageLines));
    }
    form->OpenDocument(path);
    std::remove(path.c_str());
    caretY = store.LineCount() / 2;
    for (;; ++caretY) {
      const std::string line = oneLine ? std::string() : store.RawLine(caretY);
      const std::string_view text =
          oneLine ? store.LineRecord(0)->Text.view() : std::string_view(line);
      const size_t from = oneLine ? text.size() / 2 : 0;
      // An <em> always has its end tag nearby: its mark shows once the index is there.
      const size_t em = text.find("<em>", from);
      if (em != std::string_view::npos) caretX = ColumnOf(store, caretY, em + 4);
      if (caretX) break;
    }
    store.SetCaretPos(caretX, caretY);
    // The index learns the page down to the caret in idle time: wait until the caret's tag is
    // marked, as a user would see it.
    store.SetCaretPos(caretX - 1, caretY);
    QElapsedTimer waited;
    waited.start();
    while (form->VrelMemo1->BackgroundMarks().empty() && waited.elapsed() < 60'000)
      QApplication::processEvents();
    ready = !form->VrelMemo1->BackgroundMarks().empty();
    store.SetCaretPos(caretX, caretY);
    QApplication::processEvents();
  }
  bool ready = false;
  void Switch(bool on) {
    form->Settings.MarkMatchingTags = on;
    form->Settings.CloseTagsAsTyped = on;
  }
};

// The windows live to the end of the program (they are never destroyed: that would come after
// the application's end). Their settings and recovery journals go to a folder of their own.
TPage& Page(bool oneLine) {
  static TPage* pages[2] = {nullptr, nullptr};
  TPage*& page = pages[oneLine ? 1 : 0];
  if (!page) {
    const std::string home = "/tmp/quorel-tagmarks-bench-" + std::to_string(::getpid());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
      qputenv(name, QByteArray::fromStdString(home + "/" + name));
    page = new TPage(oneLine);
  }
  return *page;
}

void Press(QWidget& view, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&view, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&view, &release);
}

void Report(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}

// One letter typed at the caret, next to a tag.
void BM_Keystroke(benchmark::State& state) {
  TPage& page = Page(state.range(0) != 0);
  if (!page.ready) {
    state.SkipWithError("the caret's tag was never marked: nothing to time");
    return;
  }
  page.Switch(state.range(1) != 0);
  TMemoSource& store = page.form->MemoSource1;
  store.SetCaretPos(page.caretX, page.caretY);
  QApplication::processEvents();
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Press(*page.form->VrelMemo1, Qt::Key_X, "x");
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    micros.push_back(seconds * 1e6);
  }
  store.Undo();  // the typing run (after the timed loop: not counted)
  QApplication::processEvents();
  Report(state, micros);
}

// The caret one character right, then back left: across the ">" of a tag and onto the text.
void BM_CaretMove(benchmark::State& state) {
  TPage& page = Page(state.range(0) != 0);
  if (!page.ready) {
    state.SkipWithError("the caret's tag was never marked: nothing to time");
    return;
  }
  page.Switch(state.range(1) != 0);
  page.form->MemoSource1.SetCaretPos(page.caretX, page.caretY);
  QApplication::processEvents();
  std::vector<double> micros;
  bool right = false;
  for (auto _ : state) {
    right = !right;
    const auto start = std::chrono::steady_clock::now();
    Press(*page.form->VrelMemo1, right ? Qt::Key_Left : Qt::Key_Right, {});
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    micros.push_back(seconds * 1e6);
  }
  Report(state, micros);
}

void Arguments(benchmark::internal::Benchmark* b) {
  b->ArgNames({"one_line", "tags_on"});
  for (int oneLine : {0, 1})
    for (int on : {0, 1}) b->Args({oneLine, on});
  b->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Keystroke)->Apply(Arguments);
BENCHMARK(BM_CaretMove)->Apply(Arguments);

}  // namespace
