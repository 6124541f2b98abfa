// The record playback page end to end: its query asks the platform simulator
// for a channel's records, its play starts them in a cell from GStreamer's
// RTSP server (a 30 s recording whose thirds are red, green and blue), and
// the cell buttons reach the page: snapshot, download, tags, close, reverse.
#include "RecordPageFixture.h"

#include "gui/modules/playback/QRecFilterWnd.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QThumbSplitButton.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QPopupSplitDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <array>

namespace {

using namespace playback_test;

// In full screen the control bar and the time line keep to the screen's bottom
// edge: over the picture they drop to a strip, the mouse on the strip brings
// them back, a closed dialog hands the keys back to the picture, Esc leaves.
TEST_F(RecordPage, FullScreenTucksTheBarAwayOverThePictureAndEscLeavesIt)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    ASSERT_EQ(0, m_pPage->PlayRecords(0));
    m_pPage->OnFullScreenBtnClicked();
    QWidget* pBar = m_pPage->CtrlBarWidget()->parentWidget();
    ASSERT_NE(nullptr, pBar);
    ASSERT_TRUE(pBar->isWindow());
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isVisible() && Grid()->isFullScreen(); }));
    const QRect screen = Grid()->screen()->geometry();
    EXPECT_EQ(screen.bottom(), pBar->geometry().bottom());
    EXPECT_EQ(m_pPage->TimeLine()->parentWidget(), pBar);
    EXPECT_EQ(QString("Exit Full Screen"), m_pPage->CtrlBarWidget()->FullScreenButton()->toolTip());

    Grid()->OnSmartWndIn(0);
    EXPECT_EQ(screen.bottom() + 1 - 5, pBar->y()) << "a strip of the bar stays";
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(pBar, &enter);
    EXPECT_EQ(screen.bottom(), pBar->geometry().bottom());

    // The download dialog opened over the picture and closed again.
    m_pPage->OnBarShowDownloadByDlg();
    GXM::QDownloadByDlg* pDlg = m_pPage->DownloadDlg();
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->activateWindow();
    ASSERT_TRUE(live_test::WaitFor([&] { return QApplication::activeWindow() == pDlg; }));
    pDlg->hide();
    EXPECT_TRUE(live_test::WaitFor([&] { return QApplication::activeWindow() == Grid(); }));

    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(Grid(), &other);
    EXPECT_TRUE(Grid()->isWindow()) << "only Esc leaves full screen";
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Grid(), &esc);
    EXPECT_FALSE(Grid()->isWindow());
    EXPECT_NE(pBar, m_pPage->CtrlBarWidget()->parentWidget());
    EXPECT_FALSE(pBar->isVisible());
    EXPECT_EQ(QString("FullScreen"), m_pPage->CtrlBarWidget()->FullScreenButton()->toolTip());
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus) << "the window plays on";
}

