/*
 * Checks a calendar that shows one month in a day table and swaps it for a page of years or
 * months. The next and previous slots depend on the page: they step a month on the day page and a
 * block of years on the year page. Picking a cell leads back towards the day page with the
 * selected day cut to the new month's length. Day marks are read back as the background texture of
 * a day's cell.
 */
#include "GuiTestSupport.h"

#include "gui/common/QCommonCtrl/QCalendarCtrl.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using GXM::QCalendarCtrl;

namespace {
struct Ymd {
    int y = 0, m = 0, d = 0;
};
Ymd Selected(const QCalendarCtrl& calendar)
{
    Ymd v;
    calendar.GetSelectedDate(&v.y, &v.m, &v.d);
    return v;
}
}  // namespace

class QCalendarCtrlTest : public ::testing::Test {
protected:
    void SetUp() override { m_calendar.show(); }
    // Declared before the calendar, so the program folder is set up first and is still there when
    // the calendar is destroyed.
    guitest::ProgramDir m_dir{true};
    QCalendarCtrl m_calendar;
};

TEST_F(QCalendarCtrlTest, MonthStepsKeepTheDayInTheMonth)
{
    QSignalSpy changed(&m_calendar, &QCalendarCtrl::sgnMonthChanged);
    // 2024 is a leap year, so stepping on from 31 January lands on the 29th; 2023 below gives the
    // 28th.
    m_calendar.SetDate(2024, 1, 31);
    m_calendar.OnNextMonth();
    Ymd v = Selected(m_calendar);
    EXPECT_EQ(v.m, 2);
    EXPECT_EQ(v.d, 29);
    // The signal's second argument is the month. Only the last emission is read, so earlier ones
    // do not matter.
    EXPECT_EQ(changed.last().at(1).toInt(), 2);
    m_calendar.SetDate(2023, 3, 31);
    m_calendar.OnPreviewMonth();
    v = Selected(m_calendar);
    EXPECT_EQ(v.m, 2);
    EXPECT_EQ(v.d, 28);
    EXPECT_NE(m_calendar.DayItem(28), nullptr);
    EXPECT_EQ(m_calendar.DayItem(29), nullptr);
    // 1 February 2023 is a Wednesday: row 0, column 3.
    EXPECT_EQ(m_calendar.DayTable()->item(0, 3)->text(), "1");
    EXPECT_EQ(m_calendar.DayTable()->item(0, 2)->text(), "");
    EXPECT_EQ(m_calendar.MonthButton()->text(), "Feb");
    EXPECT_EQ(m_calendar.YearButton()->text(), "2023");
}

TEST_F(QCalendarCtrlTest, RangeEndsAt1989And2037)
{
    // At either end of the range a step changes nothing; it does not wrap to the other end.
    m_calendar.SetDate(2037, 12, 5);
    m_calendar.OnNextMonth();
    int y = 0, m = 0;
    m_calendar.GetYearMonth(&y, &m);
    EXPECT_EQ(y, 2037);
    EXPECT_EQ(m, 12);
    m_calendar.SetDate(1989, 1, 5);
    m_calendar.OnPreviewMonth();
    m_calendar.GetYearMonth(&y, &m);
    EXPECT_EQ(y, 1989);
    EXPECT_EQ(m, 1);
}

TEST_F(QCalendarCtrlTest, YearAndMonthPages)
{
    m_calendar.SetDate(2014, 5, 31);
    m_calendar.YearButton()->click();
    EXPECT_TRUE(m_calendar.IsYearPage());
    // The same table serves the year page and the month page, so this pointer is used for both
    // below.
    QTableWidget* pYears = m_calendar.YearMonthTable();
    EXPECT_EQ(pYears->item(0, 0)->text(), "2013");
    // A page holds 3 rows of 4 years: 2013 + 2 * 4 + 3 = 2024, and the next page starts at 2025.
    EXPECT_EQ(pYears->item(2, 3)->text(), "2024");
    m_calendar.OnNextMonth();
    EXPECT_EQ(pYears->item(0, 0)->text(), "2025");
    EXPECT_EQ(pYears->item(1, 0)->text(), "2029");
    m_calendar.OnNextMonth();
    EXPECT_EQ(pYears->item(0, 0)->text(), "2037");
    // Only 2037 is left for the last page. The other cells keep an item with empty text, which is
    // why one can be passed to the click slot below.
    EXPECT_EQ(pYears->item(0, 1)->text(), "");
    EXPECT_FALSE(m_calendar.NextButton()->isEnabled());
    m_calendar.OnTabItemClicked(pYears->item(0, 1));  // empty: nothing
    EXPECT_TRUE(m_calendar.IsYearPage());
    m_calendar.OnTabItemClicked(pYears->item(0, 0));
    EXPECT_FALSE(m_calendar.IsYearPage());
    int y = 0, m = 0;
    m_calendar.GetYearMonth(&y, &m);
    EXPECT_EQ(y, 2037);
    m_calendar.MonthButton()->click();
    EXPECT_TRUE(m_calendar.IsMonthPage());
    EXPECT_FALSE(m_calendar.PreviousButton()->isEnabled());
    EXPECT_EQ(pYears->item(0, 1)->text(), "Feb");
    // The day is still the 31st from SetDate, and February 2037 has 28 days.
    m_calendar.OnTabItemClicked(pYears->item(0, 1));
    const Ymd v = Selected(m_calendar);
    EXPECT_EQ(v.m, 2);
    EXPECT_EQ(v.d, 28);  // 31 February became 28
}

TEST_F(QCalendarCtrlTest, DayClicksAndRecordMarks)
{
    m_calendar.SetDate(2024, 6, 10);
    QSignalSpy shown(&m_calendar, &QCalendarCtrl::sgnWidgetShow);
    m_calendar.OnTableClick(
        m_calendar.DayTable()->item(0, 0));  // 1 June 2024 is a Saturday: row 0 col 0 empty
    EXPECT_EQ(shown.count(), 0);
    m_calendar.OnTableClick(m_calendar.DayItem(12));
    EXPECT_EQ(shown.count(), 1);
    m_calendar.SetDayRecord(2024, 6, 12, true);
    EXPECT_FALSE(m_calendar.DayItem(12)->background().texture().isNull());
    // The 13th exists in the shown June too, so the month has to be compared and not just the day
    // number.
    m_calendar.SetDayRecord(2024, 7, 13, true);  // another month: nothing
    EXPECT_TRUE(m_calendar.DayItem(13)->background().texture().isNull());
    EXPECT_EQ(m_calendar.DayTable()->columnWidth(6), 23);
    const QImage shot = guitest::Grab(&m_calendar, "calendar");
    EXPECT_FALSE(shot.isNull());
    m_calendar.ClearDayMarks();
    EXPECT_TRUE(m_calendar.DayItem(12)->background().texture().isNull());
}
