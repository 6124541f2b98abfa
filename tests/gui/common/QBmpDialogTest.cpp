/*
 * Drives a picture-framed dialog with synthetic mouse input and checks its mask, border zones,
 * dragging and resizing. A drag is a QTest press followed by Move, which sends a mouse move for a
 * global point, so the expected geometry is the starting one plus the pointer's offset from the
 * press. Limits come from the primary screen's available area, not from fixed numbers. sendEvent
 * delivers at once, so the geometry can be read on the next line.
 */
#include "GuiTestSupport.h"

#include "gui/common/QBmpDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {
QRect Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}
// The local point is worked out at the time of the call, so it follows a dialog that earlier moves
// have shifted.
void Move(QWidget* pWidget, const QPoint& global)
{
    QMouseEvent event(QEvent::MouseMove, pWidget->mapFromGlobal(global), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &event);
}
}  // namespace

TEST(QBmpDialogTest, BackgroundChildAndFrameMask)
{
    guitest::ProgramDir dir;
    QBmpDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_NE(dialog.Background(), nullptr);
    EXPECT_EQ(dialog.Background()->objectName(), "bg");
    EXPECT_EQ(dialog.Background()->geometry(), QRect(0, 0, 300, 200));
    // Our frame picture has rounded corners.
    EXPECT_FALSE(dialog.mask().isEmpty());
    EXPECT_FALSE(dialog.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(299, 199)));
    EXPECT_TRUE(dialog.mask().contains(QPoint(150, 100)));
    EXPECT_EQ(dialog.minimumSize(), QSize(100, 100));
}

TEST(QBmpDialogTest, WithoutTheFramePictureStaysRectangular)
{
    guitest::ProgramDir dir(false);
    QBmpDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    EXPECT_TRUE(dialog.mask().isEmpty());
}

TEST(QBmpDialogTest, BorderZones)
{
    QBmpDialog dialog;
    dialog.resize(200, 100);
    // The border is six pixels deep: in a width of 200, x = 5 is still left (0) and 194 = 200 - 6
    // is already right (1), while 6 and 193 are inside (-1). Corners have codes of their own, 4 to
    // 7, which win over the edges meeting there.
    const struct {
        QPoint pos;
        int nZone;
    } rows[] = {{{100, 50}, -1}, {{5, 50}, 0}, {{6, 50}, -1}, {{194, 50}, 1}, {{193, 50}, -1}, {{100, 0}, 2},
                {{100, 94}, 3},  {{2, 2}, 4},  {{198, 2}, 5}, {{2, 98}, 6},   {{198, 98}, 7}};
    for (const auto& row : rows)
        EXPECT_EQ(dialog.BorderZone(row.pos), row.nZone) << row.pos.x() << "," << row.pos.y();
}

TEST(QBmpDialogTest, DragIsClampedFiveInsideTheWorkArea)
{
    QBmpDialog dialog;
    dialog.setGeometry(200, 200, 300, 200);
    dialog.show();
    const QRect area = Area();
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // Taken while the dialog is still at its start, so later targets do not depend on where the
    // dialog has got to.
    const QPoint press = dialog.mapToGlobal(QPoint(50, 50));
    Move(&dialog, press + QPoint(-5000, 0));
    // With a work area starting at 0, x becomes 4 - 299 = -295 instead of the requested -4800.
    EXPECT_EQ(dialog.x() + dialog.width() - 1, area.left() + 4);  // right edge 5 px inside the left edge
    Move(&dialog, press + QPoint(0, 5000));
    EXPECT_EQ(dialog.y(), area.bottom() - 5);
    // The position follows from the press point, not from the clamped steps before: 200 + 1 on
    // both axes.
    Move(&dialog, press + QPoint(1, 1));
    EXPECT_EQ(dialog.pos(), QPoint(201, 201));  // no threshold
    QTest::mouseRelease(&dialog, Qt::LeftButton);
}

TEST(QBmpDialogTest, RightPressNeitherMovesNorResizes)
{
    QBmpDialog dialog;
    dialog.SetResizable(true);
    dialog.setGeometry(200, 200, 300, 200);
    dialog.show();
    QTest::mousePress(&dialog, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // Move reports the left button as held, so it is the right press that must keep the dialog
    // from starting a drag.
    Move(&dialog, dialog.mapToGlobal(QPoint(90, 90)));
    EXPECT_EQ(dialog.geometry(), QRect(200, 200, 300, 200));
}

TEST(QBmpDialogTest, NotResizableMovesFromTheBorder)
{
    QBmpDialog dialog;
    dialog.setGeometry(200, 200, 300, 200);
    dialog.show();
    QMouseEvent hover(QEvent::MouseMove, QPoint(298, 100), dialog.mapToGlobal(QPoint(298, 100)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &hover);
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(298, 100));
    // The target is mapped before the dialog moves: 308 - 298 = 10 pixels right, so x goes from
    // 200 to 210 and the width stays 300.
    Move(&dialog, dialog.mapToGlobal(QPoint(308, 100)));
    EXPECT_EQ(dialog.geometry(), QRect(210, 200, 300, 200));
}

TEST(QBmpDialogTest, ResizingByTheBorders)
{
    const QRect area = Area();
    QBmpDialog dialog;
    dialog.SetResizable(true);
    dialog.setGeometry(200, 200, 300, 200);
    dialog.show();
    // Right edge dragged beyond the work area stops 5 px inside.
    QMouseEvent hover(QEvent::MouseMove, QPoint(298, 100), dialog.mapToGlobal(QPoint(298, 100)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &hover);
    EXPECT_EQ(dialog.cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(298, 100));
    Move(&dialog, QPoint(area.right() + 500, 300));
    EXPECT_EQ(dialog.geometry().left() + dialog.width(), area.right() - 5);
    QTest::mouseRelease(&dialog, Qt::LeftButton);
    // Left edge dragged right until less than 101 px would remain: the left edge stays, 100 wide.
    EXPECT_EQ(dialog.ResizedGeometry(0, QPoint(dialog.geometry().right() - 50, 300)),
              QRect(dialog.x(), dialog.y(), 100, dialog.height()));
    // Bottom-left corner moves both of its edges.
    const QRect g = dialog.geometry();
    // The pointer's row counts as the first one below the dialog: with top 200 and height 200,
    // bottom() is 399, the pointer is at 430 and the new height is 430 - 200 = 230.
    EXPECT_EQ(dialog.ResizedGeometry(6, QPoint(g.left() - 20, g.bottom() + 31)),
              QRect(g.left() - 20, g.top(), g.width() + 20, g.height() + 30));
}
