#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// An alarm query of the alarm server. The client only receives it.
class CFLQueryAlarmRequest : public CFLUrlFormRequest<CFLQueryAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 314;
    static constexpr const char* kName = "QueryAlarm";

    uint32_t m_nAction = 0;
    std::string m_strDeviceID;
    uint32_t m_nChannel = 0;
    uint32_t m_nType = 0;
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
    uint32_t m_nMaxCount = 100;
    static const CFLUrlForm kForm;
};

// The answer body: "Count=N&size=S&xml=" and S bytes of data. The data is
// not copied: after SetData it is the caller's, after ParseBody it points
// into the parsed text, which must outlive its use.
class CFLQueryAlarmResponse : public CFLFramedResponse {
public:
    CFLQueryAlarmResponse() : CFLFramedResponse(CFLQueryAlarmRequest::kOperation) {}

    // Holds data and size and writes the head text. -1 when data is null and
    // size is not 0.
    int32_t SetData(const char* data, uint32_t size);
    // Reads Count, size and where the data starts. The data is read by the
    // stated size when that many bytes follow "xml=" (so data holding "&"
    // survives), else it runs to the end of the body. -1 without body.
    int32_t ParseBody(const char* body, int32_t length);

    const char* GetHead() const { return m_szHead; }
    int32_t GetHeadLength() const { return m_nHeadLength; }
    const char* GetData() const { return m_pData; }
    uint32_t GetSize() const { return m_nSize; }

    uint32_t m_nCount = 0;

private:
    const char* m_pData = nullptr;
    uint32_t m_nSize = 0;
    char m_szHead[1024] = {};
    int32_t m_nHeadLength = 0;
};

extern const CFLPacketDescriptor CFLQueryAlarmDescriptor;
