/*
 * Runs a device tree widget that a worker feeds from another thread. The listener methods leave
 * the tree alone: they append a message to a list guarded by m_mutexMsg, or post a functor, and
 * the GUI thread applies it from its event loop. The rest is GUI-thread work on the items, on the
 * id, count and checked maps kept beside them, and on the XML document of departments hidden for
 * holding no device. Those maps hold raw item pointers, so an item goes through ForgetItem, or the
 * whole tree through ClearTree, before it is deleted.
 */
#include "gui/common/devicetree/QDeviceTreeCtrl.h"

#include <QMouseEvent>

#include <algorithm>

#include <sstream>

#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

constexpr char kTreeCtrlLog[] = "DeviceTreeCtrl";
constexpr char kRootId[] = "001";

// The root counts as a department, so the counter walks that stop at the first non-department
// still reach it.
bool IsDepartmentItem(const TreeItem* pItem)
{
    return TreeItem::Has(pItem->GetType(), TREE_TYPE_DEPARTMENT) ||
           TreeItem::Has(pItem->GetType(), TREE_TYPE_ROOT);
}

void CollectChecked(TreeItem* pItem, QList<TreeItem*>& items)
{
    if (pItem->GetCheckState() == 2)
        items.append(pItem);
    // Descends below unchecked items too: outside check mode 0 a checked child can sit under an
    // unchecked parent.
    for (TreeItem* pChild : pItem->children())
        CollectChecked(pChild, items);
}

void CollectDyn(TreeItem* pItem, QList<TreeItem*>& items)
{
    if (TreeItem::Has(pItem->GetType(), TREE_TYPE_DYN_CHANNEL))
        items.append(pItem);
    for (TreeItem* pChild : pItem->children())
        CollectDyn(pChild, items);
}

}  // namespace

QDeviceTreeCtrl::QDeviceTreeCtrl(QWidget* pParent) : QTreeCtrlEx(pParent)
{
    m_strHistoryRoot = tr("History");
    setFocusPolicy(Qt::WheelFocus);
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    setAnimated(true);
    setIconSize(QSize(20, 20));
    setEditTriggers(QAbstractItemView::SelectedClicked);

    // Queued explicitly, so a notice raised on the GUI thread itself also waits for the event loop
    // instead of rebuilding the tree inside its caller.
    connect(this, &QDeviceTreeCtrl::sgnDevTreeCtrlMsg, this, &QDeviceTreeCtrl::OnDevTreeCtrlMsg,
            Qt::QueuedConnection);
    connect(this, &QTreeCtrlEx::itemClicked, this, &QDeviceTreeCtrl::OnItemClicked);
    connect(this, &QTreeCtrlEx::itemDoubleClicked, this, &QDeviceTreeCtrl::OnItemDoubleClicked);
    connect(this, &QTreeCtrlEx::itemPressed, this, &QDeviceTreeCtrl::OnItemPressed);
    connect(this, &QTreeCtrlEx::itemChanged, this, &QDeviceTreeCtrl::OnItemChanged);

    // Tooltips are answered by the control itself.
    installEventFilter(this);
    // The viewport is a widget of its own and receives the events over the items, so filtering the
    // control alone would miss them.
    viewport()->installEventFilter(this);

    QIniSettings settings(QAppPaths::SettingsFile());
    m_nLanguage = settings.ReadInt(QStringLiteral("Language"), QStringLiteral("type"), 1);
}

QDeviceTreeCtrl::~QDeviceTreeCtrl()
{
    // The worker must never reach a control that is going away.
    UnInitDeviceTreeCtrl();
    ClearTree();
}

int QDeviceTreeCtrl::UnInitDeviceTreeCtrl()
{
    {
        // The lock covers just the clearing. It must be free again before UnregisterListener,
        // because a worker thread that is inside Queue needs the same mutex to finish its call.
        std::lock_guard<std::mutex> lock(m_mutexMsg);
        m_lstPendingMsg.clear();
    }
    if (m_pTreeMsgTransfer) {
        m_pTreeMsgTransfer->UnregisterListener(this);
        m_pTreeMsgTransfer = nullptr;
    }
    // A notice the worker queued before it let go.
    std::lock_guard<std::mutex> lock(m_mutexMsg);
    // Clearing the list does not withdraw signals already posted, so OnDevTreeCtrlMsg can still be
    // called with nothing pending.
    m_lstPendingMsg.clear();
    return 0;
}

