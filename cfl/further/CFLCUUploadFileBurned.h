#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// A burned file, as Base64 in the last pair of a built body; the client
// neither sends nor handles it. One buffer holds the file bytes before
// BuildBody and the built body after it (padded with zero bytes to the
// Base64 length plus 584, as the peers size it). fileName is outside text.
class CFLCUUploadFileBurnedRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2103;
    static constexpr const char* kName = "UploadFileBurned";

    CFLCUUploadFileBurnedRequest() { m_nOperation = kOperation; }

    // The head only: the sender sets the URL and places the built body.
    int32_t Encode() override { return SerializeMessage(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    }

    void SetData(uint32_t length, const void* bytes);
    const char* GetData() const { return m_buffer.empty() ? nullptr : m_buffer.data(); }
    uint32_t GetDataLength() const { return m_nLength; }
    const char* GetBody() const { return GetData(); }
    uint32_t GetBodyLength() const { return m_nLength; }

    // -1 (nothing changed) when a name could add pairs or the body would not
    // fit its buffer.
    int32_t BuildBody();
    // -1 for a null text or a length below 1. The piece after the last "&"
    // is the file data, whatever its key.
    int32_t ParseBody(const char* text, int32_t length);

    char m_szDeviceId[64] = {};
    int32_t m_nBurnerId = 0;
    char m_szFileName[256] = {};
    int32_t m_nAction = 0;

private:
    std::vector<char> m_buffer;
    uint32_t m_nLength = 0;
};

class CFLCUUploadFileBurnedResponse : public CFLEmptyXmlResponse {
public:
    CFLCUUploadFileBurnedResponse() : CFLEmptyXmlResponse(CFLCUUploadFileBurnedRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUUploadFileBurnedDescriptor;
