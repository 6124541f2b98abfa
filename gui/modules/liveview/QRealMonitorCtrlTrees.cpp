// The live-view page: the organisation, favourites and history pages of its
// trees, their menu, the history of opened channels and adding favourites.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/FileStore.h"
#include "client/data/HistoryFile.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/QFavouriteAddWnd.h"
#include "gui/common/devicetree/QTreeBtnWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QFileInfo>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

// Creates m_pTrees, which the tree methods below use without a null check, so this has to run
// before any of them.
void QRealMonitorCtrl::InitTreePages(QWidget* pTreePage, QVBoxLayout* pLayout)
{
    m_pTrees = new QRealMonitorTrees(pTreePage);
    m_pTrees->setObjectName("wgtTrees");
    pLayout->addWidget(m_pTrees, 1);
    // Channels opened from a tree come back to the page through this signal; the trees do not open
    // pictures through this class directly.
    connect(m_pTrees, &QRealMonitorTrees::sgnOpenChannels, this, &QRealMonitorCtrl::OnTreeChannelsOpened);
    // The favourites tree checks the folder itself and saves on its own button.
    connect(m_pTrees->FavTree(), &QDeviceTreeWnd::sgnBtnClicked, this,
            &QRealMonitorCtrl::OnFavTreeBtnClicked);
}

// Connects the trees' shared menu to this page's slots. It needs m_pTrees and m_pPlayerWnd to
// exist already, as both are signal senders here.
void QRealMonitorCtrl::InitTreeMenu()
{
    DeviceTree::QDevTreeRClickAction* m = m_pTrees->Action();
    if (m_bTreeMenuWired)
        return;
    // A second pass would connect each signal again, and one menu click would then run its slot
    // twice, for example rebooting a device two times.
    m_bTreeMenuWired = true;
    m->SetRealMonitorWnd(m_pPlayerWnd);
    m->SetDeviceInfo(m_pDeviceInfo);
    m->SetDeviceCommands(true);
    m->SetFavouriteFiles(true);
    // The lambda reads m_strConfigTool when it is called, so a path set after the wiring still
    // counts. An empty path, a folder or a file without execute permission gives false. It
    // captures this, so it must not be called once the page is gone.
    m->SetConfigToolCheck([this] {
        const QFileInfo tool(m_strConfigTool);
        return tool.isFile() && tool.isExecutable();
    });
    using A = DeviceTree::QDevTreeRClickAction;
    connect(m, &A::sgnExchangMainStream, this, &QRealMonitorCtrl::OnOpenMainStream);
    connect(m, &A::sgnExchangAssistStream, this, &QRealMonitorCtrl::OnOpenAssistStream);
    connect(m, &A::sgnExchangThirdStream, this, &QRealMonitorCtrl::OnOpenThirdStream);
    connect(m, &A::sgnShowSysConfig, this, &QRealMonitorCtrl::OnOpenSysConfigDlg);
    connect(m, &A::sgnShowChnlInfo, this, &QRealMonitorCtrl::OnShowChnlInfo);
    connect(m, &A::sgnDeviceReboot, this, &QRealMonitorCtrl::OnDeviceReboot);
    connect(m, &A::sgnOpenManualKinescope, this, &QRealMonitorCtrl::OnStartManualRecording);
    connect(m, &A::sgnCloseManualKinescope, this, &QRealMonitorCtrl::OnStopManualRecording);
    connect(m, &A::sgnOpenDeviceContral, this, &QRealMonitorCtrl::OnDeviceRecovery);
    connect(m, &A::sgnCloseDeviceContral, this, &QRealMonitorCtrl::OnStopRecovery);
    connect(m, &A::sgnDeviceAlarmReset, this, &QRealMonitorCtrl::OnDeviceAlarmReset);
    connect(m, &A::sgnDeviceInfoQuery, this, &QRealMonitorCtrl::OnGetDeviceInfo);
    connect(m, &A::sgnDeviceStatusQuery, this, &QRealMonitorCtrl::OnGetDeviceStatus);
    connect(m, &A::sgnDeviceZeroEncode, this, &QRealMonitorCtrl::OnHandleDeviceZeroEncode);
    connect(m, &A::sgnDoAlarmLinkAction, this, &QRealMonitorCtrl::OnTreeAlarmOutput);
    connect(m, &A::sgnAlarmLinkActionMore, this, &QRealMonitorCtrl::OnTreeAlarmOutputList);
    // This signal comes from the picture grid and not from the menu, but it shares the same
    // once-only guard.
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnAddToFavorite, this, &QRealMonitorCtrl::onAddToFavorite);
}

DeviceTree::QDevTreeRClickAction* QRealMonitorCtrl::TreeMenu() const
{
    return m_pTrees->Action();
}

QFavouriteAddWnd* QRealMonitorCtrl::FavouriteAddWnd() const
{
    return m_pTrees->FavActions().AddDialog();
}

// A result other than 0 means the command failed, and only then is the user told; success stays
// silent.
void QRealMonitorCtrl::OnTreeAlarmOutput(QString strChannelId, bool bOpen)
{
    if (m_pPlayerWnd->ControlAlarmOutput(strChannelId, bOpen) != 0)
        PageServicesOf(this).Tell(
            this, bOpen ? tr("Opening the alarm output failed") : tr("Closing the alarm output failed"));
}

// The dialog lives on the stack, and exec() blocks here until the user closes it.
void QRealMonitorCtrl::OnTreeAlarmOutputList(QString strDeviceId)
{
    if (strDeviceId.isEmpty())
        return;
    QAlarmManageAlarmOutListDlg dlg(this);
    // The count of outputs listed: none leaves nothing to show.
    if (dlg.ShowAlarmOutList(m_pEntity, m_pDeviceInfo, strDeviceId) > 0)
        dlg.exec();
}

