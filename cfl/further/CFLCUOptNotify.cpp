/*
 * Maps a notice made up of texts alone to its url-form body and joins it with an empty reply in
 * the descriptor. Even the user id and the time are strings, so their digits travel exactly as the
 * caller set them.
 */
#include "cfl/further/CFLCUOptNotify.h"

namespace {

const CFLUrlField kOptNotifyFields[] = {
    CFL_URL_FIELD(CFLCUOptNotifyRequest, "userId", m_strUserId),
    CFL_URL_FIELD(CFLCUOptNotifyRequest, "time", m_strTime),
    CFL_URL_FIELD(CFLCUOptNotifyRequest, "type", m_strType),
    CFL_URL_FIELD(CFLCUOptNotifyRequest, "channelid", m_strChannelId),
    CFL_URL_FIELD(CFLCUOptNotifyRequest, "ip", m_strIp),
    CFL_URL_FIELD(CFLCUOptNotifyRequest, "msg1", m_strMsg1),
};

}  // namespace

// Every pair is written whole (no scratch), read through a 1024-byte piece.
const CFLUrlForm CFLCUOptNotifyRequest::kForm = CFLMakeUrlForm(kOptNotifyFields, 0, 1024);

const CFLPacketDescriptor CFLCUOptNotifyDescriptor =
    CFLDescribe<CFLCUOptNotifyRequest, CFLCUOptNotifyResponse>();
