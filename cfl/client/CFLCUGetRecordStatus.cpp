#include "cfl/client/CFLCUGetRecordStatus.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kRecordStatusFields[] = {
    CFL_URL_FIELD(CFLCUGetRecordStatusRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUGetRecordStatusRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUGetRecordStatusRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUGetRecordStatusRequest, "data", m_szData),
};

const CFLXmlField kRecordStatusAnswerFields[] = {
    CFL_XML_FIELD(CFLCUGetRecordStatusResponse, "day", m_szDay),
};

}  // namespace

const CFLUrlForm CFLCUGetRecordStatusRequest::kForm = CFLMakeUrlForm(kRecordStatusFields, 128, 128);
const CFLXmlForm CFLCUGetRecordStatusResponse::kForm = CFLMakeXmlForm(kRecordStatusAnswerFields);

void CFLCUGetRecordStatusRequest::SetMonth(int32_t year, int32_t month)
{
    wbl::DStr::sprintf_x(m_szData, sizeof(m_szData), "%04d%02d", year, month);
}

const CFLPacketDescriptor CFLCUGetRecordStatusDescriptor =
    CFLDescribe<CFLCUGetRecordStatusRequest, CFLCUGetRecordStatusResponse>();
