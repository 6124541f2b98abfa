// Device and department notices applied to the items already shown, without
// rebuilding the tree. New items are read below a detached holder first and
// then moved in with one insertion notice, so the model is told exactly the
// rows that arrive even when the reader drops an empty device.
#include <QHeaderView>

#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/CTreeXmlDocument.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

using Node = wbl::pugi::xml_node;
constexpr char kNoticeLog[] = "DeviceTreeCtrl";

// Collects the direct child elements and passes over text and comments. The vector holds handles,
// not copies of the nodes, so it is valid only while the document lives. An empty node gives an
// empty vector.
std::vector<Node> ChildElements(const Node& parent)
{
    std::vector<Node> elements;
    for (Node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == wbl::pugi::node_element)
            elements.push_back(child);
    return elements;
}

bool HasChildElement(const Node& parent)
{
    for (Node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == wbl::pugi::node_element)
            return true;
    return false;
}

int CountChildElements(const Node& parent)
{
    return static_cast<int>(ChildElements(parent).size());
}

void LogNotFound()
{
    WBL_LOG(kNoticeLog, wbl::DPrintLog::LEVEL_ERROR, "Department not found");
}

}  // namespace

// One id can belong to several items. The pointers are copied out of the index so that a caller
// can call RemoveItem while it walks the result.
std::vector<TreeItem*> QDeviceTreeCtrl::ItemsOf(const std::string& strId) const
{
    std::vector<TreeItem*> items;
    for (auto range = m_mapIdItems.equal_range(strId); range.first != range.second; ++range.first)
        items.push_back(range.first->second);
    return items;
}

// The column is measured again only when setData returns true, which spares that work for notices
// that leave the label alone.
void QDeviceTreeCtrl::SetItemText(TreeItem* pItem, const QString& strText)
{
    if (pItem->setData(0, strText))
        header()->resizeSection(0, sizeHintForColumn(0));
}

// Takes the first child each time, because the remaining rows move up after a removal. The loop
// ends only because RemoveItem detaches the item from its parent.
void QDeviceTreeCtrl::RemoveChildren(TreeItem* pItem)
{
    while (pItem->childCount() > 0)
        RemoveItem(pItem->child(0));
}

// Turns a change notice for something the tree does not hold into an addition with the same text.
// It goes back through the queue, so HandleDeviceNotify meets it later as value 1.
void QDeviceTreeCtrl::RequeueAsAdded(TreeCtrlMsg msg)
{
    msg.value = 1;
    {
        // The lock ends with this block, before the signal goes out. A directly connected slot
        // that takes the same mutex would otherwise block on it.
        std::lock_guard<std::mutex> lock(m_mutexMsg);
        m_lstPendingMsg.push_back(std::move(msg));
    }
    emit sgnDevTreeCtrlMsg();
}

// Reads the elements below a holder, moves the finished children into the parent at the given row,
// then refreshes the ancestors. Nothing happens for an empty list or a null parent.
void QDeviceTreeCtrl::ReadIncrement(const std::vector<Node>& elements, TreeItem* pParent, int nRow)
{
    if (elements.empty() || !pParent)
        return;
    // The holder stands in for the parent: counters climb through it to the
    // real ancestors, and it suppresses repaints of items not yet shown.
    auto* pHolder = new TreeItem(this, pParent);
    pHolder->SetType(TREE_TYPE_DEPARTMENT);
    // The previous top is kept and put back after reading, so the build state is the same after
    // the call as before it.
    TreeItem* pOldTop = m_pBuildTop;
    m_pBuildTop = pHolder;
    TreeItem* pAnchor = nullptr;
    // Each result is passed on as the anchor of the next element, so the reader knows where the
    // previous one ended.
    for (const Node& element : elements)
        pAnchor = ReadNodeToTree(element, pHolder, pAnchor);
    m_pBuildTop = pOldTop;
    // The count map is keyed by item pointer, so the holder's entry has to go before the holder is
    // deleted.
    m_mapDepCount.erase(pHolder);
    // Counted after reading, since the reader may have made fewer items than there were elements.
    const int nCount = pHolder->childCount();
    if (nCount > 0) {
        // A row past the end becomes an append: row 9 in a parent with 4 children is cut to 4. The
        // last row of the notice is inclusive, so 3 children at row 2 are announced as rows 2 to
        // 4.
        nRow = qBound(0, nRow, pParent->childCount());
        BeginInsertRows(pParent, nRow, nRow + nCount - 1);
        for (int i = 0; i < nCount; ++i) {
            // The holder shrinks with each move, so its first child is always the next one, and
            // the rising target row keeps the order.
            TreeItem* pChild = pHolder->child(0);
            pHolder->removeChild(pChild);
            pParent->AdoptChild(nRow + i, pChild);
        }
        EndInsertRows();
    }
    delete pHolder;
    // Runs even when no row was added, and stops below the invisible root.
    for (TreeItem* pDep = pParent; pDep && pDep != GetInvisibleRootItem(); pDep = pDep->parent())
        UpdateItem(pDep);
}

// Looks in the tree first and turns to the hidden departments only if empty ones are not shown.
// Null means the id was found in neither place.
TreeItem* QDeviceTreeCtrl::FindOrBringBack(const std::string& strId)
{
    TreeItem* pDep = FindItemById(strId);
    if (!pDep && !m_bShowEmptyDep)
        pDep = ReadDepXMLToTree(strId);
    return pDep;
}

// Brings a hidden department into the tree together with the hidden ancestors between it and the
// nearest shown one. In m_docHiddenDep a top-level element carries the id of a shown department,
// and the elements nested in it are the hidden ones. Returns the item of the requested department,
// or null if none was made.
TreeItem* QDeviceTreeCtrl::ReadDepXMLToTree(const std::string& strId)
{
    Node hidden = FindHiddenElement(m_docHiddenDep, strId);
    if (!hidden)
        return nullptr;
    // Its own hidden sub-departments stay attached to its id.
    if (HasChildElement(hidden))
        m_docHiddenDep.append_copy(hidden);
    std::vector<Node> chain;
    Node top = hidden;
    // Collects the path from the requested department upwards, without the top-level element, so
    // the innermost department comes first.
    while (top.parent() && top.parent() != m_docHiddenDep) {
        chain.push_back(top);
        top = top.parent();
    }
    Node cut = top;
    // Finds how much of the hidden branch can go without taking siblings along. With A holding B
    // and D, and B holding only C, a request for C gives the chain C, B. C is alone in B, but B
    // has the sibling D, so the cut is at B and D stays hidden under A.
    for (const Node& element : chain)
        if (CountChildElements(element.parent()) > 1) {
            cut = element;
            break;
        }
    TreeItem* pMade = nullptr;
    if (TreeItem* pParent = FindItemById(top.attribute("id").as_string())) {
        // Walks the chain backwards, outermost first, because each new item is the parent of the
        // next.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            // The new department goes behind the leading run of departments and so ahead of the
            // devices.
            int nRow = 0;
            while (nRow < pParent->childCount() &&
                   TreeItem::Has(pParent->child(nRow)->GetType(), TREE_TYPE_DEPARTMENT))
                ++nRow;
            const std::string strName = it->attribute("name").as_string();
            auto* pDep = new TreeItem(this, pParent);
            pDep->setData(0, QString::fromStdString(strName));
            pDep->SetName(strName);
            pDep->SetId(it->attribute("id").as_string());
            pDep->SetType(TREE_TYPE_DEPARTMENT);
            pDep->SetStatus(0);
            pDep->SetIcon(GetIcon(TREE_TYPE_DEPARTMENT, 0));
            if (m_bCheckable)
                pDep->SetCheckState(0);
            // Entered in the id index so that later notices find this item and no longer search
            // the hidden document.
            m_mapIdItems.emplace(pDep->GetId(), pDep);
            m_mapDepCount[pDep] = DepCount();
            Relabel(pDep);
            // The item is filled in completely before its row is announced, so a view that asks
            // for data at once gets the final label and icon. Each level needs its own notice, as
            // its parent is a different item.
            BeginInsertRows(pParent, nRow, nRow);
            pParent->insertChild(nRow, pDep);
            EndInsertRows();
            WBL_LOG(kNoticeLog, wbl::DPrintLog::LEVEL_DEBUG, "add %s:%s after %s:%s", pDep->GetName().c_str(),
                    pDep->GetId().c_str(), pParent->GetName().c_str(), pParent->GetId().c_str());
            pParent = pDep;
            pMade = pDep;
        }
    }
    // The hidden elements are removed only now, because the loop above still reads names and ids
    // from them.
    if (cut != top)
        TakeHiddenDepartment(cut);
    else
        m_docHiddenDep.remove_child(top);
    return pMade;
}

// The flag can be set only in the organisation tree; for any other tree type it stays false
// whatever is asked. While it is set, HandleDeviceNotify turns down added devices.
void QDeviceTreeCtrl::SetShowSearchResult(bool bShow)
{
    m_bShowSearchResult = bShow && m_nTreeType == kOrgTree;
}

// Value 1 adds devices, 2 changes one and 3 removes them. Additions and changes arrive wrapped in
// department elements, removals list the devices directly. False means that the notice was not
// applied here, which includes a change queued again as an addition.
bool QDeviceTreeCtrl::HandleDeviceNotify(const TreeCtrlMsg& msg)
{
    WBL_LOG(kNoticeLog, wbl::DPrintLog::LEVEL_DEBUG, "DevNotify nType = %d groupParser = \r\n%s", msg.value,
            msg.text1.c_str());
    CTreeXmlDocument doc;
    if (!doc.LoadXml(msg.text1))
        return false;
    const bool bOrg = m_nTreeType == kOrgTree;
    // A search result stays as it is; the devices come with the next whole build.
    if (msg.value == 1 && m_bShowSearchResult)
        return false;
    if (msg.value == 1) {
        for (Node dep = doc.FirstChild(); dep; dep = dep.next_sibling()) {
            TreeItem* pDep = FindOrBringBack(CTreeXmlDocument::Text(dep, "id"));
            if (!pDep) {
                LogNotFound();
                // An unknown department is skipped and the rest of the notice still applies.
                continue;
            }
            ReadIncrement(ChildElements(dep), pDep, pDep->childCount());
        }
        return true;
    }
    if (msg.value == 2) {
        // A change concerns only the first device of the first department; with no device there is
        // nothing to do, and that counts as handled.
        Node dep = doc.FirstChild();
        Node dev = dep ? dep.first_child() : Node();
        if (!dev)
            return true;
        return DeviceChanged(msg, dep, dev);
    }
    if (msg.value != 3)
        return false;
    for (Node dev = doc.FirstChild(); dev; dev = dev.next_sibling()) {
        // The device's own item takes its channels with it; channels that
        // stand for their device go one by one. Both are tried, so a device
        // the worker has already forgotten still leaves the tree.
        if (bOrg)
            if (TreeItem* pDev = FindItemById(CTreeXmlDocument::Text(dev, "id")))
                RemoveItem(pDev);
        // Several items can share a channel id, so the search repeats until none is left. It ends
        // because RemoveItem also takes the item out of the id lookup.
        for (const Node& channel : ChildElements(dev))
            while (TreeItem* pItem = FindItemById(CTreeXmlDocument::Text(channel, "id")))
                RemoveItem(pItem);
    }
    return true;
}

