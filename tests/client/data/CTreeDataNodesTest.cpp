// The tree data manager's node operations: what the filter mask and the
// registration admit, folder ids, moves, deletion and the walk.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "StartedEntity.h"
#include "client/data/DeviceInfo/CDeviceStatus.h"
#include "client/data/TreeData/CTreeDataManager.h"

using namespace GXM;

namespace {

struct NodeCalls : ITreeDataListener {
    int OnNodeStatusChanged(TreeDataNode* node, uint8_t) override { return Note("status " + Name(node)); }
    int OnNodeInserted(TreeDataNode* node, TreeDataNode*, TreeDataNode*) override
    {
        return Note("in " + Name(node));
    }
    int OnNodeChanged(TreeDataNode* node) override { return Note("changed " + Name(node)); }
    int OnNodeMoved(TreeDataNode* node, TreeDataNode* parent, TreeDataNode*) override
    {
        return Note("moved " + Name(node) + " under " + Name(parent));
    }
    static std::string Name(TreeDataNode* node)
    {
        return node && node->m_pItem ? node->m_pItem->m_strName : "-";
    }
    int Note(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back(text);
        return 0;
    }
    std::mutex lock;
    std::vector<std::string> calls;
};

const char kNodeSite[] =
    R"(<Organization><Department coding="001" name="HQ"><Device id="D0"/><Device id="D1"/>
  <Department coding="001001" name="east"/></Department><Devices>
  <Device id="D0" name="dev0" type="65537" status="1"><UnitNodes type="1">
    <Channel id="D0$1$0$0" name="cam0" channelType="1" rights="1"/>
    <Channel id="D0$1$0$1" name="cam1" channelType="1" rights="1"/></UnitNodes></Device>
  <Device id="D1" name="dev1" type="65537" status="1"><UnitNodes type="1">
    <Channel id="D1$1$0$0" name="cam2" channelType="1" rights="1"/></UnitNodes></Device>
</Devices></Organization>)";

class TreeNodes : public ::testing::Test {
protected:
    // The organisation tree under the mask (purpose 1).
    TreeDataNode* Build(uint32_t mask)
    {
        std::string text = kNodeSite;
        EXPECT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
        queries.SetGroupParser(&parser);
        status.SetGroupParser(&parser);
        manager.SetGroupParser(&parser);
        manager.SetQueries(&queries);
        manager.SetListener(&calls);
        EXPECT_EQ(0, manager.SetWSDK(entity.get()));
        status.AddListener(&manager);
        return manager.GetDevice(mask, 0, 1);
    }
    TreeDataNode* Child(TreeDataNode* parent, const std::string& name)
    {
        for (TreeDataNode* c = manager.GetNodeFirstChildPtr(parent); c; c = manager.GetNodeNextSiblingPtr(c))
            if (c->m_pItem->m_strName == name)
                return c;
        return nullptr;
    }
    DGP::DGroupParser parser;
    CDeviceStatusCache cache;
    CDeviceInfoQueries queries{cache};
    CDeviceStatus status{cache};
    StartedEntity entity;
    CTreeDataManager manager;
    NodeCalls calls;
};

TEST_F(TreeNodes, InsertedItemsPassTheMaskAndTheRegistration)
{
    // Departments, devices, channels, folders and cameras of type 0 only.
    TreeDataNode* root = Build(0x4F);
    ASSERT_NE(nullptr, root);
    TreeDataNode* dev0 = Child(root, "dev0");
    ASSERT_NE(nullptr, dev0);
    EXPECT_EQ(nullptr, manager.GetNodePrevSiblingPtr(Child(root, "east"))) << "departments first";

    Device_Tree_Item_Dir folder;
    folder.m_strName = "mine";
    TreeDataNode* first = manager.InsertItemNode(folder, root, nullptr);
    TreeDataNode* second = manager.InsertItemNode(folder, root, nullptr);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("0", static_cast<Device_Tree_Item_Dir*>(first->m_pItem.get())->m_strId);
    EXPECT_EQ("1", static_cast<Device_Tree_Item_Dir*>(second->m_pItem.get())->m_strId);
    EXPECT_EQ(root, manager.GetNodeParentPtr(first));

    Device_Tree_Item_Chnl camera1(NODE_CAMERA_1);
    camera1.m_strName = "cam2";
    camera1.m_strChannelId = "D1$1$0$0";
    EXPECT_EQ(nullptr, manager.InsertItemNode(camera1, dev0, nullptr)) << "bit 7 is not in the mask";
    Device_Tree_Item_Chnl camera0(NODE_CAMERA_0);
    camera0.m_strName = "cam2";
    camera0.m_strChannelId = "D1$1$0$0";
    TreeDataNode* cam = manager.InsertItemNode(camera0, dev0, nullptr);
    ASSERT_NE(nullptr, cam);
    EXPECT_EQ(dev0, manager.GetNodeParentPtr(cam));

    // Nodes of another manager's tree count as unknown.
    CTreeDataManager other;
    other.SetGroupParser(&parser);
    other.SetQueries(&queries);
    TreeDataNode* foreign = other.GetDevice(0x4F, 0, 1);
    ASSERT_NE(nullptr, foreign);
    Device_Tree_Item* item = nullptr;
    EXPECT_EQ(7, manager.GetNodeItem(foreign, &item));
    EXPECT_EQ(nullptr, item);
    EXPECT_EQ(nullptr, manager.InsertItemNode(folder, foreign, nullptr));
    EXPECT_EQ(nullptr, manager.GetNodeFirstChildPtr(foreign));
    EXPECT_EQ(-7001, manager.GetNodeItem(nullptr, &item));
    ASSERT_EQ(0, manager.GetNodeItem(cam, &item));
    EXPECT_EQ(cam->m_pItem.get(), item) << "the node's own item";

    Device_Tree_Item_Dir renamed;
    renamed.m_strName = "ours";
    EXPECT_EQ(0, manager.ModifyItemNode(first, renamed));
    EXPECT_EQ("ours", first->m_pItem->m_strName);
    EXPECT_EQ(-7004, manager.ModifyItemNode(foreign, renamed));
    EXPECT_EQ(-7001, manager.ModifyItemNode(nullptr, renamed));
    EXPECT_EQ((std::vector<std::string>{"in mine", "in mine", "in cam2", "changed ours"}), calls.calls);
}

