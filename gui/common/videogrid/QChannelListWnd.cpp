/*
 * Fills a tree widget from a tree-data manager, showing the organisation, the favourites or the
 * history, and keeps the shown channel ids in a list whose positions serve as drag tokens. Reload
 * rebuilds both together; changes reported by the manager are queued to the widget's thread and
 * end there too. What an item stands for is stored in its data roles, which the static helpers
 * read back without the manager. Added favourites go through a document into the manager at once,
 * but are uploaded only by SaveFavourites.
 */
#include "gui/common/videogrid/QChannelListWnd.h"

#include "client/data/ToolKit/XMLFavoriteDoc.h"
#include "client/data/TreeData/CTreeData.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/QCommon.h"
#include "gui/common/smartwnd/SmartWndTypes.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QSet>

namespace GXM {

namespace {

// An item carries only the roles that fit its kind. A role that was never set reads as an empty
// string, false or 0, which is how the helpers below tell channels, devices and folders apart.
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

// Both ends are included. Reload combines this with IsCameraKind to leave out channels that are
// not cameras.
bool IsChannelKind(int nKind)
{
    return nKind >= NODE_ALARM_IN && nKind <= 56;
}

bool IsCameraKind(int nKind)
{
    return nKind == NODE_CAMERA_0 || nKind == NODE_CAMERA_1 || nKind == NODE_CAMERA_2;
}

// Looks for a folder by its id, first among the entries of this level and then inside each folder.
// A template, so that the document and its directories can both be searched. It moves the cursor
// of each list it walks, so a caller must not be in the middle of First/Next on the same parent.
// Folders nested more than 256 levels below the start are not found.
template <class Parent>
RWSdkToolKit::XMLDirectory* FindFolder(Parent& parent, const std::string& strId, int nDepth)
{
    if (nDepth > 256)
        return nullptr;
    for (RWSdkToolKit::XMLHistoryBase* pEntry = parent.First(); pEntry != nullptr; pEntry = parent.Next()) {
        if (pEntry->m_nXmlType == 2)
            continue;
        // The cast holds only because entries of type 2 were skipped above.
        auto* pDir = static_cast<RWSdkToolKit::XMLDirectory*>(pEntry);
        if (strId == pDir->m_szId)
            return pDir;
    }
    // Searched level by level: the cursor of a list is not shared with its children's.
    for (RWSdkToolKit::XMLHistoryBase* pEntry = parent.First(); pEntry != nullptr; pEntry = parent.Next()) {
        if (pEntry->m_nXmlType == 2)
            continue;
        if (auto* pFound = FindFolder(*static_cast<RWSdkToolKit::XMLDirectory*>(pEntry), strId, nDepth + 1))
            return pFound;
    }
    return nullptr;
}

// The literals are also the lookup keys of the translations: changing a single letter loses the
// translated text. Results without a case of their own, kFavFailed among them, get the general
// message.
QString FavouriteMessage(int nResult)
{
    switch (nResult) {
        case QChannelListWnd::kFavNoFolder:
            return QObject::tr("Please select a directory");
        case QChannelListWnd::kFavFolderFull:
            return QObject::tr("Favourite level limits 10");
        case QChannelListWnd::kFavDuplicate:
            return QObject::tr("this channel already exit in fold,add failed!");
        default:
            return QObject::tr("The favourites could not be changed");
    }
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
    // A double click on a channel emits both signals, the id first; a folder or device emits only
    // the item. A slot of sgnOpenChannel must not rebuild the tree directly, because the item is
    // still used afterwards.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* pItem, int) {
        const QString strId = pItem != nullptr ? pItem->data(0, kChannelRole).toString() : QString();
        if (!strId.isEmpty())
            emit sgnOpenChannel(strId);
        if (pItem != nullptr)
            emit sgnOpenItem(pItem);
    });
}

// Without this the manager would go on calling a destroyed widget. An owned manager is still alive
// here, since members are destroyed after this body; a borrowed one has to outlive the list or be
// taken away before.
QChannelListWnd::~QChannelListWnd()
{
    if (m_pManager != nullptr)
        m_pManager->SetListener(nullptr);
}

