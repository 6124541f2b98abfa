// The real-time table's check-box header and process icon, on alarms the
// simulator's alarm server pushed, with the program's skin in place.
#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include "AlarmCentreSimFixture.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmManageTableView.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBtnControlDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"

namespace alarmtest {

namespace {
using GXM::QAlarmTableModel;

// Fixture that runs the alarm centre under the program's skin. The skin's lifetime encloses the
// base fixture's: it is in place before AlarmCentreSim::SetUp runs and goes only after
// AlarmCentreSim::TearDown.
class AlarmTableSim : public AlarmCentreSim {
protected:
    void SetUp() override
    {
        // Created before the base set-up, so whatever that builds finds the skin's palette in
        // place; the pixel checks below compare against this palette.
        m_skin.reset(new skin_test::SkinnedProgram);
        AlarmCentreSim::SetUp();
    }
    void TearDown() override
    {
        AlarmCentreSim::TearDown();
        m_skin.reset();
    }

    // Clicks inside one header section. The x position is the section's left edge in viewport
    // coordinates plus 5 pixels, so a section starting at 30 is clicked at 35, halfway down the
    // header.
    void ClickSection(GXM::QCheckBoxHeader* pHeader, int nSection)
    {
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(pHeader->sectionViewportPosition(nSection) + 5, pHeader->height() / 2));
    }

    // Held by pointer so that SetUp and TearDown decide when the skin exists, not the fixture's
    // constructor and destructor.
    std::unique_ptr<skin_test::SkinnedProgram> m_skin;
};

// Pixels of the line icon's colour.
int Lines(const QImage& image, const QRect& rect)
{
    // The colour is read from the palette rather than written as a fixed value, so the count
    // follows the skin in use.
    return skin_test::CountNear(image, rect, GXM::QSkinPalette::Color(GXM::QSkinPalette::Text), 40);
}
}  // namespace

