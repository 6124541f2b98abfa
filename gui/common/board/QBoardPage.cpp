#include "gui/common/board/QBoardPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QSideSplitter.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/board/QBoardAlarmPane.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/popupvideo/LinkedCameras.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"

namespace GXM {

QBoardPage::QBoardPage(const BoardKinds& kinds, QWidget* pParent) : QWidget(pParent), m_kinds(kinds)
{
    const auto queued = Qt::QueuedConnection;
    connect(this, &QBoardPage::sgnDevStatusChange, this, &QBoardPage::HandleDevStatusChange, queued);
    connect(this, &QBoardPage::sgnChnStatusChange, this, &QBoardPage::HandleChnStatusChange, queued);
    connect(this, &QBoardPage::sgnGroupChange, this, &QBoardPage::HandleGroupChange, queued);
    connect(this, &QBoardPage::sgnDeviceChange, this, &QBoardPage::HandleDeviceChange, queued);
    connect(this, &QBoardPage::sgnGrantChange, this, &QBoardPage::HandleGrantChange, queued);
    connect(this, &QBoardPage::sgnCameraLinkInfoChanged, this, &QBoardPage::HandleCameraLinkInfoChanged,
            queued);
    // The feed only copies the module's alarms: the page itself listens.
    m_pAlarmFeed = new QAlarmFeed(kinds.nFirstAlarm, kinds.nLastAlarm, this);
    connect(m_pAlarmFeed, &QAlarmFeed::sgnReport, this, &QBoardPage::sgnADSReportAlarmNotify,
            Qt::DirectConnection);
    connect(m_pAlarmFeed, &QAlarmFeed::sgnConfirm, this, &QBoardPage::sgnConfirmAlarm, Qt::DirectConnection);
    connect(this, &QBoardPage::sgnADSReportAlarmNotify, this, &QBoardPage::HandleADSAlarmNotify, queued);
    connect(this, &QBoardPage::sgnConfirmAlarm, this, &QBoardPage::HandleConfirmAlarm, queued);
    m_pLinkVideoWnd = new QLinkVideoPopup(this);
    m_pLinkVideoWnd->setAttribute(Qt::WA_DeleteOnClose, false);
    m_pLinkVideoWnd->hide();
    m_pLinkVideo = m_pLinkVideoWnd;
    connect(m_pLinkVideoWnd, &QLinkVideoPopup::SgnCloseRealPlay, this, &QBoardPage::OnCloseRealPlay);
    connect(this, &QBoardPage::sgnVideoDevChange, this, &QBoardPage::HandleVideoDevChange, queued);
    connect(this, &QBoardPage::sgnVideoDevStatusChange, this, &QBoardPage::HandleVideoDevStatusChange,
            queued);
}

QBoardPage::~QBoardPage() = default;

void QBoardPage::SetAlarmPane(QBoardAlarmPane* pPane)
{
    m_pPane = pPane;
    // The alarm detail's live video closes by the device the shell names.
    connect(this, &QBoardPage::sgnCloseVideo, this,
            [this](const char* pszDeviceId, IDeviceInfoComponent* pInfo) {
                if (m_pPane->DetailWnd())
                    m_pPane->DetailWnd()->PlayPane()->OnCloseVideo(pszDeviceId, pInfo);
            });
    connect(m_pPane, &QBoardAlarmPane::sgnShowNotifyMsg, this, &QBoardPage::HandleShowNotifyMsg);
}

void QBoardPage::LayOutBoard(QLayout* pTitleRow, int nTitleGap, QWidget* pBoard, QLayout* pUnderRow,
                             QWidget* pTree)
{
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(11, 11, 11, 35);
    pMain->setSpacing(6);
    auto* pRow = new QHBoxLayout;
    pMain->addLayout(pRow);
    auto* pLeft = new QVBoxLayout;
    pLeft->setContentsMargins(10, 0, 10, 0);
    pLeft->addLayout(pTitleRow);
    if (nTitleGap > 0)
        pLeft->addSpacing(nTitleGap);
    pLeft->addWidget(pBoard, 1);
    pLeft->addLayout(pUnderRow);
    pLeft->addWidget(m_pPane);
    auto* pRight = new QVBoxLayout;
    pRight->setContentsMargins(0, 0, 0, 0);
    pRight->addSpacing(5);
    pRight->addWidget(pTree, 1);
    pRight->addSpacing(5);
    // The tree as wide as the operator drags it, its designed width the least.
    auto* pLeftPane = new QWidget(this);
    pLeftPane->setLayout(pLeft);
    auto* pRightPane = new QWidget(this);
    pRightPane->setLayout(pRight);
    pRow->addWidget(MakeSideSplitter(this, pLeftPane, pRightPane, Qt::RightEdge, 182), 1);
}

QString QBoardPage::DeviceOfChannel(const QString& strChnId) const
{
    std::string strDevId;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDevIdByChnlId(strChnId.toStdString(), strDevId) != 0)
        return QString();
    return QString::fromStdString(strDevId);
}

