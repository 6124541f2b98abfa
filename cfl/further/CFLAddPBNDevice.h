#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// One element of a channel list of a checkpoint device.
struct CFLPbnText32 {
    char value[32] = {};
};

struct CFLPbnText64 {
    char value[64] = {};
};

struct CFLPbnText256 {
    char value[256] = {};
};

struct CFLPbnNumber {
    uint32_t value = 0;
};

// Adds a checkpoint device with its 64 channel slots; every list key goes
// out 64 times, list after list, and each list fills its own slots in the
// order its keys arrive (a 65th occurrence is dropped).
class CFLAddPBNDeviceRequset : public CFLFurtherUrlRequest<CFLAddPBNDeviceRequset> {
public:
    static constexpr uint32_t kOperation = 204;
    static constexpr const char* kName = "funAddPbnDevice";
    static constexpr int kChannels = 64;

    uint32_t m_nPort = 0;
    uint32_t m_nDevType = 0;
    char m_szId[64] = {};
    char m_szName[256] = {};
    char m_szUsername[64] = {};
    char m_szUserPsw[64] = {};
    char m_szIp[64] = {};
    CFLPbnText256 m_chnlname[kChannels];
    CFLPbnText64 m_channelno[kChannels];
    CFLPbnNumber m_bPause[kChannels];
    CFLPbnText32 m_direct[kChannels];
    CFLPbnText32 m_laneNo[kChannels];
    CFLPbnText32 m_flag1[kChannels];
    CFLPbnText32 m_flag2[kChannels];
    CFLPbnText64 m_bigmax[kChannels];
    CFLPbnText64 m_bigmin[kChannels];
    CFLPbnText64 m_smallmax[kChannels];
    CFLPbnText64 m_smallmin[kChannels];
    uint32_t m_nModel = 0;
    uint32_t m_nProvider = 0;
    uint32_t m_nChannelNum = 0;
    uint32_t m_nMinSpeed = 0;
    uint32_t m_nMaxSpeed = 0;
    uint32_t m_nBigMinSpeed = 0;
    uint32_t m_nBigMaxSpeed = 0;
    static const CFLUrlForm kForm;
};

class CFLAddPBNDeviceResponse
    : public CFLXmlFormResponse<CFLAddPBNDeviceResponse, CFLAddPBNDeviceRequset::kOperation> {
public:
    uint32_t m_nSession = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLAddPBNDeviceDescriptor;
