#include "cfl/further/CFLCUGetSingleCaseInfo.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUGetSingleCaseInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_roomId", m_nRoomId),
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_iParam1", m_nIParam1),
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_iParam2", m_nIParam2),
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_strMsg1", m_szStrMsg1),
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_strMsg2", m_szStrMsg2),
};

}  // namespace

const CFLUrlForm CFLCUGetSingleCaseInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUGetSingleCaseInfoFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUGetSingleCaseInfoDescriptor =
    CFLDescribe<CFLCUGetSingleCaseInfoRequest, CFLCUGetSingleCaseInfoResponse>();
