/*
 * Binds the single "ResURL" pair of the resource request and pairs the request with its body-less
 * response.
 */
#include "cfl/client/CFLGetResource.h"

namespace {

const CFLUrlField kGetResourceFields[] = {
    CFL_URL_FIELD(CFLGetResourceRequest, "ResURL", m_strResURL),
};

}  // namespace

// Of the 384 bytes, "ResURL=" takes 7 and the closing zero 1, which leaves 376.
const CFLUrlForm CFLGetResourceRequest::kForm = CFLMakeUrlForm(kGetResourceFields, 384);

const CFLPacketDescriptor CFLGetResourceDescriptor =
    CFLDescribe<CFLGetResourceRequest, CFLGetResourceResponse>();
