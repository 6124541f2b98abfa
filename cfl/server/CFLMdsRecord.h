#pragma once

#include <cstdint>
#include <vector>

#include "cfl/server/CFLXmlRecords.h"

// One entry of an MDS list: a device and the MDS server that serves it,
// with the log-in for that server.
struct CFLMdsRecord {
    uint32_t m_nDbId = 0;
    char m_szDevId[64] = {};
    char m_szMdsIp[64] = {};
    uint32_t m_nMdsPort = 0;
    char m_szUserName[64] = {};
    char m_szPassword[64] = {};

    // The "MDSList" attributes, in the order written.
    static const CFLAttrField kAttrs[6];
};

// Clears the passwords of a list.
void CFLWipeMdsRecords(std::vector<CFLMdsRecord>& list);
