// The template registry and the three built-in sets: JavaScript, Java and CSS.
#include "engine/codetemplates.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/translate.h"

namespace quorel {

namespace {

// A null Fill marks a set that has a name but no templates to fill in.
struct TSet {
  std::string Name;
  TTemplateFill Fill;
};

// Each template: name, description, code with CR LF between lines and "|" where the caret goes.
// The descriptions are shown in the user's language; those naming a function stay as they are.
using TTable = std::vector<std::array<const char*, 3>>;

// The lambda captures the table by value, so the returned fill owns its rows. The rows point at
// string literals, which outlive it.
TTemplateFill FromTable(TTable table) {
  // Translate runs each time the fill is called, so descriptions follow the language in force at
  // that call, not at registration.
  return [table](TMemoCodeTemplates& templates) {
    // A fill replaces the whole list rather than adding to it.
    templates.clear();
    for (const auto& row : table)
      templates.push_back({row[0], Translate("CodeTemplates", row[1]), row[2]});
  };
}

// QUOREL_TRANSLATE_NOOP marks a description for translation and leaves the row holding the English
// text. Bodies indent with two literal spaces and put exactly one "|" where the caret goes.
const TTable kJavaScript = {
    {"fun", QUOREL_TRANSLATE_NOOP("CodeTemplates", "function"), "function |() {\r\n}"},
    {"funa", QUOREL_TRANSLATE_NOOP("CodeTemplates", "anonymous function"), "function (|) {\r\n}"},
    {"arrow", QUOREL_TRANSLATE_NOOP("CodeTemplates", "arrow function"), "(|) => {\r\n}"},
    {"if", QUOREL_TRANSLATE_NOOP("CodeTemplates", "if statement"), "if (|) {\r\n}"},
    {"ife", QUOREL_TRANSLATE_NOOP("CodeTemplates", "if else"), "if (|) {\r\n} else {\r\n}"},
    {"for", QUOREL_TRANSLATE_NOOP("CodeTemplates", "for loop"),
     "for (let i = 0; i < |; i++) {\r\n}"},
    {"forin", QUOREL_TRANSLATE_NOOP("CodeTemplates", "for in loop"), "for (const key in |) {\r\n}"},
    {"forof", QUOREL_TRANSLATE_NOOP("CodeTemplates", "for of loop"),
     "for (const item of |) {\r\n}"},
    {"while", QUOREL_TRANSLATE_NOOP("CodeTemplates", "while loop"), "while (|) {\r\n}"},
    {"do", QUOREL_TRANSLATE_NOOP("CodeTemplates", "do while loop"), "do {\r\n  |\r\n} while ();"},
    {"switch", QUOREL_TRANSLATE_NOOP("CodeTemplates", "switch statement"),
     "switch (|) {\r\n  case :\r\n    break;\r\n  default:\r\n}"},
    {"try", QUOREL_TRANSLATE_NOOP("CodeTemplates", "try catch"),
     "try {\r\n  |\r\n} catch (e) {\r\n}"},
    {"tryf", QUOREL_TRANSLATE_NOOP("CodeTemplates", "try finally"),
     "try {\r\n  |\r\n} finally {\r\n}"},
    {"class", QUOREL_TRANSLATE_NOOP("CodeTemplates", "class declaration"),
     "class | {\r\n  constructor() {\r\n  }\r\n}"},
    {"cl", "console.log", "console.log(|);"},
    {"gid", "getElementById", "document.getElementById(\"|\")"},
    {"qs", "querySelector", "document.querySelector(\"|\")"},
    {"ael", "addEventListener", "addEventListener(\"|\", (event) => {\r\n});"},
    {"st", "setTimeout", "setTimeout(() => {\r\n  |\r\n}, 0);"},
    {"fetch", QUOREL_TRANSLATE_NOOP("CodeTemplates", "fetch a resource"),
     "fetch(\"|\")\r\n  .then((response) => response.json())"},
    {"script", QUOREL_TRANSLATE_NOOP("CodeTemplates", "script element"),
     "<script>\r\n|\r\n</script>"},
    {"ret", QUOREL_TRANSLATE_NOOP("CodeTemplates", "return statement"), "return |;"},
};

// Several names, such as "if", "class" and "ret", repeat across sets. Only the chosen set's fill
// is used, so names need to be unique only within one table.
const TTable kJava = {
    {"main", QUOREL_TRANSLATE_NOOP("CodeTemplates", "main method"),
     "public static void main(String[] args) {\r\n  |\r\n}"},
    {"class", QUOREL_TRANSLATE_NOOP("CodeTemplates", "class declaration"), "public class | {\r\n}"},
    {"inter", QUOREL_TRANSLATE_NOOP("CodeTemplates", "interface declaration"),
     "public interface | {\r\n}"},
    {"if", QUOREL_TRANSLATE_NOOP("CodeTemplates", "if statement"), "if (|) {\r\n}"},
    {"ife", QUOREL_TRANSLATE_NOOP("CodeTemplates", "if else"), "if (|) {\r\n} else {\r\n}"},
    {"for", QUOREL_TRANSLATE_NOOP("CodeTemplates", "for loop"),
     "for (int i = 0; i < |; i++) {\r\n}"},
    {"fore", QUOREL_TRANSLATE_NOOP("CodeTemplates", "for each loop"), "for ( : |) {\r\n}"},
    {"while", QUOREL_TRANSLATE_NOOP("CodeTemplates", "while loop"), "while (|) {\r\n}"},
    {"do", QUOREL_TRANSLATE_NOOP("CodeTemplates", "do while loop"), "do {\r\n  |\r\n} while ();"},
    {"switch", QUOREL_TRANSLATE_NOOP("CodeTemplates", "switch statement"),
     "switch (|) {\r\n  case :\r\n    break;\r\n  default:\r\n}"},
    {"try", QUOREL_TRANSLATE_NOOP("CodeTemplates", "try catch"),
     "try {\r\n  |\r\n} catch (Exception e) {\r\n}"},
    {"tryf", QUOREL_TRANSLATE_NOOP("CodeTemplates", "try finally"),
     "try {\r\n  |\r\n} finally {\r\n}"},
    {"sout", QUOREL_TRANSLATE_NOOP("CodeTemplates", "print a line"), "System.out.println(|);"},
    {"get", QUOREL_TRANSLATE_NOOP("CodeTemplates", "getter"),
     "public | get() {\r\n  return ;\r\n}"},
    {"set", QUOREL_TRANSLATE_NOOP("CodeTemplates", "setter"), "public void set(|) {\r\n}"},
    {"applet", QUOREL_TRANSLATE_NOOP("CodeTemplates", "applet class"),
     "public class | extends java.applet.Applet {\r\n  public void paint(java.awt.Graphics g) "
     "{\r\n  }\r\n}"},
    {"ret", QUOREL_TRANSLATE_NOOP("CodeTemplates", "return statement"), "return |;"},
};

// Some CSS bodies are declaration lines rather than whole rules, for pasting inside a block that
// is already open.
const TTable kCss = {
    {"rule", QUOREL_TRANSLATE_NOOP("CodeTemplates", "rule"), "| {\r\n}"},
    {"media", QUOREL_TRANSLATE_NOOP("CodeTemplates", "media query"),
     "@media (max-width: |) {\r\n}"},
    {"import", QUOREL_TRANSLATE_NOOP("CodeTemplates", "import a style sheet"),
     "@import url(\"|\");"},
    {"font", QUOREL_TRANSLATE_NOOP("CodeTemplates", "font face"),
     "@font-face {\r\n  font-family: |;\r\n  src: url(\"\");\r\n}"},
    {"key", QUOREL_TRANSLATE_NOOP("CodeTemplates", "keyframes"),
     "@keyframes | {\r\n  from {\r\n  }\r\n  to {\r\n  }\r\n}"},
    {"flex", QUOREL_TRANSLATE_NOOP("CodeTemplates", "flex container"),
     "display: flex;\r\njustify-content: |;\r\nalign-items: ;"},
    {"grid", QUOREL_TRANSLATE_NOOP("CodeTemplates", "grid container"),
     "display: grid;\r\ngrid-template-columns: |;"},
    {"m", QUOREL_TRANSLATE_NOOP("CodeTemplates", "margin"), "margin: |;"},
    {"p", QUOREL_TRANSLATE_NOOP("CodeTemplates", "padding"), "padding: |;"},
    {"c", QUOREL_TRANSLATE_NOOP("CodeTemplates", "colour"), "color: |;"},
    {"bg", QUOREL_TRANSLATE_NOOP("CodeTemplates", "background"), "background: |;"},
    {"bd", QUOREL_TRANSLATE_NOOP("CodeTemplates", "border"), "border: 1px solid |;"},
    {"w", QUOREL_TRANSLATE_NOOP("CodeTemplates", "width"), "width: |;"},
    {"h", QUOREL_TRANSLATE_NOOP("CodeTemplates", "height"), "height: |;"},
    {"ff", QUOREL_TRANSLATE_NOOP("CodeTemplates", "font family"), "font-family: |;"},
    {"fs", QUOREL_TRANSLATE_NOOP("CodeTemplates", "font size"), "font-size: |;"},
};

// The list is built on the first call, and the built-in tables are copied into their fills at that
// moment. "None" and "Custom" come first, and registered sets follow in the order they were added.
std::vector<TSet>& Sets() {
  // These two start with no fill, so TemplateSetFill gives null for them until a fill is
  // registered under their name.
  static std::vector<TSet> sets = {{"None", nullptr},
                                   {"Custom", nullptr},
                                   {"JavaScript", FromTable(kJavaScript)},
                                   {"Java", FromTable(kJava)},
                                   {"CSS", FromTable(kCss)}};
  return sets;
}

}  // namespace

// An existing name keeps its place in the list and only gets the new fill. A new name is appended.
void RegisterTemplateSet(const std::string& name, TTemplateFill fill) {
  auto& sets = Sets();
  auto it = std::find_if(sets.begin(), sets.end(), [&](const TSet& s) { return s.Name == name; });
  // Registering an empty fill under an existing name makes TemplateSetFill return null for it,
  // while IsTemplateSetRegistered still returns true.
  if (it != sets.end())
    it->Fill = std::move(fill);
  else
    sets.push_back({name, std::move(fill)});
}

// This checks only the name, so it is true for "None" and "Custom" even though they have no fill.
bool IsTemplateSetRegistered(const std::string& name) {
  const auto& sets = Sets();
  return std::any_of(sets.begin(), sets.end(), [&](const TSet& s) { return s.Name == name; });
}

// The pointer refers into the registry's vector. An append by RegisterTemplateSet can reallocate
// that vector and leave the pointer dangling.
const TTemplateFill* TemplateSetFill(const std::string& name) {
  // Null comes back both for an unknown name and for a known set without a fill.
  // IsTemplateSetRegistered tells the two apart.
  for (const TSet& s : Sets())
    if (s.Name == name) return s.Fill ? &s.Fill : nullptr;
  return nullptr;
}

// Names come back in registry order, as a copy unaffected by later registrations.
std::vector<std::string> TemplateSetNames() {
  std::vector<std::string> names;
  for (const TSet& s : Sets()) names.push_back(s.Name);
  return names;
}

}  // namespace quorel
