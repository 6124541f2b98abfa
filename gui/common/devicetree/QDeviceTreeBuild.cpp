// Registering with the worker, draining its notices and building whole
// trees from tree documents. A tree is built detached from the model and
// shown with one insertion, so the view never sees a half-built tree.
#include <vector>

#include "gui/common/devicetree/CPinyinSearch.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/CTreeXmlDocument.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

using Node = wbl::pugi::xml_node;
constexpr char kBuildLog[] = "DeviceTreeCtrl";

QString Utf8(const std::string& strText)
{
    return QString::fromStdString(strText);
}

}  // namespace

// Stores the options first and asks for the tree last, since the handlers that build the tree read
// these fields. The tree itself is built from a notice in OnDevTreeCtrlMsg. Without a transfer
// object the result is -1, with the options and the icon table already changed.
int QDeviceTreeCtrl::InitDeviceTreeCtrl(const TreeItemType& typeFilter, bool bCheckable, bool bShowCount,
                                        int nTreeType, int nInitOption, int nCheckMode, bool bHonourSecondDoc,
                                        const std::string& strFilter, int /*nSecondOption*/)
{
    m_typeFilter = typeFilter;
    m_bCheckable = bCheckable;
    m_bShowCount = bShowCount;
    m_nTreeType = nTreeType;
    m_nInitOption = nInitOption;
    m_nCheckMode = nCheckMode;
    m_bHonourSecondDoc = bHonourSecondDoc;
    m_bWantsAllStatus = typeFilter.Intersects(TREE_TYPE_CAPTURE | TREE_TYPE_SPEED | TREE_TYPE_TRAFFIC_LIGHT |
                                              TREE_TYPE_INCORPORATE | TREE_TYPE_INTELLI | TREE_TYPE_DEV506);
    BuildIconTable();
    if (!m_pTreeMsgTransfer) {
        WBL_LOG(kBuildLog, wbl::DPrintLog::LEVEL_ERROR, "m_pTreeMsgTransfer is NULL");
        return -1;
    }
    m_pTreeMsgTransfer->RegisterListener(this, nTreeType, strFilter);
    m_pTreeMsgTransfer->RequestTree(this);
    return 0;
}

// Takes one notice a call, so it has to run once for every notice queued; a call too many ends at
// the empty queue. The lock covers just the move out of the queue. Handling runs without it, so
// further notices can be queued while a large tree is being built.
void QDeviceTreeCtrl::OnDevTreeCtrlMsg()
{
    TreeCtrlMsg msg;
    {
        std::lock_guard<std::mutex> lock(m_mutexMsg);
        if (m_lstPendingMsg.empty())
            return;
        msg = std::move(m_lstPendingMsg.front());
        m_lstPendingMsg.pop_front();
    }
    switch (msg.kind) {
        case TreeCtrlMsg::kReCreate:
            HandleReCreateTree(msg);
            emit sgnTreeDataChanged();
            break;
        case TreeCtrlMsg::kGroupInfo:
            // Set before the build, because ReadNode reads m_bDeviceLevel to decide whether a
            // channel shows its device's address.
            m_bDeviceLevel = msg.flag != 0;
            HandleGetGroupInfo(msg);
            emit sgnTreeDataChanged();
            break;
        case TreeCtrlMsg::kDevice:
        case TreeCtrlMsg::kDepartment:
            // Devices added meanwhile come with the worker's next tree.
            DropSearchRest();
            if ((msg.kind == TreeCtrlMsg::kDevice ? HandleDeviceNotify(msg) : HandleDepartmentNotify(msg)) &&
                !m_bShowEmptyDep)
                CheckDepWithoutDev();
            emit sgnTreeDataChanged();
            break;
        case TreeCtrlMsg::kStatus:
            HandleStatusNotify(msg);
            emit sgnTreeDevStatusChanged();
            break;
        case TreeCtrlMsg::kFavourite:
            HandleFavouriteXml(msg);
            break;
        case TreeCtrlMsg::kHistory:
            HandleHistoryXml(msg);
            break;
        case TreeCtrlMsg::kSecondDoc:
            // The next whole tree may come from the other document.
            if (m_bSecondDoc != (m_bHonourSecondDoc && msg.flag != 0))
                DropSearchRest();
            m_bSecondDoc = m_bHonourSecondDoc && msg.flag != 0;
            if (m_bSecondDoc)
                m_bDeviceLevel = false;
            break;
        default:
            break;
    }
}

// Makes an item below pParent, directly after pAnchor or as the first child when the anchor is
// null, and enters it in the id map. pParent must not be null. The caller still has to set name,
// type, status and icon.
TreeItem* QDeviceTreeCtrl::NewItem(TreeItem* pParent, TreeItem* pAnchor, const std::string& strId,
                                   const QString& strText)
{
    auto* pItem = new TreeItem(this, pParent);
    int nRow = 0;
    if (pAnchor) {
        const int nLast = pParent->childCount() - 1;
        // Reading in document order has the last child as its anchor, and then the row follows
        // from the child count without a call to row(). With children A, B and C, anchor C gives 2
        // + 1 = 3 and anchor A gives 0 + 1 = 1.
        nRow = nLast >= 0 && pParent->child(nLast) == pAnchor ? nLast + 1 : pAnchor->row() + 1;
    }
    pParent->insertChild(nRow, pItem);
    pItem->setData(0, strText);
    pItem->SetId(strId);
    if (m_bCheckable)
        pItem->SetCheckState(0);
    // Items come mostly in id order: the hint makes those inserts constant time.
    m_mapIdItems.emplace_hint(m_mapIdItems.end(), strId, pItem);
    return pItem;
}

// Stands before ReadNode as the gate of a search. A matched node is read with what lies below it;
// a node that merely holds a match is read itself, and its children pass the gate one by one. Any
// other node returns pAnchor, so the next sibling follows the last item kept. The top node has no
// parent and is not held back.
TreeItem* QDeviceTreeCtrl::ReadNodeToTree(const Node& element, TreeItem* pParent, TreeItem* pAnchor)
{
    if (m_bSearchBuild && !m_bInMatch && pParent) {
        const void* pNode = element.internal_object();
        if (m_searchMatched.count(pNode) != 0) {
            m_bInMatch = true;
            TreeItem* pRead = ReadNode(element, pParent, pAnchor);
            // The outermost matched node sets and clears this flag. Nodes below it skip the block
            // while the flag is set, so a match inside a match cannot end it early.
            m_bInMatch = false;
            return pRead;
        }
        if (m_searchHolding.count(pNode) == 0)
            return pAnchor;
    }
    return ReadNode(element, pParent, pAnchor);
}

// A department is compared by its name alone. Devices and channels are also compared by their sn
// text and by an address: ip for a device, chnl_dev_ip for a channel. The address is tried even
// while the tree shows names, so the result does not depend on m_bShowIp.
bool QDeviceTreeCtrl::NodeMatches(const Node& element, const QString& strText)
{
    // Every text the item may show: its name, or its address where the tree shows addresses.
    const int nKind = CTreeXmlDocument::GetNodeKind(element);
    if (nKind == CTreeXmlDocument::kNotNode)
        return false;
    const std::string strSn =
        nKind == CTreeXmlDocument::kDepartment ? std::string() : CTreeXmlDocument::Text(element, "sn");
    if (CPinyinSearch::MatchesText(Utf8(CTreeXmlDocument::Text(element, "name")), strSn, strText))
        return true;
    if (nKind == CTreeXmlDocument::kDepartment)
        return false;
    const char* pszAddress = nKind == CTreeXmlDocument::kDevice ? "ip" : "chnl_dev_ip";
    return CPinyinSearch::MatchesText(Utf8(CTreeXmlDocument::Text(element, pszAddress)), std::string(),
                                      strText);
}

// Marks the nodes below element and returns whether a match was found there; element itself is not
// tested. Under a department D with channels "Gate" and "Hall", a search that matches just "Gate"
// puts "Gate" in the matched set and D in the holding set, and "Hall" in neither. The search does
// not go below a matched node, as ReadNodeToTree opens the gate for all of it.
bool QDeviceTreeCtrl::MarkSearch(const Node& element, const QString& strText)
{
    bool bHolds = false;
    for (Node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != wbl::pugi::node_element)
            continue;
        if (NodeMatches(child, strText)) {
            // The keys are addresses inside the parsed document, so they mean something only while
            // that document lives. BuildOrganisation clears both sets as soon as the read is over.
            m_searchMatched.insert(child.internal_object());
            bHolds = true;
        } else if (MarkSearch(child, strText)) {
            m_searchHolding.insert(child.internal_object());
            bHolds = true;
        }
    }
    return bHolds;
}

