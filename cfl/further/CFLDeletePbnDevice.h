#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

class CFLDeletePbnDeviceRequest : public CFLFurtherUrlRequest<CFLDeletePbnDeviceRequest> {
public:
    static constexpr uint32_t kOperation = 205;
    static constexpr const char* kName = "fundelPbnDevice";

    uint32_t m_nId = 0;
    static const CFLUrlForm kForm;
};

class CFLDeletePbnDeviceResponse : public CFLEmptyXmlResponseOf<CFLDeletePbnDeviceRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDeletePbnDeviceDescriptor;
