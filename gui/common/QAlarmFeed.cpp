#include "gui/common/QAlarmFeed.h"

#include <cstring>

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "client/components/IAlarmAnalyse.h"

namespace GXM {

namespace {
QString Field(const char* pszText, size_t nSize)
{
    return QString::fromUtf8(pszText, static_cast<int>(strnlen(pszText, nSize)));
}
}  // namespace

QAlarmFeed::QAlarmFeed(int nFirstType, int nLastType, QObject* pParent)
    : QObject(pParent), m_nFirst(nFirstType), m_nLast(nLastType)
{
    qRegisterMetaType<AlarmReportCopy>("GXM::AlarmReportCopy");
    qRegisterMetaType<AlarmConfirmCopy>("GXM::AlarmConfirmCopy");
}

QAlarmFeed::~QAlarmFeed()
{
    Stop();
}

int QAlarmFeed::Start(IAlarmAnalyse* pAlarm)
{
    Stop();
    if (!pAlarm)
        return -1;
    m_pAlarm = pAlarm;
    return m_pAlarm->AddListener(this);
}

void QAlarmFeed::Stop()
{
    // Returns once no call of the analysis to this feed runs.
    if (m_pAlarm)
        m_pAlarm->RemoveListener(this);
    m_pAlarm = nullptr;
}

int QAlarmFeed::OnADSReportAlarm(RWSdk::ADSReportAlarmMsg* pMsg)
{
    if (!pMsg || !Takes(pMsg->m_nAlarmType))
        return 0;
    AlarmReportCopy copy;
    copy.strChannelId = Field(pMsg->m_szChannelId, sizeof pMsg->m_szChannelId);
    copy.strSourceName = Field(pMsg->m_szChannelName, sizeof pMsg->m_szChannelName);
    copy.strKey = Field(pMsg->m_szAlarmId, sizeof pMsg->m_szAlarmId);
    copy.strMessage = Field(pMsg->m_szMessage, sizeof pMsg->m_szMessage);
    copy.nAlarmType = pMsg->m_nAlarmType;
    copy.nAlarmFlag = pMsg->m_nStatus;
    copy.nLevel = pMsg->m_nAlarmLevel;
    copy.nAlarmTime = pMsg->m_nAlarmTime;
    emit sgnReport(copy);
    return 0;
}

int QAlarmFeed::OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* pMsg)
{
    // A confirmation of another page's alarm types never reaches this page's list.
    if (!pMsg || !Takes(pMsg->m_info.nAlarmType))
        return -1;
    const RWSdk::AlarmConfirmInfo& info = pMsg->m_info;
    AlarmConfirmCopy copy;
    copy.nResult = pMsg->m_nResult;
    copy.nSequence = pMsg->m_nSequence;
    copy.strChannelId = Field(info.szChannelId, sizeof info.szChannelId);
    copy.strKey = Field(info.szAlarmId, sizeof info.szAlarmId);
    copy.strText = Field(info.szMessage, sizeof info.szMessage);
    copy.nAlarmTime = info.nAlarmTime;
    copy.nHandleTime = info.nConfirmTime;
    copy.nStateBit = info.nAlarmLevel;
    copy.nAlarmType = info.nAlarmType;
    copy.nAlarmFlag = info.nStatus;
    emit sgnConfirm(copy);
    return 0;
}

}  // namespace GXM
