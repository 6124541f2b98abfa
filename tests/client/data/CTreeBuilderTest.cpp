#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>

#include "client/data/TreeData/CTreeBuilder.h"

using namespace GXM;

namespace {

// The states a device information component would hold, with its rights
// answered from the same organisation.
class States : public IDeviceStateSource {
public:
    explicit States(DGP::DGroupParser& parser) : m_parser(parser) {}
    int GetDeviceState(const char* devId, int& state) override
    {
        auto it = m_devices.find(devId);
        if (it == m_devices.end())
            return -1;
        state = it->second;
        return 0;
    }
    int GetChannelState(const char* channelId) override
    {
        auto it = m_channels.find(channelId);
        return it == m_channels.end() ? 0 : it->second;
    }
    bool IsRight(const char* channelId, int32_t right, int unitType) override
    {
        DGP::EncChannelInfo enc;
        DGP::AlarmInChannelInfo in;
        DGP::ChannelInfo& r = unitType == 3 ? static_cast<DGP::ChannelInfo&>(in) : enc;
        return m_parser.GetChannelInfo(channelId, r) == 0 && (r.m_nRight & static_cast<uint32_t>(right));
    }
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo& info) override
    {
        std::string dev;
        DGP::DeviceInfo d;
        if (m_parser.GetDevIdByChnlId(channelId, dev) != 0 || m_parser.GetDeviceInfo(dev.c_str(), &d) != 0)
            return -1;
        info = DeviceInfo(d);
        return 0;
    }
    int GetChannelInfo(const char* channelId, EncChannelInfo& info) override
    {
        DGP::EncChannelInfo r;
        if (m_parser.GetChannelInfo(channelId, r) != 0)
            return -1;
        info = EncChannelInfo(r);
        return 0;
    }

    DGP::DGroupParser& m_parser;
    std::map<std::string, int> m_devices;
    std::map<std::string, int> m_channels;
};

// 901 = group 10 index 1, 1 = group 1 index 1, 601 = group 3 index 1.
const char* kOrg = R"(<Organization><Department coding="001" name="root">
  <Department coding="001001" name="site"><Device id="G"/><Device id="CAM"/><Device id="AH"/></Department>
</Department><Devices>
  <Device id="G" type="655361" name="gateway" status="1"><UnitNodes type="3">
    <Channel id="G$3$0$0" name="gz" rights="1000000"/></UnitNodes></Device>
  <Device id="CAM" type="65537" name="cam" status="1" ip="10.0.0.2" deviceIp="10.1.1.1"><UnitNodes type="1">
    <Channel id="CAM$1$0$0" channelType="1" name="c0" rights="1" cameraType="4"/>
    <Channel id="CAM$1$0$1" channelType="1" name="c1" rights="0"/></UnitNodes></Device>
  <Device id="AH" type="196609" name="alarm host" status="2"><UnitNodes type="3">
    <Channel id="AH$3$0$0" name="zone0" rights="1000000"/><Channel id="AH$3$0$1" name="zone1" rights="0"/></UnitNodes></Device>
</Devices></Organization>)";

class Builder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string text = kOrg;
        ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
    }
    std::string Names(const TreeDataNode* parent)
    {
        std::string out;
        for (const TreeDataNode* c = parent ? parent->m_pFirstChild : nullptr; c; c = c->m_pNext)
            out += c->m_pItem->m_strName + " ";
        return out;
    }
    DGP::DGroupParser parser;
    States states{parser};
    CTreeBuilder builder{&parser, &states};
};

}  // namespace

