// The node-type set and the tree item record.
#include <gtest/gtest.h>

#include "gui/common/devicetree/TreeItem.h"

using namespace GXM;

namespace {

// The union of the given bits; an empty list gives the empty set, which the tables below use for
// combinations without a kind.
TreeItemType Bits(std::initializer_list<int> bits)
{
    TreeItemType set;
    for (int b : bits)
        set = set | TreeItemType::Bit(b);
    return set;
}

TEST(TreeItemType, WordsOrderAndText)
{
    // Words are given from the highest to the lowest, so bit 32 is the lowest bit of the second
    // word from the right: (1, 0).
    EXPECT_EQ(TreeItemType::Bit(0), TreeItemType(0, 1));
    EXPECT_EQ(TreeItemType::Bit(32), TreeItemType(1, 0));
    EXPECT_EQ(TreeItemType::Bit(64), TreeItemType(1, 0, 0));
    // Bits 0 and 2 are 1 + 4 = 5. Two lines on, 6 and 12 share only the bit worth 4.
    EXPECT_EQ(Bits({0, 2}), TreeItemType(5));
    EXPECT_EQ(TREE_TYPE_BAY_SPHERE, TreeItemType::Bit(69));
    EXPECT_EQ(TreeItemType(4), TreeItemType(6) & TreeItemType(12));
    // Higher words decide first; equal sets are not less.
    EXPECT_TRUE(TreeItemType(0xffffffffu) < TreeItemType::Bit(32));
    // Bit 63 is the top of the middle word and bit 64 the bottom of the highest, so the comparison
    // has to cross a word boundary.
    EXPECT_TRUE(TreeItemType::Bit(63) < TreeItemType::Bit(64));
    EXPECT_FALSE(TreeItemType(7) < TreeItemType(7));
    // The text also puts the highest word first. Bits 63 and 64 therefore show as 0x80000000 in
    // the middle and 1 in front.
    EXPECT_EQ("0x00000000,0x00000000,0x00000002", TREE_TYPE_DEVICE.ToString());
    EXPECT_EQ("0x00000001,0x80000000,0x00000000", Bits({63, 64}).ToString());
    TreeItemType set(9);
    set.clear();
    EXPECT_TRUE(set.IsEmpty());
}

TEST(TreeItem, KindRules)
{
    // The columns are the arguments of ChannelToSet in order. Bit 2 is in every set that is not
    // empty. The first two rows differ only in the channel type, 3 against 0, and share no other
    // bit.
    const struct {
        int unit, devType, camera, chnlType;
        std::initializer_list<int> bits;
    } channels[] = {
        {1, 502, 1, 3, {2, 54, 37, 65}},
        {1, 502, 1, 0, {2, 9, 68}},
        {1, 2, 3, 0, {}},
        {1, 2, 2, 0, {2, 54, 8}},
        {1, 506, 5, 3, {}},
        {3, 601, 0, 0, {2, 56}},
        {3, 2, 0, 0, {2, 4}},
        {10, 0, 0, 1883, {2, 47, 62}},
        {10, 0, 0, 1855, {2, 47, 61}},
        {2, 0, 0, 0, {2, 10}},
        {8, 0, 0, 0, {2, 36}},
        {9, 0, 0, 0, {}},
        {14, 0, 0, 0, {}},
    };
    for (const auto& c : channels) {
        SCOPED_TRACE(testing::Message()
                     << c.unit << "/" << c.devType << "/" << c.camera << "/" << c.chnlType);
        EXPECT_EQ(Bits(c.bits), TreeItem::ChannelToSet(c.unit, c.devType, c.camera, c.chnlType));
    }
    // Here bit 1 is the common one, joined by one bit for the device type. Types 8 and 0 give the
    // empty set.
    const struct {
        int devType;
        std::initializer_list<int> bits;
    } devices[] = {{1, {1, 14}}, {407, {1, 25}}, {601, {1, 35}}, {902, {1, 43}}, {8, {}}, {0, {}}};
    for (const auto& d : devices)
        EXPECT_EQ(Bits(d.bits), TreeItem::DeviceTypeToSet(d.devType)) << d.devType;

    // Two values count as no type: the empty set and a low word of all ones. A single high bit in
    // that word is still a type.
    EXPECT_TRUE(TreeItem::IsTypeNone(TreeItemType()));
    EXPECT_TRUE(TreeItem::IsTypeNone(TreeItemType(0xffffffffu)));
    EXPECT_FALSE(TreeItem::IsTypeNone(TreeItemType::Bit(31)));
    EXPECT_FALSE(TreeItem::IsNotVoiceDevice(TreeItem::DeviceTypeToSet(901)));
    EXPECT_TRUE(TreeItem::IsVideoType(TreeItem::ChannelToSet(1, 1, 0, 1)));
}

TEST(TreeItem, ChildrenTextAndCheckState)
{
    TreeItem root(nullptr, nullptr);
    auto* a = new TreeItem(nullptr, &root);
    auto* b = new TreeItem(nullptr, &root);
    root.appendChild(a);
    // Inserting at 0 moves a from row 0 to row 1.
    root.insertChild(0, b);
    EXPECT_EQ(2, root.childCount());
    EXPECT_EQ(0, b->row());
    EXPECT_EQ(1, a->row());
    // An item without a parent answers row 0, and a child index out of range gives null.
    EXPECT_EQ(0, root.row());
    EXPECT_EQ(nullptr, root.child(-1));
    EXPECT_EQ(nullptr, root.child(2));

    // Another parent's item keeps its parent and the list stays as it was.
    TreeItem other(nullptr, nullptr);
    auto* stranger = new TreeItem(nullptr, &other);
    other.appendChild(stranger);
    EXPECT_FALSE(root.removeChild(stranger));
    EXPECT_FALSE(root.removeChild(nullptr));
    EXPECT_EQ(&other, stranger->parent());
    EXPECT_EQ(2, root.childCount());

    EXPECT_TRUE(root.removeChild(b));
    // Removal clears the parent and leaves the item to the caller, hence the delete below.
    EXPECT_EQ(nullptr, b->parent());
    EXPECT_EQ(0, a->row());
    delete b;

    // A parent that lost its child from the list answers -1.
    TreeItem orphan(nullptr, &root);
    // Naming a parent in the constructor does not enter the item in that parent's list, so the row
    // is -1 and not the 0 of a parentless item.
    EXPECT_EQ(-1, orphan.row());

    EXPECT_EQ(1, a->columnCount());
    EXPECT_TRUE(a->setData(0, QStringLiteral("Gate")));
    // setData answers whether the value changed. The comparison minds case, so "gate" after "Gate"
    // is a change.
    EXPECT_FALSE(a->setData(0, QStringLiteral("Gate")));
    EXPECT_TRUE(a->setData(0, QStringLiteral("gate")));
    EXPECT_FALSE(a->data(1).isValid());

    // -1 means that the item has no check state at all, which is different from unchecked, 0.
    EXPECT_EQ(-1, a->GetCheckState());
    EXPECT_FALSE(a->HasCheckState());
    a->SetCheckState(0);
    EXPECT_EQ(0, a->GetCheckState());
    EXPECT_TRUE(a->HasCheckState());
    // 61 is 1 + 4 + 8 + 16 + 32, in Qt's item flags selectable, drag, drop, checkable and enabled;
    // the missing 2 is editable.
    EXPECT_EQ(61, a->flags());

    const QIcon icon;
    a->SetIcon(&icon);
    // A null icon is ignored and the earlier one stays. The item hands back the same pointer, so
    // the icon has to live as long as it is in use.
    a->SetIcon(nullptr);
    EXPECT_EQ(&icon, a->GetIcon());

    // The right mask keeps its low 32 bits.
    a->SetChnlRight(uint32_t(0x1234567890ull));
    EXPECT_EQ(0x34567890u, a->GetChnlRight());
}

}  // namespace