CTreeMsgTransfer* QBoardPage::TreeWorkerFor(CTreeMsgTransfer* pGiven, RWSdk::IRWSDKEntity* pEntity)
{
    if (pGiven)
        return pGiven;
    m_pOwnWorker.reset(new CTreeMsgTransfer);
    if (m_pOwnWorker->SetRWSDKEntity(pEntity) != 0) {
        m_pOwnWorker.reset();
        return nullptr;
    }
    return m_pOwnWorker.get();
}

bool QBoardPage::AskOrganisation(RWSdk::IRWSDKEntity* pEntity)
{
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0;
}

int QBoardPage::StartPanes(const BoardComponents& components)
{
    m_components = components;
    const BoardComponents& c = components;
    m_pPane->Init(c.pAlarm, c.Detail(), c.pEmap);
    QLinkVideoPopup& wnd = *m_pLinkVideoWnd;
    if (c.pStream && c.pRender)
        wnd.SetVideoComponents(c.pStream, c.pRender, c.pDeviceInfo);
    wnd.SetPtzComponent(c.pPtz, c.pOprLog);
    if (c.pTalk)
        wnd.SetTalkComponent(c.pTalk, c.pEntity);
    if (c.pRecord)
        wnd.SetRecordAccessComponent(c.pRecord);
    if (c.pSnap)
        wnd.SetSnapPicture(c.pSnap);
    const bool bAll = c.pEntity && c.pDeviceInfo && c.pPtz && c.pStream && c.pRender && c.pRecord &&
                      c.pLogin && c.pTalk && c.pIvsDraw && c.pSnap;
    return bAll ? 0 : -1;
}

int QBoardPage::SetNotifyDlg(QNotifyDlg* pNotify)
{
    m_pNotifyDlg = pNotify;
    return 0;
}

int QBoardPage::OnADSReportAlarm(RWSdk::ADSReportAlarmMsg* pMsg)
{
    if (!pMsg)
        return -1;
    // The module's alarms are copied and emitted as sgnADSReportAlarmNotify; others are not.
    return m_pAlarmFeed->OnADSReportAlarm(pMsg);
}

int QBoardPage::OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* pMsg)
{
    // Copied and emitted as sgnConfirmAlarm; another type's is refused.
    return m_pAlarmFeed->OnConfirmAlarm(pMsg);
}

int QBoardPage::OnCameraLinkChanged(const char* text)
{
    emit sgnCameraLinkInfoChanged(QString::fromUtf8(text ? text : ""));
    return 0;
}

int QBoardPage::OnStatusChange(const std::string& id, int statusKind, int status)
{
    if (!m_pDeviceInfo)
        return -1;
    // Only the module's devices' notices cross to the page; a camera device's cells in the
    // linked videos read its status again. A device that cannot be read tells nothing.
    auto isFollowed = [this](int nDevType) {
        return nDevType >= m_kinds.nFirstKind && nDevType <= m_kinds.nLastKind;
    };
    DeviceInfo device;
    if (statusKind == 1) {
        if (m_pDeviceInfo->GetDeviceInfo(id.c_str(), device) != 0)
            return 0;
        if (isFollowed(device.m_nDevType))
            emit sgnDevStatusChange(QString::fromStdString(id), status);
        else if (device.m_nDevType >= 1 && device.m_nDevType <= 19)
            emit sgnVideoDevStatusChange(QString::fromStdString(id), 1);
    } else if (statusKind == 2) {
        std::string strDevId;
        if (m_pDeviceInfo->GetDevIdByChnlId(id, strDevId) == 0 &&
            m_pDeviceInfo->GetDeviceInfo(strDevId.c_str(), device) == 0 && isFollowed(device.m_nDevType))
            emit sgnChnStatusChange(QString::fromStdString(id), status);
    }
    return 0;
}

int QBoardPage::OnGroupChange(int changeKind, const std::string& depCode)
{
    // A load sends 4, a flagged department notice 3: both replace what is shown.
    if (changeKind == 3 || changeKind == 4)
        emit sgnGroupChange(changeKind, QString::fromStdString(depCode));
    return 0;
}