// Returns the anchor for the next sibling: the new item, the last channel read from a flattened
// device, or pAnchor unchanged when a later check leaves the node out. Null is returned for an
// unknown kind, for a kind outside m_typeFilter, and for a device or channel without a parent.
TreeItem* QDeviceTreeCtrl::ReadNode(const Node& element, TreeItem* pParent, TreeItem* pAnchor)
{
    const int nKind = CTreeXmlDocument::GetNodeKind(element);
    if (nKind == CTreeXmlDocument::kDepartment) {
        if (!m_typeFilter.Intersects(TREE_TYPE_DEPARTMENT))
            return nullptr;
        const std::string strName = CTreeXmlDocument::Text(element, "name");
        TreeItem* pDep = nullptr;
        if (pParent) {
            pDep = NewItem(pParent, pAnchor, CTreeXmlDocument::Text(element, "id"), Utf8(strName));
            pDep->SetType(TREE_TYPE_DEPARTMENT);
        } else {
            // The top department: put below the invisible root once it is built.
            pDep = new TreeItem(this, GetInvisibleRootItem());
            // NewItem would insert the item into its parent at once. This one has to stay detached
            // until ShowBuiltTree, so its text, id, check state and map entry are set here one by
            // one.
            pDep->setData(0, Utf8(strName));
            pDep->SetId(CTreeXmlDocument::Text(element, "id"));
            if (m_bCheckable)
                pDep->SetCheckState(0);
            m_mapIdItems.emplace(pDep->GetId(), pDep);
            pDep->SetType(TREE_TYPE_ROOT);
            m_pBuildTop = pDep;
        }
        pDep->SetName(strName);
        pDep->SetStatus(0);
        pDep->SetIcon(GetIcon(pDep->GetType(), 0));
        // This entry marks the item as a department with counts; CountOnline passes over ancestors
        // that have none. It is made before the children are read, so it is there when CountUp is
        // called for them.
        m_mapDepCount[pDep] = DepCount();
        if (!m_bLabelLater)
            Relabel(pDep);
        TreeItem* pChildAnchor = nullptr;
        for (Node child = element.first_child(); child; child = child.next_sibling())
            pChildAnchor = ReadNodeToTree(child, pDep, pChildAnchor);
        return pDep;
    }
    if (nKind == CTreeXmlDocument::kDevice) {
        if (!m_typeFilter.Intersects(TREE_TYPE_DEVICE) || !pParent)
            return nullptr;
        if (!IsDeviceNodeShown(element, m_nModuleType))
            return pAnchor;
        const int nDevType = CTreeXmlDocument::Int(element, "type");
        const TreeItemType set = TreeItem::DeviceTypeToSet(nDevType);
        if (!IsDeviceKindShown(set))
            return pAnchor;
        const TreeItemType traffic = TREE_TYPE_CAPTURE | TREE_TYPE_SPEED | TREE_TYPE_TRAFFIC_LIGHT |
                                     TREE_TYPE_INCORPORATE | TREE_TYPE_INTELLI | TREE_TYPE_DEV506;
        // In a traffic tree whose filter lacks TREE_TYPE_BAY, a device needs at least one direct
        // child of type 1 or 3. Child types 2, 2, 3 keep it, while 2, 2 or no children at all
        // leave it out before an item is made.
        if ((set & m_typeFilter).Intersects(traffic) && !m_typeFilter.Intersects(TREE_TYPE_BAY)) {
            bool bHasChannel = false;
            for (Node child = element.first_child(); child && !bHasChannel; child = child.next_sibling()) {
                const int nType = CTreeXmlDocument::Int(child, "type");
                bHasChannel = nType == 1 || nType == 3;
            }
            if (!bHasChannel)
                return pAnchor;
        }
        // A flattened device gets no item. Its channels go straight below pParent, and pAnchor
        // moves along with them: two such devices with two shown channels each give four
        // neighbouring rows, and the fourth is the anchor for whatever follows.
        if (IsDeviceFlattened(set)) {
            // Its channels need not ask again whether their device is shown.
            const Node outer = m_shownDevice;
            // The former value is put back after the loop, so that nodes read later are not taken
            // for children of this device.
            m_shownDevice = element;
            for (Node child = element.first_child(); child; child = child.next_sibling())
                pAnchor = ReadNodeToTree(child, pParent, pAnchor);
            m_shownDevice = outer;
            return pAnchor;
        }
        // In the order the worker writes them.
        CTreeXmlDocument::AttrReader attrs(element);
        const std::string strId = attrs.Text("id");
        std::string strName = attrs.Text("name");
        std::string strIp = attrs.Text("ip");
        const int nPort = attrs.Int("port");
        std::string strProvider = attrs.Text("provider");
        std::string strSn = attrs.Text("sn");
        std::string strModel = attrs.Text("model");
        std::string strUser = attrs.Text("user");
        const int nStatus = attrs.Int("status");
        // The shown text is picked here, before strName and strIp are moved into the item below.
        // After those moves their contents can no longer be relied on.
        TreeItem* pDev = NewItem(pParent, pAnchor, strId, Utf8(m_bShowIp ? strIp : strName));
        pDev->SetName(std::move(strName));
        pDev->SetType(set);
        pDev->SetStatus(nStatus);
        pDev->SetIcon(GetIcon(set, nStatus));
        pDev->SetSn(std::move(strSn));
        pDev->SetProvider(std::move(strProvider));
        pDev->SetDevType(nDevType);
        pDev->SetIp(std::move(strIp));
        pDev->SetPort(nPort);
        pDev->SetModel(std::move(strModel));
        pDev->SetUser(std::move(strUser));
        CountUp(pParent, nStatus);
        TreeItem* pChildAnchor = nullptr;
        // Its channels need not ask again whether their device is shown.
        const Node outer = m_shownDevice;
        m_shownDevice = element;
        for (Node child = element.first_child(); child; child = child.next_sibling())
            pChildAnchor = ReadNodeToTree(child, pDev, pChildAnchor);
        m_shownDevice = outer;
        // The control's filter is asked once the channels are read, because it is told whether the
        // device ended up empty. A yes keeps even an empty device. A no does not remove it here
        // but leaves the decision to the next check.
        if (m_pTreeCtrlFilter && m_pTreeCtrlFilter->IsNodeShown(set, TreeItem::InvalidType(), nDevType, -1,
                                                                pDev->childCount() == 0))
            return pDev;
        // Whether a device is empty shows only now, as all of its channels may have been filtered
        // out. The earlier sibling is returned as the anchor, because pDev has been discarded and
        // must not be used again.
        if (pDev->childCount() == 0 && TreeItem::IsNotVoiceDevice(set)) {
            Discard(pDev);
            return pAnchor;
        }
        return pDev;
    }
    if (nKind == CTreeXmlDocument::kChannel) {
        if (!m_typeFilter.Intersects(TREE_TYPE_CHANNEL) || !pParent)
            return nullptr;
        // In the order the worker writes them.
        CTreeXmlDocument::AttrReader attrs(element);
        const std::string strId = attrs.Text("id");
        std::string strName = attrs.Text("name");
        const int nChnlType = attrs.Int("type");
        const int nCameraType = attrs.Int("camera_type");
        const int nChnlNo = attrs.Int("chnl_no");
        const uint64_t nRight = attrs.Right();
        std::string strSn = attrs.Text("sn");
        std::string strChnlDevId = attrs.Text("chnl_dev_id");
        const int nUnitType = attrs.Int("unit_type");
        const int nDevType = attrs.Int("device_type");
        std::string strProvider = attrs.Text("provider");
        std::string strDevIp = attrs.Text("chnl_dev_ip");
        const int nStatus = attrs.Int("status");
        std::string strIp = attrs.Text("ip");
        const TreeItemType set = TreeItem::ChannelToSet(nUnitType, nDevType, nCameraType, nChnlType);
        // This check and those after it all come before NewItem, so a refused channel leaves no
        // item, map entry or count to undo.
        if (!IsChannelKindShown(set))
            return pAnchor;
        // A channel reached through its device has m_shownDevice as its parent, and that device
        // has already passed IsDeviceNodeShown. For a channel reached in another way the parent
        // node is tested here.
        if ((element.parent() != m_shownDevice && !IsDeviceNodeShown(element.parent(), m_nModuleType)) ||
            !IsChannelShown(set, nUnitType, nCameraType, static_cast<uint32_t>(nRight), m_nModuleType))
            return pAnchor;
        const TreeItemType devSet = TreeItem::DeviceTypeToSet(nDevType);
        if (!IsDeviceKindShown(devSet))
            return pAnchor;
        if (m_pTreeCtrlFilter && !m_pTreeCtrlFilter->IsNodeShown(devSet, set, nDevType, nChnlType, false))
            return pAnchor;
        // The address takes the name's place where the channel stands for its device. It is the
        // device's address, chnl_dev_ip, and not the channel's own ip, which is stored but not
        // shown here. SetShowIp rewrites the same text later.
        const bool bAddress = m_bShowIp && IsIpcShownAsChannel(devSet, m_typeFilter, m_bDeviceLevel);
        TreeItem* pChannel = NewItem(pParent, pAnchor, strId, Utf8(bAddress ? strDevIp : strName));
        pChannel->SetName(std::move(strName));
        pChannel->SetType(set);
        pChannel->SetStatus(nStatus);
        pChannel->SetIcon(GetIcon(set, nStatus));
        pChannel->SetSn(std::move(strSn));
        pChannel->SetProvider(std::move(strProvider));
        pChannel->SetDevType(nDevType);
        pChannel->SetChnlType(nChnlType);
        pChannel->SetUnitType(nUnitType);
        pChannel->SetChnlNo(nChnlNo);
        // Narrowed to the low 32 bits, as for IsChannelShown above: a right of 0x100000001 is
        // stored as 1.
        pChannel->SetChnlRight(static_cast<uint32_t>(nRight));
        pChannel->SetChnlDevId(std::move(strChnlDevId));
        pChannel->SetCameraType(nCameraType);
        pChannel->SetDevTypeSet(devSet);
        pChannel->SetChnlIp(std::move(strIp));
        pChannel->SetChnlDevIp(std::move(strDevIp));
        // Below its own item the device was counted already, so its channels are not. A flattened
        // device has no item, and each of its shown channels is counted in its place; CountOnline
        // must follow the same rule.
        if (IsDeviceFlattened(devSet))
            CountUp(pParent, nStatus);
        return pChannel;
    }
    return nullptr;
}

// Reads an entry of the favourites or history. The document gives id, name and status, while the
// type is asked of the transfer object by id and stays a default set without one. An entry with an
// empty name both shows and stores the translated placeholder.
TreeItem* QDeviceTreeCtrl::ReadChannelEntry(const Node& element, TreeItem* pParent, TreeItem* pAnchor)
{
    const std::string strId = CTreeXmlDocument::Text(element, "id");
    std::string strName = CTreeXmlDocument::Text(element, "name");
    const QString strText = strName.empty() ? tr("unknown channel") : Utf8(strName);
    TreeItem* pItem = NewItem(pParent, pAnchor, strId, strText);
    pItem->SetName(strName.empty() ? strText.toStdString() : strName);
    const TreeItemType set =
        m_pTreeMsgTransfer ? m_pTreeMsgTransfer->GetNodeTypeSet(strId.c_str()) : TreeItemType();
    const int nStatus = CTreeXmlDocument::Int(element, "status");
    pItem->SetType(set);
    pItem->SetStatus(nStatus);
    pItem->SetIcon(GetIcon(set, nStatus));
    return pItem;
}

// Reads by type: 1 is a folder with its contents, 3 a channel, and 4 a wrapper that gets no item
// of its own. Null means that nothing was made, so the callers keep their anchor then, unlike
// those of ReadNode, which take over its result as it is.
TreeItem* QDeviceTreeCtrl::ReadFavouriteNode(const Node& element, TreeItem* pParent, TreeItem* pAnchor)
{
    if (!element)
        return nullptr;
    const int nType = CTreeXmlDocument::Int(element, "type");
    if (nType == 3)
        return ReadChannelEntry(element, pParent, pAnchor);
    if (nType == 4) {
        // A saved document holds its folders below its version root.
        TreeItem* pLast = nullptr;
        // The wrapper's children take its place below pParent: the first one made goes after
        // pAnchor, and each later one after the item made before it.
        for (Node child = element.first_child(); child; child = child.next_sibling())
            if (TreeItem* pRead = ReadFavouriteNode(child, pParent, pLast ? pLast : pAnchor))
                pLast = pRead;
        return pLast;
    }
    if (nType != 1)
        return nullptr;
    const std::string strName = CTreeXmlDocument::Text(element, "name");
    TreeItem* pFolder = NewItem(pParent, pAnchor, CTreeXmlDocument::Text(element, "id"), Utf8(strName));
    pFolder->SetName(strName);
    pFolder->SetType(TREE_TYPE_DIRECTORY);
    pFolder->SetStatus(0);
    pFolder->SetIcon(GetIcon(TREE_TYPE_DIRECTORY, 0));
    // Editable in place: a folder can be renamed.
    pFolder->setFlags(63);
    // Keeps the next free folder id above the ids read so far. Starting from 0, the ids 2, 7 and 4
    // take it to 3, then 8, and leave it at 8. Nested folders count too, as they come through here
    // as well.
    const int nFolder = CTreeXmlDocument::Int(element, "id");
    if (nFolder >= m_nNextFolderId)
        m_nNextFolderId = nFolder + 1;
    TreeItem* pChildAnchor = nullptr;
    for (Node child = element.first_child(); child; child = child.next_sibling())
        if (TreeItem* pRead = ReadFavouriteNode(child, pFolder, pChildAnchor))
            pChildAnchor = pRead;
    return pFolder;
}

