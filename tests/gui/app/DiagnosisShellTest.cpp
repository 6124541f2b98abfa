// The video diagnosis module as the shell opens it from its home tile, over
// the demo site and the demo verdicts of the simulator.
#include <QDir>
#include <QTabWidget>

#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "MediaServers.h"
#include "ShellModuleTest.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/modules/diagnosis/QDiagnoseHistoryInfo.h"
#include "gui/modules/diagnosis/QDiagnoseRetStat.h"
#include "gui/modules/diagnosis/QPlaybackWnd.h"
#include "gui/modules/diagnosis/QRealWnd.h"
#include "gui/modules/diagnosis/QVideoDiagnoseCtrl.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimDiagnosisDemo.h"
#include "support/KvaTestPaths.h"

#include <QStandardItemModel>

using namespace GXM;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class DiagnosisShell : public apptest::ShellModuleTest {};

TEST_F(DiagnosisShell, ItsTileOpensTheModuleWithTheDemoVerdicts)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration. If the file cannot be read, the text is empty.
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fatal assertion inside StartShellSim leaves only that function, so the wrapper is needed
    // to end the test as well.
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Diag-pass1", org, ""));
    // The verdicts are laid out relative to the current time and must be in place before the shell
    // logs in and the module asks for them.
    platformsim::InstallDemoDiagnosis(m_sim.Groups(), static_cast<int64_t>(time(nullptr)));
    size_t verdicts = 0;
    {
        // The count is copied under the mutex that guards the group state, and the lock is given
        // up before the shell starts to talk to the simulator.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        verdicts = m_sim.Groups().diagChannels.size();
    }
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Diag-pass1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(9));
    auto* pModule = dynamic_cast<QVideoDiagnoseCtrl*>(app.Module("GXM::QVideoDiagnoseCtrl"));
    ASSERT_NE(nullptr, pModule);
    // The lists fill while events are processed, so the test waits for one row per diagnosed
    // channel and for at least one row of statistics.
    ASSERT_TRUE(apptest::WaitFor([&] {
        return pModule->ChannelList()->Model()->rowCount() == static_cast<int>(verdicts) &&
               pModule->ResultStat()->Model()->rowCount() > 0;
    }));
    EXPECT_EQ(2, pModule->Tabs()->count());
    // The shell's tree worker feeds both pages' organisation trees.
    EXPECT_NE(nullptr, pModule->ChannelList()->Tree()->GetRootItem());
    EXPECT_NE(nullptr, pModule->ResultStat()->Tree()->GetRootItem());
    // QPixmap::save does not create directories, so without this the picture could not be written
    // on a first run.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pModule->grab().save(QString(KVA_ARTEFACT_DIR) + "/diagnosis-from-tile.png"));
    app.ExitInstance();
}

// The history's playback button plays the demo recording around a verdict
// through the components the shell gives the module.
TEST_F(DiagnosisShell, AVerdictOfTheHistoryPlaysItsDemoRecording)
{
    gui_test::RecordServer records(0, true);
    // The server has to run before its port is put into the record address below.
    ASSERT_TRUE(records.Start());
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Diag-pass2", org, ""));
    platformsim::InstallDemoDiagnosis(m_sim.Groups(), static_cast<int64_t>(time(nullptr)));
    m_sim.SetDemoRecords(true);
    m_sim.SetRecordUrl("rtsp://127.0.0.1:" + std::to_string(records.Port()) + "/rec/{begintime}-{endtime}");
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Diag-pass2"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(9));
    auto* pModule = dynamic_cast<QVideoDiagnoseCtrl*>(app.Module("GXM::QVideoDiagnoseCtrl"));
    ASSERT_NE(nullptr, pModule);
    // Row 8 is opened next, and rows count from 0, so at least nine must have arrived.
    ASSERT_TRUE(apptest::WaitFor([&] { return pModule->ChannelList()->Model()->rowCount() > 8; }));
    QDiagnoseHistoryInfo* pHistory = pModule->ChannelList()->History();
    pModule->ChannelList()->ShowHistory(8);
    // Without this wait the list could still be empty, and rowCount() - 1 would ask for row -1.
    ASSERT_TRUE(apptest::WaitFor([&] { return pHistory->Model()->rowCount() > 0; }));
    // Plays the last row of the history, whatever number of verdicts the demo gave this channel.
    pHistory->PlayVerdict(pHistory->Model()->rowCount() - 1);
    QPlaybackWnd* pWnd = pHistory->PlaybackWindow();
    ASSERT_TRUE(pWnd->isVisible());
    QCellVideoSurface* pCell = pWnd->Grid()->CellSurface(0);
    // More than five frames show a running recording rather than a single picture. On a timeout
    // the message gives the cell's text and the server's log, which tell whether the request
    // arrived at all.
    ASSERT_TRUE(apptest::WaitFor([&] { return pCell->FrameCount() > 5; }, 60000))
        << pWnd->CellText(0).toStdString() << "; server saw " << records.Log();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pWnd->grab().save(QString(KVA_ARTEFACT_DIR) + "/diagnosis-playback-from-tile.png"));
    app.ExitInstance();
}

