#include "cfl/client/CFLCUEnvQuery.h"

#include <cstring>

#include "cfl/CFLParamsList.h"

namespace {

const CFLUrlField kEnvQueryFields[] = {
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "subType", m_nSubType),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "startTime", m_nStartTime),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "endtime", m_nEndTime),
};

}  // namespace

const CFLUrlForm CFLCUEnvQueryRequest::kForm = CFLMakeUrlForm(kEnvQueryFields, 4224, 4224);

int32_t CFLCUEnvQueryResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(document, "EnvList", "EnvInfo", m_records, [&](const CFLEnvRecord& record) {
        document.SetItemInt("DataType", record.m_nDataType);
        document.SetItemInt("DataLen", record.m_nDataLen);
        document.SetItem("Data", record.m_szData);
    });
    return 0;
}

int32_t CFLCUEnvQueryResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "EnvList", "EnvInfo", [&] {
        CFLEnvRecord record;
        record.m_nDataType = document.GetItemInt("DataType");
        record.m_nDataLen = document.GetItemInt("DataLen");
        document.GetItemText("Data", record.m_szData, sizeof(record.m_szData));
        // Readers take DataLen bytes of Data: keep it within the text.
        int32_t text = static_cast<int32_t>(strlen(record.m_szData));
        if (record.m_nDataLen < 0)
            record.m_nDataLen = 0;
        else if (record.m_nDataLen > text)
            record.m_nDataLen = text;
        m_records.push_back(record);
    });
    return 0;
}

const CFLPacketDescriptor CFLCUEnvQueryDescriptor =
    CFLDescribe<CFLCUEnvQueryRequest, CFLCUEnvQueryResponse>();
