#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The talk records by time, channel and alarm.
class CFLCUQueryTalkRecordRequest : public CFLUrlFormRequest<CFLCUQueryTalkRecordRequest> {
public:
    static constexpr uint32_t kOperation = 2218;
    static constexpr const char* kName = "cuQueryTalkRecord";

    uint64_t m_nStartTime = 0;
    uint64_t m_nEndTime = 0;
    std::string m_strChnlId;
    std::string m_strAlarmId;
    static const CFLUrlForm kForm;
};

// One talk record. The file names and paths are outside text.
struct CFLTalkRecordInfo {
    std::string strTalkRecId;
    std::string strChnlId;
    std::string strFileName;
    std::string strFileFtpPath;
    int32_t nProvider = 0;
    int32_t nRecLength = 0;
    uint64_t nRecStartTime = 0;
    uint64_t nRecEndTime = 0;
    std::string strDeptID;
    std::string strDevId;
    std::string strAudioFile;
    int32_t nRecType = 0;
    std::string strAlarmId;
    uint32_t nUserId = 0;
    uint64_t nUploadTime = 0;
    std::string strRemark;
    std::string strChannelName;
    std::string strDeviceName;
};

// The answer carries a "TalkRecords" document of "talkRecordInfo" elements,
// which the receiving module reads with ParseTalkRecordList.
class CFLCUQueryTalkRecordResponse
    : public CFLHeadOnlyResponse<CFLCUQueryTalkRecordRequest::kOperation, CFL_BODY_WAIT_SMALL> {
public:
    // Appends the records of a list document (those held stay). 0, also for
    // a text that does not parse.
    int32_t ParseTalkRecordList(const char* text);
    // The records as a list document into the list text. 0.
    int32_t BuildTalkRecordList();
    const char* GetListText() const { return m_listText.empty() ? nullptr : m_listText.data(); }
    int32_t GetListLength() const { return m_nListLength; }

    std::list<CFLTalkRecordInfo> m_records;

private:
    std::vector<char> m_listText;
    int32_t m_nListLength = 0;
};

extern const CFLPacketDescriptor CFLCUQueryTalkRecordDescriptor;
