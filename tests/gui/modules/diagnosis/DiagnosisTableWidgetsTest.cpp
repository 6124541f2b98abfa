// The diagnosis tables' delegate, view and header on a small model of their own:
// where the pictures and buttons stand, and which clicks count.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "gui/common/CLocalTimeText.h"
#include "gui/common/QAppPaths.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"
#include "gui/support/LiveTestSupport.h"

namespace {

using namespace GXM;

// Arguments run in screen order, which is also the order of At(i): high light is 0 and video lost
// is 5. Values(0, 0, 2, 0, 3, 0) is therefore an abnormal colour cast and an unknown resolution,
// going by the codes in the legend's cases. The parameters are plain ints, so two swapped
// arguments still compile.
DIAGNOSEVALUE Values(int high, int low, int colour, int contrast, int resolution, int lost)
{
    DIAGNOSEVALUE v;
    v.highLight = high;
    v.lowLight = low;
    v.colourCast = colour;
    v.contrast = contrast;
    v.resolution = resolution;
    v.videoLost = lost;
    return v;
}

// A filter leaves items out as "not shown" and judges abnormal and failed
// verdicts by the shown items only.
TEST(DiagnosisFilter, LeftOutItemsReadNotShownAndOnlyShownItemsDecide)
{
    // Each case pairs six verdicts with a mask and two conditions. A showType of 1 keeps abnormal
    // rows; an actionState of 1 keeps succeeded rows, 2 keeps failed ones, and 0 sets no
    // condition. In the third case 0x3F & ~0x04 clears bit 2, the colour cast. The only abnormal
    // verdict is then left out, so the row no longer passes.
    struct Case {
        const char* name;
        DIAGNOSEVALUE values;
        int shown;  // bits in screen order, 1 = shown
        int showType, actionState;
        bool passes;
        int notShown;  // items read 5 afterwards
    } cases[] = {
        {"all shown, all kept", Values(0, 0, 2, 0, 3, 0), 0x3F, 0, 0, true, 0},
        {"abnormal only keeps a cast", Values(0, 0, 2, 0, 0, 0), 0x3F, 1, 0, true, 0},
        {"abnormal only without the cast", Values(0, 0, 2, 0, 0, 0), 0x3F & ~0x04, 1, 0, false, 1},
        {"failed by the unjudged blur", Values(0, 0, 0, 0, 3, 0), 0x3F, 0, 2, true, 0},
        {"succeeded without the blur", Values(0, 0, 0, 0, 3, 0), 0x3F & ~0x10, 0, 1, true, 1},
        {"no item: kept, all not shown", Values(2, 2, 2, 2, 3, 2), 0, 0, 0, true, 6},
        {"no item: nothing abnormal", Values(2, 2, 2, 2, 3, 2), 0, 1, 0, false, 6},
        {"no item: nothing failed", Values(2, 2, 2, 2, 3, 2), 0, 0, 2, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DIAGNOSEFILTER filter;
        // The pointers stand in the order of the mask's bits, so bit i reaches the flag of item i.
        // An entry out of order would still compile and would switch the wrong item.
        int* const flags[] = {&filter.highLight, &filter.lowLight,   &filter.colourCast,
                              &filter.contrast,  &filter.resolution, &filter.videoLost};
        for (int i = 0; i < kDiagnoseKindCount; ++i)
            *flags[i] = (c.shown >> i) & 1;
        filter.showType = c.showType;
        filter.actionState = c.actionState;
        // ApplyDiagnoseFilter rewrites the values it is given, so it gets a copy and the case
        // keeps the originals for the comparison below.
        DIAGNOSEVALUE values = c.values;
        EXPECT_EQ(c.passes, ApplyDiagnoseFilter(filter, values));
        int notShown = 0;
        for (int i = 0; i < kDiagnoseKindCount; ++i) {
            // No case starts with a 5, so each one counted here was written by the filter. The
            // count and the comparison of shown items work together: left-out items must change
            // and shown ones must not.
            notShown += values.At(i) == kDiagNotShown;
            if ((c.shown >> i) & 1) {
                EXPECT_EQ(c.values.At(i), values.At(i)) << i;
            }
        }
        EXPECT_EQ(c.notShown, notShown);
    }
}

// The lists' fast time text reads as the shared local time text does, across
// days, years and the ends of the range.
TEST(DiagnosisTimeText, ReadsAsTheLocalTimeText)
{
    // One formatter of each kind serves the whole list, so anything the fast one keeps from one
    // call to the next is tested too.
    CVerdictTimeText fast;
    CLocalTimeText plain;
    // The first values sit on the last second of a minute, an hour and a day in UTC, then on the
    // first second of the next day. The last is the largest uint32_t.
    std::vector<uint32_t> times = {0u, 59u, 3599u, 86399u, 86400u, 951782400u /* 2000-02-29 */, 4294967295u};
    // The step is 2 h 11 min 59 s, so hour, minute and second all move between neighbours. The
    // forty days begin in late December 2025 and run over the new year. The first of them follows
    // 4294967295 in the list, so the formatter must also cope with time going backwards.
    for (uint32_t t = 1767000000u; t < 1767000000u + 40u * 86400u; t += 7919u)
        times.push_back(t);
    for (uint32_t t : times)
        EXPECT_EQ(plain.Text(t), fast.Text(t)) << t;
}

// The k-th shown item stands at 15 + 50 * k, counted from 0. An item reading 5 uses up no k, so
// with low light hidden the colour cast moves from 115 to 65 and the list ends at 215. The result
// has one offset for each shown item, not six fixed entries.
TEST(DiagnosisVerdictPictures, AHiddenItemTakesNoPlaceInTheRow)
{
    struct Case {
        const char* name;
        DIAGNOSEVALUE values;
        QVector<int> offsets;
    };
    const Case cases[] = {
        {"all six", Values(0, 1, 2, 3, 4, 0), {15, 65, 115, 165, 215, 265}},
        {"low light hidden", Values(2, 5, 0, 0, 0, 0), {15, 65, 115, 165, 215}},
        {"only video lost", Values(5, 5, 5, 5, 5, 2), {15}},
        {"none", Values(5, 5, 5, 5, 5, 5), {}},
        // A value outside the codes keeps its place, drawn blank.
        {"unknown code", Values(9, 0, 0, 0, 0, 0), {15, 65, 115, 165, 215, 265}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.offsets, QTableViewItem::VerdictOffsets(c.values));
    }
}

TEST(DiagnosisRowButtons, EachButtonIsFoundWhereItIsDrawnAndNowhereElse)
{
    QStandardItemModel model(1, 5);
    QTableViewItem delegate;
    // The cell lies away from the origin on purpose: the x and y of the cases count from the
    // cell's corner, so the first button is hit at 29 and not at 229.
    const QRect cell(200, 40, 120, 20);
    // 120 wide: three 16-pixel buttons 7 apart start at (120 - 62) / 2 = 29; rows are 20 high: top 2.
    struct Case {
        int type, column, x, y, button;
    };
    // The three buttons cover x 29 to 44, 52 to 67 and 75 to 90, and y 2 to 17; the cases probe
    // these edges and the gaps. The history table has one button, centred at (120 - 16) / 2 = 52,
    // so the same point means live in one table and playback in the other. The column must fit the
    // table type as well.
    const Case cases[] = {
        {QTableViewItem::ChnListTable, 4, 29, 2, QTableViewItem::HistoryButton},
        {QTableViewItem::ChnListTable, 4, 44, 17, QTableViewItem::HistoryButton},
        {QTableViewItem::ChnListTable, 4, 45, 10, QTableViewItem::NoButton},
        {QTableViewItem::ChnListTable, 4, 52, 10, QTableViewItem::LiveButton},
        {QTableViewItem::ChnListTable, 4, 75, 10, QTableViewItem::PlaybackButton},
        {QTableViewItem::ChnListTable, 4, 91, 10, QTableViewItem::NoButton},
        {QTableViewItem::ChnListTable, 4, 52, 1, QTableViewItem::NoButton},
        {QTableViewItem::ChnListTable, 3, 52, 10, QTableViewItem::NoButton},
        {QTableViewItem::HistoryTable, 2, 52, 10, QTableViewItem::PlaybackButton},
        {QTableViewItem::HistoryTable, 2, 29, 10, QTableViewItem::NoButton},
        {QTableViewItem::HistoryTable, 4, 52, 10, QTableViewItem::NoButton},
        {QTableViewItem::ResultStatTable, 4, 52, 10, QTableViewItem::NoButton},
        {0, 4, 29, 2, QTableViewItem::NoButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " column " << c.column << " at " << c.x << "," << c.y);
        // The type is read at the time of the hit, so one delegate can be switched from case to
        // case without a view or a paint.
        delegate.m_nTableType = c.type;
        EXPECT_EQ(c.button, delegate.HitButton(c.x, c.y, cell, model.index(0, c.column)));
    }
}

// A channel list of two rows with the widgets set up as the page does.
class DiagnosisTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_model.setColumnCount(5);
        for (int row = 0; row < 2; ++row) {
            QList<QStandardItem*> items;
            for (int column = 0; column < 5; ++column)
                items << new QStandardItem;
            // Both rows carry the same verdicts, under kVerdictRole in column 3. High light is 5
            // (not shown), low light 2 and video lost 1, which leaves five pictures to draw.
            items[3]->setData(QVariant::fromValue(Values(5, 2, 0, 0, 0, 1)), kVerdictRole);
            m_model.appendRow(items);
        }
        m_view.reset(new QZRTableView);
        // Header and delegate are children of the view, which deletes them. The raw pointers in
        // the fixture are for access only.
        m_header = new QLableHeader(Qt::Horizontal, m_view.get());
        m_view->setHorizontalHeader(m_header);
        m_view->setModel(&m_model);
        m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_delegate = new QTableViewItem(m_view.get());
        m_delegate->m_nTableType = QTableViewItem::ChnListTable;
        m_view->setItemDelegate(m_delegate);
        // Six pictures need 15 + 5 * 50 + 16 = 281 pixels, so 300 holds them all. The 120 of the
        // button column and the row height of 20 are built into ButtonCentre; changing them here
        // moves the buttons away from the computed points.
        m_view->setColumnWidth(3, 300);
        m_view->setColumnWidth(4, 120);
        m_view->verticalHeader()->setDefaultSectionSize(20);
        m_view->verticalHeader()->hide();
        // A fatal failure in SetUp keeps the test body from running, so no test clicks or reads
        // pixels in a view that did not show.
        ASSERT_TRUE(live_test::Show(*m_view, 800, 200));
    }
    // The formula counts history as 1, live as 2 and playback as 3. The live button's centre is 29
    // + 23 + 8 = 60 from the cell's left edge. The result is in viewport coordinates, as the mouse
    // calls need.
    QPoint ButtonCentre(int row, int button) const
    {
        const QRect cell = m_view->visualRect(m_model.index(row, 4));
        return cell.topLeft() + QPoint(29 + (button - 1) * 23 + 8, 10);
    }
    // The grabbed image is in device pixels: at a ratio of 2 the point (23, 10) is read at (46,
    // 20). The mask drops the alpha byte, so colours compared with the result must be masked too.
    QRgb PixelOf(QWidget* pWidget, const QPoint& at) const
    {
        const QImage image = pWidget->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return image.pixel(qRound(at.x() * ratio), qRound(at.y() * ratio)) & 0xFFFFFF;
    }

    QStandardItemModel m_model;
    // Declared after the model, so it is destroyed first and never outlives the model it shows.
    std::unique_ptr<QZRTableView> m_view;
    QLableHeader* m_header = nullptr;
    QTableViewItem* m_delegate = nullptr;
};

TEST_F(DiagnosisTable, AClickOnAButtonIsToldOnlyWhenPressAndReleaseMeetOnIt)
{
    // The signal carries the button and then the row. The spy is not cleared during the test, so
    // the sizes below are running totals.
    QSignalSpy clicks(m_view.get(), &QZRTableView::sgnOnMouseClickEvent);
    QWidget* pPort = m_view->viewport();
    // The press selects the row, so a button of an unselected row still counts.
    QTest::mouseClick(pPort, Qt::LeftButton, Qt::NoModifier, ButtonCentre(1, QTableViewItem::LiveButton));
    ASSERT_EQ(1, clicks.size());
    EXPECT_EQ(QTableViewItem::LiveButton, clicks[0][0].toInt());
    EXPECT_EQ(1, clicks[0][1].toInt());

    QTest::mousePress(pPort, Qt::LeftButton, Qt::NoModifier, ButtonCentre(1, QTableViewItem::HistoryButton));
    QTest::mouseRelease(pPort, Qt::LeftButton, Qt::NoModifier,
                        ButtonCentre(1, QTableViewItem::PlaybackButton));
    EXPECT_EQ(1, clicks.size()) << "press and release on different buttons";

    // A press with a modifier leaves the last pressed button; a plain release there is told.
    QTest::mousePress(pPort, Qt::LeftButton, Qt::NoModifier, ButtonCentre(0, QTableViewItem::HistoryButton));
    QTest::mouseRelease(pPort, Qt::LeftButton, Qt::NoModifier,
                        ButtonCentre(0, QTableViewItem::HistoryButton));
    ASSERT_EQ(2, clicks.size());
    // The Ctrl press is not recorded, so history remains the last pressed button. The plain
    // release on playback does not match it and nothing is told.
    QTest::mousePress(pPort, Qt::LeftButton, Qt::ControlModifier,
                      ButtonCentre(0, QTableViewItem::PlaybackButton));
    QTest::mouseRelease(pPort, Qt::LeftButton, Qt::NoModifier,
                        ButtonCentre(0, QTableViewItem::PlaybackButton));
    EXPECT_EQ(2, clicks.size()) << "a press with Ctrl held";
    // Here press and release both carry Shift, and both fall on the button that was last pressed
    // without a modifier. A matching button alone is therefore not enough.
    QTest::mouseClick(pPort, Qt::LeftButton, Qt::ShiftModifier,
                      ButtonCentre(0, QTableViewItem::HistoryButton));
    EXPECT_EQ(2, clicks.size()) << "a click with Shift held";
}

TEST_F(DiagnosisTable, ButtonsShowOnTheSelectedRowAndVerdictsCloseUpTheirGaps)
{
    // Selected through the model: selectRow would extend the selection while an earlier
    // test's Shift click still counts as held.
    m_view->selectionModel()->select(m_model.index(0, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QApplication::processEvents();
    // A button's mark differs from the plain background of its cell; off the selected row it is not drawn.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const QRect cell = m_view->visualRect(m_model.index(row, 4));
        // The sample at x = 3 lies left of the first button at 29. It is taken anew for each row,
        // because the selected row may have another background than the plain one.
        const QRgb background = PixelOf(m_view->viewport(), cell.topLeft() + QPoint(3, 10));
        // The loop needs the three button values to follow one another. For row 0 each centre must
        // differ from the background, for row 1 each must equal it.
        for (int button = QTableViewItem::HistoryButton; button <= QTableViewItem::PlaybackButton; ++button)
            EXPECT_EQ(row == 1, PixelOf(m_view->viewport(), ButtonCentre(row, button)) == background)
                << button;
    }

    // High light is hidden, so low light (abnormal) comes first and video lost (warning) second.
    const QRect verdicts = m_view->visualRect(m_model.index(1, 3));
    // This is the centre of the first 16-pixel picture. The slots are 50 apart, so adding 50
    // reaches the colour cast, which is normal.
    const QPoint first = verdicts.topLeft() + QPoint(15 + 8, 10);
    EXPECT_EQ(DiagnoseStateColour(DiagAbnormal).rgb() & 0xFFFFFF, PixelOf(m_view->viewport(), first));
    EXPECT_EQ(DiagnoseStateColour(DiagNormal).rgb() & 0xFFFFFF,
              PixelOf(m_view->viewport(), first + QPoint(50, 0)));
    // Video lost is the fifth picture shown, at 15 + 4 * 50 = 215. Without closing up it would
    // stand at 265, the place the last check finds free of its colour.
    EXPECT_EQ(DiagnoseStateColour(DiagWarning).rgb() & 0xFFFFFF,
              PixelOf(m_view->viewport(), first + QPoint(200, 0)));
    EXPECT_NE(DiagnoseStateColour(DiagWarning).rgb() & 0xFFFFFF,
              PixelOf(m_view->viewport(), first + QPoint(250, 0)));
}

TEST_F(DiagnosisTable, TheHeaderShowsTheItemPicturesOnlyWhileItsSectionIsOff)
{
    const QPoint firstPicture(m_header->sectionViewportPosition(3) + 15 + 8, m_header->height() / 2);
    const QRgb picture = DiagnoseKindAt(0).colour.rgb() & 0xFFFFFF;
    // The steps act on one header and build on each other, so their order matters. A setTo of -2
    // adds the section; 0 and 1 set it off and on. Pictures need a section that was added and then
    // set off: adding alone is not enough, and setting section 2, which was not added, changes
    // nothing for section 3.
    struct Step {
        const char* name;
        int section;
        int setTo;  // -1 for no call
        bool shows;
    };
    const Step steps[] = {
        {"not a picture section", 3, -1, false},
        {"added, never set", 3, -2, false},
        {"set off", 3, 0, true},
        {"set on", 3, 1, false},
        {"off again", 3, 0, true},
        {"an unknown section is left alone", 2, 0, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.setTo == -2)
            m_header->AddCheckSection(s.section);
        else if (s.setTo >= 0)
            m_header->SetChecked(s.section, s.setTo == 1);
        EXPECT_EQ(s.shows, m_header->ShowsPictures(3));
        // The state the header reports and the pixel it paints are checked together, so neither
        // can drift from the other.
        EXPECT_EQ(s.shows, PixelOf(m_header, firstPicture) == picture);
    }
    // A flag turned off leaves its place to the next item.
    m_header->m_show[0] = 0;
    // Writing to m_show directly asks for no repaint, so the update is requested by hand.
    m_header->viewport()->update();
    EXPECT_EQ(DiagnoseKindAt(1).colour.rgb() & 0xFFFFFF, PixelOf(m_header, firstPicture));

    QSignalSpy told(m_header, &QLableHeader::checkAllRows);
    // Section 3 is off and the signal says so with false. The click itself does not turn it on:
    // the pictures still show afterwards. Section 2 is no check section, so its click is silent.
    m_header->Clicked(3);
    m_header->Clicked(2);
    ASSERT_EQ(1, told.size());
    EXPECT_EQ(3, told[0][0].toInt());
    EXPECT_FALSE(told[0][1].toBool());
    // An empty list keeps the sections; a new list replaces them with fresh, plain ones.
    m_header->SetCheckSections({});
    EXPECT_TRUE(m_header->ShowsPictures(3));
    // Section 3 is forgotten and section 1 is added but not yet set, so neither shows pictures.
    m_header->SetCheckSections({1});
    EXPECT_FALSE(m_header->ShowsPictures(3));
    EXPECT_FALSE(m_header->ShowsPictures(1));
}

// The skin's pictures stand in for the drawn ones, at their own sizes.
TEST(DiagnosisSkinPictures, TheSkinsPicturesAreDrawnAndHitAtTheirSizes)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("skin/theme/QVideoDiagnoseCtrl");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QColor skinColour(255, 0, 255);
    // RGB32 has no transparency and PNG loses nothing, so the exact colour can be looked for on
    // the screen.
    QImage lost(16, 16, QImage::Format_RGB32);
    lost.fill(skinColour);
    ASSERT_TRUE(lost.save(folder + "/16.png"));
    QImage history(30, 12, QImage::Format_RGB32);
    history.fill(skinColour);
    ASSERT_TRUE(history.save(folder + "/viewInfo.png"));
    const QString before = QAppPaths::ProgramDir();
    // The skin folder counts only while the delegate and the header are constructed, because that
    // is when they load their pictures. Both must be created between the two SetProgramDir calls.
    // The old folder is put back at once, so later tests do not find this one.
    QAppPaths::SetProgramDir(dir.path());
    QTableViewItem delegate;
    QStandardItemModel columns(0, 4);
    QTableView table;
    table.setModel(&columns);
    auto* pHeader = new QLableHeader(Qt::Horizontal, &table);
    QAppPaths::SetProgramDir(before);

    // The video-lost kind in the statistics' first column is the skin's picture.
    QStandardItemModel model(0, 1);
    auto* pItem = new QStandardItem(QStringLiteral("videoLost"));
    // Code 2 under Qt::UserRole is the video-lost kind, item 5 in screen order.
    pItem->setData(2, Qt::UserRole);
    model.appendRow(pItem);
    QTableView view;
    view.setModel(&model);
    delegate.m_nTableType = QTableViewItem::ResultStatTable;
    view.setItemDelegate(&delegate);
    view.setColumnWidth(0, 160);
    ASSERT_TRUE(live_test::Show(view, 300, 100));
    const QImage image = view.viewport()->grab().toImage();
    int found = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += (image.pixel(x, y) & 0xFFFFFF) == (skinColour.rgb() & 0xFFFFFF);
    // A 16 by 16 picture gives 256 matching pixels at a ratio of 1. The limit of 100 tolerates
    // some loss but not a few stray pixels.
    EXPECT_GT(found, 100);
    // The delegate is a local object that gets another table type below, so the view lets go of it
    // first.
    view.setItemDelegate(nullptr);

    // The channel list's history button is 30 wide: hit over its whole width, the next button after its gap.
    delegate.m_nTableType = QTableViewItem::ChnListTable;
    QStandardItemModel rows(1, 5);
    const QModelIndex cell = rows.index(0, 4);
    const QRect rect(0, 0, 200, 20);
    // The buttons and gaps take 30 + 16 + 16 + 14 = 76 pixels, which leaves 62 on the left.
    // History covers 62 to 91 and live starts at 99. In a row 20 high the 12-pixel picture covers
    // y 4 to 15, so y = 3 misses.
    const int left = (200 - 30 - 16 - 16 - 14) / 2;
    EXPECT_EQ(QTableViewItem::HistoryButton, delegate.HitButton(left, 10, rect, cell));
    EXPECT_EQ(QTableViewItem::HistoryButton, delegate.HitButton(left + 29, 10, rect, cell));
    EXPECT_EQ(QTableViewItem::NoButton, delegate.HitButton(left + 31, 10, rect, cell));
    EXPECT_EQ(QTableViewItem::LiveButton, delegate.HitButton(left + 30 + 7, 10, rect, cell));
    EXPECT_EQ(QTableViewItem::NoButton, delegate.HitButton(left + 10, 3, rect, cell)) << "12 high, centred";

    // The header draws the skin's picture for video lost, last in its row.
    table.setHorizontalHeader(pHeader);
    table.setColumnWidth(1, 340);
    pHeader->AddCheckSection(1);
    pHeader->SetChecked(1, false);
    ASSERT_TRUE(live_test::Show(table, 500, 100));
    const QImage bar = pHeader->viewport()->grab().toImage();
    const qreal ratio = bar.devicePixelRatio();
    // Video lost has the sixth slot, 15 + 50 * 5 = 265, and its centre is 8 further. The picture's
    // top is taken as 5 below the header's top.
    const QPoint lostAt(pHeader->sectionViewportPosition(1) + 15 + 50 * 5 + 8, 5 + 8);
    EXPECT_EQ(skinColour.rgb() & 0xFFFFFF,
              bar.pixel(qRound(lostAt.x() * ratio), qRound(lostAt.y() * ratio)) & 0xFFFFFF);
}

