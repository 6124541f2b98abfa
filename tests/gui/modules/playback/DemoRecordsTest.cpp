// The record playback page on the demo site, as scripts/run starts it: the
// platform simulator answers every channel's record query with the day's
// records, and the hourly record server plays them. The page lists a demo
// channel's records, plays them, seeks on the time bar, pauses, changes speed,
// downloads a file ffprobe reads, and says when a period holds no records.
#include "RecordPageFixture.h"

#include "cfl/further/CFLCUMatrixPlaybackControl.h"
#include "client/components/TVMatrixTask.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimMatrixPlayback.h"
#include "platformsim/SimTvWallDemo.h"

#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QDownloadByFileWnd.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"
#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <array>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace {

using namespace playback_test;
using GXM::QDownloadByDlg;
using platformsim::PlatformSim;

const char kDemoChannel[] = "DEMO-NVR-01$1$0$1";

class DemoRecordPage : public RecordPage {
protected:
    DemoRecordPage() : RecordPage(true) {}
    void SetUp() override
    {
        RecordPage::SetUp();
        m_sim.SetDemoRecords(true);
        m_sim.SetRecordUrl(RecordUrl());
    }
    std::string Organisation() const override
    {
        std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string RecordUrl() const override
    {
        // Each channel's records look like its own.
        return "rtsp://127.0.0.1:" + std::to_string(m_server.Port()) +
               "/rec/{begintime}-{endtime}/c{channel}";
    }
    // The operator's query of the demo channel over [nBegin, nEnd]: the result code and the count.
    std::pair<int, int> QueryDemo(uint32_t nBegin, uint32_t nEnd, int nSource = 2,
                                  const char* pszChannel = kDemoChannel)
    {
        const bool bListed = live_test::WaitFor([&] { return m_pPage->SelectChannel(pszChannel); });
        EXPECT_TRUE(bListed) << "the organisation tree shows the demo channel";
        if (!bListed)
            return {-1, -1};
        GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
        pEntry->SourceButton(nSource)->click();
        pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nBegin));
        pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nEnd));
        QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
        pEntry->QueryButton()->click();
        if (!live_test::WaitFor([&] { return found.count() == 1; }))
            return {-1, -1};
        return {found[0][0].toInt(), found[0][1].toInt()};
    }
    int Frames() const { return Grid()->CellSurface(0)->FrameCount(); }
    bool FramesFlow()
    {
        const int nBefore = Frames();
        return live_test::WaitFor([&] { return Frames() > nBefore + 5; }, 60000);
    }
    void Save(const char* pszName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png"));
    }
};

