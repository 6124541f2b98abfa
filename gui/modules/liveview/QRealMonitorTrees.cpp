#include "gui/modules/liveview/QRealMonitorTrees.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace GXM {

namespace {

// What the live view lists: departments, devices of every kind that carries
// video (the intelligent and traffic ones among them) and their cameras.
const TreeItemType kLiveKinds =
    TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL |
    TREE_TYPE_SPHERE | TREE_TYPE_DVR | TREE_TYPE_IPC | TREE_TYPE_NVS | TREE_TYPE_SVR | TREE_TYPE_NVR |
    TREE_TYPE_K8 | TREE_TYPE_NVRPRO | TREE_TYPE_IVS_PC | TREE_TYPE_IVS_V | TREE_TYPE_ISD | TREE_TYPE_IVS_B |
    TREE_TYPE_IVS_FR | TREE_TYPE_CAPTURE | TREE_TYPE_SPEED | TREE_TYPE_TRAFFIC_LIGHT | TREE_TYPE_INCORPORATE |
    TREE_TYPE_BAY_VIDEO | TREE_TYPE_MDVR | TREE_TYPE_INTELLI | TREE_TYPE_DEV406 | TREE_TYPE_DEV9 |
    TREE_TYPE_SMART_IPC | TREE_TYPE_SMART_NVR | TREE_TYPE_EVS;
// The favourites and the history hold channels and folders.
const TreeItemType kListKinds = TREE_TYPE_CHANNEL | TREE_TYPE_FAVOURITE;

// The module type the trees filter channels by: the live view's, which
// shows a channel the user may watch.
constexpr int kLiveModule = 1;

void CollectChannels(const TreeItem* pItem, QStringList& ids)
{
    if (pItem->IsChannel()) {
        ids << QString::fromStdString(pItem->GetId());
        return;
    }
    for (int i = 0; i < pItem->childCount(); ++i)
        CollectChannels(pItem->child(i), ids);
}

}  // namespace

QRealMonitorTrees::QRealMonitorTrees(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pTabs = new QWidget(this);
    auto* pTabLayout = new QHBoxLayout(pTabs);
    // Tight: the three tabs' texts fill the narrow side bar.
    pTabLayout->setSpacing(2);
    pTabLayout->setContentsMargins(2, 0, 0, 0);
    auto* pGroup = new QButtonGroup(this);
    const QString texts[3] = {tr("org"), tr("fav"), tr("history")};
    const char* const names[3] = {"pOrgRadioBtn", "pFavRadioBtn", "pHisRadioBtn"};
    for (int i = 0; i < 3; ++i) {
        m_pRadios[i] = new QRadioButton(texts[i], pTabs);
        m_pRadios[i]->setObjectName(names[i]);
        pTabLayout->addWidget(m_pRadios[i]);
        pGroup->addButton(m_pRadios[i], i);
    }
    m_pRadios[kOrgPage]->setChecked(true);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName("stkTrees");
    m_pOrg = new QDeviceTreeWndOrg(m_pStack);
    m_pFav = new QDeviceTreeWndFav(m_pStack);
    m_pHistory = new QDeviceTreeWndHistory(m_pStack);
    for (QDeviceTreeWnd* pTree : {static_cast<QDeviceTreeWnd*>(m_pOrg), static_cast<QDeviceTreeWnd*>(m_pFav),
                                  static_cast<QDeviceTreeWnd*>(m_pHistory)}) {
        m_pStack->addWidget(pTree);
        pTree->SetFilterMode(kLiveModule);
        connect(pTree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QRealMonitorTrees::OnItemDbClicked);
    }
    pLayout->addWidget(pTabs);
    pLayout->addWidget(m_pStack, 1);
    connect(pGroup, &QButtonGroup::idClicked, this, &QRealMonitorTrees::ShowPage);

    m_orgActions = DeviceTree::QDevTreeWndActions(m_pOrg);
    m_favActions = DeviceTree::QDevTreeWndActions(m_pFav);
    m_hisActions = DeviceTree::QDevTreeWndActions(m_pHistory);
    // The favourites dialog takes channels the operator picked in the other two trees.
    m_favActions.SetLookup({m_pOrg, m_pHistory, m_pFav});
    m_pAction = new DeviceTree::QDevTreeRClickAction(this);
    m_pAction->SetActionContext(&m_orgActions, &m_favActions, &m_hisActions);
    for (QDeviceTreeWnd* pTree : {static_cast<QDeviceTreeWnd*>(m_pOrg), static_cast<QDeviceTreeWnd*>(m_pFav),
                                  static_cast<QDeviceTreeWnd*>(m_pHistory)})
        connect(pTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QRealMonitorTrees::OnItemRClicked);
}

