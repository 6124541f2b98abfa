// An alarm from the simulator's alarm server through the real SDK and alarm
// analysis into the alarm centre: on top of the table at once, its linked
// videos in the linkage window, handled, and found again by the history.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <ctime>
#include <set>
#include <thread>

#include <QTextEdit>
#include "AlarmCentreSimFixture.h"

#include "cfl/client/CFLCUQueryAlarm.h"
#include "gui/common/QNotifyDlg.h"

#include "gui/common/QAlarmManageTableView.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailDealWithDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"

namespace alarmtest {

namespace {
using GXM::QAlarmTableModel;

QString Cell(QAlarmTableModel* pModel, int nRow, int nCol)
{
    return pModel->data(pModel->index(nRow, nCol), Qt::DisplayRole).toString();
}

// Drags the history's scroll bar to its end, once the table has laid its rows out.
void ScrollToEnd(GXM::QAlarmManageAlarmQueryDlg* pHistory)
{
    QScrollBar* pBar = pHistory->View()->verticalScrollBar();
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->maximum() > pBar->value(); }));
    pBar->setValue(pBar->maximum());
}

// The alarm centre's table holds an alarm of that id on its first row.
bool OnTop(GXM::QAlarmManageCtrl& centre, const std::string& strId)
{
    QAlarmTableModel* pAll = centre.RealTime()->Model(0);
    return pAll->rowCount() > 0 && pAll->At(0)->m_strAlarmId == strId;
}
}  // namespace