size_t QDeviceTreeCtrl::PendingCount()
{
    std::lock_guard<std::mutex> lock(m_mutexMsg);
    return m_lstPendingMsg.size();
}

// Each message gets one signal, which keeps list entries and slot calls paired. The push comes
// before the emit, so the entry is there when the slot runs, and the signal is sent after the lock
// is released.
void QDeviceTreeCtrl::Queue(int nKind, int nValue, std::string strText1, std::string strText2, int nFlag)
{
    TreeCtrlMsg msg;
    msg.kind = nKind;
    msg.value = nValue;
    msg.text1 = std::move(strText1);
    msg.text2 = std::move(strText2);
    msg.flag = nFlag;
    {
        std::lock_guard<std::mutex> lock(m_mutexMsg);
        m_lstPendingMsg.push_back(std::move(msg));
    }
    emit sgnDevTreeCtrlMsg();
}

void QDeviceTreeCtrl::OnReCreateTree(wbl::DStr strXml, wbl::DStr strSecondXml)
{
    // Megabytes for a large organisation: handed on, not copied.
    Queue(TreeCtrlMsg::kReCreate, 0, std::move(strXml.str()), std::move(strSecondXml.str()));
}

void QDeviceTreeCtrl::OnReCreateTreeDocuments(std::shared_ptr<const CTreeXmlDocument> pFirst,
                                              std::shared_ptr<const CTreeXmlDocument> pSecond)
{
    // Filled by hand because Queue carries texts only. The documents are shared as const, so both
    // threads can hold them without copying.
    TreeCtrlMsg msg;
    msg.kind = TreeCtrlMsg::kReCreate;
    msg.doc1 = std::move(pFirst);
    msg.doc2 = std::move(pSecond);
    {
        std::lock_guard<std::mutex> lock(m_mutexMsg);
        m_lstPendingMsg.push_back(std::move(msg));
    }
    emit sgnDevTreeCtrlMsg();
}

void QDeviceTreeCtrl::OnGetGroupInfo(wbl::DStr strXml, wbl::DStr strSecondXml, bool bHasSecond)
{
    // Carried with the notice: the GUI thread owns the member.
    Queue(TreeCtrlMsg::kGroupInfo, 0, std::move(strXml.str()), std::move(strSecondXml.str()),
          !(m_bHonourSecondDoc && bHasSecond));
}

void QDeviceTreeCtrl::OnFavouriteXml(wbl::DStr strXml)
{
    Queue(TreeCtrlMsg::kFavourite, 0, strXml.str());
}

void QDeviceTreeCtrl::OnHistoryXml(wbl::DStr strXml)
{
    Queue(TreeCtrlMsg::kHistory, 0, strXml.str());
}

QString QDeviceTreeCtrl::FavouriteErrorText(int nError)
{
    switch (nError) {
        case kSaveRefused:
        case kSaveFailed:
            return tr("Saving the favourites failed; your changes are kept.");
        case kImportUnreadable:
            return tr("The file is not a favourites file; the favourites stay as they were.");
        case kImportTooLarge:
            return tr("The file is too large for favourites; the favourites stay as they were.");
        case kLoadUnreadable:
            return tr("The favourites on the server could not be read; the favourites stay as they were.");
        default:
            return QString();
    }
}

// Codes without a text are dropped silently. The text is built here and captured by value, so the
// posted functor needs nothing from the worker's call.
void QDeviceTreeCtrl::OnFavouriteError(int nError)
{
    const QString strText = FavouriteErrorText(nError);
    // The worker's thread: the box is shown from the GUI thread, and not at all once this tree is gone.
    if (strText.isEmpty())
        return;
    // A save that did not reach the server leaves the edits unsaved.
    const bool bUnsaved = nError == kSaveRefused || nError == kSaveFailed;
    QMetaObject::invokeMethod(
        this,
        [this, strText, bUnsaved] {
            // Set on the GUI thread, where the plain bool lives, and before the notice, so the
            // flag is already right while the message is on show.
            if (bUnsaved)
                m_bFavModified = true;
            Notice(strText);
        },
        Qt::QueuedConnection);
}

