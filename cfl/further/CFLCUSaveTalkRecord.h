#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Stores a talk (intercom) record on the CMS. The file names and paths are
// outside text.
class CFLCUSaveTalkRecordRequest : public CFLUrlFormRequest<CFLCUSaveTalkRecordRequest> {
public:
    static constexpr uint32_t kOperation = 2217;
    static constexpr const char* kName = "cuSaveTalkeRecord";

    std::string m_strTalkRecId;
    std::string m_strChnlId;
    std::string m_strFileName;
    std::string m_strFileFtpPath;
    int32_t m_nProvider = 0;
    int32_t m_nRecLength = 0;
    uint64_t m_nRecStartTime = 0;
    uint64_t m_nRecEndTime = 0;
    std::string m_strDeptID;
    std::string m_strDevId;
    std::string m_strAudioFile;
    int32_t m_nRecType = 0;
    std::string m_strAlarmId;
    uint32_t m_nUserId = 0;
    uint64_t m_nUploadTime = 0;
    std::string m_strRemark;
    std::string m_strChannelName;
    std::string m_strDeviceName;
    static const CFLUrlForm kForm;
};

class CFLCUSaveTalkRecordResponse : public CFLHeadOnlyResponse<CFLCUSaveTalkRecordRequest::kOperation,
                                                               CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUSaveTalkRecordDescriptor;
