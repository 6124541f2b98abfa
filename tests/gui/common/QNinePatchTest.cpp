#include "GuiTestSupport.h"

#include "gui/common/QNinePatch.h"

#include <QPainter>

using GXM::QNinePatch;

namespace {
// 4 x 4 source: every pixel its own colour, so each target pixel names its source.
QPixmap Source()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(x * 60, y * 60, 200));
    return QPixmap::fromImage(image);
}

QColor SourceColor(int x, int y)
{
    return QColor(x * 60, y * 60, 200);
}
}  // namespace

TEST(QNinePatchTest, CornersKeptEdgesRepeatedInsideFilled)
{
    // Split (2, 2); target 10 x 8: right part at x 8, bottom part at y 6.
    const QImage out = QNinePatch::Stretch(Source(), QSize(10, 8), QPoint(2, 2)).toImage();
    ASSERT_EQ(out.size(), QSize(10, 8));
    const struct {
        int x, y, sx, sy;
    } rows[] = {
        {0, 0, 0, 0}, {1, 1, 1, 1},  // top-left corner
        {9, 0, 3, 0}, {9, 7, 3, 3},  // right corners
        {0, 7, 0, 3},                // bottom-left
        {5, 0, 2, 0}, {5, 1, 2, 1},  // top edge: column 2
        {8, 0, 2, 0},                // the top edge runs to W - w + a inclusive
        {5, 7, 2, 3},                // bottom edge
        {0, 4, 0, 2}, {9, 4, 3, 2},  // left and right edges: row 2
        {4, 4, 2, 2}, {7, 5, 2, 2},  // inside: the split pixel
    };
    for (const auto& row : rows)
        EXPECT_EQ(QColor(out.pixel(row.x, row.y)), SourceColor(row.sx, row.sy)) << row.x << "," << row.y;
}

TEST(QNinePatchTest, FitCutsLargerPictures)
{
    const QPixmap source = Source();
    EXPECT_EQ(QNinePatch::Fit(source, QSize(4, 4), QPoint(2, 2)).toImage(), source.toImage());
    const QImage part = QNinePatch::Fit(source, QSize(2, 3), QPoint(2, 2)).toImage();
    EXPECT_EQ(part.size(), QSize(2, 3));
    EXPECT_EQ(QColor(part.pixel(1, 2)), SourceColor(1, 2));
    EXPECT_TRUE(QNinePatch::Fit(QPixmap(), QSize(5, 5), QPoint()).isNull());
}