void QDeviceTreeCtrl::OnHistoryError(wbl::DStr strKeptAs)
{
    const QString strAside = QString::fromStdString(strKeptAs.str());
    const QString strText = strAside.isEmpty()
                                ? tr("The history file could not be read; the history starts empty.")
                                : tr("The history file could not be read and was kept as %1; the history "
                                     "starts empty.")
                                      .arg(strAside);
    QMetaObject::invokeMethod(
        this, [this, strText] { Notice(strText); }, Qt::QueuedConnection);
}

void QDeviceTreeCtrl::OnDeviceNotify(int nChangeType, wbl::DStr strXml)
{
    Queue(TreeCtrlMsg::kDevice, nChangeType, strXml.str());
}

void QDeviceTreeCtrl::OnDepartmentNotify(int nChangeType, wbl::DStr strXml)
{
    Queue(TreeCtrlMsg::kDepartment, nChangeType, strXml.str());
}

void QDeviceTreeCtrl::OnStatusNotify(int nLevel, wbl::DStr strXml)
{
    Queue(TreeCtrlMsg::kStatus, nLevel, strXml.str());
}

void QDeviceTreeCtrl::OnSecondGroupFlag(bool bHasSecond)
{
    Queue(TreeCtrlMsg::kSecondDoc, 0, std::string(), std::string(), bHasSecond);
}

void QDeviceTreeCtrl::OnAllStatusNotify(wbl::DStr strXml)
{
    // Tested on the worker's thread, which is why the flag is atomic. A tree that does not want
    // the full list saves the copy of the text; otherwise it is queued as a level 0 status notice.
    if (m_bWantsAllStatus)
        Queue(TreeCtrlMsg::kStatus, 0, strXml.str());
}

void QDeviceTreeCtrl::OnShowDepWithoutDev(bool bShow)
{
    QMetaObject::invokeMethod(
        this, [this, bShow] { ApplyShowDepWithoutDev(bShow); }, Qt::QueuedConnection);
}

void QDeviceTreeCtrl::ApplyShowDepWithoutDev(bool bShow)
{
    // Nothing to do for a tree of departments alone, for an unchanged setting, or for a tree that
    // is not the organisation tree.
    if (m_typeFilter == TREE_TYPE_DEPARTMENT || bShow == m_bShowEmptyDep || m_nTreeType != kOrgTree)
        return;
    m_bShowEmptyDep = bShow;
    DropSearchRest();
    // Hiding can be done locally from the counters. Showing asks the worker for the whole tree
    // again, and without a worker that request does nothing.
    if (!bShow)
        CheckDepWithoutDev();
    else
        RequestTree();
}

void QDeviceTreeCtrl::RequestTree()
{
    if (m_pTreeMsgTransfer)
        m_pTreeMsgTransfer->RequestTree(this);
}

void QDeviceTreeCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    // 1 is left, 2 is right, 4 is any other button. It is stored before the base handler runs
    // because OnItemPressed and OnItemClicked decide by it.
    m_nMouseButton = pEvent->button() == Qt::LeftButton ? 1 : pEvent->button() == Qt::RightButton ? 2 : 4;
    // Reset before the base call, during which OnItemPressed may set it. A right press on the root
    // item then raises sgnItemRClicked without sgnWndRClicked.
    m_bRootRClicked = false;
    QTreeCtrlEx::mousePressEvent(pEvent);
    if (m_nMouseButton == 2 && !m_bRootRClicked)
        emit sgnWndRClicked();
}

void QDeviceTreeCtrl::OnItemPressed(TreeItem* pItem, int)
{
    if (m_nMouseButton != 2) {
        emit sgnItemClicked(pItem);
        return;
    }
    if (pItem && pItem->GetId() == kRootId)
        m_bRootRClicked = true;
    emit sgnItemRClicked(pItem);
}

void QDeviceTreeCtrl::OnItemDoubleClicked(TreeItem* pItem, int)
{
    emit sgnItemDbClicked(pItem);
}

