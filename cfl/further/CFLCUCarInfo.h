#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Subscribes to the vehicle records of a checkpoint camera at the PCS.
class CFLCUCarInfoRequest : public CFLFurtherUrlRequest<CFLCUCarInfoRequest> {
public:
    static constexpr uint32_t kOperation = 200;
    static constexpr const char* kName = "cuStartCarInfo";

    // "msg1" follows the other pairs only when it is not empty.
    int32_t Encode() override;

    char m_szCameraId[64] = {};
    uint32_t m_nType = 0;
    uint32_t m_nStreamType = 0;
    char m_szMsg1[1024] = {};
    static const CFLUrlForm kForm;      // every pair, for reading
    static const CFLUrlForm kHeadForm;  // the pairs always written
    static const CFLUrlForm kMsg1Form;  // the optional last pair
};

// Where the PCS streams the records; every element is required, read in an
// order of its own.
class CFLCUCarInfoResponse : public CFLXmlResponse {
public:
    CFLCUCarInfoResponse() { m_nOperation = CFLCUCarInfoRequest::kOperation; }

    int32_t Encode() override { return EncodeXmlFields(kWriteForm, this); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeXmlFields(kReadForm, this, bytes, length);
    }

    char m_szIp[64] = {};
    uint32_t m_nPort = 0;
    int16_t m_nRate = 0;
    int16_t m_nType = 0;
    int8_t m_nStum = 0;
    uint32_t m_nProtocol = 0;
    int16_t m_nStumPort = 0;
    int16_t m_nModel = 0;
    int16_t m_nManufacturer = 0;
    uint32_t m_nSession = 0;
    uint32_t m_nToken = 0;
    char m_szUrl[1024] = {};
    char m_szUsername[64] = {};
    char m_szPassword[64] = {};
    static const CFLXmlForm kWriteForm;
    static const CFLXmlForm kReadForm;
};

extern const CFLPacketDescriptor CFLCUCarInfoDescriptor;
