// Wall pictures: the rectangles a thumbnail paints for screens and their
// windows, the tile's delete, rename and markers, and the step delegate's
// hit test.
#include "TVWallSimFixture.h"

#include <QSignalSpy>
#include <QStandardItemModel>

#include "gui/common/QCommonCtrl/QZRLineEdit.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"

namespace {

using namespace tvwall_test;

// The four numbers are percentages of the whole picture, not pixels: on the 120 by 90 button
// below, a left of 50 lands at x 60 and a height of 50 is 45 pixels.
TVWallScreen Screen(float l, float t, float w, float h)
{
    TVWallScreen s;
    s.left = l;
    s.top = t;
    s.width = w;
    s.height = h;
    return s;
}

// Mode 0 splits the screen into an even grid and mode 1 takes free windows. The count alone places
// no free window; the caller fills in their rectangles.
BandOprTaskInfo Band(int nCount, int nMode)
{
    BandOprTaskInfo b;
    b.windowCount = nCount;
    b.mode = nMode;
    return b;
}

// A new layout leaves the picture state at 3, and the rectangles are worked out by the first
// paint. The grab forces that paint without showing the button, so Rects() must be read after it.
std::vector<QRectF> RectsOf(const TVWallScreenMap& screens, const BandOprTaskMap& windows)
{
    QThumbnailButton button;
    button.resize(120, 90);
    button.SetWndLayout(screens, windows);
    EXPECT_EQ(3, button.PictureState());
    button.grab();
    EXPECT_EQ(-1, button.PictureState()) << "computed once per layout";
    return button.Rects();
}

TEST(TVThumbnails, ScreensArePaintedWholeOrInTheirWindowsInPixelsOfTheButton)
{
    const TVWallScreenMap half{{1, Screen(50, 0, 50, 50)}};
    EXPECT_EQ(std::vector<QRectF>{QRectF(60, 0, 60, 45)}, RectsOf(half, {})) << "no window record: whole";
    // The screen covers 60 by 45 pixels from x 60, so each of the four windows gets half of both:
    // 30 by 22.5.
    const std::vector<QRectF> grid{QRectF(60, 0, 30, 22.5), QRectF(60, 22.5, 30, 22.5),
                                   QRectF(90, 0, 30, 22.5), QRectF(90, 22.5, 30, 22.5)};
    EXPECT_EQ(grid, RectsOf(half, {{1, Band(4, 0)}})) << "columns first: top-left, bottom-left, top-right";
    EXPECT_EQ(grid, RectsOf(half, {{1, Band(5, 0)}})) << "five windows draw the grid of two";
    // A record with no windows draws nothing, unlike a missing record, which draws the screen
    // whole.
    EXPECT_TRUE(RectsOf(half, {{1, Band(0, 0)}}).empty());
    EXPECT_TRUE(RectsOf(half, {{1, Band(0, 1)}}).empty()) << "free windows, none open: not drawn";
    // Window 3 is filled before window 0 and its index exceeds the count of 2, yet both are drawn,
    // lowest index first. Its left of 50 percent is 30 of the screen's 60 pixels, so it starts at
    // x 90.
    BandOprTaskInfo free = Band(2, 1);
    free.windows[3].left = 50;
    free.windows[3].width = 50;
    free.windows[3].height = 100;
    free.windows[0].width = 50;
    free.windows[0].height = 50;
    EXPECT_EQ((std::vector<QRectF>{QRectF(60, 0, 30, 22.5), QRectF(90, 0, 30, 45)}),
              RectsOf(half, {{1, free}}))
        << "free windows by index, in percent of the screen";
    EXPECT_TRUE(RectsOf(half, {{1, Band(4, 7)}}).empty()) << "a record of another mode hides the screen";
}

TEST(TVThumbnails, ATileAsksBeforeItsDeleteAndOnlyStepsAndTasksAreRenamedInPlace)
{
    auto pServices = std::make_shared<WallServices>();
    BoxAnswers boxes(*pServices);
    // The second argument is the tile's mode: 0 for a wall, 2 for a step.
    QScreenThumbnail wall(nullptr, 0, 200, 180);
    wall.SetSelected(true);
    wall.SetOnline(true);
    wall.show();
    EXPECT_FALSE(wall.IsSelected()) << "no id: the markers stay off";
    EXPECT_FALSE(wall.IsOnline());
    QTest::mouseDClick(wall.InfoEdit(), Qt::LeftButton);
    EXPECT_TRUE(wall.InfoEdit()->isReadOnly()) << "a wall tile is not renamed";

    QScreenThumbnail step(nullptr, 2, 200, 180);
    AttachPageServices(&step, pServices);
    step.SetThumbnailInfo(7, QString(40, QChar('9')), "Morning");
    step.show();
    // In this signal argument 0 is the tile's id, 2 the operation (1 delete, 2 rename) and 4 the
    // text.
    QSignalSpy ops(&step, &QScreenThumbnail::sgnThumbnailOperator);
    EXPECT_NE(QString(40, QChar('9')), step.InfoEdit()->text()) << "shown elided";
    QTest::mouseDClick(step.InfoEdit(), Qt::LeftButton);
    ASSERT_FALSE(step.InfoEdit()->isReadOnly());
    EXPECT_EQ(QString(40, QChar('9')), step.InfoEdit()->text()) << "edited whole";
    step.InfoEdit()->setText(QString(30, QChar('5')));
    step.OnFinishEditTitle();
    ASSERT_EQ(1, ops.count());
    EXPECT_EQ(2, ops.at(0).at(2).toInt());
    EXPECT_EQ(QString(30, QChar('5')), ops.at(0).at(4).toString()) << "the whole new text";
    EXPECT_TRUE(step.InfoEdit()->isReadOnly());

    ops.clear();
    // The answer is set before the call because the question is answered within it: the count is
    // checked straight afterwards.
    boxes.AnswerWith(Answer::Cancel);
    step.OnDeleteBtnClicked();
    EXPECT_EQ(0, ops.count()) << "Cancel deletes nothing";
    boxes.AnswerWith(Answer::Ok);
    step.OnDeleteBtnClicked();
    ASSERT_EQ(1, ops.count());
    EXPECT_EQ(1, ops.at(0).at(2).toInt());
    EXPECT_EQ(7, ops.at(0).at(0).toInt());
    // The marker holds now that the tile has an id, 7.
    step.SetSelected(true);
    EXPECT_TRUE(step.IsSelected());
}

TEST(TVThumbnails, TheStepDelegateAnswersOnlyForTheOperationColumn)
{
    // Nine columns make 8 the last one, where the operation icons are.
    QStandardItemModel model(2, 9);
    QTVMatrixTaskListDelegate delegate;
    const QRect cell(0, 0, 160, 20);
    for (int c = 0; c < 9; ++c)
        if (c != 8) {
            EXPECT_EQ(-1, delegate.HitTestIcon(QPoint(80, 10), cell, model.index(0, c))) << c;
        }
    // The icons lie side by side, 7 pixels apart, centred in the cell.
    const std::vector<QRect> rects = delegate.IconRects(QSize(160, 20));
    ASSERT_EQ(4u, rects.size());
    for (size_t i = 0; i + 1 < rects.size(); ++i)
        EXPECT_EQ(rects[i].left() + rects[i].width() + 7, rects[i + 1].left()) << i;
    for (size_t i = 0; i < rects.size(); ++i)
        if (!rects[i].isEmpty()) {
            // The cell starts at 0,0, so a rectangle computed from the size alone serves directly
            // as a position in the cell. Empty rectangles are skipped, having no area to hit.
            EXPECT_EQ(int(i), delegate.HitTestIcon(rects[i].center(), cell, model.index(1, 8)));
        }
}

}  // namespace
