// The query panels' small windows on screen: the tag and lock conditions,
// the query calendar in its three modes and its one-row and time-range forms.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <algorithm>

#include <string>

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/query/QCalendarTimeRange.h"
#include "gui/common/query/QQueryBaseImp.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QQueryLockRecCondWnd.h"
#include "gui/common/query/QQueryRecordCondWnd.h"
#include "gui/common/query/QQueryTagCondWnd.h"
#include "gui/support/LiveTestSupport.h"

namespace {

using namespace GXM;

// Expected times are written as calendar dates and turned into seconds through QNoDstDateTime. The
// clock parts default to zero, so At(2014, 5, 2) is the first second of that day, and a day's end
// has to be spelled out as 23, 59, 59.
int64_t At(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QNoDstDateTime(QDateTime(QDate(y, m, d), QTime(h, mi, s))).toTime_t();
}

// The operator picks a day in the open popup.
void Pick(QQueryCalendarWnd& wnd, int y, int m, int d)
{
    // The start or end button must have been clicked first, since that decides which end of the
    // range takes the date. The signal is emitted by hand because SetDate stands in for the mouse,
    // and pending events are run before the caller checks anything.
    wnd.Calendar()->SetDate(y, m, d);
    emit wnd.Calendar()->sgnWidgetShow();
    QCoreApplication::processEvents();
}

// Keeps a picture of the widget as a PNG in the artefact folder. A failed save is reported but
// does not stop the test, so the checks after it still run.
void Save(QWidget& widget, const char* pszName)
{
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(widget.grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png"));
}

TEST(QueryConditionWindows, FillTheirKindsFieldsWithinTheirLimits)
{
    QQueryTagCondWnd tags;
    QQueryLockRecCondWnd locks;
    const struct {
        const char* what;
        QString strTyped;
        std::string strName;
    } rows[] = {
        {"a name", "van", "van"},
        {"nothing", "", ""},
        {"a name longer than its field is cut between characters", QString(100, QChar(0x00e9)),
         QString(63, QChar(0x00e9)).toStdString()},
    };
    for (const auto& row : rows) {
        // The long row sets 100 two-byte letters and expects 63 back, which is 126 bytes in UTF-8.
        // The cut therefore falls between letters and never leaves half of one.
        tags.NameEdit()->setText(row.strTyped);
        TagQueryCondition c;
        // The condition starts with values the panel must replace. If GetCondition left these
        // fields alone, the checks for 1 and 0 below would see 9 and 7.
        c.nSource = 9;
        c.nOwnerId = 7;
        ASSERT_EQ(0, tags.GetCondition(&c)) << row.what;
        EXPECT_EQ(QueryCondition::kTag, c.nKind);
        EXPECT_EQ(1, c.nSource) << row.what;
        EXPECT_EQ(0, c.nOwnerId) << row.what;
        EXPECT_EQ(row.strName, c.strTagName) << row.what;
    }
    // A condition of the wrong kind, or none at all, is refused with -1 instead of being filled.
    LockQueryCondition lock;
    EXPECT_EQ(-1, tags.GetCondition(&lock)) << "another kind";
    EXPECT_EQ(-1, tags.GetCondition(nullptr));

    // What a form body or a lock record cannot carry is not typed at all.
    const struct {
        QLineEdit* pEdit;
        const char* typed;
        const char* kept;
    } typing[] = {
        {tags.NameEdit(), "a&b", "ab"},
        {locks.ReasonEdit(), "say \"hi\" & <go>", "say hi  go"},
        {locks.ReasonEdit(), "back\\slash 'q'", "backslash q"},
        {locks.ReasonEdit(), "Door 3 at noon", "Door 3 at noon"},
    };
    for (const auto& row : typing) {
        // Three rows share the reason field, so it is emptied before each one.
        row.pEdit->clear();
        // Keys are sent one by one, because setText does not go through a line edit's validator. A
        // refused key is dropped and typing goes on: in the second row the spaces on both sides of
        // the & stay, hence the two spaces in "hi  go".
        QTest::keyClicks(row.pEdit, row.typed);
        EXPECT_EQ(QString(row.kept), row.pEdit->text()) << row.typed;
    }
    LockQueryCondition c;
    // The reason read here is what the last typing row left in the field, so that row has to stay
    // last.
    ASSERT_EQ(0, locks.GetCondition(&c));
    EXPECT_EQ(3, c.nRecordSource) << "only the centre's recordings are locked";
    EXPECT_FALSE(locks.SourceBox()->isEnabled());
    EXPECT_EQ("Door 3 at noon", c.strReason);
    EXPECT_EQ(0, c.nOwnerId);
    EXPECT_EQ(-1, locks.GetCondition(nullptr));
    ASSERT_TRUE(live_test::Show(locks, 240, 60));
    Save(locks, "query-lock-condition");
}

TEST(QueryConditionWindows, TheRecordWindowsSourceButtonsFillAndKeepTheSource)
{
    const QString strIni = QAppPaths::SettingsFile();
    QDir().mkpath(QFileInfo(strIni).absolutePath());
    QFile saved(strIni);
    // The chosen source is kept in the program's settings file, which this test rewrites. Its
    // bytes are read before the file is removed and are written back at the end.
    const QByteArray before = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    saved.close();
    // Removed before the window is built, so that Source() reports the default and not a choice
    // left from an earlier run.
    QFile::remove(strIni);
    QQueryRecordCondWnd records;
    EXPECT_EQ(QQueryRecordCondWnd::kSourceCenter, records.Source()) << "centre without a saved source";
    EXPECT_TRUE(records.CenterButton()->isChecked());
    QSignalSpy clicked(&records, &QQueryRecordCondWnd::SgnClickRecSource);
    const struct {
        QRadioButton* pButton;
        int nSource;
        const char* saved;
    } clicks[] = {
        {records.DeviceButton(), QQueryRecordCondWnd::kSourceDevice, "1"},
        {records.DeviceButton(), QQueryRecordCondWnd::kSourceDevice, "1"},
        {records.CenterButton(), QQueryRecordCondWnd::kSourceCenter, "2"},
    };
    // The device button is clicked twice on purpose: clicking the button that is already checked
    // must keep it checked and still signal its source.
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.saved);
        c.pButton->click();
        EXPECT_TRUE(c.pButton->isChecked());
        ASSERT_FALSE(clicked.isEmpty());
        // takeLast also removes the signal it reads. With one signal per click the spy is empty
        // again before the next row, so an earlier click cannot pass for a later one.
        EXPECT_EQ(c.nSource, clicked.takeLast()[0].toInt());
        RecordQueryCondition condition;
        condition.nRecordType = 9;
        ASSERT_EQ(0, records.GetCondition(&condition));
        EXPECT_EQ(c.nSource, condition.nSource);
        EXPECT_EQ(0, condition.nRecordType) << "the panel puts in the type";
        EXPECT_EQ(QueryCondition::kRecord, condition.nKind);
        // Read through a new settings object, so the value does not come from the window. The
        // default is a null string, so a missing key fails the comparison.
        QIniSettings ini(strIni);
        EXPECT_EQ(QString(c.saved), ini.ReadString("playback", "recordtype", QString()));
    }
    TagQueryCondition tag;
    EXPECT_EQ(-1, records.GetCondition(&tag)) << "another kind";
    EXPECT_EQ(-1, records.GetCondition(nullptr));
    ASSERT_TRUE(live_test::Show(records, 200, 30));
    Save(records, "query-record-condition");
    // A saved value other than "2" is the device source, and so is one that is no number.
    for (const char* pszSaved : {"7", "x", "1"}) {
        SCOPED_TRACE(pszSaved);
        // Written before the window is built, because a window takes up the saved source when it
        // is constructed.
        QIniSettings(strIni).WriteString("playback", "recordtype", pszSaved);
        QQueryRecordCondWnd again;
        EXPECT_EQ(QQueryRecordCondWnd::kSourceDevice, again.Source());
        EXPECT_TRUE(again.DeviceButton()->isChecked());
    }
    // Truncating matters when the old contents are shorter than what the test wrote; otherwise the
    // tail of the newer text would remain.
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saved.write(before);
}

