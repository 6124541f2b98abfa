#include "cfl/further/CFLTransportJsonStream.h"

namespace {

constexpr uint32_t kStreamAbsent = CFL_URL_ZERO_IF_ABSENT;

const CFLUrlField kTransportJsonStreamFields[] = {
    CFL_URL_FIELD_F(CFLTransportJsonStreamRequest, "clientId", m_nClientId, kStreamAbsent),
    CFL_URL_FIELD_F(CFLTransportJsonStreamRequest, "channelId", m_nChannelId, kStreamAbsent | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLTransportJsonStreamRequest, "deviceId", m_szDeviceId, kStreamAbsent),
    CFL_URL_FIELD_F(CFLTransportJsonStreamRequest, "cameraId", m_szCameraId, kStreamAbsent),
    CFL_URL_FIELD_F(CFLTransportJsonStreamRequest, "content", m_szContent, kStreamAbsent),
};

const CFLUrlField kTransportJsonStreamAnswer[] = {
    CFL_URL_FIELD_F(CFLTransportJsonStreamResponse, "content", m_szContent, kStreamAbsent),
};

}  // namespace

// Every pair is written whole; a body is read in pieces as long as the body
// buffer.
const CFLUrlForm CFLTransportJsonStreamRequest::kForm =
    CFLMakeUrlForm(kTransportJsonStreamFields, 0, HTTPCommon::kBodySize + 1, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLTransportJsonStreamResponse::kForm =
    CFLMakeUrlForm(kTransportJsonStreamAnswer, 0, HTTPCommon::kBodySize + 1, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLTransportJsonStreamDescriptor =
    CFLDescribe<CFLTransportJsonStreamRequest, CFLTransportJsonStreamResponse>();