TEST_F(DemoRecordPage, AChannelsDayListsPlaysSeeksPausesChangesSpeedAndDownloads)
{
    // Four whole hours well before now: a record at the start of each, a type of its own each.
    const auto now = uint32_t(time(nullptr));
    const uint32_t nFirst = now / 3600 * 3600 - 5 * 3600;
    const uint32_t nEnd = nFirst + 4 * 3600 - 1;
    const std::vector<PlatformSim::RecordFile> files =
        PlatformSim::DemoRecords(now - 86400, now, nFirst, nEnd);
    ASSERT_EQ(4u, files.size());
    std::set<int> types;
    for (const auto& file : files)
        types.insert(file.type);
    EXPECT_EQ(4u, types.size()) << "several record types";

    EXPECT_EQ(std::make_pair(0, 4), QueryDemo(nFirst, nEnd));
    ASSERT_EQ(4u, m_pPage->RowRecords(0).size());
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(files[i].type, m_pPage->RowRecords(0)[i].nType) << "row records keep their types";

    // Play: the first record, from its start.
    PlayButton()->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    EXPECT_EQ(std::to_string(nFirst), Asked(CFLCUTimePlayRequest::kOperation, "begintime")[0]);
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    Save("demo-records-playing");

    // Seek: a double click on the row in the third record plays from there.
    DoubleClickRow(0, files[2].begin + 300);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 2));
    const int64_t nSeek = std::stoll(Asked(CFLCUTimePlayRequest::kOperation, "begintime")[1]);
    EXPECT_NEAR(double(files[2].begin + 300), double(nSeek), 120.0);
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    Save("demo-records-seeked");

    // Pause and resume.
    size_t nSeen = m_server.Requests().size();
    ASSERT_EQ(0, Grid()->PauseWnd(0));
    EXPECT_TRUE(m_server.WaitRequest("PAUSE", nSeen)) << m_server.Log();
    Save("demo-records-paused");
    nSeen = m_server.Requests().size();
    ASSERT_EQ(0, Grid()->ResumeWnd(0));
    EXPECT_TRUE(m_server.WaitRequest("PLAY", nSeen)) << m_server.Log();
    EXPECT_TRUE(FramesFlow());

    // Twice as fast: the player's pace, the record server asked again for the data.
    nSeen = m_server.Requests().size();
    ASSERT_EQ(0, Grid()->SetWndSpeed(0, 2048));
    EXPECT_EQ(2048, Grid()->Record(0)->nSpeed);
    EXPECT_TRUE(m_server.WaitRequest("PLAY", nSeen)) << m_server.Log();
    EXPECT_TRUE(FramesFlow()) << "twice as fast, still flowing; server saw " << m_server.Log();
    Save("demo-records-fast");

    // Download 20 s of the record the cell plays: a file ffprobe reads.
    QTemporaryDir folder;
    m_pPage->SetRecordPath(folder.path());
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    QDownloadByDlg* pDlg = m_pPage->DownloadDlg();
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(files[2].begin + 60));
    pDlg->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(files[2].begin + 80));
    pDlg->TimePage()->SetRowTicked(0, true);
    QSignalSpy finished(pDlg, &QDownloadByDlg::sgnDownloadFinished);
    pDlg->StartButton()->click();
    ASSERT_TRUE(pDlg->IsDownloading()) << pDlg->StatusText().toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 120000))
        << pDlg->StatusText().toStdString() << "; server saw " << m_server.Log();
    EXPECT_EQ(0, finished[0][0].toInt()) << pDlg->StatusText().toStdString();
    const QString strFile = finished[0][1].toString();
    ASSERT_TRUE(QFile::exists(strFile));
    std::string out;
    ASSERT_EQ(
        0, kva_test::RunProgram({"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,width,height",
                                 "-of", "csv=p=0", strFile.toStdString()},
                                &out))
        << out;
    EXPECT_NE(std::string::npos, out.find("h264,320,240")) << out;
    EXPECT_FALSE(m_pPage->IsDownloading()) << "a finished download is nothing to ask about at exit";
    Save("demo-records-downloaded");

    // Nearly the same range saved as AVI from the same page: an AVI file of
    // the stream. A finished row is downloaded again once its range changes.
    pDlg->StartButton()->click();
    EXPECT_FALSE(pDlg->IsDownloading()) << "a finished row is not fetched twice";
    pDlg->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(files[2].begin + 81));
    pDlg->TimePage()->AviBox()->click();
    pDlg->StartButton()->click();
    ASSERT_TRUE(pDlg->IsDownloading()) << pDlg->StatusText().toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 2; }, 120000))
        << pDlg->StatusText().toStdString() << "; server saw " << m_server.Log();
    EXPECT_EQ(0, finished[1][0].toInt()) << pDlg->StatusText().toStdString();
    const QString strAvi = finished[1][1].toString();
    EXPECT_TRUE(strAvi.endsWith(".avi")) << strAvi.toStdString();
    out.clear();
    ASSERT_EQ(0, kva_test::RunProgram({"ffprobe", "-v", "error", "-show_entries",
                                       "format=format_name:stream=codec_name,width,height", "-of", "csv=p=0",
                                       strAvi.toStdString()},
                                      &out))
        << out;
    EXPECT_NE(std::string::npos, out.find("h264,320,240")) << out;
    EXPECT_NE(std::string::npos, out.find("avi")) << out;
}

