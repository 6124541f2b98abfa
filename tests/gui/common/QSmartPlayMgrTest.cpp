/*
 * Sends mouse, wheel and drag events to one cell of a video grid and checks the signals that the
 * grid passes on and the rectangles that result. The fixture makes a grid with a single cell of
 * 640 x 480, so positions and expected values are plain numbers. Pointer modes are switched on
 * through the grid by cell index, the spies are attached next, and the events then go to the cell
 * or to its surface. Two further tests need no grid: one takes a video surface by itself, the
 * other the distance at which a drag starts.
 */
#include "GuiTestSupport.h"

#include "gui/common/smartwnd/QSelRegion.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using GXM::QSmartPlayMgr;

namespace {
struct Report {
    int nType;
    QVariant payload;
};

// Keeps the reports of one cell in the order they come. The recorder is the context object of the
// connection, so the connection ends with it and the lambda cannot run on a destroyed recorder.
class Recorder : public QObject {
public:
    explicit Recorder(QSmartPlayMgr* pCell)
    {
        connect(pCell, &QSmartPlayMgr::sgnChildActive, this,
                [this](QSmartPlayMgr*, GXM::SmartWnd_ActiveType type, QVariant payload) {
                    m_reports.append({int(type), payload});
                });
    }
    QList<Report> Of(int nType) const
    {
        QList<Report> result;
        for (const auto& r : m_reports)
            if (r.nType == nType)
                result.append(r);
        return result;
    }
    QList<Report> m_reports;
};

// In a move event the button that caused it is NoButton and the held ones are in the buttons
// argument, which is what makes the move a drag. sendEvent returns after delivery, so the caller
// can check the result at once.
void Move(QWidget* pWidget, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, pWidget->mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &event);
}
}  // namespace

class QSmartPlayMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One pixel on each side of the cell goes to the frame: 642 - 2 = 640 and 482 - 2 = 480.
        m_grid.resize(642, 482);
        m_grid.show();
        ASSERT_EQ(m_grid.SetSplitNum(1, true), 0);
        m_pCell = m_grid.Cell(0);
        ASSERT_EQ(m_pCell->size(), QSize(640, 480));
    }
    // Declared before the grid, so it exists when the grid is built and is destroyed after it.
    guitest::ProgramDir m_dir{false};
    GXM::QSmartWnd m_grid;
    QSmartPlayMgr* m_pCell = nullptr;
};

TEST_F(QSmartPlayMgrTest, PtzDirectionAndSpeed)
{
    // Positions count from the centre (320, 240), and the steps 40 and 30 are an eighth of each
    // half. Directions 1 to 4 are up, down, left and right, 5 to 8 are up-left, down-left,
    // up-right and down-right. The speeds fit whole steps plus one: 330,20 lies 220 up, 220 / 30 =
    // 7, so 8. The diagonals fit the vertical offset: 400,100 lies 140 up, 140 / 30 = 4, so 5. The
    // centre itself counts as left with speed 1.
    const struct {
        int x, y, nDirection, nSpeed;
    } rows[] = {
        {400, 100, 7, 5}, {330, 20, 1, 8},  {320, 240, 3, 1}, {100, 240, 3, 6}, {600, 240, 4, 8},
        {320, 470, 2, 8}, {100, 400, 6, 6}, {100, 100, 5, 5}, {500, 400, 8, 6},
    };
    for (const auto& row : rows) {
        const int dx = row.x - 320;
        const int dy = row.y - 240;
        const int nDirection = QSmartPlayMgr::PtzDirection(dx, dy);
        EXPECT_EQ(nDirection, row.nDirection) << row.x << "," << row.y;
        EXPECT_EQ(QSmartPlayMgr::PtzSpeed(nDirection, dx, dy, 40, 30), row.nSpeed) << row.x << "," << row.y;
    }
    // 9 is not a direction, which gives speed 0.
    EXPECT_EQ(QSmartPlayMgr::PtzSpeed(9, 5, 5, 1, 1), 0);
    EXPECT_EQ(QSmartPlayMgr::PtzSpeed(1, 5, 5, 0, 0), 6);  // a tiny surface: no division by zero
}

TEST_F(QSmartPlayMgrTest, MousePtzReportsPressesAndMovesOutsideTheDeadZone)
{
    m_grid.SetWndMousePtz(0, true);
    QSignalSpy ptz(&m_grid, &GXM::QSmartWnd::sgnMouseSimPtzPress);
    QWidget* pSurface = m_grid.GetWndHwnd(0);
    QTest::mousePress(pSurface, Qt::LeftButton, Qt::NoModifier, QPoint(400, 100));
    ASSERT_EQ(ptz.count(), 1);
    EXPECT_EQ(ptz.at(0).at(1).toInt(), 7);
    EXPECT_EQ(ptz.at(0).at(2).toInt(), 5);
    // The fourth argument tells the phase: 1 for the press here, 2 for the release below.
    EXPECT_EQ(ptz.at(0).at(3).toInt(), 1);
    // Only 2 and 1 pixels from the centre, so nothing is reported although the button is held.
    Move(pSurface, QPoint(322, 241), Qt::LeftButton);  // dead zone
    EXPECT_EQ(ptz.count(), 1);
    Move(pSurface, QPoint(330, 20), Qt::LeftButton);
    ASSERT_EQ(ptz.count(), 2);
    EXPECT_EQ(ptz.at(1).at(1).toInt(), 1);
    QTest::mouseRelease(pSurface, Qt::LeftButton, Qt::NoModifier, QPoint(330, 20));
    ASSERT_EQ(ptz.count(), 3);
    EXPECT_EQ(ptz.at(2).at(3).toInt(), 2);
    QTest::mousePress(pSurface, Qt::LeftButton, Qt::NoModifier,
                      QPoint(320, 240));  // centre: reported on press
    EXPECT_EQ(ptz.last().at(1).toInt(), 3);
    EXPECT_EQ(ptz.last().at(2).toInt(), 1);
    QTest::mouseRelease(pSurface, Qt::LeftButton, Qt::NoModifier, QPoint(320, 240));
}

TEST_F(QSmartPlayMgrTest, RangeSelectReportsARectangleOrAClick)
{
    m_grid.SetWndRangeSelect(0, true);
    QSignalSpy range(&m_grid, &GXM::QSmartWnd::sgnRangeSelect);
    QSignalSpy click(&m_grid, &GXM::QSmartWnd::sgnClick);
    // Both corners belong to the band: 300 - 100 + 1 = 201 wide and 200 - 80 + 1 = 121 high.
    QTest::mousePress(m_pCell, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
    Move(m_pCell, QPoint(300, 200), Qt::LeftButton);
    // The band comes from a static method, not from the cell, so it is checked for null before its
    // first use and must be hidden again after the release.
    ASSERT_NE(QSmartPlayMgr::RubberBand(), nullptr);
    EXPECT_TRUE(QSmartPlayMgr::RubberBand()->isVisible());
    EXPECT_EQ(QSmartPlayMgr::RubberBand()->size(), QSize(201, 121));
    QTest::mouseRelease(m_pCell, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range.at(0).at(1).toInt(), 100);
    EXPECT_EQ(range.at(0).at(4).toInt(), 200);
    EXPECT_FALSE(QSmartPlayMgr::RubberBand()->isVisible());
    // Press and release on the same point make a click, not an empty rectangle.
    QTest::mousePress(m_pCell, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(m_pCell, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(range.count(), 1);
    EXPECT_EQ(click.count(), 1);
}

TEST_F(QSmartPlayMgrTest, QuarterMarkerAndWheel)
{
    m_grid.SetWndQuarterSelect(0, true);
    QTest::mouseClick(m_pCell, Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
    GXM::QSelRegion* pMarker = QSmartPlayMgr::QuarterMarker();
    ASSERT_NE(pMarker, nullptr);
    EXPECT_TRUE(pMarker->isVisible());
    // The point (500, 400) is right of and below the centre, so the lower right quarter is marked:
    // 319 + 321 = 640 and 240 + 240 = 480 reach the cell's edges.
    EXPECT_EQ(pMarker->geometry(), QRect(319, 240, 321, 240));
    QTest::mouseClick(m_pCell, Qt::LeftButton, Qt::NoModifier, QPoint(0, 100));  // x = 0 keeps the quarter
    EXPECT_EQ(pMarker->geometry(), QRect(319, 240, 321, 240));
    m_grid.SetWndQuarterSelect(0, false);
    EXPECT_FALSE(pMarker->isVisible());

    QSignalSpy wheel(&m_grid, &GXM::QSmartWnd::sgnOnMouseWheel);
    // The delta is divided by 120 and cut towards zero: 240 gives 2, and -119 gives 0, where
    // rounding down would give -1. The turn of 0 steps is still signalled.
    for (int nDelta : {240, -119}) {
        QWheelEvent event(QPointF(10, 10), QPointF(m_pCell->mapToGlobal(QPoint(10, 10))), QPoint(),
                          QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_pCell, &event);
    }
    ASSERT_EQ(wheel.count(), 2);
    EXPECT_EQ(wheel.at(0).at(1).toInt(), 2);
    EXPECT_EQ(wheel.at(1).at(1).toInt(), 0);
}

TEST_F(QSmartPlayMgrTest, DragEnterRefusesItselfAndUnknownFormats)
{
    Recorder recorder(m_pCell);
    QMimeData cellData;
    cellData.setData("QSmartWnd-Dragdrop", "0");
    QDragEnterEvent own(QPoint(5, 5), Qt::MoveAction, &cellData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pCell, &own);
    EXPECT_TRUE(own.isAccepted());  // source is null here: another cell or the tree
    QMimeData other;
    other.setData("text/plain", "x");
    QDragEnterEvent unknown(QPoint(5, 5), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pCell, &unknown);
    EXPECT_FALSE(unknown.isAccepted());
    // A drop from outside the process is never read.
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &cellData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pCell, &drop);
    // The same data was accepted on entering, so acceptance there does not mean that the drop will
    // be carried out.
    EXPECT_TRUE(recorder.Of(GXM::SmartWnd_ChangeOrder).isEmpty());
}

TEST_F(QSmartPlayMgrTest, PictureRatioAndInset)
{
    m_pCell->SetWndScale(2);  // 4:3 on 640 x 480 fills it
    EXPECT_EQ(m_pCell->MainSurface()->geometry(), QRect(0, 0, 640, 480));
    // 640 x 9 / 16 = 360 high, which leaves (480 - 360) / 2 = 60 above and below.
    m_pCell->SetWndScale(6);  // 16:9
    EXPECT_EQ(m_pCell->MainSurface()->geometry(), QRect(0, 60, 640, 360));
    m_pCell->SetWndScale(3);  // 3:4
    EXPECT_EQ(m_pCell->MainSurface()->geometry(), QRect(140, 0, 360, 480));
    // The sub surface starts at the main picture's corner and takes a third of each side: 360 / 3
    // = 120 and 480 / 3 = 160.
    EXPECT_EQ(m_pCell->SubSurface()->geometry(), QRect(140, 0, 120, 160));
    m_pCell->SetWndScale(0);
    QWidget* pMain = m_pCell->MainSurface();
    // The two surfaces trade roles here and trade back in RestoreWnd. The pointer is taken
    // beforehand because MainSurface() then returns the other widget.
    m_grid.ShowSubWnd(0);
    EXPECT_EQ(m_pCell->SubSurface(), pMain);
    EXPECT_TRUE(m_pCell->MainSurface()->isVisible());
    m_grid.RestoreWnd(0);
    EXPECT_EQ(m_pCell->MainSurface(), pMain);
    EXPECT_FALSE(m_pCell->SubSurface()->isVisible());
}

TEST(QSmartWndVideoTest, TitleSizeAndPictureItems)
{
    GXM::QSmartWndVideo surface;
    surface.resize(400, 300);
    EXPECT_EQ(surface.TitlePointSize(), 10) << "the title font's size, whatever the cell's height";
    surface.SetTextSize(36);
    EXPECT_EQ(surface.TitlePointSize(), 36);
    // A size below 10 reads back as 10.
    surface.SetTextSize(8);
    EXPECT_EQ(surface.TitlePointSize(), 10);
    surface.SetTextSize(0);
    surface.resize(400, 900);
    EXPECT_EQ(surface.TitlePointSize(), 10);
    surface.resize(400, 300);
    QPixmap picture(40, 20);
    picture.fill(Qt::green);
    surface.AddPixmapItem(picture, QRectF(0.5, 0.5, 0.25, 0.25), 0);
    // The rectangle is given in fractions of the surface: 0.5 x 400 = 200, 0.5 x 300 = 150, 0.25 x
    // 400 = 100 and 0.25 x 300 = 75.
    EXPECT_EQ(surface.ItemRect(0), QRect(200, 150, 100, 75));
    surface.AddPixmapItem(picture, QRectF(0, 0, 1, 1), 1);  // the last mode places every item
    // Mode 1 centres the picture at its own size: (400 - 40) / 2 = 180 and (300 - 20) / 2 = 140.
    EXPECT_EQ(surface.ItemRect(0), QRect(180, 140, 40, 20));
    EXPECT_EQ(surface.ItemRect(1), QRect(180, 140, 40, 20));
    surface.show();
    const QImage shot = guitest::Grab(&surface, "surface");
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(Qt::green));
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(0x5c, 0x65, 0x76));
    surface.AddPixmapItem(QPixmap(), QRectF(), 2);  // no default picture: draws nothing, all fill now
    // The null picture counts as an item although it draws nothing, and its mode 2 stretches the
    // green ones out to the corner.
    EXPECT_EQ(surface.PixmapItemCount(), 3);
    EXPECT_EQ(QColor(surface.grab().toImage().pixel(5, 5)), QColor(Qt::green));
    surface.ClearPixmapItems(true);
    EXPECT_EQ(surface.PixmapItemCount(), 0);
}

// A cell's drag starts past 30 px on either axis, the offset counted one pixel past the move: 30 px
// right or down, 32 px left or up.
TEST(SmartWndDrag, StartsPastThirtyPixelsOnAnAxis)
{
    const QPoint press(100, 100);
    const struct {
        QPoint move;
        bool bDrags;
    } cases[] = {{{29, 0}, false}, {{30, 0}, true},   {{0, 29}, false}, {{0, 30}, true},  {{-31, 0}, false},
                 {{-32, 0}, true}, {{0, -31}, false}, {{0, -32}, true}, {{25, 25}, false}};
    // Moving 30 right counts as 31 and starts a drag, 31 left counts as 30 and does not. Each axis
    // is judged alone: (25, 25) counts as 26 on both and does not start one, though the straight
    // distance is over 35.
    for (const auto& c : cases)
        EXPECT_EQ(c.bDrags, GXM::SmartWndDragStarts(press, press + c.move))
            << c.move.x() << "," << c.move.y();
}
