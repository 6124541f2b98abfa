#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLUrlFormRequest.h"

// A content text for a client, a channel, a device and a camera, in a
// URL-form body (absent keys read as 0 or empty). Only ever made by the
// operation table.
class CFLTransportJsonStreamRequest : public CFLUrlFormRequest<CFLTransportJsonStreamRequest> {
public:
    static constexpr uint32_t kOperation = 2125;
    static constexpr const char* kName = "TransportJsonStream";

    uint32_t m_nClientId = 0;
    int32_t m_nChannelId = 0;
    char m_szDeviceId[64] = {};
    char m_szCameraId[64] = {};
    char m_szContent[6144] = {};
    static const CFLUrlForm kForm;
};

class CFLTransportJsonStreamResponse : public CFLMessageResponse {
public:
    CFLTransportJsonStreamResponse() { m_nOperation = CFLTransportJsonStreamRequest::kOperation; }

    int32_t Encode() override { return EncodeUrlForm(kForm, this); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(kForm, this, bytes, length);
    }

    char m_szContent[6144] = {};
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLTransportJsonStreamDescriptor;
