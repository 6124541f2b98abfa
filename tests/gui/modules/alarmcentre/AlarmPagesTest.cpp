// The alarm centre's pages without a platform: ticks over a selection, the tab
// bar following the page however it was chosen, the skins each page reads, and
// alarm times on the program's own time scale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "client/components/AlarmLinkInfo.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/common/QAlarmManageTableView.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBtnControlDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageSystemEventDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"
#include "support/UserFolders.h"

namespace {

using namespace GXM;

AlarmInfoPtr Alarm(const std::string& strId)
{
    auto a = std::make_shared<Alarm_Info>();
    a->m_strAlarmId = strId;
    a->m_nAlarmType = 3;
    a->m_nAlarmLevel = 1;
    return a;
}

// Clicks the box of the row's first cell as the operator does. The test's clicks
// are stamped a double-click time apart, so each is a click of its own.
void ClickBox(QTableView* pView, int nRow)
{
    const QModelIndex index = pView->model()->index(nRow, QAlarmTableModel::ColCheck);
    pView->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(pView);
    option.rect = pView->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = pView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pView);
    ASSERT_FALSE(box.isEmpty()) << nRow;
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

void SelectRows(QTableView* pView, int nFirst, int nLast)
{
    QAbstractItemModel* pModel = pView->model();
    pView->selectionModel()->select(
        QItemSelection(pModel->index(nFirst, 0), pModel->index(nLast, pModel->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QStringList Ticked(QAlarmTableModel* pModel)
{
    QStringList ids;
    for (const AlarmInfoPtr& a : pModel->Checked())
        ids << QString::fromStdString(a->m_strAlarmId);
    ids.sort();
    return ids;
}

// A tick on a row of a selection ticks every selected row, in the real-time table and in the
// history alike; a tick outside the selection ticks its row alone.
TEST(AlarmTables, ATickOnARowOfASelectionGoesToEverySelectedRow)
{
    CDeviceInfoOper info;
    QAlarmManageAlarmShowDlg show;
    ASSERT_EQ(0, show.SetIDeviceInfoComponent(&info));
    // Oldest first: "a4" ends on top.
    show.AddAlarms({Alarm("a0"), Alarm("a1"), Alarm("a2"), Alarm("a3"), Alarm("a4")});
    QAlarmManageAlarmQueryDlg history;
    history.OnQueryResult(0, {Alarm("a0"), Alarm("a1"), Alarm("a2"), Alarm("a3"), Alarm("a4")});
    const struct {
        QWidget* pPage;
        QTableView* pView;
        QAlarmTableModel* pModel;
        QLabel* pCount;
        QStringList top3;
    } pages[] = {
        {&show, show.View(0), show.Model(0), show.findChild<QLabel*>("SelectNum"), {"a2", "a3", "a4"}},
        {&history,
         history.View(),
         history.Model(),
         history.findChild<QLabel*>("m_labelSelectNum"),
         {"a0", "a1", "a2"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.pPage->metaObject()->className());
        ASSERT_TRUE(live_test::Show(*p.pPage, 1100, 500));
        ASSERT_NE(nullptr, p.pCount);
        SelectRows(p.pView, 0, 2);
        ASSERT_NO_FATAL_FAILURE(ClickBox(p.pView, 1));
        EXPECT_EQ(p.top3, Ticked(p.pModel)) << "the three selected rows";
        EXPECT_EQ("3", p.pCount->text());
        // Unticking one of a selection unticks them all.
        SelectRows(p.pView, 0, 2);
        ASSERT_NO_FATAL_FAILURE(ClickBox(p.pView, 2));
        EXPECT_TRUE(Ticked(p.pModel).isEmpty());
        EXPECT_EQ("0", p.pCount->text());
        // A row outside the selection goes alone.
        SelectRows(p.pView, 0, 2);
        ASSERT_NO_FATAL_FAILURE(ClickBox(p.pView, 4));
        EXPECT_EQ(1, Ticked(p.pModel).size());
        EXPECT_EQ("1", p.pCount->text());
        p.pPage->hide();
    }
}

// Alarms the intake dropped in a flood are counted beside the strip; until then nothing shows there.
TEST(AlarmTables, TheAlarmsAFloodDroppedAreCountedOnlyOnceThereAreAny)
{
    CDeviceInfoOper info;
    QAlarmManageAlarmShowDlg show;
    ASSERT_EQ(0, show.SetIDeviceInfoComponent(&info));
    show.AddAlarms({Alarm("a0"), Alarm("a1")});
    ASSERT_TRUE(live_test::Show(show, 1100, 500));
    auto* pDropped = show.findChild<QLabel*>("AlarmCounts");
    ASSERT_NE(nullptr, pDropped);
    EXPECT_FALSE(pDropped->isVisible()) << pDropped->text().toStdString();
    show.SetDroppedCount(3);
    EXPECT_TRUE(pDropped->isVisible());
    EXPECT_EQ("Dropped 3", pDropped->text());
}

// The history's batch opens on the ticked alarm of the smallest id; a confirmed empty
// remark replaces the old one.
TEST(AlarmTables, TheHistorysBatchOpensOnTheSmallestIdAndTakesTheConfirmedRemark)
{
    QAlarmManageAlarmQueryDlg history;
    AlarmInfoPtr old = Alarm("20");
    old->m_strDealText = "old remark";
    history.OnQueryResult(0, {Alarm("7"), Alarm("100"), old});
    QAlarmTableModel* pModel = history.Model();
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow)
        if (pModel->At(nRow)->m_strAlarmId != "7")
            pModel->setData(pModel->index(nRow, QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    history.findChild<QPushButton*>("m_pBtnBatchDealWith")->click();
    ASSERT_NE(nullptr, history.DealWithDialog());
    EXPECT_EQ("100", history.DealWithDialog()->HeldAlarm()->m_strAlarmId) << "ids compare as bytes";
    EXPECT_EQ(Alarm_DealWith_Sender_QueryBatch, history.DealWithDialog()->Sender());
    ASSERT_TRUE(history.UpdateDealWithState("20", Alarm_DealWith_Ignored, QString()));
    EXPECT_EQ("", old->m_strDealText);
    EXPECT_EQ(Alarm_DealWith_Ignored, old->m_nDealState);
    history.DealWithDialog()->hide();
}

// However a page was chosen (its tab, the shell's page switch or the counter bar's
// shortcut), the tab bar shows it, with the pause controls on the real-time list only.
TEST(AlarmCentrePages, TheHandlingDialogsRadiosAreInNinePoints)
{
    GXM::QAlarmManageAlarmDealWithDlgEx dialog;
    for (int nState = 0; nState <= 4; ++nState)
        EXPECT_EQ(9, dialog.Radio(nState)->font().pointSize()) << nState;
}

TEST(AlarmCentrePages, TheTabBarFollowsThePageHoweverItWasChosen)
{
    QAlarmManageCtrl centre;
    ASSERT_TRUE(live_test::Show(centre, 1200, 700));
    QAlarmManageBtnControlDlg* pBar = centre.TabBar();
    QStackedWidget* pPages = centre.findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(centre.Pages(), pPages);
    const QStringList names = {"pgAmListShow", "pgAmQuery", "pgAMSystemEvent", "pgAmState"};
    for (int n = 0; n < pPages->count(); ++n)
        EXPECT_EQ(names[n], pPages->widget(n)->objectName());
    EXPECT_EQ(&centre, pBar->parentWidget());
    EXPECT_EQ("m_pAlarmManageAlarmShowDlg", centre.RealTime()->objectName());
    EXPECT_EQ(pPages->widget(0), centre.RealTime()->parentWidget());

    pPages->setCurrentIndex(2);
    EXPECT_EQ(QAlarmManageBtnControlDlg::TabSystemEventList, pBar->Tabs()->currentIndex());
    EXPECT_FALSE(pBar->PauseBox()->isVisible());
    centre.ShowAlarmList();
    EXPECT_EQ(0, pPages->currentIndex());
    EXPECT_EQ(QAlarmManageBtnControlDlg::TabAlarmList, pBar->Tabs()->currentIndex());
    EXPECT_TRUE(pBar->PauseBox()->isVisible());
    centre.ShowSystemEventList();
    EXPECT_EQ(2, pPages->currentIndex());
    QSignalSpy query(pBar, &QAlarmManageBtnControlDlg::sgnBtnQueryListClicked);
    pBar->OnBtnQueryListClicked();
    EXPECT_GE(query.count(), 1);
    EXPECT_EQ(1, pPages->currentIndex());
    EXPECT_EQ(QAlarmManageBtnControlDlg::TabQueryList, pBar->Tabs()->currentIndex());
    EXPECT_FALSE(pBar->PauseBox()->isVisible());
    // The state events have no tab: the bar keeps the one it shows.
    centre.OnBtnStateEventListClicked();
    EXPECT_EQ(3, pPages->currentIndex());
    EXPECT_EQ(QAlarmManageBtnControlDlg::TabQueryList, pBar->Tabs()->currentIndex());
}

// Each page reads its own sheet from the alarm centre's skin folder; the linkage window, its
// list and the wanted-vehicle dialog the common sheet, the dialog's own in its place when present.
// The centre's frame and its tab strip keep the form's numbers, as least sizes where texts need more.
TEST(AlarmCentrePages, TheFrameAndTheStripKeepTheFormsNumbers)
{
    QAlarmManageCtrl centre;
    ASSERT_TRUE(live_test::Show(centre, 1100, 600));
    EXPECT_GE(centre.minimumHeight(), 100);
    const QMargins margins = centre.layout()->contentsMargins();
    EXPECT_EQ(QMargins(11, 8, 11, 3), margins) << "the frame's 1 and the top's 10, 8, 10, 3";
    const QImage shot = skin_test::Save(centre.grab().toImage(), "alarmcentre-frame");
    EXPECT_EQ(QColor("#5C6576"), shot.pixelColor(6, centre.height() / 2)) << "the top's colour in its margin";
    QAlarmManageBtnControlDlg* pBar = centre.TabBar();
    EXPECT_GE(pBar->Tabs()->width(), 450);
    EXPECT_GE(pBar->Tabs()->height(), 21);
    for (int n = 0; n < pBar->Tabs()->count(); ++n) {
        EXPECT_GE(pBar->Tabs()->tabRect(n).width(), 109) << n;
        EXPECT_GE(pBar->Tabs()->tabRect(n).height(), 22) << n;
    }
    EXPECT_GE(pBar->PauseBox()->width(), 107);
    EXPECT_GE(pBar->PauseBox()->height(), 21);
    EXPECT_GE(pBar->PauseCount()->width(), 50);
    EXPECT_GE(pBar->PauseCount()->height(), 21);
}

TEST(AlarmCentreSkins, EveryPageReadsItsSheetFromTheSkinFolder)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    const auto write = [&](const QString& strName) {
        const QString strPath = program.filePath("skin/theme/" + strName + ".qss");
        QDir().mkpath(QFileInfo(strPath).path());
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("/* %1 */ QLabel { color: #010203; }").arg(strName).toUtf8());
    };
    for (const char* pszName :
         {"style", "QAlarmCtrl/QAlarmManageCtrl", "QAlarmCtrl/QAlarmManageAlarmShowDlg",
          "QAlarmCtrl/QAlarmManageAlarmQueryDlg", "QAlarmCtrl/QAlarmManageSystemEventDlg",
          "QAlarmCtrl/QAlarmManageBtnControlDlg", "QAlarmCtrl/QAlarmManageBayPicShowDlg",
          "QAlarmCtrl/QAlarmManageDetailInfoDlg"})
        ASSERT_NO_FATAL_FAILURE(write(pszName));
    QAppPaths::SetProgramDir(program.path());
    {
        QAlarmManageCtrl centre;
        QAlarmLinkCtrl link;
        const struct {
            QWidget* pWidget;
            const char* pszSheet;
        } cases[] = {
            {&centre, "QAlarmCtrl/QAlarmManageCtrl"},
            {centre.RealTime(), "QAlarmCtrl/QAlarmManageAlarmShowDlg"},
            {centre.History(), "QAlarmCtrl/QAlarmManageAlarmQueryDlg"},
            {centre.SystemEvents(), "QAlarmCtrl/QAlarmManageSystemEventDlg"},
            {centre.TabBar(), "QAlarmCtrl/QAlarmManageBtnControlDlg"},
            {centre.BayPictures(), "QAlarmCtrl/QAlarmManageBayPicShowDlg"},
            {centre.Detail(), "QAlarmCtrl/QAlarmManageDetailInfoDlg"},
            {&link, "style"},
            {link.ListPanel(), "style"},
        };
        for (const auto& c : cases)
            EXPECT_TRUE(c.pWidget->styleSheet().contains(QStringLiteral("/* %1 */").arg(c.pszSheet)))
                << c.pszSheet << ": " << c.pWidget->styleSheet().left(80).toStdString();
        EXPECT_FALSE(centre.BayPictures()->styleSheet().contains("/* style */"))
            << "its own sheet replaces it";
        EXPECT_TRUE(link.CloseButton()->text().isEmpty()) << "the skin draws the close button";
        EXPECT_TRUE(centre.Detail()->CloseButton()->text().isEmpty());
        EXPECT_EQ(QSize(50, 23), centre.Detail()->CloseButton()->size());
    }
    // Without its own sheet the wanted-vehicle dialog keeps the common one.
    QFile::remove(program.filePath("skin/theme/QAlarmCtrl/QAlarmManageBayPicShowDlg.qss"));
    {
        QAlarmManageBayPicShowDlg pictures;
        EXPECT_TRUE(pictures.styleSheet().contains("/* style */"));
    }
    QAppPaths::SetProgramDir(QString());
}

// Each event of a burst is counted out to the counter bar, one after the other.
TEST(AlarmSystemEvents, EveryEventOfABurstIsCountedOut)
{
    QAlarmManageSystemEventDlg page(2);
    QSignalSpy counts(&page, &QAlarmManageSystemEventDlg::sgnSystemAlarmCount);
    std::vector<AlarmInfoPtr> events;
    for (int nType : {1205, 1206, 4242}) {
        events.push_back(std::make_shared<Alarm_Info>());
        events.back()->m_nAlarmType = nType;
        events.back()->m_strChnId = "host-" + std::to_string(nType);
    }
    page.AddEvents(events);
    ASSERT_EQ(3, counts.count());
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(n + 1, counts[n][0].toInt());
    EXPECT_EQ(2, page.Model()->rowCount()) << "the row limit holds";
    EXPECT_EQ("host-4242", page.Model()
                               ->data(page.Model()->index(0, QAlarmTableModel::EvColSource), Qt::DisplayRole)
                               .toString());
    page.StopSound();
}

class ZoneScope {
public:
    explicit ZoneScope(const char* pszZone)
    {
        const char* pszOld = std::getenv("TZ");
        m_bHad = pszOld != nullptr;
        if (m_bHad)
            m_strOld = pszOld;
        setenv("TZ", pszZone, 1);
        tzset();
        ReloadDstSwitch();
    }
    ~ZoneScope()
    {
        if (m_bHad)
            setenv("TZ", m_strOld.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        ReloadDstSwitch();
    }

private:
    bool m_bHad = false;
    std::string m_strOld;
};

// With the daylight-saving switch off (no setting), a summer alarm reads in standard time as
// the rest of the program does, and its handling sends the time it came with.
TEST(AlarmTimes, ASummerAlarmReadsInStandardTimeAndGoesBackAsItCame)
{
    kva_test::UserFolders user;
    ZoneScope zone("Europe/Berlin");
    // 2025-07-01 09:00:00 UTC: 11:00 summer time, 10:00 standard time.
    const int64_t nSummer = 1751360400;
    AlarmLinkInfo link;
    link.alarmId = "S-1";
    link.alarmType = 3;
    link.grade = 1;
    link.alarmTime = nSummer;
    const AlarmInfoPtr alarm = std::make_shared<Alarm_Info>(MakeAlarmInfo(link));
    CDeviceInfoOper info;
    QAlarmManageAlarmShowDlg show;
    ASSERT_EQ(0, show.SetIDeviceInfoComponent(&info));
    show.AddAlarms({alarm});
    QAlarmTableModel* pAll = show.Model(0);
    EXPECT_EQ("2025-07-01 10:00:00",
              pAll->data(pAll->index(0, QAlarmTableModel::ColTime), Qt::DisplayRole).toString());
    EXPECT_EQ(uint32_t(nSummer), alarm->m_alarmTime.toTime_t());
    EXPECT_EQ("2025-07-01 10:00:00",
              QAlarmManageDetailInfoDlg::DetailOf(*alarm).time.toString("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace
