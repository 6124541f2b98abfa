#include "gui/common/share/QAlarmSendCtrl.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/LoginMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/share/CFLSendAlarmListDlg.h"
#include "gui/common/share/QRealMonitorUserNotify.h"
#include "wbl/log/DPrintLog.h"

#include <QWidget>

#include <cstring>

namespace GXM {

namespace {

const char kShareMod[] = "QAlarmSendCtrl";

// Device types of traffic checkpoints, whose channels plate shares name by their bay records.
bool IsCheckpoint(int nDevType)
{
    return nDevType >= 501 && nDevType <= 513;
}

// Text of a fixed field that may lack its terminator.
QString FieldText(const char* pszField, size_t nSize)
{
    return QString::fromUtf8(pszField, int(strnlen(pszField, nSize)));
}

}  // namespace

QAlarmSendCtrl::QAlarmSendCtrl(QObject* pParent) : QObject(pParent)
{
    setObjectName("QAlarmSendCtrl");
    qRegisterMetaType<QVector<RWSdk::ShareVideoInfo>>("QVector<RWSdk::ShareVideoInfo>");
}

QAlarmSendCtrl::~QAlarmSendCtrl()
{
    UnRegisterCallBack();
    delete m_pList;
    delete m_pUserNotify;
}

void QAlarmSendCtrl::InitDialogs()
{
    if (m_pList == nullptr) {
        m_pList = new CFLSendAlarmListDlg;
        connect(m_pList, &CFLSendAlarmListDlg::sgnOpenVideoByChannelID, this,
                &QAlarmSendCtrl::OnOpenShareVideoByChannelID);
        connect(m_pList, &CFLSendAlarmListDlg::sgnOpenPlayBackByChannelID, this,
                &QAlarmSendCtrl::OnOpenSharePlaybackVideo);
        connect(m_pList, &CFLSendAlarmListDlg::sgnOpenANPRByChannelID, this,
                &QAlarmSendCtrl::sngOpenANPRPicVideo);
    }
    if (m_pUserNotify == nullptr) {
        m_pUserNotify = new QRealMonitorUserNotify;
        connect(m_pUserNotify, &QRealMonitorUserNotify::sgnVideoShareInfo, this,
                &QAlarmSendCtrl::OnVideoShare);
    }
}

void QAlarmSendCtrl::OnOpenShareVideoByChannelID(QStringList ids)
{
    emit sngOpenShareVideo(ids, m_pShareSource);
}

void QAlarmSendCtrl::OnOpenSharePlaybackVideo(QString strChannelId, int nSrcType, QString strTime)
{
    emit sngOpenSharePlaybackVideo(strChannelId, nSrcType, strTime);
}

int QAlarmSendCtrl::RegisterCallBack(RWSdk::IRWSDKEntity* pEntity)
{
    if (pEntity == nullptr)
        return -1;
    UnRegisterCallBack();
    m_pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(1));
    if (m_pGeneral != nullptr) {
        m_pGeneral->AddCallbackInfo(&QAlarmSendCtrl::RwsdkMsgCallBack, this);
        m_pGeneral->GetUserOrgInfo();
    }
    return 0;
}

void QAlarmSendCtrl::UnRegisterCallBack()
{
    m_pDeviceInfo = nullptr;
    if (m_pGeneral != nullptr)
        m_pGeneral->DelCallbackInfo(&QAlarmSendCtrl::RwsdkMsgCallBack, this);
    m_pGeneral = nullptr;
}

int QAlarmSendCtrl::SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    if (pDeviceInfo == nullptr)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    return 0;
}

