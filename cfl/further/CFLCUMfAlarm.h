#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// A short alarm of another kind with two numeric messages, pushed by the PCS.
class CFLCUMfAlarmRequest : public CFLFurtherUrlRequest<CFLCUMfAlarmRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 218;
    static constexpr const char* kName = "cuMfAlarm";

    uint8_t m_nType = 0;
    uint8_t m_nStatus = 0;
    uint8_t m_nChannelno = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nDevtype = 0;
    char m_szId[64] = {};
    uint32_t m_nMfAlarmMsg1 = 0;
    uint32_t m_nMfAlarmMsg2 = 0;
    uint8_t m_nOmtype = 0;
    char m_szMessage[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLCUMfAlarmResponse : public CFLEmptyXmlResponseOf<CFLCUMfAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUMfAlarmDescriptor;