void QDeviceTreeCtrl::OnItemClicked(TreeItem* pItem, int)
{
    // The check state is read here, not toggled, so it must already have its new value when the
    // click arrives. This method brings the map and the related items into line with it.
    if (!m_bCheckable || m_nMouseButton != 1)
        return;
    const bool bChecked = pItem && pItem->GetCheckState() == 2;
    if (pItem)
        MarkChecked(pItem, bChecked);
    if (m_nCheckMode == 0) {
        SetChildrenCheck(pItem, bChecked);
        UpdateParentCheck(pItem);
    }
    emit sgnItemCheck(pItem, bChecked);
}

// Mirrors the check state in the map, with the id the item has at this moment. The key is the
// item's address, so the entry has to go before the item is freed; ForgetSubtree sees to that.
void QDeviceTreeCtrl::MarkChecked(TreeItem* pItem, bool bChecked)
{
    if (bChecked)
        m_mapCheckedItems[pItem] = pItem->GetId();
    else
        m_mapCheckedItems.erase(pItem);
}

// For changes made by code: unlike a click it emits no sgnItemCheck. Spreading to children and
// parents needs both bSpread and check mode 0.
void QDeviceTreeCtrl::SetItemCheck(TreeItem* pItem, bool bChecked, bool bSpread)
{
    if (!pItem)
        return;
    pItem->SetCheckState(bChecked ? 2 : 0);
    MarkChecked(pItem, bChecked);
    if (m_nCheckMode == 0 && bSpread) {
        SetChildrenCheck(pItem, bChecked);
        UpdateParentCheck(pItem);
    }
    viewport()->update();
}

bool QDeviceTreeCtrl::SetItemCheckById(const std::string& strId, bool bChecked)
{
    if (strId.empty())
        return false;
    TreeItem* pItem = FindItemById(strId);
    if (!pItem)
        return false;
    SetItemCheck(pItem, bChecked, true);
    return true;
}

void QDeviceTreeCtrl::SetChildrenCheck(TreeItem* pItem, bool bChecked)
{
    if (!pItem)
        return;
    for (TreeItem* pChild : pItem->children()) {
        pChild->SetCheckState(bChecked ? 2 : 0);
        MarkChecked(pChild, bChecked);
        SetChildrenCheck(pChild, bChecked);
    }
    viewport()->update();
}

// Climbs from the item and sets each parent from its direct children: checked (2) when none of
// them is 0, otherwise unchecked (0). The root is still updated as a parent, then the walk ends.
// With children 2, 2, 0 the parent becomes 0; once the third is checked it becomes 2 and the walk
// goes on to the grandparent.
void QDeviceTreeCtrl::UpdateParentCheck(TreeItem* pItem)
{
    while (pItem && pItem != GetRootItem()) {
        TreeItem* pParent = pItem->parent();
        if (!pParent || pParent == GetInvisibleRootItem())
            return;
        bool bAnyUnchecked = false;
        for (TreeItem* pChild : pParent->children())
            bAnyUnchecked = bAnyUnchecked || pChild->GetCheckState() == 0;
        if (bAnyUnchecked) {
            // An unchecked parent already counts as unchecked for the level above, so nothing
            // further up can change and the climb may stop.
            if (pParent->GetCheckState() == 0)
                return;
            pParent->SetCheckState(0);
            m_mapCheckedItems.erase(pParent);
        } else if (pParent->GetCheckState() != 2) {
            pParent->SetCheckState(2);
            m_mapCheckedItems[pParent] = pParent->GetId();
        }
        pItem = pParent;
    }
}

// Reads the tree rather than m_mapCheckedItems, whose order follows item addresses; the result
// comes in tree order, parents before children.
QList<TreeItem*> QDeviceTreeCtrl::GetCheckedItems() const
{
    QList<TreeItem*> items;
    if (TreeItem* pRoot = GetRootItem())
        CollectChecked(pRoot, items);
    return items;
}

QList<TreeItem*> QDeviceTreeCtrl::GetDynChannelItems(TreeItem* pBelow) const
{
    QList<TreeItem*> items;
    if (TreeItem* pStart = pBelow ? pBelow : GetRootItem())
        CollectDyn(pStart, items);
    return items;
}

// The map allows several items with one id, and this returns just one of them. A caller that must
// reach them all needs the whole range of the key.
TreeItem* QDeviceTreeCtrl::FindItemById(const std::string& strId) const
{
    auto it = m_mapIdItems.find(strId);
    return it == m_mapIdItems.end() ? nullptr : it->second;
}

void QDeviceTreeCtrl::SelectItemById(const std::string& strId)
{
    if (TreeItem* pItem = FindItemById(strId)) {
        SetCurrentItem(pItem);
        ExpandToItem(pItem);
    }
}

void QDeviceTreeCtrl::Relabel(TreeItem* pDep)
{
    auto it = m_mapDepCount.find(pDep);
    if (!m_bShowCount || it == m_mapDepCount.end())
        return;
    QString strText = pDep->text(0);
    // Strips the count of an earlier call so that labels do not pile up. In "North (2/5)" the
    // bracket is at index 6, so the first 5 characters, "North", are kept and the blank goes too.
    // qMax covers a bracket at the very start.
    const int nOpen = strText.lastIndexOf(QLatin1Char('('));
    if (nOpen >= 0 && strText.contains(QLatin1Char('/')))
        strText = strText.left(qMax(0, nOpen - 1));
    pDep->setData(0, QStringLiteral("%1 (%2/%3)").arg(strText).arg(it->second.online).arg(it->second.total));
}

// Adds one device or channel to the parent and to all its ancestors below the invisible root; bit
// 0 of the status means online. The walk does not test item types, so handing in a suitable parent
// is up to the caller. A missing counter is created at zero by operator[].
void QDeviceTreeCtrl::CountUp(TreeItem* pParent, int nStatus)
{
    for (TreeItem* pDep = pParent; pDep && pDep != GetInvisibleRootItem(); pDep = pDep->parent()) {
        DepCount& count = m_mapDepCount[pDep];
        ++count.total;
        if (nStatus & 1)
            ++count.online;
        // While a whole organisation is read, labelling on every addition would rewrite the same
        // ancestors again and again.
        if (!m_bLabelLater)
            Relabel(pDep);
    }
}

void QDeviceTreeCtrl::ForgetItem(TreeItem* pItem)
{
    // Items kept for the next search would come back beside a tree that changed.
    DropSearchRest();
    // The departments above lose what the subtree counted for them, each
    // once: a search drops tens of thousands of items at a time.
    DepCount gone;
    // The item must still be attached here, because the walk below climbs from its parent. For a
    // department with three devices, two of them online, gone becomes 3 and 2, and each department
    // above loses exactly that.
    ForgetSubtree(pItem, true, gone);
    if (gone.total == 0 && gone.online == 0)
        return;
    // Stops at the first ancestor that is not a department. Dropping a channel below a device
    // therefore changes no counter, since the device was what the departments counted.
    for (TreeItem* pDep = pItem->parent(); pDep && pDep != GetInvisibleRootItem() && IsDepartmentItem(pDep);
         pDep = pDep->parent()) {
        auto it = m_mapDepCount.find(pDep);
        if (it == m_mapDepCount.end())
            continue;
        it->second.total -= gone.total;
        it->second.online -= gone.online;
        if (!m_bLabelLater)
            Relabel(pDep);
        // While m_pBuildTop is set, a tree is being built that the model does not show yet, so
        // there is no row to refresh.
        if (!m_pBuildTop)
            UpdateItem(pDep);
    }
}

void QDeviceTreeCtrl::ForgetSubtree(TreeItem* pItem, bool bCounted, DepCount& gone)
{
    // Departments count the devices and channels reached from them through departments only.
    const bool bChildrenCounted = bCounted && IsDepartmentItem(pItem);
    // A device with four channels thus counts as 1, not 5: its children are visited for the map
    // clean-up but not counted.
    for (TreeItem* pChild : pItem->children())
        ForgetSubtree(pChild, bChildrenCounted, gone);
    if (bCounted && (pItem->IsDevice() || pItem->IsChannel())) {
        ++gone.total;
        if (pItem->GetStatus() & 1)
            ++gone.online;
    }
    // Several items may share the id, so the entry is picked by pointer. The loop must end right
    // after the erase, which invalidates the iterator it would advance.
    for (auto range = m_mapIdItems.equal_range(pItem->GetId()); range.first != range.second; ++range.first)
        if (range.first->second == pItem) {
            m_mapIdItems.erase(range.first);
            break;
        }
    m_mapDepCount.erase(pItem);
    m_mapCheckedItems.erase(pItem);
    if (pItem == m_pBuildTop)
        m_pBuildTop = nullptr;
}

