/*
 * Supplies the table of record fields that the request's BuildBody and ParseBody work from, and
 * the descriptor of the operation.
 */
#include "cfl/further/CFLCUPatrolMapGroups.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

// "count" and "data" are not listed because they follow the record's pairs. These 7 entries and
// those two give the 9 that ParseBody passes, so a new entry here needs that number raised.
const CFLUrlField kCFLCUPatrolMapGroupsFields[] = {
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "mapgroupsid", m_szMapgroupsid),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "mapgroupsname", m_szMapgroupsname),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "maprootpath", m_szMaprootpath),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "mappath", m_szMappath),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "opttype", m_nOpttype),
};

}  // namespace

const CFLUrlForm CFLCUPatrolMapGroupsRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolMapGroupsFields, 1024, 1024);

const CFLPacketDescriptor CFLCUPatrolMapGroupsDescriptor =
    CFLDescribe<CFLCUPatrolMapGroupsRequest, CFLCUPatrolMapGroupsResponse>();
