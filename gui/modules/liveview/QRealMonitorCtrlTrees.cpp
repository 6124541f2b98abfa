// The live-view page: the organisation, favourites and history pages of its
// trees, their menu, the history of opened channels and adding favourites.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/FileStore.h"
#include "client/data/HistoryFile.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/QTreeBtnWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QChannelListWnd.h"
#include "gui/modules/liveview/QDevTreeRClickAction.h"
#include "gui/modules/liveview/QLiveFavouriteAddWnd.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QButtonGroup>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

namespace {

// What the favourites keep of a channel: its name, node kind and index from the device information.
QChannelListWnd::FavouriteChannel FavouriteOf(IDeviceInfoComponent* pInfo, const QString& strId)
{
    QChannelListWnd::FavouriteChannel entry;
    entry.strId = strId;
    entry.nKind = NODE_CAMERA_0;
    EncChannelInfo channel;
    if (pInfo != nullptr && pInfo->GetChannelInfo(strId.toUtf8().constData(), channel) == 0) {
        entry.strName = QString::fromStdString(channel.m_strName);
        const int nKind = CameraNodeKind(channel.m_nCameraType);
        entry.nKind = IsChannelNode(nKind) ? nKind : int(NODE_CAMERA_0);
        entry.nIndex = channel.m_nChannelIndex;
    }
    return entry;
}

}  // namespace

void QRealMonitorCtrl::InitTreePages(QWidget* pTreePage, QVBoxLayout* pLayout)
{
    m_pTrees = new QRealMonitorTrees(pTreePage);
    m_pTrees->setObjectName("wgtTrees");
    pLayout->addWidget(m_pTrees, 1);
    connect(m_pTrees, &QRealMonitorTrees::sgnOpenChannels, this, &QRealMonitorCtrl::OnTreeChannelsOpened);
    // The favourites tree checks the folder itself and saves on its own button.
    connect(m_pTrees->FavTree(), &QDeviceTreeWnd::sgnBtnClicked, this,
            &QRealMonitorCtrl::OnFavTreeBtnClicked);

    // The lists the menu and the favourites dialog still read; never shown.
    m_pChannelList = new QChannelListWnd(this);
    m_pFavList = new QChannelListWnd(this);
    m_pFavList->SetSource(QChannelListWnd::kFavourites);
    m_pHisList = new QChannelListWnd(this);
    m_pHisList->SetSource(QChannelListWnd::kHistory);
    for (QChannelListWnd* pList : {m_pChannelList, m_pFavList, m_pHisList})
        pList->hide();
    // Each of the other two trees is built by a manager of its own over the log-in's data.
    m_pFavList->AdoptTreeDataManager(std::make_unique<CTreeDataManager>());
    m_pHisList->AdoptTreeDataManager(std::make_unique<CTreeDataManager>());
    connect(m_pFavList, &QChannelListWnd::sgnBtnClicked, this, &QRealMonitorCtrl::OnDevTreeBtnClicked);
    // The log-in's manager reads the favourites (at log-in, after a save, after a change elsewhere).
    connect(m_pChannelList, &QChannelListWnd::sgnFavouritesReloaded, this,
            &QRealMonitorCtrl::RefreshFavourites);
}