QRealMonitorTrees::~QRealMonitorTrees()
{
    UnInit();
    // The trees go while the worker they may still name is alive.
    delete m_pStack;
}

int QRealMonitorTrees::Init(RWSdk::IRWSDKEntity* pEntity, const std::string& strHistoryPath)
{
    if (pEntity == nullptr || strHistoryPath.empty())
        return -1;
    UnInit();
    m_pWorker = m_pGivenWorker != nullptr ? m_pGivenWorker : &m_worker;
    if (m_pGivenWorker == nullptr && m_worker.SetRWSDKEntity(pEntity) != 0)
        return -1;
    m_pEntity = pEntity;
    for (QDeviceTreeWnd* pTree : {static_cast<QDeviceTreeWnd*>(m_pOrg), static_cast<QDeviceTreeWnd*>(m_pFav),
                                  static_cast<QDeviceTreeWnd*>(m_pHistory)})
        pTree->SetTreeMsgTransfer(m_pWorker);
    m_pOrg->InitDeviceTreeCtrl(kLiveKinds, false, true, 1, 0, m_bOptionFlag, "", 0);
    m_pFav->InitDeviceTreeCtrl(kListKinds, false, false, 1, 0, true, "", 0);
    m_pHistory->InitDeviceTreeCtrl(kListKinds, false, false, 1, 0, false, strHistoryPath, 0);
    m_pWorker->LoadFavourite();
    if (m_pGivenWorker != nullptr) {
        // The shell's worker heard the log-in's organisation: the trees are asked for.
        m_pFav->RequestTree();
        m_pHistory->RequestTree();
    }
    // A worker of our own listened after the log-in loaded the organisation:
    // it is asked again, and its answer and the favourites' build the trees.
    return ReloadOrganisation();
}

