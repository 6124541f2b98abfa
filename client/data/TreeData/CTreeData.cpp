/*
 * Holds a tree of copied items, linked by parent, first-child and sibling pointers, and orders the
 * children of a node. Adding clones the item, links the new node under its parent and, when both a
 * sort key and an order are set, sorts that parent's children again. Moving unlinks a whole
 * subtree and links it elsewhere, while removing unlinks it and then frees it. Sorting relinks
 * nodes instead of copying items, so a node pointer held by a caller survives a sort or a move but
 * not a removal.
 */
#include "client/data/TreeData/CTreeData.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "wbl/charset/DCharsetConv.h"

namespace GXM {

namespace {

bool IsDep(const TreeDataNode* n)
{
    return n->m_pItem->m_eKind == NODE_DEPARTMENT;
}

bool IsChannelItem(const Device_Tree_Item& item)
{
    return IsChannelNode(item.m_eKind);
}

// Names compare in the local code page, as the platform's own clients show
// them; a name it cannot hold compares by its UTF-8 bytes.
std::string SortName(const std::string& name)
{
    // Only the first 255 bytes count, so two names that differ later than that compare as equal.
    std::string local;
    if (wbl::DCharsetConv::Utf8ToLocal(name.substr(0, 255), local) != 0)
        local = name.substr(0, 255);
    return local;
}

bool NameLess(const std::string& a, const std::string& b)
{
    // Both keys are built anew for each compare. The order is by bytes, not by numbers: "cam10"
    // comes before "cam9", since '1' is below '9'.
    std::string la = SortName(a), lb = SortName(b);
    return la.compare(lb) < 0;  // unsigned bytes; a prefix first
}

// The four numbers of a dotted address, for a numeric compare.
void AddressNumbers(const std::string& address, long out[4])
{
    const char* p = address.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        // Where no digits are found strtol gives 0 and leaves end at p, so the remaining numbers
        // become 0 too: "10.0.2" gives 10, 0, 2, 0 and a host name gives four zeros.
        out[i] = strtol(p, &end, 10);
        p = end && *end == '.' ? end + 1 : end;
    }
}

const std::string& DeviceAddress(const Device_Tree_Item& item)
{
    // A static string lets the function return a reference even for an item that is not a device;
    // such an item then compares as 0.0.0.0.
    static const std::string none;
    auto* dev = dynamic_cast<const Device_Tree_Item_Dev*>(&item);
    return dev ? dev->m_strAddress : none;
}

}  // namespace

// The class of the copy follows the item's kind, not its run-time class. The fields of a derived
// class are carried over only if the source really is of that class; otherwise they keep their
// defaults.
std::unique_ptr<Device_Tree_Item> CloneItem(const Device_Tree_Item& item)
{
    int kind = item.m_eKind;
    std::unique_ptr<Device_Tree_Item> copy;
    if (kind == NODE_DEPARTMENT)
        copy = std::make_unique<Device_Tree_Item_Dep>();
    else if (kind == NODE_DIRECTORY)
        copy = std::make_unique<Device_Tree_Item_Dir>();
    else if (IsDeviceNode(kind))
        copy = std::make_unique<Device_Tree_Item_Dev>(item.m_eKind);
    else if (IsChannelNode(kind))
        copy = std::make_unique<Device_Tree_Item_Chnl>(item.m_eKind);
    else
        copy = std::make_unique<Device_Tree_Item>(item.m_eKind);
    AssignItem(*copy, item);
    return copy;
}

void AssignItem(Device_Tree_Item& to, const Device_Tree_Item& from)
{
    // The base fields are copied for any pair of items. The fields below need both sides to be of
    // the same derived class; if they are not, the target keeps its own.
    to.m_eKind = from.m_eKind;
    to.m_nStatus = from.m_nStatus;
    to.m_strName = from.m_strName;
    to.m_nSequence = from.m_nSequence;
    if (auto* f = dynamic_cast<const Device_Tree_Item_Dep*>(&from)) {
        if (auto* t = dynamic_cast<Device_Tree_Item_Dep*>(&to))
            t->m_strCoding = f->m_strCoding;
    } else if (auto* f = dynamic_cast<const Device_Tree_Item_Dir*>(&from)) {
        if (auto* t = dynamic_cast<Device_Tree_Item_Dir*>(&to))
            t->m_strId = f->m_strId;
    } else if (auto* f = dynamic_cast<const Device_Tree_Item_Dev*>(&from)) {
        if (auto* t = dynamic_cast<Device_Tree_Item_Dev*>(&to)) {
            t->m_strAddress = f->m_strAddress;
            t->m_bFlag = f->m_bFlag;
            t->m_strDevId = f->m_strDevId;
            t->m_strManufacturer = f->m_strManufacturer;
            t->m_strSN = f->m_strSN;
        }
    } else if (auto* f = dynamic_cast<const Device_Tree_Item_Chnl*>(&from)) {
        if (auto* t = dynamic_cast<Device_Tree_Item_Chnl*>(&to)) {
            t->m_nChannelIndex = f->m_nChannelIndex;
            t->m_nUnitIndex = f->m_nUnitIndex;
            t->m_bFlag1 = f->m_bFlag1;
            t->m_bFlag2 = f->m_bFlag2;
            t->m_strChannelId = f->m_strChannelId;
        }
    }
}

