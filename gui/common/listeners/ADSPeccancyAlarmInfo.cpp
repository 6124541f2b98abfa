#include "gui/common/listeners/ADSPeccancyAlarmInfo.h"

#include "gui/common/listeners/CopyHeader.h"

#include "wbl/str/DStr.h"

#include <algorithm>

namespace GXM {

ADSPeccancyAlarmInfo::ADSPeccancyAlarmInfo(const RWSdk::ADSPeccancyAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return;
    CopyHeader(*this, *pMsg);
    m_nAreaId = pMsg->m_nAreaId;
    m_nAreaType = pMsg->m_nAreaType;
    m_nCurrentSpeed = pMsg->m_nCurrentSpeed;
    m_nLimitSpeed = pMsg->m_nLimitSpeed;
    wbl::DStr::strcpy_x(m_szDriverId, sizeof(m_szDriverId), pMsg->m_szDriverId);
    wbl::DStr::strcpy_x(m_szId, sizeof(m_szId), pMsg->m_szId);
    m_nAlarmType = pMsg->m_nAlarmType;
    m_nAlarmTime = pMsg->m_nAlarmTime;
    wbl::DStr::strcpy_x(m_szMessage, sizeof(m_szMessage), pMsg->m_szMessage);
    m_nDiffSpeed = pMsg->m_nDiffSpeed;
    m_nDiffAlarmTime = pMsg->m_nDiffAlarmTime;
    wbl::DStr::strcpy_x(m_szCode, sizeof(m_szCode), pMsg->m_szCode);
    wbl::DStr::strcpy_x(m_szLongitude, sizeof(m_szLongitude), pMsg->m_szLongitude);
    wbl::DStr::strcpy_x(m_szLatitude, sizeof(m_szLatitude), pMsg->m_szLatitude);
    wbl::DStr::strcpy_x(m_szDevName, sizeof(m_szDevName), pMsg->m_szDevName);
    wbl::DStr::strcpy_x(m_szAlarmId, sizeof(m_szAlarmId), pMsg->m_szAlarmId);
}

}  // namespace GXM
