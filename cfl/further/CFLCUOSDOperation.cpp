/*
 * Maps an OSD template request to its url-form body and pairs it with its reply in a descriptor.
 * Table order is body order, so an entry added after "memo" would change how the body ends.
 */
#include "cfl/further/CFLCUOSDOperation.h"

namespace {

const CFLUrlField kCUOSDOperationFields[] = {
    CFL_URL_FIELD(CFLCUOSDOperationRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUOSDOperationRequest, "tgID", m_nTgID),
    CFL_URL_FIELD(CFLCUOSDOperationRequest, "name", m_strName),
    CFL_URL_FIELD(CFLCUOSDOperationRequest, "msgtype", m_nMsgType),
    CFL_URL_FIELD(CFLCUOSDOperationRequest, "content", m_strContent),
    CFL_URL_FIELD(CFLCUOSDOperationRequest, "memo", m_strMemo),
};

}  // namespace

// The strings have no length limit of their own, so the 1024-byte scratch is what bounds a written
// pair.
const CFLUrlForm CFLCUOSDOperationRequest::kForm = CFLMakeUrlForm(kCUOSDOperationFields, 1024, 1024);

const CFLPacketDescriptor CFLCUOSDOperationDescriptor =
    CFLDescribe<CFLCUOSDOperationRequest, CFLCUOSDOperationResponse>();
