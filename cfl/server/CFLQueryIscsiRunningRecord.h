#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/server/CFLIscsiRecords.h"
#include "cfl/server/CFLServerForms.h"

// Asks for the recordings in progress on a channel.
class CFLQueryIscsiRunningRecordRequest : public CFLUrlFormRequest<CFLQueryIscsiRunningRecordRequest> {
public:
    static constexpr uint32_t kOperation = 343;
    static constexpr const char* kName = "queryIscsiRunningRecord";

    char m_szIdText[64] = {};
    uint16_t m_nChannelNo = 0;
    uint16_t m_nStreamType = 0;
    static const CFLUrlForm kForm;
};

// The answer: an "ISCSI" body ("count" from m_nCount, "ISCSIList" records)
// written and read by Encode and Decode themselves.
class CFLQueryIscsiRunningRecordResponse : public CFLMessageResponse {
public:
    CFLQueryIscsiRunningRecordResponse() { m_nOperation = CFLQueryIscsiRunningRecordRequest::kOperation; }

    // -1 when the document fails or does not fit the body: it is never sent
    // cut.
    int32_t Encode() override;
    // Appends the records read; -1 for a bad head, a short body, or a body
    // without "ISCSI", "count" or a record attribute (the records before it
    // stay).
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t m_nCount = 0;
    std::vector<IscsiRunningRecordEntry> m_iscsiList;
};

extern const CFLPacketDescriptor CFLQueryIscsiRunningRecordDescriptor;
