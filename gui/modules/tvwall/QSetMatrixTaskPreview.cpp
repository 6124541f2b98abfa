// The task editor's live preview: the tree menu that opens a channel in it,
// the step table's preview button, the PTZ bar that follows it, and the
// device notices that keep the preview and the wall picture up to date.
#include "gui/common/IPageServices.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"

#include "client/components/IPtzComponent.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/FileStore.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"
#include "gui/modules/tvwall/QTaskMonitorBtnMgr.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLayout>
#include <QMenu>

#include <cstdlib>
#include <cstring>

namespace GXM {

namespace {
constexpr int kVideoUnit = 1;
constexpr int kPtzRight = 8;
constexpr int kPreviewWidth = 193;
constexpr int kPreviewHeight = 150;

bool IsDecoderType(int nType)
{
    return nType == 101 || (nType >= 201 && nType <= 205) || nType == 301 || nType == 302;
}

bool IsEncoderType(int nType)
{
    return nType >= 0 && nType <= 19;
}
}  // namespace

void QSetMatrixTaskDlg::BuildTreeMenu()
{
    m_pTreeMenu = new QMenu(this);
    m_pTreeMenu->setObjectName(QStringLiteral("m_pTreeMenu"));
    m_pActOpen = m_pTreeMenu->addAction(tr("Open Video"));
    auto* pStreams = new QMenu(m_pTreeMenu);
    m_pActMain = pStreams->addAction(tr("open video by main stream"));
    m_pActSub = pStreams->addAction(tr("open video by sub stream"));
    m_pActThird = pStreams->addAction(tr("open video by three stream"));
    m_pActOpen->setMenu(pStreams);
    m_pActClose = m_pTreeMenu->addAction(tr("Close Video"));
    connect(m_pActOpen, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuOpenVideo);
    connect(m_pActMain, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuOpenVideo);
    connect(m_pActSub, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuOpenVideoBySub);
    connect(m_pActThird, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuOpenVideoByThree);
    connect(m_pActClose, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuCloseVideo);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QSetMatrixTaskDlg::OnPopRCTreeMenu);
}

int QSetMatrixTaskDlg::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    if (pStream == nullptr || pRender == nullptr || m_pRealMonitorWnd != nullptr)
        return -1;
    m_pRealMonitorWnd = new QRealPlayWnd(0, pStream, pRender, m_pDeviceInfo, m_pPreviewHolder);
    m_pRealMonitorWnd->setObjectName(QStringLiteral("m_pRealMonitorWnd"));
    // Its own look follows it under the editor's name.
    m_pRealMonitorWnd->setStyleSheet(m_pRealMonitorWnd->styleSheet().replace(
        QLatin1String("#QRealPlayWnd"), QLatin1String("#m_pRealMonitorWnd")));
    // A pane of the editor with one cell; the PTZ bar below it steers.
    m_pRealMonitorWnd->setWindowFlags(Qt::Widget);
    m_pRealMonitorWnd->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_pRealMonitorWnd->SetShownCells(1);
    m_pRealMonitorWnd->PtzPanel()->hide();
    m_pRealMonitorWnd->SetMultiCast(m_bStreamSwitch);
    m_pPreviewHolder->layout()->addWidget(m_pRealMonitorWnd);
    m_pMonitorBtnMgr = new QTaskMonitorBtnMgr(m_pRealMonitorWnd);
    m_pMonitorBtnMgr->SetOwner(m_pRealMonitorWnd);
    m_pMonitorBtnMgr->InitBtns();
    // Its close button stops the video; the pane stays.
    connect(m_pRealMonitorWnd, &QRealPlayWnd::SgnCloseRealPlay, this, [this] {
        m_pRealMonitorWnd->show();
        const QString strClosed = m_strPreviewChannel;
        m_strPreviewChannel.clear();
        OnRealStreamResult(strClosed, 0, 0);
        m_pMonitorBtnMgr->UpdateBtns();
    });
    m_pRealMonitorWnd->show();
    m_pPreviewLabel->show();
    m_pPreviewHolder->show();
    m_pPtzCtrl->show();
    m_pPtzCtrl->setEnabled(false);
    return 0;
}

