#include "cfl/server/CFLLogoutFunServer.h"

const CFLPacketDescriptor CFLLogoutFunServerDescriptor =
    CFLDescribe<CFLLogoutFunServerRequest, CFLLogoutFunServerResponse>();