// The history is a flat list: entries of type 3 become items, and their children are not read.
TreeItem* QDeviceTreeCtrl::ReadHistoryNode(const Node& element, TreeItem* pParent, TreeItem* pAnchor)
{
    if (!element || CTreeXmlDocument::Int(element, "type") != 3)
        return nullptr;
    return ReadChannelEntry(element, pParent, pAnchor);
}

// Makes the detached tree visible as a single row 0 below the invisible root. The insertion has to
// stand between BeginInsertRows and EndInsertRows, as a Qt model must announce its rows. Null,
// from a read that made no top item, inserts nothing.
void QDeviceTreeCtrl::ShowBuiltTree(TreeItem* pTop)
{
    if (!pTop)
        return;
    m_pBuildTop = nullptr;
    BeginInsertRows(GetInvisibleRootItem(), 0, 0);
    InsertTopLevelItem(0, pTop);
    EndInsertRows();
}

void QDeviceTreeCtrl::BuildOrganisation(const std::string& strText, const QString& strSearch)
{
    CTreeXmlDocument doc;
    doc.LoadXml(strText);
    BuildOrganisation(&doc, strSearch);
}

// Reads the document into a detached tree, labels the departments and then shows the result. The
// old tree is cleared first and unconditionally, so a null pDoc still removes it. A search has to
// be marked before the read, since ReadNodeToTree looks up both sets for each node below the top.
void QDeviceTreeCtrl::BuildOrganisation(const CTreeXmlDocument* pDoc, const QString& strSearch)
{
    WBL_LOG(kBuildLog, wbl::DPrintLog::LEVEL_DEBUG, "Begin ReadNodeToTree");
    ClearTree();
    m_pBuildTop = nullptr;
    // A document as written starts with its declaration, one read again without it.
    Node top = pDoc ? pDoc->FirstChild() : Node();
    while (top && top.type() != wbl::pugi::node_element)
        top = top.next_sibling();
    // A search keeps a few items of tens of thousands: the others are not made.
    if (!strSearch.isEmpty() && top) {
        MarkSearch(top, strSearch);
        m_bSearchBuild = true;
    }
    // Each department is labelled once, not once for every device below it.
    m_bLabelLater = true;
    ReadNodeToTree(top, nullptr, nullptr);
    m_bLabelLater = false;
    m_bSearchBuild = false;
    m_searchMatched.clear();
    m_searchHolding.clear();
    // By now all devices have been counted, so one label for each department is enough. It is made
    // while the tree is still detached, before the view can see it.
    for (const auto& entry : m_mapDepCount)
        Relabel(entry.first);
    ShowBuiltTree(m_pBuildTop);
    WBL_LOG(kBuildLog, wbl::DPrintLog::LEVEL_DEBUG, "End ReadNodeToTree");
    if (!m_bShowEmptyDep)
        CheckDepWithoutDev();
}

