// The search commands of the Edit menu. An error of the pattern or the search (a pattern that
// needs too much work, say) becomes an error box.
#include "app/searchcommands.h"

#include <QCoreApplication>

#include "platform/dialogs.h"

namespace quorel {

TSearchCommands::TSearchCommands(TMainParts& parts)
    : SearchDialogs1(std::make_unique<TSearchDialogs>(&parts.Window, parts.Services.Settings)),
      Search1(std::make_unique<TMemoSearch>(parts.Store, SearchOptions1)),
      parts_(parts) {
  // Search1 and SearchDialogs1 are both built in the initializer list, so they can be linked here,
  // before any command can run.
  AttachSearchDialogs(*Search1, *SearchDialogs1);
}

TSearchCommands::~TSearchCommands() = default;

void TSearchCommands::AddCommands() {
  TCommandTable& c = parts_.Commands;
  // Shared by all three commands: each is enabled only while the store holds at least one line.
  auto hasText = [this] { return parts_.Store.LineCount() > 0; };
  c.Add({.Name = "Find1",
         .Caption = QCoreApplication::translate("SearchCommands", "&Find..."),
         .Shortcut = "Ctrl+F",
         .Run = [this] { Find1Click(); },
         .Enabled = hasText});
  // Find Next also needs a pattern, left in the search options by an earlier Find or Replace or by
  // ReadSettings.
  c.Add({.Name = "FindNext1",
         .Caption = QCoreApplication::translate("SearchCommands", "F&ind Next"),
         .Shortcut = "F3",
         .Run = [this] { FindNext1Click(); },
         .Enabled = [this,
                     hasText] { return !Search1->Options().TextToFind().empty() && hasText(); }});
  c.Add({.Name = "Replace1",
         .Caption = QCoreApplication::translate("SearchCommands", "R&eplace"),
         .Shortcut = "Ctrl+Shift+R",
         .Run = [this] { Replace1Click(); },
         .Enabled = hasText});
}

// Each click runs its search inside parts_.ShowingErrors, the same wrapper for all three commands.
void TSearchCommands::Find1Click() {
  parts_.ShowingErrors([this] { Search1->FindDialog(); });
}

void TSearchCommands::FindNext1Click() {
  parts_.ShowingErrors([this] { Search1->SearchAgain(); });
}

void TSearchCommands::Replace1Click() {
  parts_.ShowingErrors([this] { Search1->ReplaceDialog(); });
}

// Loads the same SearchOptions1 object that Search1 was constructed from.
void TSearchCommands::ReadSettings() { SearchOptions1.LoadFrom(*parts_.Services.Settings); }

void TSearchCommands::WriteSettings() { SearchOptions1.SaveTo(*parts_.Services.Settings); }

}  // namespace quorel
