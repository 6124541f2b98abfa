#include "cfl/server/CFLIscsiRecords.h"

const CFLAttrField IscsiStorePlanEntry::kAttrs[14] = {
    CFL_ATTR(IscsiStorePlanEntry, "dbid", m_nDbId, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "devid", m_szDevId, CFLAttrKind::Text),
    CFL_ATTR(IscsiStorePlanEntry, "channelid", m_szChannelId, CFLAttrKind::Text),
    CFL_ATTR(IscsiStorePlanEntry, "enable", m_nEnable, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "startHour", m_nStartHour, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "startMins", m_nStartMins, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "startSec", m_nStartSec, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "endHour", m_nEndHour, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "endMins", m_nEndMins, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "endSec", m_nEndSec, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "week", m_szWeek, CFLAttrKind::Text),
    CFL_ATTR(IscsiStorePlanEntry, "assiststream", m_nAssistStream, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "prerectime", m_nPreRecTime, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiStorePlanEntry, "redundancy", m_nRedundancy, CFLAttrKind::UInt32),
};

const CFLAttrField IscsiBlockEntry::kAttrs[6] = {
    CFL_ATTR(IscsiBlockEntry, "id", m_nIdValue, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiBlockEntry, "streamid", m_nStreamId, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiBlockEntry, "recycleTimestamp", m_nRecycleTimestamp, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiBlockEntry, "beginTimestamp", m_nBeginTimestamp, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiBlockEntry, "endTimestamp", m_nEndTimestamp, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiBlockEntry, "isLocked", m_nIsLocked, CFLAttrKind::UInt32),
};

const CFLAttrField IscsiRunningRecordEntry::kAttrs[9] = {
    CFL_ATTR(IscsiRunningRecordEntry, "devid", m_szDevId, CFLAttrKind::Text),
    CFL_ATTR(IscsiRunningRecordEntry, "channelno", m_nChannelNo, CFLAttrKind::UInt16),
    CFL_ATTR(IscsiRunningRecordEntry, "streamtype", m_nStreamType, CFLAttrKind::UInt16),
    CFL_ATTR(IscsiRunningRecordEntry, "streamid", m_nStreamId, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiRunningRecordEntry, "begintime", m_nBeginTime, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiRunningRecordEntry, "endtime", m_nEndTime, CFLAttrKind::UInt32),
    CFL_ATTR(IscsiRunningRecordEntry, "diskuuid", m_szDiskUuid, CFLAttrKind::Text),
    CFL_ATTR(IscsiRunningRecordEntry, "filename", m_szFileName, CFLAttrKind::Text),
    CFL_ATTR(IscsiRunningRecordEntry, "totalsize", m_nTotalSize, CFLAttrKind::UInt32),
};