// Takes one of three ways. A device with its own item in the organisation tree is updated and its
// channels are read again. A device represented by its channels is updated channel by channel. In
// the remaining cases the channel items only get a new name, type and status.
bool QDeviceTreeCtrl::DeviceChanged(const TreeCtrlMsg& msg, const Node& dep, const Node& dev)
{
    const std::string strDevId = CTreeXmlDocument::Text(dev, "id");
    const TreeItemType set = TreeItem::DeviceTypeToSet(CTreeXmlDocument::Int(dev, "type"));
    const bool bOrg = m_nTreeType == kOrgTree;
    if (bOrg && !IsDeviceFlattened(set)) {
        TreeItem* pDev = FindItemById(strDevId);
        if (!pDev) {
            RequeueAsAdded(msg);
            return false;
        }
        TreeItem* pDep = FindOrBringBack(CTreeXmlDocument::Text(dep, "id"));
        if (!pDep) {
            LogNotFound();
            return false;
        }
        // A device that changed department is removed and read again from the notice at the end of
        // its new department. The old pointer must not be used after that.
        if (pDev->parent() != pDep) {
            RemoveItem(pDev);
            ReadIncrement({dev}, pDep, pDep->childCount());
            return true;
        }
        const std::string strName = CTreeXmlDocument::Text(dev, "name");
        const std::string strIp = CTreeXmlDocument::Text(dev, "ip");
        SetItemText(pDev, QString::fromStdString(m_bShowIp ? strIp : strName));
        pDev->SetType(set);
        // The result is kept until the new fields are set and the item is refreshed; CountOnline
        // runs only if the status really changed.
        const bool bChanged = UpdateStatus(pDev, dev);
        pDev->SetName(strName);
        pDev->SetIp(strIp);
        pDev->SetPort(CTreeXmlDocument::Int(dev, "port"));
        pDev->SetProvider(CTreeXmlDocument::Text(dev, "provider"));
        pDev->SetSn(CTreeXmlDocument::Text(dev, "sn"));
        pDev->SetModel(CTreeXmlDocument::Text(dev, "model"));
        pDev->SetUser(CTreeXmlDocument::Text(dev, "user"));
        pDev->SetDevType(CTreeXmlDocument::Int(dev, "type"));
        if (m_bCheckable) {
            pDev->SetCheckState(0);
            MarkChecked(pDev, false);
        }
        UpdateItem(pDev);
        if (bChanged)
            CountOnline(pDev);
        // The channels are replaced, not merged, so one that is absent from the notice disappears.
        RemoveChildren(pDev);
        ReadIncrement(ChildElements(dev), pDev, 0);
        // Reading can leave the device without any channel; it is then removed, unless
        // IsNotVoiceDevice says false for its type.
        if (pDev->childCount() == 0 && TreeItem::IsNotVoiceDevice(set))
            RemoveItem(pDev);
        return true;
    }
    if (bOrg && !m_bSecondDoc) {
        TreeItem* pDep = FindOrBringBack(CTreeXmlDocument::Text(dep, "id"));
        if (!pDep) {
            LogNotFound();
            return false;
        }
        const std::vector<Node> channels = ChildElements(dev);
        // Without channels there is nothing to match against the tree, so the notice goes round
        // again as an addition.
        if (channels.empty()) {
            RequeueAsAdded(msg);
            return false;
        }
        bool bAnyItem = false;
        bool bMoved = false;
        for (const Node& channel : channels) {
            const TreeItemType devSet =
                TreeItem::DeviceTypeToSet(CTreeXmlDocument::Int(channel, "device_type"));
            const int nUnitType = CTreeXmlDocument::Int(channel, "unit_type");
            const int nDevType = CTreeXmlDocument::Int(channel, "device_type");
            const int nCameraType = CTreeXmlDocument::Int(channel, "camera_type");
            const int nChnlType = CTreeXmlDocument::Int(channel, "type");
            const TreeItemType chnlSet = TreeItem::ChannelToSet(nUnitType, nDevType, nCameraType, nChnlType);
            for (TreeItem* pItem : ItemsOf(CTreeXmlDocument::Text(channel, "id"))) {
                bAnyItem = true;
                // One item under another parent is enough to have the whole device read again
                // below, so this item needs no update of its own.
                if (pItem->parent() != pDep) {
                    bMoved = true;
                    continue;
                }
                // The changed type may no longer pass the kind checks or the filter, and then the
                // item leaves the tree. It still counts as found, so the notice is not queued
                // again as an addition.
                if (!IsDeviceKindShown(devSet) || !IsChannelKindShown(chnlSet) ||
                    (m_pTreeCtrlFilter &&
                     !m_pTreeCtrlFilter->IsNodeShown(devSet, chnlSet, nDevType, nChnlType,
                                                     pItem->childCount() == 0))) {
                    RemoveItem(pItem);
                    continue;
                }
                const std::string strName = CTreeXmlDocument::Text(channel, "name");
                const std::string strDevIp = CTreeXmlDocument::Text(channel, "chnl_dev_ip");
                // The address replaces the name only where the channel stands for its IP camera;
                // other channels keep their name even with addresses switched on.
                const bool bAddress = m_bShowIp && IsIpcShownAsChannel(devSet, m_typeFilter, m_bDeviceLevel);
                SetItemText(pItem, QString::fromStdString(bAddress ? strDevIp : strName));
                pItem->SetName(strName);
                pItem->SetType(chnlSet);
                const bool bChanged = UpdateStatus(pItem, channel);
                pItem->SetChnlType(nChnlType);
                pItem->SetUnitType(nUnitType);
                pItem->SetChnlNo(CTreeXmlDocument::Int(channel, "chnl_no"));
                pItem->SetChnlRight(static_cast<uint32_t>(CTreeXmlDocument::Right(channel)));
                pItem->SetSn(CTreeXmlDocument::Text(channel, "sn"));
                pItem->SetChnlDevId(CTreeXmlDocument::Text(channel, "chnl_dev_id"));
                pItem->SetCameraType(nCameraType);
                pItem->SetDevType(nDevType);
                pItem->SetProvider(CTreeXmlDocument::Text(channel, "provider"));
                pItem->SetDevTypeSet(devSet);
                pItem->SetChnlDevIp(strDevIp);
                pItem->SetChnlIp(CTreeXmlDocument::Text(channel, "ip"));
                if (m_bCheckable) {
                    pItem->SetCheckState(0);
                    MarkChecked(pItem, false);
                }
                UpdateItem(pItem);
                if (bChanged && IsDeviceFlattened(set))
                    CountOnline(pItem);
            }
        }
        // No channel of the device has an item yet, so the change is treated as an addition.
        if (!bAnyItem) {
            RequeueAsAdded(msg);
            return false;
        }
        if (bMoved) {
            // Every item of the device leaves first, so its ids are read in once.
            for (const Node& channel : channels)
                while (TreeItem* pItem = FindItemById(CTreeXmlDocument::Text(channel, "id")))
                    RemoveItem(pItem);
            ReadIncrement({dev}, pDep, pDep->childCount());
        }
        return true;
    }
    // Nothing is added, moved or removed here: a channel without an item is passed over, and one
    // with several items has each of them updated.
    for (const Node& channel : ChildElements(dev)) {
        const std::string strName = CTreeXmlDocument::Text(channel, "name");
        const TreeItemType chnlSet = TreeItem::ChannelToSet(
            CTreeXmlDocument::Int(channel, "unit_type"), CTreeXmlDocument::Int(channel, "device_type"),
            CTreeXmlDocument::Int(channel, "camera_type"), CTreeXmlDocument::Int(channel, "type"));
        for (TreeItem* pItem : ItemsOf(CTreeXmlDocument::Text(channel, "id"))) {
            SetItemText(pItem, QString::fromStdString(strName));
            pItem->SetName(strName);
            pItem->SetType(chnlSet);
            UpdateStatus(pItem, channel);
            if (m_bCheckable) {
                pItem->SetCheckState(0);
                MarkChecked(pItem, false);
            }
            UpdateItem(pItem);
        }
    }
    return true;
}

