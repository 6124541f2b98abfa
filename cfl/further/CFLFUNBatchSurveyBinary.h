#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// Binary survey data; the client neither sends nor handles it. The URL ends
// with "?". The built body ends with "data=" and "count" raw bytes, zero
// bytes included, which the reader takes by that count.
class CFLFUNBatchSurveyBinaryRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2133;
    static constexpr const char* kName = "BatchSurveyBinary";

    CFLFUNBatchSurveyBinaryRequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    // Keeps a copy of the bytes and sets "count"; none for null bytes or a
    // length of 0.
    void SetData(uint32_t length, const void* bytes);
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    uint32_t GetDataLength() const { return m_nCount; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLength() const { return m_nBuiltLength; }

    // -1 (the old body kept) when "count" is set without data, or the survey
    // id holds "&", CR or LF.
    int32_t BuildBody();
    // -1 for a null text. The data is the smaller of "count" and the bytes
    // that follow "data="; the data length is "count", never above them.
    int32_t ParseBody(const char* text, int32_t length);

    char m_szOptSurvet[30] = {};
    uint32_t m_nSurComplete = 0;
    uint32_t m_nSurNum = 0;
    uint32_t m_nCount = 0;

private:
    std::vector<char> m_data;
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;
};

class CFLFUNBatchSurveyBinaryResponse : public CFLEmptyXmlResponse {
public:
    CFLFUNBatchSurveyBinaryResponse() : CFLEmptyXmlResponse(CFLFUNBatchSurveyBinaryRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLFUNBatchSurveyBinaryDescriptor;
