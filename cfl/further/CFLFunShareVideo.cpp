/*
 * Defines the descriptor that the catalogue copies for the share notice.
 */
#include "cfl/further/CFLFunShareVideo.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

const CFLPacketDescriptor CFLFunShareVideoDescriptor =
    CFLDescribe<CFLFunShareVideoRequest, CFLFunShareVideoResponse>();