TEST_F(RecordPage, AQueryFindsTheRecordsAndTheyPlayAndCloseThroughThePage)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    EXPECT_EQ((std::vector<std::string>{"2"}), Asked(CFLCUQueryRecordRequest::kOperation, "source"));
    EXPECT_EQ((std::vector<std::string>{std::to_string(kRecordStart - 60)}),
              Asked(CFLCUQueryRecordRequest::kOperation, "begintime"));
    // The records land in the selected window and its row of the time line.
    ASSERT_EQ(2u, m_pPage->RowRecords(0).size());
    EXPECT_EQ(QString(kCamera), Grid()->Record(0)->strCameraId);
    EXPECT_TRUE(PlayButton()->isEnabled());

    // Play: the first record's start, into the focused cell, titled with the channel's name.
    PlayButton()->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    const GXM::Grid::PlayCtrlInfo* pCell = Grid()->Record(0);
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_EQ(QString(kCamera), pCell->strCameraId);
    EXPECT_EQ(QString("yard"), Grid()->SmartWnd()->GetWndTitle(0));
    ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 0; }, 60000))
        << "the first third is red; server saw " << m_server.Log();

    // A double click on the row in the second record plays from there: it is green.
    const int64_t nSeek = DoubleClickRow(0, kRecordStart + 18);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 2));
    ASSERT_EQ(2u, Asked(CFLCUTimePlayRequest::kOperation, "begintime").size());
    EXPECT_EQ(std::to_string(kRecordStart), Asked(CFLCUTimePlayRequest::kOperation, "begintime")[0]);
    EXPECT_EQ(std::to_string(nSeek), Asked(CFLCUTimePlayRequest::kOperation, "begintime")[1]);
    EXPECT_GE(nSeek, int64_t(kRecordStart + 15));
    EXPECT_EQ(
        (std::vector<std::string>{std::to_string(kRecordStart + 30), std::to_string(kRecordStart + 30)}),
        Asked(CFLCUTimePlayRequest::kOperation, "endtime"));
    ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 1; }, 60000)) << m_server.Log();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-green.png"));

    // The picture button saves the cell's picture.
    QTemporaryDir pictures;
    m_pPage->SetPicturePath(pictures.path() + "/");
    ASSERT_EQ(0, m_pPage->SetSilentCapture(true));
    QAbstractButton* pPic = CellButton(0, QTimePlayBackWndBtnMgr::BtnPic);
    ASSERT_NE(nullptr, pPic);
    pPic->click();
    live_test::WaitFor([&] { return !QDir(pictures.path()).entryList(QDir::Files).isEmpty(); }, 30000);
    const QStringList saved = QDir(pictures.path()).entryList(QDir::Files);
    ASSERT_EQ(1, saved.size()) << m_pPage->LastNotice().toStdString();
    QImage picture(pictures.path() + "/" + saved.front());
    EXPECT_EQ(1, Colour(picture)) << "the saved picture is the green frame";

    // The download button opens the download dialog for the cell's record.
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    EXPECT_TRUE(m_pPage->DownloadDlg()->isVisible());
    EXPECT_EQ(0, m_pPage->DownloadDlg()->Wnd());
    m_pPage->DownloadDlg()->hide();

    // A tag: the dialog proposes a name and the channel's text; the operator's name is sent for
    // the channel and source, where the cell plays.
    QStringList refused;
    m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
        refused.append(box.m_txtMsg->text());
        return GXM::Answer::Ok;
    });
    QTimer::singleShot(0, [&] {
        auto* pEditor = qobject_cast<GXM::QTagDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, pEditor);
        EXPECT_TRUE(pEditor->NameEdit()->text().startsWith("Tag"));
        EXPECT_EQ("Device:dev1:Channel:yard", pEditor->ContentEdit()->text());
        EXPECT_EQ(2, Grid()->Record(0)->nPlayStatus) << "the picture holds while the tag is written";
        pEditor->NameEdit()->setText("van at the gate");
        pEditor->OkButton()->click();
        pEditor->NameEdit()->setText("van_at_the_gate");
        pEditor->OkButton()->click();
    });
    ASSERT_EQ(1, Grid()->Record(0)->nPlayStatus);
    CellButton(0, QTimePlayBackWndBtnMgr::BtnTag)->click();
    EXPECT_EQ(QStringList{"Space can't exist in tag name"}, refused);
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus) << "and plays on once the dialog is gone";
    m_pBoxes->AnswerWith([](QMessageBoxEx&) { return GXM::Answer::Ok; });
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUOperateRecordTagRequest::kOperation, 1));
    EXPECT_EQ((std::vector<std::string>{"1"}),
              Asked(CFLCUOperateRecordTagRequest::kOperation, "operationType"));
    EXPECT_EQ((std::vector<std::string>{"van_at_the_gate"}),
              Asked(CFLCUOperateRecordTagRequest::kOperation, "subject"));
    const std::vector<std::string> times = Asked(CFLCUOperateRecordTagRequest::kOperation, "time");
    ASSERT_EQ(1u, times.size());
    EXPECT_GE(std::stoll(times[0]), int64_t(kRecordStart + 15)) << "where the green record plays";
    EXPECT_LE(std::stoll(times[0]), int64_t(kRecordStart + 30));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->LastNotice() == "Succeed to tag"; }));
    EXPECT_EQ(1, m_pPage->TimeLine()->Bar(0)->TagCount()) << "the new tag is marked on the row";
    // The page's own name for the template: the channel and today, numbers without leading zeros.
    EXPECT_TRUE(QRegularExpression("^yard_\\d+_20\\d\\d_[1-9]\\d?_[1-9]\\d?_[1-9]?\\d+$")
                    .match(m_pPage->DefaultTagName())
                    .hasMatch())
        << m_pPage->DefaultTagName().toStdString();

    // The row's filter without "Tag Record" hides its tag marks, and shows them again once ticked.
    const auto filterTags = [&](bool bShown) {
        emit m_pPage->TimeLine()->FilterBtnClicked(0);
        GXM::QRecFilterWnd* pFilter = m_pPage->RecFilterWnd();
        ASSERT_NE(nullptr, pFilter);
        ASSERT_TRUE(pFilter->isVisible());
        pFilter->SetFilterChecked(7, bShown);
        pFilter->OnBtnOk();
    };
    ASSERT_NO_FATAL_FAILURE(filterTags(false));
    EXPECT_EQ(0, m_pPage->TimeLine()->Bar(0)->TagCount()) << "tags filtered out";
    EXPECT_EQ(1u, m_pPage->RowTags(0).size()) << "but kept with the row";
    ASSERT_NO_FATAL_FAILURE(filterTags(true));
    EXPECT_EQ(1, m_pPage->TimeLine()->Bar(0)->TagCount()) << "tags shown again";

    // The tag manager lists the window's own tags, the one just added under the platform's id,
    // asking nothing; one is deleted after the question and leaves the table when the platform
    // confirms.
    const size_t nTagQueries = Asked(CFLCUQueryRecordTagRequest::kOperation, "begintime").size();
    CellButton(0, QTimePlayBackWndBtnMgr::BtnTagMgr)->click();
    GXM::QTagMgrDlg* pTags = m_pPage->TagList();
    EXPECT_TRUE(pTags->isVisible());
    ASSERT_EQ(1, pTags->Model()->rowCount());
    EXPECT_EQ(nTagQueries, Asked(CFLCUQueryRecordTagRequest::kOperation, "begintime").size());
    EXPECT_EQ(m_pPage->RowTags(0).begin()->first, pTags->Tags().front().nTagId);
    EXPECT_TRUE(pTags->screen()->availableGeometry().contains(pTags->frameGeometry().center()));
    EXPECT_EQ("van_at_the_gate", pTags->Model()->index(0, GXM::QTagMgrDlg::kName).data().toString());
    EXPECT_EQ("yard", pTags->Model()->index(0, GXM::QTagMgrDlg::kChannel).data().toString());
    const std::string strTagId = std::to_string(pTags->Tags().front().nTagId);
    pTags->SetCurrentRow(0);
    QWidget* pStrip = pTags->Table()->indexWidget(pTags->Model()->index(0, GXM::QTagMgrDlg::kOperation));
    ASSERT_NE(nullptr, pStrip);
    pStrip->findChild<QPushButton*>("delBtn")->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUOperateRecordTagRequest::kOperation, 2));
    EXPECT_EQ((std::vector<std::string>{"1", "3"}),
              Asked(CFLCUOperateRecordTagRequest::kOperation, "operationType"));
    EXPECT_EQ(strTagId, Asked(CFLCUOperateRecordTagRequest::kOperation, "id").back());
    ASSERT_TRUE(live_test::WaitFor([&] { return pTags->Model()->rowCount() == 0; }));
    EXPECT_EQ("Succeed to delete record tag", pTags->LastNotice());
    EXPECT_EQ(0, m_pPage->TimeLine()->Bar(0)->TagCount()) << "and its mark goes with it";
    pTags->hide();

    // Close: the cell stops; the window keeps its channel and its records, whose row plays it again.
    QAbstractButton* pClose = CellButton(0, QTimePlayBackWndBtnMgr::BtnClose);
    ASSERT_TRUE(pClose->isEnabled());
    pClose->click();
    EXPECT_EQ(0, pCell->nPlayStatus);
    EXPECT_EQ(QString(kCamera), pCell->strCameraId);
    EXPECT_EQ(2u, m_pPage->RowRecords(0).size());
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, 2));
    EXPECT_FALSE(Grid()->CellSurface(0)->HasFrame());
    EXPECT_FALSE(Grid()->IsAnyWndPlaying());
    DoubleClickRow(0, kRecordStart + 5);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 3)) << "played again from its row";
    EXPECT_EQ(1, pCell->nPlayStatus);

    // The grid's close-all likewise: nothing plays, every window keeps what it held.
    emit Grid()->sgnCloseAllWnd();
    EXPECT_FALSE(Grid()->IsAnyWndPlaying());
    EXPECT_EQ(QString(kCamera), pCell->strCameraId);
    EXPECT_EQ(2u, m_pPage->RowRecords(0).size());
    // The tab's closing empties them.
    m_pPage->ClearAllWindows();
    EXPECT_TRUE(pCell->strCameraId.isEmpty());
    EXPECT_TRUE(m_pPage->RowRecords(0).empty());
    EXPECT_TRUE(Grid()->SmartWnd()->GetWndTitle(0).isEmpty());
    EXPECT_FALSE(PlayButton()->isEnabled());
}