TEST_F(DemoRecordPage, ASeekShowsTheKeyFrameOfTheAskedSecond)
{
    const uint32_t nRecord = uint32_t(time(nullptr)) / 3600 * 3600 - 3 * 3600;
    ASSERT_EQ(0, QueryDemo(nRecord, nRecord + 600).first);
    PlayButton()->click();
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    const int nFirst = gui_test::RecordSecond(Grid()->CellSurface(0)->LastFrame());
    EXPECT_GE(nFirst, 0) << "the demo picture shows its second";
    EXPECT_LE(nFirst, 30) << "the play starts at the record's start";
    // With its sound on, as the operator left it.
    m_pPage->CtrlBarWidget()->SilenceButton()->click();
    ASSERT_TRUE(Grid()->Record(0)->bAudioOpen);

    // Seconds at every place within a 5-second span, far from each other.
    for (int nAsked : {133, 249, 407, 58, 521}) {
        SCOPED_TRACE("second " + std::to_string(nAsked));
        const size_t nPlays = Asked(CFLCUTimePlayRequest::kOperation, "begintime").size();
        const int nBefore = Frames();
        ASSERT_EQ(0, m_pPage->SeekWindow(0, nRecord + uint32_t(nAsked)));
        ASSERT_TRUE(live_test::WaitFor(
            [&] { return Asked(CFLCUTimePlayRequest::kOperation, "begintime").size() == nPlays + 1; }));
        EXPECT_EQ(std::to_string(nRecord + uint32_t(nAsked)),
                  Asked(CFLCUTimePlayRequest::kOperation, "begintime").back());
        // The first picture of the new place: the key frame of the asked second,
        // or, read a little later, a frame after it.
        int nSecond = -1;
        int nFrames = 0;
        ASSERT_TRUE(live_test::WaitFor(
            [&] {
                nFrames = Frames();
                nSecond = gui_test::RecordSecond(Grid()->CellSurface(0)->LastFrame());
                return nSecond >= 0 && std::abs(nSecond - nAsked) < 30;
            },
            60000))
            << "last picture shows " << nSecond << "; server saw " << m_server.Log();
        EXPECT_GE(nSecond, nAsked - 1) << "it lands more than a key-frame interval before the asked second";
        // Each later frame is a tenth of a second on.
        EXPECT_LE(nSecond - (nFrames - nBefore - 1) / 10, nAsked) << "it lands after the asked second";
        EXPECT_TRUE(live_test::WaitFor([&] { return Grid()->Record(0)->bAudioOpen; })) << "the sound is back";
    }
    EXPECT_TRUE(m_pPage->CtrlBarWidget()->SilenceButton()->isChecked());
    Save("demo-records-seek-landing");
}

// 4x on the control bar: the record server goes on sending as fast as it is read and the
// player takes the pace, four times the normal one, then the normal one back at 1x; the
// picture's seconds go on at each. How many seconds of the record a second of the machine's
// clock holds is never a verdict here (a busy machine slows the picture): the player's pace at
// each speed is timed on a driven clock (ZepPresentTest.PauseAndSpeedChangeThePace).
TEST_F(DemoRecordPage, FourTimesTheSpeedIsThePlayersPaceAndTheRecordGoesOnAtItAndBackAtOneTimes)
{
    const uint32_t nRecord = uint32_t(time(nullptr)) / 3600 * 3600 - 3 * 3600;
    ASSERT_EQ(0, QueryDemo(nRecord, nRecord + 600).first);
    PlayButton()->click();
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    const auto second = [&] { return gui_test::RecordSecond(Grid()->CellSurface(0)->LastFrame()); };
    // The record's seconds in the picture pass the one shown now by a few.
    const auto goesOn = [&] {
        const int nFrom = second();
        int nNow = nFrom;
        const bool bOn = live_test::WaitFor(
            [&] {
                nNow = second();
                return nFrom >= 0 && nNow >= nFrom + 3;
            },
            60000);
        return ::testing::AssertionResult(bOn) << "from " << nFrom << " to " << nNow;
    };

    QSlider* pSpeed = m_pPage->CtrlBarWidget()->SpeedSlider();
    pSpeed->setValue(pSpeed->value() + 2);
    EXPECT_EQ(QString("4x"), m_pPage->CtrlBarWidget()->SpeedLabel()->text());
    EXPECT_EQ(4096, Grid()->Record(0)->nSpeed) << "the player's pace";
    EXPECT_TRUE(goesOn()) << "at 4x; server saw " << m_server.Log();
    Save("demo-records-4x");

    pSpeed->setValue(pSpeed->value() - 2);
    EXPECT_EQ(QString("1x"), m_pPage->CtrlBarWidget()->SpeedLabel()->text());
    EXPECT_EQ(1024, Grid()->Record(0)->nSpeed) << "the player's pace";
    EXPECT_TRUE(goesOn()) << "at 1x; server saw " << m_server.Log();
}

// Backwards (a centre record): the record server sends the record's seconds
// from where the window stands back towards its start, so the picture's seconds fall.
TEST_F(DemoRecordPage, PlayingBackwardsShowsTheRecordsSecondsFalling)
{
    const uint32_t nRecord = uint32_t(time(nullptr)) / 3600 * 3600 - 3 * 3600;
    ASSERT_EQ(0, QueryDemo(nRecord, nRecord + 600, 3).first);
    PlayButton()->click();
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    ASSERT_EQ(0, m_pPage->SeekWindow(0, nRecord + 300));
    int nSecond = -1;
    ASSERT_TRUE(live_test::WaitFor([&] {
        nSecond = gui_test::RecordSecond(Grid()->CellSurface(0)->LastFrame());
        return nSecond >= 300 && nSecond < 330;
    })) << "last picture shows "
        << nSecond << "; server saw " << m_server.Log();

    const size_t nSeen = m_server.Requests().size();
    m_pPage->CtrlBarWidget()->BackButton()->click();
    ASSERT_TRUE(Grid()->Record(0)->bBackPlay);
    ASSERT_TRUE(m_server.WaitRequest("Scale=-", nSeen)) << m_server.Log();
    const int nFrom = nSecond;
    EXPECT_TRUE(live_test::WaitFor([&] {
        nSecond = gui_test::RecordSecond(Grid()->CellSurface(0)->LastFrame());
        return nSecond >= 0 && nSecond < nFrom - 4;
    })) << "from "
        << nFrom << " the picture shows " << nSecond << "; server saw " << m_server.Log();
    Save("demo-records-backwards");
}

