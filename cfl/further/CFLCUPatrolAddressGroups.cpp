/*
 * Maps a group of patrol addresses to its url-form body and pairs the request with a raw reply in
 * the descriptor.
 */
#include "cfl/further/CFLCUPatrolAddressGroups.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCFLCUPatrolAddressGroupsFields[] = {
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "groupid", m_szGroupid),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "groupname", m_szGroupname),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "picrootpath", m_szPicrootpath),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "opttype", m_nOpttype),
};

}  // namespace

// The scratch, not the member size, limits the longer texts: "groupname=" takes 10 bytes, so a
// name of 183 characters already makes 193. "picrootpath" always fits, at 75 bytes at most.
const CFLUrlForm CFLCUPatrolAddressGroupsRequest::kForm =
    CFLMakeUrlForm(kCFLCUPatrolAddressGroupsFields, 192, 1024);

const CFLPacketDescriptor CFLCUPatrolAddressGroupsDescriptor =
    CFLDescribe<CFLCUPatrolAddressGroupsRequest, CFLCUPatrolAddressGroupsResponse>();
