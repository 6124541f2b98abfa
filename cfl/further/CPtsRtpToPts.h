#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// The RTP address and alias of a camera for a PTS.
class CPtsRtpToPtsReq : public CFLFurtherUrlRequest<CPtsRtpToPtsReq> {
public:
    static constexpr uint32_t kOperation = 211;
    static constexpr const char* kName = "funPtsRtpToPts";

    char m_szCameraId[64] = {};
    char m_szIp[64] = {};
    uint32_t m_nPort = 0;
    char m_szAlias[64] = {};
    static const CFLUrlForm kForm;
};

class CPtsRtpToPtsRes : public CFLXmlFormResponse<CPtsRtpToPtsRes, CPtsRtpToPtsReq::kOperation> {
public:
    uint32_t m_nResult = 0;
    char m_szCameraId[64] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CPtsRtpToPtsDescriptor;
