// User-visible texts of the Qt-free layers in the user's language. The program installs a lookup
// at start-up (the Qt translator with the catalogue of the desktop's language); without one, as in
// the command-line tool and the tests, every text stays English.
//
// Only texts shown to the user go through here: what the program writes into documents (tags, map
// code, file contents) and what it stores (setting names, scheme file keys) never does.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text in a table for the translation tools; it is looked up where it is shown, with
// Translate and the same context.
#define QUOREL_TRANSLATE_NOOP(context, text) text

namespace quorel {

using TTextLookup = std::string (*)(const char* context, const char* text);

// Installs the lookup; set once at start-up, before any thread reads texts.
void SetTextLookup(TTextLookup lookup);

// The text in the user's language, or the text itself when no lookup is installed or the
// catalogue has none. context groups texts as the translator sees them ("FileErrors").
std::string Translate(const char* context, const char* text);

// Fills %1 to %9 in a (translated) text with args, so a translation may put them in another
// order. A "%" followed by anything else, or by a number with no argument, stays as it is.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace quorel
