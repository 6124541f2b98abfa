#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLNoBodyResponse.h"
#include "cfl/CFLOperationTable.h"

// "cuIVSAlarm": an IVS alarm whose picture travels in Base64 as the
// last pair.
class CFLIvsAlarmRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 149;
    static constexpr const char* kName = "cuIVSAlarm";

    CFLIvsAlarmRequest() : CFLFramedRequest(kOperation) {}

    // Keeps the Base64 text of the bytes; the length is its character count.
    void SetData(const void* bytes, int32_t n);
    // After ParseBody: the decoded picture bytes.
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    int32_t GetDataLen() const { return m_nDataLength; }
    // -1 when a length is set without data, or id or url hold "&", CR or LF.
    int32_t BuildBody();
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLen() const { return static_cast<int32_t>(m_built.size()); }
    // -1 without body text.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t m_nType = 0;
    uint32_t m_nStatus = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nDevType = 0;
    char m_szId[64] = {};
    uint32_t m_nAlarmSeq = 0;
    char m_szUrl[1024] = {};

private:
    std::vector<char> m_data;
    int32_t m_nDataLength = 0;
    std::vector<char> m_built;
};

class CFLIvsAlarmResponse : public CFLNoBodyResponse {
public:
    CFLIvsAlarmResponse() : CFLNoBodyResponse(CFLIvsAlarmRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLIvsAlarmDescriptor;
