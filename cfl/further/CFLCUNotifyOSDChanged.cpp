#include "cfl/further/CFLCUNotifyOSDChanged.h"

namespace {

}  // namespace

const CFLPacketDescriptor CFLCUNotifyOSDChangedDescriptor =
    CFLDescribe<CFLCUNotifyOSDChangedRequest, CFLCUNotifyOSDChangedResponse>();