int QBoardPage::OnDeviceChange(int kind, const std::string& text, const std::string& devId,
                               const std::string&, const std::string&)
{
    if (devId.empty() || (m_kinds.bChangeNeedsText && text.empty()))
        return -1;
    if (kind == 1) {
        // A deleted device can no longer be read: it is told whatever it was.
        emit sgnVideoDevChange(QString::fromStdString(devId), 1);
    } else {
        DeviceInfo device;
        if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfo(devId.c_str(), device) != 0)
            return -1;
        if (device.m_nDevType != m_kinds.nFollowedType)
            return 0;
    }
    emit sgnDeviceChange(kind, QString::fromStdString(text), QString::fromStdString(devId));
    return 0;
}

int QBoardPage::OnGrantChange()
{
    emit sgnGrantChange();
    return 0;
}

void QBoardPage::HandleGrantChange()
{
    if (!m_pLinkVideo)
        return;
    m_pLinkVideo->OnGrantChange();
    HandleGroupChange(3, QString());
}

void QBoardPage::HandleADSAlarmNotify(AlarmReportCopy report)
{
    m_pPane->AddAlarm(report);
}

void QBoardPage::HandleConfirmAlarm(AlarmConfirmCopy confirm)
{
    m_pPane->HandleConfirmAlarm(confirm);
}

void QBoardPage::HandleShowNotifyMsg(QString strText)
{
    if (strText.isEmpty())
        return;
    // The shell's notice window; without one, the page's notices, so that no text is lost.
    if (QNotifyDlg* pNotify = m_pNotifyDlg.data()) {
        pNotify->AddNotifyText(strText);
        pNotify->show();
        return;
    }
    PageServicesOf(this).Notify(strText);
}

void QBoardPage::SetAutoAdapt(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetAutoAdapt(bOn);
    m_pPane->SetAutoAdapt(bOn);
}

void QBoardPage::SetStreamType(int nType)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetStreamType(nType);
    m_pPane->SetStreamType(nType);
}

int QBoardPage::SetMultiCast(bool bOn)
{
    // The alarm detail window's live page follows it too.
    m_pPane->SetMultiCast(bOn);
    return m_pLinkVideo ? m_pLinkVideo->SetMultiCast(bOn) : -1;
}

void QBoardPage::SetConnectType(int nType)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetConnectType(nType);
    m_pPane->SetConnectType(nType);
}

void QBoardPage::SetDelayTime(int nTime)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetDelayTime(nTime);
}

void QBoardPage::SetPtzBtnShow(bool bShown)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetPtzButtonShown(bShown);
}

void QBoardPage::SetPlayMode(int nMode)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetPlayMode(nMode);
    m_pPane->SetPlayMode(nMode);
}

void QBoardPage::SetShowFPS(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetShowFps(bOn);
    m_pPane->SetShowFPS(bOn);
}

void QBoardPage::SetShowErrorInfo(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetShowErrorInfo(bOn);
    m_pPane->SetShowErrorInfo(bOn);
}

void QBoardPage::SetRecordMaxTime(int nSeconds)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetRecordMaxTime(nSeconds);
    if (m_kinds.bPaneRecords)
        m_pPane->SetRecordMaxTime(nSeconds);
}

void QBoardPage::SetRecordPath(const QString& strPath)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetRecordPath(strPath);
    if (m_kinds.bPaneRecords)
        m_pPane->SetRecordPath(strPath);
}

void QBoardPage::HandleVideoDevChange(QString strDevId, int nKind)
{
    // Nothing follows a released page; a deleted camera device leaves the linked videos
    // and the alarm detail's live video.
    if (!m_pDeviceInfo || nKind != 1)
        return;
    if (m_pLinkVideo)
        CloseDeletedDevice(*m_pLinkVideo, strDevId);
    emit sgnCloseVideo(strDevId.toUtf8().constData(), m_pDeviceInfo);
}

void QBoardPage::HandleVideoDevStatusChange(QString strDevId, int nKind)
{
    // A linked camera's device going off or on line shows in its cells.
    if (m_pDeviceInfo && m_pLinkVideo)
        m_pLinkVideo->OnDevStatusChange(strDevId.toUtf8().constData(), nKind);
}

void QBoardPage::OnCloseRealPlay(int)
{
    if (m_pLinkVideo)
        m_pLinkVideo->hide();
}

}  // namespace GXM