TEST_F(RecordPage, AClickInAWindowSelectsItsRowAndShowsItsChannelInTheQueryPanel)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0, 1));
    ASSERT_EQ(QString(kCamera), Grid()->Record(1)->strCameraId);
    GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
    const auto current = [&] {
        GXM::TreeItem* pItem = pEntry->TreeWnd()->GetCurrentItem();
        return pItem != nullptr ? pItem->GetId() : std::string();
    };
    const auto rowSelected = [&](int nRow) {
        return m_pPage->TimeLine()->Bar(nRow)->GetChannelBtn()->isChecked();
    };
    // The operator looks at another channel in the tree and another window.
    ASSERT_TRUE(m_pPage->SelectChannel("DEV1$1$0$1"));
    m_pPage->OnChannelBtnClicked(2);
    ASSERT_EQ(2, pEntry->SelectedWnd());
    ASSERT_EQ("DEV1$1$0$1", current()) << "an empty window leaves the tree as it is";

    // A click in window 1, wherever in the cell: its row, the panel's window and its channel.
    Grid()->OnClick(1, 37, 81);
    EXPECT_TRUE(rowSelected(1));
    EXPECT_FALSE(rowSelected(2));
    EXPECT_EQ(1, pEntry->SelectedWnd());
    EXPECT_EQ(kCamera, current());
    // A window the grid does not have changes nothing.
    Grid()->OnClick(36, 0, 0);
    Grid()->OnClick(-1, 0, 0);
    EXPECT_EQ(1, pEntry->SelectedWnd());
    EXPECT_TRUE(rowSelected(1));
    // Escape on the page does not dismiss the tab.
    QTest::keyClick(m_pPage.get(), Qt::Key_Escape);
    EXPECT_TRUE(m_pPage->isVisible());
}

