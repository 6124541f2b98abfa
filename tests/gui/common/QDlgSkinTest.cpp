/*
 * Checks the skinned dialog base: size parsing, skin pictures shared between windows, background
 * drawing, dragging, show modes and title placement. WriteSkin produces small pictures whose
 * coloured line and corner reveal whether a skin was cropped, scaled or stretched. Shared pictures
 * are counted for the whole process, so counts are compared with a starting value. Expected
 * positions on screen are derived from the available geometry of the primary screen.
 */
#include "GuiTestSupport.h"

#include "gui/common/QDlgSkin.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

using GXM::QDlgSkin;

namespace {
// A skin picture of its own: grey frame, a blue centre line, red bottom-right corner.
QString WriteSkin(const guitest::ProgramDir& dir, const QString& strName, int nWidth, int nHeight)
{
    // The marks sit at known places, the line in row nHeight / 2 and the corner in the last pixel,
    // so a test can tell from one pixel how the picture was placed.
    QImage image(nWidth, nHeight, QImage::Format_ARGB32);
    image.fill(QColor("#2b2d31"));
    for (int x = 0; x < nWidth; ++x)
        image.setPixel(x, nHeight / 2, qRgb(0x3d, 0x8b, 0xfd));
    image.setPixel(nWidth - 1, nHeight - 1, qRgb(0xe5, 0x48, 0x4d));
    const QString strPath = dir.File(strName);
    image.save(strPath);
    return strPath;
}
}  // namespace

TEST(QDlgSkinTest, ParseSize)
{
    EXPECT_EQ(QDlgSkin::ParseSize("800,600"), QSize(800, 600));
    EXPECT_EQ(QDlgSkin::ParseSize(" 800, 600 "), QSize(800, 600));
    // Exactly two parts are required, otherwise both sizes are 0. With two parts, one that is not
    // a number becomes 0 on its own and the other is kept.
    EXPECT_EQ(QDlgSkin::ParseSize("800"), QSize(0, 0));
    EXPECT_EQ(QDlgSkin::ParseSize("a,600"), QSize(0, 600));
    EXPECT_EQ(QDlgSkin::ParseSize("1,2,3"), QSize(0, 0));
}

TEST(QDlgSkinTest, WindowsShareOnePicturePerPath)
{
    guitest::ProgramDir dir(false);
    const QString strPath = WriteSkin(dir, "share.png", 40, 30);
    const int nBefore = QDlgSkin::SharedPixmapCount();
    // On the heap so that it can be deleted while the second window still uses the picture, which
    // must then stay alive.
    auto* pFirst = new QDlgSkin;
    QDlgSkin second;
    EXPECT_TRUE(pFirst->SetSkin(nullptr, strPath, "200,100", ""));
    EXPECT_TRUE(second.SetSkin(nullptr, strPath, "200,100", ""));
    EXPECT_EQ(QDlgSkin::SharedPixmapCount(), nBefore + 1);
    delete pFirst;
    EXPECT_EQ(QDlgSkin::SharedPixmapCount(), nBefore + 1);
    second.resize(80, 60);
    second.show();
    EXPECT_FALSE(second.Background().isNull());
    // A failed load also lets go of the window's former picture. This window was its last user, so
    // the count falls back to the start.
    EXPECT_FALSE(second.SetSkin(nullptr, dir.File("missing.png"), "", ""));
    EXPECT_EQ(QDlgSkin::SharedPixmapCount(), nBefore);
}

TEST(QDlgSkinTest, LargerSkinShowsItsTopLeftPartAndSmallerIsStretched)
{
    guitest::ProgramDir dir(false);
    QDlgSkin dialog;
    ASSERT_TRUE(dialog.SetSkin(nullptr, WriteSkin(dir, "big.png", 400, 300), "", ""));
    dialog.resize(100, 80);
    dialog.show();
    ASSERT_EQ(dialog.Background().size(), QSize(100, 80));
    // Not scaled: the blue line of the 300-high skin is at 150, outside the part.
    const QImage part = dialog.Background().toImage();
    // Scaled down, the line would land at 150 * 80 / 300 = 40, exactly the row that is read here;
    // the grey pixel therefore rules out scaling.
    EXPECT_EQ(QColor(part.pixel(50, 40)), QColor("#2b2d31"));
    QDlgSkin small;
    ASSERT_TRUE(small.SetSkin(nullptr, WriteSkin(dir, "small.png", 20, 10), "", ""));
    small.resize(300, 200);
    small.show();
    const QImage grown = guitest::Grab(&small, "skin-stretched");
    EXPECT_EQ(grown.size(), QSize(300, 200));
    // The line keeps its row 5 of the 10-high picture and is repeated far beyond its 20 columns.
    // Even scaling by 20 would have put it at rows 100 to 119.
    EXPECT_TRUE(
        guitest::Near(grown.pixel(150, 5), QColor(0x3d, 0x8b, 0xfd), 2));  // the split line is repeated
    EXPECT_TRUE(guitest::Near(grown.pixel(299, 199), QColor(0xe5, 0x48, 0x4d), 2));
}

TEST(QDlgSkinTest, EscapeDoesNotClose)
{
    QDlgSkin dialog;
    dialog.resize(200, 100);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // A QDialog normally rejects on Escape, and Rejected is also 0, so only the visibility tells
    // the two cases apart.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

TEST(QDlgSkinTest, DragsFollowOnlyBeyondEightPixels)
{
    QDlgSkin dialog;
    dialog.SetDragTarget(&dialog, true);
    dialog.setGeometry(100, 100, 200, 100);
    dialog.show();
    const QPoint start = dialog.pos();
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // From the press at (10, 10) this is 8 pixels on both axes and must not start a drag. The axes
    // count separately, as their sum would be 16.
    QMouseEvent small(QEvent::MouseMove, QPoint(18, 18), dialog.mapToGlobal(QPoint(18, 18)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &small);
    EXPECT_EQ(dialog.pos(), start);
    // Nine pixels on one axis are enough. The dialog then moves by all nine, not just by the part
    // beyond the threshold.
    QMouseEvent big(QEvent::MouseMove, QPoint(19, 10), dialog.mapToGlobal(QPoint(19, 10)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &big);
    EXPECT_EQ(dialog.pos(), start + QPoint(9, 0));
    QTest::mouseRelease(&dialog, Qt::LeftButton);
}

TEST(QDlgSkinTest, MaximisedTargetIsNotDragged)
{
    QDlgSkin dialog;
    dialog.SetSkin(nullptr, QString(), "300,200", "");
    dialog.SetDragTarget(&dialog, true);
    dialog.ShowFull();
    ASSERT_TRUE(dialog.IsMaximised());
    const QPoint start = dialog.pos();
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Fifty pixels are far beyond the drag threshold, so only the maximised state can hold the
    // window in place.
    QMouseEvent move(QEvent::MouseMove, QPoint(60, 60), dialog.mapToGlobal(QPoint(60, 60)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &move);
    EXPECT_EQ(dialog.pos(), start);
}

TEST(QDlgSkinTest, ShowModes)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDlgSkin dialog;
    dialog.SetSkin(nullptr, QString(), "300,200", "");
    dialog.ShowCentered();
    // On a work area of 1920 x 1080 at the origin this gives x = (1920 - 300) / 2 = 810 and y =
    // (1080 - 200) / 2 = 440.
    EXPECT_EQ(
        dialog.geometry(),
        QRect(area.topLeft() + QPoint((area.width() - 300) / 2, (area.height() - 200) / 2), QSize(300, 200)));
    dialog.SwitchSize();
    EXPECT_TRUE(dialog.IsMaximised());
    EXPECT_EQ(dialog.geometry(), area);
    // Switching works as a toggle: the second call brings back the normal size given to SetSkin.
    dialog.OnSwitchSize();
    EXPECT_FALSE(dialog.IsMaximised());
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    dialog.move(dialog.pos() + QPoint(20, 0));
    dialog.Maximize();
    EXPECT_TRUE(dialog.IsMaximized());
    dialog.Restore();
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    dialog.hide();
    dialog.ShowSkinWindow();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsMaximized());

    // A work area smaller than the minimum size: the minimum size at the corner.
    QDlgSkin huge;
    // The third argument is the normal size and the fourth the minimum. Both exceed the work area,
    // by 500 and by 100 x 50, so the result shows which one is taken.
    huge.SetSkin(nullptr, QString(), QString("%1,%2").arg(area.width() + 500).arg(area.height() + 500),
                 QString("%1,%2").arg(area.width() + 100).arg(area.height() + 50));
    huge.ShowFull();
    EXPECT_EQ(huge.geometry(), QRect(area.topLeft(), QSize(area.width() + 100, area.height() + 50)));
}

TEST(QDlgSkinTest, TitleIsCentredAndColourLabel)
{
    guitest::ProgramDir dir(false);
    QDlgSkin dialog;
    // The title follows the width only in a skinned window.
    ASSERT_TRUE(dialog.SetSkin(nullptr, WriteSkin(dir, "title.png", 40, 30), "", ""));
    dialog.resize(401, 100);
    dialog.show();
    dialog.SetTitle("Title");
    ASSERT_NE(dialog.TitleLabel(), nullptr);
    // Measured in the dialog's own font, so the expected position does not depend on the installed
    // fonts.
    const int nWidth = QFontMetrics(dialog.font()).horizontalAdvance("Title");
    // Centring uses the width less one: 401 gives (400 - nWidth) / 2. The second resize shows that
    // the label is placed again on a size change.
    EXPECT_EQ(dialog.TitleLabel()->geometry().x(), (400 - nWidth) / 2);
    EXPECT_EQ(dialog.TitleLabel()->geometry().y(), 8);
    dialog.resize(601, 100);
    EXPECT_EQ(dialog.TitleLabel()->geometry().x(), (600 - nWidth) / 2);
    QLabel* pLabel = GXM::CreateColorLabel(&dialog, QRect(0, 0, 50, 20), "<b>x</b>", Qt::red, Qt::blue);
    // As plain text the tags are shown literally instead of being read as formatting.
    EXPECT_EQ(pLabel->textFormat(), Qt::PlainText);
    // The inactive colour group is asked, because the label must keep its colour when its window
    // loses the focus.
    EXPECT_EQ(pLabel->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(pLabel->autoFillBackground());
}

TEST(QDlgSkinTest, RoundMaskCutsTheCorners)
{
    QWidget widget;
    widget.resize(200, 100);
    // The widget gets its size first, because a mask is a fixed region and does not grow with a
    // later resize.
    QDlgSkin::SetRoundMask(&widget, 7, 15);
    EXPECT_FALSE(widget.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(widget.mask().contains(QPoint(100, 50)));
}
