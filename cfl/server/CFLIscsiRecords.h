#pragma once

#include <cstdint>

#include "cfl/server/CFLXmlRecords.h"

// The records of the iSCSI storage lists, one element each.

// "StoreList": one entry of an iSCSI store plan.
struct IscsiStorePlanEntry {
    uint32_t m_nDbId = 0;
    char m_szDevId[64] = {};
    char m_szChannelId[64] = {};
    uint32_t m_nEnable = 0;
    uint32_t m_nStartHour = 0;
    uint32_t m_nStartMins = 0;
    uint32_t m_nStartSec = 0;
    uint32_t m_nEndHour = 0;
    uint32_t m_nEndMins = 0;
    uint32_t m_nEndSec = 0;
    char m_szWeek[64] = {};
    uint32_t m_nAssistStream = 0;
    uint32_t m_nPreRecTime = 0;
    uint32_t m_nRedundancy = 0;

    static const CFLAttrField kAttrs[14];
};

// "List" of a "BLOCK" element of an iSCSI playback, every value unsigned.
struct IscsiBlockEntry {
    uint32_t m_nIdValue = 0;
    uint32_t m_nStreamId = 0;
    uint32_t m_nRecycleTimestamp = 0;
    uint32_t m_nBeginTimestamp = 0;
    uint32_t m_nEndTimestamp = 0;
    uint32_t m_nIsLocked = 0;

    static const CFLAttrField kAttrs[6];
};

// "ISCSIList": a recording in progress.
struct IscsiRunningRecordEntry {
    char m_szDevId[64] = {};
    uint16_t m_nChannelNo = 0;
    uint16_t m_nStreamType = 0;
    uint32_t m_nStreamId = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    char m_szDiskUuid[128] = {};
    char m_szFileName[256] = {};
    uint32_t m_nTotalSize = 0;

    static const CFLAttrField kAttrs[9];
};
