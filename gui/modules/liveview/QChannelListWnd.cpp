/*
 * Fills a tree widget from the tree data manager's nodes and keeps beside it m_channels, the
 * channel ids in tree order. Reload does the whole job: it clears both, copies the nodes of the
 * chosen source into items under the tree lock, then unlocks, applies the device filter and emits
 * sgnTreeChanged. Ids and states sit in the items' data roles, which the static getters read back,
 * so a user of an item needs no tree node. A drag carries a position in m_channels, which
 * ChannelOfToken turns back into an id.
 */
#include "gui/modules/liveview/QChannelListWnd.h"

#include "client/data/TreeData/CTreeData.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/smartwnd/SmartWndTypes.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>

namespace GXM {

namespace {

// A role that was not set reads back as an empty string, false or 0; the getters below rely on
// that to tell cameras, devices and folders apart.
const int kChannelRole = Qt::UserRole + 1;
const int kDeviceRole = Qt::UserRole + 2;
const int kOnlineRole = Qt::UserRole + 3;
const int kDeviceNodeRole = Qt::UserRole + 4;
const int kFolderRole = Qt::UserRole + 5;
const int kKindRole = Qt::UserRole + 6;
const int kIndexRole = Qt::UserRole + 7;
// Channels and folders: what the favourites and history trees are built of.
const uint32_t kMaskFolders = 0xC;
// Device and camera kinds of the organisation mask the list shows.
const uint32_t kMaskLow = 0x7;

bool IsChannelKind(int nKind)
{
    return nKind >= NODE_ALARM_IN && nKind <= 56;
}

bool IsCameraKind(int nKind)
{
    return nKind == NODE_CAMERA_0 || nKind == NODE_CAMERA_1 || nKind == NODE_CAMERA_2;
}

}  // namespace

QChannelListWnd::QChannelListWnd(QWidget* pParent) : QTreeWidget(pParent)
{
    setObjectName("QChannelListWnd");
    setHeaderHidden(true);
    setColumnCount(1);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A camera emits sgnOpenChannel and then sgnOpenItem; an item without a channel id emits
    // sgnOpenItem alone.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* pItem, int) {
        const QString strId = pItem != nullptr ? pItem->data(0, kChannelRole).toString() : QString();
        if (!strId.isEmpty())
            emit sgnOpenChannel(strId);
        if (pItem != nullptr)
            emit sgnOpenItem(pItem);
    });
}

// Keeps the manager from calling a destroyed list. A manager set from outside must still be alive
// here; an adopted one is, since members are destroyed after this body.
QChannelListWnd::~QChannelListWnd()
{
    if (m_pManager != nullptr)
        m_pManager->SetListener(nullptr);
}

void QChannelListWnd::SetTreeDataManager(CTreeDataManager* pManager)
{
    m_pManager = pManager;
    if (pManager != nullptr)
        pManager->SetListener(this);
    Reload();
}

// Unhooks before the assignment, which destroys a manager adopted earlier; m_pManager is null
// meanwhile and does not point at a dead object.
void QChannelListWnd::AdoptTreeDataManager(std::unique_ptr<CTreeDataManager> pManager)
{
    if (m_pManager != nullptr)
        m_pManager->SetListener(nullptr);
    m_pManager = nullptr;
    m_pOwned = std::move(pManager);
    SetTreeDataManager(m_pOwned.get());
}

void QChannelListWnd::SetDeviceFilter(DeviceFilter filter)
{
    m_filter = std::move(filter);
    Reload();
}

// Both go together because drag tokens are positions in m_channels. A token holds only until the
// list is read again.
void QChannelListWnd::ClearTree()
{
    clear();
    m_channels.clear();
}

