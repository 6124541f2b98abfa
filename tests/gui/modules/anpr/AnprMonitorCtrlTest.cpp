// The ANPR page's own controls without a platform: the split slider, its
// buttons and tip, and the rule settings tool's values and start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHoverEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include "client/components/CCarPicInfo.h"
#include "client/components/CarInfo.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/anpr/QANPRForEntrance.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QANPRPicPlayMenu.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "gui/modules/anpr/QPicViewWnd.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "support/KvaTestPaths.h"
#include "support/UserFolders.h"

namespace {

using GXM::QANPRMonitorCtrl;

// The steps build on each other: every block starts from the slider position and split that the
// block before it left, so moving or removing one changes what the later ones test.
TEST(AnprSplit, TheSliderTheButtonsAndTheSettingChooseTheLayouts)
{
    QANPRMonitorCtrl page;
    ASSERT_TRUE(live_test::Show(page, 1024, 768));
    GXM::QSliderX* pSlider = page.SplitSlider();
    GXM::QPicPlayWnd* pGrid = page.Grid();
    // A new page stands at slider position 1, which is the layout of four windows, before anything
    // has been set.
    EXPECT_EQ(1, pSlider->value());
    EXPECT_EQ(4, pGrid->WindowCount());
    // The place in this table is the slider position and the value is the number of windows. Both
    // directions are checked: position 4 must give 9 windows, and SplitIndexOf(9) must give 4
    // again.
    const int counts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        pSlider->setValue(i);
        EXPECT_EQ(counts[i], pGrid->WindowCount());
        EXPECT_EQ(i, QANPRMonitorCtrl::SplitIndexOf(counts[i]));
    }
    // The fewest button gives 4 windows, not 1; the most 36.
    auto* pMin = page.findChild<QPushButton*>("buttonMinSlip");
    auto* pMax = page.findChild<QPushButton*>("buttonMaxSplit");
    ASSERT_TRUE(pMin && pMax);
    // The loop left the slider on 9, so it is put on 0 first. The button then has to move up from
    // one window to position 1, which shows that it goes to a fixed layout and not to the slider's
    // lowest end.
    pSlider->setValue(0);
    pMin->click();
    EXPECT_EQ(4, pGrid->WindowCount());
    EXPECT_EQ(1, pSlider->value());
    pMax->click();
    EXPECT_EQ(36, pGrid->WindowCount());
    EXPECT_EQ(9, pSlider->value());
    // A count without a layout is refused by the grid; the slider then stands at its lowest
    // position, which leaves one window when it moved there and changes nothing when it stood there.
    for (int nCount : {0, 5, 7, 37, -1}) {
        SCOPED_TRACE(nCount);
        EXPECT_EQ(-1, pGrid->SetSplit(nCount));
        // With the slider on 9, the refused count moves it to 0. That is a real change of value,
        // so the slider's handler runs and the grid goes from 36 windows to 1.
        pMax->click();
        page.SetSplitNum(nCount);
        EXPECT_EQ(0, pSlider->value());
        EXPECT_EQ(1, pGrid->WindowCount());
        // Setting the grid directly leaves the slider on 0. The same refused count then sets 0
        // over 0, no change is signalled, and the four windows stay.
        pGrid->SetSplit(4);
        page.SetSplitNum(nCount);
        EXPECT_EQ(4, pGrid->WindowCount());
    }
    page.SetSplitNum(6);
    EXPECT_EQ(2, pSlider->value());
    EXPECT_EQ(6, pGrid->WindowCount());

