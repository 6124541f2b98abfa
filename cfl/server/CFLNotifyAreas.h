#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"

// Announces area data under an id: "id=<id>&count=<n>&data=<data>", the data
// last and running to the end of the body. It writes no URL.
class CFLNotifyAreasRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 1018;
    static constexpr const char* kName = "funAreasNotify";

    CFLNotifyAreasRequest() : CFLFramedRequest(kOperation) {}

    // The head and the body as they stand.
    int32_t Encode() override { return SerializeMessage(); }

    // Replaces data and count by a copy of length bytes (none for null or 0).
    void SetData(const void* bytes, uint32_t length);
    // -1 (nothing changed) when count is set without data, or the id holds
    // "&", CR or LF; else 0.
    int32_t BuildBody();
    // Reads id, count and at most size - 1 characters of data (none for a
    // size of 0) from the first length bytes of text (the text is not
    // changed). -1 for null text or a length below 1, else 0.
    int32_t ParseBody(const char* text, int32_t length, uint32_t size);

    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    uint32_t GetCount() const { return m_nCount; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLength() const { return m_nBuiltLength; }

    char m_szIdText[64] = {};
    uint32_t m_nCount = 0;

private:
    std::vector<char> m_data;
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;
};

class CFLNotifyAreasReponse : public CFLServerEmptyResponse<CFLNotifyAreasRequest::kOperation> {};

extern const CFLPacketDescriptor CFLNotifyAreasDescriptor;