CTreeData::~CTreeData()
{
    // In an empty tree the root is null and RemoveNode just returns -1. Otherwise all nodes handed
    // out by this tree end here.
    RemoveNode(m_pRoot);
}

// Puts a node with no current siblings among the parent's children: a department after the last of
// the leading departments, anything else at the end. With children D1, D2, C1, a new department D3
// gives D1, D2, D3, C1. The node's own children are left attached.
void CTreeData::Link(TreeDataNode* parent, TreeDataNode* node)
{
    node->m_pParent = parent;
    node->m_pPrev = node->m_pNext = nullptr;
    TreeDataNode* first = parent->m_pFirstChild;
    if (!first) {
        parent->m_pFirstChild = node;
        return;
    }
    if (IsDep(node)) {
        TreeDataNode* lastDep = nullptr;
        // The scan stops at the first child that is not a department, so lastDep ends the leading
        // run, or stays null if there is none.
        for (TreeDataNode* c = first; c && IsDep(c); c = c->m_pNext)
            lastDep = c;
        if (!lastDep) {
            node->m_pNext = first;
            first->m_pPrev = node;
            parent->m_pFirstChild = node;
        } else {
            node->m_pPrev = lastDep;
            node->m_pNext = lastDep->m_pNext;
            if (node->m_pNext)
                node->m_pNext->m_pPrev = node;
            lastDep->m_pNext = node;
        }
        return;
    }
    TreeDataNode* last = first;
    while (last->m_pNext)
        last = last->m_pNext;
    last->m_pNext = node;
    node->m_pPrev = last;
}

// Closes the gap between the neighbours and clears the node's outer links, so that Link can take
// it next. Its children stay with it.
void CTreeData::Unlink(TreeDataNode* node)
{
    if (node->m_pPrev)
        node->m_pPrev->m_pNext = node->m_pNext;
    else if (node->m_pParent && node->m_pParent->m_pFirstChild == node)
        node->m_pParent->m_pFirstChild = node->m_pNext;
    if (node->m_pNext)
        node->m_pNext->m_pPrev = node->m_pPrev;
    node->m_pPrev = node->m_pNext = nullptr;
    node->m_pParent = nullptr;
}

void CTreeData::Destroy(TreeDataNode* node)
{
    // Children first, without recursion, so a deep tree cannot exhaust the stack.
    std::vector<TreeDataNode*> pending{node};
    // A node's children are pushed before it is deleted, while their sibling links can still be
    // read. Siblings of the starting node are not visited, but they would keep pointers to it, so
    // it must be unlinked first.
    while (!pending.empty()) {
        TreeDataNode* n = pending.back();
        pending.pop_back();
        for (TreeDataNode* c = n->m_pFirstChild; c; c = c->m_pNext)
            pending.push_back(c);
        delete n;
    }
}

TreeDataNode* CTreeData::AddChild(TreeDataNode* parent, const Device_Tree_Item& item)
{
    auto* node = new (std::nothrow) TreeDataNode;
    if (!node)
        return nullptr;
    node->m_pItem = CloneItem(item);
    // Without a parent the first item becomes the root; later ones go under that root. A root has
    // no siblings, so nothing is sorted here.
    if (!parent && !m_pRoot) {
        m_pRoot = node;
        return node;
    }
    if (!parent)
        parent = m_pRoot;
    Link(parent, node);
    if (IsSorting())
        SortChildren(parent);
    return node;
}

TreeDataNode* CTreeData::InsertAfter(TreeDataNode* sibling, const Device_Tree_Item& item)
{
    // The root has no parent and so can have no sibling.
    if (!sibling || !sibling->m_pParent)
        return nullptr;
    auto* node = new (std::nothrow) TreeDataNode;
    if (!node)
        return nullptr;
    node->m_pItem = CloneItem(item);
    // The node goes directly behind the sibling, without the department rule of Link. With sorting
    // on, this place is only the starting point for the sort.
    node->m_pParent = sibling->m_pParent;
    node->m_pPrev = sibling;
    node->m_pNext = sibling->m_pNext;
    if (sibling->m_pNext)
        sibling->m_pNext->m_pPrev = node;
    sibling->m_pNext = node;
    if (IsSorting())
        SortChildren(node->m_pParent);
    return node;
}

