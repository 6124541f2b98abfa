// The e-map's TV-matrix window: the task control made on the first complete
// Init, the forwards, the tree pane's width and the maximise switch.
#include "QEmapTVMatrixWndTest.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"

using namespace GXM;
using guitest::FakeTVMatrixTask;

namespace {

TEST(QEmapTVMatrixWnd, ForwardsToTheTaskControlOnceItExists)
{
    FakeTVMatrixTask* pTask = nullptr;
    QEmapTVMatrixWnd::SetTaskFactory([&](QWidget* pParent, int nMode) {
        pTask = new FakeTVMatrixTask(pParent, nMode);
        return pTask;
    });
    QEmapTVMatrixWnd wnd;
    EXPECT_EQ(QSize(913, 529), wnd.size());
    // Without a control: the stated answers.
    EXPECT_EQ(0, wnd.ShowTVWall({1, 2}));
    EXPECT_EQ(-1, wnd.SetModuleText(1, "x"));
    wnd.SelectTVWall(0);
    wnd.Release();
    int a = 1;
    void* cores[9] = {&a, &a, &a, &a, nullptr, &a, &a, &a, &a};
    wnd.Init(cores, 5);
    EXPECT_EQ(nullptr, pTask);
    cores[4] = &a;
    wnd.Init(cores, 5);
    ASSERT_NE(nullptr, pTask);
    EXPECT_EQ(1, pTask->m_nMode);
    EXPECT_EQ(&wnd, pTask->parentWidget());
    wnd.Init(cores, 6);  // the same control again
    EXPECT_EQ(7, wnd.ShowTVWall({1, 2, 3}));
    wnd.SelectTVWall(2);
    EXPECT_EQ(3, wnd.SetModuleText(4, "wall"));
    wnd.Release();
    wnd.show();
    wnd.CloseWnd();
    EXPECT_FALSE(wnd.isVisible());
    EXPECT_EQ(QStringList({"init 5", "init 6", "show 3", "select 2", "text 4 wall", "release", "close cell"}),
              pTask->m_calls);
    // The control fills the window under the title bar.
    wnd.show();
    wnd.resize(1000, 600);
    EXPECT_EQ(1000, pTask->width());
    EXPECT_EQ(600, pTask->geometry().bottom() + 1);

    // The tree pane widens the window by 192 and back.
    pTask->m_calls.clear();
    const QSize before = wnd.size();
    pTask->Toggle(true);
    EXPECT_EQ(before.width() + 192, wnd.width());
    pTask->Toggle(false);
    EXPECT_EQ(before, wnd.size());
    EXPECT_EQ(QStringList({"tree 1", "tree 0"}), pTask->m_calls);

    // The title's close button closes the preview's video with the window.
    pTask->m_calls.clear();
    wnd.show();
    wnd.findChild<QPushButton*>("m_btnClose")->click();
    EXPECT_FALSE(wnd.isVisible());
    EXPECT_EQ(QStringList({"close cell"}), pTask->m_calls);
    QEmapTVMatrixWnd::SetTaskFactory(nullptr);
}

TEST(QEmapTVMatrixWnd, MaximiseSwitch)
{
    const struct {
        bool bMaximised;
        QRect area;
        QRect expected;
    } cases[] = {
        {false, QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024)},
        {false, QRect(100, 40, 1280, 984), QRect(0, 0, 1280, 984)},
        {true, QRect(0, 0, 1280, 1024), QRect(183, 247, 913, 529)},
        {true, QRect(10, 20, 1280, 1024), QRect(193, 267, 913, 529)},
        {true, QRect(0, 0, 800, 600), QRect(0, 0, 913, 529)},
        {true, QRect(5, 5, 913, 529), QRect(5, 5, 913, 529)},
        {true, QRect(5, 5, 912, 600), QRect(5, 5, 913, 529)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, QEmapTVMatrixWnd::SwitchGeometry(c.bMaximised, c.area));
    QEmapTVMatrixWnd wnd;
    EXPECT_FALSE(wnd.IsMaximised());
    wnd.OnBtnMax();
    EXPECT_TRUE(wnd.IsMaximised());
    EXPECT_EQ(QString("Normal"), wnd.findChild<QWidget*>("m_btnMax")->toolTip());
    wnd.OnBtnMax();
    EXPECT_EQ(QSize(913, 529), wnd.size());
    EXPECT_EQ(QString("Max"), wnd.findChild<QWidget*>("m_btnMax")->toolTip());
}

}  // namespace
