#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"

// A count and a data text, "count=<n>&data=<text>", the data running to the
// end of the body. Built by BuildBody, read by ParseBody.
class CFLGetDevStateRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 322;
    static constexpr const char* kName = "funGetDevStat";

    CFLGetDevStateRequest() : CFLFramedRequest(kOperation) {}

    // Replaces data and count by a copy of length bytes (none for null or 0).
    void SetData(const void* bytes, uint32_t length);
    // -1 (nothing changed) when count is set without data, else 0.
    int32_t BuildBody();
    // Reads count and at most size - 1 characters of data from the first
    // length bytes of text (the text is not changed). -1 for null text, a
    // length below 1 or a size of 0, else 0.
    int32_t ParseBody(const char* text, int32_t length, uint32_t size);

    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    uint32_t GetCount() const { return m_nCount; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLength() const { return m_nBuiltLength; }

    uint32_t m_nCount = 0;

private:
    std::vector<char> m_data;
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;
};

class CFLGetDevStateResponse : public CFLServerEmptyResponse<CFLGetDevStateRequest::kOperation> {};

extern const CFLPacketDescriptor CFLGetDevStateDescriptor;
