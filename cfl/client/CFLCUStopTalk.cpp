#include "cfl/client/CFLCUStopTalk.h"

namespace {

const CFLUrlField kStopTalkFields[] = {
    CFL_URL_FIELD(CFLCUStopTalkRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUStopTalkRequest, "session", m_nSession),
    CFL_URL_FIELD(CFLCUStopTalkRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUStopTalkRequest, "channelno", m_nChannelNo),
};

}  // namespace

const CFLUrlForm CFLCUStopTalkRequest::kForm = CFLMakeUrlForm(kStopTalkFields, 192, 128);

const CFLPacketDescriptor CFLCUStopTalkDescriptor =
    CFLDescribe<CFLCUStopTalkRequest, CFLCUStopTalkResponse>();