void QRealMonitorCtrl::InitTreeMenu()
{
    if (m_pTreeMenu != nullptr)
        return;
    m_pTreeMenu = new QDevTreeRClickAction(this, nullptr);
    m_pTreeMenu->SetActionContext(m_pChannelList, m_pFavList, m_pHisList);
    m_pTreeMenu->SetGrid(m_pPlayerWnd);
    m_pTreeMenu->SetComponent(m_pDeviceInfo);
    m_pTreeMenu->SetConfigToolLocator([this] { return m_strConfigTool; });
    for (QChannelListWnd* pList : {m_pChannelList, m_pFavList, m_pHisList})
        connect(pList, &QChannelListWnd::sgnItemRClicked, m_pTreeMenu,
                &QDevTreeRClickAction::OnDevTreeItemRc);
    QDevTreeRClickAction* m = m_pTreeMenu;
    connect(m, &QDevTreeRClickAction::sgnExchangMainStream, this, &QRealMonitorCtrl::OnOpenMainStream);
    connect(m, &QDevTreeRClickAction::sgnExchangAssistStream, this, &QRealMonitorCtrl::OnOpenAssistStream);
    connect(m, &QDevTreeRClickAction::sgnExchangThirdStream, this, &QRealMonitorCtrl::OnOpenThirdStream);
    connect(m, &QDevTreeRClickAction::sgnShowSysConfig, this, &QRealMonitorCtrl::OnOpenSysConfigDlg);
    connect(m, &QDevTreeRClickAction::sgnShowChnlInfo, this, &QRealMonitorCtrl::OnShowChnlInfo);
    connect(m, &QDevTreeRClickAction::sgnDeviceReboot, this, &QRealMonitorCtrl::OnDeviceReboot);
    connect(m, &QDevTreeRClickAction::sgnOpenManualKinescope, this,
            &QRealMonitorCtrl::OnStartManualRecording);
    connect(m, &QDevTreeRClickAction::sgnCloseManualKinescope, this,
            &QRealMonitorCtrl::OnStopManualRecording);
    connect(m, &QDevTreeRClickAction::sgnOpenDeviceContral, this, &QRealMonitorCtrl::OnDeviceRecovery);
    connect(m, &QDevTreeRClickAction::sgnCloseDeviceContral, this, &QRealMonitorCtrl::OnStopRecovery);
    connect(m, &QDevTreeRClickAction::sgnDeviceAlarmReset, this, &QRealMonitorCtrl::OnDeviceAlarmReset);
    connect(m, &QDevTreeRClickAction::sgnDeviceInfoQuery, this, &QRealMonitorCtrl::OnGetDeviceInfo);
    connect(m, &QDevTreeRClickAction::sgnDeviceStatusQuery, this, &QRealMonitorCtrl::OnGetDeviceStatus);
    connect(m, &QDevTreeRClickAction::sgnDeviceZeroEncode, this, &QRealMonitorCtrl::OnHandleDeviceZeroEncode);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnAddToFavorite, this, &QRealMonitorCtrl::onAddToFavorite);
}

void QRealMonitorCtrl::InitTreeData(CTreeDataManager* pShared)
{
    m_pSharedTree = pShared;
    for (QChannelListWnd* pList : {m_pFavList, m_pHisList}) {
        CTreeDataManager* pOwn = pList->TreeDataManager();
        pOwn->SetDataMgrModule(pShared->DataMgrModule());
        pOwn->SetGroupParser(pShared->GroupParser());
        // Uploads of the favourites go out through the log-in's facade; its answers reach the log-in's
        // manager.
        pOwn->SetGeneral(pShared->General());
    }
    RefreshFavourites();
}

int QRealMonitorCtrl::SetTreeData(IClientInitComponent* pInit)
{
    if (QRealMonitorBaseCtrl::SetTreeData(pInit) != 0)
        return -1;
    ClientInfo info;
    InitClientInfo(info);
    const int nResult = pInit->GetClientInfo(&info);
    const QString strServer =
        QString::fromUtf8(info.m_szServerIp, int(strnlen(info.m_szServerIp, sizeof info.m_szServerIp)));
    const QString strUser =
        QString::fromUtf8(info.m_szUserName, int(strnlen(info.m_szUserName, sizeof info.m_szUserName)));
    // Only the names are wanted here.
    volatile char* pPassword = info.m_szPassword;
    for (size_t i = 0; i < sizeof info.m_szPassword; ++i)
        pPassword[i] = 0;
    if (nResult != 0)
        return -1;
    SetHistoryOwner(strServer, strUser);
    return 0;
}

void QRealMonitorCtrl::SetHistoryOwner(const QString& strServer, const QString& strUser)
{
    // "server-user--History.record": the third part of the name is empty on this page.
    m_strHistoryPath =
        HistoryFile::FileName(FileStore::DataFolder(), strServer.toStdString(), strUser.toStdString(), "-");
    InitTreesPanel();
}