TEST_F(RecordPage, ItsWindowsGoWhenThePageIsHiddenOrTheConnectionIsLost)
{
    const auto open = [&] {
        m_pPage->OnClickRecordList();
        m_pPage->OnRecFilterBtnClicked(-1);
        m_pPage->TagList()->show();
        return m_pPage->DownloadMgrDlg()->isVisible() && m_pPage->RecFilterWnd()->isVisible();
    };
    ASSERT_TRUE(open());
    // Another tab takes the page's place.
    m_pPage->hide();
    EXPECT_FALSE(m_pPage->DownloadMgrDlg()->isVisible());
    EXPECT_FALSE(m_pPage->RecFilterWnd()->isVisible());
    EXPECT_FALSE(m_pPage->TagList()->isVisible());
    ASSERT_TRUE(live_test::Show(*m_pPage, 1280, 800));
    ASSERT_TRUE(open());
    // The platform connection goes: the tag manager may stay, the others go; the period is today again.
    m_pPage->QueryEntry()->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart));
    EXPECT_EQ(0, m_pPage->Disable());
    EXPECT_EQ(QDate::currentDate(), m_pPage->QueryEntry()->BeginEdit()->date());
    EXPECT_FALSE(m_pPage->DownloadMgrDlg()->isVisible());
    EXPECT_FALSE(m_pPage->RecFilterWnd()->isVisible());
    EXPECT_FALSE(m_pPage->QueryEntry()->isEnabled());
    EXPECT_EQ(0, m_pPage->Enable());
    EXPECT_TRUE(m_pPage->QueryEntry()->isEnabled());
}