TEST_F(AlarmTableSim, TheHeaderTicksAndClearsRowsAndTheProcessIconHandlesOneAlarm)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1400, 700));
    ASSERT_TRUE(WaitForFirstReport());
    // Pushed one after another, so with the newest on top T-3, T-2 and T-1 end in rows 0, 1 and 2.
    // The later row checks rely on this order.
    for (const char* pszId : {"T-1", "T-2", "T-3"})
        ASSERT_EQ(1, m_ads.Push(Motion(pszId)));
    GXM::QAlarmManageAlarmShowDlg* pShow = m_centre->RealTime();
    QAlarmTableModel* pAll = pShow->Model(0);
    // Delivery is asynchronous, so the wait covers both the number of rows and the top one: the
    // three pushed alarms and at least one other row.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pAll->rowCount() >= 4 && pAll->At(0)->m_strAlarmId == "T-3"; }));
    // Read once instead of assumed, because the first report's share of the rows is not fixed
    // here. With 4 rows the top one must read "2-4".
    const int nRows = pAll->rowCount();
    EXPECT_EQ(QStringLiteral("2-%1").arg(nRows),
              pAll->data(pAll->index(0, QAlarmTableModel::ColSN), Qt::DisplayRole).toString())
        << "a row's number is its level and its place in that level";
    auto* pSelected = pShow->findChild<QLabel*>("SelectNum");
    GXM::QCheckBoxHeader* pHeader = pShow->Header(0);

    // The header's box ticks every row; one row cleared clears the box; the
    // first sections beside it clear every row.
    ClickSection(pHeader, QAlarmTableModel::ColCheck);
    EXPECT_EQ(nRows, pAll->CheckedCount());
    EXPECT_EQ(QString::number(nRows), pSelected->text());
    EXPECT_EQ(QStyle::State_On, pHeader->SectionState(QAlarmTableModel::ColCheck));
    // The tick is taken away through the model, not by a click, so the header's box and the label
    // must both follow the model's change.
    pAll->setData(pAll->index(1, QAlarmTableModel::ColCheck), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(QStyle::State_Off, pHeader->SectionState(QAlarmTableModel::ColCheck));
    EXPECT_EQ(QString::number(nRows - 1), pSelected->text());
    ClickSection(pHeader, QAlarmTableModel::ColState);
    EXPECT_EQ(0, pAll->CheckedCount());
    EXPECT_EQ("0", pSelected->text());

    // Batch handling with nothing ticked asks for a choice and sends nothing.
    QSignalSpy dealt(pShow, &GXM::QAlarmManageAlarmShowDlg::sgnDealWith);
    QTest::mouseClick(pShow->findChild<QAbstractButton*>("m_pBtnBatchDealWith"), Qt::LeftButton);
    // An assertion rather than an expectation, because calling back() on an empty list in the next
    // step would be undefined.
    ASSERT_FALSE(m_services->Questions().isEmpty());
    EXPECT_EQ("Please select one alarm", m_services->Questions().back().strText);
    EXPECT_EQ(0, dealt.count());
    EXPECT_FALSE(pShow->DealWithDialog()->isVisible());

    // The process icon shows in the selected row only.
    GXM::QAlarmManageTableView* pView = pShow->View(0);
    // The icon depends on the selection, so the row is selected and pending events are run before
    // the cells are measured and the picture is taken.
    pView->selectRow(0);
    QApplication::processEvents();
    // visualRect answers in viewport coordinates and the picture below is of the viewport, so
    // these rectangles can be used on the image without conversion.
    const QRect top = pView->visualRect(pAll->index(0, QAlarmTableModel::ColOperation));
    const QRect second = pView->visualRect(pAll->index(1, QAlarmTableModel::ColOperation));
    const QImage grid = skin_test::Save(pView->viewport()->grab().toImage(), "alarmcentre-process-icon");
    // A 17 by 17 square around the cell's centre: with the centre at x 500 it covers 492 to 508.
    const QRect iconArea(top.center() - QPoint(8, 8), QSize(17, 17));
    EXPECT_GT(Lines(grid, iconArea), 10) << "the icon in the middle of the selected row's cell";
    // Shifted by 60 pixels the square starts 52 to the right of the centre, clear of the icon's
    // own area.
    EXPECT_EQ(0, Lines(grid, iconArea.translated(60, 0))) << "nothing beside it";
    EXPECT_EQ(0, Lines(grid, QRect(second.center() - QPoint(8, 8), QSize(17, 17))))
        << "no icon on other rows";

    // Only a plain left click on the icon asks; beside it, with the right
    // button or with Ctrl held, nothing is handled.
    const struct {
        QPoint at;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
    } misses[] = {{QPoint(top.left() + 2, top.center().y()), Qt::LeftButton, Qt::NoModifier},
                  {top.center(), Qt::RightButton, Qt::NoModifier},
                  {top.center(), Qt::LeftButton, Qt::ControlModifier}};
    for (const auto& m : misses) {
        QTest::mouseClick(pView->viewport(), m.button, m.mods, m.at);
        EXPECT_EQ(0, dealt.count()) << m.at.x() << " " << m.button;
    }
    // sgnDealWith comes only after OK in the dialog, so the signal count alone would not show a
    // click that merely opened it; the hidden dialog does.
    EXPECT_FALSE(pShow->DealWithDialog()->isVisible());
    // The handled row is ticked together with two others.
    for (int nRow : {0, 1, 2})
        pAll->setData(pAll->index(nRow, QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    // The records are kept by pointer before anything is handled, so the later comparison is of
    // the same alarms and not of whatever then stands in rows 1 and 2.
    const GXM::AlarmInfoPtr second1 = pAll->At(1);
    const GXM::AlarmInfoPtr third = pAll->At(2);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, top.center());
    GXM::QAlarmManageAlarmDealWithDlgEx* pDeal = pShow->DealWithDialog();
    ASSERT_TRUE(pDeal->isVisible()) << "the icon opens the handling dialog on its row";
    EXPECT_EQ(pAll->At(0), pDeal->HeldAlarm());
    EXPECT_EQ(0, dealt.count()) << "nothing is handled before OK";
    pDeal->ChooseState(GXM::Alarm_DealWith_Ignored);
    QTest::mouseClick(pDeal->OkButton(), Qt::LeftButton);
    ASSERT_EQ(1, dealt.count());
    // The first argument tells a single alarm handled from the real-time list, although three rows
    // are ticked at this moment.
    EXPECT_EQ(GXM::Alarm_DealWith_Sender_RealTimeOne, dealt.at(0).at(0).toInt());
    // The row's text changes some time after OK, so it is waited for; the tick checks that follow
    // need the handling to be complete.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pAll->data(pAll->index(0, QAlarmTableModel::ColState), Qt::DisplayRole).toString() ==
               "Ignored";
    }));
    // Only the handled alarm's row loses its tick.
    EXPECT_EQ(Qt::Unchecked, pAll->data(pAll->index(0, QAlarmTableModel::ColCheck), Qt::CheckStateRole));
    // Checked() gives the records in row order, so T-2 is expected before T-1.
    const std::vector<GXM::AlarmInfoPtr> ticked = pAll->Checked();
    EXPECT_EQ((std::vector<GXM::AlarmInfoPtr>{second1, third}), ticked);
    EXPECT_EQ("2", pSelected->text());
    // Starts false, so the check also fails when the server holds no T-3 at all.
    bool bKept = false;
    for (const auto& a : m_ads.Kept())
        if (a.alarmId == "T-3")
            bKept = a.dealMask == 8;
    EXPECT_TRUE(bKept) << "the alarm server holds the ignored mask of the clicked row only";
    skin_test::Save(m_centre->grab().toImage(), "alarmcentre-header-and-process");
}

