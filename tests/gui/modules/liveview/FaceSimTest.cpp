// Face alarms from the platform simulator's alarm server, through the SDK and
// the alarm component, reach the face page's panel; its writer keeps the
// pictures as files under the data folder and the panel's strip and match
// list show them.
#include <gtest/gtest.h>

#include "cfl/client/CFLSetAlarmEnable.h"
#include "gui/common/face/CFaceListDlg.h"
#include "gui/common/face/CIVSAlarmPicThread.h"
#include "gui/common/face/CMatchListDlg.h"
#include "gui/common/face/QPixmapWidget.h"
#include "gui/modules/liveview/CIvsFDlg.h"
#include "gui/modules/liveview/QRealMonitorIVSF.h"
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"
#include "gui/support/ClientLoginTest.h"
#include "gui/support/LiveTestSupport.h"
#include "platformsim/SimAlarmScheme.h"
#include "platformsim/SimAlarmServer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

namespace {

// The picture is encoded in memory and its exact bytes are returned, so a test can compare the
// file the writer leaves on disk with what was sent.
std::string Jpeg(const QColor& colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

// Copies four bytes in the host's byte order and does not grow the string, so nAt + 4 must lie
// within bytes already sized by the caller.
void PutInt(std::string& bytes, size_t nAt, int32_t nValue)
{
    std::memcpy(&bytes[nAt], &nValue, 4);
}

// A face alarm of the demo recorder's first camera: the face and one
// candidate, or pictures of another kind.
platformsim::SimAlarmServer::Alarm FaceAlarm(const std::string& face, const std::string& candidate)
{
    platformsim::SimAlarmServer::Alarm alarm;
    alarm.deviceId = "DEMO-NVR-01";
    alarm.channel = 0;
    alarm.type = GXM::FaceEvent::kFaceAlarm;
    alarm.message = "Face seen";
    // The record gets its full size before the first PutInt. The zero fill also means that fields
    // not set below read as 0 and that the name has an end.
    alarm.data.assign(4000, '\0');
    // Picture positions count from the end of the picture header, not from the start of the blob.
    // The face sits at 0 and the candidate right behind it: with a face of 700 bytes the
    // candidate's offset is 700, which is byte kPictureHeader + 700 of the blob.
    PutInt(alarm.data, GXM::FaceEvent::kDetectOffset, 0);
    PutInt(alarm.data, GXM::FaceEvent::kDetectLength, int32_t(face.size()));
    PutInt(alarm.data, GXM::FaceEvent::kCandidateCount, 1);
    // Nine characters without a terminator; the zero fill ends the name. The angle brackets are
    // there to show that the list does not take a name for markup.
    std::memcpy(&alarm.data[GXM::FaceEvent::kCandidates], "Alice <b>", 9);
    PutInt(alarm.data, GXM::FaceEvent::kCandidates + GXM::FaceEvent::kPictureOffset, int32_t(face.size()));
    PutInt(alarm.data, GXM::FaceEvent::kCandidates + GXM::FaceEvent::kPictureLength,
           int32_t(candidate.size()));
    // The similarity is a single byte, and the test finds the same 91 in the candidate's caption.
    alarm.data[GXM::FaceEvent::kCandidates + GXM::FaceEvent::kSimilarity] = char(91);
    // The mark takes the first six bytes of the header, so the padding is the header's length less
    // 6. Without that the offsets above would point into the wrong bytes.
    alarm.picture = "IVSPIC" + std::string(GXM::FaceEvent::kPictureHeader - 6, '\0') + face + candidate;
    return alarm;
}

// Paths are relative to the folder, so the patterns in the test can start at the writer's own
// subfolders. QDirIterator promises no order, hence the sort.
QStringList FilesUnder(const QString& strFolder)
{
    QStringList files;
    QDirIterator it(strFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(strFolder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Each test gets a client logged in to the simulator, with an alarm server of its own and an empty
// data folder.
class FaceSim : public gui_test::ClientLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        // Set before the test builds its page, because the page's writer keeps its files under
        // this folder.
        qputenv("KVA_DATA_DIR", QFile::encodeName(m_data.path() + "/"));
        ASSERT_NO_FATAL_FAILURE(StartDemoSim());
        // The server has to run before SetServers, which hands its address on to the clients that
        // log in.
        ASSERT_EQ(0, m_ads.Start());
        m_sim.SetServers(16, {{"ads-1", m_ads.Address()}});
        platformsim::InstallDemoAlarmScheme(m_sim.Groups());
        ASSERT_NO_FATAL_FAILURE(LogIn(true));
        // The tests push alarms at once, so SetUp returns only after the client's request to
        // enable alarms has reached the alarm server.
        ASSERT_TRUE(m_ads.Role().WaitForCount(CFLSetAlarmEnableRequest::kOperation, 1));
    }
    void TearDown() override
    {
        // The base class shuts the client down while the alarm server still runs. The server's
        // failures are read last, so those noted during the shutdown are reported too.
        ClientLoginTest::TearDown();
        qunsetenv("KVA_DATA_DIR");
        m_ads.Stop();
        for (const std::string& failure : m_ads.Role().Failures())
            ADD_FAILURE() << "ADS simulator: " << failure;
    }

    QTemporaryDir m_data;
    platformsim::SimAlarmServer m_ads;
};

TEST_F(FaceSim, AFaceAlarmsPicturesAreWrittenAndShownAndOthersAreNotDecoded)
{
    GXM::QRealMonitorIVSF page;
    ASSERT_EQ(page.Init(), 0);
    ASSERT_EQ(page.SetupVariant(), 0);
    ASSERT_EQ(page.SetAlarmComponent(m_alarm), 0);
    ASSERT_TRUE(live_test::Show(page, 1000, 700));
    GXM::CIvsFDlg* pPanel = page.FacePanel();
    ASSERT_NE(pPanel, nullptr);
    const QString strRoot = pPanel->Writer()->RootFolder();
    page.ToolStrip()->FaceButton()->click();
    GXM::CFaceListDlg* pStrip = pPanel->FaceStrip();
    GXM::QMatchView* pMatches = pPanel->MatchList()->View();
    // Calls the timer slots by hand, so that each poll of a wait can move the next face and match
    // in without depending on when the lists' own timers fire.
    auto tick = [&] {
        pStrip->OnUpdateTimerOut();
        pMatches->OnUpdateTimerOut();
    };

    const std::string face = Jpeg(Qt::red);
    const std::string candidate = Jpeg(Qt::green);
    ASSERT_EQ(1, m_ads.Push(FaceAlarm(face, candidate)));
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            tick();
            return pStrip->Thumbnails().last()->HasPicture() && pMatches->Items().size() == 1;
        },
        30000))
        << "the written face and match";
    // The panel must be done with the alarm before the folder is listed, or a file could still be
    // missing.
    ASSERT_TRUE(live_test::WaitFor([&] { return pPanel->PendingAlarms() == 0; }));
    const GXM::QMatchItemView* pItem = pMatches->Items().first();
    EXPECT_EQ(pItem->Values().first().toStdString(), "Alice <b>") << "a name as plain text";
    // Both percent signs are part of the expected text: the strings are compared as they are and
    // nothing formats them.
    EXPECT_EQ(pItem->Caption(1).toStdString(), "candidate(conform:91%%)");
    EXPECT_TRUE(pItem->Picture(1)->HasPicture());
    const QStringList files = FilesUnder(strRoot);
    // Exactly one file for each picture: the face lies two folders below FaceDetect, the
    // candidate's file name ends in its index.
    ASSERT_EQ(files.filter(QRegularExpression("^FaceDetect/[^/]+/1/.+\\.jpg$")).size(), 1)
        << files.join(", ").toStdString();
    ASSERT_EQ(files.filter(QRegularExpression("^FaceRecognition/.+_Candidate_0\\.jpg$")).size(), 1)
        << files.join(", ").toStdString();
    QFile written(strRoot + "/" + files.filter("FaceDetect/").first());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Comparing bytes rather than pixels shows that the writer did not decode and encode the
    // picture again.
    EXPECT_EQ(written.readAll().toStdString(), face) << "the face as it came";
    QApplication::processEvents();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPanel->grab().save(QString(KVA_ARTEFACT_DIR) + "/face-panel-written.png");

    // Pictures that are no JPEG are kept as they came but never decoded.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(40, 30, QImage::Format_RGB32).save(&buffer, "PNG");
    ASSERT_EQ(1, m_ads.Push(FaceAlarm(png.toStdString(), png.toStdString())));
    // An empty strip queue matters here: until the second face has moved in, the last thumbnail is
    // still the first alarm's, which has a picture, and the check below would fail.
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            tick();
            return pMatches->Items().size() == 2 && pPanel->PendingAlarms() == 0 &&
                   pStrip->QueuedFaces() == 0;
        },
        30000));
    EXPECT_FALSE(pStrip->Thumbnails().last()->HasPicture());
    EXPECT_FALSE(pMatches->Items().first()->Picture(0)->HasPicture());
    // The record still carries a similarity of 91, but a candidate whose picture was not decoded
    // gets the other caption.
    EXPECT_EQ(pMatches->Items().first()->Caption(1).toStdString(), "candidate(good)");
    EXPECT_TRUE(pMatches->Items().last()->Picture(0)->HasPicture()) << "the first alarm keeps its pictures";

    // The demo platform's own face alarm: a drawn face and a named candidate of the watch list.
    platformsim::SimAlarmServer::Alarm demo = m_ads.NextDemoAlarm();
    // The demo series mixes alarm types, so the loop draws from it until a face alarm comes.
    while (demo.type != GXM::FaceEvent::kFaceAlarm)
        demo = m_ads.NextDemoAlarm();
    ASSERT_EQ(1, m_ads.Push(demo));
    // The last thumbnail was left empty by the PNG alarm, so a picture there can only be the demo
    // alarm's face.
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            tick();
            return pMatches->Items().size() == 3 && pStrip->Thumbnails().last()->HasPicture();
        },
        30000));
    pItem = pMatches->Items().first();
    // Which of the four people comes depends on the place in the demo series, so any of the names
    // will do.
    EXPECT_TRUE(
        QStringList({"Li Wei", "Anna Berg", "Zhang Min", "Tom Reed"}).contains(pItem->Values().first()))
        << pItem->Values().first().toStdString();
    EXPECT_TRUE(pItem->Caption(1).startsWith("candidate(conform:"));
    // The names come with the alarm's report, as the platform keeps them.
    ASSERT_EQ(pItem->Values().size(), 6);
    // The size was asserted first because these lines index the values directly.
    EXPECT_EQ(pItem->Values()[3].toStdString(), "Office Recorder");
    EXPECT_EQ(pItem->Values()[4].toStdString(), "Reception");
    EXPECT_TRUE(pItem->Picture(0)->HasPicture() && pItem->Picture(1)->HasPicture());
    QApplication::processEvents();
    pPanel->grab().save(QString(KVA_ARTEFACT_DIR) + "/face-panel-demo.png");
    // Folded, the strip alone stays in the window.
    pPanel->OnBnClickedBtnExpand();
    QApplication::processEvents();
    pPanel->grab().save(QString(KVA_ARTEFACT_DIR) + "/face-panel-demo-folded.png");
    EXPECT_EQ(pPanel->height(), GXM::CIvsFDlg::kCollapsedHeight);
    page.Release();
}

