#include "cfl/client/CFLAlarmQueryFields.h"

void CFLAlarmQueryFields::SetLevelFilter(uint64_t filter)
{
    if (filter == UINT64_MAX) {
        m_nAlarmLevel = 0;
        m_nHandle = -1;
        return;
    }
    uint32_t low = static_cast<uint32_t>(filter);
    m_nAlarmLevel = low;
    int32_t highest = 0;
    if (low != 0 && !(low & 0x80000000u)) {
        for (int32_t bit = 30; bit >= 0; --bit) {
            if (low & (1u << bit)) {
                highest = bit;
                break;
            }
        }
    }
    m_nHandle = highest + 1;
}