    // Six windows: the first spans two by two of the others.
    qApp->processEvents();
    // The geometries are read after the pending events have run, because the layout places the
    // windows then. The tolerance of 4 pixels leaves room for the gap that the big window spans
    // and for rounding.
    const QRect big = pGrid->Window(0)->geometry(), small = pGrid->Window(1)->geometry();
    EXPECT_NEAR(big.width(), 2 * small.width(), 4);
    EXPECT_NEAR(big.height(), 2 * small.height(), 4);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(page.grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-monitor-split-6.png"));

    // Hovering shows the layout under the pointer above the slider; leaving hides it.
    const QPoint at(pSlider->width() - 2, pSlider->height() / 2);
    // The event is made by hand and sent straight to the slider, so the result does not depend on
    // where the real mouse pointer is. Two pixels from the right end lies over the last layout.
    QHoverEvent move(QEvent::HoverMove, at, at);
    QApplication::sendEvent(pSlider, &move);
    QLabel* pTip = page.SplitTip();
    EXPECT_TRUE(pTip->isVisible());
    EXPECT_EQ(QSize(39, 39), pTip->size());
    // The tip is placed in screen coordinates, so the slider's top is mapped to them. QRect's
    // bottom() is the last row inside the rectangle: with the slider's top at 500, a tip 39 high
    // covers 461 to 499, and 499 + 1 meets the slider without a gap.
    EXPECT_EQ(pSlider->mapToGlobal(QPoint(0, 0)).y(), pTip->geometry().bottom() + 1);
    EXPECT_FALSE(pTip->pixmap(Qt::ReturnByValue).isNull());
    // This is still a move and not a leave event; only its x of -5 lies outside the slider. The
    // tip must therefore be hidden by checking the position, not just by the type of the event.
    QHoverEvent outside(QEvent::HoverMove, QPoint(-5, 2), at);
    EXPECT_TRUE(QApplication::sendEvent(pSlider, &outside)) << "consumed";
    EXPECT_FALSE(pTip->isVisible());
    // A click jumps to the layout clicked.
    QTest::mouseClick(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(3, pSlider->height() / 2));
    // The slider stood on 2 after the split of six, so one click near the left end has to carry it
    // over two positions at once.
    EXPECT_EQ(0, pSlider->value());
    EXPECT_EQ(1, pGrid->WindowCount());
}

TEST(AnprSplit, TheAspectBoxShapesEveryWindowsPicturesAndTheFullScreenButtonLiftsTheGrid)
{
    // The area is 400 by 300, and the expected rectangles are the largest of their shape centred
    // in it. Scale 1 is a square: 300 wide, (400 - 300) / 2 = 50 from the left. Scale 6 keeps the
    // width, 400 * 9 / 16 = 225 high, and 75 / 2 is cut to 37 at the top. Scale 7 is 300 * 9 / 16
    // = 168 wide, so it starts at 116.
    const QRect area(0, 0, 400, 300);
    struct Case {
        int nScale;
        QRect rect;
    } cases[] = {
        {0, area},
        {1, QRect(50, 0, 300, 300)},
        {2, area},
        {3, QRect(87, 0, 225, 300)},
        {6, QRect(0, 37, 400, 225)},
        {7, QRect(116, 0, 168, 300)},
        {8, QRect(0, 122, 400, 56)},
        {9, area},
        {-1, area},
    };
    // Scales 0, 9 and -1 give back the whole area, so a scale without a shape of its own fills the
    // window instead of leaving it empty.
    for (const Case& c : cases)
        EXPECT_EQ(c.rect, GXM::QBayPicWnd::ScaledRect(area, c.nScale)) << c.nScale;

    QANPRMonitorCtrl page;
    ASSERT_TRUE(live_test::Show(page, 1024, 768));
    ASSERT_EQ(8, page.ScaleBox()->count());
    // The scale is chosen while the grid still shows four windows and the split to nine follows,
    // so the loop also covers windows that come into view after the choice.
    page.ScaleBox()->setCurrentIndex(6);
    page.SetSplitNum(9);
    for (int i = 0; i < page.Grid()->WindowCount(); ++i)
        EXPECT_EQ(6, page.Grid()->Window(i)->Scale()) << "window " << i;

    auto* pFull = page.findChild<QPushButton*>("buttonFullScreen");
    ASSERT_NE(nullptr, pFull);
    pFull->click();
    EXPECT_TRUE(page.IsFullScreen());
    // Full screen is reached by making the grid a top-level window of its own. The Escape key is
    // therefore sent to the grid and not to the page, and afterwards the grid must be a child
    // widget again.
    EXPECT_TRUE(page.Grid()->isWindow());
    QTest::keyClick(page.Grid(), Qt::Key_Escape);
    EXPECT_FALSE(page.IsFullScreen());
    EXPECT_FALSE(page.Grid()->isWindow());
}

// Makes a car record whose speed, colours, brand and time are fixed, so the tests can expect fixed
// words for them: plate colour 1 reads yellow, car colour 2 red, brand 6 BMW. The returned pointer
// owns the record.
GXM::QImageNotifyPtr Car(const QString& strPlate, int nSpeedLimit, int nViolations = 0)
{
    auto* pCar = new GXM::QImageNotify;
    pCar->strPlate = strPlate;
    pCar->nSpeed = 44;
    pCar->nSpeedLimit = nSpeedLimit;
    pCar->nViolations = nViolations;
    pCar->nPlateColor = 1;
    pCar->nCarColor = 2;
    pCar->nBrand = 6;
    pCar->nCaptureTime = 1767000000;
    return GXM::QImageNotifyPtr(pCar);
}

TEST(AnprCarList, TheLastHundredCarsFillTheRowsInTurnWithTheirNamedCodes)
{
    // The list is used as a ring of 100 rows: the car after the one in row 99 overwrites row 0.
    // The test follows that ring from the empty table to the first overwrite.
    GXM::QAnprCarList list;
    QTableWidget* pTable = list.Table();
    using L = GXM::QAnprCarList;
    // This car has no plate and a speed limit of 0. Both have their own rule: an empty plate reads
    // "Unrecognized", while a limit of 0 leaves its cell empty instead of showing "0 Km/h".
    list.AddCar(Car("", 0, 0x1), "Gate In");
    // Each entry pairs a column with its text in row 0. The time is formatted here from the same
    // seconds that Car() sets, so the expected text follows the time zone of the machine that runs
    // the test.
    struct Cell {
        int column;
        QString text;
    } first[] = {
        {L::ColNumber, "1"},
        {L::ColTime, QNoDstDateTime::fromTime_t(1767000000).toString("yyyy-MM-dd hh:mm:ss")},
        {L::ColBay, "Gate In"},
        {L::ColPlate, "Unrecognized"},
        {L::ColPlateColor, "yellow"},
        {L::ColCarColor, "red"},
        {L::ColSpeed, "44"},
        {L::ColOffence, "Cross red light"},
        {L::ColRegion, "Unrecognized"},
        {L::ColBrand, "BMW"},
        {L::ColSpeedLimit, ""},
    };
    for (const Cell& c : first)
        EXPECT_EQ(c.text, pTable->item(0, c.column)->text()) << c.column;
    // Hidden columns are filled like the others, as the cells checked above show, so making one
    // visible needs no refill.
    EXPECT_TRUE(pTable->isColumnHidden(L::ColOffence));
    EXPECT_TRUE(pTable->isColumnHidden(L::ColSpeedLimit));
    EXPECT_FALSE(pTable->isColumnHidden(L::ColRegion));
    // Outside text stays text.
    list.AddCar(Car("<b>KA-1</b>", 60), "<i>Gate</i>");
    // The limit carries its unit inside the cell, unlike the speed column, which showed a bare 44.
    EXPECT_EQ("60 Km/h", pTable->item(1, L::ColSpeedLimit)->text());
    EXPECT_EQ("<b>KA-1</b>", pTable->item(1, L::ColPlate)->text());
    EXPECT_EQ(1, pTable->currentRow());
    // The 101st car takes row 0 again, and the newest row is the selected one.
    for (int i = 2; i < GXM::QAnprCarList::kRows; ++i)
        list.AddCar(Car(QString("KA-%1").arg(i), 60), "Gate In");
    // Rows 0 and 1 were filled before the loop and the loop filled 2 to 99, so this is the first
    // car that finds the table full.
    list.AddCar(Car("KZ-0101", 60), "Gate Out");
    EXPECT_EQ("KZ-0101", pTable->item(0, L::ColPlate)->text());
    // The number belongs to the row and not to the car: the 101st car shows 1, not 101.
    EXPECT_EQ("1", pTable->item(0, L::ColNumber)->text());
    EXPECT_EQ(0, pTable->currentRow());
    // The stored record has to be replaced together with the texts, or the row would show one car
    // and hand out another.
    EXPECT_EQ("KZ-0101", list.CarAt(0)->strPlate);
    EXPECT_EQ("KA-99", pTable->item(99, L::ColPlate)->text());
    // A null car is skipped without using up a row; otherwise the selection would have moved on to
    // row 1.
    list.AddCar(GXM::QImageNotifyPtr(), "none");
    EXPECT_EQ(0, pTable->currentRow()) << "no car, no row";
    // The cells straight from a vehicle block, the bay's name from its end.
    GXM::CarInfoBlock block{};
    // The plate is a zero-terminated text at the very start of the header bytes. The block was
    // zeroed when it was made, so every field not written here reads as 0 or as empty.
    qstrcpy(reinterpret_cast<char*>(block.header), "KA-7");
    qstrcpy(block.displayName, "Gate Out");
    // The speed limit is stored at byte 324 as four bytes, lowest first: 50 becomes 50, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        block.header[324 + i] = uint8_t(uint32_t(50) >> (8 * i));
    EXPECT_EQ("Gate Out", list.FormatCarCell(L::ColBay, block));
    EXPECT_EQ("KA-7", list.FormatCarCell(L::ColPlate, block));
    EXPECT_EQ("50 Km/h", list.FormatCarCell(L::ColSpeedLimit, block));
    // No plate colour was written, so this is the word for code 0. Zero is a colour of its own
    // here and not a mark for "unknown".
    EXPECT_EQ("blue", list.FormatCarCell(L::ColPlateColor, block));
}

// The list's headers and its snap times are read whole, under the program's
// style sheet too, which comes after the list is made.
TEST(AnprCarList, HeadersAndSnapTimesAreNeverCut)
{
    QWidget page;
    auto* pList = new GXM::QAnprCarList(&page);
    page.resize(1400, 300);
    pList->resize(1400, 300);
    ASSERT_TRUE(live_test::Show(page, 1400, 300));
    // The sheet is set after the page is shown, and its larger font and padding make the widths
    // worked out so far too small. The columns have to be measured again when the style changes,
    // which happens by the time the events have run.
    page.setStyleSheet(
        QStringLiteral("QTableWidget { font-size: 15px; } "
                       "QHeaderView::section { font-size: 15px; padding: 0 8px; }"));
    QApplication::processEvents();
    QTableWidget* pTable = pList->Table();
    QHeaderView* pHeader = pTable->horizontalHeader();
    // Hidden columns have a section size of 0 and would fail the comparison, so they are skipped.
    // The last column is left out of the check.
    for (int c = 0; c < GXM::QAnprCarList::kColumns - 1; ++c) {
        if (pTable->isColumnHidden(c))
            continue;
        EXPECT_GE(pHeader->sectionSize(c), pHeader->sectionSizeHint(c))
            << pTable->horizontalHeaderItem(c)->text().toStdString();
    }
    // A full date and time of 19 characters is measured in the table's own font as it is after the
    // sheet. The column must be more than 6 pixels wider, since a cell does not give its whole
    // width to the text.
    const int nTime = pTable->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-30 23:59:59"));
    EXPECT_GT(pHeader->sectionSize(GXM::QAnprCarList::ColTime), nTime + 6);
}

TEST(AnprPicView, EachCountOfPicturesHasItsSplitLayout)
{
    // The rectangles are fractions of a window of size 1 by 1, filled row by row. Three and four
    // pictures share a grid of two by two, five and six use three columns and two rows, seven to
    // nine three by three. Picture 4 of 5 is in column 4 % 3 = 1 of row 4 / 3 = 1, so it starts at
    // (1/3, 1/2).
    const double t = 1.0 / 3;
    struct Case {
        int nCount, nIndex;
        QRectF rect;
    } cases[] = {
        {1, 0, {0, 0, 1, 1}},
        {2, 1, {0.5, 0, 0.5, 1}},
        {3, 2, {0, 0.5, 0.5, 0.5}},
        {4, 3, {0.5, 0.5, 0.5, 0.5}},
        {5, 4, {t, 0.5, t, 0.5}},
        {6, 2, {2 * t, 0, t, 0.5}},
        {7, 6, {0, 2 * t, t, t}},
        {9, 8, {2 * t, 2 * t, t, t}},
        {0, 0, {}},
        {10, 0, {}},
        {3, 3, {}},
        {2, -1, {}},
    };
    // The last four cases have no place: no pictures, more than nine, an index equal to the count
    // and a negative one. They give an empty rectangle, which draws nothing.
    for (const Case& c : cases)
        EXPECT_EQ(c.rect, GXM::QPicViewWnd::PicSplitRect(c.nCount, c.nIndex)) << c.nCount << "/" << c.nIndex;
}

// A window lays up to nine pictures out over its whole area; a car with more leaves it cleared,
// its colour alone: no picture, no background picture, no name or plate.
TEST(AnprPicView, AWindowLaysOutAtMostNinePictures)
{
    const QColor bg(0, 0x33, 0);
    QPixmap cellPixmap(20, 20);
    cellPixmap.fill(Qt::blue);
    // Nine is the largest count with a layout and ten the first without one, so the two sides of
    // the limit are tested with the same window and look.
    for (const int nCount : {1, 9, 10}) {
        auto car = QSharedPointer<GXM::QImageNotify>::create();
        QImage red(30, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        car->pictures = QVector<QImage>(nCount, red);
        car->strPlate = QStringLiteral("WWWWWWWW");
        GXM::QBayPicWnd wnd(0);
        // The background picture is blue, the text white and the pictures red, all different from
        // the background colour, so anything drawn by mistake can be told from a cleared window.
        // The long rows of W make a name or plate cover many pixels.
        wnd.SetLook({Qt::black, Qt::black, bg, Qt::white, cellPixmap});
        wnd.resize(92, 92);
        wnd.SetBay(QStringLiteral("bay"), QStringLiteral("WWWWWWWWWWWW"), 1);
        wnd.SetCar(car);
        const QImage shot = wnd.grab().toImage();
        if (nCount <= 9) {
            // In a window of 92 by 92 with nine pictures, each cell is about 30 pixels wide. (46,
            // 46) is then inside the middle cell and (46, 4) inside the top middle one; with one
            // picture both lie in the same image.
            EXPECT_EQ(QColor(Qt::red), shot.pixelColor(46, 46)) << nCount;
            EXPECT_EQ(QColor(Qt::red), shot.pixelColor(46, 4)) << nCount << ": the top too";
            continue;
        }
        // The count leaves out the outermost pixel on each side, where the window draws its frame.
        int nOther = 0;
        for (int y = 1; y < shot.height() - 1; ++y)
            for (int x = 1; x < shot.width() - 1; ++x)
                nOther += shot.pixelColor(x, y) != bg;
        EXPECT_EQ(0, nOther) << "with 10 pictures the window is only cleared";
    }
}

// A window left without a bay by a swap draws its background, whatever its refused or off-line
// open said; the bay that moved keeps its text where it lands.
TEST(AnprPicView, AWindowLeftWithoutABayAfterASwapIsCleared)
{
    // The same swap is told in both directions, from 1 to 0 and from 0 to 1. The bound bay starts
    // in window 0 and must land in window 1 either way, so the result may not depend on which
    // window the move began in.
    struct Case {
        GXM::QBayPicWnd::State state;
        QString strText;
        int nFrom, nTo;
    } cases[] = {
        {GXM::QBayPicWnd::Refused, GXM::QPicPlayWnd::tr("login PCS failed"), 1, 0},
        {GXM::QBayPicWnd::Refused, GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::StartFailed), 0, 1},
        {GXM::QBayPicWnd::OffLine, GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Offline), 1, 0},
        {GXM::QBayPicWnd::OffLine, GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Offline), 0, 1},
    };
    for (const Case& c : cases) {
        GXM::QPicPlayWnd grid;
        const QString strRequesting = GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Opened);
        // The two bays differ in the last argument: 5 for the bound one and 0 for the one whose
        // open did not succeed. Both windows carry a text before the swap, so an empty text
        // afterwards comes from the swap itself.
        grid.Window(0)->SetBay(QStringLiteral("bound"), QStringLiteral("Bound"), 5);
        grid.Window(0)->SetState(GXM::QBayPicWnd::Requesting, strRequesting);
        grid.Window(1)->SetBay(QStringLiteral("tried"), QStringLiteral("Tried"), 0);
        grid.Window(1)->SetState(c.state, c.strText);
        grid.OnWndSwitched(c.nFrom, c.nTo);
        ASSERT_EQ(QStringLiteral("bound"), grid.Window(1)->ChannelId()) << c.state;
        EXPECT_EQ(strRequesting, grid.Window(1)->StateText());
        // Only the text is dropped. The state moves along with its bay, so the window still knows
        // that the open was refused or the bay off line.
        EXPECT_EQ(c.state, grid.Window(0)->GetState()) << "it keeps the bay it tried";
        EXPECT_EQ("", grid.Window(0)->StateText().toStdString()) << c.state << " " << c.nFrom;
    }
}