TEST_F(RecordPage, TheBackButtonPlaysACenterRecordBackwardsAndForwardAgain)
{
    m_sim.SetRecordQueryBody(
        RecordBody(3, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(1, 1));
    EXPECT_EQ((std::vector<std::string>{"3"}), Asked(CFLCUQueryRecordRequest::kOperation, "source"));
    ASSERT_EQ(0, m_pPage->PlayRecords(1));
    const GXM::Grid::PlayCtrlInfo* pCell = Grid()->Record(1);
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_FALSE(pCell->bBackPlay);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, 1))
        << "a center record plays by its file";
    EXPECT_EQ((std::vector<std::string>{"rec0.dav"}),
              Asked(CFLCUStartPlayBackRequest::kOperation, "filename"));

    QAbstractButton* pBack = CellButton(1, QTimePlayBackWndBtnMgr::BtnBack);
    ASSERT_NE(nullptr, pBack);
    ASSERT_TRUE(pBack->isEnabled()) << "center records offer reverse play";
    pBack->click();
    EXPECT_TRUE(pCell->bBackPlay);
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_EQ(int(kRecordStart), pCell->nStartTime) << "the same range";
    EXPECT_EQ(int(kRecordStart + 30), pCell->nEndTime);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, 1))
        << "the forward stream went first";
    // Backwards, the center's records play by time over the same range.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    EXPECT_EQ((std::vector<std::string>{"3"}), Asked(CFLCUTimePlayRequest::kOperation, "source"));
    EXPECT_EQ((std::vector<std::string>{std::to_string(kRecordStart)}),
              Asked(CFLCUTimePlayRequest::kOperation, "begintime"));

    CellButton(1, QTimePlayBackWndBtnMgr::BtnBack)->click();
    EXPECT_FALSE(pCell->bBackPlay);
    EXPECT_EQ(1, pCell->nPlayStatus);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, 2)) << "forward again, by the file";
}

TEST_F(RecordPage, BadQueriesAndDeviceRecordsRefuseWithAReason)
{
    const QNoDstDateTime begin = QNoDstDateTime::fromTime_t(kRecordStart);
    const QNoDstDateTime end = QNoDstDateTime::fromTime_t(kRecordStart + 30);
    struct Row {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"no channel", m_pPage->QueryRecords(QString(), 2, begin, end), -1},
        {"unknown source", m_pPage->QueryRecords(kCamera, 5, begin, end), -1},
        {"end before begin", m_pPage->QueryRecords(kCamera, 2, end, begin), -1},
        {"play before any query", m_pPage->PlayRecords(0), -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;

    // A query that finds nothing leaves nothing to play.
    m_sim.SetRecordQueryBody(std::string());
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    ASSERT_EQ(0, m_pPage->QueryRecords(kCamera, 2, begin, end));
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    EXPECT_EQ(0, found[0][1].toInt());
    EXPECT_FALSE(PlayButton()->isEnabled());
    EXPECT_EQ(-1, m_pPage->PlayRecords(0));
    EXPECT_EQ(QString("No records in this period"), m_pPage->StatusText());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-no-records.png"));

    // A platform that fails the query: the page says it failed, in words.
    m_sim.SetStatus(CFLCUQueryRecordRequest::kOperation, 500);
    ASSERT_EQ(0, m_pPage->QueryRecords(kCamera, 2, begin, end));
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 2; }));
    EXPECT_NE(0, found[1][0].toInt());
    EXPECT_TRUE(m_pPage->StatusText().startsWith("The record query failed"))
        << m_pPage->StatusText().toStdString();
    // The toast names the channel and gives a code it has no words for by its number.
    EXPECT_TRUE(m_pPage->LastNotice().contains(
        QRegularExpression("^Channel Name:yard\nDevice Name:dev1 Query error code: -?[0-9]+$")))
        << m_pPage->LastNotice().toStdString();
    m_sim.SetStatus(CFLCUQueryRecordRequest::kOperation, 0);
    // No result code reaches the operator as a number.
    for (int nCode : {0, -7302, -7303, -7307, -7308, 1, 2, 3, 1000531, 1000534, -1}) {
        const QString strText = QTimePlayBackCtrl::QueryResultText(nCode);
        EXPECT_FALSE(strText.contains(QRegularExpression("[0-9]"))) << nCode << ": " << strText.toStdString();
    }
}