TEST_F(TreeNodes, MovesNeedAnInsertAfterNodeOfTheNewParent)
{
    TreeDataNode* root = Build(0x7);
    ASSERT_NE(nullptr, root);
    TreeDataNode* east = Child(root, "east");
    TreeDataNode* dev0 = Child(root, "dev0");
    TreeDataNode* dev1 = Child(root, "dev1");
    ASSERT_TRUE(east && dev0 && dev1);
    EXPECT_EQ(-7002, manager.SetItemNode(dev1, east, dev0)) << "dev0 is not under east";
    EXPECT_EQ(root, manager.GetNodeParentPtr(dev1));
    EXPECT_EQ(-7001, manager.SetItemNode(dev1, nullptr, nullptr));
    EXPECT_EQ(0, manager.SetItemNode(dev1, east, nullptr));
    EXPECT_EQ(east, manager.GetNodeParentPtr(dev1));
    EXPECT_EQ(dev1, manager.GetNodeFirstChildPtr(east));
    EXPECT_EQ(std::vector<std::string>{"moved dev1 under east"}, calls.calls);
}

// A deleted device takes its channels with it, and its id names no node any more.
TEST_F(TreeNodes, ADeletedDeviceLeavesWithItsChannels)
{
    TreeDataNode* root = Build(0x7);
    ASSERT_NE(nullptr, root);
    TreeDataNode* dev0 = Child(root, "dev0");
    ASSERT_NE(nullptr, dev0);
    TreeDataNode* cam = manager.GetNodeFirstChildPtr(dev0);
    ASSERT_NE(nullptr, cam);
    EXPECT_EQ(0, manager.DeleteItemNode(dev0));
    EXPECT_EQ(-7004, manager.DeleteItemNode(dev0)) << "no longer registered";
    EXPECT_EQ(nullptr, Child(root, "dev0"));
    StatusNotice offline;
    offline.m_nType = 238;
    offline.m_strId = "D0";
    offline.m_nStatus = 2;
    parser.SetDeviceStatus("D0", 2);
    status.OnStatusNotify(offline);
    offline.m_strId = "D1";
    parser.SetDeviceStatus("D1", 2);
    status.OnStatusNotify(offline);
    manager.WaitIdle();
    EXPECT_EQ(std::vector<std::string>{"status dev1"}, calls.calls);
    EXPECT_EQ(-7001, manager.DeleteItemNode(nullptr));
}

TEST_F(TreeNodes, TheFavouritesRootTakesItsNameAndTheHistoryEmpties)
{
    manager.SetFavoriteRootName("Lieblinge");
    TreeDataNode* favourites = manager.GetFavoriteTree(0x8, 0, 1);
    ASSERT_NE(nullptr, favourites);
    EXPECT_EQ("Lieblinge", favourites->m_pItem->m_strName);

    char path[] = "/tmp/kva-history-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(5, write(fd, "stale", 5));
    close(fd);
    manager.SetHistoryPath(path);
    EXPECT_EQ(0, manager.ClearHistory());
    struct stat st = {};
    ASSERT_EQ(0, stat(path, &st));
    EXPECT_EQ(0, st.st_size);
    unlink(path);
}

TEST_F(TreeNodes, TheRecorderAddressOfACamera)
{
    std::string text = R"(<Organization><Department coding="001"><Device id="N1"/></Department><Devices>
      <Device id="N1" name="nvr" type="65542" status="1"><UnitNodes type="1">
      <Channel id="N1$1$0$0" name="c" channelType="1" rights="1" NvrChnlIp="10.0.0.9"/></UnitNodes></Device>
      </Devices></Organization>)";
    ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
    std::string ip;
    EXPECT_EQ(-7001, manager.GetNvrChannelIp("N1$1$0$0", ip)) << "no parser yet";
    manager.SetGroupParser(&parser);
    EXPECT_EQ(0, manager.GetNvrChannelIp("N1$1$0$0", ip));
    EXPECT_EQ("10.0.0.9", ip);
    EXPECT_EQ(-7004, manager.GetNvrChannelIp("N1$1$0$7", ip));
    EXPECT_EQ(-7001, manager.GetNvrChannelIp(nullptr, ip));
}

}  // namespace
