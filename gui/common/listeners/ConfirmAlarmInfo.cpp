#include "gui/common/listeners/ConfirmAlarmInfo.h"

#include "gui/common/listeners/CopyHeader.h"

#include "wbl/str/DStr.h"

#include <algorithm>

namespace GXM {

ConfirmAlarmInfo::ConfirmAlarmInfo(const RWSdk::ConfirmAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return;
    CopyHeader(*this, *pMsg);
    const RWSdk::AlarmConfirmInfo& from = pMsg->m_info;
    wbl::DStr::strcpy_x(m_info.szChannelId, sizeof(m_info.szChannelId), from.szChannelId);
    m_info.nAlarmTime = from.nAlarmTime;
    m_info.nConfirmTime = from.nConfirmTime;
    m_info.nAlarmLevel = from.nAlarmLevel;
    m_info.nAlarmType = from.nAlarmType;
    wbl::DStr::strcpy_x(m_info.szMessage, sizeof(m_info.szMessage), from.szMessage);
    m_info.nStatus = from.nStatus;
    wbl::DStr::strcpy_x(m_info.szAlarmId, sizeof(m_info.szAlarmId), from.szAlarmId);
}

}  // namespace GXM
