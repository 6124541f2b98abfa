#include "cfl/server/CFLStorageRecords.h"

#include "wbl/str/DStr.h"

const CFLAttrField CFLEssRecord::kAttrs[5] = {
    CFL_ATTR(CFLEssRecord, "essno", m_nEssNo, CFLAttrKind::UInt32),
    CFL_ATTR(CFLEssRecord, "essip", m_szEssIp, CFLAttrKind::Text),
    CFL_ATTR(CFLEssRecord, "essport", m_nEssPort, CFLAttrKind::UInt32),
    CFL_ATTR(CFLEssRecord, "username", m_szUserName, CFLAttrKind::Text),
    CFL_ATTR(CFLEssRecord, "password", m_szPassword, CFLAttrKind::Text),
};

const CFLAttrField CFLStreamRecord::kAttrs[4] = {
    CFL_ATTR(CFLStreamRecord, "streamid", m_nStreamId, CFLAttrKind::UInt32),
    CFL_ATTR(CFLStreamRecord, "devid", m_szDevId, CFLAttrKind::Text),
    CFL_ATTR(CFLStreamRecord, "channelno", m_nChannelNo, CFLAttrKind::UInt32),
    CFL_ATTR(CFLStreamRecord, "streamtype", m_nStreamType, CFLAttrKind::UInt32),
};

const CFLAttrField CFLBlockRecord::kAttrs[6] = {
    CFL_ATTR(CFLBlockRecord, "id", m_nIdValue, CFLAttrKind::UInt32),
    CFL_ATTR(CFLBlockRecord, "streamid", m_nStreamId, CFLAttrKind::UInt32),
    CFL_ATTR(CFLBlockRecord, "recycleTimestamp", m_nRecycleTimestamp, CFLAttrKind::UInt32),
    CFL_ATTR(CFLBlockRecord, "beginTimestamp", m_nBeginTimestamp, CFLAttrKind::SignedRead),
    CFL_ATTR(CFLBlockRecord, "endTimestamp", m_nEndTimestamp, CFLAttrKind::SignedRead),
    CFL_ATTR(CFLBlockRecord, "isLocked", m_nIsLocked, CFLAttrKind::SignedRead),
};

void CFLWipeEssRecords(std::vector<CFLEssRecord>& list)
{
    for (CFLEssRecord& record : list)
        wbl::DStr::wipe(record.m_szPassword, sizeof(record.m_szPassword));
}
