// Sorting of the organisation tree: the items are written into a document,
// each element at its sorted place among its siblings, and the tree is built
// again from it with the reader that builds it from the worker's documents.
#include "gui/common/QIpv4Text.h"
#include "gui/common/devicetree/CTreeXmlDocument.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "wbl/charset/DCharsetConv.h"

namespace GXM {

namespace {

using Node = wbl::pugi::xml_node;

// Names order by their bytes in the local code page, so Chinese names keep
// the pinyin-like order of that code page; text it cannot hold keeps UTF-8.
std::string SortKey(const std::string& strName)
{
    std::string strLocal;
    if (wbl::DCharsetConv::Utf8ToLocal(strName, strLocal) != 0)
        return strName;
    return strLocal;
}

// A root is written as a Department element too, so this covers both kinds.
bool IsDepartmentElement(const Node& element)
{
    return std::string(element.name()) == "Department";
}

}  // namespace

// Order 0 is the server's order, which the items do not record, so it takes a new request to the
// worker. Order 1 sorts downwards and any other value upwards. A sort rebuilds the tree from a
// copy of its items, so pointers to the old items must not be used afterwards.
void QDeviceTreeCtrl::SetSortOrder(int nOrder)
{
    if (nOrder == m_nSortOrder)
        return;
    // PlaceSorted reads m_nSortOrder, so it is set before anything is written.
    m_nSortOrder = nOrder;
    // The kept runs name parents and rows of the tree that is about to be replaced, so they could
    // not be put back into the new one.
    DropSearchRest();
    if (nOrder == 0) {
        RequestTree();
        return;
    }
    TreeItem* pRoot = GetRootItem();
    if (!pRoot)
        return;
    wbl::pugi::xml_document doc;
    Node decl = doc.append_child(wbl::pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    WriteSorted(pRoot, doc);
    Node top;
    // The declaration is a child of the document as well, and PlaceSorted may put the root before
    // or after it: a downward sort by address puts it before, an upward one after. The reader
    // therefore gets the first node that is an element, not simply the first child.
    for (Node child = doc.first_child(); child && !top; child = child.next_sibling())
        if (child.type() == wbl::pugi::node_element)
            top = child;
    // By now the document holds its own copy of the texts and numbers, so the items can go before
    // the new ones are read.
    ClearTree();
    m_pBuildTop = nullptr;
    ReadNodeToTree(top, nullptr, nullptr);
    ShowBuiltTree(m_pBuildTop);
    if (!m_bShowEmptyDep)
        CheckDepWithoutDev();
    // pRoot belonged to the cleared tree, so the root is asked for again.
    if (TreeItem* pNewRoot = GetRootItem())
        SetItemExpanded(pNewRoot, 0, true);
}

// Tells whether a written element takes part in the order by address. It is the counterpart, for
// elements, of the test PlaceSorted makes on the item, and relies on the device_type attribute
// that WriteSorted gives a channel. The two tests must agree, or items would be placed against
// siblings of another group.
bool QDeviceTreeCtrl::IsAddressSibling(const Node& element) const
{
    const std::string strTag = element.name();
    if (strTag == "Device")
        return true;
    return strTag == "Channel" &&
           IsIpcShownAsChannel(TreeItem::DeviceTypeToSet(element.attribute("device_type").as_int()),
                               m_typeFilter, m_bDeviceLevel);
}

// Adds an element without attributes at its sorted place below parent and returns it for
// WriteSorted to fill. Names decide the order unless device level and addresses are both on. Then
// departments go by name and devices by address, in separate groups: departments first when
// sorting downwards, last when sorting upwards.
Node QDeviceTreeCtrl::PlaceSorted(const TreeItem* pItem, Node parent, const char* pszTag)
{
    // Two cursors from both ends; the siblings already written are in the
    // rule's order, so the first hit from either end is the place.
    auto Place = [&](auto hitBefore, auto hitAfter, bool bPrependOnRunOff) {
        Node first = parent.first_child();
        Node last = parent.last_child();
        // Both cursors run off together, after each sibling was tested from both ends. A place
        // near either end is found in few steps.
        while (first && last) {
            if (hitBefore(first))
                return parent.insert_child_before(pszTag, first);
            if (hitAfter(last))
                return parent.insert_child_after(pszTag, last);
            first = first.next_sibling();
            last = last.previous_sibling();
        }
        return bPrependOnRunOff ? parent.prepend_child(pszTag) : parent.append_child(pszTag);
    };
    auto Never = [](const Node&) { return false; };
    const bool bDescending = m_nSortOrder == 1;
    // Channels keep their order below their device.
    if (!parent.first_child() || std::string(parent.name()) == "Device")
        return parent.append_child(pszTag);
    if (!(m_bDeviceLevel && m_bShowIp)) {
        const std::string strKey = SortKey(pItem->GetName());
        auto Smaller = [&](const Node& element) {
            return SortKey(element.attribute("name").as_string()) < strKey;
        };
        // With C and A written, B misses C from the front and A from the back, then hits A from
        // the front and goes before it: C, B, A. An equal name goes after its equals here, but
        // before them in the upward order below.
        if (bDescending)
            return Place(
                Smaller, [&](const Node& element) { return !Smaller(element); }, false);
        return Place([&](const Node& element) { return !Smaller(element); }, Smaller, false);
    }
    const bool bDepartment = TreeItem::Has(pItem->GetType(), TREE_TYPE_DEPARTMENT) ||
                             TreeItem::Has(pItem->GetType(), TREE_TYPE_ROOT);
    if (bDepartment) {
        const std::string strKey = SortKey(pItem->GetName());
        // An element of another kind counts as a hit, which stops a department at the edge of its
        // group. When nothing hits, the new one belongs at the far end: last when sorting
        // downwards, first when sorting upwards.
        auto Hit = [&](const Node& element) {
            return !IsDepartmentElement(element) || SortKey(element.attribute("name").as_string()) < strKey;
        };
        return bDescending ? Place(Hit, Never, false) : Place(Never, Hit, true);
    }
    const bool bChannel = TreeItem::Has(pItem->GetType(), TREE_TYPE_CHANNEL);
    if (pItem->IsDevice() ||
        (bChannel && IsIpcShownAsChannel(pItem->GetDevTypeSet(), m_typeFilter, m_bDeviceLevel))) {
        const std::string strAddress = pItem->IsDevice() ? pItem->GetIp() : pItem->GetChnlDevIp();
        auto Hit = [&](const Node& element) {
            if (!IsAddressSibling(element))
                return true;
            const char* pszAttr = std::string(element.name()) == "Device" ? "ip" : "chnl_dev_ip";
            return CompareIpv4Text(element.attribute(pszAttr).as_string(), strAddress) != -1;
        };
        return bDescending ? Place(Never, Hit, true) : Place(Hit, Never, false);
    }
    // Other channels have no address to sort by here and stay in the order they are written.
    return parent.append_child(pszTag);
}

// Writes an item and then what is below it. The element must exist first, as the children are
// sorted inside it.
void QDeviceTreeCtrl::WriteSorted(const TreeItem* pItem, Node parent)
{
    const TreeItemType& set = pItem->GetType();
    Node element;
    if (TreeItem::Has(set, TREE_TYPE_DEPARTMENT) || TreeItem::Has(set, TREE_TYPE_ROOT)) {
        element = PlaceSorted(pItem, parent, "Department");
        element.append_attribute("id") = pItem->GetId().c_str();
        element.append_attribute("name") = pItem->GetName().c_str();
    } else if (TreeItem::Has(set, TREE_TYPE_DEVICE)) {
        element = PlaceSorted(pItem, parent, "Device");
        element.append_attribute("id") = pItem->GetId().c_str();
        element.append_attribute("name") = pItem->GetName().c_str();
        element.append_attribute("ip") = pItem->GetIp().c_str();
        element.append_attribute("port") = pItem->GetPort();
        element.append_attribute("type") = pItem->GetDevType();
        element.append_attribute("provider") = pItem->GetProvider().c_str();
        element.append_attribute("sn") = pItem->GetSn().c_str();
        element.append_attribute("model") = pItem->GetModel().c_str();
        element.append_attribute("user") = pItem->GetUser().c_str();
        element.append_attribute("status") = pItem->GetStatus();
    } else if (TreeItem::Has(set, TREE_TYPE_CHANNEL)) {
        element = PlaceSorted(pItem, parent, "Channel");
        element.append_attribute("id") = pItem->GetId().c_str();
        element.append_attribute("name") = pItem->GetName().c_str();
        element.append_attribute("type") = pItem->GetChnlType();
        element.append_attribute("camera_type") = pItem->GetCameraType();
        element.append_attribute("chnl_no") = pItem->GetChnlNo();
        // The cast picks the unsigned overload, so a set top bit is not written as a minus sign.
        element.append_attribute("chnl_right") = static_cast<unsigned long long>(pItem->GetChnlRight());
        element.append_attribute("sn") = pItem->GetSn().c_str();
        element.append_attribute("chnl_dev_id") = pItem->GetChnlDevId().c_str();
        element.append_attribute("unit_type") = pItem->GetUnitType();
        element.append_attribute("device_type") = pItem->GetDevType();
        element.append_attribute("provider") = pItem->GetProvider().c_str();
        // This is the address of the channel's device, by which PlaceSorted compares channels
        // shown as devices; the channel's own address goes into ip below.
        element.append_attribute("chnl_dev_ip") = pItem->GetChnlDevIp().c_str();
        element.append_attribute("status") = pItem->GetStatus();
        element.append_attribute("ip") = pItem->GetChnlIp().c_str();
    } else {
        // An item of none of these kinds is left out together with everything below it.
        return;
    }
    for (const TreeItem* pChild : pItem->children())
        WriteSorted(pChild, element);
}

}  // namespace GXM
