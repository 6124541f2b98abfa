/*
 * Defines the descriptor that pairs the two body-less flow state packets.
 */
#include "cfl/further/CFLFlowState.h"

namespace {

}  // namespace

const CFLPacketDescriptor CFLFlowStateDescriptor = CFLDescribe<CFLFlowStateRequest, CFLFlowStateResponse>();
