// The live-view page: the organisation, favourites and history pages of its
// trees, their menu, the history of opened channels and adding favourites.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/FileStore.h"
#include "client/data/HistoryFile.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/QCommon.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QChannelListWnd.h"
#include "gui/modules/liveview/QDevTreeRClickAction.h"
#include "gui/modules/liveview/QLiveFavouriteAddWnd.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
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

QWidget* TreePage(QStackedWidget* pStack, const char* pszPage, const char* pszLayout, QWidget* pList)
{
    auto* pPage = new QWidget(pStack);
    pPage->setObjectName(pszPage);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->setObjectName(pszLayout);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pList->setParent(pPage);
    pLayout->addWidget(pList);
    pStack->addWidget(pPage);
    return pPage;
}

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
    auto* pRadios = new QWidget(pTreePage);
    pRadios->setObjectName("widget_3");
    auto* pRadioLayout = new QHBoxLayout(pRadios);
    pRadioLayout->setObjectName("horizontalLayout_3");
    pRadioLayout->setSpacing(6);
    pRadioLayout->setContentsMargins(5, 0, 0, 0);
    m_pOrgRadio = new QRadioButton(tr("org"), pRadios);
    m_pOrgRadio->setObjectName("pOrgRadioBtn");
    m_pOrgRadio->setMaximumWidth(47);
    m_pOrgRadio->setChecked(true);
    m_pFavRadio = new QRadioButton(tr("fav"), pRadios);
    m_pFavRadio->setObjectName("pFavRadioBtn");
    // At most the form's width, so a longer history text keeps its room on the narrow panel.
    m_pFavRadio->setMaximumWidth(62);
    m_pHisRadio = new QRadioButton(tr("history"), pRadios);
    m_pHisRadio->setObjectName("pHisRadioBtn");
    pRadioLayout->addWidget(m_pOrgRadio);
    pRadioLayout->addWidget(m_pFavRadio);
    pRadioLayout->addWidget(m_pHisRadio);
    auto* pGroup = new QButtonGroup(this);
    pGroup->setObjectName("buttonGroup");
    pGroup->addButton(m_pOrgRadio);
    pGroup->addButton(m_pFavRadio);
    pGroup->addButton(m_pHisRadio);

    m_pStkTrees = new QStackedWidget(pTreePage);
    m_pStkTrees->setObjectName("stkTrees");
    m_pChannelList = new QChannelListWnd(m_pStkTrees);
    m_pFavList = new QChannelListWnd(m_pStkTrees);
    m_pFavList->SetSource(QChannelListWnd::kFavourites);
    m_pHisList = new QChannelListWnd(m_pStkTrees);
    m_pHisList->SetSource(QChannelListWnd::kHistory);
    TreePage(m_pStkTrees, "pgTreeDev", "verticalLayout_3", m_pChannelList);
    QWidget* pFavPage = TreePage(m_pStkTrees, "pgTreeFav", "verticalLayout_4", m_pFavList);
    pFavPage->layout()->addWidget(m_pFavList->FavouriteButtons(pFavPage));
    TreePage(m_pStkTrees, "pgTreeHis", "verticalLayout_5", m_pHisList);
    m_pStkTrees->setCurrentIndex(0);
    // Each of the other two trees is built by a manager of its own over the log-in's data.
    m_pFavList->AdoptTreeDataManager(std::make_unique<CTreeDataManager>());
    m_pHisList->AdoptTreeDataManager(std::make_unique<CTreeDataManager>());
    pLayout->addWidget(pRadios);
    pLayout->addWidget(m_pStkTrees, 1);

    connect(m_pOrgRadio, &QRadioButton::clicked, this, &QRealMonitorCtrl::OnOrgRadioBtnClick);
    connect(m_pFavRadio, &QRadioButton::clicked, this, &QRealMonitorCtrl::OnFavRadioBtnClick);
    connect(m_pHisRadio, &QRadioButton::clicked, this, &QRealMonitorCtrl::OnHisRadioBtnClick);
    connect(m_pFavList, &QChannelListWnd::sgnOpenItem, this, &QRealMonitorCtrl::OnListItemOpened);
    connect(m_pHisList, &QChannelListWnd::sgnOpenItem, this, &QRealMonitorCtrl::OnListItemOpened);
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
    m_pHisList->Reload();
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
    const std::string strPath =
        HistoryFile::FileName(FileStore::DataFolder(), strServer.toStdString(), strUser.toStdString(), "-");
    m_pHisList->TreeDataManager()->SetHistoryPath(strPath);
    m_pHisList->Reload();
}

QString QRealMonitorCtrl::HistoryPath() const
{
    return QString::fromStdString(m_pHisList->TreeDataManager()->History().Path());
}

void QRealMonitorCtrl::ShowTreePage(int nPage)
{
    if (m_pChannelList == nullptr || m_pFavList == nullptr || m_pHisList == nullptr)
        return;
    m_pStkTrees->setCurrentIndex(nPage);
    m_nTreePage = nPage;
    QRadioButton* pRadio = nPage == 0 ? m_pOrgRadio : nPage == 1 ? m_pFavRadio : m_pHisRadio;
    if (!pRadio->isChecked())
        pRadio->setChecked(true);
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

QChannelListWnd* QRealMonitorCtrl::ListOfTag(int nTag) const
{
    switch (nTag) {
        case QChannelListWnd::kOrganisation:
            return m_pChannelList;
        case QChannelListWnd::kFavourites:
            return m_pFavList;
        case QChannelListWnd::kHistory:
            return m_pHisList;
        default:
            return nullptr;
    }
}

void QRealMonitorCtrl::AddToHistory(QChannelListWnd* pFrom, const QStringList& channels)
{
    if (pFrom == nullptr || pFrom == m_pHisList || channels.isEmpty())
        return;
    std::vector<Device_Tree_Item_Chnl> items;
    for (const QString& strId : channels) {
        const QTreeWidgetItem* pItem = pFrom->ItemOfChannel(strId);
        const int nKind = QChannelListWnd::KindOf(pItem);
        Device_Tree_Item_Chnl item(IsChannelNode(nKind) ? node_type_e(nKind) : NODE_CAMERA_0);
        item.m_strName = pItem != nullptr ? pItem->text(0).toStdString() : strId.toStdString();
        item.m_strChannelId = strId.toStdString();
        item.m_nChannelIndex = QChannelListWnd::ChannelIndexOf(pItem);
        items.push_back(std::move(item));
    }
    // The manager tells the history list, which reads the file again.
    m_pHisList->TreeDataManager()->UpdateHistory(items);
}

void QRealMonitorCtrl::AddCurrentItemToHistory()
{
    QChannelListWnd* pList = m_nTreePage == 0 ? m_pChannelList : m_nTreePage == 1 ? m_pFavList : nullptr;
    if (pList == nullptr)
        return;
    const QString strChannel = QChannelListWnd::ChannelOf(pList->currentItem());
    if (!strChannel.isEmpty())
        AddToHistory(pList, {strChannel});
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
    if (QTreeWidgetItem* pOrgItem = m_pChannelList->ItemOfChannel(strChannel)) {
        m_pChannelList->setCurrentItem(pOrgItem);
        m_pChannelList->scrollToItem(pOrgItem);
    }
    EncChannelInfo channel;
    if (m_pDeviceInfo == nullptr ||
        m_pDeviceInfo->GetChannelInfo(strChannel.toUtf8().constData(), channel) != 0)
        return;
    m_pFavList->AddFavourites(QChannelListWnd::FolderOf(pItem), {FavouriteOf(m_pDeviceInfo, strChannel)});
}

}  // namespace GXM