// The centre's records play by file: a seek or a download inside a file
// names its place in the stream's clock range, and the picture and the
// downloaded file start there, not at the file's start.
TEST_F(DemoRecordPage, ACentreRecordSeeksAndDownloadsWithinItsFile)
{
    const uint32_t nRecord = uint32_t(time(nullptr)) / 3600 * 3600 - 3 * 3600;
    ASSERT_EQ(0, QueryDemo(nRecord, nRecord + 600, 3).first);
    PlayButton()->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, 1));
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    for (int nAsked : {249, 407}) {
        SCOPED_TRACE("second " + std::to_string(nAsked));
        ASSERT_EQ(0, m_pPage->SeekWindow(0, nRecord + uint32_t(nAsked)));
        int nSecond = -1;
        EXPECT_TRUE(live_test::WaitFor(
            [&] {
                nSecond = gui_test::RecordSecond(Grid()->CellSurface(0)->LastFrame());
                return nSecond >= nAsked - 1 && nSecond < nAsked + 30;
            },
            60000))
            << "last picture shows " << nSecond << "; server saw " << m_server.Log();
    }
    Save("demo-records-centre-seek");

    // 20 s inside the file: about 200 frames at ten a second, not the file's 6000.
    QTemporaryDir folder;
    m_pPage->SetRecordPath(folder.path());
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    QDownloadByDlg* pDlg = m_pPage->DownloadDlg();
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nRecord + 100));
    pDlg->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nRecord + 120));
    pDlg->TimePage()->SetRowTicked(0, true);
    QSignalSpy finished(pDlg, &QDownloadByDlg::sgnDownloadFinished);
    pDlg->StartButton()->click();
    ASSERT_TRUE(pDlg->IsDownloading()) << pDlg->StatusText().toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 120000))
        << pDlg->StatusText().toStdString() << "; server saw " << m_server.Log();
    ASSERT_EQ(0, finished[0][0].toInt()) << pDlg->StatusText().toStdString();
    std::string out;
    ASSERT_EQ(0, kva_test::RunProgram(
                     {"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                      "stream=nb_read_frames", "-of", "csv=p=0", finished[0][1].toString().toStdString()},
                     &out))
        << out;
    const int nFrames = std::atoi(out.c_str());
    EXPECT_GT(nFrames, 150) << out;
    EXPECT_LT(nFrames, 400) << out << "; server saw " << m_server.Log();

    // The whole file by file: asked for as a download, which the record server sends at its full pace.
    GXM::QDownloadByFileWnd* pFiles = pDlg->FilePage();
    int nRow = -1;
    const QString strBegin = QDateTime::fromSecsSinceEpoch(nRecord).toString("yyyy-MM-dd hh:mm:ss");
    for (int n = 0; n < pFiles->Model()->rowCount() && nRow < 0; ++n)
        if (pFiles->Model()->index(n, GXM::QDownloadByFileModel::kColBegin).data().toString() == strBegin)
            nRow = n;
    ASSERT_GE(nRow, 0) << "the played file is listed";
    pFiles->Model()->SetChecked(nRow, true);
    const size_t nSeen = m_server.Requests().size();
    GXM::QDownLoadMgrDlg* pMgr = m_pPage->DownloadMgrDlg();
    const int nDone = pMgr->DownloadedModel()->rowCount();
    ASSERT_EQ(1, pFiles->DownloadChecked()) << pFiles->StatusLabel()->text().toStdString();
    ASSERT_TRUE(m_server.WaitRequest("PLAY", nSeen)) << m_server.Log();
    EXPECT_TRUE(live_test::WaitFor([&] {
        const std::vector<std::string> asked = m_server.Requests();
        for (size_t n = nSeen; n < asked.size(); ++n)
            if (asked[n].rfind("PLAY", 0) == 0 && asked[n].find("Speed=full") != std::string::npos)
                return true;
        return false;
    })) << "server saw "
        << m_server.Log();
    // The manager lists the component's records as they stand when it opens.
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            pMgr->ReloadDownloadList();
            return pMgr->DownloadedModel()->rowCount() == nDone + 1;
        },
        120000))
        << "server saw " << m_server.Log();
}