int QSetMatrixTaskDlg::ApplyLocalSetting(bool bSwitch)
{
    if (m_pTask == nullptr || m_pRealMonitorWnd == nullptr)
        return -1;
    m_bStreamSwitch = bSwitch;
    m_pTask->SetConnectMode(bSwitch);
    m_pRealMonitorWnd->SetMultiCast(bSwitch);
    return 0;
}

QString QSetMatrixTaskDlg::PreviewChannel() const
{
    return m_pRealMonitorWnd != nullptr ? m_pRealMonitorWnd->CellChannel(0) : QString();
}

void QSetMatrixTaskDlg::OnPopRCTreeMenu(TreeItem* pItem, QWidget* pWnd)
{
    if (pItem == nullptr || pWnd == nullptr || m_pTree == nullptr || !pItem->IsInTypeSetC() ||
        pItem->GetStatus() == 0)
        return;
    m_strMenuChannel = QString::fromStdString(pItem->GetId());
    const bool bShown = !m_strMenuChannel.isEmpty() && PreviewChannel() == m_strMenuChannel;
    m_pActOpen->setEnabled(!bShown);
    m_pActClose->setEnabled(bShown);
    m_pActSub->setEnabled(!m_bStreamSwitch);
    m_pActThird->setEnabled(!m_bStreamSwitch);
    m_pTreeMenu->popup(QCursor::pos());
}

bool QSetMatrixTaskDlg::OpenInPreview(const QString& strChannel, int nStream, bool bCheckRight)
{
    if (m_pRealMonitorWnd == nullptr || m_pDeviceInfo == nullptr || strChannel.isEmpty())
        return false;
    const QByteArray id = strChannel.toUtf8();
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0)
        return false;
    const QString strBefore = m_strPreviewChannel;
    EncChannelInfo channel;
    const bool bChannel = m_pDeviceInfo->GetChannelInfo(id.constData(), channel) == 0;
    // Cell 0 (the selected one), drawn for the maker of the channel's device.
    const int nDeviceValue = std::atoi(device.m_strManufacturer.c_str());
    if (m_pRealMonitorWnd->OpenVideo(strChannel, nStream, nDeviceValue, -1, bCheckRight) != 0) {
        m_strPreviewChannel.clear();
        if (!strBefore.isEmpty())
            OnRealStreamResult(strBefore, 0, 0);
        return false;
    }
    if (!strBefore.isEmpty() && strBefore != strChannel)
        OnRealStreamResult(strBefore, 0, 0);
    m_strPreviewChannel = strChannel;
    m_strPreviewMcIp = bChannel ? QString::fromStdString(channel.m_strMulticastIp) : QString();
    m_nPreviewMcPort = bChannel ? channel.m_nMulticastPort : 0;
    UpdatePreviewPtz();
    m_pMonitorBtnMgr->UpdateBtns();
    return true;
}

bool QSetMatrixTaskDlg::PreviewStreamCount(const QString& strChannel, int& nCount) const
{
    if (m_pDeviceInfo == nullptr)
        return false;
    EncChannelInfo channel;
    const QByteArray id = strChannel.toUtf8();
    if (m_pDeviceInfo->GetChannelInfo(id.constData(), channel) != 0)
        return false;
    DeviceInfo device;
    const std::string strDevice = !channel.m_strDevId.empty() ? channel.m_strDevId
                                  : m_pDeviceInfo->GetDeviceInfoByChnlId(id.constData(), device) == 0
                                      ? device.m_strId
                                      : std::string();
    nCount = m_pDeviceInfo->GetUnitStreamType(strDevice.c_str(), kVideoUnit, channel.m_nUnitIndex);
    return true;
}

void QSetMatrixTaskDlg::OnMenuOpenVideo()
{
    OpenInPreview(m_strMenuChannel, 1);
}

