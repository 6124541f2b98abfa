/*
 * Builds the tour component, its PTZ and operation-log companions and the page manager, then lets
 * a case drive them through a task editor and read back which channel was opened in which window.
 * SetUp wires them in order: clock, organisation, companion components, manager with its page
 * services, listener, and the manager's Init last, since it takes pointers to the rest. The tick
 * runs on by itself while the time of day moves when a case stores a new value. An Answers object
 * brackets a stretch of a case, so its texts cover just the questions asked within it. TearDown
 * drops the manager before the components it points to.
 */
#pragma once

// What the tour module cases share: the real tour component on a clock the case sets, over
// the demo site's organisation, a live view that keeps what it was told to open, and the
// questions asked while a case looks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>

#include "SimLoginTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/components/COprLogHandle.h"
#include "client/components/CPtzInstance.h"
#include "client/components/CTaskInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/components/Task.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommonCtrl/QAbsoluteTimeCtrl.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QTimeInputDelegate.h"
#include "gui/common/QCommonCtrl/QTimeInputDlg.h"
#include "gui/common/QCommonCtrl/QTimeInputTableView.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/listeners/QTaskListener.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/tour/QProjAbsoluteSetDlg.h"
#include "gui/modules/tour/QProjRelativeSetDlg.h"
#include "gui/modules/tour/QProjRelativeSetThumb.h"
#include "gui/modules/tour/QTaskCtrl.h"
#include "gui/modules/tour/QTaskCtrlManager.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QThumbCtrl.h"
#include "gui/modules/tour/QThumbProjCtrl.h"
#include "gui/modules/tour/TaskTableModel.h"
#include "gui/support/ComboPick.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"
#include "support/UserFolders.h"

namespace GXM {
namespace tour_module {

// What an eliding label says whole.
inline QString FullText(const QLabel* pLabel)
{
    // A non-empty tool tip wins over the shown text, which may be cut to fit the label's width.
    return pLabel->toolTip().isEmpty() ? pLabel->text() : pLabel->toolTip();
}

// A live view that keeps what the component opened in each window.
class LiveView {
public:
    LiveView()
    {
        // The listener is both sender and context, so the connection ends with it. An emit from
        // another thread is delivered through the listener's own event loop, which is why cases
        // wait instead of reading at once.
        QObject::connect(&m_listener, &QTaskListener::sgnOnOpenVideo, &m_listener,
                         [this](QString strId, int, int nWnd) {
                             std::lock_guard<std::mutex> guard(m_mutex);
                             m_opened[nWnd].push_back(strId);
                         });
    }
    QStringList Opened(int nWnd)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // The subscript makes an empty list for a window nothing was opened in, so asking early is
        // allowed. The caller gets a copy that stays as it is once the lock is gone.
        return m_opened[nWnd];
    }
    QTaskListener m_listener;

private:
    std::mutex m_mutex;
    // Keyed by the window index the signal carries, counted from 0. Repeats are kept in order of
    // opening, so two channels in turn read as A, B, A.
    std::map<int, QStringList> m_opened;
};

// The questions the module asked while this lives, each answered as told.
class Answers {
public:
    // Remembers how many questions were asked before: with 2 on record, Texts() starts at index 2.
    explicit Answers(guitest::TestPageServices& services, Answer answer = Answer::Ok)
        : m_services(services), m_nFirst(services.Questions().size())
    {
        services.AnswerAllWith(answer);
    }
    // Goes back to Ok, not to the answer set before, so an outer Answers with another answer would
    // lose it when an inner one ends.
    ~Answers() { m_services.AnswerAllWith(Answer::Ok); }
    QStringList Texts() const
    {
        QStringList texts;
        for (int n = m_nFirst; n < m_services.Questions().size(); ++n)
            texts << m_services.Questions()[n].strText;
        return texts;
    }

private:
    guitest::TestPageServices& m_services;
    int m_nFirst;
};

class TourModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cast reaches the concrete Task, which takes the clock and the step interval below.
        m_task = static_cast<Task*>(m_holder.CreateTaskInstance());
        const auto start = std::chrono::steady_clock::now();
        TaskClock clock;
        // A hundred times the wall clock, so spins of tens of seconds pass in a moment.
        clock.tick = [start] {
            // 50 ms of real time read as 5000, so a stay of 20 seconds passes in 200 ms. The
            // 32-bit value wraps after about 11.9 hours of real time.
            return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - start)
                                             .count() *
                                         100);
        };
        // Read anew on each call, so a case can move the time of day under a running project. It
        // captures the fixture, which therefore has to outlive the component's use of the clock.
        clock.secondOfDay = [this] { return m_nSecondOfDay.load(); };
        m_task->SetClock(clock);
        m_task->SetStepInterval(5);
        // The demo site's organisation, and the PTZ and operation-log components over the same entity.
        QFile org(QString::fromStdString(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
        ASSERT_TRUE(org.open(QIODevice::ReadOnly));
        // A fatal failure inside a called function only returns from that function; the wrapper
        // makes SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(m_info, &m_entity, org.readAll().toStdString()));
        m_pPtz = m_ptzHolder.CreatePtzInstance();
        ASSERT_EQ(0, m_pPtz->Init(&m_entity));
        m_pLog = m_logHolder.CreateOprLogHandleInstance();
        ASSERT_EQ(0, m_pLog->Init(&m_entity));
        m_manager.reset(new QTaskCtrlManager);
        AttachPageServices(m_manager.get(), m_services);
        // The live view registers itself with the component, as the real one does.
        ASSERT_EQ(0, m_task->SetListener(&m_live.m_listener));
        // The list holds one live view, so a single running task leaves none free for a second.
        ASSERT_EQ(0, m_manager->Init(m_task, m_pPtz, nullptr, nullptr, nullptr, &m_info, {&m_live.m_listener},
                                     m_pLog));
    }
    void TearDown() override
    {
        // The manager was given plain pointers to the components, the listener and the device
        // information, so it goes while they still exist.
        m_manager.reset();
        m_pLog->DetachComponent();
        m_pPtz->UnInit();
        m_task->UnInit();
    }
    // Makes a task the way a user does, through the editor, and returns its id. Channels are pairs
    // of a window counted from 0 and a channel id, each with a stay of 20. It has to return a
    // value, so it can use EXPECT but not ASSERT; callers check that the id is above 0.
    int MakeTask(const QString& strName, const QList<QPair<int, QString>>& channels)
    {
        QTaskSetDlg dlg(m_task);
        AttachPageServices(&dlg, m_services);
        dlg.LoadTask(-1);
        dlg.SetTaskName(strName);
        dlg.SetWindowCount(4);
        for (const auto& c : channels)
            dlg.AddChannel(c.first, c.second, 20);
        EXPECT_EQ(TaskSave::Saved, dlg.Save()) << m_services->AskedTexts().toStdString();
        // Refreshes the cards now, so the name can be looked up without waiting for a notice to
        // arrive.
        m_manager->TaskView()->Reload();
        return m_manager->TaskView()->TaskIdOf(strName);
    }

    CTaskInstance m_holder;
    Task* m_task = nullptr;
    // Declared ahead of the PTZ and log holders, which are therefore destroyed before it.
    RWSdk::RWSDKEntityImpl m_entity{1};
    CDeviceInfoOper m_info;
    CPtzInstance m_ptzHolder;
    IPtzComponent* m_pPtz = nullptr;
    COprLogHandleInstance m_logHolder;
    IOprLogHandleComponent* m_pLog = nullptr;
    // Starts at 09:00, that is 32400, inside a section from 08:00 to 12:00. Atomic, so a case can
    // store to it while the component reads it.
    std::atomic<int> m_nSecondOfDay{9 * 3600};
    LiveView m_live;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    std::unique_ptr<QTaskCtrlManager> m_manager;
};

}  // namespace tour_module
}  // namespace GXM