TEST(DiagnosisKindPictures, AKnownKindStandsBesideItsNameAndAnUnknownOneShowsTheNameAlone)
{
    QStandardItemModel model(0, 1);
    struct Case {
        int code;
        int item;  // -1: none
    };
    // The first number is the kind's code under Qt::UserRole, the second its index in screen
    // order. The two orders differ, so a code cannot serve as an index. Codes 7 and 0 belong to no
    // kind.
    const Case cases[] = {{2, 5}, {5, 0}, {6, 1}, {8, 2}, {9, 4}, {11, 3}, {7, -1}, {0, -1}};
    for (const Case& c : cases) {
        auto* pItem = new QStandardItem(QStringLiteral("Item"));
        pItem->setData(c.code, Qt::UserRole);
        model.appendRow(pItem);
    }
    QTableView view;
    view.setModel(&model);
    auto* pDelegate = new QTableViewItem(&view);
    pDelegate->m_nTableType = QTableViewItem::ResultStatTable;
    view.setItemDelegate(pDelegate);
    view.setColumnWidth(0, 120);
    view.verticalHeader()->setDefaultSectionSize(20);
    ASSERT_TRUE(live_test::Show(view, 300, 300));
    const QImage image = view.viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(cases[row].code);
        const QRect cell = view.visualRect(model.index(row, 0));
        const int y = qRound((cell.top() + cell.height() / 2) * ratio);
        int found = -1;
        // The scan runs along the middle of the row from the left and stops at the first pixel in
        // a kind's colour. For an unknown code no pixel may match, not even one of the name's
        // text.
        for (int x = qRound(cell.left() * ratio); x < qRound(cell.right() * ratio) && found < 0; ++x)
            for (int item = 0; item < kDiagnoseKindCount; ++item)
                if ((image.pixel(x, y) & 0xFFFFFF) == (DiagnoseKindAt(item).colour.rgb() & 0xFFFFFF))
                    found = item;
        EXPECT_EQ(cases[row].item, found);
    }
}

}  // namespace