// The grid's windows take the split window's cell look from its settings: the cells' colour and
// picture (centred at its own size) and text colour, the focus frame's colour for the selected
// window, the gaps' colour for the others' frames and between the windows.
TEST(AnprPicView, TheWindowsTakeTheVideoCellsColourAndPicture)
{
    kva_test::UserFolders user;
    QTemporaryDir program;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    ASSERT_TRUE(picture.save(program.filePath("cell.png")));
    // Opening a file for writing does not create its folder, so the folder is made first. The
    // settings must be written and closed before the grid is made, because its windows already
    // have their look when they are grabbed.
    QDir().mkpath(QFileInfo(user.ConfigFile("Config.xml")).path());
    QFile config(user.ConfigFile("Config.xml"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(
        "<SmartWnd><VideoBgClr>003300</VideoBgClr><VideoBgPixmap>cell.png</VideoBgPixmap>"
        "<VideoTextClr>ffff00</VideoTextClr><FrameLineClr>ff00ff</FrameLineClr>"
        "<FrameBgClr>0000aa</FrameBgClr></SmartWnd>");
    config.close();
    // The settings name the picture without a folder, and it was saved in this one, so the program
    // folder has to be set before the grid looks for it.
    GXM::QAppPaths::SetProgramDir(program.path());
    {
        GXM::QPicPlayWnd grid;
        const QImage shot = grid.Window(1)->grab().toImage();
        const QPoint centre = shot.rect().center();
        EXPECT_EQ(QColor(0, 0x33, 0), shot.pixelColor(8, 8));
        EXPECT_EQ(QColor(200, 0, 0), shot.pixelColor(centre));
        // The picture is 10 pixels high and reaches about 5 below the centre. Twelve below must be
        // plain background; a picture stretched to the window would be red there.
        EXPECT_EQ(QColor(0, 0x33, 0), shot.pixelColor(centre + QPoint(0, 12))) << "at its own size";
        // The corner pixel belongs to the frame. A new grid has window 0 selected, so window 0
        // shows the focus colour and window 1 the gaps' colour.
        EXPECT_EQ(QColor(0, 0, 0xaa), shot.pixelColor(0, 0)) << "a window not selected";
        EXPECT_EQ(QColor(0xff, 0, 0xff), grid.Window(0)->grab().toImage().pixelColor(0, 0))
            << "the selected one";
        // A window's text, in the cells' text colour.
        grid.SetWndText(1, QStringLiteral("WWWW"));
        const QImage text = grid.Window(1)->grab().toImage();
        // Smoothed letter edges are mixed with the background and do not match exactly, so one
        // pixel of the pure text colour is enough.
        int nText = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                nText += text.pixelColor(x, y) == QColor(0xff, 0xff, 0);
        EXPECT_GT(nText, 0);
        // A text set clears the window: no background picture under it; a reset draws it again.
        int nPicture = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                nPicture += text.pixelColor(x, y) == QColor(200, 0, 0);
        EXPECT_EQ(0, nPicture);
        ASSERT_EQ(0, grid.ResetWndPic(1));
        const QImage reset = grid.Window(1)->grab().toImage();
        // Three pixels below the centre is still inside the picture, which is 10 pixels high.
        EXPECT_EQ(QColor(200, 0, 0), reset.pixelColor(reset.rect().center() + QPoint(0, 3)));
        // The gap between two windows.
        grid.resize(400, 300);
        // The grid is not shown in this test, so its layout is run by hand; otherwise the windows'
        // geometry would not yet follow the new size.
        grid.layout()->activate();
        const QRect left = grid.Window(0)->geometry();
        // right() is the last column inside the window. If it is 198, the next window must start
        // at 200 or later, so that column 199, read below, is surely part of the gap.
        ASSERT_LT(left.right() + 1, grid.Window(1)->geometry().left());
        EXPECT_EQ(QColor(0, 0, 0xaa), grid.grab().toImage().pixelColor(left.right() + 1, left.center().y()));
    }
    // The program folder is set through a static call and outlives the test, so it is put back
    // once the grid is gone.
    GXM::QAppPaths::SetProgramDir(QString());
}

// The dialog on the shipped skin: its dark background and title band, and a bay name
// too long for its column shortened with "..." with the whole name, as plain text, as its tip.
TEST(AnprPicView, TheSkinPaintsTheDialogAndALongAddressIsShortenedWithItsTip)
{
    // The skinned program has to stand before the dialog is made, since the dialog's sheet is
    // checked right after its construction.
    skin_test::SkinnedProgram program;
    GXM::QPicViewWnd view;
    EXPECT_FALSE(view.styleSheet().isEmpty()) << "the dialog's sheet was not read";
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor(150, 190, 220));
    struct Case {
        const char* what;
        QString strBay;
        bool bShortened;
    } cases[] = {
        {"short", "Gate In", false},
        {"long", "North car park <b>lane</b> 7 & the long ramp down to the lorry bays behind the warehouse",
         true},
        {"empty", "", false},
    };
    view.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto car = QSharedPointer<GXM::QImageNotify>::create();
        car->strPlate = "KA-0001";
        car->pictures = {picture};
        view.SetCar(car, c.strBay);
        // The address is shortened to the width its label really has, so the layout must settle
        // before the text and the widths are compared.
        QApplication::processEvents();
        QLabel* pAddress = view.Value("m_editCapAdress");
        ASSERT_NE(nullptr, pAddress);
        // The title fits its row too.
        QLabel* pTitle = view.TitleLabel();
        EXPECT_LE(pTitle->fontMetrics().horizontalAdvance(pTitle->text()), pTitle->contentsRect().width());
        if (!c.bShortened) {
            EXPECT_EQ(c.strBay, pTitle->text());
        }
        if (c.bShortened) {
            EXPECT_TRUE(pAddress->text().contains("...")) << pAddress->text().toStdString();
            EXPECT_LT(pAddress->text().size(), c.strBay.size());
            EXPECT_LE(pAddress->fontMetrics().horizontalAdvance(pAddress->text()),
                      pAddress->contentsRect().width());
            // Three dots alone would fit even into a column squeezed to almost nothing, so the
            // width is checked besides the fit.
            EXPECT_GT(pAddress->width(), 50) << "the address has a column of its own";
        } else {
            EXPECT_EQ(c.strBay, pAddress->text());
        }
        // The tip shows the name as it stands, never as markup.
        QTextDocument tip;
        // The tip is read as a rich text display would read it and turned back into plain text.
        // The name holds "<b>" and "&", which survive this only if the tip escapes them;
        // unescaped, the tags would vanish from the result.
        tip.setHtml(pAddress->toolTip());
        EXPECT_EQ(c.strBay, tip.toPlainText().trimmed());
    }
    auto car = QSharedPointer<GXM::QImageNotify>::create();
    car->pictures = {picture, picture};
    view.SetCar(car, cases[1].strBay);
    QApplication::processEvents();
    const QImage shot = skin_test::Save(view.grab().toImage(), "anpr-picture-detail-skin");
    // The two points read are the middle of the lower edge, which must have the skin's window
    // colour, and a place just under the upper edge, which must have the panel colour of the title
    // band. On a mismatch the message names the colour found.
    EXPECT_TRUE(skin_test::Near(shot.pixelColor(view.width() / 2, view.height() - 3),
                                skin_test::Role(GXM::QSkinPalette::Window)))
        << skin_test::Name(shot.pixelColor(view.width() / 2, view.height() - 3));
    EXPECT_TRUE(
        skin_test::Near(shot.pixelColor(view.width() / 3, 2), skin_test::Role(GXM::QSkinPalette::Panel)))
        << skin_test::Name(shot.pixelColor(view.width() / 3, 2));
    // Wider, the same long name is shown whole.
    view.resize(3000, view.height());
    QApplication::processEvents();
    EXPECT_EQ(cases[1].strBay, view.Value("m_editCapAdress")->text());
}

// Encodes a picture of one colour in memory and returns the bytes with their full length, zero
// bytes included. JPEG is lossy, so a colour read back later is compared with a threshold and not
// for equality.
std::string Jpeg(const QColor& colour)
{
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes.toStdString();
}

// Writes a 32-bit value into the header, lowest byte first: 300 becomes 44, 1, 0, 0. The value is
// shifted as unsigned so that negative numbers keep their bit pattern. The caller must keep offset
// + 3 inside the header, as nothing here checks it.
void PutInt(GXM::CarInfoBlock& block, size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        block.header[offset + i] = uint8_t(uint32_t(value) >> (8 * i));
}

// The component's own records: the pictures that decode, each in the place of its
// count, and the labels from the vehicle block.
TEST(AnprPicView, TheComponentsPicturesAndVehicleBlockFillTheDialog)
{
    GXM::QPicViewWnd view;
    view.show();
    const std::string red = Jpeg(Qt::red), blue = Jpeg(Qt::blue);
    // The length is given apart from the data, so that a case can pair a good picture with a
    // length of 0. Such an entry must not be shown: the stated length counts, not the bytes that
    // are there.
    auto entry = [](const std::string& data, int length, int index) {
        GXM::CarPicEntry e;
        e.data = data;
        e.length = length;
        e.index = index;
        return e;
    };
    struct Case {
        const char* what;
        std::vector<GXM::CarPicEntry> pictures;
        int nShown;
    } cases[] = {
        {"two good, one corrupt, one empty",
         {entry(red, int(red.size()), 0), entry("not a picture", 13, 1), entry(std::string(), 0, 2),
          entry(blue, int(blue.size()), 3)},
         2},
        {"one of length 0 only", {entry(red, 0, 0)}, 0},
        {"five", std::vector<GXM::CarPicEntry>(5, entry(red, int(red.size()), 0)), 5},
        {"ten draw none", std::vector<GXM::CarPicEntry>(10, entry(red, int(red.size()), 0)), 0},
    };
    // The same dialog takes all the lists in turn, so each count also shows that the pictures of
    // the list before are gone. Ten good pictures give 0 because no layout holds more than nine.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.SetPicDataList(c.pictures);
        QApplication::processEvents();
        EXPECT_EQ(c.nShown, view.PictureCount());
    }
    // The first case again: the red picture on the left, the blue one on its right.
    view.SetPicDataList(cases[0].pictures);
    QApplication::processEvents();
    // Places go to the pictures that decoded, in order, and not by their index: the blue one has
    // index 3 but comes second, as the two entries before it were dropped.
    QLabel* pLeft = view.findChild<QLabel*>("picture0");
    QLabel* pRight = view.findChild<QLabel*>("picture1");
    ASSERT_TRUE(pLeft && pRight);
    EXPECT_LT(pLeft->geometry().right(), pRight->geometry().left());
    EXPECT_EQ(pLeft->geometry().top(), pRight->geometry().top());
    const QImage left = pLeft->grab().toImage(), right = pRight->grab().toImage();
    EXPECT_GT(left.pixelColor(left.rect().center()).red(), 200);
    EXPECT_GT(right.pixelColor(right.rect().center()).blue(), 200);
    // An empty list leaves the pictures shown.
    view.SetPicDataList({});
    // This differs from a list whose entries all fail, which shows 0 pictures as the second case
    // did. A list without entries is no new result and leaves the dialog alone.
    EXPECT_EQ(2, view.PictureCount());

    GXM::CarInfoBlock block{};
    qstrcpy(block.displayName, "North gate in");
    PutInt(block, 20, 100);  // car colour: other
    PutInt(block, 316, 47);  // speed
    PutInt(block, 328, int32_t(QDateTime(QDate(2026, 6, 1), QTime(8, 30, 5)).toSecsSinceEpoch()));
    view.InitPicInfo(block);
    EXPECT_EQ(QStringLiteral("North gate in"), view.TitleLabel()->text());
    // The block was zeroed, so plate and region are empty and get the word for unknown, while the
    // speed limit of 0 below gives an empty field.
    EXPECT_EQ(GXM::QPicViewWnd::tr("Unrecognized"), view.Value("m_editPlateNo")->text());
    EXPECT_EQ(GXM::QPicViewWnd::tr("Unrecognized"), view.Value("m_editRegion")->text());
    EXPECT_EQ(GXM::QPicViewWnd::tr("%1 Km/h").arg(47), view.Value("m_editSpeed")->text());
    EXPECT_EQ(QString(), view.Value("m_editSpeedLimit")->text());
    EXPECT_EQ(GXM::CAnprDictionary::GetCarColor(100), view.Value("m_editCarClr")->text());
    // The expected time goes through the block's own reader and the conversion without summer
    // time, so it does not depend on the zone of the machine.
    EXPECT_EQ(QNoDstDateTime::fromTime_t(uint32_t(block.CaptureTime())).toString("yyyy-MM-dd hh:mm:ss"),
              view.Value("m_editTime")->text());
    // The plate with its closing zero takes 8 bytes and stays clear of the car colour at byte 20.
    // Filling the same dialog a second time must replace the texts left by the first block.
    qstrcpy(reinterpret_cast<char*>(block.header), "KA-4711");
    PutInt(block, 324, 60);
    view.InitPicInfo(block);
    EXPECT_EQ(QStringLiteral("KA-4711"), view.Value("m_editPlateNo")->text());
    EXPECT_EQ(GXM::QPicViewWnd::tr("%1 Km/h").arg(60), view.Value("m_editSpeedLimit")->text());
}

