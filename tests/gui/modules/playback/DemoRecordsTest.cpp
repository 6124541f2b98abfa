// The record playback page on the demo site, as scripts/run starts it: the
// platform simulator answers every channel's record query with the day's
// records, and the hourly record server plays them. The page lists a demo
// channel's records, plays them, seeks on the time bar, pauses, changes speed,
// downloads a file ffprobe reads, and says when a period holds no records.
#include "RecordPageFixture.h"

#include "gui/modules/playback/QDownloadByDlg.h"

#include <QFile>
#include <QTest>

#include <ctime>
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
        return "rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/rec/{begintime}-{endtime}";
    }
    // The operator's query of the demo channel over [nBegin, nEnd]: the result code and the count.
    std::pair<int, int> QueryDemo(uint32_t nBegin, uint32_t nEnd)
    {
        const bool bListed = live_test::WaitFor([&] { return m_pPage->SelectChannel(kDemoChannel); });
        EXPECT_TRUE(bListed) << "the organisation tree shows the demo channel";
        if (!bListed)
            return {-1, -1};
        GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
        pEntry->SourceBox()->setCurrentIndex(0);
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
    // Four whole hours well before now: a record at the start of each, three types in turn.
    const auto now = uint32_t(time(nullptr));
    const uint32_t nFirst = now / 3600 * 3600 - 5 * 3600;
    const uint32_t nEnd = nFirst + 4 * 3600 - 1;
    const std::vector<PlatformSim::RecordFile> files =
        PlatformSim::DemoRecords(now - 86400, now, nFirst, nEnd);
    ASSERT_EQ(4u, files.size());
    std::set<int> types;
    for (const auto& file : files)
        types.insert(file.type);
    EXPECT_EQ(3u, types.size()) << "several record types";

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
    m_pPage->SetDownloadPath(folder.path());
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    QDownloadByDlg* pDlg = m_pPage->DownloadDlg();
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(files[2].begin + 60));
    pDlg->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(files[2].begin + 80));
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
    Save("demo-records-downloaded");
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

}  // namespace
