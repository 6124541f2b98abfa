#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuRequestVideo": the media address of a camera's live stream.
class CFLCUVideoRequest : public CFLUrlFormRequest<CFLCUVideoRequest> {
public:
    static constexpr uint32_t kOperation = 45;
    static constexpr const char* kName = "cuRequestVideo";

    char m_szCameraId[64] = {};  // "device$channel"
    uint32_t m_nType = 0;
    uint32_t m_nMobile = 0;
    uint64_t m_nPlanId = 0;
    uint32_t m_nTrackId = 701;
    uint32_t m_nStreamType = 0;
    // Sent only when not empty, and then cut to 186 characters.
    char m_szMsg1[1024] = {};
    static const CFLUrlForm kForm;
};

// Every element but "trackID" is required; they are looked up in another
// order than written, so a missing one leaves those looked up before it set.
class CFLCUVideoResponse : public CFLXmlFormResponse<CFLCUVideoResponse, CFLCUVideoRequest::kOperation> {
public:
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeXmlFields(kLookupForm, this, bytes, length);
    }

    char m_szIp[64] = {};
    int16_t m_nPort = 0;
    int16_t m_nRate = 0;
    int16_t m_nType = 0;
    int8_t m_nStum = 0;
    uint32_t m_nProtocol = 0;
    int16_t m_nStumPort = 0;
    uint32_t m_nSession = 0;
    uint32_t m_nToken = 0;
    char m_szUrl[1024] = {};
    int16_t m_nModel = 0;
    int16_t m_nManufacturer = 0;
    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
    uint32_t m_nTrackId = 0;
    static const CFLXmlForm kForm;
    static const CFLXmlForm kLookupForm;
};

extern const CFLPacketDescriptor CFLCUVideoDescriptor;