int QRealMonitorTrees::ReloadOrganisation()
{
    if (m_pEntity == nullptr)
        return -1;
    // The shared worker's trees elsewhere keep theirs.
    if (m_pGivenWorker != nullptr) {
        m_pOrg->RequestTree();
        return 0;
    }
    auto* pGeneral =
        dynamic_cast<RWSdk::IRWSDKGeneral*>(m_pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    // A request answers with its sequence number.
    if (pGeneral == nullptr || pGeneral->GetGroup("001", 0, -1) <= 0)
        return -1;
    return 0;
}

void QRealMonitorTrees::ClearTrees()
{
    m_pOrg->ClearTree();
    m_pHistory->ClearTree();
    if (!m_pFav->IsFavouriteModified())
        m_pFav->ClearTree();
}

void QRealMonitorTrees::ReloadTrees()
{
    if (m_pEntity == nullptr)
        return;
    // The favourites are rebuilt once the organisation is back: from the
    // operator's unsaved ones when there are any, else from the stored copy.
    if (m_pFav->IsFavouriteModified())
        m_pWorker->KeepUnsavedFavourite(m_pFav->TreeCtrl()->FavouriteDocument());
    else
        m_pFav->ReloadFavourite();
    ReloadOrganisation();
    m_pHistory->RequestTree();
}

void QRealMonitorTrees::SetOptionFlag(bool bOn)
{
    m_bOptionFlag = bOn;
    m_pOrg->TreeCtrl()->SetHonourSecondDoc(bOn);
}

void QRealMonitorTrees::SetDeviceFilter(ITreeCtrlFilter* pFilter)
{
    m_pOrg->SetTreeCtrlFilter(pFilter);
    // The filter applies as the tree is built: the organisation is read again.
    ReloadOrganisation();
}

DeviceTree::QDevTreeWndActions* QRealMonitorTrees::ActionsOf(QWidget* pWnd)
{
    for (DeviceTree::QDevTreeWndActions* pActions : {&m_orgActions, &m_favActions, &m_hisActions})
        if (pWnd != nullptr && pActions->Wnd() == pWnd)
            return pActions;
    return nullptr;
}

void QRealMonitorTrees::OnItemRClicked(TreeItem* pItem, QWidget* pWnd)
{
    DeviceTree::QDevTreeWndActions* pActions = ActionsOf(pWnd);
    if (pItem == nullptr || pActions == nullptr || pItem->IsTypeNone())
        return;
    if (pActions != &m_favActions && pItem->IsInTypeSetC())
        m_pAction->SetSelectedItems({pItem->GetId()});
    m_pAction->OnDevTreeItemRc(pItem, pActions);
}

void QRealMonitorTrees::UnInit()
{
    if (m_pEntity == nullptr)
        return;
    for (QDeviceTreeWnd* pTree : {static_cast<QDeviceTreeWnd*>(m_pOrg), static_cast<QDeviceTreeWnd*>(m_pFav),
                                  static_cast<QDeviceTreeWnd*>(m_pHistory)})
        pTree->UnInitDeviceTreeCtrl();
    if (m_pWorker == &m_worker)
        m_worker.UnInit();
    m_pEntity = nullptr;
}

QDeviceTreeWnd* QRealMonitorTrees::TreeOfPage(int nPage) const
{
    switch (nPage) {
        case kOrgPage:
            return m_pOrg;
        case kFavPage:
            return m_pFav;
        case kHistoryPage:
            return m_pHistory;
        default:
            return nullptr;
    }
}

void QRealMonitorTrees::ShowPage(int nPage)
{
    if (TreeOfPage(nPage) == nullptr)
        return;
    m_nPage = nPage;
    m_pStack->setCurrentIndex(nPage);
    if (!m_pRadios[nPage]->isChecked())
        m_pRadios[nPage]->setChecked(true);
}

QStringList QRealMonitorTrees::ChannelsOf(const TreeItem* pItem)
{
    QStringList ids;
    if (pItem != nullptr)
        CollectChannels(pItem, ids);
    return ids;
}

QStringList QRealMonitorTrees::ChannelsOfDrop(quintptr nWnd, quintptr nItem) const
{
    for (int nPage = kOrgPage; nPage <= kHistoryPage; ++nPage) {
        QDeviceTreeWnd* pTree = TreeOfPage(nPage);
        if (nWnd != reinterpret_cast<quintptr>(pTree))
            continue;
        // Only compared until the control vouches for it.
        auto* pItem = reinterpret_cast<const TreeItem*>(nItem);
        return pTree->TreeCtrl()->IsLiveItem(pItem) ? ChannelsOf(pItem) : QStringList();
    }
    return QStringList();
}

int QRealMonitorTrees::RecordOpened(const QStringList& channelIds)
{
    QList<const TreeItem*> opened;
    for (const QString& strId : channelIds) {
        const TreeItem* pItem = m_pOrg->FindItemById(strId.toStdString());
        if (pItem != nullptr && pItem->IsChannel())
            opened.append(pItem);
    }
    if (opened.isEmpty())
        return -1;
    // One insertion and one save for all of them.
    return m_pHistory->UpdateHistory(opened);
}

void QRealMonitorTrees::OnItemDbClicked(TreeItem* pItem, QWidget* pWnd)
{
    const QStringList ids = ChannelsOf(pItem);
    if (!ids.isEmpty())
        emit sgnOpenChannels(ids, pWnd);
}

}  // namespace GXM
