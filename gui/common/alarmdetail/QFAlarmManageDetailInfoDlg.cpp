/*
 * Assembles the alarm detail window from a list, a play pane and a handling pane, and passes
 * alarms, query answers and settings between them. Init must supply the components first;
 * OpenAlarm then clears the panes, lists the linked cameras, shows the alarm and asks for its
 * records. Answers enter through OnQueryInfoNotify, wait in a list guarded by m_mutex, and reach
 * the list pane through a queued signal. The handling goes out as sgnAlarmDealWith and its outcome
 * comes back through OnConfirmAlarmResult. m_alarmInfo, the alarm now shown, decides which answers
 * and outcomes are accepted.
 */
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"

#include "gui/common/alarmdetail/AlarmCentrePanes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "client/media/IRecordAccessComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailDealWithDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"

namespace GXM {

QFAlarmManageDetailInfoDlg::QFAlarmManageDetailInfoDlg(QWidget* pParent, bool bCentre)
    : QBmpDialog(pParent), m_bCentre(bCentre)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    // The two forms differ in name, and with it in the sheet read at the end of the constructor;
    // the window title uses one text key for both.
    setObjectName(bCentre ? QStringLiteral("QAlarmManageDetailInfoDlg")
                          : QStringLiteral("QFAlarmManageDetailInfoDlg"));
    setWindowTitle(tr("QAlarmManageDetailInfoDlg"));
    setFixedSize(800, 700);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(8, 2, 8, 10);
    auto* pTitle = new QHBoxLayout;
    m_labelTitle = new QLabel(tr("Alarm detail"), this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setFixedHeight(20);
    // The skin draws the close button; it carries no text.
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(50, 23);
    m_btnClose->setToolTip(tr("Close"));
    pTitle->addWidget(m_labelTitle);
    pTitle->addStretch(1);
    pTitle->addWidget(m_btnClose);
    pOuter->addLayout(pTitle);
    pOuter->addSpacing(5);
    auto* pMiddle = new QHBoxLayout;
    // The members have the base types, so the rest of the window works with either form without
    // asking which one it has.
    m_pAlarmManageDetailListDlg =
        bCentre ? new QAlarmManageDetailListDlg(this) : new QFAlarmManageDetailListDlg(false, this);
    // The centre's list is wider than the 200 asked for: its record columns need the room.
    m_pAlarmManageDetailListDlg->setFixedWidth(bCentre ? 260 : 200);
    m_pAlarmManageDetailPlayDlg =
        bCentre ? new QAlarmManageDetailPlayDlg(this) : new QFAlarmManageDetailPlayDlg(false, this);
    pMiddle->addWidget(m_pAlarmManageDetailListDlg);
    pMiddle->addWidget(m_pAlarmManageDetailPlayDlg, 1);
    pOuter->addLayout(pMiddle, 1);
    m_pAlarmManageAlarmDealWithDlg =
        bCentre ? new QAlarmManageDetailDealWithDlg(this) : new QFAlarmManageDetailDealWithDlg(this);
    m_pAlarmManageAlarmDealWithDlg->setFixedHeight(130);
    // This number returns as the first argument of the pane's OK signal, so a receiver can tell
    // which window the handling came from.
    m_pAlarmManageAlarmDealWithDlg->SetDealWithSender(2);
    pOuter->addWidget(m_pAlarmManageAlarmDealWithDlg);

    connect(m_btnClose, &QPushButton::clicked, this, &QFAlarmManageDetailInfoDlg::OnClose);
    // Queued, so the slot runs in the window's own thread even when the signal is emitted from
    // another one. A direct connection would touch the list pane from the emitting thread.
    connect(this, &QFAlarmManageDetailInfoDlg::sgnHandleQueryAlarmRecordNotify, this,
            &QFAlarmManageDetailInfoDlg::OnHandleQueryAlarmRecordNotify, Qt::QueuedConnection);
    // The two panes do not call each other: what the play pane asks for goes to the list, and the
    // list answers with the camera or record file to open.
    connect(m_pAlarmManageDetailPlayDlg, &QFAlarmManageDetailPlayDlg::sgnShowTypeChanged,
            m_pAlarmManageDetailListDlg, &QFAlarmManageDetailListDlg::OnShowTypeChanged);
    connect(m_pAlarmManageDetailPlayDlg, &QFAlarmManageDetailPlayDlg::sgnStartPlay,
            m_pAlarmManageDetailListDlg, &QFAlarmManageDetailListDlg::OnStartPlay);
    // Direct, as is the record file's below: the play pane has handled the request by the time the
    // list's emit returns.
    connect(m_pAlarmManageDetailListDlg, &QFAlarmManageDetailListDlg::sgnOpenRealVideo,
            m_pAlarmManageDetailPlayDlg, &QFAlarmManageDetailPlayDlg::OnOpenRealVideo, Qt::DirectConnection);
    connect(m_pAlarmManageDetailListDlg, &QFAlarmManageDetailListDlg::sgnOpenRecordFile,
            m_pAlarmManageDetailPlayDlg, &QFAlarmManageDetailPlayDlg::OnOpenRecordFile, Qt::DirectConnection);
    connect(m_pAlarmManageDetailListDlg, &QFAlarmManageDetailListDlg::sgnResetPlayBtn,
            m_pAlarmManageDetailPlayDlg, &QFAlarmManageDetailPlayDlg::OnResetPlayBtn);
    // Signal to signal: the window passes the handling on unchanged and leaves the sending to
    // whoever is connected.
    connect(m_pAlarmManageAlarmDealWithDlg, &QFAlarmManageDetailDealWithDlg::sgnBtnOkClicked, this,
            &QFAlarmManageDetailInfoDlg::sgnAlarmDealWith);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

QFAlarmManageDetailInfoDlg::~QFAlarmManageDetailInfoDlg()
{
    // An answer still on its way reaches nothing here.
    if (m_pQueryComponent != nullptr)
        m_pQueryComponent->Forget(this);
    // Forget needs the query pointer, which Release sets to null, so this call has to come second.
    // The child panes still exist here; Qt deletes them only in the base class destructor.
    Release();
}

int QFAlarmManageDetailInfoDlg::Init(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                     IDeviceInfoComponent* pDeviceInfo, IPlaybackComponent* pPlayback,
                                     ITalkStreamComponent* pTalk, IRecordAccessComponent* pRecord,
                                     IPtzComponent* pPtz, QSnapPic* pSnap, CQueryImp* pQuery,
                                     IOprLogHandleComponent* pOprLog)
{
    // pSnap and pOprLog are not checked, so the window starts without them. A refusal comes before
    // anything is stored and leaves the window as it was.
    if (!pStream || !pRender || !pDeviceInfo || !pPlayback || !pTalk || !pRecord || !pPtz || !pQuery)
        return -1;
    m_pQueryComponent = pQuery;
    m_pDeviceInfo = pDeviceInfo;
    m_pAlarmManageDetailPlayDlg->Init(pStream, pRender, pDeviceInfo, pPlayback, pTalk, pRecord, pPtz, pSnap,
                                      pOprLog);
    m_pAlarmManageDetailListDlg->SetDeviceInfoComponent(pDeviceInfo);
    m_pRecordAccess = pRecord;
    // A limit given before Init could not be handed over then, as there was no component; it was
    // kept and is applied now.
    if (m_nRecordMaxSeconds > 0)
        m_pRecordAccess->SetRecordTime(m_nRecordMaxSeconds);
    return 0;
}

void QFAlarmManageDetailInfoDlg::Release()
{
    // The query may still hold this window for an answer: it calls nothing once detached.
    if (m_pQueryComponent)
        m_pQueryComponent->DetachComponent();
    // With the pointers null, ShowAlarmInfo sends no query, OpenAlarm looks up no links, and a
    // second Release skips the detach.
    m_pQueryComponent = nullptr;
    m_pDeviceInfo = nullptr;
    m_pRecordAccess = nullptr;
    m_pAlarmManageDetailPlayDlg->Release();
    m_pAlarmManageDetailListDlg->ClearDeviceInfoComponent();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listQueryResult.clear();
}

// Clears what belongs to the previous alarm, including answers not yet listed. Signals already
// queued for those answers still arrive; the slot finds the list empty and returns.
void QFAlarmManageDetailInfoDlg::ResetPanes()
{
    m_pAlarmManageDetailListDlg->ClearList();
    m_pAlarmManageDetailPlayDlg->StopAll();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listQueryResult.clear();
}

int QFAlarmManageDetailInfoDlg::SetLinkChannels(const std::vector<std::string>& channelIds)
{
    return m_pAlarmManageDetailListDlg->SetLinkChannels(channelIds);
}

void QFAlarmManageDetailInfoDlg::ShowAlarmInfo(const AlarmDetailInfo& alarm)
{
    // Stored before the query is sent, because answers are matched against m_alarmInfo. An alarm
    // without an id is shown but not queried.
    m_alarmInfo = alarm;
    m_pAlarmManageDetailListDlg->SetBaseInfo(m_alarmInfo);
    m_pAlarmManageAlarmDealWithDlg->SetAlarmInfo(m_alarmInfo);
    if (m_pQueryComponent && !m_alarmInfo.strAlarmId.empty())
        m_pQueryComponent->QueryAlarmRecord(m_alarmInfo.strAlarmId.c_str(), this);
}

void QFAlarmManageDetailInfoDlg::OpenAlarm(const AlarmDetailInfo& alarm)
{
    // The reset has to come before the links and records are added, or it would wipe them out
    // again.
    ResetPanes();
    std::vector<std::string> links = alarm.linkRes;
    // A zone or a door of the alarm-host and door lists: the cameras the platform links to it too.
    std::list<std::string> linked;
    // The alarm's own links keep their place and only new ones are appended: with A, B in the
    // alarm and B, C from the platform, the list gets A, B, C. If the lookup returns anything but
    // 0, the alarm's own links are used alone.
    if (!m_bCentre && m_pDeviceInfo && !alarm.strChnId.empty() &&
        m_pDeviceInfo->GetLinkResource(alarm.strChnId.c_str(), linked) == 0)
        for (const std::string& id : linked)
            if (std::find(links.begin(), links.end(), id) == links.end())
                links.push_back(id);
    SetLinkChannels(links);
    ShowAlarmInfo(alarm);
    show();
    raise();
}

// Touches no widget, so it can run outside the window's thread. The set is copied because the slot
// runs later, when pSet may no longer be valid.
void QFAlarmManageDetailInfoDlg::OnQueryInfoNotify(const QueryRecFileSet_t* pSet)
{
    if (!pSet)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listQueryResult.push_back(*pSet);
    }
    // Emitted after the lock is released, once for each set stored; the slot takes one set per
    // signal.
    emit sgnHandleQueryAlarmRecordNotify();
}

void QFAlarmManageDetailInfoDlg::OnHandleQueryAlarmRecordNotify()
{
    QueryRecFileSet_t set;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_listQueryResult.empty())
            return;
        // The set is moved out under the lock and listed after it is released, so a new answer
        // does not wait while the list pane is filled.
        set = std::move(m_listQueryResult.front());
        m_listQueryResult.pop_front();
    }
    for (const QueryRecFileChannel& channel : set.channels) {
        // An answer about an alarm shown before is not listed under this one.
        if (channel.nResult != 0 || channel.strChannelId != m_alarmInfo.strAlarmId)
            continue;
        // The query was made by alarm id, so the answer's channel id holds that id. The record is
        // therefore listed under the alarm's own channel, m_alarmInfo.strChnId.
        for (const RWSdk::RecordQueryItem& item : channel.records)
            m_pAlarmManageDetailListDlg->AddRecordFile({m_alarmInfo.strChnId, item});
    }
}

