// Starting programs and the desktop's services through Qt.
#pragma once

#include "platform/processes.h"

namespace quorel::platform {

// Starts programs detached through QProcess. LaunchSimple and FindProgram hand over to the
// standard processes.
class TQtProcesses : public IProcesses {
 public:
  std::string ProgramPath() override;
  bool Launch(const std::string& program, const std::vector<std::string>& arguments) override;
  bool LaunchSimple(const std::string& program, const std::vector<std::string>& arguments) override;
  // Paths are returned unchanged; there is no short form to give here.
  std::string ShortPath(const std::string& path) override { return path; }
  std::string FindProgram(const std::string& name) override;
};

class TQtShell : public IShell {
 public:
  // The freedesktop list of recently used documents.
  void AddToRecentDocuments(const std::string& path) override;
  // Reads the modifiers Qt recorded with the input event being handled.
  bool CtrlDown() override;
  bool Open(const std::string& target) override;
  std::string DocumentsFolder() override;
  std::string UserDataFolder() override;
  std::string UserStateFolder() override;
  std::string SendToFolder() override;
};

}  // namespace quorel::platform
