#include "cfl/client/CFLCUSnapBak.h"

const CFLPacketDescriptor CFLCUSnapBakDescriptor = CFLDescribe<CFLCUSnapBakRequest, CFLCUSnapBakResponse>();