TEST_F(AlarmTableSim, TheTabBarSwitchesPagesAndCountsWhatThePauseHolds)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 600));
    ASSERT_TRUE(WaitForFirstReport());
    GXM::QAlarmManageBtnControlDlg* pBar = m_centre->TabBar();
    EXPECT_EQ(3, pBar->Tabs()->count()) << "no tab for the device-state events";
    // The baseline for the counts below, since the first report brings a number of alarms this
    // test does not fix.
    const int nBefore = m_centre->RealTime()->TotalCount();

    // Paused, the pushed alarms wait and the bar counts them.
    QTest::mouseClick(pBar->PauseBox(), Qt::LeftButton);
    // The pause must be in force before the pushes, or the alarms would go straight to the list
    // and the bar would count none.
    ASSERT_TRUE(pBar->PauseBox()->isChecked());
    for (const char* pszId : {"P-1", "P-2", "P-3"})
        m_ads.Push(Motion(pszId));
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->PauseCount()->text() == "3"; }))
        << pBar->PauseCount()->text().toStdString();
    EXPECT_EQ(nBefore, m_centre->RealTime()->TotalCount());
    skin_test::Save(m_centre->grab().toImage(), "alarmcentre-paused");

    // The pause belongs to the real-time list: other tabs hide it, and keep its count.
    QSignalSpy query(pBar, &GXM::QAlarmManageBtnControlDlg::sgnBtnQueryListClicked);
    QTest::mouseClick(pBar->Tabs(), Qt::LeftButton, Qt::NoModifier, pBar->Tabs()->tabRect(1).center());
    EXPECT_EQ(1, query.count());
    EXPECT_EQ(1, m_centre->Pages()->currentIndex());
    EXPECT_FALSE(pBar->PauseBox()->isVisible());
    QSignalSpy system(pBar, &GXM::QAlarmManageBtnControlDlg::sgnBtnSystemEventListClicked);
    pBar->SelectSystemEventTab();
    pBar->SelectSystemEventTab();
    EXPECT_EQ(1, system.count()) << "the shown tab again changes nothing";
    EXPECT_EQ(2, m_centre->Pages()->currentIndex());
    // Called directly because no tab leads to this page: there are four pages for three tabs, so
    // the tab bar stays at 2 while the page moves to 3.
    m_centre->OnBtnStateEventListClicked();
    EXPECT_EQ(3, m_centre->Pages()->currentIndex());
    EXPECT_EQ(2, pBar->Tabs()->currentIndex()) << "the state page has no tab of its own";
    QTest::mouseClick(pBar->Tabs(), Qt::LeftButton, Qt::NoModifier, pBar->Tabs()->tabRect(0).center());
    EXPECT_EQ(0, m_centre->Pages()->currentIndex());
    EXPECT_TRUE(pBar->PauseBox()->isVisible());
    EXPECT_EQ("3", pBar->PauseCount()->text());

    // Clearing the box resets the count and shows what was held, newest on top.
    QTest::mouseClick(pBar->PauseBox(), Qt::LeftButton);
    // Checked without waiting: the held alarms are released and the count is reset within the
    // click itself.
    EXPECT_EQ("0", pBar->PauseCount()->text());
    EXPECT_EQ(nBefore + 3, m_centre->RealTime()->TotalCount());
    EXPECT_EQ("P-3", m_centre->RealTime()->Model(0)->At(0)->m_strAlarmId);

    // 99 is the last count shown exactly; from 100 on the label stays at "99+". The slot is called
    // directly, so no alarms have to be pushed for it.
    const struct {
        int count;
        const char* text;
    } counts[] = {{0, "0"}, {99, "99"}, {100, "99+"}, {5000, "99+"}};
    for (const auto& c : counts) {
        pBar->OnUpdatePauseCount(c.count);
        EXPECT_EQ(c.text, pBar->PauseCount()->text());
    }
}

}  // namespace alarmtest