// The channel list's legend: each state's picture, in the colour the rows draw it, beside its name.
TEST(DiagnosisLegend, EachStateShowsItsPictureBesideItsName)
{
    GXM::QDiagnoseChnList list;
    // The labels are looked up by object name, and the text label's name is the picture's plus
    // "Text". A label renamed in the list must be renamed here as well.
    const struct {
        const char* pszName;
        int nState;
        const char* pszText;
    } cases[] = {
        {"labelnormal", 0, "Normal"},
        {"labelwaring", 1, "Warning"},
        {"labelabnormal", 2, "Abnormal"},
        {"labelunknow", 3, "Unknown"},
        {"labeldevoffline", 4, "Device offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        auto* pPicture = list.findChild<QLabel*>(c.pszName);
        auto* pText = list.findChild<QLabel*>(QString(c.pszName) + "Text");
        ASSERT_NE(nullptr, pPicture);
        ASSERT_NE(nullptr, pText);
        // A null pixmap has no centre pixel to read, so this check must stop the test first.
        ASSERT_FALSE(pPicture->pixmap(Qt::ReturnByValue).isNull());
        const QImage picture = pPicture->pixmap(Qt::ReturnByValue).toImage();
        EXPECT_EQ(GXM::DiagnoseStateColour(c.nState).rgb(),
                  picture.pixelColor(picture.width() / 2, picture.height() / 2).rgb());
        EXPECT_EQ(c.pszText, pText->text());
    }
}