void QDeviceTreeCtrl::Discard(TreeItem* pItem)
{
    // Has to come before the item is detached: the counters of the departments above are reached
    // through its parent.
    ForgetItem(pItem);
    if (pItem->parent())
        pItem->parent()->removeChild(pItem);
    delete pItem;
}

void QDeviceTreeCtrl::ClearTree()
{
    DropSearchRest();
    TreeItem* pTop = GetRootItem();
    if (!pTop)
        return;
    // The reset brackets the removal so that views drop their indexes before the items are freed.
    // The maps are emptied wholesale instead of item by item through ForgetItem.
    BeginResetModel();
    // The whole tree goes: no counter needs keeping on the way.
    m_mapIdItems.clear();
    m_mapDepCount.clear();
    m_mapCheckedItems.clear();
    GetInvisibleRootItem()->removeChild(pTop);
    delete pTop;
    EndResetModel();
    // The hidden departments belong to the tree just removed; the next check collects them afresh.
    m_docHiddenDep.reset();
}

wbl::pugi::xml_node QDeviceTreeCtrl::FindHiddenElement(const wbl::pugi::xml_node& start,
                                                       const std::string& strId)
{
    // The direct children are all tried before any of them is searched deeper, so a match at this
    // level wins over one further down. With no match the result is a null node, which tests
    // false.
    for (wbl::pugi::xml_node child = start.first_child(); child; child = child.next_sibling())
        if (child.type() == wbl::pugi::node_element && strId == child.attribute("id").as_string())
            return child;
    for (wbl::pugi::xml_node child = start.first_child(); child; child = child.next_sibling())
        if (wbl::pugi::xml_node found = FindHiddenElement(child, strId))
            return found;
    return wbl::pugi::xml_node();
}

void QDeviceTreeCtrl::CopyHidden(TreeItem* pDep, wbl::pugi::xml_node parent)
{
    // The department may already stand in the hidden document as the holder of a child hidden
    // earlier. That element is moved under the new parent with its contents, which avoids a second
    // element of the same id.
    wbl::pugi::xml_node old = FindHiddenElement(m_docHiddenDep, pDep->GetId());
    if (old) {
        // Copy first, then remove: removing destroys the node that old refers to.
        parent.append_copy(old);
        old.parent().remove_child(old);
        return;
    }
    wbl::pugi::xml_node element = parent.append_child("Department");
    element.append_attribute("id") = pDep->GetId().c_str();
    element.append_attribute("name") = pDep->GetName().c_str();
    for (TreeItem* pChild : pDep->children())
        CopyHidden(pChild, element);
}

void QDeviceTreeCtrl::HideDepartment(TreeItem* pDep)
{
    TreeItem* pParent = pDep->parent();
    // The parent stays visible but gets an element as well, since it records where the hidden
    // department belongs. A parent not found anywhere is added at the top level, so the document
    // is a flat list of such holders with hidden subtrees below them.
    wbl::pugi::xml_node target = FindHiddenElement(m_docHiddenDep, pParent->GetId());
    if (!target) {
        target = m_docHiddenDep.append_child("Department");
        target.append_attribute("id") = pParent->GetId().c_str();
        target.append_attribute("name") = pParent->GetName().c_str();
    }
    // The copy reads the item's id, name and children, so it must be made before RemoveItem.
    CopyHidden(pDep, target);
    RemoveItem(pDep);
}

