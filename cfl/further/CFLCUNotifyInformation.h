#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// The CMS's notice of changed group information: raw records as Base64 in a
// built body of "type", "count", "length" and "data" (the last, read to the
// end of the text). It gets no answer.
class CFLCUNotifyInformationRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2141;
    static constexpr const char* kName = "CUNotifyInformation";

    CFLCUNotifyInformationRequest() { m_nOperation = kOperation; }

    // The URL and Content-Type 5; the sender places the built body.
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    // Keeps the Base64 text of the bytes (none for null bytes or a length of
    // 0); the data length is the length of that text.
    void SetData(uint32_t length, const void* bytes);
    // The Base64 text after SetData, the decoded records after ParseBody.
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    uint32_t GetDataLength() const { return m_nDataLength; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLength() const { return m_nBuiltLength; }

    // -1 (the old body kept) when a data length is set without data.
    int32_t BuildBody();
    // -1 for a null text. The data is decoded when "length" is above 0 and
    // the data text is not empty; the data length is then the decoded count.
    int32_t ParseBody(const char* text, int32_t length);

    uint32_t m_nCount = 0;
    int16_t m_nType = 0;

    // Work values of the codec.
    uint32_t m_nLength = 0;
    std::string m_strDataText;

    static const CFLUrlForm kBodyForm;

private:
    std::vector<char> m_data;
    uint32_t m_nDataLength = 0;
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;
};

class CFLCUNotifyInformationResponse
    : public CFLHeadOnlyResponse<CFLCUNotifyInformationRequest::kOperation, CFL_BODY_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUNotifyInformationDescriptor;
