#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/DeviceInfo/IInitCallback.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/IAlarmAnalyseComponent.h"
#include "client/data/Login/IClientInitListener.h"
#include "client/data/TreeData/ITreeDataMgrComponent.h"
#include "platformsim/PlatformSim.h"

namespace logintest {

struct Notice {
    int percent;
    std::string text;
    int result;
    bool operator==(const Notice& o) const
    {
        return percent == o.percent && text == o.text && result == o.result;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Notice& n)
{
    return os << "{" << n.percent << ", \"" << n.text << "\", " << n.result << "}";
}

// Records what the log-in tells its listeners.
class Recorder : public GXM::IClientInitListener {
public:
    int OnInitStatus(GXM::IClientInitListener* self, int percent, const char* text, int result) override
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (self != this)
            m_bWrongSelf = true;
        m_notices.push_back({percent, text ? text : "", result});
        m_cond.notify_all();
        return 0;
    }
    int OnCmsDisconnect() override
    {
        std::lock_guard<std::mutex> g(m_mutex);
        ++m_nDisconnects;
        m_cond.notify_all();
        return 0;
    }
    int OnChangePswResult(GXM::IClientInitListener*, int kind, int code) override
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_psw.push_back({kind, code});
        m_cond.notify_all();
        return 0;
    }
    std::vector<Notice> Notices()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_notices;
    }
    int Count(const std::string& text)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        int n = 0;
        for (const Notice& x : m_notices)
            n += x.text == text ? 1 : 0;
        return n;
    }
    // Waits until the text was told count times.
    bool WaitFor(const std::string& text, int count = 1, int ms = 60000)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, std::chrono::milliseconds(ms), [&] {
            int n = 0;
            for (const Notice& x : m_notices)
                n += x.text == text ? 1 : 0;
            return n >= count;
        });
    }
    bool WaitCount(size_t count, int ms = 60000)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_notices.size() >= count; });
    }
    bool WaitDisconnects(int count, int ms = 60000)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_nDisconnects >= count; });
    }
    bool WaitPsw(size_t count, int ms = 60000)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_psw.size() >= count; });
    }
    int Disconnects()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_nDisconnects;
    }
    std::vector<std::pair<int, int>> Psw()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_psw;
    }
    bool WrongSelf()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_bWrongSelf;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<Notice> m_notices;
    std::vector<std::pair<int, int>> m_psw;
    int m_nDisconnects = 0;
    bool m_bWrongSelf = false;
};

// The loading steps' components: they answer as told, and report when the
// test says so, on the test's thread.
class StepDeviceInfo : public GXM::CDeviceInfoOper {
public:
    int SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity) override
    {
        m_pEntity = entity;
        return 0;
    }
    int SetInitCallback(GXM::IInitCallback* callback) override
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (!callback)
            return -7001;
        m_pCallback = callback;
        return 0;
    }
    void ClearStatus() override { ++m_nCleared; }
    int GetOrgFromSvr() override
    {
        ++m_nRequests;
        if (m_onRequest)
            m_onRequest();
        return m_nAnswer;
    }
    int Report(int ret)
    {
        GXM::IInitCallback* cb;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            cb = m_pCallback;
        }
        return cb ? cb->OnInitCallback(GXM::MODULE_INIT_TYPE_DEVICEINFO, ret) : -1;
    }
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    std::atomic<int> m_nAnswer{0};
    std::atomic<int> m_nRequests{0};
    std::atomic<int> m_nCleared{0};
    std::function<void()> m_onRequest;

private:
    std::mutex m_mutex;
    GXM::IInitCallback* m_pCallback = nullptr;
};

class StepTree : public GXM::ITreeDataMgrComponent {
public:
    int SetWSDK(RWSdk::IRWSDKEntity* entity) override
    {
        m_pEntity = entity;
        return 0;
    }
    int ClearTreeData() override
    {
        ++m_nCleared;
        return 0;
    }
    int GetFavFromSvr() override
    {
        ++m_nRequests;
        if (m_onRequest)
            m_onRequest();
        return m_nAnswer;
    }
    // The log-in reaches nothing else.
    int SetDataMgrModule(GXM::IDeviceInfoComponent*) override { return 0; }
    int SetListener(GXM::ITreeDataListener*) override { return 0; }
    int ReleaseTreeData() override { return 0; }
    int SaveOwnerFile() override { return 0; }
    int SaveOwnerTempFile() override { return 0; }
    int RequestFavoriteFile() override { return 0; }
    GXM::TreeDataNode* GetDevice(uint32_t, uint32_t, int) override { return nullptr; }
    GXM::TreeDataNode* GetFavoriteTree(uint32_t, uint32_t, int) override { return nullptr; }
    GXM::TreeDataNode* GetHistoryTree(uint32_t, uint32_t, int) override { return nullptr; }
    void SetSortType(int, int, int) override {}
    void SetDeviceSortMode(int) override {}
    int DeleteItemNode(GXM::TreeDataNode*) override { return 0; }
    GXM::TreeDataNode* InsertItemNode(const GXM::Device_Tree_Item&, GXM::TreeDataNode*,
                                      GXM::TreeDataNode*) override
    {
        return nullptr;
    }
    int ModifyItemNode(GXM::TreeDataNode*, const GXM::Device_Tree_Item&) override { return 0; }
    int SetItemNode(GXM::TreeDataNode*, GXM::TreeDataNode*, GXM::TreeDataNode*) override { return 0; }
    int ModifyItemNodeName(GXM::TreeDataNode*, const std::string&) override { return 0; }
    int GetNodeItem(GXM::TreeDataNode*, GXM::Device_Tree_Item**) override { return 0; }
    GXM::TreeDataNode* GetNodeParentPtr(GXM::TreeDataNode*) override { return nullptr; }
    GXM::TreeDataNode* GetNodeFirstChildPtr(GXM::TreeDataNode*) override { return nullptr; }
    GXM::TreeDataNode* GetNodePrevSiblingPtr(GXM::TreeDataNode*) override { return nullptr; }
    GXM::TreeDataNode* GetNodeNextSiblingPtr(GXM::TreeDataNode*) override { return nullptr; }
    void Uninitialize() override {}
    void SetHistoryName(const std::string&) override {}
    int UpdateHistory(const std::vector<GXM::Device_Tree_Item_Chnl>&) override { return 0; }
    int SetClientInfo(GXM::IClientInitComponent*) override { return 0; }
    int ClearHistory() override { return 0; }
    int SaveHistory() override { return 0; }
    void LockTree() override {}
    void UnlockTree() override {}
    void SetFavoriteNotify(uint8_t) override {}
    bool IsDeviceVisible(const char*, int) override { return false; }
    bool IsChannelVisible(const char*, int, int) override { return false; }
    void SetFavoriteRootName(const std::string&) override {}
    int GetNvrChannelIp(const char*, std::string&) override { return 0; }
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    std::atomic<int> m_nAnswer{0};
    std::atomic<int> m_nRequests{0};
    std::atomic<int> m_nCleared{0};
    std::function<void()> m_onRequest;
};

class StepAlarm : public GXM::IAlarmAnalyseComponent {
public:
    int SetInitCallback(GXM::IInitCallback* callback) override { return callback ? 0 : -7001; }
    int Init(RWSdk::IRWSDKEntity*, GXM::IDeviceInfoComponent* info) override
    {
        ++m_nInits;
        m_pInfo = info;
        if (m_onInit)
            m_onInit();
        return m_nInitAnswer;
    }
    int InitAlarmScheme() override
    {
        ++m_nSchemes;
        return 0;
    }
    std::atomic<int> m_nInitAnswer{0};
    std::atomic<int> m_nInits{0};
    std::atomic<int> m_nSchemes{0};
    GXM::IDeviceInfoComponent* m_pInfo = nullptr;
    std::function<void()> m_onInit;
};

// The SDK entity with its CMS module, the simulator as the central server,
// and the client-init component wired with the step components.
class LoginTest : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "s3cret-Pa55";

    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", kPassword);
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        m_cms = dynamic_cast<RWSdk::CMSClientMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_CMS));
        ASSERT_NE(nullptr, m_cms);
        m_cms->SetReconnectPeriodMs(300);
        m_init = m_holder.GetComponent();
        m_login = static_cast<GXM::CLoginOperation*>(m_init)->Machine();
        m_login->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_rec));
        ASSERT_EQ(0, m_init->SetIDeviceInfoComponent(&m_info));
        ASSERT_EQ(0, m_init->SetITreeDataMgrComponent(&m_tree));
        ASSERT_EQ(0, m_init->SetAlarmAnalyse(&m_alarm));
    }
    void TearDown() override
    {
        m_init->DetachComponent();
        if (m_bLogRegistered)
            m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
        EXPECT_FALSE(m_rec.WrongSelf());
    }
    int LogIn(const char* user = "admin", const char* password = kPassword)
    {
        return m_init->Login("127.0.0.1", m_sim.Port(), user, password);
    }
    // A General callback of the test's, called after the log-in's own.
    void WatchGeneral()
    {
        if (m_bLogRegistered)
            return;
        ASSERT_EQ(0, m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
        m_bLogRegistered = true;
    }
    // Waits until the CMS module logged in again by itself.
    bool WaitReconnectLogin()
    {
        return m_log.WaitUntil([](const std::vector<rwsdktest::Answer>& all) {
            for (const rwsdktest::Answer& a : all)
                if ((a.typeId == RWSdk::RWSDK_CMD_LOGIN_ENCRYPT || a.typeId == RWSdk::RWSDK_CMD_LOGIN) &&
                    a.kind == RWSdk::RWSDK_MSG_KIND_NOTIFY)
                    return true;
            return false;
        });
    }
    bool WaitLoggedOut()
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_cms->IsLogined()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    // The step once the queue thread finished what it is handling: it holds
    // the step lock for a whole step, notices included.
    int SettledStep()
    {
        int percent;
        char text[32];
        m_init->GetInitStatus(&percent, text, sizeof text);
        return m_login->GetStep();
    }
    // Until the settled step is the one expected; the last one seen after the deadline.
    int WaitStep(int nExpected)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int nStep = SettledStep();
        while (nStep != nExpected && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            nStep = SettledStep();
        }
        return nStep;
    }
    // Until the log-in handled every SDK result it was given.
    bool WaitResultsHandled()
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_login->PendingCount() != 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        int percent;
        char text[32];
        m_init->GetInitStatus(&percent, text, sizeof text);  // the step lock: the last one is done
        return true;
    }

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    RWSdk::CMSClientMdl* m_cms = nullptr;
    GXM::CClientInitInstance m_holder;
    GXM::IClientInitComponent* m_init = nullptr;
    GXM::CLogin* m_login = nullptr;
    Recorder m_rec;
    StepDeviceInfo m_info;
    StepTree m_tree;
    StepAlarm m_alarm;
    rwsdktest::AnswerLog m_log;
    bool m_bLogRegistered = false;
};

}  // namespace logintest
