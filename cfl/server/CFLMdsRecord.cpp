#include "cfl/server/CFLMdsRecord.h"

#include "wbl/str/DStr.h"

const CFLAttrField CFLMdsRecord::kAttrs[6] = {
    CFL_ATTR(CFLMdsRecord, "dbid", m_nDbId, CFLAttrKind::UInt32),
    CFL_ATTR(CFLMdsRecord, "devid", m_szDevId, CFLAttrKind::Text),
    CFL_ATTR(CFLMdsRecord, "mdsip", m_szMdsIp, CFLAttrKind::Text),
    CFL_ATTR(CFLMdsRecord, "mdsport", m_nMdsPort, CFLAttrKind::UInt32),
    CFL_ATTR(CFLMdsRecord, "username", m_szUserName, CFLAttrKind::Text),
    CFL_ATTR(CFLMdsRecord, "password", m_szPassword, CFLAttrKind::Text),
};

void CFLWipeMdsRecords(std::vector<CFLMdsRecord>& list)
{
    for (CFLMdsRecord& record : list)
        wbl::DStr::wipe(record.m_szPassword, sizeof(record.m_szPassword));
}
