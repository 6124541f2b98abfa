#include "cfl/client/CFLCUDeviceStatusVolume.h"

int32_t CFLCUDeviceStatusVolumeRequest::Encode()
{
    // The request line names the operation like every other request, so the
    // message stays well-formed HTTP.
    BuildRequestURI();
    m_body[0] = '\0';
    m_nBodyLength = 0;
    m_nContentLength = 0;
    m_nContentType = HTTP_CONTENT_NONE;
    m_szContentType[0] = '\0';
    return SerializeMessage();
}

int32_t CFLCUDeviceStatusVolumeRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

const CFLPacketDescriptor CFLCUDeviceStatusVolumeDescriptor =
    CFLDescribe<CFLCUDeviceStatusVolumeRequest, CFLCUDeviceStatusVolumeResponse>();
