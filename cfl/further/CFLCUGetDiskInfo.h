#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// The disks of a recording device.
class CFLCUGetDiskInfoRequest : public CFLFurtherUrlRequest<CFLCUGetDiskInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2076;
    static constexpr const char* kName = "CU_GetDiskInfo";

    char m_szDeviceId[64] = {};
    static const CFLUrlForm kForm;
};

struct CFLDiskRecord {
    uint32_t diskId = 0;
    uint32_t volume = 0;
    uint32_t freeSpace = 0;
    uint8_t diskState = 0;
    uint8_t diskNum = 0;
    uint8_t subareaNum = 0;
    uint8_t signal = 0;
};

// The "DiskInfo" document with one "Disk" per disk, built and read by the
// class.
class CFLCUGetDiskInfoResponse
    : public CFLRawResponseOf<CFLCUGetDiskInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL> {
public:
    // 0, or -1 when the document cannot be made.
    int32_t BuildBody();
    // Appends the disks: 0, or -1 for no text, a length below 1, or a
    // document without a "Disk" or with a "Disk" lacking an attribute (the
    // disks before it stay).
    int32_t ParseBody(const char* text, int32_t length);
    const char* GetBody() const { return m_strText.empty() ? nullptr : m_strText.c_str(); }
    int32_t GetBodyLen() const { return static_cast<int32_t>(m_strText.size()); }

    std::vector<CFLDiskRecord> m_disks;

private:
    std::string m_strText;
};

extern const CFLPacketDescriptor CFLCUGetDiskInfoDescriptor;
