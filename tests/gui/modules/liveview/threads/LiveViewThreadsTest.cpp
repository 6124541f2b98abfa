// The tour component's worker calling the page's listener while the page
// changes what it knows of its cells, the render thread drawing the cell
// overlay while the GUI thread reads the cells again, the SDK's thread
// handing in the IVS data of streams while the cells change their sessions,
// and a player drawing pictures into a cell while the GUI thread paints it.
#include <gtest/gtest.h>

#include "Src/msg/IntelligentMsg.h"
#include "client/components/CTaskInstance.h"
#include "client/components/Task.h"
#include "client/components/ivs/CIvsDraw.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QCellOverlayHook.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "ivsoverlay/IvsOverlay.h"
#include "player/ZepTypes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <thread>
#include <vector>

namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

TEST(LiveViewThreads, TheTourWorkerCallsTheListenerWhileThePageMarksCells)
{
    GXM::CTaskInstance holder;
    auto* pTask = static_cast<GXM::Task*>(holder.CreateTaskInstance());
    pTask->SetStepInterval(5);
    GXM::QRealMonitorTaskListener listener;
    std::atomic<int> opened{0};
    // Counted on the worker's own thread: the hand-over of queued events lies inside Qt,
    // which the thread checker does not see into.
    QObject::connect(
        &listener, &GXM::QRealMonitorTaskListener::sgnOpenVideo, &listener,
        [&](QString, int, int) { ++opened; }, Qt::DirectConnection);
    ASSERT_EQ(pTask->SetListener(&listener), 0);
    std::list<GXM::TaskWndChannels> windows(4);
    int n = 0;
    for (GXM::TaskWndChannels& window : windows) {
        for (int c = 0; c < 2; ++c) {
            GXM::TaskChannel channel;
            channel.id = "DEV$1$0$" + std::to_string(n++);
            channel.timeSpan = 1;
            window.channels.push_back(channel);
        }
    }
    ASSERT_EQ(pTask->AddTask("t", 4, "", &windows), 0);
    std::map<int, std::string> tasks;
    ASSERT_EQ(pTask->GetTaskList(&tasks), 0);
    ASSERT_EQ(pTask->StartTask(tasks.begin()->first, &listener, nullptr), 0);
    for (int i = 0; i < 2000 && opened.load() < 12; ++i) {
        listener.SetCellStopped(i % 4, i % 2 == 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_TRUE(WaitFor([&] { return opened.load() >= 12; })) << opened.load();
    ASSERT_EQ(pTask->StopTask(&listener, nullptr), 0);
    ASSERT_EQ(pTask->DeleteListener(&listener), 0);
    pTask->UnInit();
}

TEST(LiveViewThreads, TheOverlayDrawsWhileTheCellsAreReadAgain)
{
    GXM::QRealMonitorWnd grid;
    ASSERT_EQ(grid.InitWndCount(GXM::QRealMonitorWnd::kMaxWnd), 0);
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(grid.CopyCell(0, info));
    info.nPort = 101;
    info.nVideoState = GXM::Grid::OpenVideo_Result_Complete;
    info.strChannelId = "DEV$1$0$0";
    info.byLocalRecord = 1;
    ASSERT_EQ(grid.SetWndInfo(0, &info), 0);
    GXM::QCellOverlayHook hook(&grid);
    hook.Refresh();
    std::vector<uint8_t> pixels(320 * 240 * 4, 0);
    std::atomic<bool> stop{false};
    std::atomic<int> drawn{0};
    std::thread render([&] {
        while (!stop.load()) {
            ZepDrawContext dc{pixels.data(), 320, 240, 320 * 4};
            hook.Draw(101, &dc);
            ++drawn;
        }
    });
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(grid.CopyCell(0, info));
        info.byLocalRecord = i % 3 == 0 ? 0 : 1;
        grid.SetWndInfo(0, &info);
        hook.Refresh();
    }
    ASSERT_TRUE(WaitFor([&] { return drawn.load() > 50; }));
    stop = true;
    render.join();
    // The last state records: red text somewhere on the picture.
    ASSERT_TRUE(grid.CopyCell(0, info));
    info.byLocalRecord = 1;
    grid.SetWndInfo(0, &info);
    hook.Refresh();
    std::fill(pixels.begin(), pixels.end(), 0);
    ZepDrawContext dc{pixels.data(), 320, 240, 320 * 4};
    hook.Draw(101, &dc);
    int nRed = 0;
    for (size_t p = 0; p + 3 < pixels.size(); p += 4)
        nRed += pixels[p + 2] > 200 && pixels[p + 1] < 80 ? 1 : 0;
    EXPECT_GT(nRed, 10);
    EXPECT_GE(hook.RecordSeconds(0), 0);
    ZepDrawContext other{pixels.data(), 320, 240, 320 * 4};
    std::fill(pixels.begin(), pixels.end(), 0);
    hook.Draw(102, &other);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), long(pixels.size()))
        << "another port gets nothing";
}

TEST(LiveViewThreads, IvsDataFromTheSdkThreadReachesTheCellThatHoldsItsSession)
{
    GXM::CIvsDraw ivs;
    GXM::QRealMonitorWnd grid;
    ASSERT_EQ(grid.InitWndCount(4), 0);
    ASSERT_EQ(grid.SetIvsDrawComponent(&ivs), 0);
    auto bytesOf = [](int nPort) {
        ivsoverlay::IvsOverlay::PortState state;
        return ivsoverlay::IvsOverlay::Instance().GetPortState(nPort, state) ? state.ivsBytes : -1;
    };
    GXM::Grid::WndInfo info;
    for (int n = 0; n < 2; ++n) {
        ASSERT_EQ(ivs.AttachPort(201 + n, 0, nullptr, 402), 0);
        ASSERT_TRUE(grid.CopyCell(n, info));
        info.nPort = 201 + n;
        info.nSession = 11 + n;
        info.strChannelId = QString("DEV$1$0$%1").arg(n);
        ASSERT_EQ(grid.SetWndInfo(n, &info), 0);
    }
    const int kCalls = 400;
    std::atomic<bool> done{false};
    std::thread sdk([&] {
        RWSdk::GetIvsRuleMsg msg;
        msg.m_nCallerValue = 11;
        msg.m_strRules = "abcd";
        msg.m_nRulesLength = 4;
        for (int i = 0; i < kCalls; ++i)
            GXM::QRealMonitorWnd::IntelligentCallBack(0, &msg, &grid);
        done = true;
    });
    // Meanwhile the second cell takes other sessions, as a re-get does. The callback reads no cell: the
    // calls it hands over are looked up once this thread turns to its events.
    for (int i = 0; !done.load(); ++i) {
        ASSERT_TRUE(grid.CopyCell(1, info));
        info.nSession = i % 2 == 0 ? 13 : 12;
        grid.SetWndInfo(1, &info);
    }
    sdk.join();
    ASSERT_TRUE(WaitFor([&] { return bytesOf(201) == 4 * kCalls; }));
    EXPECT_EQ(bytesOf(202), 0) << "another session's cell";
}

// Every pixel of the picture is one colour: no picture was drawn over while shown.
bool OneColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

TEST(LiveViewThreads, APlayerDrawsIntoTheCellWhileTheGuiPaintsAndClearsIt)
{
    QWidget cell;
    cell.resize(64, 48);
    cell.show();
    auto* pSurface = new GXM::QCellVideoSurface(&cell);
    ASSERT_TRUE(pSurface->IsRegistered());
    const int kPictures = 300;
    std::atomic<bool> done{false};
    std::thread player([&] {
        for (int i = 0; i < kPictures; ++i) {
            int stride = 0;
            uint8_t* pixels = pSurface->LendBuffer(64, 48, &stride);
            if (pixels == nullptr)
                continue;
            const QRgb colour = i % 2 == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
            for (int y = 0; y < 48; ++y) {
                auto* row = reinterpret_cast<QRgb*>(pixels + y * stride);
                for (int x = 0; x < 64; ++x)
                    row[x] = colour;
            }
            pSurface->ReturnBuffer(true);
        }
        done = true;
    });
    // Only this thread clears the cell, so a picture there before the grab is there during it.
    for (int i = 0; !done.load(); ++i) {
        const bool shown = pSurface->HasFrame();
        const QImage painted = cell.grab().toImage();
        if (shown) {
            EXPECT_TRUE(OneColour(painted));
            EXPECT_TRUE(OneColour(pSurface->LastFrame()));
        }
        if (i % 16 == 15) {
            pSurface->Clear();
            pSurface->Accept();
        }
        QCoreApplication::processEvents();
    }
    player.join();
    EXPECT_GT(pSurface->FrameCount(), 0);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// What Qt's platform plugin keeps until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\nleak:libfontconfig.so\nleak:libQt5Gui\nleak:libQt5Core\n";
}

// Qt's core library is not built for the thread checker, so it does not see
// the locks inside it that hand a queued call from a player's thread to the
// GUI thread; the copies it makes in there are not judged, nor the queued
// call's own slot object, which Qt's template builds on the player's thread
// and runs on the GUI thread. Qt's painting library stays judged: a paint
// reading a picture a player still draws shows.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt5Core.so.5\nrace:QtPrivate::QFunctorSlotObject\n";
}