// Gives a complete device in which only the type and the password vary, so an empty result in a
// case below comes from one of those two.
GXM::DeviceInfo Device(int nType, const char* pszPassword = "s3cret")
{
    GXM::DeviceInfo device;
    device.m_strAddress = "10.1.2.3";
    device.m_nPort = 37777;
    device.m_strUser = "admin";
    device.m_strPassword = pszPassword;
    device.m_nDevType = nType;
    return device;
}

TEST(AnprRuleTool, TheEightValuesNameTheDeviceOrTheChannelAndRefuseWhatWouldShiftThem)
{
    struct Case {
        const char* what;
        GXM::DeviceInfo device;
        const char* index;
        bool bChannel;
        const char* text;
    } cases[] = {
        {"a 505 device", Device(505), "", false, "10.1.2.3,37777,admin,s3cret,2,0,1,1,"},
        {"a 506 channel", Device(506), "3", true, "10.1.2.3,37777,admin,s3cret,4,3,2,1,"},
        {"another type", Device(501), "0", true, ""},
        {"a comma in the password", Device(505, "a,b"), "", false, ""},
        {"a line end in the password", Device(505, "a\nb"), "", false, ""},
    };
    // The text is a list of values, each closed by a comma, the last one too: address, port, user,
    // password and four numbers. The channel's index 3 is the sixth value, where the whole device
    // has 0. A comma or line end inside a password would move every value after it, so the result
    // is then empty, as it is for a type the tool does not serve.
    for (const Case& c : cases)
        EXPECT_EQ(QString(c.text), QANPRMonitorCtrl::RuleToolText(c.device, c.index, c.bChannel)) << c.what;
}

