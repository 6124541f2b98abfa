#pragma once

#include <cstdint>
#include <memory>

#include "client/data/TreeData/DeviceTreeItem.h"

namespace GXM {

struct TreeDataNode {
    std::unique_ptr<Device_Tree_Item> m_pItem;
    TreeDataNode* m_pParent = nullptr;
    TreeDataNode* m_pFirstChild = nullptr;
    TreeDataNode* m_pNext = nullptr;
    TreeDataNode* m_pPrev = nullptr;
};

// A device tree (organisation, favourites or history). Departments stay at
// the head of their parent's children; with sorting on, every insertion
// re-sorts the parent's children. No lock: the owner serialises access.
class CTreeData {
public:
    enum SortKey { SORT_NONE = -1, SORT_BY_NAME = 1, SORT_BY_SEQUENCE = 2, SORT_BY_KIND = 3 };
    enum SortOrder { ORDER_NONE = -1, ORDER_ASCENDING = 1, ORDER_DESCENDING = 2 };

    CTreeData() = default;
    virtual ~CTreeData();
    CTreeData(const CTreeData&) = delete;
    CTreeData& operator=(const CTreeData&) = delete;

    // Under parent, or under the root (or as the root of an empty tree).
    TreeDataNode* AddChild(TreeDataNode* parent, const Device_Tree_Item& item);
    TreeDataNode* InsertAfter(TreeDataNode* sibling, const Device_Tree_Item& item);
    // -1 for a missing node; a node left where it was when newParent is
    // missing or insertAfter is not one of its children.
    int MoveNode(TreeDataNode* node, TreeDataNode*& insertAfter, TreeDataNode* newParent);
    int RemoveNode(TreeDataNode* node);
    void SortAll();
    void SortChildren(TreeDataNode* parent);

    TreeDataNode* Root() const { return m_pRoot; }
    void SetSort(int key, int order)
    {
        m_nSortKey = key;
        m_nSortOrder = order;
    }
    void SetDeviceSortMode(int mode) { m_nDeviceSortMode = mode; }
    bool IsSorting() const { return m_nSortKey != SORT_NONE && m_nSortOrder != ORDER_NONE; }
    // Whether a comes before b under the sort settings, for the given order.
    bool Less(int order, const Device_Tree_Item& a, const Device_Tree_Item& b) const;

private:
    void Link(TreeDataNode* parent, TreeDataNode* node);
    static void Unlink(TreeDataNode* node);
    static void Destroy(TreeDataNode* node);
    void SortAllFrom(TreeDataNode* node, int depth);

    TreeDataNode* m_pRoot = nullptr;
    int m_nSortKey = SORT_NONE;
    int m_nSortOrder = ORDER_NONE;
    int m_nDeviceSortMode = 1;
};

}  // namespace GXM
