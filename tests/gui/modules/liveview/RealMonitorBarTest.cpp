// The live-view bar on its page with the real tour task component: the split
// slider and its tips, the picture scale, the tour combo kept in step with the
// component's notices, and start, pause, resume and stop of tasks and plans.
#include <gtest/gtest.h>

#include "Boxes.h"
#include "LiveTestSupport.h"
#include "SkinLook.h"
#include "client/components/CTaskInstance.h"
#include "client/components/Task.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using GXM::QRealMonitorBar;

TEST(RealMonitorBarSplit, SliderPositionsStandForTheWindowCounts)
{
    QRealMonitorBar bar;
    QSignalSpy counts(&bar, &QRealMonitorBar::sgnOnSplitValueChanged);
    struct Row {
        int nCount;
        int nPos;
    };
    const Row rows[] = {{12, 0}, {64, 10}, {16, 6}, {1, 0}, {36, 9}, {4, 1}, {-3, 0}};
    for (const Row& row : rows) {
        bar.SetSplitNum(row.nCount);
        EXPECT_EQ(bar.GetSplitPos(), row.nPos) << row.nCount;
    }
    counts.clear();
    bar.SplitSlider()->setValue(1);
    counts.clear();
    bar.SixteenButton()->click();
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 16);
    bar.SetSplitNum(16);
    EXPECT_EQ(counts.count(), 1) << "the position it already has reports nothing";
    bar.FourButton()->click();
    ASSERT_EQ(counts.count(), 2);
    EXPECT_EQ(counts.at(1).at(0).toInt(), 4);
    bar.ConnectSplitSlider(false);
    bar.SplitSlider()->setValue(10);
    EXPECT_EQ(counts.count(), 2) << "a disconnected slider reports nothing";
    bar.ConnectSplitSlider(true);
    bar.SplitSlider()->setValue(4);
    ASSERT_EQ(counts.count(), 3);
    EXPECT_EQ(counts.at(2).at(0).toInt(), 9);
}

TEST(RealMonitorBarSplit, PictureScaleItemsAndTheIndexReported)
{
    QRealMonitorBar bar;
    QComboBox* pScale = bar.ScaleCombo();
    ASSERT_EQ(pScale->count(), 9);
    const QStringList texts = {"full screen", "1  :  1", "4  :  3", "3  :  4", "5  :  4",
                               "4  :  5",     "16:  9",  "9  :16",  "64:  9"};
    const int data[] = {0, 1, 2, 3, 4, 5, 6, 6, 8};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(pScale->itemText(i), texts.at(i));
        EXPECT_EQ(pScale->itemData(i).toInt(), data[i]) << i;
    }
    QSignalSpy scale(&bar, &QRealMonitorBar::sgnOnCurrentIndexChanged);
    pScale->setCurrentIndex(7);
    pScale->setCurrentIndex(6);
    ASSERT_EQ(scale.count(), 2);
    EXPECT_EQ(scale.at(0).at(0).toInt(), 7) << "the index, not the item data";
    EXPECT_EQ(scale.at(1).at(0).toInt(), 6);
}

TEST(RealMonitorBarSplit, TipFollowsThePointerAndAPressJumpsButNotOnTheHandle)
{
    QRealMonitorBar bar;
    bar.show();
    ASSERT_TRUE(live_test::WaitFor([&] { return bar.isVisible(); }));
    GXM::QSliderX* pSlider = bar.SplitSlider();
    pSlider->setValue(1);
    const int y = pSlider->height() / 2;
    QHoverEvent inside(QEvent::HoverMove, QPointF(pSlider->width() - 2, y), QPointF(0, y));
    QApplication::sendEvent(pSlider, &inside);
    EXPECT_EQ(bar.SplitTip()->size(), QSize(39, 39));
    QHoverEvent outside(QEvent::HoverMove, QPointF(pSlider->width() + 5, y), QPointF(0, y));
    QApplication::sendEvent(pSlider, &outside);
    EXPECT_TRUE(bar.SplitTip()->size().isEmpty()) << "outside the slider the tip goes";

    // A press on the handle leaves the value to the drag; a press elsewhere jumps there.
    int xHandle = -1;
    for (int x = 0; x <= pSlider->width() && xHandle < 0; ++x) {
        if (pSlider->IsOnHandle(QPoint(x, y)))
            xHandle = x;
    }
    ASSERT_GE(xHandle, 0);
    QTest::mousePress(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(xHandle, y));
    QTest::mouseRelease(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(xHandle, y));
    EXPECT_EQ(pSlider->value(), 1);
    QTest::mousePress(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(pSlider->width() - 1, y));
    QTest::mouseRelease(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(pSlider->width() - 1, y));
    EXPECT_EQ(pSlider->value(), 10);
}

// The bar of a page with the tour component, whose worker the test steps by hand.
class BarTours : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_task = static_cast<GXM::Task*>(m_holder.CreateTaskInstance());
        m_task->SetStepInterval(3600 * 1000);
        ASSERT_EQ(m_page.Init(), 0);
        ASSERT_EQ(m_page.SetTaskComponent(m_task), 0);
    }
    void TearDown() override
    {
        m_page.Release();
        m_task->UnInit();
    }
    int AddTask(const char* pszName, int nWindows)
    {
        std::list<GXM::TaskWndChannels> windows;
        for (int i = 0; i < nWindows; ++i) {
            GXM::TaskWndChannels window;
            GXM::TaskChannel channel;
            channel.id = "NOWHERE$1$0$" + std::to_string(i);
            channel.name = channel.id;
            window.channels.push_back(channel);
            windows.push_back(window);
        }
        EXPECT_EQ(m_task->AddTask(pszName, nWindows, "", &windows), 0);
        std::map<int, std::string> tasks;
        m_task->GetTaskList(&tasks);
        for (const auto& task : tasks) {
            if (task.second == pszName)
                return task.first;
        }
        return -1;
    }
    QRealMonitorBar* Bar() { return m_page.Bar(); }
    QComboBox* Combo() { return m_page.Bar()->TaskCombo(); }
    QStringList Items()
    {
        QStringList items;
        for (int i = 0; i < Combo()->count(); ++i)
            items << Combo()->itemText(i) + "=" + Combo()->itemData(i).toString();
        return items;
    }

    GXM::CTaskInstance m_holder;
    GXM::Task* m_task = nullptr;
    GXM::QRealMonitorCtrl m_page;
};

TEST_F(BarTours, ComboListsTasksByIdThenPlansAndFollowsTheNotices)
{
    const int nFirst = AddTask("first", 4);
    const int nSecond = AddTask("second", 1);
    std::list<GXM::SchemeProjectTask> items = {{static_cast<uint32_t>(nFirst), 0, 0, 10}};
    ASSERT_EQ(m_task->AddProject("plan", &items, 0), 0);
    // The notices of these additions reach the page before the bar loads the list.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Bar()->SetTaskComponent(nullptr), -1);
    ASSERT_EQ(m_page.UpdateBarTask(), 0);
    EXPECT_EQ(Items(), (QStringList{"first=" + QString::number(nFirst), "second=" + QString::number(nSecond),
                                    "plan=-1"}));

    const QStringList before = Items();
    Bar()->OnTaskNotify(nSecond, 0);
    EXPECT_EQ(Items(), before) << "a task already listed is not added again";
    Bar()->OnTaskNotify(5, 3);
    EXPECT_EQ(Items(), before) << "a failed import leaves the combo";

    Combo()->setCurrentIndex(1);
    ASSERT_EQ(m_task->DeleteTask(nSecond), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Combo()->count() == 2; }));
    EXPECT_EQ(Combo()->currentIndex(), 0) << "the deleted selection goes back to the first item";
    ASSERT_EQ(m_task->DelProject("plan"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Combo()->count() == 1; }));
    EXPECT_EQ(Items(), (QStringList{"first=" + QString::number(nFirst)}));
}

TEST_F(BarTours, TasksAndPlansCarryTheirPicturesInTheList)
{
    using GXM::QSkinPalette;
    AddTask("first", 4);
    std::list<GXM::SchemeProjectTask> items = {{static_cast<uint32_t>(AddTask("second", 1)), 0, 0, 10}};
    ASSERT_EQ(m_task->AddProject("plan", &items, 0), 0);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(m_page.UpdateBarTask(), 0);
    ASSERT_EQ(Combo()->count(), 3);
    const QIcon task = Combo()->itemIcon(0);
    const QIcon plan = Combo()->itemIcon(2);
    ASSERT_FALSE(task.isNull());
    ASSERT_FALSE(plan.isNull());
    const QSize size(16, 16);
    EXPECT_NE(task.pixmap(size).toImage(), plan.pixmap(size).toImage()) << "a plan is told from a task";
    // The list's highlighted item takes the light tint, a disabled combo the dim one.
    const struct {
        QIcon::Mode mode;
        QSkinPalette::Tint tint;
    } modes[] = {{QIcon::Normal, QSkinPalette::TintNormal},
                 {QIcon::Selected, QSkinPalette::TintHover},
                 {QIcon::Disabled, QSkinPalette::TintDisabled}};
    for (const QIcon& icon : {task, plan}) {
        for (const auto& m : modes) {
            const QColor tint = skin_test::TintOf(icon, m.mode, QIcon::Off, size);
            EXPECT_TRUE(skin_test::Near(tint, QSkinPalette::TintColor(m.tint), 3))
                << "mode " << m.mode << ": " << skin_test::Name(tint);
        }
    }

    // The open list shows each item's picture before its name.
    ASSERT_TRUE(live_test::Show(m_page, 1200, 700));
    Combo()->setCurrentIndex(0);
    Combo()->showPopup();
    QAbstractItemView* pView = Combo()->view();
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->isVisible(); }));
    const QImage shot = skin_test::Save(pView->grab().toImage(), "tour-list");
    for (int i = 0; i < Combo()->count(); ++i) {
        const QRect item = pView->visualRect(Combo()->model()->index(i, 0));
        const QRect picture(item.left(), item.top(), 24, item.height());
        const QColor ground = shot.pixelColor(item.right() - 2, item.center().y());
        EXPECT_GE(skin_test::CountUnlike(shot, picture, ground), 12)
            << Combo()->itemText(i).toStdString() << " shows its picture; see tour-list.png";
    }
    Combo()->hidePopup();
}

TEST_F(BarTours, StartPauseResumeStopFollowTheTaskAndLockTheSplit)
{
    const int nTask = AddTask("six", 6);
    ASSERT_EQ(m_page.UpdateBarTask(), 0);
    ASSERT_EQ(m_page.SetSplitNum(4), 0);
    Combo()->setCurrentIndex(0);
    {
        page_test::Boxes boxes(m_page);
        Bar()->StopButton()->click();
        EXPECT_EQ(boxes.m_texts, QStringList{"there is no running task/plan"});
    }
    Bar()->StartButton()->click();
    EXPECT_EQ(m_page.TourState(), 0);
    EXPECT_EQ(m_page.LastTaskId(), nTask);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page.PlayerWnd()->GetSplitType() == 6; }))
        << "the task's split reaches the grid";
    EXPECT_EQ(Bar()->GetSplitPos(), 2) << "the slider follows";
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page.PlayerWnd()->IsTourRunning(); }));
    EXPECT_TRUE(Bar()->TaskRunning());
    EXPECT_EQ(Bar()->StartButton()->toolTip(), "Pause");
    EXPECT_TRUE(Bar()->StartButton()->isChecked());
    for (QWidget* pLocked :
         {static_cast<QWidget*>(Bar()->FourButton()), static_cast<QWidget*>(Bar()->SixteenButton()),
          static_cast<QWidget*>(Bar()->SplitSlider()), static_cast<QWidget*>(Bar()->CustomButton()),
          static_cast<QWidget*>(Bar()->SaveTaskButton())})
        EXPECT_FALSE(pLocked->isEnabled()) << pLocked->objectName().toStdString();

    Bar()->StartButton()->click();
    EXPECT_TRUE(Bar()->TaskPaused());
    EXPECT_EQ(Bar()->StartButton()->toolTip(), "Resume");
    EXPECT_FALSE(Bar()->StartButton()->isChecked());
    EXPECT_TRUE(m_page.PlayerWnd()->TourFlag2());
    Bar()->StartButton()->click();
    EXPECT_FALSE(Bar()->TaskPaused());
    EXPECT_EQ(Bar()->StartButton()->toolTip(), "Pause");

    // Picking the task already running changes nothing.
    m_page.OnpBarCurrentTaskChanged(nTask);
    EXPECT_EQ(m_task->GetRunningTaskId(m_page.GetTaskListener()), nTask);

    Bar()->StopButton()->click();
    EXPECT_EQ(m_page.TourState(), -1);
    EXPECT_EQ(Bar()->StartButton()->toolTip(), "start");
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_page.PlayerWnd()->IsTourRunning(); }));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page.PlayerWnd()->GetSplitType() == 4; }))
        << "the page's own split comes back";
    EXPECT_TRUE(Bar()->SplitSlider()->isEnabled());
    Bar()->SixteenButton()->click();
    EXPECT_EQ(m_page.PlayerWnd()->GetSplitType(), 16) << "the slider drives the split again";

    // With no tour running a pick in the combo starts nothing.
    m_page.OnpBarCurrentTaskChanged(nTask);
    EXPECT_LT(m_task->GetRunningTaskId(m_page.GetTaskListener()), 0);
}

TEST_F(BarTours, APlanWithoutTasksIsRefusedAndTheSelectionReturns)
{
    AddTask("one", 1);
    std::list<GXM::SchemeProjectTask> none;
    ASSERT_EQ(m_task->AddProject("empty", &none, 0), 0);
    ASSERT_EQ(m_page.UpdateBarTask(), 0);
    ASSERT_EQ(Combo()->count(), 2);
    Combo()->setCurrentIndex(0);
    QSignalSpy plans(Bar(), &QRealMonitorBar::sgnOnCurrentProjChanged);
    page_test::Boxes boxes(m_page);
    Combo()->setCurrentIndex(1);
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_EQ(plans.count(), 0);
    EXPECT_EQ(boxes.m_texts,
              QStringList{"task empty set in this proj has been deleted already, cannot start this proj."});
}

TEST_F(BarTours, EmptyComboAndDisabledControls)
{
    ASSERT_EQ(m_page.UpdateBarTask(), 0);
    {
        page_test::Boxes boxes(m_page);
        Bar()->StartButton()->click();
        EXPECT_EQ(boxes.m_texts, QStringList{"there is no task/plan"});
    }
    Bar()->SetControlsEnabled(false);
    EXPECT_TRUE(Bar()->FullScreenButton()->isEnabled()) << "full screen stays";
    EXPECT_FALSE(Bar()->SplitSlider()->isEnabled());
    EXPECT_FALSE(Bar()->TVWallButton()->isEnabled());
    Bar()->SetControlsEnabled(true);
    EXPECT_TRUE(Bar()->SplitSlider()->isEnabled());
    Bar()->HideTaskGroup();
    Bar()->HideTVWallGroup();
    Bar()->HideShareVideoButton();
    EXPECT_TRUE(Bar()->TaskGroup()->isHidden());
    EXPECT_TRUE(Bar()->TVWallGroup()->isHidden());
    EXPECT_TRUE(Bar()->ShareVideoButton()->isHidden());
}

}  // namespace

namespace {

TEST(RealMonitorSettings, BaseSettingsTakeSixKnownKeysInFileOrder)
{
    GXM::QRealMonitorCtrl page;
    ASSERT_EQ(page.Init(), 0);
    QTemporaryDir dir;
    const QString strPath = dir.path() + "/Config.xml";
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<Config><BaseSettingInfo><SplitNum>9</SplitNum><AutoAdapt>0</AutoAdapt>"
        "<StreamType>3</StreamType><DblkChage2MainStream>1</DblkChage2MainStream>"
        "<PtzBtnShow>0</PtzBtnShow><InstantPlayback>1</InstantPlayback><PlaybackTime>30</PlaybackTime>"
        "<StreamType>2</StreamType></BaseSettingInfo></Config>");
    file.close();
    EXPECT_FALSE(page.ReadBaseSettings(dir.path() + "/none.xml"));
    EXPECT_TRUE(page.AutoAdapt()) << "a missing file keeps the defaults";
    ASSERT_TRUE(page.ReadBaseSettings(strPath));
    EXPECT_FALSE(page.AutoAdapt());
    EXPECT_EQ(page.StreamType(), 3) << "the seventh known key is not read";
    EXPECT_TRUE(page.DblClickMainStream());
    EXPECT_FALSE(page.PtzBtnShow());
    EXPECT_TRUE(page.InstantPlayback());
    EXPECT_EQ(page.PlayerWnd()->PlaybackTime(), 30);

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<Config><Other><AutoAdapt>1</AutoAdapt></Other></Config>");
    file.close();
    EXPECT_FALSE(page.ReadBaseSettings(strPath));
    EXPECT_FALSE(page.AutoAdapt());
}

TEST_F(BarTours, ReleaseHandsOnTheLastTaskStarted)
{
    QSignalSpy saved(&m_page, &GXM::QRealMonitorCtrl::sgnSaveLastTaskId);
    {
        GXM::QRealMonitorCtrl idle;
        ASSERT_EQ(idle.Init(), 0);
        QSignalSpy none(&idle, &GXM::QRealMonitorCtrl::sgnSaveLastTaskId);
        idle.Release();
        EXPECT_EQ(none.count(), 0) << "no task started, nothing to keep";
    }
    const int nTask = AddTask("kept", 1);
    ASSERT_EQ(m_page.StartTaskById(nTask), 0);
    m_page.Release();
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.at(0).at(0).toInt(), nTask);
}

}  // namespace

namespace {

TEST_F(BarTours, TheServerComingBackRestartsTheRunningTask)
{
    const int nTask = AddTask("back", 4);
    ASSERT_EQ(m_page.UpdateBarTask(), 0);
    QSignalSpy notices(&m_page, &GXM::QRealMonitorCtrl::sgnNotice);
    EXPECT_EQ(m_page.Enable(), 0);
    EXPECT_EQ(notices.count(), 0) << "not disabled: nothing to do";
    ASSERT_EQ(m_page.StartTaskById(nTask), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page.PlayerWnd()->IsTourRunning(); }));
    ASSERT_EQ(m_page.Disable(), 0);
    ASSERT_EQ(m_page.Disable(), 0);
    EXPECT_TRUE(m_page.IsDisabled());
    EXPECT_FALSE(Bar()->SplitSlider()->isEnabled());
    EXPECT_TRUE(Bar()->FullScreenButton()->isEnabled());
    // The restart lays the task out again: a split other than the task's shows it.
    m_page.PlayerWnd()->SetSplitNum(1);
    EXPECT_EQ(m_page.Enable(), 0);
    EXPECT_FALSE(m_page.IsDisabled());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page.PlayerWnd()->GetSplitType() == 4; }));
    EXPECT_EQ(m_task->GetRunningTaskId(m_page.GetTaskListener()), nTask);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), "Succeed to reconnect CMS");
}

}  // namespace
