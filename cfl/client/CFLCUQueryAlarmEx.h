#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLAlarmQueryFields.h"

// One page of alarm records with picture paths: handle goes out with "%u"
// and three pairs follow.
class CFLCUQueryAlarmExRequest : public CFLUrlFormRequest<CFLCUQueryAlarmExRequest>,
                                 public CFLAlarmQueryFields {
public:
    static constexpr uint32_t kOperation = 2192;
    static constexpr const char* kName = "cuQueryAlarmEx";

    char m_szHandleUser[50] = {};
    uint64_t m_nHandleDate = 0;
    char m_szHandleMessage[128] = {};
    static const CFLUrlForm kForm;
};

// Length-prefixed records: int32 total, then per record int32 L and L bytes
// (an RWSdk::AlarmPicInfo image of up to 5096 bytes), little-endian.
class CFLCUQueryAlarmExResponse : public CFLFramedResponse {
public:
    CFLCUQueryAlarmExResponse() : CFLFramedResponse(CFLCUQueryAlarmExRequest::kOperation) {}

    // Builds the body from the list (records without bytes are skipped) and
    // sets Content-Type 5 and Content-Length; a body under 8192 bytes is also
    // put into the message body. -1 for an empty list.
    int32_t EncodeRecords();
    // Appends the records of a received body to the list, never reading past
    // total or length. -1 without bytes, for a length below 4 or a total
    // below 1; 0 otherwise (no records when total is below 5).
    int32_t DecodeRecords(const char* bytes, int32_t length);

    const char* GetBody() const { return m_encodedRecords.empty() ? nullptr : m_encodedRecords.data(); }
    int32_t GetBodyLength() const { return static_cast<int32_t>(m_encodedRecords.size()); }

    std::vector<std::vector<uint8_t>> m_records;

private:
    std::vector<char> m_encodedRecords;
};

extern const CFLPacketDescriptor CFLCUQueryAlarmExDescriptor;