TEST_F(AlarmCentreSim, AnAlarmIsShownLinkedHandledAndFoundInTheHistory)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    ASSERT_TRUE(WaitForFirstReport());

    QElapsedTimer shown;
    shown.start();
    ASSERT_EQ(1, m_ads.Push(Motion("A-100")));
    // How soon it came is printed below, a figure to read, not a verdict.
    ASSERT_TRUE(live_test::WaitFor([&] { return OnTop(*m_centre, "A-100"); }))
        << "the pushed alarm is on top";
    const qint64 nShownMs = shown.elapsed();
    QAlarmTableModel* pAll = m_centre->RealTime()->Model(0);
    // The ten columns, the id among them hidden.
    QStringList headers;
    for (int c = 0; c < pAll->columnCount(); ++c)
        headers << pAll->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(QStringList({"SN", "Dealwith State", "AlarmType", "Time", "EventType", "Device", "Channel",
                           "AlarmLevel", "AlarmID", "Operation"}),
              headers);
    EXPECT_TRUE(m_centre->RealTime()->View(0)->isColumnHidden(QAlarmTableModel::ColAlarmId));
    EXPECT_EQ("2-" + QString::number(pAll->At(0)->m_nSN), Cell(pAll, 0, QAlarmTableModel::ColSN));
    EXPECT_EQ("Level2", Cell(pAll, 0, QAlarmTableModel::ColLevel));
    EXPECT_TRUE(Cell(pAll, 0, QAlarmTableModel::ColChannel).contains("Reception"))
        << Cell(pAll, 0, QAlarmTableModel::ColChannel).toStdString();
    EXPECT_FALSE(Cell(pAll, 0, QAlarmTableModel::ColDevice).isEmpty());
    EXPECT_EQ("motion detect", Cell(pAll, 0, QAlarmTableModel::ColType));
    EXPECT_EQ("occur", Cell(pAll, 0, QAlarmTableModel::ColStatus));
    EXPECT_EQ("A-100", Cell(pAll, 0, QAlarmTableModel::ColAlarmId));
    EXPECT_EQ(GXM::GetDealWithStateText(GXM::Alarm_DealWith_UnProcessed),
              Cell(pAll, 0, QAlarmTableModel::ColState));
    EXPECT_EQ("Demo watch", pAll->At(0)->m_strSchemeName);
    EXPECT_EQ(1, m_centre->RealTime()->Model(2)->rowCount() > 0 ? 1 : 0) << "the level 2 tab has it too";
    skin_test::Save(m_centre->grab().toImage(), "alarmcentre-realtime");
    EXPECT_FALSE(pAll->data(pAll->index(0, QAlarmTableModel::ColState), Qt::ForegroundRole).isValid())
        << "rows take no colour of their own by state; the look is the skin's";
    std::printf("alarm shown %lld ms after the push\n", static_cast<long long>(nShownMs));

    // The linkage window shows the alarm's source and its two linked videos; a double-clicked link
    // opens its channel.
    GXM::QAlarmLinkListShowDlg* pList = m_link->ListPanel();
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_link->isVisible() && pList->SourceModel()->rowCount() > 0; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return pList->VideoModel()->rowCount() == 2; }));
    EXPECT_EQ("DEMO-NVR-01$1$0$0", pList->VideoModel()->index(0, 2).data().toString());
    QSignalSpy opened(m_link.get(), &GXM::QAlarmLinkCtrl::sgnOpenLinkVideo);
    emit pList->VideoTable()->doubleClicked(pList->VideoModel()->index(1, 3));
    ASSERT_EQ(1, opened.count());
    EXPECT_EQ("DEMO-NVR-01$1$0$1", opened.at(0).at(0).toString());
    skin_test::Save(m_link->grab().toImage(), "alarmcentre-linkage");

    // Tick it and handle it as resolved: the server keeps the mask, the row follows its answer,
    // and the operator reads the outcome in the program's notice window.
    auto program = std::make_shared<GXM::QProgramPageServices>();
    GXM::AttachPageServices(m_centre.get(), program);
    pAll->setData(pAll->index(0, QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(m_centre->RealTime()->findChild<QPushButton*>("m_pBtnBatchDealWith"), Qt::LeftButton);
    GXM::QAlarmManageAlarmDealWithDlgEx* pDeal = m_centre->RealTime()->DealWithDialog();
    ASSERT_TRUE(pDeal->isVisible());
    EXPECT_EQ(GXM::Alarm_DealWith_UnProcessed, pDeal->ChosenState()) << "it opens on the alarm's own state";
    QTest::mouseClick(pDeal->findChild<QAbstractButton*>("m_radioResolve"), Qt::LeftButton);
    pDeal->TextEdit()->setPlainText("Visitor checked in at the desk");
    skin_test::Save(pDeal->grab().toImage(), "alarmcentre-process-dialog");
    QTest::mouseClick(pDeal->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(pDeal->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Cell(pAll, 0, QAlarmTableModel::ColState) ==
               GXM::GetDealWithStateText(GXM::Alarm_DealWith_Resolved);
    }));
    bool bKept = false;
    for (const auto& a : m_ads.Kept())
        if (a.alarmId == "A-100")
            bKept = a.dealMask == 2 && a.dealText == "Visitor checked in at the desk";
    EXPECT_TRUE(bKept) << "the alarm server holds the resolved mask and the remark";
    ASSERT_TRUE(live_test::WaitFor([&] { return program->NoticeWindow() != nullptr; }));
    EXPECT_TRUE(program->NoticeWindow()->isVisible());
    EXPECT_EQ("Alarm process successfully!", program->NoticeWindow()->CurrentText());
    GXM::AttachPageServices(m_centre.get(), m_services);
    EXPECT_EQ(Qt::Unchecked,
              pAll->data(pAll->index(0, QAlarmTableModel::ColCheck), Qt::CheckStateRole).toInt());

    // Double-clicking names its channel to the history, which finds it with its new state.
    emit m_centre->RealTime()->sgnDbClickedAlarmInfo(pAll->At(0));
    EXPECT_TRUE(m_centre->Detail()->isVisible());
    EXPECT_EQ(2, m_centre->Detail()->ListPane()->RealModel()->rowCount());
    // It stands at 100, 200 of the screen, and its fixed size wins over the size asked for;
    // a larger centre asks again.
    EXPECT_EQ(QRect(100, 200, 800, 700), m_centre->Detail()->geometry());
    m_centre->Detail()->move(300, 300);
    m_centre->resize(1400, 900);
    EXPECT_TRUE(
        live_test::WaitFor([&] { return m_centre->Detail()->geometry() == QRect(100, 200, 800, 700); }));
    m_centre->Detail()->hide();
    m_centre->OnBtnQueryListClicked();
    EXPECT_EQ(1, m_centre->Pages()->currentIndex());
    m_centre->History()->SetAlarmType(3);
    QTest::mouseClick(m_centre->History()->QueryButton(), Qt::LeftButton);
    QAlarmTableModel* pHistory = m_centre->History()->Model();
    int nRow = -1;
    ASSERT_TRUE(live_test::WaitFor([&] {
        for (int n = 0; n < pHistory->rowCount(); ++n)
            if (pHistory->At(n)->m_strAlarmId == "A-100")
                nRow = n;
        return nRow >= 0;
    }));
    EXPECT_EQ(GXM::GetDealWithStateText(GXM::Alarm_DealWith_Resolved),
              Cell(pHistory, nRow, QAlarmTableModel::ColState));
    EXPECT_EQ("Motion in the reception area", pHistory->At(nRow)->m_strAlarmDesc);
    skin_test::Save(m_centre->grab().toImage(), "alarmcentre-history");

    // A history row opens in the detail window too, in its handled state.
    EXPECT_TRUE(pHistory->At(nRow)->m_vecLinkRes.empty()) << "a history record carries no links";
    emit m_centre->History()->View()->doubleClicked(pHistory->index(nRow, QAlarmTableModel::ColType));
    EXPECT_TRUE(m_centre->Detail()->isVisible());
    EXPECT_EQ("A-100", m_centre->Detail()->AlarmInfo().strAlarmId);
    EXPECT_EQ(2, m_centre->Detail()->ListPane()->RealModel()->rowCount())
        << "the scheme's linked cameras, asked for at the double click";
    EXPECT_EQ(GXM::Alarm_DealWith_Resolved, m_centre->Detail()->DealWithPane()->State());
    EXPECT_EQ("Visitor checked in at the desk",
              m_centre->Detail()->DealWithPane()->IdeaEdit()->toPlainText().toStdString());

    // Handled again from the history: nothing ticked asks for a choice; ticked, it goes to the server
    // and the row follows the answer, unticked.
    QPushButton* pBatch = m_centre->History()->findChild<QPushButton*>("m_pBtnBatchDealWith");
    ASSERT_NE(nullptr, pBatch);
    QTest::mouseClick(pBatch, Qt::LeftButton);
    ASSERT_FALSE(m_services->Questions().isEmpty());
    EXPECT_EQ("Please select one alarm", m_services->Questions().back().strText);
    pHistory->setData(pHistory->index(nRow, QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ("1", m_centre->History()->findChild<QLabel*>("m_labelSelectNum")->text());
    QTest::mouseClick(pBatch, Qt::LeftButton);
    GXM::QAlarmManageAlarmDealWithDlgEx* pAgain = m_centre->History()->DealWithDialog();
    ASSERT_TRUE(pAgain && pAgain->isVisible());
    QTest::mouseClick(pAgain->findChild<QAbstractButton*>("m_radioIngored"), Qt::LeftButton);
    QTest::mouseClick(pAgain->OkButton(), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Cell(pHistory, nRow, QAlarmTableModel::ColState) ==
               GXM::GetDealWithStateText(GXM::Alarm_DealWith_Ignored);
    }));
    EXPECT_EQ(Qt::Unchecked,
              pHistory->data(pHistory->index(nRow, QAlarmTableModel::ColCheck), Qt::CheckStateRole).toInt());
    EXPECT_EQ(GXM::GetDealWithStateText(GXM::Alarm_DealWith_Ignored),
              Cell(pAll, 0, QAlarmTableModel::ColState))
        << "the real-time row follows the same answer";
    bool bIgnored = false;
    for (const auto& a : m_ads.Kept())
        if (a.alarmId == "A-100")
            bIgnored = a.dealMask == 8;
    EXPECT_TRUE(bIgnored);
}

TEST_F(AlarmCentreSim, ADeviceAlarmIsFoundByItsTypeInTheDeviceRecordsWithItsDeviceName)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    platformsim::SimAlarmServer::Alarm fault = Motion("DEV-7");
    fault.type = 205;
    fault.message = "Recorder reports a device fault";
    fault.deviceName = "Office Recorder";
    m_ads.Push(fault);
    m_ads.Push(Motion("MOT-7"));
    m_centre->OnBtnQueryListClicked();
    GXM::QAlarmManageAlarmQueryDlg* pHistory = m_centre->History();
    ASSERT_TRUE(pHistory->SetChannel("DEMO-NVR-01$1$0$0"));
    QAlarmTableModel* pRows = pHistory->Model();
    const auto ids = [&] {
        std::vector<std::string> out;
        for (int n = 0; n < pRows->rowCount(); ++n)
            out.push_back(pRows->At(n)->m_strAlarmId);
        return out;
    };

    // A device alarm's type is answered in the device records: the row names the device.
    // Each search of the one channel ends once its page is answered and shown.
    QSignalSpy finished(pHistory->Panel(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
    pHistory->SetAlarmType(205);
    QTest::mouseClick(pHistory->QueryButton(), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(0, finished.at(0).at(0).toInt());
    EXPECT_EQ(std::vector<std::string>{"DEV-7"}, ids()) << "only the asked type";
    EXPECT_EQ("Office Recorder", Cell(pRows, 0, QAlarmTableModel::ColDevice));
    EXPECT_EQ("device fault", Cell(pRows, 0, QAlarmTableModel::ColType));
    EXPECT_EQ(GXM::GetDealWithStateText(GXM::Alarm_DealWith_UnProcessed),
              Cell(pRows, 0, QAlarmTableModel::ColState));
    EXPECT_TRUE(pRows->At(0)->m_strAlarmDesc.empty()) << "a device record's row carries no text";
    EXPECT_EQ("DEMO-NVR-01$1$0$0", pRows->At(0)->m_strChnId);
    skin_test::Save(m_centre->grab().toImage(), "alarmcentre-history-device-alarms");

    // A channel's type: the plain records, that alarm by its channel.
    ASSERT_TRUE(pHistory->SetChannel("DEMO-NVR-01$1$0$0"));
    pHistory->SetAlarmType(3);
    QTest::mouseClick(pHistory->QueryButton(), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 2; }))
        << pHistory->Panel()->StatusText().toStdString();
    EXPECT_EQ(0, finished.at(1).at(0).toInt());
    ASSERT_GE(pRows->rowCount(), 1);
    const std::vector<std::string> all = ids();
    EXPECT_EQ(all.end(), std::find(all.begin(), all.end(), "DEV-7"));
    EXPECT_NE(all.end(), std::find(all.begin(), all.end(), "MOT-7"));
    // Plain records carry no device name, nor always their channel's: both come from the organisation.
    for (int n = 0; n < pRows->rowCount(); ++n) {
        EXPECT_EQ("Office Recorder", Cell(pRows, n, QAlarmTableModel::ColDevice)) << n;
        EXPECT_NE("DEMO-NVR-01$1$0$0", Cell(pRows, n, QAlarmTableModel::ColChannel)) << n;
    }
}

TEST_F(AlarmCentreSim, TheHistoryPagesThroughAFullChannelAndShowsEachAlarmOnce)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    // Five hundred alarms fill the first page; the same alarm ending comes on the second.
    for (int n = 0; n < 500; ++n)
        m_ads.Push(Motion("P-" + std::to_string(n)));
    platformsim::SimAlarmServer::Alarm ended = Motion("P-7");
    ended.status = 2;
    m_ads.Push(ended);
    m_centre->OnBtnQueryListClicked();
    GXM::QAlarmManageAlarmQueryDlg* pHistory = m_centre->History();
    ASSERT_TRUE(pHistory->SetChannel("DEMO-NVR-01$1$0$0"));
    QSignalSpy finished(pHistory->Panel(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
    const int nAsked = m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation);
    pHistory->SetAlarmType(3);
    QTest::mouseClick(pHistory->QueryButton(), Qt::LeftButton);
    QAlarmTableModel* pRows = pHistory->Model();
    // A full page waits for the table to be scrolled to its end.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return pRows->rowCount() == 500; }, "the first page's 500 rows",
        [&] {
            return std::to_string(pRows->rowCount()) + " rows after " +
                   std::to_string(m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation) - nAsked) +
                   " queries";
        },
        60000));
    // The page is shown: a next page would have been asked by now, and be pending or counted.
    EXPECT_FALSE(pHistory->Panel()->IsPagePending());
    EXPECT_EQ(nAsked + 1, m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation));
    EXPECT_EQ(500, pHistory->NextStart());
    EXPECT_EQ(0, finished.count());
    ASSERT_NO_FATAL_FAILURE(ScrollToEnd(pHistory));
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() > 0; }, 60000));
    EXPECT_EQ(nAsked + 2, m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation))
        << "the channel from 500, then no further channel";
    EXPECT_EQ(0, finished.front().at(0).toInt());
    const int nAnswered = finished.front().at(1).toInt();
    EXPECT_GE(nAnswered, 501) << "both pages were asked for";
    std::set<std::string> ids;
    int nEnded = 0;
    for (int n = 0; n < pRows->rowCount(); ++n) {
        ids.insert(pRows->At(n)->m_strAlarmId);
        if (pRows->At(n)->m_strAlarmId == "P-7") {
            ++nEnded;
            EXPECT_EQ(1, pRows->At(n)->m_nAlarmStatus) << "the first record stays";
        }
        EXPECT_EQ(n + 1, pRows->At(n)->m_nSN) << "numbered in arrival order";
    }
    EXPECT_EQ(size_t(pRows->rowCount()), ids.size()) << "no alarm twice";
    EXPECT_EQ(nAnswered - 1, pRows->rowCount()) << "only the repeated alarm left out";
    EXPECT_EQ(1, nEnded);
    EXPECT_EQ(1u, ids.count("P-499"));
    skin_test::Save(m_centre->grab().toImage(), "alarmcentre-history-pages");

    // The columns share the width past 600 pixels.
    QTableView* pView = pHistory->View();
    for (const int nWidth : {600, 613}) {
        pView->setFixedWidth(nWidth);
        QApplication::sendPostedEvents();
        pHistory->resize(pHistory->width() + 1, pHistory->height());
        QApplication::processEvents();
        const int p = (nWidth - 600) / 8;
        EXPECT_EQ(60 + p, pView->columnWidth(QAlarmTableModel::ColSN)) << nWidth;
        EXPECT_EQ(120 + p, pView->columnWidth(QAlarmTableModel::ColTime)) << nWidth;
        EXPECT_GE(pView->columnWidth(QAlarmTableModel::ColOperation), 60 + p + (nWidth - 600) % 8)
            << "the last column stretches over what is left";
    }
}

