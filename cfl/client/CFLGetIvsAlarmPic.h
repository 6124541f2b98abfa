#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// The pictures of an IVS alarm.
class CFLGetIvsAlarmPicRequest : public CFLUrlFormRequest<CFLGetIvsAlarmPicRequest> {
public:
    static constexpr uint32_t kOperation = 152;
    static constexpr const char* kName = "cuGetIVSAlarmPic";

    char m_szDeviceId[64] = {};
    char m_szUrl[1024] = {};
    static const CFLUrlForm kForm;
};

// Two byte blocks and an 8-byte trailer holding the first block's length in
// ASCII digits.
class CFLGetIvsAlarmPicResponse : public CFLFramedResponse {
public:
    CFLGetIvsAlarmPicResponse() : CFLFramedResponse(CFLGetIvsAlarmPicRequest::kOperation) {}

    // -1 without body; -2 when the trailer's number is below 1 or larger
    // than the bytes before the trailer (or there is no trailer).
    int32_t ParseBody(const char* body, int32_t length);

    const char* GetFirst() const { return m_first.data(); }
    int32_t GetFirstLength() const { return static_cast<int32_t>(m_first.size()); }
    const char* GetSecond() const { return m_second.data(); }
    int32_t GetSecondLength() const { return static_cast<int32_t>(m_second.size()); }

private:
    std::vector<char> m_first;
    std::vector<char> m_second;
};

extern const CFLPacketDescriptor CFLGetIvsAlarmPicDescriptor;
