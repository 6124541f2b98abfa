#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// A vehicle alarm of a checkpoint camera with its pictures, pushed by the PCS.
class CFLCURwAlarmRequest : public CFLFurtherUrlRequest<CFLCURwAlarmRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 202;
    static constexpr const char* kName = "cuRwAlarm";

    uint32_t m_nType = 0;
    uint8_t m_nStatus = 0;
    uint32_t m_nChannelno = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nDevtype = 0;
    char m_szId[64] = {};
    char m_szPtsIp[64] = {};
    char m_szPtsIpy[64] = {};
    uint32_t m_nCarNumColor = 0;
    uint32_t m_nCarColor = 0;
    uint32_t m_nLogo = 0;
    uint32_t m_nWayNo = 0;
    uint32_t m_nPicGroupStoreID = 0;
    uint32_t m_nIsNeedStore = 1;
    uint32_t m_nIsStored = 0;
    char m_szImg0Path[1024] = {};
    char m_szImg1Path[1024] = {};
    char m_szImg2Path[1024] = {};
    char m_szImg3Path[1024] = {};
    char m_szImg4Path[1024] = {};
    char m_szImg5Path[1024] = {};
    uint32_t m_nPicPort = 0;
    uint32_t m_nPicPorty = 0;
    char m_szMessage[4096] = {};
    char m_szCameraId[64] = {};
    char m_szDeviceName[256] = {};
    char m_szDeviceChnName[256] = {};
    char m_szCarNum[32] = {};
    uint32_t m_nCarType = 0;
    uint32_t m_nCarSpeed = 0;
    uint32_t m_nCarLen = 0;
    uint32_t m_nCardirect = 0;
    uint32_t m_nMaxSpeed = 0;
    uint32_t m_nMinSpeed = 0;
    uint32_t m_nRtPlate0 = 0;
    uint32_t m_nRtPlate1 = 0;
    uint32_t m_nRtPlate2 = 0;
    uint32_t m_nRtPlate3 = 0;
    static const CFLUrlForm kForm;
};

class CFLCURwAlarmResponse : public CFLEmptyXmlResponseOf<CFLCURwAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCURwAlarmDescriptor;
