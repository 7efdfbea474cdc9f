// The command line's printing: quorel --print-to-pdf OUT.pdf [options] FILE.
#pragma once

#include <QStringList>

namespace quorel {

// Prints FILE into OUT.pdf; `arguments` start with "--print-to-pdf" and OUT.pdf (the command
// line's reading of them, TCommandLine::PrintArguments). Returns the exit code: 0, or 1 after a
// message on stderr.
int PrintToPdfCommand(const QStringList& arguments);

}  // namespace quorel