void QFAlarmManageDetailInfoDlg::OnConfirmAlarmResult(const std::string& strAlarmId, int nState,
                                                      const QString& strIdea, int nResult)
{
    // An outcome for an alarm no longer shown, or a failed one, changes nothing: the pane keeps
    // what the user entered and can be sent again.
    if (strAlarmId != m_alarmInfo.strAlarmId || nResult != 0)
        return;
    m_alarmInfo.nDealState = nState;
    m_alarmInfo.strDealText = strIdea.toStdString();
    // Loads the confirmed state and idea back into the pane, replacing whatever was typed there
    // since OK was pressed.
    m_pAlarmManageAlarmDealWithDlg->SetAlarmInfo(m_alarmInfo);
    // The alarm centre tells the outcome itself, once.
    if (!m_bCentre)
        PageServicesOf(this).Notify(tr("Alarm process successfully!"));
}

void QFAlarmManageDetailInfoDlg::OnChangeDevice(const char* pszDeviceId, int nKind)
{
    m_pAlarmManageDetailPlayDlg->OnChangeDevice(pszDeviceId, nKind);
}

void QFAlarmManageDetailInfoDlg::SetWndTitle(const QString& strTitle)
{
    m_pAlarmManageDetailPlayDlg->SetWndTitle(strTitle);
}