// The manager is borrowed, not owned. Null is allowed and leaves an empty list.
void QChannelListWnd::SetTreeDataManager(CTreeDataManager* pManager)
{
    m_pManager = pManager;
    if (pManager != nullptr)
        pManager->SetListener(this);
    Reload();
}

void QChannelListWnd::AdoptTreeDataManager(std::unique_ptr<CTreeDataManager> pManager)
{
    // The old manager is unhooked and forgotten first, because the move below destroys it if it
    // was owned.
    if (m_pManager != nullptr)
        m_pManager->SetListener(nullptr);
    m_pManager = nullptr;
    m_pOwned = std::move(pManager);
    SetTreeDataManager(m_pOwned.get());
}

// The filter returns true for a device id to keep; an empty filter keeps every device. It stays in
// force for later reloads.
void QChannelListWnd::SetDeviceFilter(DeviceFilter filter)
{
    m_filter = std::move(filter);
    Reload();
}

// Items and ids are cleared together: a leftover id would give out tokens for channels no longer
// shown.
void QChannelListWnd::ClearTree()
{
    clear();
    m_channels.clear();
}

// Rebuilds the widget in two steps: a walk over the manager's nodes under its lock, then the
// device filter without the lock. All item pointers from before are dead afterwards, and tokens
// may name other channels. Without a manager the tree is just emptied, and sgnTreeChanged is not
// emitted.
void QChannelListWnd::Reload()
{
    ClearTree();
    if (m_pManager == nullptr)
        return;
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
    // An own stack instead of recursion. Siblings are pushed in reverse so that they come off in
    // order: A, B, C go on as C, B, A, then A is taken with everything below it before B.
    std::vector<Step> stack;
    if (pRoot != nullptr) {
        // The root itself gets no item; its children become the top level.
        for (TreeDataNode* p = pRoot->m_pFirstChild; p != nullptr; p = p->m_pNext)
            stack.push_back({p, nullptr});
        std::reverse(stack.begin(), stack.end());
    }
    while (!stack.empty()) {
        Step step = stack.back();
        stack.pop_back();
        const Device_Tree_Item* pItem = step.pNode->m_pItem.get();
        if (pItem == nullptr)
            continue;
        // Skipping a node here skips its whole branch too, because its children are pushed only at
        // the end of the loop.
        if (IsChannelKind(pItem->m_eKind) && !IsCameraKind(pItem->m_eKind))
            continue;
        // The constructor appends the item to its parent, so the order of the walk is the order of
        // the rows.
        auto* pWidgetItem =
            step.pParent != nullptr ? new QTreeWidgetItem(step.pParent) : new QTreeWidgetItem(this);
        pWidgetItem->setText(0, QString::fromStdString(pItem->m_strName));
        if (IsCameraKind(pItem->m_eKind)) {
            const auto* pChannel = static_cast<const Device_Tree_Item_Chnl*>(pItem);
            const QString strId = QString::fromStdString(pChannel->m_strChannelId);
            pWidgetItem->setData(0, kChannelRole, strId);
            pWidgetItem->setData(0, kKindRole, int(pItem->m_eKind));
            pWidgetItem->setData(0, kIndexRole, int(pChannel->m_nChannelIndex));
            pWidgetItem->setToolTip(0, strId);
            m_channels.append(strId);
            // A camera takes device id and online state from the item above it, which the walk has
            // already filled. Under a favourites folder there is no device to take them from, so
            // both stay unset and IsOnline gives false.
            if (step.pParent != nullptr) {
                pWidgetItem->setData(0, kDeviceRole, step.pParent->data(0, kDeviceRole));
                pWidgetItem->setData(0, kOnlineRole, step.pParent->data(0, kOnlineRole));
            }
        } else {
            // Only cameras can be dragged.
            pWidgetItem->setFlags(pWidgetItem->flags() & ~Qt::ItemIsDragEnabled);
            if (pItem->m_eKind >= NODE_DEVICE_FIRST && pItem->m_eKind <= NODE_DEVICE_LAST) {
                const auto* pDevice = static_cast<const Device_Tree_Item_Dev*>(pItem);
                pWidgetItem->setData(0, kDeviceNodeRole, true);
                pWidgetItem->setData(0, kDeviceRole, QString::fromStdString(pDevice->m_strDevId));
                // Status 2 counts as offline. The grey text below goes by each item's own status,
                // while a camera's online role follows its device.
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
        QList<QTreeWidgetItem*> dropped;
        for (QTreeWidgetItemIterator it(this); *it != nullptr; ++it) {
            if (IsDeviceItem(*it) && !m_filter(DeviceOf(*it)))
                dropped << *it;
        }
        for (QTreeWidgetItem* pDevice : dropped) {
            // Deleting a device item also deletes its cameras, so their ids are removed while the
            // children can still be read. The ids behind them move up, and tokens count from the
            // shortened list.
            for (int i = 0; i < pDevice->childCount(); ++i)
                m_channels.removeAll(ChannelOf(pDevice->child(i)));
            delete pDevice;
        }
    }
    expandAll();
    emit sgnTreeChanged();
}

// Tokens are positions counted from 1: with three channels, token 3 gives the entry at position 2,
// while 0 and 4 give an empty string. startDrag writes the same numbering.
QString QChannelListWnd::ChannelOfToken(quintptr nToken) const
{
    if (nToken < 1 || nToken > quintptr(m_channels.size()))
        return QString();
    return m_channels.at(int(nToken - 1));
}

// Returns the first match in tree order, which matters for favourites, where a channel may sit in
// several folders. The id must not be empty: items that are no channels would match it.
QTreeWidgetItem* QChannelListWnd::ItemOfChannel(const QString& strChannelId) const
{
    QTreeWidgetItemIterator it(const_cast<QChannelListWnd*>(this));
    for (; *it != nullptr; ++it) {
        if ((*it)->data(0, kChannelRole).toString() == strChannelId)
            return *it;
    }
    return nullptr;
}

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

// Also false for a null item and for one that has no online state at all, such as a folder.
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

QList<QPair<QString, QString>> QChannelListWnd::Folders() const
{
    QList<QPair<QString, QString>> folders;
    for (QTreeWidgetItemIterator it(const_cast<QChannelListWnd*>(this)); *it != nullptr; ++it) {
        const QString strId = FolderOf(*it);
        if (strId.isEmpty())
            continue;
        QString strPath = (*it)->text(0);
        // Ancestors are put in front one by one: folder "Gate" inside "North" becomes
        // "North/Gate".
        for (QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent())
            strPath = p->text(0) + "/" + strPath;
        folders.append(qMakePair(strId, strPath));
    }
    return folders;
}

// A top-level folder has level 1 and one inside it level 2; null and items that are no folders
// give 0.
int QChannelListWnd::FolderLevel(const QTreeWidgetItem* pItem)
{
    if (FolderOf(pItem).isEmpty())
        return 0;
    int nLevel = 1;
    for (const QTreeWidgetItem* p = pItem->parent(); p != nullptr; p = p->parent())
        ++nLevel;
    return nLevel;
}

QTreeWidgetItem* QChannelListWnd::ItemOfFolder(const QString& strFolderId) const
{
    for (QTreeWidgetItemIterator it(const_cast<QChannelListWnd*>(this)); *it != nullptr; ++it) {
        if (FolderOf(*it) == strFolderId)
            return *it;
    }
    return nullptr;
}

// Adds channels to one folder, or to the top level when the id is empty or "0". The folder is
// checked in the shown tree and then in a freshly loaded document, the document is changed, and
// its text is loaded back into the manager. Channels the folder already holds are passed over; the
// call fails as a duplicate only if none is left. With A in the folder, a request for A, B, B adds
// one channel and returns kFavAdded.
int QChannelListWnd::AddFavourites(const QString& strFolderId, const QList<FavouriteChannel>& channels,
                                   int* pAdded)
{
    if (pAdded != nullptr)
        *pAdded = 0;
    // These cases fail without a message; the later failures show one.
    if (m_eSource != kFavourites || m_pManager == nullptr || channels.isEmpty())
        return kFavFailed;
    const bool bTop = strFolderId.isEmpty() || strFolderId == "0";
    QTreeWidgetItem* pFolder = bTop ? nullptr : ItemOfFolder(strFolderId);
    int nResult = kFavAdded;
    // A folder at exactly kFolderLevels still takes channels; only deeper ones are refused.
    if (!bTop && pFolder == nullptr)
        nResult = kFavNoFolder;
    else if (!bTop && FolderLevel(pFolder) > kFolderLevels)
        nResult = kFavFolderFull;
    RWSdkToolKit::XMLFavoriteDoc doc;
    RWSdkToolKit::XMLDirectory* pDir = nullptr;
    if (nResult == kFavAdded) {
        // A user without favourites yet starts an empty document.
        doc.LoadFromText(m_pManager->FavoriteText().c_str());
        if (!bTop && (pDir = FindFolder(doc, strFolderId.toStdString(), 0)) == nullptr)
            nResult = kFavNoFolder;
    }
    if (nResult != kFavAdded) {
        ShowMessageBoxEx(this, FavouriteMessage(nResult), 1);
        return nResult;
    }
    // Only the folder's own channels count: a channel may sit in several folders.
    QSet<QString> held;
    const int nChildren = bTop ? topLevelItemCount() : pFolder->childCount();
    for (int i = 0; i < nChildren; ++i) {
        const QString strId = ChannelOf(bTop ? topLevelItem(i) : pFolder->child(i));
        if (!strId.isEmpty())
            held.insert(strId);
    }
    int nAdded = 0;
    for (const FavouriteChannel& channel : channels) {
        if (channel.strId.isEmpty() || held.contains(channel.strId))
            continue;
        // Recorded at once, so that an id repeated within the request is added a single time.
        held.insert(channel.strId);
        const QByteArray id = channel.strId.toUtf8();
        // A channel without a name is stored under its id.
        const QByteArray name = (channel.strName.isEmpty() ? channel.strId : channel.strName).toUtf8();
        if (pDir != nullptr)
            pDir->AddFavorite(name.constData(), 2, id.constData(), channel.nKind, channel.nIndex);
        else
            doc.AddFavorite(name.constData(), 2, id.constData(), channel.nKind, channel.nIndex);
        ++nAdded;
    }
    std::string strOut;
    // The document is a local copy, so nothing reaches the manager if no channel is new or the
    // document cannot be written out.
    if (nAdded == 0)
        nResult = kFavDuplicate;
    else if (doc.SaveToString(strOut) != 0 || m_pManager->LoadFavorites(strOut) != 0)
        nResult = kFavFailed;
    if (nResult != kFavAdded) {
        ShowMessageBoxEx(this, FavouriteMessage(nResult), 1);
        return nResult;
    }
    // The Save button passes a click on only while this is set.
    m_bFavModified = true;
    // Deletes every item, pFolder included, so nothing below may use it.
    Reload();
    if (pAdded != nullptr)
        *pAdded = nAdded;
    return kFavAdded;
}

int QChannelListWnd::SaveFavourites()
{
    if (m_eSource != kFavourites || m_pManager == nullptr)
        return -1;
    // Written back from the shown tree and uploaded as the user's file.
    const int nResult = m_pManager->SaveOwnerFile();
    // A failed upload leaves the mark set, so the user can press Save again.
    if (nResult == 0)
        m_bFavModified = false;
    return nResult;
}

// The bar is built on the first call and then reused, so the parent given in later calls has no
// effect.
QWidget* QChannelListWnd::FavouriteButtons(QWidget* pParent)
{
    if (m_pFavButtons != nullptr)
        return m_pFavButtons;
    m_pFavButtons = new QWidget(pParent);
    m_pFavButtons->setObjectName("QFavouriteBtnWnd");
    auto* pLayout = new QHBoxLayout(m_pFavButtons);
    pLayout->setContentsMargins(2, 2, 2, 2);
    pLayout->setSpacing(4);
    auto* pAdd = new QPushButton(QObject::tr("Add to Favourite"), m_pFavButtons);
    pAdd->setObjectName("BTN_FAV_ADD");
    pAdd->setToolTip(QObject::tr("Add to Favourite"));
    auto* pSave = new QPushButton(QObject::tr("Save"), m_pFavButtons);
    pSave->setObjectName("BTN_FAV_SAVE");
    pSave->setToolTip(QObject::tr("Save"));
    pLayout->addWidget(pAdd);
    pLayout->addWidget(pSave);
    pLayout->addStretch(1);
    // The numbers are the button codes OnBtnClicked and sgnBtnClicked share: 0 adds, 4 saves.
    connect(pAdd, &QPushButton::clicked, this, [this] { OnBtnClicked(0); });
    connect(pSave, &QPushButton::clicked, this, [this] { OnBtnClicked(4); });
    LoadModuleStyleSheet(m_pFavButtons, "QRealMonitorCtrl", m_pFavButtons->objectName());
    return m_pFavButtons;
}

void QChannelListWnd::OnBtnClicked(int nButton)
{
    if (m_eSource != kFavourites)
        return;
    if (nButton == 0) {
        QTreeWidgetItem* pItem = currentItem();
        // No current item ends here as well, since FolderOf gives an empty id for null.
        if (FolderOf(pItem).isEmpty()) {
            ShowMessageBoxEx(this, FavouriteMessage(kFavNoFolder), 1);
            return;
        }
        emit sgnBtnClicked(0, pItem, this);
    } else if (nButton == 4 && m_bFavModified) {
        // The page saves, so that the log-in's copy of the favourites follows.
        emit sgnBtnClicked(4, currentItem(), this);
    }
}

// The node is not handed on, as it may be gone by the time the queued call runs; the whole list is
// rebuilt instead. Qt drops the queued call if the widget is destroyed first.
int QChannelListWnd::OnNodeStatusChanged(TreeDataNode*, uint8_t)
{
    // Called on the tree manager's thread, under its tree lock: the list is read again on ours.
    QMetaObject::invokeMethod(this, &QChannelListWnd::Reload, Qt::QueuedConnection);
    return 0;
}

int QChannelListWnd::OnTreeReset(int, int)
{
    // Queued for the same reason as a status change: widgets may be touched only on their own
    // thread.
    QMetaObject::invokeMethod(this, &QChannelListWnd::Reload, Qt::QueuedConnection);
    return 0;
}

// Only announces the reload; the tree is not rebuilt here.
int QChannelListWnd::OnFavouriteReloaded()
{
    QMetaObject::invokeMethod(
        this, [this] { emit sgnFavouritesReloaded(); }, Qt::QueuedConnection);
    return 0;
}

void QChannelListWnd::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // itemAt expects viewport coordinates, hence the mapping from the global position.
    QTreeWidgetItem* pItem = itemAt(viewport()->mapFromGlobal(pEvent->globalPos()));
    if (pItem == nullptr)
        return;
    // Made current before the signal, so that slots asking for currentItem get the row under the
    // cursor.
    setCurrentItem(pItem);
    emit sgnItemRClicked(pItem, this);
}

void QChannelListWnd::startDrag(Qt::DropActions)
{
    QTreeWidgetItem* pItem = currentItem();
    const QString strId = pItem != nullptr ? pItem->data(0, kChannelRole).toString() : QString();
    // Items that are no channels have an empty id, which is not in the list, so their drag ends
    // here.
    const int nIndex = m_channels.indexOf(strId);
    if (nIndex < 0)
        return;
    auto* pMime = new QMimeData;
    // The payload is the token and the source, separated by a comma: the third channel is at
    // position 2 and is sent as 3. ChannelOfToken turns it back into the id.
    pMime->setData(TreeWndDragFormat(),
                   QByteArray::number(qulonglong(nIndex + 1)) + "," + QByteArray::number(int(m_eSource)));
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMime);
    // Runs its own event loop until the drop, so a queued Reload can delete pItem meanwhile; do
    // not use it after this call.
    pDrag->exec(Qt::CopyAction);
}

}  // namespace GXM