// The operator's mouse over a playing cell brings up its tool bar, with the
// snapshot and tag buttons live.
TEST_F(DemoRecordPage, TheMouseOverAPlayingCellShowsItsToolBar)
{
    const uint32_t nRecord = uint32_t(time(nullptr)) / 3600 * 3600 - 3 * 3600;
    ASSERT_EQ(0, QueryDemo(nRecord, nRecord + 600).first);
    PlayButton()->click();
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    QWidget* pCell = Grid()->GetWndHwnd(0);
    ASSERT_NE(nullptr, pCell);
    auto* pBar = qobject_cast<QTimePlayBackWndBtnMgr*>(Grid()->BtnMgr());
    ASSERT_NE(nullptr, pBar);
    bool bShown = false;
    // The mouse keeps moving over the cell, as a hand does.
    EXPECT_TRUE(live_test::WaitFor(
        [&] {
            static int nStep = 0;
            QTest::mouseMove(pCell, pCell->rect().center() + QPoint(nStep++ % 7, 0));
            bShown = pBar->isVisible() && pBar->Btn(QTimePlayBackWndBtnMgr::BtnPic)->isVisible() &&
                     pBar->Btn(QTimePlayBackWndBtnMgr::BtnPic)->isEnabled() &&
                     pBar->Btn(QTimePlayBackWndBtnMgr::BtnTag)->isVisible() &&
                     pBar->Btn(QTimePlayBackWndBtnMgr::BtnTag)->isEnabled();
            return bShown;
        },
        30000));
    Save("demo-records-cell-toolbar");
}

// The mean colour of each cell of a 4 x 4 grid over a picture.
std::vector<QColor> Coarse(const QImage& picture);
int Distance(const std::vector<QColor>& a, const std::vector<QColor>& b);

// The first picture of a video file, as ffmpeg decodes it.
QImage FirstPicture(const QString& strFile, const QString& strPng)
{
    std::string out;
    kva_test::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", strFile.toStdString(), "-frames:v",
                          "1", strPng.toStdString()},
                         &out);
    return QImage(strPng);
}

TEST_F(DemoRecordPage, TwoWindowsDownloadByTimeAtOnceEachItsOwnChannel)
{
    // One hour's record of two channels of the recorder, in windows 0 and 1.
    const char kOther[] = "DEMO-NVR-01$1$0$2";
    const auto now = uint32_t(time(nullptr));
    const uint32_t nHour = now / 3600 * 3600 - 5 * 3600;
    Grid()->SelectWnd(0);
    ASSERT_EQ(std::make_pair(0, 1), QueryDemo(nHour, nHour + 3599));
    ASSERT_EQ(0, m_pPage->PlayRecords(0));
    Grid()->SelectWnd(1);
    ASSERT_EQ(std::make_pair(0, 1), QueryDemo(nHour, nHour + 3599, 2, kOther));
    ASSERT_EQ(0, m_pPage->PlayRecords(1));
    ASSERT_EQ(QString(kDemoChannel), Grid()->Record(0)->strCameraId);
    ASSERT_EQ(QString(kOther), Grid()->Record(1)->strCameraId);
    for (int n = 0; n < 2; ++n)
        ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->CellSurface(n)->FrameCount() > 5; }, 60000))
            << "window " << n << "; server saw " << m_server.Log();
    const std::vector<QColor> shown[2] = {Coarse(Grid()->CellSurface(0)->LastFrame()),
                                          Coarse(Grid()->CellSurface(1)->LastFrame())};
    ASSERT_GT(Distance(shown[0], shown[1]), 2000) << "the two channels' records look apart";

    // Window A's range starts; while it runs, a span cut on window B becomes B's own row and starts too.
    QTemporaryDir folder;
    m_pPage->SetRecordPath(folder.path());
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    QDownloadByDlg* pDlg = m_pPage->DownloadDlg();
    GXM::QDownloadByTimeWnd* pTime = pDlg->TimePage();
    ASSERT_TRUE(pDlg->isVisible());
    ASSERT_EQ(0, pDlg->Wnd());
    pDlg->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nHour + 60));
    pDlg->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nHour + 80));
    pTime->SetRowTicked(0, true);
    QSignalSpy finished(pDlg, &QDownloadByDlg::sgnDownloadFinished);
    ASSERT_EQ(0, pDlg->StartDownload()) << pDlg->StatusText().toStdString();
    const int nIdA = pTime->RowDownloadId(0);
    ASSERT_GE(nIdA, 0);
    const QString strFileA = pDlg->FileName();

    pDlg->hide();
    CellButton(1, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    ASSERT_TRUE(pDlg->isVisible());
    EXPECT_EQ(1, pDlg->Wnd()) << "the dialog takes the window asked for while A downloads";
    EXPECT_EQ(QString(kOther), pTime->ChannelId());
    const int nCut = pDlg->SetCutTime(nHour + 60, nHour + 80);
    ASSERT_EQ(1, nCut);
    EXPECT_EQ(-1, pTime->RowDownloadId(0)) << "B's rows are B's own";
    ASSERT_EQ(0, pDlg->StartDownload()) << pDlg->StatusText().toStdString();
    const int nIdB = pTime->RowDownloadId(nCut);
    ASSERT_GE(nIdB, 0);
    EXPECT_NE(nIdA, nIdB);
    const QString strFileB = pDlg->FileName();
    const GXM::QDownLoadMgrDlg* pMgr = m_pPage->DownloadMgrDlg();
    ASSERT_TRUE(pMgr->FindTask(nIdA));
    ASSERT_TRUE(pMgr->FindTask(nIdB));
    EXPECT_EQ(QString(kDemoChannel), pMgr->FindTask(nIdA)->strChannelId);
    EXPECT_EQ(QString(kOther), pMgr->FindTask(nIdB)->strChannelId);
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 2; }, 120000))
        << pDlg->StatusText().toStdString() << "; server saw " << m_server.Log();
    EXPECT_EQ(0, finished[0][0].toInt());
    EXPECT_EQ(0, finished[1][0].toInt());
    EXPECT_EQ(GXM::QDownloadByTimeWnd::kFinished, pTime->RowState(nCut));

    // Each file holds its own channel's pictures.
    QString strDone[2];
    for (int n = 0; n < 2; ++n) {
        const QString strStarted = n == 0 ? strFileA : strFileB;
        for (const QVariantList& args : finished)
            if (QFileInfo(args[1].toString()).completeBaseName() == QFileInfo(strStarted).completeBaseName())
                strDone[n] = args[1].toString();
        ASSERT_FALSE(strDone[n].isEmpty()) << strStarted.toStdString();
    }
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const QImage picture = FirstPicture(strDone[n], folder.filePath(QString("frame%1.png").arg(n)));
        ASSERT_FALSE(picture.isNull()) << strDone[n].toStdString();
        const std::vector<QColor> file = Coarse(picture);
        EXPECT_LT(Distance(file, shown[n]), Distance(file, shown[1 - n]))
            << "window " << n << "'s file holds its own channel";
    }

    // Window A again: its finished row, as the component lists it.
    pDlg->hide();
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    ASSERT_EQ(0, pDlg->Wnd());
    ASSERT_EQ(1, pTime->RowCount());
    EXPECT_EQ(nIdA, pTime->RowDownloadId(0));
    EXPECT_EQ(GXM::QDownloadByTimeWnd::kFinished, pTime->RowState(0));
    EXPECT_EQ(QString("Finish Downloading"), pTime->RowStateText(0));
    pDlg->hide();
}