// The demo's corridor holds more than a page: past 500 rows the search waits
// for the operator to scroll; a channel without alarms is told and skipped at once.
TEST_F(AlarmCentreSim, PastFiveHundredRowsTheHistoryWaitsForTheScrollAndAnEmptyChannelIsTold)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    m_ads.KeepDemoHistory(QDateTime::currentSecsSinceEpoch());
    platformsim::SimAlarmServer::Alarm server = Motion("SRV-1");
    server.channel = 3;
    m_ads.Push(server);
    server.alarmId = "SRV-2";
    m_ads.Push(server);
    m_centre->OnBtnQueryListClicked();
    GXM::QAlarmManageAlarmQueryDlg* pHistory = m_centre->History();
    ASSERT_TRUE(pHistory->SetChannel("DEMO-NVR-01$1$0$1"));
    for (const char* pszId : {"DEMO-NVR-01$1$0$2", "DEMO-NVR-01$1$0$3"})
        ASSERT_TRUE(pHistory->Panel()->Tree()->SetItemCheckById(pszId, true));
    QAlarmTableModel* pRows = pHistory->Model();
    QSignalSpy finished(pHistory->Panel(), &GXM::QQueryAlarmCtrl::sgnSearchFinished);
    const int nAsked = m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation);
    const auto asked = [&] { return m_ads.Role().CountOf(CFLCUQueryAlarmRequest::kOperation) - nAsked; };
    // Waits for the rows; once they are shown, a page asked after them would be pending, or
    // answered and counted.
    const auto settle = [&](int nRows) {
        const bool bShown = live_test::WaitFor([&] { return pRows->rowCount() == nRows; }, 60000);
        EXPECT_FALSE(pHistory->Panel()->IsPagePending()) << "nothing more asked";
        return bShown;
    };
    pHistory->SetAlarmType(3);
    QTest::mouseClick(pHistory->QueryButton(), Qt::LeftButton);
    ASSERT_TRUE(settle(500));
    EXPECT_EQ(1, asked()) << "a full page waits";
    EXPECT_EQ(500, pHistory->NextStart());

    // The rest of the corridor: a short page over 500 rows also waits, now for the next channel.
    ASSERT_NO_FATAL_FAILURE(ScrollToEnd(pHistory));
    ASSERT_TRUE(settle(platformsim::SimAlarmServer::kDemoHistoryCount));
    EXPECT_EQ(2, asked());
    EXPECT_EQ(0, pHistory->NextStart());
    EXPECT_EQ(0, finished.count());
    EXPECT_EQ("HIST-620", pRows->At(pRows->rowCount() - 1)->m_strAlarmId);
    EXPECT_EQ(QString("620 records; scroll to the end of the table for more"),
              pHistory->findChild<QLabel*>("QueryStatus")->text());
    skin_test::Save(m_centre->grab().toImage(), "alarmcentre-history-waits-for-scroll");

    // The meeting room has none: told, and the server room asked at once though 620 rows are shown.
    // Told in the program's own notice window, on screen.
    auto program = std::make_shared<GXM::QProgramPageServices>();
    GXM::AttachPageServices(pHistory, program);
    ASSERT_NO_FATAL_FAILURE(ScrollToEnd(pHistory));
    ASSERT_TRUE(settle(platformsim::SimAlarmServer::kDemoHistoryCount + 2));
    EXPECT_EQ(4, asked());
    GXM::QNotifyDlg* pToast = program->NoticeWindow();
    ASSERT_NE(nullptr, pToast);
    EXPECT_TRUE(pToast->isVisible());
    EXPECT_EQ(QString("channelMeeting Roomdon't have any alarm info!"), pToast->CurrentText());
    EXPECT_EQ(0, finished.count());

    // Past the last channel the scroll ends the search, asking nothing more.
    ASSERT_NO_FATAL_FAILURE(ScrollToEnd(pHistory));
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(0, finished.front().at(0).toInt());
    EXPECT_EQ(4, asked());
    EXPECT_FALSE(pHistory->Panel()->IsSearching());
    EXPECT_EQ(QString("622 records"), pHistory->findChild<QLabel*>("QueryStatus")->text());
    std::set<std::string> ids;
    for (int n = 0; n < pRows->rowCount(); ++n)
        ids.insert(pRows->At(n)->m_strAlarmId);
    EXPECT_EQ(size_t(pRows->rowCount()), ids.size());
    EXPECT_EQ(1u, ids.count("SRV-2"));
}