void QFAlarmManageDetailInfoDlg::SetWndCtrlParam(int nValue)
{
    m_pAlarmManageDetailPlayDlg->SetWndCtrlParam(nValue);
}

void QFAlarmManageDetailInfoDlg::SwitchStream(int nStreamType)
{
    m_pAlarmManageDetailPlayDlg->SwitchStream(nStreamType);
}

void QFAlarmManageDetailInfoDlg::SetWndFlagA(bool bFlag)
{
    m_pAlarmManageDetailPlayDlg->SetWndFlagA(bFlag);
}

void QFAlarmManageDetailInfoDlg::SetWndFlagB(bool bFlag)
{
    m_pAlarmManageDetailPlayDlg->SetWndFlagB(bFlag);
}

void QFAlarmManageDetailInfoDlg::SetAutoStreamType(bool bAuto)
{
    m_pAlarmManageDetailPlayDlg->SetAutoStreamType(bAuto);
}

void QFAlarmManageDetailInfoDlg::SetWndExtra(void* pValue)
{
    m_pAlarmManageDetailPlayDlg->SetWndExtra(pValue);
}

int QFAlarmManageDetailInfoDlg::SetStreamParam(int nValue)
{
    return m_pAlarmManageDetailPlayDlg ? m_pAlarmManageDetailPlayDlg->SetStreamParam(nValue) : -1;
}

void QFAlarmManageDetailInfoDlg::OnClose()
{
    // Hiding does not stop the streams, so they are stopped first. The window itself is kept, and
    // OpenAlarm can show it again.
    m_pAlarmManageDetailPlayDlg->StopAll();
    hide();
}

int QFAlarmManageDetailInfoDlg::SetTalkEntity(RWSdk::IRWSDKEntity* pEntity)
{
    return m_pAlarmManageDetailPlayDlg ? m_pAlarmManageDetailPlayDlg->SetTalkEntity(pEntity) : -1;
}

void QFAlarmManageDetailInfoDlg::SetRecordPath(const QString& strPath)
{
    if (m_pAlarmManageDetailPlayDlg)
        m_pAlarmManageDetailPlayDlg->SetRecordPath(strPath);
}

void QFAlarmManageDetailInfoDlg::SetRecordMaxTime(int nSeconds)
{
    // Zero or less is ignored and keeps the limit set before. A valid one is stored even when a
    // component is present, so that a later Init can apply it again.
    if (nSeconds <= 0)
        return;
    m_nRecordMaxSeconds = nSeconds;
    if (m_pRecordAccess)
        m_pRecordAccess->SetRecordTime(nSeconds);
}

}  // namespace GXM