// A result where one channel failed and the other found records: the toast
// names the failed one, the other's window holds its records, none plays.
TEST_F(RecordPage, AChannelThatFailedBesideOneWithRecordsIsNamedAndNothingPlays)
{
    Grid()->SelectWnd(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->QueryEntry()->SelectedWnd() == 0; }));
    GXM::QueryRecFileSet_t set;
    set.nChannelCount = 2;
    set.nBegin = kRecordStart - 60;
    set.nEnd = kRecordStart + 60;
    set.nSourceType = GXM::QDownloadByDlg::kSourceDevice;
    set.channels.resize(2);
    set.channels[0].strChannelId = "DEV1$1$0$1";
    set.channels[0].nResult = GXM::RecordQueryResult::kQueryFailed;
    set.channels[1].strChannelId = kCamera;
    set.channels[1].nResult = 0;
    for (const auto& span : {std::make_pair(0, 15), std::make_pair(15, 30)}) {
        RWSdk::RecordQueryItem item;
        item.nSource = 2;
        item.nValue1 = 1;
        item.nBeginTime = int32_t(kRecordStart) + span.first;
        item.nEndTime = int32_t(kRecordStart) + span.second;
        set.channels[1].records.push_back(item);
    }
    set.channels[1].nCount = 2;
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    // The answer as the query panel hands it on.
    emit m_pPage->QueryEntry()->SgnRecordQueryNotify(GXM::RecordFileSetPtr(new GXM::QueryRecFileSet_t(set)));
    ASSERT_EQ(1, found.count());
    EXPECT_EQ(2, found[0][1].toInt());
    EXPECT_EQ(QString("Channel Name:gate\nDevice Name:dev1 Fail to query"), m_pPage->LastNotice());
    EXPECT_TRUE(Grid()->Record(0)->bQueryFilled);
    EXPECT_TRUE(Grid()->Record(0)->mapRecordFile.empty());
    EXPECT_EQ(2u, Grid()->Record(1)->mapRecordFile.size());
    for (int n : {0, 1})
        EXPECT_EQ(0, Grid()->Record(n)->nPlayStatus) << "window " << n;
    EXPECT_TRUE(Asked(CFLCUTimePlayRequest::kOperation, "cameraid").empty()) << "no stream was asked for";
}

// A search shows its day from noon at once, and so does its result, where
// the records lie; a query from the tree shows the day it asked for.
TEST_F(RecordPage, TheTimeLineShowsTheQueryDayCentredOnNoon)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    GXM::QPlaybackProgressModule* pLine = m_pPage->TimeLine();
    auto centre = [&](int n) { return pLine->Bar(n)->GetCentreTime().toString("yyyy-MM-dd hh:mm:ss"); };
    auto noon = [](const QDate& d) {
        return QNoDstDateTime(d, QTime(12, 0)).toString("yyyy-MM-dd hh:mm:ss");
    };
    const QDate day = QDateTime::fromSecsSinceEpoch(kRecordStart - 60).date();
    Grid()->SelectWnd(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SelectChannel(kCamera); }));
    GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
    if (!pEntry->SourceButton(2)->isChecked())
        pEntry->SourceButton(2)->click();
    pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart - 60));
    pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart + 60));
    pLine->MoveToTime(QNoDstDateTime(day.addDays(-3), QTime(5, 0)));
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    pEntry->QueryButton()->click();
    EXPECT_EQ(noon(day), centre(0)) << "on the search";
    pLine->MoveToTime(QNoDstDateTime(day.addDays(-3), QTime(5, 0)));
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    ASSERT_EQ(2, found[0][1].toInt());
    EXPECT_EQ(noon(day), centre(0)) << "on the result";
    EXPECT_EQ(noon(day), centre(35));

    const QDate next = day.addDays(1);
    ASSERT_EQ(0, m_pPage->QueryRecords(kCamera, 2, QNoDstDateTime(next, QTime(0, 0)),
                                       QNoDstDateTime(next, QTime(23, 59, 59))));
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 2; }));
    EXPECT_EQ(noon(next), centre(0));
}

