/*
 * Searches alarms one channel after another through the alarm component and watches each request
 * with a timer. Query copies the condition, registers its listener and sends the first page;
 * QueryNext asks for a later page or moves to the next channel. Both go through Send, which stores
 * the request's sequence number, and TakeAnswer compares an answer with that number to end the
 * watch. A tick that comes first asks the operator whether to wait on.
 */
#include "gui/common/query/QQueryAlarmImp.h"

#include "Src/msg/AlarmRecords.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "wbl/str/DStr.h"

#include <QTimer>
#include <QWidget>

namespace GXM {

QQueryAlarmImp::QQueryAlarmImp(QWidget* pPanel) : QQueryBaseImp(pPanel), m_pPanel(pPanel)
{
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kWatchMs);
    connect(m_pTimer, &QTimer::timeout, this, &QQueryAlarmImp::OnTimer);
}

QQueryAlarmImp::~QQueryAlarmImp()
{
    StopWatch();
}

// A changed alarm component ends the watch first: StopWatch must take the listener off the old
// component before m_pAlarm is overwritten.
int QQueryAlarmImp::SetComponents(IDeviceInfoComponent* pDeviceInfo, IAlarmAnalyse* pAlarm)
{
    // Each is kept as given: without device data every channel is asked for as plain.
    if (pAlarm != m_pAlarm)
        StopWatch();
    m_pDeviceInfo = pDeviceInfo;
    m_pAlarm = pAlarm;
    return pDeviceInfo == nullptr || pAlarm == nullptr ? -1 : 0;
}

QString QQueryAlarmImp::CurrentChannel() const
{
    return m_nChannel >= 0 && m_nChannel < m_channels.size() ? m_channels[m_nChannel] : QString();
}

int QQueryAlarmImp::DeviceKind(const QString& strChannelId) const
{
    DeviceInfo device;
    if (m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.toUtf8().constData(), device) != 0)
        return 1;
    return device.m_nDevType == kDevAlarmHost || device.m_nDevType == kDevDoor ? 2 : 1;
}

int QQueryAlarmImp::Query(const QueryCondition* pCondition)
{
    if (m_bBusy) {
        PageServicesOf(m_pPanel).Tell(m_pPanel, tr("Querying now, please reTry for a minute!"));
        return -1;
    }
    // As also gives null for a condition of another kind, so that ends in -2 too, before any state
    // of the earlier search is touched.
    const auto* pCond = As<AlarmQueryCondition>(pCondition, QueryCondition::kAlarm);
    if (pCond == nullptr)
        return -2;
    m_nChannel = 0;
    m_channels.clear();
    for (const std::string& strId : pCond->channelIds)
        m_channels.append(QString::fromStdString(strId));
    m_nAlarmType = pCond->nAlarmType;
    m_nStateMask = pCond->nStateMask;
    m_nBegin = pCond->nBegin;
    m_nEnd = pCond->nEnd;
    m_nSource = pCond->nSource;
    m_nSequence = kNoSequence;
    // Nothing is sent here, so the timer is not started and IsBusy stays false although the result
    // is 0.
    if (m_pAlarm == nullptr || m_channels.isEmpty())
        return 0;
    // The earlier listener is removed first, so repeating a search with the same one does not
    // register it twice.
    if (m_pListener != nullptr)
        m_pAlarm->RemoveListener(m_pListener);
    m_pListener = pCond->pListener;
    if (m_pListener != nullptr)
        m_pAlarm->AddListener(m_pListener);
    Send(0, DeviceKind(m_channels[0]));
    return 0;
}

int QQueryAlarmImp::QueryNext(int nStart)
{
    if (nStart < 0 || m_bBusy || m_pAlarm == nullptr || m_channels.isEmpty())
        return -1;
    // With three channels, index 0 moves to 1 and its first page is sent; index 2 is the last, so
    // 0 comes back with nothing sent.
    if (nStart == 0) {
        if (m_nChannel >= m_channels.size() - 1)
            return 0;
        ++m_nChannel;
    }
    // Later requests name the channel's own kind too: an alarm host later in the list is one.
    return Send(nStart, DeviceKind(m_channels[m_nChannel])) >= 0 ? 0 : -1;
}

int QQueryAlarmImp::Send(int nFirst, int nDeviceKind)
{
    RWSdk::AlarmQueryCondition request;
    wbl::DStr::strcpy_x(request.szChannelId, sizeof request.szChannelId,
                        m_channels[m_nChannel].toUtf8().constData());
    request.nStartTime = m_nBegin;
    request.nEndTime = m_nEnd;
    request.nAlarmLevel = m_nStateMask;
    request.nAlarmType = m_nAlarmType;
    request.nDevType = nDeviceKind;
    m_nFirst = nFirst;
    const int nSequence = m_pAlarm->QueryAlarm(&request, nFirst, kPageSize, "");
    // The SDK numbers its requests from 0.
    if (nSequence >= 0) {
        m_bBusy = true;
        m_nSequence = nSequence;
        m_pTimer->start();
    }
    return nSequence;
}

bool QQueryAlarmImp::TakeAnswer(int nSequence)
{
    // A number other than the outstanding one is refused and leaves the watch running. Clearing
    // m_nSequence below makes a repeated answer fail as well.
    if (nSequence < 0 || nSequence != m_nSequence)
        return false;
    m_bBusy = false;
    m_nSequence = kNoSequence;
    m_pTimer->stop();
    return true;
}

void QQueryAlarmImp::StopWatch()
{
    if (m_pAlarm != nullptr && m_pListener != nullptr)
        m_pAlarm->RemoveListener(m_pListener);
    m_pListener = nullptr;
    m_bBusy = false;
    m_nSequence = kNoSequence;
    m_pTimer->stop();
}

// m_nSequence is kept while the question is open, so TakeAnswer can still accept the answer. After
// Ok the timer, still running, asks again at a later tick.
void QQueryAlarmImp::OnTimer()
{
    if (!m_bBusy)
        return;
    // Further ticks while the question is open do nothing.
    m_bBusy = false;
    const Answer answer = PageServicesOf(m_pPanel).Ask(
        m_pPanel, tr("Query alarm timeout,are you sure to continue!"), Buttons::OkCancel);
    if (answer != Answer::Ok) {
        m_nSequence = kNoSequence;
        m_pTimer->stop();
        if (m_onGivenUp)
            m_onGivenUp();
        return;
    }
    // The answer may have come while the question was open.
    if (m_nSequence != kNoSequence)
        m_bBusy = true;
}

}  // namespace GXM