// The top item does not come from the document: it is made here, and the document's nodes go below
// it, so the tree has a root even when no entry could be read. A null pszRootId leaves that root
// without an id and out of the id map.
void QDeviceTreeCtrl::BuildList(const std::string& strText, bool bFavourite, const char* pszRootId)
{
    CTreeXmlDocument doc;
    doc.LoadXml(strText);
    ClearTree();
    auto* pTop = new TreeItem(this, GetInvisibleRootItem());
    pTop->setData(0, bFavourite ? tr("Favourite") : m_strHistoryRoot);
    // The stored name is a fixed text, while the favourites' shown text above is translated and
    // may differ with the language.
    pTop->SetName(bFavourite ? "Favourite" : "History");
    pTop->SetType(bFavourite ? TREE_TYPE_FAVOURITE : TREE_TYPE_DIRECTORY);
    pTop->SetStatus(0);
    pTop->SetIcon(GetIcon(pTop->GetType(), 0));
    if (m_bCheckable)
        pTop->SetCheckState(0);
    if (pszRootId) {
        pTop->SetId(pszRootId);
        m_mapIdItems.emplace(pTop->GetId(), pTop);
    }
    m_pBuildTop = pTop;
    TreeItem* pAnchor = nullptr;
    for (Node node = doc.FirstChild(); node; node = node.next_sibling())
        if (TreeItem* pRead =
                bFavourite ? ReadFavouriteNode(node, pTop, pAnchor) : ReadHistoryNode(node, pTop, pAnchor))
            pAnchor = pRead;
    ShowBuiltTree(pTop);
}