void QChannelListWnd::Reload()
{
    ClearTree();
    if (m_pManager == nullptr)
        return;
    // Held until the nodes are copied, as the walk follows raw node pointers. The loop skips nodes
    // with continue; a return in between would leave the tree locked.
    m_pManager->LockTree();
    TreeDataNode* pRoot = nullptr;
    if (m_eSource == kFavourites) {
        // The favourites tree is built again from the document each time.
        m_pManager->ReleaseTreeData();
        pRoot = m_pManager->GetFavoriteTree(kMaskFolders, 0, 1);
    } else if (m_eSource == kHistory) {
        pRoot = m_pManager->GetHistoryTree(kMaskFolders, 0, 1);
    } else {
        pRoot = m_pManager->GetDevice(kMaskLow, 0, 1);
    }
    // Depth first over the organisation: departments and devices as branches, cameras as leaves.
    struct Step {
        TreeDataNode* pNode;
        QTreeWidgetItem* pParent;
    };
    std::vector<Step> stack;
    if (pRoot != nullptr) {
        for (TreeDataNode* p = pRoot->m_pFirstChild; p != nullptr; p = p->m_pNext)
            stack.push_back({p, nullptr});
        // The stack is popped from the back: children A, B, C are stored as C, B, A so that A
        // comes out first. Items and m_channels thus keep the order of the nodes.
        std::reverse(stack.begin(), stack.end());
    }
    while (!stack.empty()) {
        Step step = stack.back();
        stack.pop_back();
        const Device_Tree_Item* pItem = step.pNode->m_pItem.get();
        // A node without an item is left out with its whole subtree, since children are pushed at
        // the end of this loop.
        if (pItem == nullptr)
            continue;
        if (IsChannelKind(pItem->m_eKind) && !IsCameraKind(pItem->m_eKind))
            continue;
        auto* pWidgetItem =
            step.pParent != nullptr ? new QTreeWidgetItem(step.pParent) : new QTreeWidgetItem(this);
        pWidgetItem->setText(0, QString::fromStdString(pItem->m_strName));
        if (IsCameraKind(pItem->m_eKind)) {
            // The kind decides the concrete type, here and in the two casts below, so the kind
            // tests must match the classes of the items.
            const auto* pChannel = static_cast<const Device_Tree_Item_Chnl*>(pItem);
            const QString strId = QString::fromStdString(pChannel->m_strChannelId);
            pWidgetItem->setData(0, kChannelRole, strId);
            pWidgetItem->setData(0, kKindRole, int(pItem->m_eKind));
            pWidgetItem->setData(0, kIndexRole, int(pChannel->m_nChannelIndex));
            pWidgetItem->setToolTip(0, strId);
            m_channels.append(strId);
            // Taken from the direct parent, which was filled before its children were pushed. A
            // camera below a folder gets no device id and reads as not online, because folders
            // carry neither role.
            if (step.pParent != nullptr) {
                pWidgetItem->setData(0, kDeviceRole, step.pParent->data(0, kDeviceRole));
                pWidgetItem->setData(0, kOnlineRole, step.pParent->data(0, kOnlineRole));
            }
        } else {
            pWidgetItem->setFlags(pWidgetItem->flags() & ~Qt::ItemIsDragEnabled);
            if (pItem->m_eKind >= NODE_DEVICE_FIRST && pItem->m_eKind <= NODE_DEVICE_LAST) {
                const auto* pDevice = static_cast<const Device_Tree_Item_Dev*>(pItem);
                pWidgetItem->setData(0, kDeviceNodeRole, true);
                pWidgetItem->setData(0, kDeviceRole, QString::fromStdString(pDevice->m_strDevId));
                // Status 2 counts as offline, any other value as online. Cameras inherit this flag
                // but are greyed by their own status below.
                pWidgetItem->setData(0, kOnlineRole, pItem->m_nStatus != 2);
            } else if (pItem->m_eKind == NODE_DIRECTORY) {
                const auto* pDir = static_cast<const Device_Tree_Item_Dir*>(pItem);
                pWidgetItem->setData(0, kFolderRole, QString::fromStdString(pDir->m_strId));
            }
        }
        if (pItem->m_nStatus == 2)
            pWidgetItem->setForeground(0, QColor(0x6b, 0x6f, 0x76));
        std::vector<Step> children;
        for (TreeDataNode* p = step.pNode->m_pFirstChild; p != nullptr; p = p->m_pNext)
            children.push_back({p, pWidgetItem});
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    m_pManager->UnlockTree();
    // The filter asks the device information, never under the tree's lock.
    if (m_filter) {
        // Collected first, so that no item is deleted while the iterator walks the tree.
        QList<QTreeWidgetItem*> dropped;
        for (QTreeWidgetItemIterator it(this); *it != nullptr; ++it) {
            if (IsDeviceItem(*it) && !m_filter(DeviceOf(*it)))
                dropped << *it;
        }
        // The ids must leave m_channels before the delete, which also destroys the child items
        // they are read from.
        for (QTreeWidgetItem* pDevice : dropped) {
            for (int i = 0; i < pDevice->childCount(); ++i)
                m_channels.removeAll(ChannelOf(pDevice->child(i)));
            delete pDevice;
        }
    }
    expandAll();
    emit sgnTreeChanged();
}

// Tokens start at 1, so 0 names nothing. With five channels, token 3 gives m_channels.at(2) and
// token 6 an empty string.
QString QChannelListWnd::ChannelOfToken(quintptr nToken) const
{
    if (nToken < 1 || nToken > quintptr(m_channels.size()))
        return QString();
    return m_channels.at(int(nToken - 1));
}

// Gives the first match in tree order, null when there is none. Expects a non-empty id, since
// devices and folders read as an empty one.
QTreeWidgetItem* QChannelListWnd::ItemOfChannel(const QString& strChannelId) const
{
    QTreeWidgetItemIterator it(const_cast<QChannelListWnd*>(this));
    for (; *it != nullptr; ++it) {
        if ((*it)->data(0, kChannelRole).toString() == strChannelId)
            return *it;
    }
    return nullptr;
}

// Cameras carry their device's id too, so the id alone does not identify the device item.
QTreeWidgetItem* QChannelListWnd::ItemOfDevice(const QString& strDeviceId) const
{
    QTreeWidgetItemIterator it(const_cast<QChannelListWnd*>(this));
    for (; *it != nullptr; ++it) {
        if (IsDeviceItem(*it) && DeviceOf(*it) == strDeviceId)
            return *it;
    }
    return nullptr;
}

QString QChannelListWnd::ChannelOf(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr ? pItem->data(0, kChannelRole).toString() : QString();
}

QString QChannelListWnd::DeviceOf(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr ? pItem->data(0, kDeviceRole).toString() : QString();
}

bool QChannelListWnd::IsDeviceItem(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr && pItem->data(0, kDeviceNodeRole).toBool();
}

// For a camera this is the state of its device. Folders and null also give false, so false alone
// does not mean offline.
bool QChannelListWnd::IsOnline(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr && pItem->data(0, kOnlineRole).toBool();
}

QString QChannelListWnd::FolderOf(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr ? pItem->data(0, kFolderRole).toString() : QString();
}

int QChannelListWnd::KindOf(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr ? pItem->data(0, kKindRole).toInt() : 0;
}

int QChannelListWnd::ChannelIndexOf(const QTreeWidgetItem* pItem)
{
    return pItem != nullptr ? pItem->data(0, kIndexRole).toInt() : 0;
}

// Walks up the parents and puts their names in front: folder B below A gives "A/B". A folder comes
// before its subfolders, as the iterator visits parents first.
QList<QPair<QString, QString>> QChannelListWnd::Folders() const
{
    QList<QPair<QString, QString>> folders;
    for (QTreeWidgetItemIterator it(const_cast<QChannelListWnd*>(this)); *it != nullptr; ++it) {
        const QString strId = FolderOf(*it);
        if (strId.isEmpty())
            continue;
        QString strPath = (*it)->text(0);
        for (QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent())
            strPath = p->text(0) + "/" + strPath;
        folders.append(qMakePair(strId, strPath));
    }
    return folders;
}

// The arguments are not used: a change to one node reads the whole list again. With the list as
// receiver, Qt drops the queued call if the list is destroyed first.
int QChannelListWnd::OnNodeStatusChanged(TreeDataNode*, uint8_t)
{
    // Called on the tree manager's thread, under its tree lock: the list is read again on ours.
    QMetaObject::invokeMethod(this, &QChannelListWnd::Reload, Qt::QueuedConnection);
    return 0;
}

int QChannelListWnd::OnTreeReset(int, int)
{
    QMetaObject::invokeMethod(this, &QChannelListWnd::Reload, Qt::QueuedConnection);
    return 0;
}

// Leaves the items as they are, unlike the two callbacks above, and passes the news on from the
// list's thread.
int QChannelListWnd::OnFavouriteReloaded()
{
    QMetaObject::invokeMethod(
        this, [this] { emit sgnFavouritesReloaded(); }, Qt::QueuedConnection);
    return 0;
}

void QChannelListWnd::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // itemAt takes viewport coordinates, hence the mapping. A click on empty ground emits nothing.
    QTreeWidgetItem* pItem = itemAt(viewport()->mapFromGlobal(pEvent->globalPos()));
    if (pItem == nullptr)
        return;
    setCurrentItem(pItem);
    emit sgnItemRClicked(pItem, this);
}

void QChannelListWnd::startDrag(Qt::DropActions)
{
    QTreeWidgetItem* pItem = currentItem();
    const QString strId = pItem != nullptr ? pItem->data(0, kChannelRole).toString() : QString();
    const int nIndex = m_channels.indexOf(strId);
    if (nIndex < 0)
        return;
    auto* pMime = new QMimeData;
    // The third channel with a source value of 1 travels as "3,1". The drag takes ownership of the
    // mime data below.
    pMime->setData(TreeWndDragFormat(),
                   QByteArray::number(qulonglong(nIndex + 1)) + "," + QByteArray::number(int(m_eSource)));
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMime);
    pDrag->exec(Qt::CopyAction);
}

}  // namespace GXM
