// Tours kept on the platform: the tour component logged in to the simulator
// through the SDK; a task made in the editor is stored as the user's task
// file, and a second client reading the file lists it.
#include <gtest/gtest.h>

#include <QListWidget>

#include <mutex>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/components/CPtzInstance.h"
#include "client/components/CTaskInstance.h"
#include "client/components/Task.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/common/listeners/QTaskListener.h"
#include "gui/modules/tour/QTaskCtrl.h"
#include "gui/modules/tour/QTaskCtrlManager.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"

namespace {

using namespace GXM;

class InitDone : public IClientInitListener {
public:
    int OnInitStatus(IClientInitListener*, int, const char* text, int) override
    {
        if (text && std::string(text) == "Client Init OK")
            m_bDone = true;
        return 0;
    }
    std::atomic<bool> m_bDone{false};
};

// One client: an entity logged in as admin with its tour component.
struct Client {
    explicit Client(int nPort)
    {
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        EXPECT_EQ(0, m_entity->Init());
        m_init = static_cast<CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        EXPECT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        EXPECT_EQ(0, m_init->SetListener(&m_steps));
        EXPECT_EQ(0, m_init->Login("127.0.0.1", nPort, "admin", "admin"));
        EXPECT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        m_task = static_cast<Task*>(m_taskHolder.CreateTaskInstance());
        EXPECT_EQ(0, m_task->Init(m_init, m_ptzHolder.CreatePtzInstance(), m_entity.get()));
        m_manager.reset(new QTaskCtrlManager);
        EXPECT_EQ(0, m_manager->Init(m_task, {&m_view}));
    }
    ~Client()
    {
        m_manager.reset();
        m_task->UnInit();
        m_init->DetachComponent();
        m_entity.reset();
    }
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    CClientInitInstance m_initHolder;
    CLoginOperation* m_init = nullptr;
    CPtzInstance m_ptzHolder;
    CTaskInstance m_taskHolder;
    Task* m_task = nullptr;
    InitDone m_steps;
    QTaskListener m_view;
    std::unique_ptr<QTaskCtrlManager> m_manager;
};

TEST(TourOnThePlatform, ATaskMadeInTheEditorIsStoredAndListedByTheNextClient)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    auto storedTaskFile = [&] {
        std::lock_guard<std::mutex> guard(sim.Groups().mutex);
        for (const auto& f : sim.Groups().ownerFiles)
            if (f.first.second == "task.xml")
                return f.second;
        return std::string();
    };
    {
        Client first(sim.Port());
        QTaskSetDlg dlg(first.m_task);
        dlg.LoadTask(-1);
        dlg.SetTaskName("Lobby");
        dlg.AddChannel(0, "DEV1$1$0$1", 20);
        ASSERT_EQ(0, dlg.Save()) << dlg.Error().toStdString();
        EXPECT_TRUE(
            live_test::WaitFor([&] { return first.m_manager->TaskView()->TaskIdOf("Lobby") > 0; }, 3000))
            << "the list follows the component's notice";
        ASSERT_TRUE(live_test::WaitFor([&] { return storedTaskFile().find("Lobby") != std::string::npos; }))
            << "the platform keeps the task file: " << [&] {
                   std::string names;
                   std::lock_guard<std::mutex> guard(sim.Groups().mutex);
                   for (const auto& f : sim.Groups().ownerFiles)
                       names += f.first.second + " (" + std::to_string(f.second.size()) + ") ";
                   return names;
               }();
    }
    {
        Client second(sim.Port());
        QTaskCtrl* pView = second.m_manager->TaskView();
        ASSERT_TRUE(live_test::WaitFor([&] {
            pView->Reload();
            return pView->TaskIdOf("Lobby") > 0;
        })) << "read back from the platform at log-in";
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace
