// The linked-video window's reports to its owner and its life through a loss of the central
// server, logged in to the simulator: what opens and closes is told, a lost server keeps the
// cells and their recordings, and its return plays the cells again.
#include "DmsLoginTest.h"
#include "LiveTestSupport.h"
#include "MediaServers.h"

#include "client/media/CDBHandler.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/CRecordAccess.h"
#include "client/media/Render.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/common/ptz/QPtzCtrl.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using GXM::QLinkVideoPopup;

const char kFirst[] = "DEMO-IPC-01$1$0$0";
const char kSecond[] = "DEMO-NVR-01$1$0$0";

std::string DemoOrganisation()
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

qint64 BytesUnder(const QString& strFolder)
{
    qint64 n = 0;
    QDirIterator it(strFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        n += QFileInfo(it.next()).size();
    return n;
}

struct Opened {
    std::string strCamera;
    int nWndNo;
    int nOpened;
    int nSelected;  // the window's selected cell when told
    bool bPtzShown;
};

class LinkVideoLifecycle : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_bars.Start());
        ASSERT_NO_FATAL_FAILURE(StartSims(DemoOrganisation().c_str(), {"DEMO-IPC-01", "DEMO-NVR-01"}));
        m_sim.SetCameraPorts({m_bars.Port()});
        ASSERT_NO_FATAL_FAILURE(LogIn(kFirst));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_db.Open(m_dir.path().toUtf8().constData(), "server1"));
        ASSERT_EQ(0, m_access.SetDBHandler(&m_db));
        ASSERT_EQ(0, m_access.SetDevInfoComponent(m_pDevice));
        m_pWnd = std::make_unique<QLinkVideoPopup>();
        ASSERT_EQ(0, m_pWnd->SetVideoComponents(&m_stream, &m_render, m_pDevice));
        ASSERT_EQ(0, m_pWnd->SetRecordAccessComponent(&m_access));
        m_strVideos = m_dir.path() + "/Videos";
        QDir().mkpath(m_strVideos);
        ASSERT_EQ(0, m_pWnd->SetRecordPath(m_strVideos));
        QObject::connect(m_pWnd.get(), &QLinkVideoPopup::sgnUpdateLinkVideoInfo,
                         [this](const char* pszCamera, GXM::AlarmLinkVideoInfo& info) {
                             m_opened.push_back({pszCamera ? pszCamera : "", info.nWndNo, info.nOpened,
                                                 m_pWnd->SelectedCell(), m_pWnd->PtzPanel()->isVisible()});
                         });
        ASSERT_TRUE(live_test::Show(*m_pWnd, 1000, 620));
    }
    void TearDown() override
    {
        m_pWnd.reset();
        m_access.DetachComponent();
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
    }
    bool Plays(int nCell, int nMore = 5)
    {
        const int nFrames = m_pWnd->FrameCount(nCell);
        return live_test::WaitFor([&] { return m_pWnd->FrameCount(nCell) > nFrames + nMore; }, 60000);
    }

    QTemporaryDir m_dir;
    QString m_strVideos;
    gui_test::BarsServer m_bars;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CDBHandler m_db;
    GXM::CRecordAccess m_access;
    std::unique_ptr<QLinkVideoPopup> m_pWnd;
    std::vector<Opened> m_opened;
};

