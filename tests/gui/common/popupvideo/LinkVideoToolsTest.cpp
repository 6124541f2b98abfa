// The linked-video window's tools on its selected cell, logged in to the
// simulator: the shared PTZ panel pans the demo dome, a snapshot is written,
// a local recording grows and stops, and a talk reaches the platform.
#include "DmsLoginTest.h"
#include "LiveTestSupport.h"
#include "MediaServers.h"
#include "net/socket/SocketTestUtil.h"

#include <QApplication>
#include "TestPageServices.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "client/media/CDBHandler.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/CRecordAccess.h"
#include "client/media/CTalkStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QTalkAudioSettings.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "platformsim/PtzCameraRelay.h"
#include "support/UserFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using GXM::QLinkVideoPopup;

const char kDome[] = "DEMO-PTZ-01$1$0$0";

std::string DemoOrganisation()
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

QRect WindowOf(const std::string& where)
{
    int x = 0, y = 0, w = 0, h = 0;
    if (sscanf(where.c_str(), "window %d %d %d %d", &x, &y, &w, &h) != 4)
        return QRect();
    return QRect(x, y, w, h);
}

qint64 BytesUnder(const QString& strFolder)
{
    qint64 n = 0;
    QDirIterator it(strFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        n += QFileInfo(it.next()).size();
    return n;
}

class LinkVideoTools : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_dome.Start());
        ASSERT_TRUE(m_bars.Start());
        // The operator may talk to the dome (the talk right, bit 14, on its channel).
        std::string org = DemoOrganisation();
        const std::string dome = std::string("id=\"") + kDome + "\"";
        const std::string plain = "rights=\"1111\"";
        const size_t at = org.find(plain, org.find(dome));
        ASSERT_NE(std::string::npos, at);
        org.replace(at, plain.size(), "rights=\"100000000001111\"");
        ASSERT_NO_FATAL_FAILURE(StartSims(org.c_str(), {"DEMO-PTZ-01"}));
        m_sim.SetCameraPorts({m_bars.Port()});
        m_sim.SetPtzCamera(kDome, m_dome.Port());
        m_relay.AddCamera(kDome, m_dome.Port());
        m_relay.Install(m_dms, &m_sim.Groups(), [this](uint32_t id) { return m_sim.UserNameOf(id); });
        // The dome's talk goes to a peer that plays a tone back; the platform answers with the
        // parameters the window asks for.
        ASSERT_TRUE(
            m_peer.Start({"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/Module/talk_rtsp_peer.py",
                          "0", "0", m_dir.filePath("heard.raw").toStdString()}));
        const int nPeer = m_peer.WaitForListening(60000);
        ASSERT_GT(nPeer, 0) << m_peer.Errors();
        m_sim.SetTalkUrl("rtsp://127.0.0.1:" + std::to_string(nPeer) + "/talk");
        m_sim.SetTalkAudio(1, 16, 8000);
        ASSERT_NO_FATAL_FAILURE(LogIn(kDome));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_talk.Init(m_entity.get()));
        ASSERT_EQ(0, m_db.Open(m_dir.path().toUtf8().constData(), "server1"));
        ASSERT_EQ(0, m_access.SetDBHandler(&m_db));
        ASSERT_EQ(0, m_access.SetDevInfoComponent(m_pDevice));
        m_snap.SetRender(&m_render);
        m_snap.SetUploadPath(Folder("Pictures"));

        m_pWnd = std::make_unique<QLinkVideoPopup>();
        GXM::AttachPageServices(m_pWnd.get(), m_services);
        ASSERT_EQ(0, m_pWnd->SetVideoComponents(&m_stream, &m_render, m_pDevice));
        m_pWnd->SetPtzComponent(m_ptz);
        ASSERT_EQ(0, m_pWnd->SetSnapPicture(&m_snap));
        ASSERT_EQ(0, m_pWnd->SetRecordAccessComponent(&m_access));
        EXPECT_EQ(-1, m_pWnd->SetRecordPath(QString())) << "an empty folder is refused";
        ASSERT_EQ(0, m_pWnd->SetRecordPath(Folder("Videos")));
        ASSERT_EQ(0, m_pWnd->SetTalkComponent(&m_talk, m_entity.get()));
        ASSERT_TRUE(live_test::Show(*m_pWnd, 1000, 620));
    }
    void TearDown() override
    {
        m_pWnd.reset();
        m_snap.Release();
        m_talk.DetachComponent();
        m_access.DetachComponent();
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
    }
    QString Folder(const QString& strName)
    {
        const QString strPath = m_dir.path() + "/" + strName;
        QDir().mkpath(strPath);
        return strPath;
    }
    QToolButton* Tool(const char* pszName) { return m_pWnd->ToolButton(pszName); }

    QTemporaryDir m_dir;
    gui_test::PtzCameraServer m_dome;
    gui_test::BarsServer m_bars;
    platformsim::PtzCameraRelay m_relay;
    kva_test::Process m_peer;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CTalkStreamOperation m_talk;
    GXM::CDBHandler m_db;
    GXM::CRecordAccess m_access;
    GXM::QSnapPic m_snap;
    std::unique_ptr<QLinkVideoPopup> m_pWnd;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
};

