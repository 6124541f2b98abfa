#include "cfl/further/CFLCUGetInterrogateLabelInfo.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUGetInterrogateLabelInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetInterrogateLabelInfoRequest, "m_iParam1", m_nIParam1),
    CFL_URL_FIELD(CFLCUGetInterrogateLabelInfoRequest, "m_iParam2", m_nIParam2),
    CFL_URL_FIELD(CFLCUGetInterrogateLabelInfoRequest, "m_strMsg1", m_szStrMsg1),
    CFL_URL_FIELD(CFLCUGetInterrogateLabelInfoRequest, "m_strMsg2", m_szStrMsg2),
};

}  // namespace

const CFLUrlForm CFLCUGetInterrogateLabelInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUGetInterrogateLabelInfoFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUGetInterrogateLabelInfoDescriptor =
    CFLDescribe<CFLCUGetInterrogateLabelInfoRequest, CFLCUGetInterrogateLabelInfoResponse>();
