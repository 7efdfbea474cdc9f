// Fuzz target for the document check: random pages in either encoding, at every accessibility
// level, with addresses resolved against a folder that does not exist. The check must end with
// a list whose places lie in the page, in page order, each with a rule and a message.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "check/documentcheck.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string page(reinterpret_cast<const char*>(data) + 1, size - 1);
  quorel::TCheckOptions options;
  options.Encoding =
      data[0] & 1 ? quorel::TCheckEncoding::Windows1252 : quorel::TCheckEncoding::Utf8;
  options.AccessibilityLevel = (data[0] >> 1) & 3;
  options.FileNameSpaces = (data[0] & 8) == 0;
  options.SpaceReplacement = "_";
  options.DocumentFolder = "/nonexistent-quorel-fuzz-folder";
  options.DocumentName = "page.html";
  const std::atomic<bool> never{false};
  const auto problems = quorel::CheckDocument(page, options, never);

  int lines = 1;
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i] == '\n' || (page[i] == '\r' && (i + 1 >= page.size() || page[i + 1] != '\n')))
      ++lines;
  for (size_t i = 0; i < problems.size(); ++i) {
    const quorel::TCheckProblem& p = problems[i];
    Check(p.Line >= 1 && p.Line <= lines && p.Column >= 1 &&
          static_cast<size_t>(p.Column) <= page.size() + 1);
    Check(!p.Rule.empty() && !p.Message.empty());
    if (i > 0) {
      const quorel::TCheckProblem& q = problems[i - 1];
      Check(q.Line < p.Line || (q.Line == p.Line && q.Column <= p.Column));
    }
  }
  return 0;
}