TEST_F(LinkVideoTools, TheSelectedCellIsSteeredPhotographedRecordedAndTalkedTo)
{
    // Nothing plays: every tool but the PTZ switch is off.
    for (const char* pszTool : {"BTN_SNAP", "BTN_RECORD", "BTN_TALK"})
        EXPECT_FALSE(Tool(pszTool)->isEnabled()) << pszTool;
    EXPECT_EQ(-1, m_pWnd->Snapshot());
    EXPECT_EQ(-1, m_pWnd->SwitchRecord());
    EXPECT_EQ(-1, m_pWnd->SwitchTalk());
    ASSERT_EQ(0, m_pWnd->OpenLinkVideo({kDome, "NO-SUCH$1$0$0"}));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->FrameCount(0) > 5; }, 30000));
    ASSERT_TRUE(live_test::WaitFor([&] { return Tool("BTN_SNAP")->isEnabled(); }));
    EXPECT_EQ(-1, m_pWnd->SelectCell(4)) << "two ids, four cells";
    EXPECT_EQ(0, m_pWnd->CellStreamType(1)) << "the unknown id's cell stays empty";

    // PTZ: the dome's stream came and the user may steer it, so its panel shows by itself; its
    // button follows and still takes it down and up.
    GXM::QPtzCtrl* pPtz = m_pWnd->PtzPanel();
    ASSERT_TRUE(live_test::WaitFor([&] { return pPtz->isVisible(); }));
    EXPECT_EQ(0, m_pWnd->SelectedCell());
    EXPECT_TRUE(Tool("BTN_PTZ")->isChecked());
    Tool("BTN_PTZ")->click();
    EXPECT_FALSE(pPtz->isVisible());
    Tool("BTN_PTZ")->click();
    ASSERT_TRUE(pPtz->isVisible());
    EXPECT_EQ(kDome, pPtz->CameraId().toStdString());
    auto* pRight = pPtz->findChild<QPushButton*>("m_btnRight");
    ASSERT_NE(nullptr, pRight);
    ASSERT_TRUE(live_test::WaitFor([&] { return pRight->isEnabled(); })) << "the dome may be steered";
    const QRect before = WindowOf(m_dome.Where());
    ASSERT_FALSE(before.isNull()) << m_dome.Where();
    // Held until the dome has moved.
    QTest::mousePress(pRight, Qt::LeftButton);
    QRect right;
    const bool bPanned = live_test::WaitFor(
        [&] {
            right = WindowOf(m_dome.Where());
            return !right.isNull() && right.x() > before.x();
        },
        30000);
    QTest::mouseRelease(pRight, Qt::LeftButton);
    EXPECT_TRUE(bPanned) << "right pans the dome: " << m_dome.Where();

    // A snapshot of the cell is written as a picture of the bars.
    ASSERT_EQ(0, m_pWnd->Snapshot());
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_snap.LastFile().isEmpty(); }, 30000));
    EXPECT_TRUE(m_snap.LastFile().startsWith(m_dir.path() + "/Pictures/")) << m_snap.LastFile().toStdString();
    EXPECT_FALSE(QImage(m_snap.LastFile()).isNull());
    EXPECT_EQ(GXM::QSnapPic::SavedText(m_snap.LastFile()), m_pWnd->NoticeText());

    // A local recording grows while the button is down and stops with it.
    const int nFramesAtStart = m_pWnd->FrameCount(0);
    Tool("BTN_RECORD")->click();
    EXPECT_TRUE(m_pWnd->IsRecording(0));
    EXPECT_TRUE(Tool("BTN_RECORD")->isChecked());
    ASSERT_TRUE(live_test::WaitFor([&] { return BytesUnder(m_dir.path() + "/Videos") > 20000; }, 60000))
        << "the recording grows";
    const int nFramesToGrow = std::max(m_pWnd->FrameCount(0) - nFramesAtStart, 25);
    Tool("BTN_RECORD")->click();
    EXPECT_FALSE(m_pWnd->IsRecording(0));
    const qint64 nWritten = BytesUnder(m_dir.path() + "/Videos");
    // Twice the frames that made it grow pass through the cell: a recording still running grows again.
    const int nFramesAtStop = m_pWnd->FrameCount(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->FrameCount(0) >= nFramesAtStop + 2 * nFramesToGrow; },
                                   60000));
    EXPECT_EQ(nWritten, BytesUnder(m_dir.path() + "/Videos")) << "nothing more after the stop";

    // A click on the playing cell opens its sound and keeps the panel up.
    Tool("BTN_PTZ")->click();
    ASSERT_FALSE(pPtz->isVisible());
    QTest::mouseClick(m_pWnd->Cell(0), Qt::LeftButton);
    EXPECT_EQ(0, m_pWnd->SoundCell());
    int nSoundPort = 0;
    EXPECT_EQ(0, m_render.GetSoundPort(&nSoundPort));
    EXPECT_GT(nSoundPort, 0);
    EXPECT_TRUE(pPtz->isVisible());

    // Talk: the platform is asked to talk to the dome's device (the cell's sound gives way); the
    // button turns it off again.
    const int nTalks = m_sim.CountOf(CFLCUStartTalkRequest::kOperation);
    kva_test::UserFolders folders;
    Tool("BTN_TALK")->click();
    // The operator agrees to the format offered.
    ASSERT_EQ(1, m_services->TalkRequests().size()) << "the talk's format was asked first";
    EXPECT_EQ(GXM::TalkUse::Talk, m_services->TalkRequests()[0].use);
    {
        // The format agreed is kept for the next run's talks.
        int nType = -1, nBits = -1, nRate = -1;
        ASSERT_EQ(0, m_talk.GetDefaultMediaTran(&nType, &nBits, &nRate));
        QSettings kept(GXM::QTalkAudioSettings::File(), QSettings::IniFormat);
        EXPECT_EQ(nType, kept.value("TalkAudio/AudioType", -1).toInt());
        EXPECT_EQ(nBits, kept.value("TalkAudio/BitsPerSample", -1).toInt());
        EXPECT_EQ(nRate, kept.value("TalkAudio/SampleRate", -1).toInt());
    }
    EXPECT_TRUE(m_pWnd->IsTalking()) << m_pWnd->NoticeText().toStdString();
    EXPECT_EQ(-1, m_pWnd->SoundCell());
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_sim.CountOf(CFLCUStartTalkRequest::kOperation) > nTalks; }));
    // The platform's answer and the peer's set-up come and go: once the peer hears the
    // window, the talk stands.
    const QString strHeard = m_dir.filePath("heard.raw");
    ASSERT_TRUE(live_test::WaitFor([&] { return QFileInfo(strHeard).size() > 8000 * 2; }, 30000))
        << "the peer heard " << QFileInfo(strHeard).size() << " bytes";
    EXPECT_TRUE(m_pWnd->IsTalking()) << m_pWnd->NoticeText().toStdString();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pWnd->grab().save(QString(KVA_ARTEFACT_DIR) + "/link-video-tools.png");
    Tool("BTN_TALK")->click();
    EXPECT_FALSE(m_pWnd->IsTalking());

    // A recording and a talk end with the cells; the PTZ panel goes down.
    Tool("BTN_RECORD")->click();
    Tool("BTN_TALK")->click();
    ASSERT_TRUE(m_pWnd->IsRecording(0));
    m_pWnd->CloseAllCells();
    EXPECT_FALSE(m_pWnd->IsRecording(0));
    EXPECT_FALSE(m_pWnd->IsTalking());
    EXPECT_FALSE(pPtz->isVisible());
    EXPECT_FALSE(Tool("BTN_SNAP")->isEnabled());
}

