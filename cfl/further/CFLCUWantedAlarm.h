#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// The alarm raised when a surveyed vehicle is captured, pushed by the PCS.
class CFLCUWantedAlarmRequest : public CFLFurtherUrlRequest<CFLCUWantedAlarmRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 203;
    static constexpr const char* kName = "cuWantedAlarm";

    uint32_t m_nType = 0;
    uint8_t m_nStatus = 0;
    uint32_t m_nChannelno = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nDevtype = 0;
    char m_szId[64] = {};
    char m_szPtsIp[64] = {};
    char m_szPtsIpy[64] = {};
    char m_szSurveyId[64] = {};
    char m_szOptOrg[256] = {};
    char m_szCaptureOrg[128] = {};
    char m_szOpteUser[128] = {};
    uint32_t m_nOptAlart = 0;
    uint32_t m_nOptLevel = 0;
    uint32_t m_nOptState = 0;
    uint32_t m_nCarType = 0;
    char m_szCarTypeName[128] = {};
    char m_szCarNum[128] = {};
    uint32_t m_nCarNumColor = 0;
    char m_szCarLicenName[128] = {};
    uint32_t m_nCarNumType = 0;
    char m_szCarnoTypeName[128] = {};
    uint32_t m_nCarColor = 0;
    char m_szCarPower[128] = {};
    uint32_t m_nCarLen = 0;
    char m_szFrameNo[128] = {};
    uint32_t m_nBckColor = 0;
    uint32_t m_nOptType = 0;
    uint64_t m_nBeginDate = 0;
    uint64_t m_nEndDate = 0;
    char m_szIdentify[128] = {};
    char m_szOwnName[128] = {};
    char m_szOwnAddr[128] = {};
    char m_szOwnPhone[128] = {};
    char m_szOptNote[128] = {};
    char m_szOrderlyPhone[32] = {};
    char m_szLinkMan[16] = {};
    char m_szLinkmanPhone[32] = {};
    char m_szOriUrl[1024] = {};
    uint32_t m_nPicGroupStoreID = 0;
    uint32_t m_nIsNeedStore = 1;
    uint32_t m_nIsStored = 0;
    uint32_t m_nLogo = 0;
    char m_szImg0Path[1024] = {};
    char m_szImg1Path[1024] = {};
    char m_szImg2Path[1024] = {};
    char m_szImg3Path[1024] = {};
    char m_szImg4Path[1024] = {};
    char m_szImg5Path[1024] = {};
    uint32_t m_nPicPort = 0;
    uint32_t m_nPicPorty = 0;
    char m_szMessage[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLCUWantedAlarmResponse : public CFLEmptyXmlResponseOf<CFLCUWantedAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUWantedAlarmDescriptor;
