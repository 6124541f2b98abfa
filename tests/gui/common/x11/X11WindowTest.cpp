/*
 * Drives real top-level windows on an X server and checks where they end up and what the screen
 * shows, by position and by pixel. The tests show a window, wait until it stands where it was put,
 * then send it mouse moves or let its own timers run. g_bHaveX is set by the suite's main before
 * the tests start, and SetUp reads it to decide whether a test runs or is skipped. Screen grabs
 * the display itself rather than the widget, so masks and windows lying behind are part of what is
 * checked.
 */
#include "../GuiTestSupport.h"

#include "gui/common/QBmpDialog.h"
#include "gui/common/QDlgSkin.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

extern bool g_bHaveX;

namespace {
// sendEvent delivers the move synchronously, so the widget's handler has run when this returns.
// The real pointer stays where it is.
void SendMove(QWidget* pWidget, const QPoint& global, Qt::MouseButtons buttons)
{
    // NoButton is the cause and the held button goes in the next argument, which is how Qt
    // describes a move during a drag.
    QMouseEvent event(QEvent::MouseMove, pWidget->mapFromGlobal(global), global, Qt::NoButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &event);
}

// The positions a widget was moved to, in order.
class MoveLog : public QObject {
public:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Move)
            seen.append(static_cast<QMoveEvent*>(pEvent)->pos());
        // False lets the event go on to the widget, so logging does not change how the window
        // behaves.
        return false;
    }
    QList<QPoint> seen;
};

// Both conditions have to hold in the same poll: a widget that is still hidden already reports the
// position it was given.
bool ShownAt(QWidget* pWidget, const QPoint& pos)
{
    return guitest::WaitFor([&]() { return pWidget->isVisible() && pWidget->pos() == pos; }, 30000);
}

// Takes rect in screen coordinates, as window id 0 stands for the whole screen. The artefact
// folder is made here, so callers can save the image without looking after it.
QImage Screen(const QRect& rect)
{
    QDir().mkpath(KVA_ARTEFACT_DIR);
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage();
}
}  // namespace

class X11WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp and keeps the test body from running, so the platform check is
        // reached only with a server.
        if (!g_bHaveX)
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    }
    guitest::ProgramDir m_dir{true};
};

TEST_F(X11WindowTest, PopupDragStopsFivePixelsInside)
{
    QBmpDialog dialog;
    dialog.setGeometry(300, 300, 300, 200);
    dialog.show();
    ASSERT_TRUE(ShownAt(&dialog, QPoint(300, 300)));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The grip is fixed in screen coordinates before the window moves, and one press serves all
    // four rows. Each expected position therefore counts from the start at 300, 300 and not from
    // the row before.
    const QPoint grip = dialog.mapToGlobal(QPoint(60, 60));
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    const struct {
        QPoint delta;
        // QRect's right() and bottom() are the last column and row inside. On an area of 1280 by
        // 1024 from 0, 0 the rows give x = 0 - 300 + 5 = -295, x = 1279 - 5 = 1274, y = 0 - 200 +
        // 5 = -195 and y = 1023 - 5 = 1018.
        QPoint expected;
    } rows[] = {
        {QPoint(-3000, 0), QPoint(area.left() - 300 + 5, 300)},
        {QPoint(3000, 0), QPoint(area.right() - 5, 300)},
        {QPoint(0, -3000), QPoint(300, area.top() - 200 + 5)},
        {QPoint(0, 3000), QPoint(300, area.bottom() - 5)},
    };
    for (const auto& row : rows) {
        SendMove(&dialog, grip + row.delta, Qt::LeftButton);
        EXPECT_TRUE(ShownAt(&dialog, row.expected))
            << row.expected.x() << "," << row.expected.y() << " got " << dialog.x() << "," << dialog.y();
        // The widget and its QWindow each hold a position, and both have to arrive.
        EXPECT_TRUE(guitest::WaitFor([&]() { return dialog.windowHandle()->position() == row.expected; }));
    }
    QTest::mouseRelease(&dialog, Qt::LeftButton);
}

TEST_F(X11WindowTest, SkinnedWindowIgnoresSmallDrags)
{
    GXM::QDlgSkin dialog;
    dialog.SetDragTarget(&dialog, true);
    dialog.setGeometry(200, 200, 320, 200);
    dialog.show();
    ASSERT_TRUE(ShownAt(&dialog, QPoint(200, 200)));
    const QPoint grip = dialog.mapToGlobal(QPoint(40, 40));
    MoveLog moves;
    // Installed once the window stands at 200, 200, so the moves made while showing it are not
    // logged.
    dialog.installEventFilter(&moves);
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // Seven pixels on both axes make a longer way than the nine on one axis below, yet only the
    // nine may move the window: the limit is on each axis, not on the distance.
    SendMove(&dialog, grip + QPoint(7, 7), Qt::LeftButton);
    // Read at once, so a move that arrives late would not show here; the log checked at the end
    // catches that one.
    EXPECT_EQ(dialog.pos(), QPoint(200, 200));
    SendMove(&dialog, grip + QPoint(9, 0), Qt::LeftButton);
    // The window follows by the full nine pixels, 200 + 9 = 209, not just by the part beyond the
    // limit.
    EXPECT_TRUE(ShownAt(&dialog, QPoint(209, 200)));
    // Moves arrive in order: the first one seen is the larger drag's.
    ASSERT_FALSE(moves.seen.isEmpty());
    EXPECT_EQ(moves.seen.first(), QPoint(209, 200)) << "the small drag moved the window";
    QTest::mouseRelease(&dialog, Qt::LeftButton);
}

TEST_F(X11WindowTest, MaskedCornersShowWhatIsBehind)
{
    QBmpDialog dialog;
    dialog.setStyleSheet("QWidget#bg { background-color: #e5484d; }");
    dialog.setGeometry(400, 400, 240, 160);
    dialog.show();
    ASSERT_TRUE(ShownAt(&dialog, QPoint(400, 400)));
    QImage shot;
    // A visible window need not be painted yet, so the screen is grabbed again until the centre
    // has the fill colour. shot keeps the grab that matched, and the checks below read that one.
    ASSERT_TRUE(guitest::WaitFor([&]() {
        shot = Screen(QRect(400, 400, 240, 160));
        return guitest::Near(shot.pixel(120, 80), QColor(0xe5, 0x48, 0x4d), 8);
    }));
    shot.save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/x11-masked-popup.png"));
    // The root window of Xvfb -br is black: the cut corners show it.
    EXPECT_TRUE(guitest::Near(shot.pixel(0, 0), Qt::black, 8));
    EXPECT_TRUE(guitest::Near(shot.pixel(239, 159), Qt::black, 8));
    // Ten pixels in from the left at half height the fill is still there: the mask takes the
    // corners, not the whole side.
    EXPECT_TRUE(guitest::Near(shot.pixel(10, 80), QColor(0xe5, 0x48, 0x4d), 8));
}

TEST_F(X11WindowTest, ToastSlidesInFivePixelStepsAndEndsHidden)
{
    QCursor::setPos(QPoint(5, 5));
    GXM::QNotifyDlg toast;
    toast.AddNotifyText("disk full on recorder 2");
    toast.show();
    const int nBase = toast.BaseLine();
    QList<int> heights;
    // Follow the real window while it rises.
    ASSERT_TRUE(guitest::WaitFor([&]() {
        // Without a window handle the base line stands in for the position, which counts as raised
        // by 0.
        const int nY = toast.windowHandle() != nullptr ? toast.windowHandle()->position().y() : nBase;
        const int nRaised = nBase - nY;
        // Only changes are kept, so several polls within one step add a single entry.
        if (heights.isEmpty() || heights.last() != nRaised)
            heights.append(nRaised);
        return toast.HoldCount() > 0;
    }));
    ASSERT_TRUE(guitest::WaitFor([&]() { return toast.windowHandle()->position().y() == nBase - 171; }));
    // Polling can miss steps, so a difference may be any multiple of five, such as 10. The final
    // height of 171 is let through by itself, since the step from 170 is only 1.
    for (int i = 1; i < heights.size(); ++i)
        EXPECT_EQ((heights[i] - heights[i - 1]) % 5 == 0 || heights[i] == 171, true) << heights[i];
    const QImage shot = Screen(toast.frameGeometry());
    shot.save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/x11-toast.png"));
    EXPECT_TRUE(guitest::Near(shot.pixel(170, 120), QColor("#1e1f22"), 8));
    // Nothing here closes the toast: it has to hide on its own, and its timer must have stopped by
    // then.
    EXPECT_TRUE(guitest::WaitFor([&]() { return !toast.isVisible(); }, 60000));
    EXPECT_FALSE(toast.IsTimerRunning());
}

TEST_F(X11WindowTest, APagesNoticeRisesOnTheScreenThroughTheProgramsServices)
{
    QCursor::setPos(QPoint(5, 5));
    auto pServices = std::make_shared<GXM::QProgramPageServices>();
    QWidget page;
    page.setGeometry(100, 100, 400, 300);
    GXM::AttachPageServices(&page, pServices);
    // The panel gets no services of its own, so PageServicesOf has to find those attached to its
    // parent page.
    auto* pPanel = new QWidget(&page);
    page.show();
    ASSERT_TRUE(ShownAt(&page, QPoint(100, 100)));
    // As the PTZ panel inside a page tells of a lock.
    GXM::PageServicesOf(pPanel).Notify("PTZ is locked by user: alice");
    // Read straight after Notify without waiting: the window must exist by then, though its rise
    // takes longer.
    GXM::QNotifyDlg* pNotice = pServices->NoticeWindow();
    ASSERT_NE(nullptr, pNotice);
    // Fully raised means that the window's top is its own height above the base line.
    ASSERT_TRUE(guitest::WaitFor([&]() {
        return pNotice->isVisible() && pNotice->windowHandle() != nullptr && pNotice->HoldCount() > 0 &&
               pNotice->windowHandle()->position().y() == pNotice->BaseLine() - pNotice->height();
    })) << "visible "
        << pNotice->isVisible() << ", raised " << pNotice->RaisedHeight();
    EXPECT_EQ("PTZ is locked by user: alice", pNotice->CurrentText());
    const QImage shot = Screen(pNotice->frameGeometry());
    shot.save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/x11-page-notice.png"));
    // The notice window's own background, not the empty screen behind it.
    EXPECT_TRUE(guitest::Near(shot.pixel(170, 120), QColor("#1e1f22"), 8));
}
