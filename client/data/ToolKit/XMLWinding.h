#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

namespace RWSdkToolKit {

// One record of the winding report text.
struct WindingRecord {
    char m_szChnlId[64] = {};
    int32_t m_nDriveWayId = 0;
    int32_t m_nWindingId = 0;
    char m_szAlarmTime[32] = {};
    int32_t m_nStatus = 0;
};

// Reads the winding report text (root "WindingInfo") and keeps its records.
class XMLWinding {
public:
    virtual ~XMLWinding() = default;
    // 0, 2 without "WindingInfo", 8 when the file cannot be loaded. Appends.
    virtual int LoadWindingFile(const char* path);
    virtual int WindingReserved(void*) { return 0; }
    // Parses the buffer in place after emptying the list: 0, 2, or 3 for a parse error.
    virtual int LoadWindingBuffer(char* buffer, size_t length);
    virtual std::list<WindingRecord>* GetWindingList() { return &m_records; }

private:
    std::list<WindingRecord> m_records;
};

}  // namespace RWSdkToolKit
