#include "cfl/further/CFLCUSyncTime.h"

namespace {

const CFLUrlField kSyncTimeFields[] = {
    CFL_URL_FIELD(CFLCUSyncTimeRequest, "flag1", m_nFlag1),
    CFL_URL_FIELD(CFLCUSyncTimeRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUSyncTimeRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUSyncTimeRequest, "devip", m_szDevIp),
    CFL_URL_FIELD(CFLCUSyncTimeRequest, "username", m_szUserName),
};

const CFLXmlField kSyncTimeXml[] = {
    CFL_XML_FIELD_F(CFLCUSyncTimeResponse, "time", m_nTime, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUSyncTimeRequest::kForm =
    CFLMakeUrlForm(kSyncTimeFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);
const CFLXmlForm CFLCUSyncTimeResponse::kForm = CFLMakeXmlForm(kSyncTimeXml);

const CFLPacketDescriptor CFLCUSyncTimeDescriptor =
    CFLDescribe<CFLCUSyncTimeRequest, CFLCUSyncTimeResponse>();
