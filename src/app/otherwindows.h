// The program's other windows, in this process and in other instances: a file one of them
// shows is not opened a second time, and a new window steps aside from them.
#pragma once

#include <QStringList>

#include "platform/instances.h"

namespace quorel {

// The files of a command line that no other instance shows; the ones an instance shows are
// brought forward there instead.
QStringList FilesNotShownElsewhere(const QStringList& files, platform::IInstances& instances);

}  // namespace quorel