std::vector<QColor> Coarse(const QImage& picture)
{
    const QImage small = picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(4, 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<QColor> colours;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            colours.push_back(small.pixelColor(x, y));
    return colours;
}

int Distance(const std::vector<QColor>& a, const std::vector<QColor>& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += std::abs(a[i].red() - b[i].red()) + std::abs(a[i].green() - b[i].green()) +
             std::abs(a[i].blue() - b[i].blue());
    return n;
}

TEST_F(DemoRecordPage, TimeSliceWindowsShowTheirOwnPartsAndKeepThemWhenCellsSwap)
{
    // Four hours over the four windows: each holds its hour's record, the record types' pictures in turn.
    const auto now = uint32_t(time(nullptr));
    uint32_t nFirst = now / 3600 * 3600 - 5 * 3600;
    // A time slice is of one day: four hours that end by midnight.
    const QDateTime first = QDateTime::fromSecsSinceEpoch(nFirst);
    if (first.addSecs(4 * 3600 - 1).date() != first.date())
        nFirst = uint32_t(QDateTime(first.date().addDays(1), QTime(0, 0)).toSecsSinceEpoch()) - 4 * 3600;
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SelectChannel(kDemoChannel); }));
    GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
    // Time slices are offered for centre records.
    if (!pEntry->SourceButton(3)->isChecked())
        pEntry->SourceButton(3)->click();
    pEntry->TimeSliceBox()->click();
    ASSERT_TRUE(pEntry->IsTimeSlice());
    const QDateTime from = QDateTime::fromSecsSinceEpoch(nFirst);
    pEntry->PickDay(from.date());
    pEntry->SliceBeginEdit()->setTime(from.time());
    pEntry->SliceEndEdit()->setTime(from.addSecs(4 * 3600 - 1).time());
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    pEntry->QueryButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    std::array<int64_t, 4> ends{};
    for (int n = 0; n < 4; ++n) {
        ASSERT_EQ(1u, m_pPage->RowRecords(n).size()) << "window " << n;
        EXPECT_EQ(int64_t(nFirst) + n * 3600, m_pPage->RowRecords(n)[0].nBegin) << "window " << n;
        ends[size_t(n)] = m_pPage->SliceEnd(n);
        EXPECT_EQ(int64_t(nFirst) + n * 3600 + 600, ends[size_t(n)]) << "window " << n;
    }

    // Each window shows its own part: three record types, three pictures; the fourth hour's is the first's.
    for (int n = 0; n < 4; ++n)
        ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->CellSurface(n)->FrameCount() > 5; }, 60000))
            << "window " << n << "; server saw " << m_server.Log();
    std::vector<std::vector<QColor>> pictures;
    for (int n = 0; n < 4; ++n)
        pictures.push_back(Coarse(Grid()->CellSurface(n)->LastFrame()));
    for (const auto& pair : {std::make_pair(0, 1), std::make_pair(1, 2), std::make_pair(0, 2)})
        EXPECT_GT(Distance(pictures[size_t(pair.first)], pictures[size_t(pair.second)]),
                  3 * Distance(pictures[0], pictures[3]))
            << "windows " << pair.first << " and " << pair.second << " show different parts";
    Save("demo-records-time-slices");

    // Two cells swap places: each part keeps its own end.
    Grid()->OnWndOrderChanged(0, 1);
    EXPECT_EQ(ends[1], m_pPage->SliceEnd(0));
    EXPECT_EQ(ends[0], m_pPage->SliceEnd(1));
    EXPECT_EQ(int64_t(nFirst) + 3600, m_pPage->RowRecords(0)[0].nBegin);
    EXPECT_EQ(int64_t(nFirst), m_pPage->RowRecords(1)[0].nBegin);
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus);
    EXPECT_EQ(1, Grid()->Record(1)->nPlayStatus);
}

TEST_F(DemoRecordPage, APeriodWithoutRecordsSaysSo)
{
    // Minutes 20 to 40 of an hour: the demo records only its first ten.
    const uint32_t nHour = uint32_t(time(nullptr)) / 3600 * 3600 - 2 * 3600;
    EXPECT_EQ(0, QueryDemo(nHour + 1200, nHour + 2400).second);
    EXPECT_EQ(QString("No records in this period"), m_pPage->StatusText());
    EXPECT_FALSE(PlayButton()->isEnabled());
    Save("demo-records-none");
}

// The demo wall's decoder on a loopback address of its own, its two outputs
// taking what the page sends them, and the wall it drives; the page has the
// video wall component, as the program gives it.
class DemoWallPage : public DemoRecordPage {
protected:
    void SetUp() override
    {
        platformsim::InstallDemoTvWall(m_sim.Groups());
        for (int n = 0; n < 32 && m_strDecoderIp.empty(); ++n) {
            const int nHost = int(getpid() + n) % 60000 + 2;
            const std::string strIp =
                "127.53." + std::to_string(nHost / 250) + "." + std::to_string(nHost % 250 + 1);
            if (m_outputs.Start("DEMO-DEC-01", strIp, 2) == 0)
                m_strDecoderIp = strIp;
        }
        ASSERT_FALSE(m_strDecoderIp.empty()) << "no loopback address for the decoder";
        DemoRecordPage::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, m_parts.tvMatrix.Init(&m_login, m_entity.get(), &m_info));
    }
    void TearDown() override
    {
        if (m_pPage) {
            m_pPage->UnInit();
            m_pPage.reset();
        }
        m_parts.tvMatrix.UnInit();
        DemoRecordPage::TearDown();
        m_outputs.Stop();
    }
    std::string Organisation() const override
    {
        std::string text = DemoRecordPage::Organisation();
        const std::string strDemo = "deviceIp=\"127.0.0.1\"";
        const size_t nAt = text.find(strDemo, text.find("<Device id=\"DEMO-DEC-01\" type="));
        if (nAt != std::string::npos)
            text.replace(nAt, strDemo.size(), "deviceIp=\"" + m_strDecoderIp + "\"");
        return text;
    }
    // What the decoder reports on the demo wall's screens: "screen-window" to what it plays.
    std::map<std::string, std::vector<std::string>> Shows()
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().wallShows[platformsim::kDemoTvWallId];
    }

    std::string m_strDecoderIp;
    platformsim::SimMatrixPlayback m_outputs{m_sim.Groups()};
};

