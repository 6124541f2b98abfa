#include "cfl/further/CFLCUUserStat.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kUserStatFields[] = {
    CFL_URL_FIELD(CFLCUUserStatRequest, "status", m_nStatus),
};

}  // namespace

const CFLUrlForm CFLCUUserStatRequest::kForm = CFLMakeUrlForm(kUserStatFields, 4224, 4224);

const CFLPacketDescriptor CFLCUUserStatDescriptor =
    CFLDescribe<CFLCUUserStatRequest, CFLCUUserStatResponse>();