void QDeviceTreeCtrl::CheckDepWithoutDev()
{
    DropSearchRest();
    TreeItem* pRoot = GetRootItem();
    // A tree without devices counts none: each of its departments would look empty.
    if (!pRoot || !m_typeFilter.Intersects(TREE_TYPE_DEVICE))
        return;
    // In tree order, so the hidden document keeps the tree's order.
    std::vector<TreeItem*> collected;
    std::vector<TreeItem*> stack{pRoot};
    while (!stack.empty()) {
        TreeItem* pItem = stack.back();
        stack.pop_back();
        // Pushed in reverse, so the first child is popped first and the walk runs in tree order.
        for (int i = pItem->childCount() - 1; i >= 0; --i)
            stack.push_back(pItem->child(i));
        // The root is kept even when empty, and items without a counter are passed over.
        auto it = m_mapDepCount.find(pItem);
        if (pItem == pRoot || it == m_mapDepCount.end() || it->second.total != 0)
            continue;
        TreeItem* pParent = pItem->parent();
        // Below an empty department this one is skipped, because it is hidden together with its
        // parent. The root is excepted: it stays, so its empty children have to be collected
        // themselves even when its own total is 0.
        if (pParent != pRoot && pParent != GetInvisibleRootItem()) {
            auto parent = m_mapDepCount.find(pParent);
            if (parent != m_mapDepCount.end() && parent->second.total == 0)
                continue;
        }
        collected.push_back(pItem);
    }
    // Hiding waits until the walk is over, because the stack may still hold children of a
    // department that would be removed.
    for (TreeItem* pDep : collected)
        HideDepartment(pDep);
    WBL_LOG(kTreeCtrlLog, wbl::DPrintLog::LEVEL_DEBUG, "Empty Dep:\r\n %s", HiddenDepartments().c_str());
}

std::string QDeviceTreeCtrl::HiddenDepartments() const
{
    std::ostringstream out;
    m_docHiddenDep.save(out, "\t", wbl::pugi::format_indent | wbl::pugi::format_no_declaration);
    return out.str();
}

// Takes the element and its ancestors out of the hidden document while keeping their other
// children. Take A holding B, and B holding E and F. Removing E appends a copy of B with only F at
// the top level; A has no other child, so it gets no copy, and the original A is then deleted with
// everything in it. The handle passed in is invalid afterwards. A null element, or one from
// another document, is ignored.
void QDeviceTreeCtrl::TakeHiddenDepartment(wbl::pugi::xml_node element)
{
    if (!element || element.root() != m_docHiddenDep.root())
        return;
    wbl::pugi::xml_node cur = element;
    while (cur.parent() && cur.parent() != m_docHiddenDep) {
        wbl::pugi::xml_node parent = cur.parent();
        int nIndex = 0;
        int nCount = 0;
        for (wbl::pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            if (child == cur)
                nIndex = nCount;
            ++nCount;
        }
        if (nCount > 1) {
            // The other hidden children stay, below a copy of their parent.
            wbl::pugi::xml_node copy = m_docHiddenDep.append_copy(parent);
            // The copy has nodes of its own, so cur cannot be looked up in it; its position among
            // the siblings identifies the counterpart to remove.
            wbl::pugi::xml_node onPath = copy.first_child();
            for (int i = 0; i < nIndex; ++i)
                onPath = onPath.next_sibling();
            copy.remove_child(onPath);
        }
        cur = parent;
    }
    // cur is now the top-level ancestor. Deleting it last keeps the original nodes valid while the
    // loop climbs through them.
    m_docHiddenDep.remove_child(cur);
}

// Without a worker this reports 0 and leaves the modified flag alone, whereas export and import
// answer -1.
int QDeviceTreeCtrl::ReloadFavourite()
{
    if (!m_pTreeMsgTransfer)
        return 0;
    const int nResult = m_pTreeMsgTransfer->LoadFavourite();
    m_bFavModified = false;
    return nResult;
}

int QDeviceTreeCtrl::ExportFavourite(const std::string& strPath)
{
    // Refused with -1 for any tree but a favourites tree, and without a worker; otherwise the
    // worker's own result is passed on.
    if (!m_pTreeMsgTransfer || m_nTreeType != kFavouriteTree)
        return -1;
    return m_pTreeMsgTransfer->ExportFavourite(strPath);
}

int QDeviceTreeCtrl::ImportFavourite(const std::string& strPath)
{
    if (!m_pTreeMsgTransfer || m_nTreeType != kFavouriteTree)
        return -1;
    return m_pTreeMsgTransfer->ImportFavourite(strPath);
}

}  // namespace GXM