// The operator sends a playing window to the wall's right screen: the decoder
// shows the playback there and is told the window's speed; sent again, the
// window leaves the wall.
TEST_F(DemoWallPage, APlaybackSentToTheWallShowsOnTheChosenScreen)
{
    const uint32_t nFirst = uint32_t(time(nullptr)) / 3600 * 3600 - 2 * 3600;
    ASSERT_EQ(0, QueryDemo(nFirst, nFirst + 600).first);
    PlayButton()->click();
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    m_pPage->OnPlaybackMatrix(0);
    GXM::QUDSChnlSelTreeWnd* pPicker = m_pPage->MatrixSelWnd();
    ASSERT_NE(nullptr, pPicker);
    ASSERT_TRUE(live_test::WaitFor([&] { return pPicker->ItemOf("DEMO-DEC-01$2$0$1") != nullptr; }));
    pPicker->TreeWnd()->SetCurrentItem(pPicker->ItemOf("DEMO-DEC-01$2$0$1"));
    pPicker->OkButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->Record(0)->bMatrixPlay; }))
        << "notice: " << m_pPage->LastNotice().toStdString();
    EXPECT_EQ("DEMO-DEC-01$2$0$1", Grid()->Record(0)->strMatrixChnlId.toStdString());

    // The right screen (2) shows the playback; the left one nothing of it.
    const std::map<std::string, std::vector<std::string>> shown{{"2-0", {"playback"}}};
    ASSERT_TRUE(live_test::WaitFor([&] { return Shows() == shown; })) << "the decoder reports the playback";
    const uint64_t nBytes = m_outputs.Bytes(1);
    EXPECT_TRUE(live_test::WaitFor([&] { return m_outputs.Bytes(1) > nBytes; })) << "the recording flows on";
    EXPECT_EQ(0u, m_outputs.Bytes(0));
    Save("demo-records-matrix-playing");

    // Twice the speed: the decoder is told it for the output's port.
    m_pPage->CtrlBarWidget()->SpeedSlider()->setValue(6);
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return !Asked(CFLCUMatrixPlaybackControlRequest::kOperation, "speed").empty(); }));
    EXPECT_EQ("2", Asked(CFLCUMatrixPlaybackControlRequest::kOperation, "speed").back());
    EXPECT_EQ("9502", Asked(CFLCUMatrixPlaybackControlRequest::kOperation, "port").back());
    EXPECT_EQ("DEMO-DEC-01", Asked(CFLCUMatrixPlaybackControlRequest::kOperation, "devid").back());

    // Asked again, the window leaves the wall and the screen is free.
    m_pPage->OnPlaybackMatrix(0);
    EXPECT_FALSE(Grid()->Record(0)->bMatrixPlay);
    EXPECT_TRUE(live_test::WaitFor([&] { return Shows().empty(); })) << "the decoder shows it no more";
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus) << "the window itself plays on";
}

TEST_F(DemoRecordPage, TheMatrixPickerListsTheDecodersOutputs)
{
    const uint32_t nFirst = uint32_t(time(nullptr)) / 3600 * 3600 - 2 * 3600;
    ASSERT_EQ(0, QueryDemo(nFirst, nFirst + 600).first);
    PlayButton()->click();
    ASSERT_TRUE(FramesFlow()) << "server saw " << m_server.Log();
    m_pPage->OnPlaybackMatrix(0);
    GXM::QUDSChnlSelTreeWnd* pPicker = m_pPage->MatrixSelWnd();
    ASSERT_NE(nullptr, pPicker);
    for (const char* pszId : {"DEMO-DEC-01$2$0$0", "DEMO-DEC-01$2$0$1"})
        EXPECT_TRUE(live_test::WaitFor([&] { return pPicker->ItemOf(pszId) != nullptr; })) << pszId;
    pPicker->TreeWnd()->TreeCtrl()->expandAll();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pPicker->grab().save(QString(KVA_ARTEFACT_DIR) + "/demo-records-matrix-picker.png"));
}

}  // namespace