bool QDeviceTreeCtrl::UsesSecondDoc() const
{
    // A control that does not honour the second document never reads it,
    // even before the first flag notice.
    return m_bHonourSecondDoc && m_bSecondDoc;
}

void QDeviceTreeCtrl::HandleReCreateTree(const TreeCtrlMsg& msg)
{
    if (m_nTreeType == kOrgTree) {
        QString strSearch;
        // The swap empties the member, so a search narrows this one build. The next tree is whole
        // again unless a new search text is set before it.
        strSearch.swap(m_strSearchBuild);
        // The first parsed document decides for both: when it is there, the notice's documents are
        // used, also if the second one is chosen. The texts are parsed only without it.
        if (msg.doc1)
            BuildOrganisation(UsesSecondDoc() ? msg.doc2.get() : msg.doc1.get(), strSearch);
        else
            BuildOrganisation(UsesSecondDoc() ? msg.text2 : msg.text1, strSearch);
    } else if (m_nTreeType == kFavouriteTree) {
        m_nNextFolderId = 0;
        BuildList(msg.text1, true, "Favourite");
    } else if (m_nTreeType == kHistoryTree) {
        BuildList(msg.text1, false, "History");
    } else {
        return;
    }
    // Without a root nothing is expanded and no signal is sent. A new tree stands in document
    // order, so the sort order goes back to 0. The signal carries true here, while the group,
    // favourites and history handlers send false.
    if (TreeItem* pRoot = GetRootItem()) {
        SetItemExpanded(pRoot, 0, true);
        m_nSortOrder = 0;
        emit sgnReCreateTree(true);
    }
}

// Builds from the notice's texts and passes no search. A waiting m_strSearchBuild stays untouched
// for the next notice that recreates the tree.
void QDeviceTreeCtrl::HandleGetGroupInfo(const TreeCtrlMsg& msg)
{
    BuildOrganisation(UsesSecondDoc() ? msg.text2 : msg.text1);
    if (TreeItem* pRoot = GetRootItem()) {
        SetItemExpanded(pRoot, 0, true);
        m_nSortOrder = 0;
        emit sgnReCreateTree(false);
    }
}

void QDeviceTreeCtrl::HandleFavouriteXml(const TreeCtrlMsg& msg)
{
    // Has to be reset before the build, because ReadFavouriteNode only ever raises it. Otherwise
    // the ids of the former tree would still push it up.
    m_nNextFolderId = 0;
    BuildList(msg.text1, true, "Favourite");
    if (TreeItem* pRoot = GetRootItem()) {
        SetItemExpanded(pRoot, 0, true);
        emit sgnReCreateTree(false);
    }
}

void QDeviceTreeCtrl::HandleHistoryXml(const TreeCtrlMsg& msg)
{
    BuildList(msg.text1, false, "History");
    if (TreeItem* pRoot = GetRootItem()) {
        SetItemExpanded(pRoot, 0, true);
        emit sgnReCreateTree(false);
    }
}

// Returns whether bit 0 of the status changed, the bit CountOnline takes as online. From 1 to 3
// the difference is 2, so the result is false; from 1 to 2 it is 3, so the result is true. Status
// and icon are renewed in both cases.
bool QDeviceTreeCtrl::UpdateStatus(TreeItem* pItem, const Node& element)
{
    const int nOld = pItem->GetStatus();
    const int nStatus = CTreeXmlDocument::Int(element, "status");
    pItem->SetStatus(nStatus);
    pItem->SetIcon(GetIcon(pItem->GetType(), nStatus));
    UpdateItem(pItem);
    return ((nOld ^ nStatus) & 1) != 0;
}

// Call it after UpdateStatus, and just when that returned true: the step of +1 or -1 comes from
// the new status, so a call without a change would spoil the counts. The step is applied to every
// counted department up to the invisible root, since each one's count includes the departments
// below it.
void QDeviceTreeCtrl::CountOnline(TreeItem* pItem)
{
    const int nStep = (pItem->GetStatus() & 1) ? 1 : -1;
    for (TreeItem* pDep = pItem->parent(); pDep && pDep != GetInvisibleRootItem(); pDep = pDep->parent()) {
        auto it = m_mapDepCount.find(pDep);
        if (it == m_mapDepCount.end())
            continue;
        it->second.online += nStep;
        Relabel(pDep);
        UpdateItem(pDep);
    }
}