TEST_F(LinkVideoTools, ALocalRecordingEndsAtTheMaximumLengthAndSaysSo)
{
    m_pWnd->SetRecordMaxTime(120);
    m_pWnd->SetRecordMaxTime(0);
    EXPECT_EQ(120, m_pWnd->Settings().nRecordMaxSeconds) << "no length is refused";
    m_pWnd->SetRecordMaxTime(1);
    ASSERT_EQ(0, m_pWnd->OpenLinkVideo({kDome}));
    ASSERT_TRUE(live_test::WaitFor([&] { return Tool("BTN_RECORD")->isEnabled(); }, 30000));
    Tool("BTN_RECORD")->click();
    ASSERT_TRUE(m_pWnd->IsRecording(0));
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_pWnd->IsRecording(0); }, 30000))
        << "the recording ends by itself";
    EXPECT_EQ(QLinkVideoPopup::tr("Record is Finished"), m_pWnd->NoticeText());
    EXPECT_FALSE(Tool("BTN_RECORD")->isChecked());
    EXPECT_GT(BytesUnder(m_dir.path() + "/Videos"), 0) << "what was recorded is kept";
    EXPECT_TRUE(Tool("BTN_RECORD")->isEnabled()) << "the cell plays on and may record again";
}

}  // namespace