void QSetMatrixTaskDlg::OnMenuOpenVideoBySub()
{
    int nCount = 0;
    if (!PreviewStreamCount(m_strMenuChannel, nCount))
        return;
    if (UnitPlaysStream(nCount, UnitStream::Assist))
        OpenInPreview(m_strMenuChannel, 2);
    else
        PageServicesOf(this).Tell(this, QObject::tr("This device has no AssisStream!"));
}

void QSetMatrixTaskDlg::OnMenuOpenVideoByThree()
{
    int nCount = 0;
    if (!PreviewStreamCount(m_strMenuChannel, nCount))
        return;
    if (UnitPlaysStream(nCount, UnitStream::Third))
        OpenInPreview(m_strMenuChannel, 3);
    else
        PageServicesOf(this).Tell(this, QObject::tr("This device has no ThirdStream!"));
}

void QSetMatrixTaskDlg::OnMenuCloseVideo()
{
    ClosePreview();
}

void QSetMatrixTaskDlg::ClosePreview()
{
    if (m_pRealMonitorWnd == nullptr)
        return;
    m_pRealMonitorWnd->CloseCell(0);
    const QString strClosed = m_strPreviewChannel;
    m_strPreviewChannel.clear();
    if (!strClosed.isEmpty())
        OnRealStreamResult(strClosed, 0, 0);
    m_pMonitorBtnMgr->UpdateBtns();
}

void QSetMatrixTaskDlg::OnBnClickedOpenVideo()
{
    const int nRow = CurStepRow();
    if (nRow < 0 || m_pRealMonitorWnd == nullptr)
        return;
    const MatrixWndSource* pStep = Draft().CurrentStep(nRow);
    const QString strChannel = pStep != nullptr ? QString::fromStdString(pStep->channelId) : QString();
    if (strChannel.isEmpty() || PreviewChannel() == strChannel)
        return;
    OpenInPreview(strChannel, 1);
}

void QSetMatrixTaskDlg::UpdatePreviewPtz()
{
    if (m_pRealMonitorWnd == nullptr || m_pPtz == nullptr)
        return;
    const QString strChannel = PreviewChannel();
    if (strChannel.isEmpty())
        return;
    const QByteArray id = strChannel.toUtf8();
    if (m_pPtz->HasPtzRight(id.constData()) > 0 && m_pDeviceInfo != nullptr &&
        m_pDeviceInfo->IsRight(id.constData(), kPtzRight, kVideoUnit)) {
        m_pRealMonitorWnd->SetChannelPtzEnabled(true, 0, strChannel);
        m_pPtzCtrl->setEnabled(true);
    }
}

void QSetMatrixTaskDlg::OnRealStreamResult(QString strChannel, int, int)
{
    if (m_pPtz == nullptr || strChannel.isEmpty() ||
        m_pPtz->HasPtzRight(strChannel.toUtf8().constData()) <= 0)
        return;
    if (m_pRealMonitorWnd != nullptr)
        m_pRealMonitorWnd->SetChannelPtzEnabled(false, 0, strChannel);
    m_pPtzCtrl->setEnabled(false);
}

bool QSetMatrixTaskDlg::OrgLoaded() const
{
    DepInfo root;
    return m_pDeviceInfo != nullptr && m_pDeviceInfo->GetRootDepInfo(root) == 0;
}

void QSetMatrixTaskDlg::ShowTreeChannels(const QStringList& channels)
{
    // Only the temporary tree lists them; the organisation tree is never replaced.
    if (m_mode == MatrixEditorMode::HostWindow && m_pTree != nullptr && m_pTree->GetRootItem() != nullptr) {
        m_pTree->MakeTempRoot(tr("tempTree"));
        AddTreeChannels(channels);
        return;
    }
    m_pendingTreeChannels = channels;
}

