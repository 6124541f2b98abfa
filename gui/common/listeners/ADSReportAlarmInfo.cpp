#include "gui/common/listeners/ADSReportAlarmInfo.h"

#include "gui/common/listeners/CopyHeader.h"

#include "wbl/str/DStr.h"

#include <algorithm>

namespace GXM {

ADSReportAlarmInfo::ADSReportAlarmInfo(const RWSdk::ADSReportAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return;
    CopyHeader(*this, *pMsg);
    wbl::DStr::strcpy_x(m_szChannelId, sizeof(m_szChannelId), pMsg->m_szChannelId);
    wbl::DStr::strcpy_x(m_szDeviceName, sizeof(m_szDeviceName), pMsg->m_szDeviceName);
    wbl::DStr::strcpy_x(m_szChannelName, sizeof(m_szChannelName), pMsg->m_szChannelName);
    m_nAlarmType = pMsg->m_nAlarmType;
    m_nStatus = pMsg->m_nStatus;
    m_nAlarmTime = pMsg->m_nAlarmTime;
    m_nDeviceType = pMsg->m_nDeviceType;
    wbl::DStr::strcpy_x(m_szCoding, sizeof(m_szCoding), pMsg->m_szCoding);
    m_nAlarmLevel = pMsg->m_nAlarmLevel;
    wbl::DStr::strcpy_x(m_szMessage, sizeof(m_szMessage), pMsg->m_szMessage);
    wbl::DStr::strcpy_x(m_szAlarmId, sizeof(m_szAlarmId), pMsg->m_szAlarmId);
    if (!pMsg->m_strData.empty() && pMsg->m_nDataLength != 0) {
        m_strData = pMsg->m_strData;
        m_nDataLength = pMsg->m_nDataLength;
    }
    if (!pMsg->m_strPicture.empty() && pMsg->m_nPictureLength != 0) {
        m_strPicture = pMsg->m_strPicture;
        m_nPictureLength = pMsg->m_nPictureLength;
    }
}

}  // namespace GXM
