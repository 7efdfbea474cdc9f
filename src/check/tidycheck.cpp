// Running libtidy over a page and taking its messages as problems.
#include "check/tidycheck.h"

#include <tidy/tidy.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace quorel::check {

namespace {

struct TCollector {
  std::vector<TCheckProblem>* Problems;
  const std::atomic<bool>* Cancel;
};

// Messages about what the element index reports itself, or the picture rules, and the
// checker's guess of the document type. `text` is the message in English.
bool ReportedElsewhere(std::string_view key, const char* text) {
  if (key.starts_with("STRING_")) return true;
  static const std::string_view keys[] = {
      "MISSING_ENDTAG_FOR",    "MISSING_ENDTAG_BEFORE", "UNEXPECTED_ENDTAG", "UNEXPECTED_ENDTAG_IN",
      "UNEXPECTED_ENDTAG_ERR", "IMG_MISSING_ALT",       "AREA_MISSING_ALT"};
  if (std::find(std::begin(keys), std::end(keys), key) != std::end(keys)) return true;
  if (!text) return false;
  // "discarding unexpected </b>": a closing tag that closes nothing.
  if (key == "DISCARDING_UNEXPECTED") return std::strstr(text, "</") != nullptr;
  // "<img> lacks "alt" attribute", and the same of <area>.
  return key == "MISSING_ATTRIBUTE" && std::strstr(text, "\"alt\"") &&
         (std::strstr(text, "<img>") || std::strstr(text, "<area>"));
}

Bool TIDY_CALL OnMessage(TidyMessage message) {
  auto* collector = static_cast<TCollector*>(tidyGetAppData(tidyGetMessageDoc(message)));
  if (collector->Cancel->load(std::memory_order_relaxed)) return no;
  const TidyReportLevel level = tidyGetMessageLevel(message);
  if (level >= TidyDialogueSummary) return no;
  const char* key = tidyErrorCodeAsKey(tidyGetMessageCode(message));
  const char* text = tidyGetMessage(message);
  if (!key || ReportedElsewhere(key, tidyGetMessageDefault(message))) return no;
  TCheckProblem problem;
  problem.Severity = level == TidyInfo                             ? TCheckSeverity::Info
                     : level == TidyWarning || level == TidyAccess ? TCheckSeverity::Warning
                                                                   : TCheckSeverity::Error;
  problem.Line = std::max(1, tidyGetMessageLine(message));
  problem.Column = std::max(1, tidyGetMessageColumn(message));
  problem.Message = text ? text : "";
  problem.Rule = key;
  collector->Problems->push_back(std::move(problem));
  return no;  // nothing is printed
}

// The page as libtidy reads it, a byte at a time, up to the read limit.
struct TLimitedInput {
  const std::string& Text;
  TReadLimit* Limit;
  size_t Pos = 0;
  size_t End = 0;  // what may be read without asking the limit again

  // Whether byte Pos may be read, waiting for the limit to move when it has to.
  bool MayRead() {
    if (Pos < End) return true;
    if (Pos >= Text.size()) return false;
    End = Limit ? std::min(Limit->WaitBeyond(Pos), Text.size()) : Text.size();
    return Pos < End;
  }
};

int TIDY_CALL GetByte(void* data) {
  auto* in = static_cast<TLimitedInput*>(data);
  if (!in->MayRead()) return static_cast<int>(EndOfStream);
  return static_cast<unsigned char>(in->Text[in->Pos++]);
}

void TIDY_CALL UngetByte(void* data, byte) {
  auto* in = static_cast<TLimitedInput*>(data);
  if (in->Pos > 0) --in->Pos;
}

Bool TIDY_CALL AtEnd(void* data) { return static_cast<TLimitedInput*>(data)->MayRead() ? no : yes; }

struct TDocRelease {
  void operator()(TidyDoc doc) const { tidyRelease(doc); }
};

}  // namespace

std::vector<TCheckProblem> MarkupCheckerProblems(const std::string& text,
                                                 const TCheckOptions& options,
                                                 const std::atomic<bool>& cancel,
                                                 TReadLimit* limit) {
  std::vector<TCheckProblem> problems;
  TCollector collector{&problems, &cancel};
  std::unique_ptr<std::remove_pointer_t<TidyDoc>, TDocRelease> doc(tidyCreate());
  TidyDoc d = doc.get();
  tidySetAppData(d, &collector);
  tidySetMessageCallback(d, OnMessage);
  tidyOptSetBool(d, TidyQuiet, yes);
  tidyOptSetBool(d, TidyShowWarnings, yes);
  tidyOptSetBool(d, TidyShowInfo, yes);
  tidyOptSetInt(d, TidyShowErrors, 1000000);
  // A tab is one column, as the editor counts them in the list.
  tidyOptSetInt(d, TidyTabSize, 1);
  tidyOptSetInt(d, TidyAccessibilityCheckLevel,
                static_cast<ulong>(std::clamp(options.AccessibilityLevel, 0, 3)));
  tidySetInCharEncoding(d, options.Encoding == TCheckEncoding::Utf8 ? "utf8" : "win1252");
  tidySetOutCharEncoding(d, "utf8");

  TLimitedInput input{text, limit};
  TidyInputSource source;
  tidyInitSource(&source, &input, GetByte, UngetByte, AtEnd);
  if (tidyParseSource(d, &source) >= 0 && !cancel.load()) {
    tidyCleanAndRepair(d);
    if (!cancel.load()) tidyRunDiagnostics(d);
  }
  return problems;
}

void TReadLimit::Advance(size_t end) {
  {
    std::lock_guard lock(mutex_);
    if (done_ || end <= end_) return;
    end_ = end;
  }
  moved_.notify_all();
}

void TReadLimit::Finish() {
  {
    std::lock_guard lock(mutex_);
    if (done_) return;
    end_ = SIZE_MAX;
    done_ = true;
  }
  moved_.notify_all();
}

void TReadLimit::Stop() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  moved_.notify_all();
}

size_t TReadLimit::WaitBeyond(size_t at) {
  std::unique_lock lock(mutex_);
  moved_.wait(lock, [&] { return done_ || end_ > at; });
  return end_;
}

}  // namespace quorel::check
