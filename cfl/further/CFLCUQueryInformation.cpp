#include "cfl/further/CFLCUQueryInformation.h"

namespace {

const CFLUrlField kCUQueryInformationFields[] = {
    CFL_URL_FIELD(CFLCUQueryInformationRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUQueryInformationRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUQueryInformationRequest, "subType", m_nSubType),
    CFL_URL_FIELD(CFLCUQueryInformationRequest, "orgCode", m_szOrgCode),
};

const CFLUrlField kQueryInformationAnswer[] = {
    CFL_URL_FIELD(CFLCUQueryInformationResponse, "count", m_nCount),
    CFL_URL_FIELD(CFLCUQueryInformationResponse, "length", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUQueryInformationResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUQueryInformationResponse>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUQueryInformationRequest::kForm = CFLMakeUrlForm(kCUQueryInformationFields, 256, 1024);
const CFLUrlForm CFLCUQueryInformationResponse::kBodyForm =
    CFLMakeUrlForm(kQueryInformationAnswer, 1024, 1024);

uint32_t CFLInformationRecordSize(uint32_t type)
{
    if (type <= 4)
        return 1880;
    if (type == 5)
        return 1344;
    return type == 7 ? 256 : 0;
}

uint32_t CFLInformationRecordCount(uint32_t type, uint32_t length)
{
    uint32_t size = CFLInformationRecordSize(type);
    return size == 0 ? 0 : length / size;
}

const CFLPacketDescriptor CFLCUQueryInformationDescriptor =
    CFLDescribe<CFLCUQueryInformationRequest, CFLCUQueryInformationResponse>();
