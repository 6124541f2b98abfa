// The tree data manager's SDK side: the user-file results, the favourites
// request and the sort settings.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/LoginMsg.h"
#include "StartedEntity.h"
#include "client/data/TreeData/CTreeDataManager.h"

using namespace GXM;

namespace {

struct FileRecorder : ITreeDataListener {
    int OnNodeStatusChanged(TreeDataNode*, uint8_t) override { return 0; }
    int OnFavouriteReloaded() override { return Note("reloaded"); }
    int OnFavouriteChanged() override { return Note("changed"); }
    int OnOrgRefetch() override { return Note("refetch"); }
    int OnTreeReset(int a, int b) override { return Note("reset " + std::to_string(a) + std::to_string(b)); }
    int Note(const std::string& call)
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back(call);
        return 0;
    }
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> guard(lock);
        return calls;
    }
    std::mutex lock;
    std::vector<std::string> calls;
};

const char kFavourites[] =
    "<?xml version=\"1.0\"?><favorite><history name=\"Favourite\" id=\"0\">"
    "<directory name=\"mine\" id=\"4\"/></history></favorite>";

RWSdk::GetOwnerFileMsg Fetched(const char* name, const std::string& data, int result = 0)
{
    RWSdk::GetOwnerFileMsg msg;
    msg.m_nResult = result;
    snprintf(msg.m_szFileName, sizeof msg.m_szFileName, "%s", name);
    msg.m_strData = data;
    msg.m_nLength = static_cast<int32_t>(data.size() + 1);
    return msg;
}

TEST(TreeDataManagerSdk, SetUpNeedsAnEntityWithAGeneralFacade)
{
    RWSdk::RWSDKEntityImpl entity(1);
    ASSERT_EQ(0, entity.Init());
    CTreeDataManager manager;
    EXPECT_EQ(-7001, manager.SetWSDK(nullptr));
    EXPECT_EQ(-1, manager.RequestFavoriteFile());
    EXPECT_EQ(0, manager.SetWSDK(&entity));
    // Not logged in: the facade refuses, the request reports it.
    EXPECT_EQ(-1, manager.GetFavFromSvr());
}

// An entity without facades.
struct BareEntity : RWSdk::IRWSDKEntity {
    int Init() override { return 0; }
    int UnInit() override { return 0; }
    RWSdk::IRWSDKFuncBase* GetFuncMdl(int) override { return nullptr; }
    int SetOptions(int, int, int, int) override { return 0; }
    void SetFlag(bool) override {}
    int SetDevInfoCompress(int) override { return 0; }
    int NewSequence() override { return 0; }
};

TEST(TreeDataManagerSdk, TheThreadStartsWithTheSetUpAndAppliesWhatWaited)
{
    StartedEntity entity;  // outlives the manager, which leaves its facade
    CTreeDataManager manager;
    FileRecorder recorder;
    EXPECT_EQ(-7001, manager.SetListener(nullptr));
    ASSERT_EQ(0, manager.SetListener(&recorder));
    BareEntity bare;
    EXPECT_EQ(-7003, manager.SetWSDK(&bare));
    ASSERT_EQ(0, manager.OnGrantChange());
    manager.WaitIdle();
    EXPECT_TRUE(recorder.Calls().empty()) << "no thread without a General facade";

    ASSERT_EQ(0, manager.SetWSDK(entity.get()));
    manager.WaitIdle();
    EXPECT_EQ((std::vector<std::string>{"reset 11"}), recorder.Calls()) << "the waiting event applied";
}

TEST(TreeDataManagerSdk, AManagerMadeLaterReadsTheFavouritesUntilTheLastManagerGoes)
{
    {
        CTreeDataManager first;
        RWSdk::GetOwnerFileMsg fetched =
            Fetched("favorite.xml", "<history><favorite name=\"mine\" xmltype=\"1\" id=\"4\"/></history>");
        EXPECT_EQ(0, CTreeDataManager::RWSDKCallback(0, &fetched, &first));
        CTreeDataManager second;
        TreeDataNode* root = second.GetFavoriteTree(0xC, 0, 1);
        ASSERT_NE(nullptr, root);
        ASSERT_NE(nullptr, root->m_pFirstChild);
        EXPECT_EQ("mine", root->m_pFirstChild->m_pItem->m_strName);
    }
    CTreeDataManager alone;
    TreeDataNode* root = alone.GetFavoriteTree(0xC, 0, 1);
    EXPECT_TRUE(root == nullptr || root->m_pFirstChild == nullptr) << "forgotten with the last manager";
}

TEST(TreeDataManagerSdk, ANewOrganisationTakesTheParserOfTheGeneralFacade)
{
    StartedEntity entity;
    auto* general =
        dynamic_cast<RWSdk::IRWSDKGeneral*>(entity.get()->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    ASSERT_NE(nullptr, general);
    DGP::DGroupParser other;
    CDeviceStatusCache cache;
    CDeviceInfoQueries queries{cache};
    CTreeDataManager manager;
    FileRecorder recorder;
    manager.SetListener(&recorder);
    manager.SetGroupParser(&other);
    EXPECT_EQ(-7001, manager.SetQueries(nullptr));
    ASSERT_EQ(0, manager.SetQueries(&queries));
    ASSERT_EQ(0, manager.SetWSDK(entity.get()));
    ASSERT_EQ(0, manager.OnGroupChange(1, "001"));
    manager.WaitIdle();
    EXPECT_EQ(&other, manager.GroupParser()) << "only a new organisation";
    ASSERT_EQ(0, manager.OnGroupChange(4, ""));
    EXPECT_EQ(general->GetGroupParser(), manager.GroupParser());
    manager.WaitIdle();
    EXPECT_EQ((std::vector<std::string>{"refetch"}), recorder.Calls());
    EXPECT_TRUE(manager.IsDeviceVisible("nobody", 12)) << "the manager answers the trees' visibility tests";
    EXPECT_FALSE(manager.IsDeviceVisible("nobody", 1));
    EXPECT_TRUE(manager.IsChannelVisible("nobody", NODE_CAMERA_0, 12));
}

TEST(TreeDataManagerSdk, TheDeviceInformationComponentTellsTheManagerUntilItStops)
{
    CDeviceInfoOper component;
    CTreeDataManager manager;
    EXPECT_EQ(-7001, manager.SetDataMgrModule(nullptr));
    ASSERT_EQ(0, manager.SetDataMgrModule(&component));
    EXPECT_EQ(&component.Worker().Queries(), manager.DataMgrModule());
    ASSERT_EQ(0, component.RemoveListener(&manager)) << "registered by the set-up";
    ASSERT_EQ(0, component.AddListener(&manager));
    manager.Uninitialize();
    EXPECT_EQ(-7001, component.RemoveListener(&manager)) << "left at the stop";
    EXPECT_EQ(nullptr, manager.DataMgrModule());
}

TEST(TreeDataManagerSdk, OnlyAFetchedOrSavedFavouritesFileWithContentIsReloaded)
{
    StartedEntity entity;
    CTreeDataManager manager;
    FileRecorder recorder;
    manager.SetListener(&recorder);
    ASSERT_EQ(0, manager.SetWSDK(entity.get()));
    struct Case {
        const char* name;
        std::string data;
        int result;
        bool reloaded;
    } cases[] = {
        {"favorite.xml", kFavourites, 0, true},  {"favorite.xml", "", 0, false},
        {"favorite.xml", kFavourites, 7, false}, {"favorite.xml.bak", kFavourites, 0, false},
        {"other.xml", kFavourites, 0, false},
    };
    for (const Case& c : cases) {
        recorder.calls.clear();
        RWSdk::GetOwnerFileMsg msg = Fetched(c.name, c.data, c.result);
        EXPECT_EQ(0, CTreeDataManager::RWSDKCallback(0, &msg, &manager));
        manager.WaitIdle();
        EXPECT_EQ(c.reloaded ? 1u : 0u, recorder.Calls().size()) << c.name << " " << c.data.size();
    }

    RWSdk::SaveOwnerFileMsg saved;
    snprintf(saved.m_szFileName, sizeof saved.m_szFileName, "favorite.xml");
    saved.m_strData = kFavourites;
    recorder.calls.clear();
    CTreeDataManager::RWSDKCallback(0, &saved, &manager);
    manager.WaitIdle();
    EXPECT_EQ((std::vector<std::string>{"reloaded"}), recorder.Calls());
}

TEST(TreeDataManagerSdk, AChangeElsewhereIsToldOnlyWhileAskedFor)
{
    StartedEntity entity;
    CTreeDataManager manager;
    FileRecorder recorder;
    manager.SetListener(&recorder);
    ASSERT_EQ(0, manager.SetWSDK(entity.get()));
    RWSdk::UserDateChangeMsg change;
    snprintf(change.m_szMsg1, sizeof change.m_szMsg1, "favorite.xml");
    CTreeDataManager::RWSDKCallback(0, &change, &manager);
    manager.WaitIdle();
    EXPECT_TRUE(recorder.Calls().empty());
    manager.SetFavoriteNotify(1);
    CTreeDataManager::RWSDKCallback(0, &change, &manager);
    manager.WaitIdle();
    EXPECT_EQ((std::vector<std::string>{"changed"}), recorder.Calls());
}

TEST(TreeDataManagerSdk, SortSettingsSortTheTreeAndAskForItToBeShownAgain)
{
    const char* org = R"(<Organization><Department coding="001" name="root">
      <Department coding="001001" name="b"/><Department coding="001002" name="a"/></Department>
      <Devices/></Organization>)";
    DGP::DGroupParser parser;
    std::string text = org;
    ASSERT_EQ(0, parser.LoadBuffer(&text[0], text.size(), 0));
    CDeviceStatusCache cache;
    CDeviceInfoQueries queries{cache};
    queries.SetGroupParser(&parser);
    CTreeDataManager manager;
    FileRecorder recorder;
    manager.SetGroupParser(&parser);
    manager.SetQueries(&queries);
    manager.SetListener(&recorder);
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);
    ASSERT_EQ("b", root->m_pFirstChild->m_pItem->m_strName);

    manager.SetSortType(CTreeData::SORT_BY_NAME, CTreeData::ORDER_ASCENDING, 0);
    EXPECT_EQ("a", root->m_pFirstChild->m_pItem->m_strName);
    manager.SetSortType(CTreeData::SORT_BY_NAME, 3, 0);  // asks for the organisation again
    EXPECT_EQ("a", root->m_pFirstChild->m_pItem->m_strName);
    EXPECT_EQ((std::vector<std::string>{"reset 00", "refetch", "reset 00"}), recorder.Calls());
}

}  // namespace