void QSetMatrixTaskDlg::SetTempTreeRecord(IClientInitComponent* pInit, int nIndex)
{
    m_pClientInit = pInit;
    m_nTempTreeIndex = nIndex;
}

int QSetMatrixTaskDlg::InitTempTreeRecord(RWSdk::IRWSDKEntity* pEntity)
{
    if (m_pTemTree == nullptr || m_pClientInit == nullptr || m_pTreeMsg != nullptr)
        return -1;
    ClientInfo info;
    InitClientInfo(info);
    const int nResult = m_pClientInit->GetClientInfo(&info);
    const std::string strServer(info.m_szServerIp, strnlen(info.m_szServerIp, sizeof info.m_szServerIp));
    const std::string strUser(info.m_szUserName, strnlen(info.m_szUserName, sizeof info.m_szUserName));
    // Only the names are wanted here.
    volatile char* pPassword = info.m_szPassword;
    for (size_t i = 0; i < sizeof info.m_szPassword; ++i)
        pPassword[i] = 0;
    if (nResult != 0 || AttachTreeWorker(pEntity) == nullptr)
        return -1;
    // "server-user--MatrixTemp-index.record": one file per server, user and host window.
    m_strTempRecord = FileStore::DataFolder() + FileStore::SanitizeNamePart(strServer) + "-" +
                      FileStore::SanitizeNamePart(strUser) + "--MatrixTemp-" +
                      std::to_string(m_nTempTreeIndex) + ".record";
    m_pTemTree->TreeCtrl()->SetTempNameAndValue(tr("tempTree"), 99999);
    m_pTemTree->SetHistoryRootText(tr("tempTree"));
    m_pTemTree->SetFilterMode(3);
    TreeItemType kinds;
    for (int nBit : {0,  1,  2,  6,  7,  8,  11, 14, 15, 16, 18, 19, 23, 24,
                     25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51, 54})
        kinds = kinds | TreeItemType::Bit(nBit);
    if (m_pTemTree->InitDeviceTreeCtrl(kinds, false, false, 1, 0, false, m_strTempRecord, 0) != 0) {
        m_strTempRecord.clear();
        return -1;
    }
    m_bTreeLoaded = true;
    m_pTemTree->RequestTree();
    AskOwnWorkerForOrganisation(pEntity);
    return 0;
}

void QSetMatrixTaskDlg::SaveTempTree()
{
    // The channels handed to this window are there again in the next run.
    if (m_mode == MatrixEditorMode::HostWindow && !m_strTempRecord.empty() && m_pTree != nullptr)
        m_pTree->TreeCtrl()->SaveHistory();
}

void QSetMatrixTaskDlg::MakeTreeAction()
{
    if (m_pTreeAction != nullptr) {
        m_pTreeAction->SetDeviceInfo(m_pDeviceInfo);
        return;
    }
    // The tree's own menu (display, sort and refresh of the organisation); a channel's is the preview menu.
    m_pTreeActions = std::make_unique<DeviceTree::QDevTreeWndActions>(m_pTree);
    m_pTreeAction = new DeviceTree::QDevTreeRClickAction(this);
    if (m_mode == MatrixEditorMode::HostWindow)
        m_pTreeAction->SetActionContext(nullptr, nullptr, m_pTreeActions.get());
    else
        m_pTreeAction->SetActionContext(m_pTreeActions.get(), nullptr, nullptr);
    m_pTreeAction->SetDeviceInfo(m_pDeviceInfo);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, m_pTreeAction,
            QOverload<TreeItem*, QWidget*>::of(&DeviceTree::QDevTreeRClickAction::OnDevTreeItemRc));
}

void QSetMatrixTaskDlg::InitTempTree()
{
    if (m_pTemTree == nullptr || m_pTemTree->GetRootItem() != nullptr)
        return;
    m_pTemTree->TreeCtrl()->SetTempNameAndValue(tr("tempTree"), 99999);
    m_pTemTree->SetFilterMode(3);
    m_pTemTree->MakeTempRoot(tr("tempTree"));
    m_bTreeLoaded = true;
    // A rebuilt tree, as after the platform came back, takes the channels handed meanwhile too.
    OnReCreateTreeCallback(false, m_pTemTree);
}

