#include "cfl/further/CFLCUShareVideo.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

const CFLPacketDescriptor CFLCUShareVideoDescriptor =
    CFLDescribe<CFLCUShareVideoRequest, CFLCUShareVideoResponse>();