// The demo site's face camera: its face alarms reach the face page with the
// seen face, the candidate and the names of the camera and its channel.
TEST_F(FaceSim, TheDemoFaceCamerasAlarmIsListedWithItsNames)
{
    GXM::QRealMonitorIVSF page;
    ASSERT_EQ(page.Init(), 0);
    ASSERT_EQ(page.SetupVariant(), 0);
    ASSERT_EQ(page.SetAlarmComponent(m_alarm), 0);
    ASSERT_TRUE(live_test::Show(page, 1000, 700));
    GXM::CIvsFDlg* pPanel = page.FacePanel();
    page.ToolStrip()->FaceButton()->click();
    GXM::CFaceListDlg* pStrip = pPanel->FaceStrip();
    GXM::QMatchView* pMatches = pPanel->MatchList()->View();
    platformsim::SimAlarmServer::Alarm demo = m_ads.NextDemoAlarm();
    // The limit turns a demo series without this camera into a failed assertion instead of an
    // endless loop.
    for (int n = 0; n < 100 && demo.deviceId != "DEMO-IVSF-01"; ++n)
        demo = m_ads.NextDemoAlarm();
    ASSERT_EQ(demo.deviceId, "DEMO-IVSF-01");
    ASSERT_EQ(1, m_ads.Push(demo));
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            pStrip->OnUpdateTimerOut();
            pMatches->OnUpdateTimerOut();
            return pMatches->Items().size() == 1 && pStrip->Thumbnails().last()->HasPicture();
        },
        60000));
    const GXM::QMatchItemView* pItem = pMatches->Items().first();
    ASSERT_EQ(pItem->Values().size(), 6);
    EXPECT_EQ(pItem->Values()[3].toStdString(), "Face Camera");
    // A channel name that mixes Latin and Chinese characters has to survive the whole way from the
    // server to the list.
    EXPECT_EQ(pItem->Values()[4].toStdString(), "Visitors 访客");
    EXPECT_TRUE(pItem->Picture(0)->HasPicture() && pItem->Picture(1)->HasPicture());
    page.Release();
}

}  // namespace
