#include "cfl/further/CFLCUNotifyMessage.h"

namespace {

using NotifyMessage = CFLCUNotifyMessageRequest;

const CFLUrlField kNotifyMessageFields[] = {
    CFL_URL_FIELD(NotifyMessage, "type", m_nType),
    CFL_URL_FIELD(NotifyMessage, "size", m_nDataLen),
    CFL_URL_CUSTOM("xml", CFLHeapUrlBody::WriteData<NotifyMessage>, CFLHeapUrlBody::ReadData<NotifyMessage>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUNotifyMessageRequest::kBodyForm = CFLMakeUrlForm(kNotifyMessageFields, 1024, 1024);

const CFLPacketDescriptor CFLCUNotifyMessageDescriptor =
    CFLDescribe<CFLCUNotifyMessageRequest, CFLCUNotifyMessageResponse>();
