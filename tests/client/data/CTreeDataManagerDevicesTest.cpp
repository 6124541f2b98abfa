// Devices that change notices add, change or move reach the tree at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartedEntity.h"
#include "client/data/TreeData/CTreeDataManager.h"

using namespace GXM;

namespace {

struct DeviceRecorder : ITreeDataListener {
    int OnNodeStatusChanged(TreeDataNode*, uint8_t) override { return 0; }
    int OnNodeRemoving(TreeDataNode* node) override
    {
        calls.push_back("removing " + node->m_pItem->m_strName);
        return 0;
    }
    int OnNodeInserted(TreeDataNode* node, TreeDataNode* parent, TreeDataNode*) override
    {
        calls.push_back("inserted " + node->m_pItem->m_strName + " under " + parent->m_pItem->m_strName);
        return 0;
    }
    int OnNodeChanged(TreeDataNode* node) override
    {
        calls.push_back("changed " + node->m_pItem->m_strName);
        return 0;
    }
    int OnSubtreeInserted(TreeDataNode* node, TreeDataNode* parent, TreeDataNode* prev) override
    {
        std::string text = "subtree " + node->m_pItem->m_strName + " under " + parent->m_pItem->m_strName;
        for (TreeDataNode* c = node->m_pFirstChild; c; c = c->m_pNext)
            text += " +" + c->m_pItem->m_strName;
        if (prev)
            text += " after " + prev->m_pItem->m_strName;
        calls.push_back(text);
        return 0;
    }
    std::vector<std::string> calls;
};

std::string Device(const std::string& id, const std::string& name, const std::string& ip, int rights = 1)
{
    return "<Device id=\"" + id + "\" name=\"" + name + "\" ip=\"" + ip +
           "\" type=\"65537\" status=\"1\"><UnitNodes type=\"1\"><Channel id=\"" + id +
           "$1$0$0\" name=\"cam" + id + "\" channelType=\"1\" rights=\"" + std::to_string(rights) +
           "\"/></UnitNodes></Device>";
}

// Root "001" with department "001001"; members and devices as given.
std::string Organisation(const std::string& rootMembers, const std::string& members,
                         const std::string& devices)
{
    return "<Organization><Department coding=\"001\" name=\"root\">" + rootMembers +
           "<Department coding=\"001001\" name=\"a\">" + members + "</Department></Department><Devices>" +
           devices + "</Devices></Organization>";
}

class DeviceChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        Load(Organisation("", "<Device id=\"D\"/>", Device("D", "dev", "10.0.0.1")));
        queries.SetGroupParser(&parser);
        manager.SetGroupParser(&parser);
        manager.SetQueries(&queries);
        manager.SetListener(&recorder);
        ASSERT_EQ(0, manager.SetWSDK(entity.get()));
    }
    void Load(std::string text) { ASSERT_EQ(0, parser.LoadBuffer(&text[0], text.size(), 0)); }
    TreeDataNode* Department(TreeDataNode* root) { return root->m_pFirstChild; }
    void Change(int kind, const char* dep, const char* dev)
    {
        ASSERT_EQ(0, manager.OnDeviceChange(kind, dep, dev, "", ""));
        manager.WaitIdle();
    }

    DGP::DGroupParser parser;
    CDeviceStatusCache cache;
    CDeviceInfoQueries queries{cache};
    StartedEntity entity;
    CTreeDataManager manager;
    DeviceRecorder recorder;
};

TEST_F(DeviceChanges, AnAddedDeviceAppearsWithItsChannelsInOneNotice)
{
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);
    Load(Organisation("", "<Device id=\"D\"/><Device id=\"E\"/>",
                      Device("D", "dev", "10.0.0.1") + Device("E", "new", "10.0.0.2")));
    Change(0, "001001", "E");
    ASSERT_EQ((std::vector<std::string>{"subtree new under a +camE after dev"}), recorder.calls);
    manager.LockTree();
    TreeDataNode* e = Department(root)->m_pFirstChild->m_pNext;
    ASSERT_NE(nullptr, e);
    EXPECT_EQ("new", e->m_pItem->m_strName);
    EXPECT_EQ("10.0.0.2", static_cast<Device_Tree_Item_Dev*>(e->m_pItem.get())->m_strAddress);
    manager.UnlockTree();

    // Once only; an unknown department or device changes nothing.
    Change(0, "001001", "E");
    Change(0, "009", "E");
    Change(0, "001001", "nobody");
    EXPECT_EQ(1u, recorder.calls.size());
}