// Device records stream forward only: the back button is refused with a word
// and the window goes on as it played.
TEST_F(RecordPage, DeviceRecordsAreRefusedReversePlay)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    ASSERT_EQ(0, m_pPage->PlayRecords(0, kRecordStart + 20));
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    m_pPage->OnBackBtnClicked();
    EXPECT_EQ(QString("Only center records play backwards"), m_pPage->LastNotice());
    EXPECT_FALSE(Grid()->Record(0)->bBackPlay);
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus);
    EXPECT_EQ(1u, Asked(CFLCUTimePlayRequest::kOperation, "source").size()) << "nothing asked again";
}

}  // namespace

namespace {

using namespace playback_test;

// The size of a cell of the page's grid.
QSize CellSize(GXM::QTimePlayBackWnd* pGrid, int n)
{
    QRect rect;
    return pGrid->SmartWnd()->GetWndGeometry(n, &rect, nullptr) == 0 ? rect.size() : QSize();
}

TEST_F(RecordPage, TheSplitPickersEditButtonLaysTheGridOutAsTheOperatorDrewIt)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    PlayButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 0; }, 60000)) << m_server.Log();

    GXM::QPlayBackCtrlBar* pBar = m_pPage->CtrlBarWidget();
    GXM::QCustomSplitDlg* pEditor = m_pPage->CustomSplitDlg();
    ASSERT_NE(nullptr, pEditor);
    QSignalSpy division(m_pPage.get(), &QTimePlayBackCtrl::sgnWndDivisionChanged);
    // The editor runs modally: the operator's edits happen inside it.
    auto editThen = [&](std::function<void()> edits, QPushButton* (GXM::QCustomSplitDlg::*button)() const) {
        bool bShown = false;
        QTimer::singleShot(0, [&, edits, button] {
            bShown = pEditor->isVisible() && pEditor->isModal();
            edits();
            (pEditor->*button)()->click();
        });
        pBar->SplitButton()->click();
        ASSERT_TRUE(pBar->SplitPicker()->isVisible());
        pBar->SplitPicker()->EditButton()->click();
        EXPECT_TRUE(bShown) << "the edit button opens the layout editor";
        EXPECT_FALSE(pEditor->isVisible());
    };

    // The four-window layout redrawn as two rows of three: six equal windows.
    ASSERT_NO_FATAL_FAILURE(editThen(
        [&] {
            pEditor->Button(101)->sgnClicked();
            pEditor->ColSpin()->setValue(3);
        },
        &GXM::QCustomSplitDlg::OkButton));
    ASSERT_EQ(1, division.count());
    EXPECT_EQ(6, division[0][0].toInt());
    EXPECT_EQ(6, Grid()->SmartWnd()->GetSplitNum());
    const QSize grid = Grid()->SmartWnd()->size();
    for (int n = 0; n < 6; ++n) {
        EXPECT_NEAR(grid.width() / 3, CellSize(Grid(), n).width(), 4) << "window " << n;
        EXPECT_NEAR(grid.height() / 2, CellSize(Grid(), n).height(), 4) << "window " << n;
    }
    EXPECT_EQ(0, m_pPage->SelectedWnd());
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus) << "the playing window goes on in the new layout";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-custom-split.png"));
    CWndSplitStore saved;
    ASSERT_TRUE(saved.Load(QFile::encodeName(GXM::QAppPaths::DataFile("WndSplit.xml")).constData()));
    EXPECT_EQ(3, saved.m_custom[1].cols) << "the drawn layout is kept for the next run";

    // Cancel leaves the grid as it was.
    ASSERT_NO_FATAL_FAILURE(
        editThen([&] { pEditor->RowSpin()->setValue(3); }, &GXM::QCustomSplitDlg::CancelButton));
    EXPECT_EQ(1, division.count());
    EXPECT_EQ(6, Grid()->SmartWnd()->GetSplitNum());

    // A preset of the picker after a custom layout draws the preset, even one of the same count.
    pBar->SplitButton()->click();
    pBar->SplitPicker()->SplitButton(6)->click();
    EXPECT_FALSE(Grid()->SmartWnd()->GetCustomSplitFlag());
    EXPECT_NEAR(grid.width() * 2 / 3, CellSize(Grid(), 0).width(), 4) << "the six preset's large window";
    pBar->SplitButton()->click();
    pBar->SplitPicker()->SplitButton(4)->click();
    EXPECT_EQ(4, Grid()->SmartWnd()->GetSplitNum());
    EXPECT_NEAR(grid.width() / 2, CellSize(Grid(), 3).width(), 4);
}

}  // namespace