// The order matters: the base class first, then the log-in data, then the tag, and only then is
// the file name read, so that it reflects both. Any failing step returns -1.
int QRealMonitorCtrl::SetTreeData(IClientInitComponent* pInit)
{
    if (QRealMonitorBaseCtrl::SetTreeData(pInit) != 0 || m_pTreeManager == nullptr)
        return -1;
    // The tree data manager names the history file of this log-in; the tag makes this page's own
    // ("server-user-TAG-History.record", the tag empty on this page).
    if (m_pTreeManager->SetClientInfo(pInit) != 0)
        return -1;
    m_pTreeManager->SetHistoryName(HistoryTag().toStdString() + "-");
    std::string strPath = m_pTreeManager->HistoryFileName();
    if (strPath.empty())
        return -1;
    // Stored only after the empty check, so a failed call leaves the earlier path in place.
    m_strHistoryPath = std::move(strPath);
    // The result is dropped on purpose of the flow: a missing entity only means that the trees
    // start later, so it does not make this method fail.
    InitTreesPanel();
    return 0;
}

// Builds the path directly from server and user, without the tree data manager. It adds the same
// "-" after the tag as SetTreeData does, so both ways name the same kind of file. An empty result
// is caught by InitTreesPanel.
void QRealMonitorCtrl::SetHistoryOwner(const QString& strServer, const QString& strUser)
{
    m_strHistoryPath = HistoryFile::FileName(FileStore::DataFolder(), strServer.toStdString(),
                                             strUser.toStdString(), HistoryTag().toStdString() + "-");
    InitTreesPanel();
}

int QRealMonitorCtrl::InitTreesPanel()
{
    // Both the entity and the history file are wanted; whichever comes last starts the trees.
    if (m_pEntity == nullptr || m_strHistoryPath.empty())
        return -1;
    // Reached again whenever SetTreeData or SetHistoryOwner runs with an entity present, so Init
    // can be called more than once on the same trees.
    return m_pTrees->Init(m_pEntity, m_strHistoryPath);
}

QString QRealMonitorCtrl::HistoryPath() const
{
    return QString::fromStdString(m_strHistoryPath);
}

// The three buttons and the page stack are searched by object name below m_pTrees at each call. If
// a name is changed where the widget is created, the getter returns null.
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

// The page numbers are 0 for the organisation, 1 for the favourites and 2 for the history, as the
// three radio button slots below pass them.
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

// Channels opened from the history tree itself are not recorded again. pFrom is only compared,
// never dereferenced, so null simply counts as another source.
void QRealMonitorCtrl::AddToHistory(QWidget* pFrom, const QStringList& channels)
{
    if (pFrom == m_pTrees->HistoryTree() || channels.isEmpty())
        return;
    m_pTrees->RecordOpened(channels);
}

// The menu signal does not say which tree it came from, so the tree of the current page stands in
// as the source.
void QRealMonitorCtrl::AddMenuOpenToHistory(const QString& strChannelId)
{
    // What the menu of the history page opens is there already.
    if (m_pTrees->CurrentPage() != QRealMonitorTrees::kHistoryPage)
        AddToHistory(m_pTrees->TreeOfPage(m_pTrees->CurrentPage()), {strChannelId});
}

// LoadTrees calls this too; on a disabled page the favourites stay as they are.
void QRealMonitorCtrl::RefreshFavourites()
{
    if (m_bDisabled)
        return;
    // Changes not saved yet stay until they are saved.
    if (!IsFavModified())
        m_pTrees->FavTree()->ReloadFavourite();
}

bool QRealMonitorCtrl::IsFavModified() const
{
    return m_pTrees->FavTree()->IsFavouriteModified();
}

int QRealMonitorCtrl::SaveFavorites()
{
    return m_pTrees->FavTree()->SaveFavourite();
}

// Returns an empty string when no cell is selected or its record cannot be copied. The order of
// the two tests matters: the first one fills nCell, which the second one reads.
QString QRealMonitorCtrl::FocusedChannel() const
{
    int nCell = -1;
    Grid::WndInfo info;
    if (m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0 || !m_pPlayerWnd->CopyCell(nCell, info))
        return QString();
    return info.strChannelId;
}

// With bAll the candidates are the playing channels, otherwise just the focused one. The dialog
// receives pointers to items of the organisation tree, not ids.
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
    // A camera playing in two cells would otherwise be offered twice: A, B, A becomes A, B. If B
    // is not in the organisation tree, the dialog opens with A alone.
    candidates.removeDuplicates();
    QList<TreeItem*> items;
    for (const QString& strId : candidates) {
        // Only what the organisation shows as a channel can go among the favourites.
        TreeItem* pItem = m_pTrees->OrgTree()->FindItemById(strId.toStdString());
        if (pItem != nullptr && pItem->IsChannel())
            items.append(pItem);
    }
    if (items.isEmpty())
        return;
    m_pTrees->FavActions().OpenAddDialog(items);
}

// Adds the channel of the selected cell to the favourites. Other buttons, a click without a folder
// and a disabled page are ignored.
void QRealMonitorCtrl::OnFavTreeBtnClicked(int nButton, TreeItem* pFolder, QWidget*)
{
    if (nButton != QFavouriteBtnWnd::kAddChannel || pFolder == nullptr || m_bDisabled)
        return;
    const QString strChannel = FocusedChannel();
    // The focused id may be empty or unknown to the tree; the null check below ends both cases
    // when no item is found.
    const TreeItem* pChannel = m_pTrees->OrgTree()->FindItemById(strChannel.toStdString());
    if (pChannel == nullptr || !pChannel->IsChannel())
        return;
    // pChannel is still read after this call, so locating an item must not rebuild the items of
    // the tree.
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