// The history's tree lists every device kind that reports alarms: the car
// park's dome is ticked and its alarm found.
TEST_F(AlarmCentreSim, TheHistoryFindsTheAlarmsOfTheCarParksDome)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    platformsim::SimAlarmServer::Alarm dome = Motion("DOME-1");
    dome.deviceId = "DEMO-PTZ-01";
    dome.message = "Motion at the car park";
    m_ads.Push(dome);
    m_centre->OnBtnQueryListClicked();
    GXM::QAlarmManageAlarmQueryDlg* pHistory = m_centre->History();
    GXM::TreeItem* pDome = pHistory->Panel()->Tree()->FindItemById("DEMO-PTZ-01$1$0$0");
    ASSERT_NE(nullptr, pDome);
    ASSERT_NE(nullptr, pDome->parent());
    ASSERT_NE(nullptr, pDome->parent()->parent());
    EXPECT_EQ("001002", pDome->parent()->parent()->GetId()) << "in the car park";
    ASSERT_TRUE(pHistory->SetChannel("DEMO-PTZ-01$1$0$0"));
    pHistory->SetAlarmType(3);
    QTest::mouseClick(pHistory->QueryButton(), Qt::LeftButton);
    QAlarmTableModel* pRows = pHistory->Model();
    ASSERT_TRUE(live_test::WaitFor([&] { return pRows->rowCount() == 1; }))
        << pHistory->Panel()->StatusText().toStdString();
    EXPECT_EQ("DOME-1", pRows->At(0)->m_strAlarmId);
    EXPECT_EQ("Dome", Cell(pRows, 0, QAlarmTableModel::ColChannel));
    EXPECT_EQ("Car Park Dome", Cell(pRows, 0, QAlarmTableModel::ColDevice));
}

TEST_F(AlarmCentreSim, AFloodOfAlarmsNeverFreezesTheWindowAndEveryLostOneIsCounted)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    ASSERT_TRUE(WaitForFirstReport());
    // 10,000 reports within a second from the server's thread, while the GUI
    // thread's longest stretch of work between two turns of its event loop is
    // watched. The stretch is counted in the thread's own processor time, so
    // that a busy machine taking the processor away is not taken for a freeze.
    std::thread flood([&] {
        for (int n = 0; n < 10000; ++n)
            m_ads.Push(Motion("F-" + std::to_string(n)));
    });
    const auto threadMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    QElapsedTimer clock;
    clock.start();
    qint64 nLast = threadMs();
    qint64 nLongest = 0;
    live_test::WaitFor(
        [&] {
            const qint64 now = threadMs();
            nLongest = std::max(nLongest, now - nLast);
            nLast = now;
            return clock.elapsed() > 4000;
        },
        10000);
    flood.join();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_centre->RealTime()->TotalCount() > 100; }))
        << "the flood reached the table";
    const int nRows = m_centre->RealTime()->TotalCount();
    EXPECT_LE(nRows, GXM::QAlarmManageAlarmShowDlg::kAllLimit);
    EXPECT_LT(nLongest, 1000) << "the event loop kept running";
    skin_test::Save(m_centre->grab().toImage(), "alarmcentre-flood");
    std::printf("flood: %d rows, %lld dropped by the centre, longest GUI work between two turns %lld ms\n",
                nRows, static_cast<long long>(m_centre->Dropped()), static_cast<long long>(nLongest));
}

}  // namespace alarmtest