// The SDK's thread: the message is copied into values and the work queued to the GUI thread.
int QAlarmSendCtrl::RwsdkMsgCallBack(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    auto* pSelf = static_cast<QAlarmSendCtrl*>(pUser);
    if (pSelf == nullptr)
        return -1;
    if (pMsg == nullptr)
        return 0;
    if (auto* pOrg = dynamic_cast<RWSdk::UserOrgInfoMsg*>(pMsg)) {
        if (pOrg->m_nTypeId != RWSdk::RWSDK_CMD_USER_ORG_INFO || pOrg->m_nResult != 0)
            return 0;
        // The platform's document declares UTF-8, and remarks pass between two
        // of our clients: the code-page conversion is the identity here.
        const QString strDocument = QString::fromStdString(pOrg->m_strData);
        QMetaObject::invokeMethod(
            pSelf, [pSelf, strDocument] { pSelf->OnsetUserOrgInfo(strDocument); }, Qt::QueuedConnection);
    } else if (auto* pShare = dynamic_cast<RWSdk::ShareVideoNotifyMsg*>(pMsg)) {
        QVector<RWSdk::ShareVideoInfo> records;
        const size_t nCount = std::min(pShare->m_videos.size(), size_t(std::max(0, pShare->m_nVideoCount)));
        for (size_t i = 0; i < nCount; ++i)
            records.push_back(pShare->m_videos[i]);
        const QString strRemark = FieldText(pShare->m_szMessage, sizeof pShare->m_szMessage);
        const QString strSender = FieldText(pShare->m_szUserName, sizeof pShare->m_szUserName);
        QMetaObject::invokeMethod(
            pSelf,
            [pSelf, records, strRemark, strSender] {
                pSelf->OnSetVideoShareInfo(records, strRemark, strSender);
            },
            Qt::QueuedConnection);
    } else if (auto* pState = dynamic_cast<RWSdk::UserStateNotifyMsg*>(pMsg)) {
        const int nUser = pState->m_nUserId;
        const int nState = pState->m_nState;
        WBL_LOG(kShareMod, wbl::DPrintLog::LEVEL_INFO, "RwsdkMsgCallBack: m_cmd[%d] nUserId[%d] nState[%d]",
                pState->m_nTypeId, nUser, nState);
        const int nCmd = pState->m_nTypeId;
        QMetaObject::invokeMethod(
            pSelf,
            [pSelf, nCmd, nUser, nState] {
                WBL_LOG(kShareMod, wbl::DPrintLog::LEVEL_INFO,
                        "OnHandleRWSDKMessage: m_cmd[%d] nUserId[%d] nState[%d]", nCmd, nUser, nState);
                pSelf->OnChangeUserSatus(nUser, nState);
            },
            Qt::QueuedConnection);
    }
    return 0;
}

void QAlarmSendCtrl::HandOverDocument()
{
    if (m_pUserNotify == nullptr)
        return;
    m_pUserNotify->SetUserOrgInfo(m_strUserOrg);
    m_bHandedOver = true;
}

void QAlarmSendCtrl::OnsetUserOrgInfo(const QString& strDocument)
{
    m_strUserOrg = strDocument;
    if (m_bHandedOver)
        HandOverDocument();
}

void QAlarmSendCtrl::OnChangeUserSatus(int nUserId, int nState)
{
    if (m_pUserNotify == nullptr)
        return;
    if (!m_bHandedOver)
        HandOverDocument();
    m_pUserNotify->SetUserState(nUserId, nState);
}

void QAlarmSendCtrl::NamesOf(const char* pszChannelId, QString* pDevice, QString* pChannel,
                             ChannelName from) const
{
    pDevice->clear();
    pChannel->clear();
    if (m_pDeviceInfo == nullptr || pszChannelId == nullptr)
        return;
    DeviceInfo device;
    int nDevType = 0;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(pszChannelId, device) == 0) {
        *pDevice = QString::fromStdString(device.m_strName);
        nDevType = device.m_nDevType;
    }
    EncChannelInfo channel;
    const bool bBay = from == ChannelName::BayOfCheckpoint && IsCheckpoint(nDevType);
    const int nFound = bBay ? m_pDeviceInfo->GetBayChannelInfo(pszChannelId, channel)
                            : m_pDeviceInfo->GetChannelInfo(pszChannelId, channel);
    if (nFound == 0)
        *pChannel = QString::fromStdString(channel.m_strName);
}

void QAlarmSendCtrl::ShowModal(QWidget* pDialog)
{
    // Modal for the operator, but the caller's event loop runs on, as the
    // pages' queued requests and the server's notices must.
    pDialog->setWindowModality(Qt::ApplicationModal);
    pDialog->show();
    pDialog->raise();
    pDialog->activateWindow();
}