void QSetMatrixTaskDlg::OnReCreateTreeCallback(bool bFirst, QWidget*)
{
    if (bFirst && !m_bFirstTreeBuild)
        return;
    m_bFirstTreeBuild = false;
    if (m_mode != MatrixEditorMode::HostWindow || m_pendingTreeChannels.isEmpty() || m_pTree == nullptr ||
        m_pTree->GetRootItem() == nullptr)
        return;
    const QStringList pending = m_pendingTreeChannels;
    m_pendingTreeChannels.clear();
    m_pTree->MakeTempRoot(tr("tempTree"));
    AddTreeChannels(pending);
}

void QSetMatrixTaskDlg::AddTreeChannels(const QStringList& channels)
{
    if (m_pDeviceInfo == nullptr)
        return;
    for (const QString& strChannel : channels) {
        const std::string strId = strChannel.toStdString();
        const int nUnitType = m_pDeviceInfo->GetUnitTypeByChnlId(strId);
        if (nUnitType != 1 && nUnitType != 5)
            continue;
        DeviceInfo device;
        if (m_pDeviceInfo->GetDeviceInfoByChnlId(strId.c_str(), device) != 0)
            continue;
        std::string strName;
        int nCameraType = 0;
        int nChnlType = 0;
        if (nUnitType == 1) {
            EncChannelInfo channel;
            if (m_pDeviceInfo->GetChannelInfo(strId.c_str(), channel) != 0)
                continue;
            strName = channel.m_strName;
            nCameraType = channel.m_nCameraType;
            nChnlType = channel.m_nChannelType;
        } else {
            TvWallInChannelInfo channel;
            if (m_pDeviceInfo->GetChannelInfo(strId.c_str(), channel) != 0)
                continue;
            strName = channel.m_strName;
            nChnlType = channel.m_nChannelType;
        }
        const TreeItemType kind =
            TreeItem::ChannelToSet(nUnitType, device.m_nDevType, nCameraType, nChnlType);
        if (TreeItem::IsTypeNone(kind))
            continue;
        int nStatus = 0;
        if (m_pDeviceInfo->GetChannelState(strId.c_str(), nStatus) != 0)
            m_pDeviceInfo->GetDeviceState(device.m_strId.c_str(), nStatus);
        m_pTree->AddTempChannel(kind, strId, strName, nStatus, device.m_nDevType, nUnitType, nCameraType);
    }
    SaveTempTree();
}

void QSetMatrixTaskDlg::RecheckPreviewChannel()
{
    if (m_pDeviceInfo == nullptr || m_pTree == nullptr || !m_bTreeLoaded || !OrgLoaded())
        return;
    m_pWndGraphicConfig->RemoveChnlFromTaskWnd(nullptr);
    OnReloadCurWndConfig();
    const QString strChannel = PreviewChannel();
    EncChannelInfo channel;
    if (!strChannel.isEmpty() && m_pDeviceInfo->GetChannelInfo(strChannel.toUtf8().constData(), channel) != 0)
        OnMenuCloseVideo();
}

void QSetMatrixTaskDlg::RefreshPreviewOnRightsChange()
{
    if (m_pTree == nullptr || m_pDeviceInfo == nullptr)
        return;
    const QString strChannel = PreviewChannel();
    const int nStream = m_pRealMonitorWnd != nullptr ? m_pRealMonitorWnd->StreamType() : 1;
    ClosePreview();
    if (m_bTreeLoaded && OrgLoaded()) {
        EncChannelInfo channel;
        // Played again only while the operator may still see it.
        if (!strChannel.isEmpty() &&
            m_pDeviceInfo->GetChannelInfo(strChannel.toUtf8().constData(), channel) == 0 &&
            m_pDeviceInfo->IsRight(strChannel.toUtf8().constData(), 1, kVideoUnit))
            OpenInPreview(strChannel, nStream);
        m_pWndGraphicConfig->RemoveChnlFromTaskWnd(nullptr);
        OnReloadCurWndConfig();
    } else if (!strChannel.isEmpty()) {
        // Nothing to check against yet: what played plays again.
        OpenInPreview(strChannel, nStream, false);
    }
}

