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

class CFLDeletePbnDeviceRequest : public CFLFurtherUrlRequest<CFLDeletePbnDeviceRequest> {
public:
    static constexpr uint32_t kOperation = 205;
    static constexpr const char* kName = "fundelPbnDevice";

    uint32_t m_nId = 0;
    static const CFLUrlForm kForm;
};

class CFLDeletePbnDeviceResponse : public CFLEmptyXmlResponseOf<CFLDeletePbnDeviceRequest::kOperation> {};

// The PTS work state; the one pair ends with "&".
class CFLFUNPtsWorkNotifyRequest
    : public CFLFurtherUrlRequest<CFLFUNPtsWorkNotifyRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 206;
    static constexpr const char* kName = "funPtsWorkNotify";

    uint32_t m_nWorkNotify = 0;
    static const CFLUrlForm kForm;
};

class CFLFUNPtsWorkNotifyResponse : public CFLEmptyXmlResponseOf<CFLFUNPtsWorkNotifyRequest::kOperation> {};

// The end of device registration; the one pair ends with "&".
class CFLFUNRegDevCompleteRequest
    : public CFLFurtherUrlRequest<CFLFUNRegDevCompleteRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 216;
    static constexpr const char* kName = "funRegDevComplete";

    uint32_t m_nComplete = 0;
    static const CFLUrlForm kForm;
};

class CFLFUNRegDevCompleteResponse : public CFLEmptyXmlResponseOf<CFLFUNRegDevCompleteRequest::kOperation> {};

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

// The way configuration text of a channel.
class CFL_FUN_WayRequest : public CFLFurtherUrlRequest<CFL_FUN_WayRequest> {
public:
    static constexpr uint32_t kOperation = 213;
    static constexpr const char* kName = "funConfigWay";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    char m_szWay[4096] = {};
    static const CFLUrlForm kForm;
};

class CFL_FUN_WayResponse : public CFLEmptyXmlResponseOf<CFL_FUN_WayRequest::kOperation> {};

// A domain file; the data is the eighth pair, read to the end of the body.
class CFLSaveDomainFileRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 217;
    static constexpr const char* kName = "funSaveDomainFile";

    CFLSaveDomainFileRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET | CFL_PACKET_WAIT_SMALL) {}

    int32_t BuildBody() { return Build(kBodyForm, this); }
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 8, Length::Stated);
    }
    uint32_t GetCount() const { return GetDataLen(); }

    uint32_t m_nSrcId = 0;
    uint32_t m_nSrcType = 0;
    uint32_t m_nServer = 0;
    uint32_t m_nType = 0;
    char m_szName[256] = {};
    char m_szAuthString[256] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLSaveDomainFileResponse : public CFLEmptyXmlResponseOf<CFLSaveDomainFileRequest::kOperation> {};

extern const CFLPacketDescriptor CFLAddPBNDeviceDescriptor;
extern const CFLPacketDescriptor CFLDeletePbnDeviceDescriptor;
extern const CFLPacketDescriptor CFLFUNPtsWorkNotifyDescriptor;
extern const CFLPacketDescriptor CFLFUNRegDevCompleteDescriptor;
extern const CFLPacketDescriptor CPtsRtpToPtsDescriptor;
extern const CFLPacketDescriptor CFL_FUN_WayDescriptor;
extern const CFLPacketDescriptor CFLSaveDomainFileDescriptor;
