#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "cfl/further/CFLFurtherPacket.h"

struct CFLModifiedDevice {
    char id[32] = {};
    char name[256] = {};
    char desc[256] = {};
    char manufac[64] = {};
    char username[64] = {};
    char password[64] = {};
    char ip[64] = {};
    int32_t port = 0;
    int32_t type = 0;
    char model[32] = {};
    int32_t channels = 0;
    int32_t alarms = 0;
    uint32_t devDBId = 0;
    int32_t status = 0;
    char orgCoding[64] = {};
    int32_t loginType = 0;
    char phyIp[64] = {};
    int32_t phyPort = 0;
    char regId[128] = {};
    uint32_t serverId = 0;
    int32_t assistStream = 0;
    char encode[32] = {};
};

struct CFLModifiedChannel {
    uint32_t dbid = 0;
    char channelid[32] = {};
    char title[256] = {};
    int32_t type = 0;
    int32_t channelno = 0;
    char devId[32] = {};
    int32_t domainid = 0;
    char description[256] = {};
    char mcddeviceid[32] = {};
    int32_t status = 0;
    char gps[100] = {};
    char attr[200] = {};
    int32_t isuse = 0;
    char sonattr[20] = {};
    int32_t op = 0;
};

// A device and its channels added, changed or removed: "xml=" and a
// "device" document with one "channel" child per channel. The document
// holds the device password: the packet wipes its copies.
class CFLCUDeviceModifyMessageRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 1027;
    static constexpr const char* kName = "cuDeviceModifyMessage";

    CFLCUDeviceModifyMessageRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_WAIT_SMALL)
    {
        m_nUnit = 7;
    }
    ~CFLCUDeviceModifyMessageRequest() override;

    // 0, or -1 without a device record.
    int32_t BuildBody();
    // 0, or -2 without an "xml=" key or a document element.
    int32_t ParseBody(const char* text, int32_t length);
    const char* GetBody() const { return m_strWritten.c_str(); }
    int32_t GetBodyLen() const { return static_cast<int32_t>(m_strWritten.size()); }

    int32_t m_nOp = 0;
    std::unique_ptr<CFLModifiedDevice> m_pDevice;
    std::map<int32_t, CFLModifiedChannel> m_channels;

private:
    std::string m_strWritten;
};

class CFLCUDeviceModifyMessageResponse
    : public CFLEmptyXmlResponseOf<CFLCUDeviceModifyMessageRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUDeviceModifyMessageDescriptor;
