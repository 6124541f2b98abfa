/*
 * Checks that tinting an SVG file gives a pixmap of the requested size and colour, and a null
 * pixmap when the file or the size is missing. Both tests write a small square into a temporary
 * directory and call TintedSvg several times, and the order of those calls is part of the test.
 */
#include "GuiTestSupport.h"

#include "gui/common/QSkinPalette.h"

#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

// A square drawn wholly, so that every pixel takes the tint.
const char kSquare[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
    "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#000\"/></svg>";

// The pictures are kept once drawn: each file, size and colour must still
// give its own, whatever was asked for before it.
TEST(QSkinPalette, TintedPicturesByFileSizeAndColour)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strSquare = dir.filePath("square.svg");
    QFile file(strSquare);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSquare);
    // Closing flushes the buffered bytes to disk, so that the copy and the renderer read the whole
    // square.
    file.close();
    const QString strOther = dir.filePath("other.svg");
    ASSERT_TRUE(QFile::copy(strSquare, strOther));

    struct Case {
        const char* pszName;
        QString strPath;
        QSize size;
        QColor color;
    };
    // Neighbouring cases change little at a time. If the colour did not count, "blue 12" would get
    // the red picture drawn just before it, and if the path did not, the other file would get the
    // first one's.
    const Case cases[] = {
        {"red 12", strSquare, QSize(12, 12), Qt::red},
        {"blue 12", strSquare, QSize(12, 12), Qt::blue},
        {"red 16 by 8", strSquare, QSize(16, 8), Qt::red},
        {"half-transparent green", strSquare, QSize(12, 12), QColor(0, 255, 0, 128)},
        {"red 12 again", strSquare, QSize(12, 12), Qt::red},
        {"another file in blue", strOther, QSize(12, 12), Qt::blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const QPixmap picture = GXM::QSkinPalette::TintedSvg(c.strPath, c.size, c.color);
        ASSERT_EQ(picture.size(), c.size);
        const QImage image = picture.toImage();
        const QColor centre = image.pixelColor(c.size.width() / 2, c.size.height() / 2);
        EXPECT_TRUE(guitest::Near(centre, c.color, 4)) << centre.name(QColor::HexArgb).toStdString();
        // Alpha has its own check: 128 may come back as 124 to 132.
        EXPECT_NEAR(centre.alpha(), c.color.alpha(), 4);
    }
}

TEST(QSkinPalette, NoPictureWithoutFileOrSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strSquare = dir.filePath("square.svg");
    QFile file(strSquare);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSquare);
    file.close();
    EXPECT_TRUE(GXM::QSkinPalette::TintedSvg(dir.filePath("missing.svg"), QSize(12, 12), Qt::red).isNull());
    // A default QSize is -1 x -1, hence not valid.
    EXPECT_TRUE(GXM::QSkinPalette::TintedSvg(strSquare, QSize(), Qt::red).isNull());
    // A file that cannot be read is asked again when it appears.
    const QString strLate = dir.filePath("late.svg");
    // This failing call has to come before the copy: a null result remembered for the path would
    // show up in the last check.
    EXPECT_TRUE(GXM::QSkinPalette::TintedSvg(strLate, QSize(12, 12), Qt::red).isNull());
    ASSERT_TRUE(QFile::copy(strSquare, strLate));
    EXPECT_FALSE(GXM::QSkinPalette::TintedSvg(strLate, QSize(12, 12), Qt::red).isNull());
}

}  // namespace
