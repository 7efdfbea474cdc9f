// The Qt implementations of the platform services, made once after QApplication exists.
#pragma once

#include "platform/instances.h"
#include "platform/services.h"

namespace quorel::platform {

// The program's services; they live as long as the program.
const TServices& QtServices();

// The program's other running instances, reached over local sockets; this one listens once its
// window asks it to.
IInstances& LocalInstances();

}  // namespace quorel::platform