// The shell hands the CMS's status notices to the module: the live window's
// video closes while its device is off line and plays again once it is back.
// The channel is the demo's lane camera, whose encoder the demo takes off line
// and back every two minutes.
TEST_F(DiagnosisShell, TheLiveVideoFollowsItsDevicesStatusNotices)
{
    gui_test::BarsServer bars;
    ASSERT_TRUE(bars.Start());
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(
        StartShellSim("Diag-pass3", org, "rtsp://127.0.0.1:" + std::to_string(bars.Port()) + "/live"));
    platformsim::InstallDemoDiagnosis(m_sim.Groups(), static_cast<int64_t>(time(nullptr)));
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Diag-pass3"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(9));
    auto* pModule = dynamic_cast<QVideoDiagnoseCtrl*>(app.Module("GXM::QVideoDiagnoseCtrl"));
    ASSERT_NE(nullptr, pModule);
    QStandardItemModel* pRows = pModule->ChannelList()->Model();
    // -1 means not found yet. The condition runs again at each poll and looks through the rows
    // present by then; the loop stops at the first match, and a row once found is kept.
    int nLane = -1;
    ASSERT_TRUE(apptest::WaitFor([&] {
        for (int r = 0; r < pRows->rowCount() && nLane < 0; ++r)
            if (pRows->item(r, QDiagnoseChnList::ColChannel)->data(Qt::UserRole) == "DEMO-ENC-01$1$0$0")
                nLane = r;
        return nLane >= 0;
    }));
    QRealWnd* pLive = pModule->ChannelList()->LiveWindow();
    pModule->ChannelList()->ShowLive(nLane);
    // Video() is null while the device is off line, so it is tested before the frames are counted.
    // The same check serves for the first start and for the return of the picture.
    const auto playing = [&] { return pLive->Video() && pLive->Video()->FrameCount(0) > 5; };
    ASSERT_TRUE(apptest::WaitFor(playing, 60000)) << pLive->VideoMessage().toStdString();
    // The device is the part before the first "$": "DEMO-ENC-01$1$0$0" gives "DEMO-ENC-01", the
    // form in which status notices name it.
    const std::string strDevice = pLive->ChannelId().section(QLatin1Char('$'), 0, 0).toStdString();
    ASSERT_EQ("DEMO-ENC-01", strDevice);

    // Another device going off line leaves the video alone.
    const std::string strOther = strDevice == "DEMO-IPC-01" ? "DEMO-PTZ-01" : "DEMO-IPC-01";
    ASSERT_GT(m_sim.PushDeviceStatus(strOther, 2), 0);
    // Status 2 reports the device off line and 1 reports it back. The other device's notice goes
    // out first, so the module has both to tell apart.
    ASSERT_GT(m_sim.PushDeviceStatus(strDevice, 2), 0);
    // Waiting for the video to be gone also matters for the last step: a picture seen after this
    // point must come from a new start.
    ASSERT_TRUE(apptest::WaitFor([&] { return pLive->Video() == nullptr; }));
    // Uses the window class's own translation, so the expected text follows the loaded language.
    EXPECT_EQ(QRealWnd::tr("Device is offline"), pLive->VideoMessage());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pLive->grab().save(QString(KVA_ARTEFACT_DIR) + "/diagnosis-live-offline-from-tile.png"));

    ASSERT_GT(m_sim.PushDeviceStatus(strDevice, 1), 0);
    // Nothing is clicked here; the notice alone must make the window open its channel again.
    EXPECT_TRUE(apptest::WaitFor(playing, 60000)) << pLive->VideoMessage().toStdString();
    EXPECT_GT(m_sim.PushDeviceStatus(strOther, 1), 0);
    app.ExitInstance();
}

}  // namespace
