#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/data/TreeData/CTreeData.h"

using namespace GXM;

namespace {

Device_Tree_Item_Dep Dep(const char* name)
{
    Device_Tree_Item_Dep d;
    d.m_strName = name;
    d.m_strCoding = name;
    return d;
}

Device_Tree_Item_Dev Dev(const char* name, const char* address = "")
{
    Device_Tree_Item_Dev d(static_cast<node_type_e>(5));
    d.m_strName = name;
    d.m_strAddress = address;
    return d;
}

Device_Tree_Item_Chnl Chnl(const char* name)
{
    Device_Tree_Item_Chnl c(NODE_CAMERA_0);
    c.m_strName = name;
    c.m_strChannelId = name;
    return c;
}

// The children's names, checking the links both ways.
std::string Children(const TreeDataNode* parent)
{
    std::string out;
    const TreeDataNode* prev = nullptr;
    for (const TreeDataNode* c = parent->m_pFirstChild; c; c = c->m_pNext) {
        EXPECT_EQ(prev, c->m_pPrev) << c->m_pItem->m_strName;
        EXPECT_EQ(parent, c->m_pParent);
        out += c->m_pItem->m_strName + " ";
        prev = c;
    }
    return out;
}

}  // namespace

TEST(CTreeData, DepartmentsStayAtTheHead)
{
    CTreeData tree;
    TreeDataNode* root = tree.AddChild(nullptr, Device_Tree_Item(NODE_ORG_ROOT));
    ASSERT_EQ(root, tree.Root());
    tree.AddChild(nullptr, Dev("E1"));
    tree.AddChild(root, Dep("D1"));
    tree.AddChild(root, Dev("E2"));
    TreeDataNode* d2 = tree.AddChild(root, Dep("D2"));
    EXPECT_EQ("D1 D2 E1 E2 ", Children(root));
    EXPECT_EQ(0, tree.RemoveNode(d2));
    EXPECT_EQ("D1 E1 E2 ", Children(root));
    EXPECT_EQ(-1, tree.RemoveNode(nullptr));
}

TEST(CTreeData, SortByNameKeepsDepartmentsFirst)
{
    for (int order : {1, 2}) {
        CTreeData tree;
        tree.SetSort(CTreeData::SORT_BY_NAME, order);
        TreeDataNode* root = tree.AddChild(nullptr, Device_Tree_Item(NODE_ORG_ROOT));
        tree.AddChild(root, Dev("B"));
        tree.AddChild(root, Dep("A"));
        tree.AddChild(root, Dep("C"));
        EXPECT_EQ(order == 1 ? "A C B " : "C A B ", Children(root)) << order;
    }
}

TEST(CTreeData, DevicesByAddressAndChannelsNeverReordered)
{
    CTreeData tree;
    tree.SetSort(CTreeData::SORT_BY_NAME, CTreeData::ORDER_ASCENDING);
    tree.SetDeviceSortMode(2);
    TreeDataNode* root = tree.AddChild(nullptr, Device_Tree_Item(NODE_ORG_ROOT));
    tree.AddChild(root, Dev("x", "10.0.0.10"));
    TreeDataNode* dev = tree.AddChild(root, Dev("y", "10.0.0.9"));
    EXPECT_EQ("y x ", Children(root));
    for (const char* c : {"c3", "c1", "c2"})
        tree.AddChild(dev, Chnl(c));
    tree.SortAll();
    EXPECT_EQ("c3 c1 c2 ", Children(dev));
}

TEST(CTreeData, SortByNameUsesTheLocalCodePage)
{
    CTreeData tree;
    tree.SetSort(CTreeData::SORT_BY_NAME, CTreeData::ORDER_ASCENDING);
    TreeDataNode* root = tree.AddChild(nullptr, Device_Tree_Item(NODE_ORG_ROOT));
    // In GBK these order by pronunciation: an (B0B2) before bei (B1B1) before zhong (D6D0).
    for (const char* name : {"\xe4\xb8\xad", "\xe5\x8c\x97", "\xe5\xae\x89"})
        tree.AddChild(root, Dep(name));
    EXPECT_EQ("\xe5\xae\x89 \xe5\x8c\x97 \xe4\xb8\xad ", Children(root));
}

TEST(CTreeData, MoveInsertAfterAndRoots)
{
    CTreeData tree;
    TreeDataNode* root = tree.AddChild(nullptr, Device_Tree_Item(NODE_FAVORITE_ROOT));
    Device_Tree_Item_Dir dirItem;
    dirItem.m_strName = "dir";
    TreeDataNode* dir = tree.AddChild(root, dirItem);
    TreeDataNode* a = tree.AddChild(root, Chnl("a"));
    tree.InsertAfter(dir, Chnl("b"));
    EXPECT_EQ("dir b a ", Children(root));
    TreeDataNode* after = nullptr;
    EXPECT_EQ(0, tree.MoveNode(a, after, dir));
    EXPECT_EQ("dir b ", Children(root));
    EXPECT_EQ("a ", Children(dir));
    after = root->m_pFirstChild;  // not a child of dir: nothing moves
    EXPECT_EQ(0, tree.MoveNode(a, after, dir));
    EXPECT_EQ("a ", Children(dir));
    EXPECT_EQ(0, tree.MoveNode(dir, after = nullptr, dir->m_pFirstChild)) << "never under itself";
    EXPECT_EQ(-1, tree.MoveNode(nullptr, after, dir));

    auto copy = CloneItem(*a->m_pItem);
    ASSERT_NE(nullptr, dynamic_cast<Device_Tree_Item_Chnl*>(copy.get()));
    EXPECT_EQ("a", static_cast<Device_Tree_Item_Chnl*>(copy.get())->m_strChannelId);

    EXPECT_EQ(0, tree.RemoveNode(root));
    EXPECT_EQ(nullptr, tree.Root());
    EXPECT_NE(nullptr, tree.AddChild(nullptr, Device_Tree_Item(NODE_ORG_ROOT)));
    EXPECT_NE(nullptr, tree.Root());
}