namespace {

using namespace playback_test;

TEST_F(RecordPage, ATimeSliceQueryPlaysEachPartOfTheChannelsPeriodInAWindowOfItsOwn)
{
    m_sim.SetRecordQueryBody(
        RecordBody(3, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SelectChannel(kCamera); }));
    GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
    Grid()->SelectWnd(2);
    // Time slices are offered for centre records.
    if (!pEntry->SourceButton(3)->isChecked())
        pEntry->SourceButton(3)->click();
    pEntry->TimeSliceBox()->click();
    ASSERT_TRUE(pEntry->IsTimeSlice());
    // 28 s of the record's day over the four windows: 7 s each.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(kRecordStart);
    pEntry->PickDay(start.date());
    pEntry->SliceBeginEdit()->setTime(start.time());
    pEntry->SliceEndEdit()->setTime(start.addSecs(28).time());
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    pEntry->QueryButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));

    // Each window holds its slice: records cut at its edges, one ending at a slice's start left out.
    using Span = std::pair<int64_t, int64_t>;
    const int64_t s = kRecordStart;
    const std::vector<Span> slices[] = {
        {{s, s + 7}}, {{s + 7, s + 14}}, {{s + 14, s + 15}, {s + 15, s + 21}}, {{s + 21, s + 28}}};
    for (int n = 0; n < 4; ++n) {
        std::vector<Span> held;
        for (const QTimePlayBackCtrl::RowRecord& record : m_pPage->RowRecords(n))
            held.emplace_back(record.nBegin, record.nEnd);
        EXPECT_EQ(slices[n], held) << "window " << n;
        EXPECT_EQ(slices[n].back().second, m_pPage->SliceEnd(n)) << "window " << n;
    }

    // Every window plays its part of the centre's files at once.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, 4));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-time-slices.png"));

    // Each window stops at its part's end, though its stream goes on to the recording's (over
    // 20 s more): the last place its row showed is about the part's end, give or take a late tick.
    std::array<int64_t, 4> reached{};
    EXPECT_TRUE(live_test::WaitFor(
        [&] {
            bool bIdle = true;
            for (int n = 0; n < 4; ++n) {
                if (Grid()->Record(n)->nPlayStatus == 0)
                    continue;
                bIdle = false;
                const QNoDstDateTime at = m_pPage->TimeLine()->Bar(n)->GetCurrentTime();
                if (at.isValid() && at.toTime_t() > s && at.toTime_t() < s + 3600)
                    reached[size_t(n)] = std::max<int64_t>(reached[size_t(n)], at.toTime_t());
            }
            return bIdle;
        },
        120000))
        << m_server.Log();
    for (int n = 0; n < 4; ++n) {
        EXPECT_GE(reached[size_t(n)], m_pPage->SliceEnd(n) - 4) << "window " << n;
        EXPECT_LT(reached[size_t(n)], m_pPage->SliceEnd(n) + 12) << "window " << n;
    }

    // A plain query afterwards has no slices.
    pEntry->TimeSliceBox()->click();
    EXPECT_FALSE(pEntry->IsTimeSlice());
    pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart));
    pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart + 28));
    Grid()->SelectWnd(0);
    found.clear();
    pEntry->QueryButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    EXPECT_EQ(0, m_pPage->SliceEnd(0));
    EXPECT_EQ(2u, m_pPage->RowRecords(0).size());
}

}  // namespace

// The speed shown is the pace the selected window plays at: a speed chosen
// while nothing plays does not stay on the bar.
TEST_F(RecordPage, TheSpeedShownIsThePaceTheSelectedWindowPlaysAt)
{
    GXM::QPlayBackCtrlBar* pBar = m_pPage->CtrlBarWidget();
    ASSERT_NE(nullptr, pBar);
    pBar->SpeedSlider()->setValue(pBar->SpeedSlider()->maximum());
    EXPECT_EQ(QString("1x"), pBar->SpeedLabel()->text());
}
