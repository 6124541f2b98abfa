/*
 * Copies an alarm picture message into an object of its own, each text with the size of its
 * destination buffer; a null message leaves the object as the base built it.
 */
#include "gui/common/listeners/QueryIvsbAlarmPicInfo.h"

#include "gui/common/listeners/CopyHeader.h"

#include "wbl/str/DStr.h"

#include <algorithm>

namespace GXM {

QueryIvsbAlarmPicInfo::QueryIvsbAlarmPicInfo(const RWSdk::QueryIvsbAlarmPicMsg* pMsg)
{
    if (pMsg == nullptr)
        return;
    CopyHeader(*this, *pMsg);
    m_nOperation = pMsg->m_nOperation;
    wbl::DStr::strcpy_x(m_szText, sizeof(m_szText), pMsg->m_szText);
    wbl::DStr::strcpy_x(m_szRemotePath, sizeof(m_szRemotePath), pMsg->m_szRemotePath);
    wbl::DStr::strcpy_x(m_szLocalPath, sizeof(m_szLocalPath), pMsg->m_szLocalPath);
}

}  // namespace GXM