void QAlarmSendCtrl::OnOpenUserNotifyDlg(QWidget* pShareVideoSrc, QVector<RWSdk::ShareVideoInfo> records,
                                         int nCount)
{
    if (nCount < records.size())
        records.resize(std::max(0, nCount));
    if (records.isEmpty() || m_strUserOrg.isEmpty() || m_pUserNotify == nullptr || pShareVideoSrc == nullptr)
        return;
    m_pShareSource = pShareVideoSrc;
    if (!m_bHandedOver)
        HandOverDocument();
    QString strDevice;
    QString strChannel;
    NamesOf(records.front().szCameraId, &strDevice, &strChannel, ChannelName::Record);
    m_pUserNotify->SetShareType(1);
    m_pUserNotify->OnSetChannelAndDeviceName(strDevice, strChannel);
    m_pUserNotify->SetShareVideoInfo(records);
    ShowModal(m_pUserNotify);
}

void QAlarmSendCtrl::OnOpenANPRUserNotifyDlg(QStringList cameraIds)
{
    if (m_strUserOrg.isEmpty() || m_pUserNotify == nullptr || cameraIds.isEmpty())
        return;
    if (!m_bHandedOver)
        HandOverDocument();
    QVector<RWSdk::ShareVideoInfo> records;
    for (const QString& strId : cameraIds) {
        RWSdk::ShareVideoInfo record;
        std::memset(&record, 0, sizeof record);
        const QByteArray id = strId.toUtf8();
        std::memcpy(record.szCameraId, id.constData(),
                    size_t(std::min<int>(id.size(), sizeof record.szCameraId - 1)));
        record.nType = 1;
        record.nSubStream = 1;
        record.nPlanId = 3;
        QString strDevice;
        QString strChannel;
        NamesOf(record.szCameraId, &strDevice, &strChannel, ChannelName::BayOfCheckpoint);
        m_pUserNotify->SetShareType(3);
        m_pUserNotify->OnSetChannelAndDeviceName(strDevice, strChannel);
        records.push_back(record);
    }
    m_pUserNotify->SetShareVideoInfo(records);
    ShowModal(m_pUserNotify);
}

void QAlarmSendCtrl::OnVideoShare(QVector<RWSdk::ShareVideoInfo> records, QVector<int> users,
                                  QString strRemark)
{
    const QByteArray remark = strRemark.toUtf8();
    const int nResult = m_pGeneral == nullptr || records.isEmpty() || users.isEmpty()
                            ? -1
                            : m_pGeneral->ShareVideo(records.constData(), records.size(), users.constData(),
                                                     users.size(), remark.constData());
    // A share the SDK refuses at once (not logged in, bad text) is told; the answer is not awaited.
    if (nResult < 0)
        PageServicesOf(m_pShareSource).Tell(m_pShareSource, tr("Failed to share the video"));
}

void QAlarmSendCtrl::OnSetVideoShareInfo(QVector<RWSdk::ShareVideoInfo> records, QString strRemark,
                                         QString strSender)
{
    if (m_pDeviceInfo == nullptr || records.isEmpty() || m_pList == nullptr)
        return;
    m_pShareSource = m_pCurrentPage;
    int nAdded = 0;
    for (const RWSdk::ShareVideoInfo& record : records) {
        QString strDevice;
        QString strChannel;
        char szId[sizeof record.szCameraId + 1] = {};
        std::memcpy(szId, record.szCameraId, sizeof record.szCameraId);
        NamesOf(szId, &strDevice, &strChannel, ChannelName::BayOfCheckpoint);
        nAdded = m_pList->OnInsertSendAlarm(QString::fromUtf8(szId), strSender, strRemark, strChannel,
                                            record.nPlanId, record.nType);
    }
    if (nAdded == 1)
        ShowModal(m_pList);
}

void QAlarmSendCtrl::OnShowAlarmSendDlg(QWidget* pShareVideoSrc)
{
    if (pShareVideoSrc == nullptr)
        return;
    m_pShareSource = pShareVideoSrc;
    if (m_pList == nullptr) {
        WBL_LOG(kShareMod, wbl::DPrintLog::LEVEL_ERROR,
                " ***** QAlarmSendCtrl::OnShowAlarmSendDlg m_pCFLSendAlarmListDlg = NULL");
        return;
    }
    ShowModal(m_pList);
}

}  // namespace GXM
