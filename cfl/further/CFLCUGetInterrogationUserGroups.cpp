#include "cfl/further/CFLCUGetInterrogationUserGroups.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUGetInterrogationUserGroupsFields[] = {
    CFL_URL_FIELD(CFLCUGetInterrogationUserGroupsRequest, "m_userId", m_nUserId),
    CFL_URL_FIELD(CFLCUGetInterrogationUserGroupsRequest, "m_role", m_nRole),
};

}  // namespace

const CFLUrlForm CFLCUGetInterrogationUserGroupsRequest::kForm =
    CFLMakeUrlForm(kCFLCUGetInterrogationUserGroupsFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUGetInterrogationUserGroupsDescriptor =
    CFLDescribe<CFLCUGetInterrogationUserGroupsRequest, CFLCUGetInterrogationUserGroupsResponse>();