void QSetMatrixTaskDlg::OnStatusChange(QString strDevId, int nKind, int)
{
    if (nKind != 1 || strDevId.isEmpty())
        return;
    HandleDeviceNotice(strDevId);
}

void QSetMatrixTaskDlg::OnDeviceChange(int nOperation, QString, QString strDevId, QString, QString)
{
    if (nOperation != 2 || strDevId.isEmpty())
        return;
    HandleDeviceNotice(strDevId);
}

void QSetMatrixTaskDlg::HandleDeviceNotice(const QString& strDevId)
{
    if (m_pDeviceInfo == nullptr || m_nCurWallId < 0 || m_pWndGraphicConfig->GetScreenDlgCount() == 0)
        return;
    const QByteArray id = strDevId.toUtf8();
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfo(id.constData(), device) != 0)
        return;
    if (IsDecoderType(device.m_nDevType)) {
        int nState = 0;
        const bool bOnline = m_pDeviceInfo->GetDeviceState(id.constData(), nState) == 0 && nState == 1;
        // The screens take the decoder's state as both their flags: a device
        // type in the place of the online flag would keep every screen on line.
        m_pWndGraphicConfig->OnDecoderStatusChange(strDevId, bOnline, bOnline);
        m_pSwitchDlg->OnDecoderStatusChange(strDevId, bOnline, bOnline);
        return;
    }
    if (!IsEncoderType(device.m_nDevType) || m_pRealMonitorWnd == nullptr)
        return;
    const QString strChannel = PreviewChannel();
    std::string strOwner;
    if (strChannel.isEmpty() || m_pDeviceInfo->GetDevIdByChnlId(strChannel.toStdString(), strOwner) != 0 ||
        strOwner != device.m_strId)
        return;
    EncChannelInfo channel;
    if (m_pDeviceInfo->GetChannelInfo(strChannel.toUtf8().constData(), channel) != 0)
        return;
    const int nCount =
        m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), kVideoUnit, channel.m_nUnitIndex);
    const int nStream = m_pRealMonitorWnd->StreamType();
    const bool bMultiCastMoved = m_pRealMonitorWnd->IsMultiCast() &&
                                 (QString::fromStdString(channel.m_strMulticastIp) != m_strPreviewMcIp ||
                                  channel.m_nMulticastPort != m_nPreviewMcPort);
    if ((nStream > 1 && !UnitPlaysStream(nCount, nStream)) || bMultiCastMoved) {
        ClosePreview();
        OpenInPreview(strChannel, 1);
    }
}

void QSetMatrixTaskDlg::ListenToDevices()
{
    if (m_pDeviceInfo == nullptr || m_pDevListener != nullptr)
        return;
    m_pDevListener = new QDeviceInfoListener(this);
    // Queued: the component tells its listeners from its own thread.
    connect(m_pDevListener, &QDeviceInfoListener::SgnDevStatusChange, this,
            &QSetMatrixTaskDlg::OnStatusChange, Qt::QueuedConnection);
    connect(m_pDevListener, &QDeviceInfoListener::SgnDeviceChange, this, &QSetMatrixTaskDlg::OnDeviceChange,
            Qt::QueuedConnection);
    m_pDeviceInfo->AddListener(m_pDevListener);
}

void QSetMatrixTaskDlg::StopListeningToDevices()
{
    if (m_pDevListener == nullptr)
        return;
    if (m_pDeviceInfo != nullptr)
        m_pDeviceInfo->RemoveListener(m_pDevListener);
    delete m_pDevListener;
    m_pDevListener = nullptr;
}

}  // namespace GXM
