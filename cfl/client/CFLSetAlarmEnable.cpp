#include "cfl/client/CFLSetAlarmEnable.h"

int32_t CFLSetAlarmEnableRequest::Encode()
{
    BuildRequestURI();
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLSetAlarmEnableRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

int32_t CFLSetAlarmEnableRequest::SetData(uint32_t size, const void* data)
{
    if (!data && size != 0)
        return -1;
    CFLSizeXmlBody::SetData(size, data);
    return BuildBody();
}

const CFLPacketDescriptor CFLSetAlarmEnableDescriptor =
    CFLDescribe<CFLSetAlarmEnableRequest, CFLSetAlarmEnableResponse>();
