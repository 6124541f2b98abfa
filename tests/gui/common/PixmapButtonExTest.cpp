/*
 * Drives PixmapButtonEx with synthetic mouse, enter, leave and enable changes, and checks what it
 * paints, which state it reports and which signals it sends. The pictures are mostly solid fills,
 * so a single pixel tells which one was painted. Later tests change where the pictures come from:
 * none at all, a strip file, an SVG icon, or the QDlgSkin factories that cut them from a sheet or
 * from larger pictures. The steps inside a test depend on their order, because hover, selection
 * and the enabled state carry over from one step to the next.
 */
#include "GuiTestSupport.h"

#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QDlgSkin.h"
#include "gui/common/QSkinPalette.h"

#include <QSignalSpy>
#include <QTest>

using GXM::PixmapButtonEx;

namespace {
// The default size equals the 60 x 24 the first two tests give their buttons, so picture and
// widget match there without scaling.
QPixmap Solid(const QColor& color, int w = 60, int h = 24)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// Samples pixel (3, 3), near the top left corner, which is enough to recognise a solid fill.
// grab() renders the widget even if it was never shown, so callers need no window.
QColor Centre(PixmapButtonEx& button)
{
    const QImage image = button.grab().toImage();
    return image.pixel(3, 3);
}

void SendEnter(PixmapButtonEx& button)
{
    // underMouse() reads this attribute, so it is set before the event for any handler or paint
    // that asks for it.
    button.setAttribute(Qt::WA_UnderMouse, true);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers synchronously: the button has already reacted when the helper returns,
    // and no event loop has to run.
    QCoreApplication::sendEvent(&button, &enter);
}

void SendLeave(PixmapButtonEx& button)
{
    // Cleared before the event, so that nothing handling the leave still finds the pointer inside.
    button.setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
}
}  // namespace

TEST(PixmapButtonExTest, StatesPickTheirPictures)
{
    PixmapButtonEx button("Go", nullptr);
    // The argument order is normal, hover, pressed, disabled, selected; the checks below and in
    // the next test tie each colour to its state.
    button.SetPixmaps(Solid(Qt::gray), Solid(Qt::white), Solid(Qt::blue), Solid(Qt::darkGray),
                      Solid(Qt::green));
    button.resize(60, 24);
    EXPECT_EQ(Centre(button), QColor(Qt::gray));
    // A spy counts only what is sent after it was made, so it has to exist before the enter event.
    QSignalSpy enter(&button, &PixmapButtonEx::sgnEnter);
    SendEnter(button);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(button.VisualState(), PixmapButtonEx::StateHover);
    EXPECT_EQ(Centre(button), QColor(Qt::white));
    QSignalSpy left(&button, &PixmapButtonEx::sgnLeftClicked);
    QSignalSpy right(&button, &PixmapButtonEx::sgnRightClicked);
    // The click signals go out on the press, so the count is checked while the button is still
    // held down.
    QTest::mousePress(&button, Qt::MiddleButton);
    EXPECT_EQ(left.count(), 1);  // any other button counts as left
    EXPECT_EQ(Centre(button), QColor(Qt::blue));
    QTest::mouseRelease(&button, Qt::MiddleButton);
    QTest::mousePress(&button, Qt::RightButton);
    EXPECT_EQ(right.count(), 1);
    QTest::mouseRelease(&button, Qt::RightButton);
    // After the release the state falls back to hover, not normal, because no leave event has
    // arrived yet.
    EXPECT_EQ(button.VisualState(), PixmapButtonEx::StateHover);
    SendLeave(button);
    EXPECT_EQ(button.VisualState(), PixmapButtonEx::StateNormal);
    button.setEnabled(false);
    EXPECT_EQ(Centre(button), QColor(Qt::darkGray));
}

TEST(PixmapButtonExTest, SelectedKeepsItsLook)
{
    PixmapButtonEx button("Go", nullptr);
    button.SetPixmaps(Solid(Qt::gray), Solid(Qt::white), Solid(Qt::blue), Solid(Qt::darkGray),
                      Solid(Qt::green));
    button.resize(60, 24);
    // Selection outranks hover and press: the picture stays green through the enter, the click and
    // the leave below.
    button.SetSelected(true);
    SendEnter(button);
    EXPECT_EQ(Centre(button), QColor(Qt::green));
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(Centre(button), QColor(Qt::green));
    SendLeave(button);
    EXPECT_EQ(button.VisualState(), PixmapButtonEx::StateSelected);
}

TEST(PixmapButtonExTest, WithoutPicturesPaintsPlainButKeepsSignalsAndText)
{
    PixmapButtonEx button("A rather long caption for this", nullptr);
    QSignalSpy released(&button, &PixmapButtonEx::sgnReleased);
    // 50 pixels are too narrow for the caption. text() then holds the shortened form, while
    // FullText() and the tool tip keep the whole one.
    button.resize(50, 24);
    button.show();
    EXPECT_TRUE(button.CurrentPixmap().isNull());
    EXPECT_EQ(button.toolTip(), "A rather long caption for this");
    EXPECT_NE(button.text(), button.FullText());
    // Both forms of the ellipsis are accepted, the single character and three dots.
    EXPECT_TRUE(button.text().endsWith(QChar(0x2026)) || button.text().endsWith("..."));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(released.count(), 1);
}

TEST(PixmapButtonExTest, StripsGiveFiveFramesAndTheAlternateSet)
{
    guitest::ProgramDir dir(false);
    // 500 splits evenly into five frames of 100. 502 leaves a remainder of 2, which must not
    // change the frame size: 502 / 5 is still 100 in whole numbers.
    for (int nWidth : {500, 502}) {
        QImage strip(nWidth, 20, QImage::Format_RGB32);
        const QColor colors[5] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        // Columns 500 and 501 of the wider strip would give index 5, one past the end of colors;
        // qMin keeps them at 4, the last colour.
        for (int x = 0; x < nWidth; ++x)
            for (int y = 0; y < 20; ++y)
                strip.setPixel(x, y, colors[qMin(x / 100, 4)].rgb());
        strip.save(dir.File("strip.png"));
        PixmapButtonEx button(dir.File("strip.png"), "", nullptr);
        EXPECT_EQ(button.CurrentPixmap().size(), QSize(100, 20)) << nWidth;
        EXPECT_EQ(QColor(button.CurrentPixmap().toImage().pixel(50, 10)), QColor(Qt::red));
        button.SetSelected(true);
        // Selection shows the fifth frame. Its column 99 is strip column 499, still inside the
        // last colour.
        EXPECT_EQ(QColor(button.CurrentPixmap().toImage().pixel(99, 10)), QColor(Qt::cyan));
        button.UseFirstSet(false);  // no alternate set yet
        EXPECT_TRUE(button.IsFirstSet());
        button.SetAltPixmapStrip(dir.File("strip.png"));
        button.UseFirstSet(false);
        EXPECT_FALSE(button.IsFirstSet());
    }
}

TEST(PixmapButtonExTest, DisabledTextIsGreyAndPicturesFollowTheSize)
{
    PixmapButtonEx button("OK", nullptr);
    // The pictures are 20 x 10 on purpose: CurrentPixmap() has to come back in the button's size,
    // 120 x 40.
    button.SetPixmaps(Solid(Qt::white, 20, 10), Solid(Qt::white, 20, 10), Solid(Qt::white, 20, 10),
                      Solid(Qt::white, 20, 10), Solid(Qt::white, 20, 10));
    // With both text colours red, a caption drawn in either of them while disabled would leave red
    // pixels for the scan below to find.
    button.m_normalTextColor = Qt::red;
    button.m_otherTextColor = Qt::red;
    button.resize(120, 40);
    button.show();
    EXPECT_EQ(button.CurrentPixmap().size(), QSize(120, 40));
    button.setEnabled(false);
    const QImage image = guitest::Grab(&button, "pixmap-button-disabled");
    bool bGrey = false;
    bool bRed = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixel(x, y);
            // One pixel near the grey is enough, since the smoothed edges of the glyphs blend into
            // the white ground.
            bGrey = bGrey || guitest::Near(c, QColor(0x6b, 0x6b, 0x6b), 10);
            bRed = bRed || (c.red() > 200 && c.green() < 80);
        }
    EXPECT_TRUE(bGrey);
    EXPECT_FALSE(bRed);
}

TEST(PixmapButtonExTest, SvgIconIsTintedByState)
{
    PixmapButtonEx button;
    button.SetSvgIcon(
        QString(KVA_SOURCE_DIR) + QStringLiteral("/gui/common/skin/theme/public/icons/snapshot.svg"),
        QSize(24, 24));
    button.resize(24, 24);
    const QImage normal = guitest::Grab(&button, "svg-button");
    bool bTint = false;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            bTint = bTint || guitest::Near(normal.pixel(x, y),
                                           GXM::QSkinPalette::TintColor(GXM::QSkinPalette::TintNormal), 30);
    EXPECT_TRUE(bTint);
    // The corner lies outside the drawing, so it shows the bare ground.
    EXPECT_TRUE(guitest::Near(normal.pixel(0, 0), GXM::QSkinPalette::Color(GXM::QSkinPalette::Panel), 2));
}

TEST(PixmapButtonExTest, SheetAndCutFactories)
{
    QPixmap sheet = Solid(Qt::red, 100, 20);
    // The rectangles follow the order of SetPixmaps, so the fourth is the disabled one. Its width
    // of -5 puts the right edge at 10 - 5 - 1 = 4, left of its start at 10, and Qt treats such a
    // rectangle as invalid.
    const QRect rects[5] = {QRect(0, 0, 20, 20), QRect(20, 0, 20, 20), QRect(40, 0, 20, 20),
                            QRect(10, 0, -5, 20), QRect(80, 0, 20, 20)};
    PixmapButtonEx* pSheet = GXM::QDlgSkin::CreateSheetButton(nullptr, sheet, rects, "s");
    pSheet->setEnabled(false);
    EXPECT_TRUE(pSheet->CurrentPixmap().isNull());  // the disabled rectangle is inverted
    pSheet->setEnabled(true);
    EXPECT_EQ(pSheet->CurrentPixmap().size(), QSize(20, 20));
    // Made without a parent, so no parent deletes it and the test has to.
    delete pSheet;
    // Only the normal picture is given. The one rectangle serves twice, as the button's geometry
    // and as the size of the piece cut from the picture.
    const QPixmap pictures[5] = {Solid(Qt::blue, 200, 100), QPixmap(), QPixmap(), QPixmap(), QPixmap()};
    PixmapButtonEx* pCut = GXM::QDlgSkin::CreateCutButton(nullptr, QRect(10, 10, 30, 20), pictures, "c");
    EXPECT_EQ(pCut->geometry(), QRect(10, 10, 30, 20));
    EXPECT_EQ(pCut->CurrentPixmap().size(), QSize(30, 20));
    delete pCut;
}