int QRealMonitorCtrl::InitTreesPanel()
{
    // Both the entity and the history file are wanted; whichever comes last starts the trees.
    if (m_pEntity == nullptr || m_strHistoryPath.empty())
        return -1;
    return m_pTrees->Init(m_pEntity, m_strHistoryPath);
}

QString QRealMonitorCtrl::HistoryPath() const
{
    return QString::fromStdString(m_strHistoryPath);
}

QRadioButton* QRealMonitorCtrl::OrgRadioButton() const
{
    return m_pTrees->findChild<QRadioButton*>("pOrgRadioBtn");
}

QRadioButton* QRealMonitorCtrl::FavRadioButton() const
{
    return m_pTrees->findChild<QRadioButton*>("pFavRadioBtn");
}

QRadioButton* QRealMonitorCtrl::HisRadioButton() const
{
    return m_pTrees->findChild<QRadioButton*>("pHisRadioBtn");
}

QStackedWidget* QRealMonitorCtrl::TreePages() const
{
    return m_pTrees->findChild<QStackedWidget*>("stkTrees");
}

int QRealMonitorCtrl::CurrentTreePage() const
{
    return m_pTrees->CurrentPage();
}

void QRealMonitorCtrl::ShowTreePage(int nPage)
{
    m_pTrees->ShowPage(nPage);
}

void QRealMonitorCtrl::OnOrgRadioBtnClick()
{
    ShowTreePage(0);
}

void QRealMonitorCtrl::OnFavRadioBtnClick()
{
    ShowTreePage(1);
}

void QRealMonitorCtrl::OnHisRadioBtnClick()
{
    ShowTreePage(2);
}

void QRealMonitorCtrl::AddToHistory(QWidget* pFrom, const QStringList& channels)
{
    if (pFrom == m_pTrees->HistoryTree() || channels.isEmpty())
        return;
    m_pTrees->RecordOpened(channels);
}

void QRealMonitorCtrl::AddMenuOpenToHistory(const QString& strChannelId)
{
    // What the menu of the history page opens is there already.
    if (m_pTrees->CurrentPage() != QRealMonitorTrees::kHistoryPage)
        AddToHistory(m_pTrees->TreeOfPage(m_pTrees->CurrentPage()), {strChannelId});
}

void QRealMonitorCtrl::RefreshFavourites()
{
    if (m_pSharedTree == nullptr || m_pFavList == nullptr || m_bDisabled)
        return;
    // Changes not saved yet stay until they are saved.
    if (!m_pFavList->IsFavouriteModified())
        m_pFavList->TreeDataManager()->LoadFavorites(m_pSharedTree->FavoriteText());
    m_pFavList->Reload();
}

bool QRealMonitorCtrl::IsFavModified() const
{
    return m_pFavList != nullptr && m_pFavList->IsFavouriteModified();
}

int QRealMonitorCtrl::SaveFavorites()
{
    if (m_pFavList == nullptr)
        return -1;
    const int nResult = m_pFavList->SaveFavourites();
    if (nResult == 0 && m_pSharedTree != nullptr)
        m_pSharedTree->LoadFavorites(m_pFavList->TreeDataManager()->FavoriteText());
    return nResult;
}

QString QRealMonitorCtrl::FocusedChannel() const
{
    int nCell = -1;
    Grid::WndInfo info;
    if (m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0 || !m_pPlayerWnd->CopyCell(nCell, info))
        return QString();
    return info.strChannelId;
}

