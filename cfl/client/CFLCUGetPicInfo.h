#pragma once

#include <cstdint>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// The picture information of a channel over a time span.
class CFLCUGetPicInfoRequest : public CFLUrlFormRequest<CFLCUGetPicInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1022;
    static constexpr const char* kName = "cuGetPicInfo";

    char m_szId[32] = {};
    uint32_t m_nChannelNo = 4294967295u;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

// The picture information in a count-data body. GetDataLen never exceeds
// the data held (GetStatedLen keeps the sender's "count").
class CFLCUGetPicInfoResponse : public CFLFramedResponse {
public:
    CFLCUGetPicInfoResponse() : CFLFramedResponse(CFLCUGetPicInfoRequest::kOperation) {}

    void SetData(const void* bytes, uint32_t n) { m_data.SetData(n, bytes); }
    const char* GetData() const { return m_data.GetData(); }
    uint32_t GetDataLen() const { return m_data.GetCount(); }
    uint32_t GetStatedLen() const { return m_data.GetStatedCount(); }
    int32_t BuildBody() { return m_data.BuildBody(); }
    const char* GetBody() const { return m_data.GetEncodedBody(); }
    int32_t GetBodyLen() const { return m_data.GetEncodedLength(); }
    int32_t ParseBody(const char* body, int32_t length) { return m_data.ParseBody(body, length); }

private:
    CFLCountDataBody m_data;
};

extern const CFLPacketDescriptor CFLCUGetPicInfoDescriptor;