TEST_F(LinkVideoLifecycle, TheOwnerIsToldWhatOpensAndClosesButNotOfTheWindowsOwnClose)
{
    ASSERT_EQ(0, m_pWnd->OpenLinkVideo({kFirst, "NO-SUCH$1$0$0", kSecond}));
    // Each camera is told at its opening and again when its stream comes, with its 0-based cell:
    // camera i has cell i, the unknown id's cell staying empty.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_opened.size() >= 4; }, 60000)) << m_opened.size();
    EXPECT_EQ(4, m_pWnd->CellCount());
    EXPECT_EQ(0, m_pWnd->CellStreamType(1));
    for (const Opened& o : m_opened) {
        EXPECT_EQ(o.strCamera == kFirst ? 0 : 2, o.nWndNo) << o.strCamera;
        EXPECT_TRUE(o.strCamera == kFirst || o.strCamera == kSecond) << o.strCamera;
        EXPECT_EQ(1, o.nOpened) << o.strCamera;
    }
    EXPECT_EQ(kFirst, m_opened[0].strCamera);
    EXPECT_EQ(kSecond, m_opened[1].strCamera);
    // A cell whose stream comes is selected; without a PTZ component its panel stays down.
    for (size_t i = 2; i < m_opened.size(); ++i) {
        EXPECT_EQ(m_opened[i].nWndNo, m_opened[i].nSelected) << m_opened[i].strCamera;
        EXPECT_FALSE(m_opened[i].bPtzShown) << m_opened[i].strCamera;
    }

    // A result for a session no cell holds is passed on; one for a cell is not.
    QSignalSpy foreign(m_pWnd.get(), &QLinkVideoPopup::sgnOpenVideoResult);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pWnd.get(), "OnGetStreamResult", Q_ARG(int, 0),
                                          Q_ARG(long, 987654), Q_ARG(long, 0)));
    EXPECT_EQ(1, foreign.count());

    // A closed cell tells its camera; closing the window tells the cameras but not the close.
    QSignalSpy closed(m_pWnd.get(), &QLinkVideoPopup::sgnCloseLinkVideo);
    QSignalSpy closeRealPlay(m_pWnd.get(), &QLinkVideoPopup::SgnCloseRealPlay);
    ASSERT_EQ(0, m_pWnd->OnVideoDevChange(kSecond, 1));
    ASSERT_EQ(1, closed.count());
    EXPECT_EQ(kSecond, closed.at(0).at(0).toString().toStdString());
    m_pWnd->close();
    ASSERT_EQ(2, closed.count());
    EXPECT_EQ(kFirst, closed.at(1).at(0).toString().toStdString());
    EXPECT_EQ(0, closeRealPlay.count()) << "the window hides itself";
    EXPECT_EQ(1, foreign.count());
}

TEST_F(LinkVideoLifecycle, ALostServerKeepsTheCellsAndTheirRecordingsAndItsReturnReopensThem)
{
    ASSERT_EQ(0, m_pWnd->OpenLinkVideo({kFirst, kSecond}));
    ASSERT_TRUE(Plays(0) && Plays(1));
    ASSERT_EQ(0, m_pWnd->SelectCell(0));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->SwitchRecord() == 0; }, 30000));
    ASSERT_TRUE(live_test::WaitFor([&] { return BytesUnder(m_strVideos) > 20000; }, 60000));
    const int nSplit = m_pWnd->CellCount();
    QSignalSpy closed(m_pWnd.get(), &QLinkVideoPopup::sgnCloseLinkVideo);

    // Lost: the streams go, the cameras, their rows, the split and the recording stay.
    ASSERT_EQ(0, m_pWnd->CloseVideos());
    EXPECT_EQ((QStringList{kFirst, kSecond}), m_pWnd->Channels());
    EXPECT_EQ(nSplit, m_pWnd->CellCount());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(m_pWnd->IsCellKept(i)) << i;
        EXPECT_EQ(0, m_pWnd->CellStreamType(i)) << "cell " << i << " lets its stream go";
    }
    QAbstractItemModel* pRows = m_pWnd->CameraTable()->model();
    ASSERT_EQ(2, pRows->rowCount());
    EXPECT_EQ("1", pRows->index(0, QLinkVideoPopup::ColWndNo).data().toString());
    EXPECT_EQ("2", pRows->index(1, QLinkVideoPopup::ColWndNo).data().toString());
    EXPECT_EQ(0, closed.count()) << "no camera left its cell";
    EXPECT_TRUE(m_pWnd->IsRecording(0));
    const qint64 nAtLoss = BytesUnder(m_strVideos);
    EXPECT_TRUE(live_test::WaitFor([&] { return BytesUnder(m_strVideos) > nAtLoss + 20000; }, 60000))
        << "the recording runs on in the background";

    // Back: both cells play again on the stream they had, the recording still runs.
    ASSERT_EQ(0, m_pWnd->ReopenVideos());
    EXPECT_TRUE(Plays(0) && Plays(1));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(m_pWnd->IsCellKept(i)) << i;
        EXPECT_EQ(1, m_pWnd->CellStreamType(i)) << i;
    }
    EXPECT_TRUE(m_pWnd->IsRecording(0));

    // Lost again, the recording cell's camera is deleted: its background recording stops with it.
    ASSERT_EQ(0, m_pWnd->CloseVideos());
    ASSERT_EQ(0, m_pWnd->OnVideoDevChange(kFirst, 1));
    EXPECT_FALSE(m_pWnd->IsRecording(0));
    const qint64 nStopped = BytesUnder(m_strVideos);
    EXPECT_EQ(QStringList{kSecond}, m_pWnd->Channels());
    ASSERT_EQ(0, m_pWnd->ReopenVideos());
    EXPECT_TRUE(Plays(1, 2 * 25));
    EXPECT_EQ(nStopped, BytesUnder(m_strVideos)) << "nothing more after the stop";
    EXPECT_EQ(0, m_pWnd->CellStreamType(0)) << "the deleted camera's cell stays empty";
}