TEST_F(Builder, OrganisationWithDevicesAndChannels)
{
    CTreeData tree;
    TreeDataNode* root = builder.GetDevice(tree, TREE_DEPARTMENTS | TREE_DEVICES | TREE_CHANNELS, 1);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(NODE_ORG_ROOT, root->m_pItem->m_eKind);
    ASSERT_EQ("site ", Names(root));
    TreeDataNode* site = root->m_pFirstChild;
    EXPECT_EQ("gateway alarm host cam ", Names(site)) << "members in code order";
    TreeDataNode* cam = site->m_pFirstChild->m_pNext->m_pNext;
    EXPECT_EQ("10.1.1.1", static_cast<Device_Tree_Item_Dev*>(cam->m_pItem.get())->m_strAddress);
    EXPECT_EQ("c0 ", Names(cam));
    EXPECT_EQ(NODE_CAMERA_0, cam->m_pFirstChild->m_pItem->m_eKind) << "camera type 3 shows as 44";
    EXPECT_EQ(1u, builder.IdNodes().count("CAM"));
    EXPECT_EQ(1u, builder.NodeIds().count(cam->m_pFirstChild));
    EXPECT_EQ(0u, builder.IdNodes().count("CAM$1$0$0")) << "channels in the node map only";
}

TEST_F(Builder, DepartmentsOnlyKeepOnlyGateways)
{
    CTreeData tree;
    TreeDataNode* root = builder.GetDevice(tree, TREE_DEPARTMENTS | TREE_DEVICES, 1);
    EXPECT_EQ("gateway ", Names(root->m_pFirstChild));
}

TEST_F(Builder, WithoutDepartmentsTheFirstDeviceIsTheRoot)
{
    CTreeData tree;
    TreeDataNode* root = builder.GetDevice(tree, TREE_DEVICES | TREE_CHANNELS | TREE_KEEP_EMPTY_DEVICES, 1);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("gateway", root->m_pItem->m_strName);
    EXPECT_EQ("gz alarm host cam ", Names(root));
}

TEST_F(Builder, DecoderBitAloneKeepsCamerasCountedButHidden)
{
    CTreeData tree;
    TreeDataNode* root =
        builder.GetDevice(tree, TREE_DEPARTMENTS | TREE_DEVICES | TREE_CHANNELS | TREE_DECODER, 1);
    TreeDataNode* cam = root->m_pFirstChild->m_pFirstChild;
    ASSERT_NE(nullptr, cam);
    EXPECT_EQ("cam ", Names(root->m_pFirstChild)) << "only the camera device passes the device test";
    EXPECT_EQ("cam", cam->m_pItem->m_strName);
    EXPECT_EQ("", Names(cam));
}

TEST_F(Builder, AlarmHostZonesForPurposeTwelve)
{
    CTreeData tree;
    TreeDataNode* root =
        builder.GetDevice(tree, TREE_DEPARTMENTS | TREE_DEVICES | TREE_CHANNELS | TREE_ALARM_IN, 12);
    TreeDataNode* host = root->m_pFirstChild->m_pFirstChild->m_pNext;
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(21, host->m_pItem->m_eKind);
    EXPECT_EQ("zone0 zone1 ", Names(host)) << "purpose 12 shows zones without rights";
    EXPECT_EQ(NODE_ALARM_IN_601, host->m_pFirstChild->m_pItem->m_eKind);
    EXPECT_EQ(1, host->m_pFirstChild->m_pItem->m_nStatus) << "offline host";
    EXPECT_TRUE(builder.IsDeviceVisible("nothing", 12));
    EXPECT_TRUE(builder.IsChannelVisible("nothing", 44, 12));
}

TEST_F(Builder, DeviceTypeBits)
{
    EXPECT_TRUE(CTreeBuilder::DeviceTypeAdmitted(0, 1));
    EXPECT_FALSE(CTreeBuilder::DeviceTypeAdmitted(0, 999));
    EXPECT_TRUE(CTreeBuilder::DeviceTypeAdmitted(1ull << 31, 407));
    EXPECT_FALSE(CTreeBuilder::DeviceTypeAdmitted(1ull << 31, 1));
    EXPECT_TRUE(CTreeBuilder::DeviceTypeAdmitted(1ull << 52, 1201));
}

