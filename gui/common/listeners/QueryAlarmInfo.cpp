/*
 * Copies an alarm query message field by field into an object of its own, so the answer can be
 * kept after the SDK's call has returned. A null message leaves the object as the base class built
 * it.
 */
#include "gui/common/listeners/QueryAlarmInfo.h"

#include "gui/common/listeners/CopyHeader.h"

#include "wbl/str/DStr.h"

#include <algorithm>

namespace GXM {

QueryAlarmInfo::QueryAlarmInfo(const RWSdk::QueryAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return;
    CopyHeader(*this, *pMsg);
    wbl::DStr::strcpy_x(m_condition.szChannelId, sizeof(m_condition.szChannelId),
                        pMsg->m_condition.szChannelId);
    m_condition.nStartTime = pMsg->m_condition.nStartTime;
    m_condition.nEndTime = pMsg->m_condition.nEndTime;
    m_condition.nAlarmLevel = pMsg->m_condition.nAlarmLevel;
    m_condition.nSource = pMsg->m_condition.nSource;
    m_condition.nAlarmType = pMsg->m_condition.nAlarmType;
    m_condition.nDevType = pMsg->m_condition.nDevType;
    m_nFirstNo = pMsg->m_nFirstNo;
    m_nCount = pMsg->m_nCount;
    wbl::DStr::strcpy_x(m_szPlanName, sizeof(m_szPlanName), pMsg->m_szPlanName);
    m_nRecordCount = pMsg->m_nRecordCount;
    // Only records that are there are copied, at most the announced count.
    const size_t nCount = m_nRecordCount > 0 ? size_t(m_nRecordCount) : 0;
    // One list at most is filled, and ordinary alarms win over traffic alarms. With 50 records
    // announced and 20 present, 20 are copied; m_nRecordCount still says 50, so loops should go by
    // the vector's size.
    if (nCount != 0 && !pMsg->m_alarms.empty())
        m_alarms.assign(pMsg->m_alarms.begin(),
                        pMsg->m_alarms.begin() + std::min(nCount, pMsg->m_alarms.size()));
    else if (nCount != 0 && !pMsg->m_trafficAlarms.empty())
        m_trafficAlarms.assign(
            pMsg->m_trafficAlarms.begin(),
            pMsg->m_trafficAlarms.begin() + std::min(nCount, pMsg->m_trafficAlarms.size()));
}

}  // namespace GXM
