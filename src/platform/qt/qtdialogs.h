// The engine's and the program's modal dialogs as Qt dialogs.
#pragma once

#include "platform/dialogs.h"

namespace quorel::platform {

// Each dialog is modal and parented to the active window. A cancel reports false, or mrCancel for
// message boxes; only an acceptance writes the user's choice back through the reference arguments.
class TQtDialogs : public IDialogs {
 public:
  TMsgResult MessageBox(TMsgKind kind, const std::string& text, TMsgButtons buttons) override;
  TMsgResult MessageBoxWithDefault(TMsgKind kind, const std::string& text, TMsgButtons buttons,
                                   TMsgResult defaultButton) override;
  // Both share one runner, and the filter index counts from 1 in and out.
  bool OpenFileDialog(TFileDialog& dialog) override;
  bool SaveFileDialog(TFileDialog& dialog) override;
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;
  bool FontDialog(TFontChoice& font) override;
  bool ColorDialog(TColorChoice& colors) override;
  bool SelectFolder(const std::string& title, std::string& folder) override;
};

}  // namespace quorel::platform
