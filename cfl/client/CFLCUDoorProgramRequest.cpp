#include "cfl/client/CFLCUDoorProgramRequest.h"

#include <cstring>

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kEnvQueryFields[] = {
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "subType", m_nSubType),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "startTime", m_nStartTime),
    CFL_URL_FIELD(CFLCUEnvQueryRequest, "endtime", m_nEndTime),
};

const CFLUrlField kEnvReportFields[] = {
    CFL_URL_FIELD(CFLCUEnvReportRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "subType", m_nSubType),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "dataType", m_nDataType),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "length", m_nLength),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLCUEnvReportRequest, "message", m_szMessage),
};

const CFLUrlField kDownLoadFields[] = {
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "downLoadType", m_nDownLoadType),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "filePath", m_szFilePath),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "size", m_nSize),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "driveNo", m_nDriveNo),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "startCluster", m_nStartCluster),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "recordFileType", m_nRecordFileType),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "importantRecid", m_nImportantRecid),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "hint", m_nHint),
};

}  // namespace

const CFLUrlForm CFLCUEnvQueryRequest::kForm = CFLMakeUrlForm(kEnvQueryFields, 4224, 4224);
const CFLUrlForm CFLCUEnvReportRequest::kForm = CFLMakeUrlForm(kEnvReportFields, 4224, 4224);
const CFLUrlForm CFLCUDownLoadPicFileRequest::kForm = CFLMakeUrlForm(kDownLoadFields, 128, 128);

int32_t CFLCUDoorProgramRequest::FillParams(CXmlDocument& document)
{
    document.AddNode("DoorProgram");
    document.SetItemUInt("UserId", m_nUserId);
    document.SetItem("DeviceId", m_szDeviceId);
    document.SetItemUInt("Type", m_nType);
    document.SetItemUInt("StartTime", m_nStartTime);
    document.SetItemUInt("EndTime", m_nEndTime);
    document.LeaveNode();
    return 0;
}

int32_t CFLCUDoorProgramRequest::ReadParams(CXmlDocument& document)
{
    document.EnterNode("DoorProgram");
    m_nUserId = document.GetItemUInt("UserId");
    document.GetItemText("DeviceId", m_szDeviceId, sizeof(m_szDeviceId));
    m_nType = document.GetItemUInt("Type");
    m_nStartTime = document.GetItemUInt("StartTime");
    m_nEndTime = document.GetItemUInt("EndTime");
    document.LeaveNode();
    return 0;
}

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
