/*
 * Maps a patrol address to its url-form body and pairs the request with a raw reply in the
 * descriptor.
 */
#include "cfl/further/CFLCUPatrolAddress.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCFLCUPatrolAddressFields[] = {
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "addressid", m_szAddressid),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "addressname", m_szAddressname),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "groupid", m_szGroupid),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "state", m_nState),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "opttype", m_nOpttype),
};

}  // namespace

// The scratch is smaller than some fields: "addressname=" takes 12 bytes, so a name of 181
// characters makes a pair of 193 and is refused, although the member can hold 255.
const CFLUrlForm CFLCUPatrolAddressRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolAddressFields, 192, 1024);

const CFLPacketDescriptor CFLCUPatrolAddressDescriptor =
    CFLDescribe<CFLCUPatrolAddressRequest, CFLCUPatrolAddressResponse>();
