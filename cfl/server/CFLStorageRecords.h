#pragma once

#include <cstdint>
#include <vector>

#include "cfl/server/CFLXmlRecords.h"

// The records of the storage-server lists, one element each.

// "ESSList": an ESS server with its log-in.
struct CFLEssRecord {
    uint32_t m_nEssNo = 0;
    char m_szEssIp[64] = {};
    uint32_t m_nEssPort = 0;
    char m_szUserName[32] = {};
    char m_szPassword[32] = {};

    static const CFLAttrField kAttrs[5];
};

// "List" of a "STREAM" element: a stream of a device channel.
struct CFLStreamRecord {
    uint32_t m_nStreamId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nStreamType = 0;

    static const CFLAttrField kAttrs[4];
};

// "List" of a "BLOCK" element: a stored block. The last three values are
// written unsigned and read back signed, as the peers do.
struct CFLBlockRecord {
    uint32_t m_nIdValue = 0;
    uint32_t m_nStreamId = 0;
    uint32_t m_nRecycleTimestamp = 0;
    uint32_t m_nBeginTimestamp = 0;
    uint32_t m_nEndTimestamp = 0;
    uint32_t m_nIsLocked = 0;

    static const CFLAttrField kAttrs[6];
};

void CFLWipeEssRecords(std::vector<CFLEssRecord>& list);