// The notice's value gives the form of its text: 1 is a single channel, 0 a list of devices with
// their channels. Other values and text that does not parse change nothing. Items are updated but
// not added.
void QDeviceTreeCtrl::HandleStatusNotify(const TreeCtrlMsg& msg)
{
    WBL_LOG(kBuildLog, wbl::DPrintLog::LEVEL_DEBUG, "StatusNotify nType = %d groupParser = \r\n%s", msg.value,
            msg.text1.c_str());
    CTreeXmlDocument doc;
    if (!doc.LoadXml(msg.text1))
        return;
    const bool bOrg = m_nTreeType == kOrgTree;
    // Every item of the element's id: a channel may sit in several folders.
    auto UpdateAll = [&](const Node& element) {
        const auto range = m_mapIdItems.equal_range(CTreeXmlDocument::Text(element, "id"));
        // The items are gathered first, so no map iterator is held while UpdateStatus and
        // CountOnline run.
        std::vector<TreeItem*> items;
        for (auto it = range.first; it != range.second; ++it)
            items.push_back(it->second);
        // The rule of ReadNode again: only a channel whose device is flattened was counted in its
        // departments, so only such a channel may change their online counts.
        for (TreeItem* pItem : items)
            if (UpdateStatus(pItem, element) && bOrg && IsDeviceFlattened(pItem->GetDevTypeSet()))
                CountOnline(pItem);
    };
    if (msg.value == 1) {
        if (Node channel = doc.FirstChild()) {
            UpdateAll(channel);
            UpdateKeptStatus(channel);
        }
        return;
    }
    if (msg.value != 0)
        return;
    for (Node device = doc.FirstChild(); device; device = device.next_sibling()) {
        // Outside the organisation tree the device id is not looked up, so each device goes the
        // way below, where its channels are updated wherever they appear.
        TreeItem* pDevice = bOrg ? FindItemById(CTreeXmlDocument::Text(device, "id")) : nullptr;
        if (pDevice) {
            const bool bChanged = UpdateStatus(pDevice, device);
            // These channels change their own status and icon, but the result is ignored: their
            // device has an item and is the one counted in the departments.
            for (Node channel = device.first_child(); channel; channel = channel.next_sibling())
                if (TreeItem* pChannel = FindItemById(CTreeXmlDocument::Text(channel, "id")))
                    UpdateStatus(pChannel, channel);
            if (bChanged)
                CountOnline(pDevice);
            continue;
        }
        // A device without its own item: its channels stand for it.
        for (Node channel = device.first_child(); channel; channel = channel.next_sibling())
            UpdateAll(channel);
    }
    // A second pass over the same elements, devices and channels alike, for UpdateKeptStatus. It
    // ends at once while m_bKeepRest is off.
    for (Node device = doc.FirstChild(); device && m_bKeepRest; device = device.next_sibling()) {
        UpdateKeptStatus(device);
        for (Node channel = device.first_child(); channel; channel = channel.next_sibling())
            UpdateKeptStatus(channel);
    }
}

// Switches the shown texts from the values stored in the items, without building the tree again. A
// mode equal to the present one is returned with nothing done; a change returns 0.
int QDeviceTreeCtrl::SetShowIp(int nMode)
{
    if (nMode == int(m_bShowIp))
        return nMode;
    m_bShowIp = nMode != 0;
    DropSearchRest();
    if (nMode == 0 || nMode == 1) {
        for (auto& entry : m_mapIdItems) {
            TreeItem* pItem = entry.second;
            // Devices and flattened channels are the items that can show an address. A channel
            // below its own device keeps its name, as it does when ReadNode makes it.
            if (pItem->IsDevice())
                pItem->setData(0, Utf8(nMode ? pItem->GetIp() : pItem->GetName()));
            else if (IsFlattenedChannel(pItem))
                pItem->setData(0, Utf8(nMode ? pItem->GetChnlDevIp() : pItem->GetName()));
        }
    }
    // A sorted tree is sorted again: names and addresses follow different rules.
    if (m_nSortOrder != 0) {
        // The member is cleared before SetSortOrder gets the same order, so the call is a change
        // of order and not a repeat of the present one. The texts above must be rewritten first,
        // as the sort is to follow what is now shown.
        const int nOrder = m_nSortOrder;
        m_nSortOrder = 0;
        SetSortOrder(nOrder);
    }
    ResetModel();
    return 0;
}

}  // namespace GXM