TEST_F(Builder, FavouritesAndHistory)
{
    RWSdkToolKit::XMLFavoriteDoc doc;
    RWSdkToolKit::XMLDirectory* dir = doc.AddDirectory("site", 1, "7");
    dir->AddFavorite("fav cam", 2, "CAM$1$0$0", 44, 0);
    doc.AddFavorite("top", 2, "AH$3$0$0", 41, 0);
    states.m_devices["AH"] = 4;
    CTreeData tree;
    TreeDataNode* root = builder.GetFavoriteTree(tree, &doc, TREE_FOLDERS | TREE_CHANNELS, 1);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("site top ", Names(root));
    EXPECT_EQ(8, builder.NextFolderId());
    EXPECT_EQ(1, root->m_pFirstChild->m_pNext->m_pItem->m_nStatus & 1) << "its device is not online";
    RWSdkToolKit::XMLFavoriteDoc empty;
    CTreeData other;
    builder.GetFavoriteTree(other, &empty, TREE_FOLDERS, 1);
    EXPECT_EQ(0, builder.NextFolderId());

    HistoryFile history;
    std::string path = testing::TempDir() + "/" + std::to_string(getpid()) + "-tree-History.record";
    history.SetPath(path);
    history.Clear();
    history.Update({{"h1", "CAM$1$0$0", 44, 0}, {"skipped", "", 44, 0}});
    CTreeData hist;
    TreeDataNode* top = builder.GetHistoryTree(hist, history, TREE_CHANNELS, 5);
    EXPECT_EQ("Temp Node", top->m_pItem->m_strName);
    EXPECT_EQ("h1 ", Names(top));
    remove(path.c_str());
}

TEST(BuilderDecoders, EveryDecoderChannelCarriesTheUnitItSitsOn)
{
    // 101 = group 2 index 1; the camera makes the device visible; the
    // dynamic-environment channel of unit 1 stays on 0.
    std::string text =
        R"(<Organization><Department coding="001" name="root"><Device id="D"/></Department><Devices>
  <Device id="D" type="131073" name="dec" status="1">
    <UnitNodes type="1" index="0"/><UnitNodes type="1" index="1"><Channel id="D$1$1$0" channelType="1" name="cam" rights="1"/></UnitNodes>
    <UnitNodes type="2" index="0"><Channel id="D$2$0$0" name="out0" rights="1"/></UnitNodes>
    <UnitNodes type="2" index="1"><Channel id="D$2$1$0" name="out1" rights="1"/>
      <Channel id="D$2$1$1" name="out2" rights="1"/></UnitNodes>
    <UnitNodes type="10" index="0"/>
    <UnitNodes type="10" index="1"><Channel id="D$10$1$0" name="env" rights="1" channelType="1"/></UnitNodes>
  </Device></Devices></Organization>)";
    DGP::DGroupParser parser;
    ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
    States states{parser};
    CTreeBuilder builder{&parser, &states};
    CTreeData tree;
    TreeDataNode* root = builder.GetDevice(tree, TREE_DEPARTMENTS | TREE_DEVICES | TREE_CHANNELS, 1);
    ASSERT_NE(nullptr, root);
    TreeDataNode* dev = root->m_pFirstChild;
    ASSERT_NE(nullptr, dev);
    std::map<std::string, int> units;
    for (TreeDataNode* c = dev->m_pFirstChild; c; c = c->m_pNext) {
        auto* item = static_cast<Device_Tree_Item_Chnl*>(c->m_pItem.get());
        units[item->m_strChannelId] = item->m_nUnitIndex;
    }
    EXPECT_EQ((std::map<std::string, int>{
                  {"D$1$1$0", 1}, {"D$2$0$0", 0}, {"D$2$1$0", 1}, {"D$2$1$1", 1}, {"D$10$1$0", 0}}),
              units);
}