void QRealMonitorCtrl::onAddToFavorite(bool bAll)
{
    QStringList candidates;
    if (bAll) {
        candidates = PlayingChannels();
    } else {
        const QString strFocused = FocusedChannel();
        if (!strFocused.isEmpty())
            candidates << strFocused;
    }
    candidates.removeDuplicates();
    QList<QLiveFavouriteAddWnd::Entry> entries;
    for (const QString& strId : candidates) {
        // Channels already among the favourites are not offered again.
        if (m_pFavList->ItemOfChannel(strId) != nullptr)
            continue;
        QString strName;
        ChannelInfo channel;
        const QByteArray id = strId.toUtf8();
        if (m_pDeviceInfo != nullptr && m_pDeviceInfo->GetChannelBaseInfo(id.constData(), channel) == 0)
            strName = QString::fromStdString(channel.m_strName);
        entries.append(qMakePair(strId, strName));
    }
    if (m_pFavAddWnd == nullptr) {
        m_pFavAddWnd = new QLiveFavouriteAddWnd(this);
        m_pFavAddWnd->hide();
        connect(m_pFavAddWnd, &QLiveFavouriteAddWnd::sgnAddFavourites, this,
                &QRealMonitorCtrl::OnFavouritesChosen);
    }
    if (m_pFavAddWnd->SetChannels(entries) != 0)
        return;
    m_pFavAddWnd->SetFolders(m_pFavList->Folders());
    m_pFavAddWnd->Refresh();
    QScreen* pScreen = QGuiApplication::screenAt(QCursor::pos());
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    if (pScreen != nullptr)
        m_pFavAddWnd->move(pScreen->availableGeometry().center() - m_pFavAddWnd->rect().center());
    m_pFavAddWnd->show();
    m_pFavAddWnd->raise();
    // Not modal, so no one hands it the keyboard: Esc and Enter reach it only once it is active.
    m_pFavAddWnd->activateWindow();
}

void QRealMonitorCtrl::OnFavouritesChosen(QString strFolderId, QStringList channelIds)
{
    // A refusal (folder gone or full, every channel already in it) is told by the list.
    AddFavourites(strFolderId, channelIds);
}

int QRealMonitorCtrl::AddFavourites(const QString& strFolderId, const QStringList& channelIds)
{
    QList<QChannelListWnd::FavouriteChannel> channels;
    for (const QString& strId : channelIds)
        channels.append(FavouriteOf(m_pDeviceInfo, strId));
    return m_pFavList->AddFavourites(strFolderId, channels);
}

void QRealMonitorCtrl::OnDevTreeBtnClicked(int nButton, QTreeWidgetItem* pItem, QWidget* pTree)
{
    if (m_pPlayerWnd == nullptr || m_pChannelList == nullptr || m_pFavList == nullptr || pTree != m_pFavList)
        return;
    if (nButton == 4) {
        if (SaveFavorites() != 0)
            ShowMessageBoxEx(this, tr("The favourites could not be saved"), 1);
        return;
    }
    if (pItem == nullptr)
        return;
    const QString strChannel = FocusedChannel();
    if (strChannel.isEmpty())
        return;
    m_pTrees->OrgTree()->LocateItem(strChannel.toStdString());
    EncChannelInfo channel;
    if (m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetChannelInfo(strChannel.toUtf8().constData(), channel) != 0)
        return;
    m_pFavList->AddFavourites(QChannelListWnd::FolderOf(pItem), {FavouriteOf(m_pDeviceInfo, strChannel)});
}

void QRealMonitorCtrl::OnFavTreeBtnClicked(int nButton, TreeItem* pFolder, QWidget*)
{
    if (nButton != QFavouriteBtnWnd::kAddChannel || pFolder == nullptr || m_bDisabled)
        return;
    const QString strChannel = FocusedChannel();
    const TreeItem* pChannel = m_pTrees->OrgTree()->FindItemById(strChannel.toStdString());
    if (pChannel == nullptr || !pChannel->IsChannel())
        return;
    m_pTrees->OrgTree()->LocateItem(pChannel->GetId());
    FavouriteEntry entry;
    entry.type = pChannel->GetType();
    entry.strName = pChannel->GetName();
    entry.strId = pChannel->GetId();
    entry.nStatus = pChannel->GetStatus();
    // Refusals (already in the folder) are told by the tree.
    m_pTrees->FavTree()->TreeCtrl()->AddToFavourite(entry);
}

}  // namespace GXM