// The calendar's day marks are drawn from the skin folder the window gives it.
TEST(QueryCalendarWnd, TheCalendarDrawsItsDayMarksFromTheSkinFolderGiven)
{
    GXM::QQueryCalendarWnd wnd(nullptr, GXM::QQueryCalendarWnd::kEmbedded);
    GXM::QCalendarCtrl* pCalendar = wnd.Calendar();
    EXPECT_EQ(GXM::QAppPaths::ProgramFile("skin/theme/QCommonCtrl"), pCalendar->SkinPath());
    // An empty folder path is refused.
    EXPECT_EQ(-1, wnd.SetCalendarSkinPath(QString()));
    QTemporaryDir folder;
    QPixmap red(8, 8);
    // A plain colour makes the mark recognisable by a single pixel later on.
    red.fill(QColor(250, 0, 0));
    ASSERT_TRUE(red.save(folder.filePath("date_record.png")));
    EXPECT_EQ(0, wnd.SetCalendarSkinPath(folder.path()));
    int nYear = 0;
    int nMonth = 0;
    // The test sets no month, so it asks which one is shown and marks a day there. Day 3 exists in
    // every month.
    ASSERT_EQ(0, wnd.GetShownYearMonth(&nYear, &nMonth));
    ASSERT_EQ(0, wnd.MarkRecordDay(nYear, nMonth, 3, true));
    // A brush without a picture gives a null texture, so a day that is merely coloured fails the
    // next check.
    const QPixmap drawn = pCalendar->DayItem(3)->background().texture();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(QColor(250, 0, 0), drawn.toImage().pixelColor(1, 1));
}

TEST(QueryCalendarWnd, EachModeGivesItsRange)
{
    // Declared before the windows that have it as parent. They are destroyed first and leave its
    // child list; the other way round the host would try to delete stack objects.
    QWidget host;
    // Mode 1: the calendar's day.
    QQueryCalendarWnd day(&host, QQueryCalendarWnd::kEmbedded);
    day.Calendar()->SetDate(2014, 5, 2);
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    ASSERT_EQ(0, day.GetQueryTime(&nBegin, &nEnd));
    EXPECT_EQ(At(2014, 5, 2), nBegin);
    EXPECT_EQ(At(2014, 5, 2, 23, 59, 59), nEnd);
    int y = 0, m = 0, d = 0;
    day.GetStoredDate(&y, &m, &d);
    EXPECT_EQ(std::vector<int>({2014, 5, 2}), std::vector<int>({y, m, d}));
    // The embedded form has no start button, and its accessor gives null.
    EXPECT_EQ(nullptr, day.StartButton());

    // Mode 2: days picked in the popup, whole days, even the wrong way round.
    QQueryCalendarWnd days(&host, QQueryCalendarWnd::kPopup);
    days.StartButton()->click();
    EXPECT_TRUE(days.Calendar()->isVisible());
    Pick(days, 2014, 5, 2);
    EXPECT_FALSE(days.Calendar()->isVisible());
    days.EndButton()->click();
    Pick(days, 2014, 5, 1);
    ASSERT_EQ(0, days.GetQueryTime(&nBegin, &nEnd));
    // The ends are not swapped: begin is midnight of 2 May and end is 23:59:59 on 1 May, one
    // second earlier.
    EXPECT_EQ(At(2014, 5, 2), nBegin);
    EXPECT_EQ(At(2014, 5, 1, 23, 59, 59), nEnd);
    EXPECT_EQ(QString("2014-05-02"), days.StartDateLabel()->text());
    EXPECT_EQ(QString("2014-05-01"), days.EndDateLabel()->text());
    // A stored begin shows only once the labels are refreshed.
    days.SetStartTime(At(2014, 6, 9));
    EXPECT_EQ(QString("2014-05-02"), days.StartDateLabel()->text());
    days.UpdateDateLabels();
    EXPECT_EQ(QString("2014-06-09"), days.StartDateLabel()->text());
    // Opening on a begin of another month turns the calendar to it, told once.
    QSignalSpy months(&days, &QQueryCalendarWnd::SgnCelendarYearMonthChange);
    // The last pick left the calendar in May 2014 and the stored begin is now 9 June, so this
    // click has to turn one month. The spy is created after the earlier turns and counts only this
    // one.
    days.StartButton()->click();
    ASSERT_EQ(1, months.count());
    EXPECT_EQ(6, months[0][1].toInt());
    days.Calendar()->hide();

    // Mode 3: the editors' times, also when edited after the day was picked.
    QQueryCalendarWndHideWithTimeEdit times(&host);
    EXPECT_EQ(QString("QQueryCalendarWndHide"), times.objectName());
    // Set before the day is picked, to show that picking a day leaves the time alone.
    times.StartTimeEdit()->setTime(QTime(8, 30, 15));
    times.StartButton()->click();
    Pick(times, 2014, 5, 2);
    ASSERT_EQ(0, times.GetQueryTime(&nBegin, &nEnd));
    EXPECT_EQ(At(2014, 5, 2, 8, 30, 15), nBegin);
    times.StartTimeEdit()->setTime(QTime(9, 0, 0));
    // No new pick is made: the time is read from the editor when the range is asked for.
    ASSERT_EQ(0, times.GetQueryTime(&nBegin, &nEnd));
    EXPECT_EQ(At(2014, 5, 2, 9, 0, 0), nBegin);
    times.SetTimeButtonsEnabled(false);
    EXPECT_FALSE(times.StartButton()->isEnabled());
    EXPECT_FALSE(times.EndButton()->isEnabled());
    // Qt holds back resize events for hidden widgets, so the host is shown before the window is
    // resized and its places are measured.
    ASSERT_TRUE(live_test::Show(host, 400, 300));
    times.resize(180, 120);
    QCoreApplication::processEvents();
    // Beside titles 60 wide at the least, as wide as their text needs.
    const int nTitle = times.StartTitle()->width();
    EXPECT_GE(nTitle, 60);
    EXPECT_GE(nTitle, times.StartTitle()->sizeHint().width());
    EXPECT_EQ(nTitle, times.EndTitle()->width());
    // With titles 60 wide, the date label and the time editor below it both start at x = 63.
    EXPECT_EQ(QPoint(nTitle + 3, 6), times.StartDateLabel()->pos());
    EXPECT_EQ(QPoint(nTitle + 3, 31), times.StartTimeEdit()->pos());
    EXPECT_EQ(62, times.EndTitle()->y());
    Save(times, "query-calendar-with-times");
}

TEST(QueryCalendarWnd, TheOneRowFormPairsDatesWithTimesAndOpensBelow)
{
    QWidget host;
    QCalendarTimeRange range(&host);
    QQueryCalWndHideHoriz* pRow = range.Calendar();
    EXPECT_EQ(QString("QCalendarTimeRange"), range.windowTitle())
        << "the form's title, as its translation reads";
    ASSERT_TRUE(live_test::Show(host, 420, 80));
    // With editors 80 wide the end editor starts at 328 and its last pixel is 407, already beyond
    // 381. The minimum width therefore has to win when it is larger.
    range.resize(std::max(381, pRow->minimumWidth()), 40);
    pRow->resize(std::max(381, pRow->minimumWidth()), 40);
    QCoreApplication::processEvents();
    const std::vector<int> xs = {pRow->StartDateLabel()->x(), pRow->StartButton()->x(),
                                 pRow->StartTimeEdit()->x(),  pRow->Separator()->x(),
                                 pRow->EndDateLabel()->x(),   pRow->EndButton()->x(),
                                 pRow->EndTimeEdit()->x()};
    // The form's places for editors 80 wide; a wider editor moves what follows it.
    const int nWider = pRow->StartTimeEdit()->width() - 80;
    EXPECT_GE(nWider, 0);
    EXPECT_EQ(pRow->StartTimeEdit()->size(), pRow->EndTimeEdit()->size());
    EXPECT_EQ(std::vector<int>({3, 84, 109, 194 + nWider, 222 + nWider, 303 + nWider, 328 + nWider}), xs);
    EXPECT_GE(pRow->minimumWidth(), pRow->EndTimeEdit()->geometry().right());
    EXPECT_FALSE(pRow->StartTitle()->isVisible());

    // The popup hangs under the end button, right edges together.
    pRow->EndButton()->click();
    ASSERT_TRUE(pRow->Calendar()->isVisible());
    // The button's top right corner on the screen. The popup's left edge is this x less its own
    // width, and its top is this y plus the button's height.
    const QPoint corner = pRow->EndButton()->mapToGlobal(QPoint(pRow->EndButton()->width(), 0));
    EXPECT_EQ(QPoint(corner.x() - pRow->Calendar()->width(), corner.y() + pRow->EndButton()->height()),
              pRow->Calendar()->pos());
    pRow->Calendar()->hide();

    int v[6] = {};
    pRow->StartTimeEdit()->setTime(QTime(8, 15, 0));
    pRow->StartButton()->click();
    Pick(*pRow, 2014, 5, 3);
    ASSERT_EQ(0, range.GetStartDateTime(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]));
    EXPECT_EQ(std::vector<int>({2014, 5, 3, 8, 15, 0}), std::vector<int>(v, v + 6));
    int64_t nBegin = 0;
    // Only the begin is asked for, so the end pointer is null. The result is midnight although the
    // editor says 8:15; in this form the time is joined to the day by GetStartDateTime.
    pRow->GetQueryTime(&nBegin, nullptr);
    EXPECT_EQ(At(2014, 5, 3), nBegin) << "the window keeps the day";

    // Sets the day and the time in one call. The label follows at once, with no refresh asked for
    // here.
    range.SetEndDateTime(QDateTime(QDate(2014, 5, 4), QTime(18, 0, 0)));
    EXPECT_EQ(QString("2014-05-04"), pRow->EndDateLabel()->text());
    EXPECT_EQ(QTime(18, 0, 0), pRow->EndTimeEdit()->time());
    ASSERT_EQ(0, range.GetEndDateTime(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]));
    EXPECT_EQ(std::vector<int>({2014, 5, 4, 18, 0, 0}), std::vector<int>(v, v + 6));
    Save(range, "query-calendar-time-range");

    // Filled with -1 so that any write shows. Only the hour pointer is null, yet the date before
    // it must not be written either.
    int w[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(-1, range.GetStartDateTime(&w[0], &w[1], &w[2], nullptr, &w[4], &w[5]));
    EXPECT_EQ(std::vector<int>(6, -1), std::vector<int>(w, w + 6)) << "nothing written";
}

}  // namespace
