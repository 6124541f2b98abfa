/*
 * Defines the descriptor that the catalogue copies for this operation.
 */
#include "cfl/further/CFLFunGetTVWallConfig.h"

const CFLPacketDescriptor CFLFunGetTVWallConfigDescriptor =
    CFLDescribe<CFLFunGetTVWallConfigRequest, CFLFunGetTVWallConfigResponse>();
