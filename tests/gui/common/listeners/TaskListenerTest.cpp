// The tour adapter in front of the tour task component: the grid's play
// states decide whether a one-channel window is opened again.
#include "../GuiTestSupport.h"

#include "client/components/CTaskInstance.h"
#include "client/components/Task.h"
#include "gui/common/listeners/QTaskListener.h"

#include <QSignalSpy>

#include <atomic>
#include <list>
#include <map>

using namespace GXM;

TEST(QTaskListenerTest, AStoppedTourWindowIsOpenedAgain)
{
    CTaskInstance holder;
    auto* task = static_cast<Task*>(holder.CreateTaskInstance());
    task->SetStepInterval(3600 * 1000);  // stepped by the test
    std::atomic<uint32_t> tick{0};
    TaskClock clock;
    clock.tick = [&tick] { return tick.load(); };
    clock.secondOfDay = [] { return 0; };
    task->SetClock(clock);

    QTaskListener adapter;
    QSignalSpy opens(&adapter, &QTaskListener::sgnOnOpenVideo);
    QSignalSpy states(&adapter, &QTaskListener::sgnOnGetPlayWndInfo);
    ASSERT_EQ(0, task->SetListener(&adapter));
    TaskWndChannels window;
    TaskChannel solo;
    solo.id = "DEV1$1$0$1";
    solo.timeSpan = 5;
    window.channels.push_back(solo);
    std::list<TaskWndChannels> windows{window};
    ASSERT_EQ(0, task->AddTask("solo", 1, "", &windows));
    std::map<int, std::string> tasks;
    task->GetTaskList(&tasks);
    ASSERT_EQ(1u, tasks.size());
    ASSERT_EQ(0, task->StartTask(tasks.begin()->first, &adapter, nullptr));

    struct Step {
        uint32_t tick;
        int reported;  // the grid's state before the step; -1 none
        int opens;
    };
    for (const Step& s : {Step{0, -1, 1}, Step{5000, 1, 1}, Step{10000, 0, 2}, Step{15000, -1, 2}}) {
        if (s.reported >= 0)
            adapter.SetPlayState(0, s.reported);
        tick = s.tick;
        task->heartbeat();
        EXPECT_EQ(s.opens, opens.count()) << "at " << s.tick;
        if (s.reported == 0)
            adapter.SetPlayState(0, 1);  // the reopened window plays again
    }
    EXPECT_EQ(0, states.at(states.count() - 2).at(1).toInt()) << "the stopped window was answered as stopped";
    EXPECT_EQ(1, states.last().at(1).toInt());
    task->UnInit();
}
