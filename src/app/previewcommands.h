// Showing the document in a browser (the desktop's default one or one of three the user named),
// compiling a Java source and running a compiled program in a terminal that stays open, showing
// a compiled applet through a small page, and the help page: their commands and what they run.
#pragma once

#include <functional>
#include <string>

#include "app/livepreview.h"
#include "app/mainparts.h"

namespace quorel {

class TPreviewCommands {
 public:
  explicit TPreviewCommands(TMainParts& parts);

  // The Preview button and its drop-down, the Java buttons and Window, Help.
  void AddCommands();
  // "Define Browsers" opens the preferences on their browser page.
  std::function<void()> OnDefineBrowsers;
  // The store's text changed: the Java buttons come alive (at the first change), and the live
  // preview's pages follow after a pause in typing.
  void TextChanged() {
    textChangedOnce_ = true;
    live_.TextChanged();
  }
  // The document's life as the live preview follows it: saved, renamed (Open, Save As, New),
  // and the window closing.
  void DocumentSaved() { live_.Saved(); }
  void DocumentRenamed() { live_.NameChanged(); }
  void WindowClosing() { live_.Stop(); }

  // The drop-down as it opens: the default entry, the named browsers.
  void PopupMenu2Popup();
  // The button itself: the drop-down on an empty document, else the Preview button's browser.
  void ToolButton16Triggered();
  // Previews in browser `target` (1 the desktop's default, 2 to 4 the named ones; 0 the
  // Preview button's own, PrimaryBrowser): a named document through the live preview server
  // while "Live Preview" is on; otherwise saving first or through Temp.html as the switches and
  // the user say.
  void ToolButton16Click(int target);
  // "Compile": the Java compiler on the document, in a terminal that stays open.
  void ToolButton22Click();
  // "Run Java": a compiled program (a class with a main method) in a terminal that stays open;
  // an applet's page in the browser, written when there is none.
  void ToolButton23Click();
  // "&Help": the help page in the browser.
  void Help1Click();
  // The document has no character at all.
  bool DocumentIsEmpty() const;

 private:
  // A modified document is saved first or copied to Temp.html (`useTemp`), as the switches and
  // the user say; false when the preview stops.
  bool PrepareModifiedPreview(bool& useTemp);
  // The document's text in the user's Temp.html, its relative links pointed at the document's
  // folder; false (with a warning) when it cannot be made.
  bool WritePreviewFile();
  // The live preview's address of the document; empty when there is none (an untitled
  // document; a server that cannot start, which is told).
  std::string LivePage();
  // Opens `page` (a file or an address) in browser `target`, 1 to 4.
  void OpenInBrowser(int target, const std::string& page);
  // Runs the shell `command` in a terminal window that stays open until Enter is pressed, after
  // showing the command line when `showCommand`; false (with a warning naming `what`) when no
  // terminal can be started.
  bool RunInTerminal(const std::string& command, const std::string& what, bool showCommand);
  // The Java launcher for running compiled programs; "" when there is none.
  std::string JavaLauncher();

  TMainParts& parts_;
  bool textChangedOnce_ = false;
  TLivePreview live_;
};

}  // namespace quorel