TEST_F(DeviceChanges, ADeviceWithoutVisibleChannelsStaysOutUnlessEmptyDevicesAreKept)
{
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);
    Load(Organisation("", "<Device id=\"D\"/><Device id=\"E\"/>",
                      Device("D", "dev", "10.0.0.1") + Device("E", "new", "10.0.0.2", 0)));
    Change(0, "001001", "E");
    EXPECT_TRUE(recorder.calls.empty());
    manager.LockTree();
    EXPECT_EQ(nullptr, Department(root)->m_pFirstChild->m_pNext);
    manager.UnlockTree();

    // A tree that keeps empty devices and filters no rights, built before
    // a device without channels came.
    manager.ReleaseTreeData();
    ASSERT_NE(nullptr, root = manager.GetDevice(0x7 | (1u << 16), 0, 12));
    recorder.calls.clear();
    Load(Organisation("", "<Device id=\"D\"/><Device id=\"E\"/><Device id=\"F\"/>",
                      Device("D", "dev", "10.0.0.1") + Device("E", "new", "10.0.0.2", 0) +
                          "<Device id=\"F\" name=\"newer\" type=\"65537\" status=\"1\"/>"));
    Change(0, "001001", "F");
    EXPECT_EQ((std::vector<std::string>{"subtree newer under a after new"}), recorder.calls);
}

TEST_F(DeviceChanges, AChangedDeviceIsUpdatedAndItsChannelsMadeAgain)
{
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);
    Load(Organisation("", "<Device id=\"D\"/>", Device("D", "dev2", "10.0.0.9")));
    Change(2, "001001", "D");
    EXPECT_EQ((std::vector<std::string>{"changed dev2", "removing camD", "inserted camD under dev2"}),
              recorder.calls);
    manager.LockTree();
    TreeDataNode* d = Department(root)->m_pFirstChild;
    EXPECT_EQ("10.0.0.9", static_cast<Device_Tree_Item_Dev*>(d->m_pItem.get())->m_strAddress);
    ASSERT_NE(nullptr, d->m_pFirstChild);
    EXPECT_EQ(nullptr, d->m_pFirstChild->m_pNext);
    manager.UnlockTree();
}

TEST_F(DeviceChanges, AChangedDeviceInAnotherDepartmentMovesThere)
{
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);
    Load(Organisation("<Device id=\"D\"/>", "", Device("D", "dev", "10.0.0.1")));
    Change(2, "001", "D");
    EXPECT_EQ((std::vector<std::string>{"removing dev", "subtree dev under root +camD after a"}),
              recorder.calls);
    manager.LockTree();
    EXPECT_EQ(nullptr, Department(root)->m_pFirstChild);
    EXPECT_EQ("dev", Department(root)->m_pNext->m_pItem->m_strName);
    manager.UnlockTree();
}

TEST_F(DeviceChanges, AChangedDeviceTheTreeLacksIsAdded)
{
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);
    Load(Organisation("", "<Device id=\"D\"/><Device id=\"E\"/>",
                      Device("D", "dev", "10.0.0.1") + Device("E", "new", "10.0.0.2")));
    Change(2, "001001", "E");
    manager.WaitIdle();  // the re-queued event
    EXPECT_EQ((std::vector<std::string>{"subtree new under a +camE after dev"}), recorder.calls);
}