// Value 4 adds sub-departments, 5 changes a department and 6 removes one. Each has to work both
// for shown departments and for those kept in m_docHiddenDep. An unknown id is passed over on
// removal, but ends an addition or change with false; departments handled before it stay changed.
bool QDeviceTreeCtrl::HandleDepartmentNotify(const TreeCtrlMsg& msg)
{
    WBL_LOG(kNoticeLog, wbl::DPrintLog::LEVEL_DEBUG, "DepNotify nType = %d groupParser = \r\n%s", msg.value,
            msg.text1.c_str());
    CTreeXmlDocument doc;
    if (!doc.LoadXml(msg.text1))
        return false;
    if (msg.value < 4 || msg.value > 6)
        return false;
    for (Node dep = doc.FirstChild(); dep; dep = dep.next_sibling()) {
        const std::string strId = CTreeXmlDocument::Text(dep, "id");
        TreeItem* pDep = FindItemById(strId);
        if (msg.value == 6) {
            if (pDep) {
                RemoveItem(pDep);
            } else if (m_bShowEmptyDep) {
                LogNotFound();
            } else if (Node hidden = FindHiddenElement(m_docHiddenDep, strId)) {
                Node parent = hidden.parent();
                parent.remove_child(hidden);
                // The top-level element only ties hidden departments to a shown one. Once its last
                // child is gone it has no purpose and is dropped as well.
                if (parent.parent() == m_docHiddenDep && FindItemById(parent.attribute("id").as_string()) &&
                    !HasChildElement(parent))
                    m_docHiddenDep.remove_child(parent);
            }
            continue;
        }
        if (!pDep) {
            if (m_bShowEmptyDep) {
                LogNotFound();
                return false;
            }
            Node hidden = FindHiddenElement(m_docHiddenDep, strId);
            if (!hidden)
                return false;
            if (msg.value == 4 && !m_bSecondDoc) {
                // New departments of a hidden department stay hidden with it.
                for (const Node& child : ChildElements(dep)) {
                    Node added = hidden.append_child("Department");
                    added.append_attribute("id") = CTreeXmlDocument::Text(child, "id").c_str();
                    added.append_attribute("name") = CTreeXmlDocument::Text(child, "name").c_str();
                }
                continue;
            }
            // A mere change of name is written to the hidden element and the department stays
            // hidden. If the notice brings child elements, the department is moved into the tree
            // first and then handled like a shown one.
            if (msg.value == 5 && !HasChildElement(dep)) {
                hidden.attribute("name").set_value(CTreeXmlDocument::Text(dep, "name").c_str());
                continue;
            }
            pDep = ReadDepXMLToTree(strId);
            if (!pDep)
                return false;
        }
        if (msg.value == 4) {
            // New sub-departments go behind the leading departments and roots: with two
            // departments followed by a device, the row is 2.
            int nRow = 0;
            while (nRow < pDep->childCount() &&
                   (TreeItem::Has(pDep->child(nRow)->GetType(), TREE_TYPE_DEPARTMENT) ||
                    TreeItem::Has(pDep->child(nRow)->GetType(), TREE_TYPE_ROOT)))
                ++nRow;
            ReadIncrement(ChildElements(dep), pDep, nRow);
            continue;
        }
        const std::string strName = CTreeXmlDocument::Text(dep, "name");
        pDep->SetName(strName);
        const QString strText = pDep->text(0);
        // Keeps the counter behind the name. For "Old (3/8)" the last bracket is at 4, the text
        // from 3 on is " (3/8)", and the name "New" gives "New (3/8)". Searching from the end
        // leaves brackets inside the name alone, and qMax covers a bracket at position 0.
        const int nOpen = strText.lastIndexOf(QLatin1Char('('));
        if (nOpen >= 0 && strText.contains(QLatin1Char('/')))
            SetItemText(pDep, QString::fromStdString(strName) + strText.mid(qMax(0, nOpen - 1)));
        else
            SetItemText(pDep, QString::fromStdString(strName));
        UpdateItem(pDep);
        // With the second document the children in the notice replace the present ones; otherwise
        // they are appended behind them.
        if (m_bSecondDoc)
            RemoveChildren(pDep);
        // Each child is read by its own call, with the child count taken afresh, so it lands after
        // the one before it.
        for (const Node& child : ChildElements(dep))
            ReadIncrement({child}, pDep, pDep->childCount());
    }
    return true;
}

}  // namespace GXM
