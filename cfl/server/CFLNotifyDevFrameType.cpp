#include "cfl/server/CFLNotifyDevFrameType.h"

const CFLPacketDescriptor CFLNotifyDevFrameTypeDescriptor =
    CFLDescribe<CFLNotifyDevFrameTypeRequest, CFLotifyDevFrameTypeResponse>();