TEST_F(LinkVideoLifecycle, ADeviceBackOnLinePlaysItsFailedCellsAgainAndOnlyStatusesZeroAndTwoTakeItOff)
{
    m_sim.RefuseVideo("DEMO-NVR-01$0", 555);
    m_pWnd->OpenLinkVideo({kFirst, kSecond});
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_pWnd->CellNote(1) == QLinkVideoPopup::tr("Video open failed");
    })) << m_pWnd->CellNote(1).toStdString();
    ASSERT_TRUE(Plays(0));
    EXPECT_EQ(0, m_pWnd->OnDevStatusChange("DEMO-NVR-01", 2)) << "only a status change counts";
    EXPECT_EQ(0, m_pWnd->CellStreamType(1));

    // The device reports on line: its failed cell asks again and plays.
    ASSERT_EQ(0, m_pWnd->OnDevStatusChange("DEMO-NVR-01", 1));
    EXPECT_TRUE(Plays(1)) << m_pWnd->CellNote(1).toStdString();
    EXPECT_FALSE(m_pWnd->IsCellOffline(1));

    // Status 2 takes it off line as 0 does; a status the device data does not name leaves the cells.
    struct Step {
        int nStatus;
        bool bOffline;
    };
    for (const Step& s : {Step{3, false}, Step{2, true}, Step{1, false}, Step{0, true}}) {
        ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-NVR-01", s.nStatus)) << s.nStatus;
        ASSERT_TRUE(live_test::WaitFor([&] {
            int nState = -1;
            return m_pDevice->GetDeviceState("DEMO-NVR-01", nState) == 0 && nState == s.nStatus;
        })) << s.nStatus;
        ASSERT_EQ(0, m_pWnd->OnDevStatusChange("DEMO-NVR-01", 1)) << s.nStatus;
        EXPECT_EQ(s.bOffline, m_pWnd->IsCellOffline(1)) << s.nStatus;
        EXPECT_EQ(s.bOffline, m_pWnd->CellStreamType(1) == 0) << s.nStatus;
        EXPECT_FALSE(m_pWnd->IsCellOffline(0)) << s.nStatus;
    }
}

TEST_F(LinkVideoLifecycle, AChangeOfRightsOpensEveryCellAgainSoAFailedOnePlays)
{
    m_sim.RefuseVideo("DEMO-NVR-01$0", 555);
    m_pWnd->OpenLinkVideo({kFirst, kSecond});
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_pWnd->CellNote(1) == QLinkVideoPopup::tr("Video open failed");
    })) << m_pWnd->CellNote(1).toStdString();
    ASSERT_TRUE(Plays(0));

    // The rights are the same; the failed cell is asked for again with the others and plays.
    ASSERT_EQ(0, m_pWnd->OnGrantChange());
    EXPECT_TRUE(Plays(1)) << m_pWnd->CellNote(1).toStdString();
    EXPECT_TRUE(m_pWnd->CellNote(1).isEmpty()) << m_pWnd->CellNote(1).toStdString();
    EXPECT_TRUE(Plays(0));
    EXPECT_FALSE(m_pWnd->IsCellRefused(0) || m_pWnd->IsCellRefused(1));
}

}  // namespace