TEST(AnprRuleTool, OnlyAToolNamedByItsWholePathIsTakenFromTheSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QString value;
        QString path;
    } cases[] = {
        {"", ""},
        {"rulesetup.exe", ""},
        {"./tools/rulesetup", ""},
        {dir.filePath("rulesetup"), dir.filePath("rulesetup")},
    };
    QANPRMonitorCtrl page;
    for (const Case& c : cases) {
        // Each case writes the settings file anew and closes it before the page reads it, so no
        // value of an earlier case is left in it.
        QFile ini(dir.filePath("Localcfg.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[ANPR]\nRuleTool=" + c.value.toUtf8() + "\n");
        ini.close();
        page.LoadRuleToolPath(ini.fileName());
        // No file named rulesetup is created in the folder, so the last case shows that only the
        // form of the path is judged here, not whether the tool exists. A bare name and a relative
        // path both leave the setting empty.
        EXPECT_EQ(c.path, page.RuleToolPath()) << c.value.toStdString();
    }
    // Without a device information component there is no device to set up.
    EXPECT_EQ(-1, page.OpenRuleSetupForDevice("DEMO-ANA-01"));
    EXPECT_EQ(0, page.RuleToolStarts());
}

// The module's own texts are the platform's words; an operator reads them in
// English or Chinese sentences through the shipped translations.
TEST(AnprTexts, TheModulesWordsReadAsSentencesInEnglishAndInChinese)
{
    struct Case {
        const char* pszQm;
        QStringList headers;
        QStringList pause;
        QStringList menu;
        QStringList entrance;
    };
    const Case cases[] = {
        {"anpr_en.qm",
         {"No.", "Time", "Bay", "Plate", "Plate Color", "Car Color", "Speed (km/h)", "Offence", "Region",
          "Brand", "Speed Limit"},
         {"Pause", "Resume"},
         {"Close bay", "Close all bays", "Save pictures", "Full screen", "Share video", "Share this bay",
          "Share all bays"},
         {"Plate", "Owner", "Phone", "Car type", "Captured"}},
        {"anpr_zh_CN.qm",
         {"序号", "时间", "卡口", "车牌", "车牌颜色", "车身颜色", "车速(公里/小时)", "违章", "车辆归属地",
          "品牌", "限速"},
         {"暂停", "继续"},
         {"关闭卡口", "关闭全部卡口", "保存图片", "全屏", "视频分享", "分享当前卡口", "分享全部卡口"},
         {"车牌号", "车主", "电话", "车辆类型", "抓拍时间"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszQm);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(KVA_TRANSLATIONS_DIR) + "/" + c.pszQm));
        // The translator is installed before the page is made, because the widgets fetch their
        // words while they are built.
        QCoreApplication::installTranslator(&translator);
        {
            QANPRMonitorCtrl page;
            QStringList headers;
            for (int i = 0; i < page.CarList()->Table()->columnCount(); ++i)
                headers << page.CarList()->Table()->horizontalHeaderItem(i)->text();
            EXPECT_EQ(c.headers, headers);
            QStringList pause{page.PauseButton()->text()};
            // The button's own text tells its state, so one click must turn the word for pausing
            // into the one for going on.
            page.PauseButton()->click();
            pause << page.PauseButton()->text();
            EXPECT_EQ(c.pause, pause);
            // The menu is filled for a given window, so it has to be built before its actions can
            // be read.
            page.Grid()->BuildMenuFor(0);
            QStringList menu;
            for (QAction* pAction : page.Grid()->Menu()->actions())
                menu << pAction->text();
            // The last entry of the menu opens a submenu. Its two entries are added after the five
            // of the menu itself, which gives the seven texts in the expected order.
            for (QAction* pAction : page.Grid()->Menu()->actions().last()->menu()->actions())
                menu << pAction->text();
            EXPECT_EQ(c.menu, menu);
            GXM::QANPRForEntrance entrance(nullptr, 0, 0);
            QStringList columns;
            for (int i = 0; i < 5; ++i)
                columns << entrance.Model()->headerData(i, Qt::Horizontal).toString();
            EXPECT_EQ(c.entrance, columns);
        }
        // The page and the entrance view are gone by now, so taking the translator away touches no
        // living widget and the next language starts without the words of this one.
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