// A device with a camera, a checkpoint channel without the checkpoint right
// and a decoder output on its second decoder unit, offline in the organisation.
std::string MixedDevice()
{
    return R"(<Device id="E" name="new" type="65537" status="2" ip="10.0.0.2">
  <UnitNodes type="1"><Channel id="E$1$0$0" name="camE" channelType="1" rights="1"/>
    <Channel id="E$1$0$1" name="bayE" channelType="2" rights="1"/></UnitNodes>
  <UnitNodes type="2" index="0"/>
  <UnitNodes type="2" index="1"><Channel id="E$2$1$0" name="outE" rights="1"/></UnitNodes></Device>)";
}

TEST_F(DeviceChanges, AnAddedDeviceTakesItsChannelsByTheChangeRules)
{
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);
    int bits = 0;
    cache.SetChannelOnline("E$1$0$0", false, bits);
    int cameraState = cache.GetChannelState("E$1$0$0", bits) == 0 ? bits : -1;
    Load(Organisation("", "<Device id=\"D\"/><Device id=\"E\"/>",
                      Device("D", "dev", "10.0.0.1") + MixedDevice()));
    Change(0, "001001", "E");
    ASSERT_EQ((std::vector<std::string>{"subtree new under a +camE +bayE +outE after dev"}), recorder.calls);
    manager.LockTree();
    TreeDataNode* e = Department(root)->m_pFirstChild->m_pNext;
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(0, e->m_pItem->m_nStatus) << "offline in the organisation";
    TreeDataNode* cam = e->m_pFirstChild;
    EXPECT_EQ(cameraState | 0x1, cam->m_pItem->m_nStatus) << "the channel state with the offline bit";
    EXPECT_EQ(1, cam->m_pNext->m_pItem->m_nStatus);
    auto* out = static_cast<Device_Tree_Item_Chnl*>(cam->m_pNext->m_pNext->m_pItem.get());
    EXPECT_EQ(NODE_DECODER, out->m_eKind);
    EXPECT_EQ(1, out->m_nUnitIndex);
    manager.UnlockTree();
}

// The door bit hides no camera of an added device, but a changed device's
// cameras are made again only without it.
TEST_F(DeviceChanges, TheDoorBitHidesCamerasOfChangedDevicesOnly)
{
    TreeDataNode* root = manager.GetDevice(0x7 | (1u << 13) | (1u << 16), 0, 1);
    ASSERT_NE(nullptr, root);
    Load(Organisation("", "<Device id=\"D\"/><Device id=\"E\"/>",
                      Device("D", "dev", "10.0.0.1") + MixedDevice()));
    Change(0, "001001", "E");
    ASSERT_EQ((std::vector<std::string>{"subtree new under a +camE after dev"}), recorder.calls);
    recorder.calls.clear();
    Change(2, "001001", "E");
    EXPECT_EQ((std::vector<std::string>{"changed new", "removing camE"}), recorder.calls);
}

TEST_F(DeviceChanges, AChangedTypeGivesTheNodeItsKindAndATypeWithoutKindStays)
{
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);
    auto typed = [](const char* type) {
        return std::string("<Device id=\"D\" name=\"dev\" type=\"") + type +
               "\" status=\"1\"><UnitNodes type=\"1\"><Channel id=\"D$1$0$0\" name=\"camD\" "
               "channelType=\"1\" "
               "rights=\"1\"/></UnitNodes></Device>";
    };
    auto kind = [&] {
        manager.LockTree();
        TreeDataNode* d = Department(root)->m_pFirstChild;
        int k = d ? d->m_pItem->m_eKind : -1;
        manager.UnlockTree();
        return k;
    };
    ASSERT_EQ(DeviceNodeKind(1), kind());
    Load(Organisation("", "<Device id=\"D\"/>", typed("65538")));  // code 2
    Change(2, "001001", "D");
    EXPECT_EQ(DeviceNodeKind(2), kind());
    Load(Organisation("", "<Device id=\"D\"/>", typed("65544")));  // code 8 has no node kind
    Change(2, "001001", "D");
    EXPECT_EQ(DeviceNodeKind(2), kind()) << "stays a device node";
}

}  // namespace
