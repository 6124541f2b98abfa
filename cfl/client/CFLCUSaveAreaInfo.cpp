#include "cfl/client/CFLCUSaveAreaInfo.h"

namespace {

const CFLUrlField kSaveAreaFields[] = {
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "attribute", m_szAttribute),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "name", m_szName),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "speed", m_nSpeed),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "carLimit", m_nCarLimit),
    CFL_URL_FIELD_F(CFLCUSaveAreaInfoRequest, "count", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "Radius", m_dRadius),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "startTime", m_szStartTime),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "endtime", m_szEndTime),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "OverSpeedTime", m_nOverSpeedTime),
    CFL_URL_FIELD(CFLCUSaveAreaInfoRequest, "AreaAttr", m_nAreaAttr),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUSaveAreaInfoRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUSaveAreaInfoRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

const CFLXmlField kSaveAreaAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUSaveAreaInfoResponse, "id", m_szId, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUSaveAreaInfoRequest::kBodyForm = CFLMakeUrlForm(kSaveAreaFields, 1024, 1024);
const CFLXmlForm CFLCUSaveAreaInfoResponse::kForm = CFLMakeXmlForm(kSaveAreaAnswerFields);

const CFLPacketDescriptor CFLCUSaveAreaInfoDescriptor =
    CFLDescribe<CFLCUSaveAreaInfoRequest, CFLCUSaveAreaInfoResponse>();
