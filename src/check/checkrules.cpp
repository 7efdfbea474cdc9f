// The rule list: ours written out, the markup checker's read from its own list of message codes.
#include "check/checkrules.h"

#include <tidy/tidy.h>
#include <tidy/tidyenum.h>

#include <algorithm>
#include <cstring>

#include "platform/translate.h"

namespace quorel {

namespace {

// One of our own rules: its stable key and an untranslated description, which
// QUOREL_TRANSLATE_NOOP marks for extraction and which is only translated when the list is built.
struct TOwnRule {
  const char* Key;
  const char* Description;
};

const TOwnRule kOwnRules[] = {
    {"element-unclosed", QUOREL_TRANSLATE_NOOP("DocumentCheck", "An element nothing closes")},
    {"end-tag-stray", QUOREL_TRANSLATE_NOOP("DocumentCheck", "An end tag that closes nothing")},
    {"img-alt", QUOREL_TRANSLATE_NOOP("DocumentCheck", "A picture without alt text")},
    {"img-size-missing",
     QUOREL_TRANSLATE_NOOP("DocumentCheck", "A picture without width or height")},
    {"img-size",
     QUOREL_TRANSLATE_NOOP("DocumentCheck", "A width or height other than the picture's")},
    {"img-unreadable", QUOREL_TRANSLATE_NOOP("DocumentCheck", "A picture that cannot be read")},
    {"link-missing", QUOREL_TRANSLATE_NOOP("DocumentCheck", "A local file that does not exist")},
    {"fragment-missing",
     QUOREL_TRANSLATE_NOOP("DocumentCheck", "A #fragment with no id or name in the page")},
    {"duplicate-id", QUOREL_TRANSLATE_NOOP("DocumentCheck", "An id used twice")},
    {"usemap-missing",
     QUOREL_TRANSLATE_NOOP("DocumentCheck", "A usemap naming a map that is not there")},
    {"area-href", QUOREL_TRANSLATE_NOOP("DocumentCheck", "An area without href")},
    {"area-alt", QUOREL_TRANSLATE_NOOP("DocumentCheck", "An area without alt text")},
    {"markup-too-deep",
     QUOREL_TRANSLATE_NOOP("DocumentCheck", "Elements nested too deeply for the markup check")},
    {"not-text", QUOREL_TRANSLATE_NOOP("DocumentCheck", "A file that is not a text page")},
};

// The markup checker's codes of problems in a page: its report messages and its accessibility
// checks. The rest of its list (its own dialogue, its command-line texts) never reaches us.
bool IsPageMessage(unsigned code, const char* key) {
  // Report messages lie strictly between the two report bounds; from past the last report code up
  // to the end of the checker's strings, only keys not starting with "TC_" count.
  if (code > REPORT_MESSAGE_FIRST && code < REPORT_MESSAGE_LAST) return true;
  return code > REPORT_MESSAGE_LAST && code < TIDYSTRINGS_LAST && std::strncmp(key, "TC_", 3) != 0;
}

std::vector<TCheckRule> MakeRules() {
  std::vector<TCheckRule> rules;
  for (const TOwnRule& rule : kOwnRules)
    rules.push_back({rule.Key, Translate("DocumentCheck", rule.Description), true});
  std::vector<TCheckRule> checker;
  // getNextErrorCode returns the current code and advances the iterator; the loop ends once the
  // iterator becomes null.
  for (TidyIterator it = getErrorCodeList(); it;) {
    const unsigned code = getNextErrorCode(&it);
    const char* key = tidyErrorCodeAsKey(code);
    // Codes with no key, or outside the page messages, are left out of the list.
    if (!key || !IsPageMessage(code, key)) continue;
    // Every checker rule shares one description pattern, with its key put in for %1.
    checker.push_back(
        {key, Arg(Translate("DocumentCheck", "The markup checker's %1 message"), {key}), false});
  }
  // Sorting by key gives the checker's rules a fixed order whatever order its list yields; ours
  // keep their written order in front.
  std::sort(checker.begin(), checker.end(),
            [](const TCheckRule& a, const TCheckRule& b) { return a.Key < b.Key; });
  rules.insert(rules.end(), checker.begin(), checker.end());
  return rules;
}

}  // namespace

const std::vector<TCheckRule>& CheckRules() {
  // Built once, on the first call, and kept for the program's life, so the descriptions stay as
  // Translate gave them at that moment.
  static const std::vector<TCheckRule> rules = MakeRules();
  return rules;
}

}  // namespace quorel