// Moves a node with its subtree. Refused moves also return 0, so the result does not tell whether
// the node moved. The final place comes from Link and the sort; with sorting on, insertAfter comes
// back as the sibling now in front of the node, or null if it is first.
int CTreeData::MoveNode(TreeDataNode* node, TreeDataNode*& insertAfter, TreeDataNode* newParent)
{
    if (!node)
        return -1;
    if (!newParent || newParent == node)
        return 0;
    if (insertAfter && insertAfter->m_pParent != newParent)
        return 0;
    // Linking a node below itself would cut the subtree off from the root and make a loop of
    // parent pointers.
    for (TreeDataNode* up = newParent; up; up = up->m_pParent) {
        if (up == node)
            return 0;  // never under its own subtree
    }
    // The walk above stops a root from moving inside its own tree, so a root gets here only with a
    // parent from elsewhere, and this tree gives it up.
    if (node == m_pRoot)
        m_pRoot = nullptr;
    Unlink(node);
    Link(newParent, node);
    if (IsSorting()) {
        SortChildren(newParent);
        insertAfter = node->m_pPrev;
    }
    return 0;
}

int CTreeData::RemoveNode(TreeDataNode* node)
{
    if (!node || !m_pRoot)
        return -1;
    // The root has no neighbours to relink, but its pointer must be cleared before the nodes are
    // freed.
    if (node == m_pRoot)
        m_pRoot = nullptr;
    else
        Unlink(node);
    Destroy(node);
    return 0;
}

bool CTreeData::Less(int order, const Device_Tree_Item& a, const Device_Tree_Item& b) const
{
    switch (m_nSortKey) {
        case SORT_BY_SEQUENCE:
            return a.m_nSequence < b.m_nSequence;
        case SORT_BY_KIND:
            return IsChannelItem(a) && IsChannelItem(b) && a.m_eKind < b.m_eKind;
        case SORT_BY_NAME: {
            bool da = IsDeviceNode(a.m_eKind), db = IsDeviceNode(b.m_eKind);
            if (da != db) {
                bool less = !da;  // other items before devices
                // SortChildren swaps the arguments for a descending sort; turning the answer round
                // here cancels that, so devices come last in both orders.
                return order == ORDER_DESCENDING ? !less : less;
            }
            if (da && m_nDeviceSortMode != 1) {
                long x[4], y[4];
                AddressNumbers(DeviceAddress(a), x);
                AddressNumbers(DeviceAddress(b), y);
                for (int i = 0; i < 4; ++i) {
                    if (x[i] != y[i])
                        return x[i] < y[i];
                }
                return false;
            }
            return NameLess(a.m_strName, b.m_strName);
        }
        default:
            return NameLess(a.m_strName, b.m_strName);
    }
}

// Compares neighbours and relinks the pair when they are out of order. Sequences 3, 1, 2 in
// ascending order become 1, 3, 2 and then 1, 2, 3 within the first pass. Nothing happens for a
// null parent, for a channel as parent, or with sorting off.
void CTreeData::SortChildren(TreeDataNode* parent)
{
    if (!parent || !IsSorting() || IsChannelItem(*parent->m_pItem))
        return;
    size_t count = 0;
    for (TreeDataNode* c = parent->m_pFirstChild; c; c = c->m_pNext)
        ++count;
    for (size_t pass = 0; pass + 1 < count; ++pass) {
        TreeDataNode* r = parent->m_pFirstChild;
        // Each full pass carries one node to its final place at the end, so the next pass can stop
        // one pair earlier.
        for (size_t i = 0; r && r->m_pNext && i + 1 < count - pass; ++i) {
            TreeDataNode* q = r->m_pNext;
            // Channels are never reordered: the sort ends where they begin.
            if (IsChannelItem(*r->m_pItem) || IsChannelItem(*q->m_pItem))
                return;
            // Descending order swaps the arguments instead of negating the answer. Negation would
            // make equal items swap on each pass and lose their order.
            bool swap = m_nSortOrder == ORDER_ASCENDING ? Less(m_nSortOrder, *q->m_pItem, *r->m_pItem)
                                                        : Less(m_nSortOrder, *r->m_pItem, *q->m_pItem);
            if (!swap) {
                r = q;
                continue;
            }
            // r and q change places; r keeps moving towards the end.
            TreeDataNode* before = r->m_pPrev;
            // Both outer neighbours are read before any link is written, since q's next pointer is
            // about to be overwritten.
            TreeDataNode* after = q->m_pNext;
            if (before)
                before->m_pNext = q;
            else
                parent->m_pFirstChild = q;
            q->m_pPrev = before;
            q->m_pNext = r;
            r->m_pPrev = q;
            r->m_pNext = after;
            if (after)
                after->m_pPrev = r;
        }
    }
}

void CTreeData::SortAll()
{
    SortAllFrom(m_pRoot, 0);
}

// Nodes at depths 0 to 1024 have their children sorted; deeper ones keep their order, which bounds
// the recursion. A node's children are sorted before the loop walks them, and sorting below a
// child does not change that child's own sibling links.
void CTreeData::SortAllFrom(TreeDataNode* node, int depth)
{
    if (!node || depth > 1024)
        return;
    SortChildren(node);
    for (TreeDataNode* c = node->m_pFirstChild; c; c = c->m_pNext)
        SortAllFrom(c, depth + 1);
}

}  // namespace GXM
