// The people-counting page as the shell makes it, over the demo site: its
// statistics tab is the statistics page, whose tree lists the demo counter
// and whose search reaches the counter's device server.
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ShellModuleTest.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUStopQueryPersonCount.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QCalendarTimeRange.h"
#include "gui/modules/liveview/QIvsPcCtrl.h"
#include "gui/modules/peoplecount/QIvsPcStatCtrl.h"
#include "platformsim/ServerRoleSim.h"
#include "platformsim/SimPeopleCount.h"
#include "support/KvaTestPaths.h"

using namespace GXM;

namespace {

// Drives one search through the whole chain: a client logged in to a platform simulator, the
// statistics page, and a second simulator acting as the device server that answers the count
// query. The server is started first, since the platform hands out its address. The client is shut
// down in an inner scope before the server stops and its failures are read.
class PeopleCountShell : public apptest::ShellModuleTest {};

TEST_F(PeopleCountShell, ItsStatisticsTabSearchesTheDemoCounter)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Pc-pass1", org, ""));
    platformsim::ServerRoleSim dms(CFLCUConnectToDMSRequest::kOperation, 7001);
    platformsim::InstallPeopleCounting(dms);
    ASSERT_EQ(0, dms.Start());
    m_sim.SetServers(4, {{"dms-1", dms.Address()}});
    // Ties the counter to the id "dms-1" announced in the server list above; the two strings must
    // stay the same.
    m_sim.SetDeviceDms("DEMO-PC-01", "dms-1", dms.Address());
    {
        QKVAClientApp app;
        AnswerBoxes(app);
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Pc-pass1"});
        ASSERT_TRUE(app.InitInstance());
        QWidget host;
        std::unique_ptr<QWidget> pModule(QModuleCreators::Instance().Create("GXM::QIvsPcCtrl", &app, &host));
        ASSERT_NE(nullptr, pModule);
        auto* pCounting = pModule->findChild<QIvsPcCtrl*>();
        ASSERT_NE(nullptr, pCounting);
        auto* pStat = dynamic_cast<QIvsPcStatCtrl*>(pCounting->Statistics());
        ASSERT_NE(nullptr, pStat) << "the statistics tab is the statistics page";
        EXPECT_TRUE(pStat->IsInited());
        pCounting->Tabs()->setCurrentIndex(1);
        host.resize(1200, 760);
        pModule->resize(1200, 760);
        host.show();
        // The tree fills while events run, so the counter's channel has to be there before
        // SetItemCheckById can find it.
        ASSERT_TRUE(
            apptest::WaitFor([&] { return pStat->Tree()->FindItemById("DEMO-PC-01$1$0$0") != nullptr; }));
        const QDate day(2026, 12, 7);
        pStat->Range()->SetBeginTime(QNoDstDateTime(QDateTime(day, QTime(0, 0, 0))));
        // Both ends count: 7 December 00:00:00 to 13 December 23:59:59 is seven days, hence the
        // seven rows expected below.
        pStat->Range()->SetEndTime(QNoDstDateTime(QDateTime(day.addDays(6), QTime(23, 59, 59))));
        ASSERT_TRUE(pStat->Tree()->SetItemCheckById("DEMO-PC-01$1$0$0", true));
        pStat->findChild<QPushButton*>("btnSearch")->click();
        // The stop request alone proves only what the server received; the rows are read once the
        // page has also left its searching state.
        ASSERT_TRUE(apptest::WaitFor([&] {
            return dms.CountOf(CFLCUStopQueryPersonCountRequest::kOperation) == 1 && !pStat->IsSearching();
        }));
        EXPECT_EQ(7, pStat->Model()->rowCount());
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(pModule->grab().save(QString(KVA_ARTEFACT_DIR) + "/peoplecount-from-shell.png"));
        // Deletes the page while the client still runs, so that nothing of it is left when
        // ExitInstance shuts the client down.
        pModule.reset();
        app.ExitInstance();
    }
    // The client is gone by now, so no further request can add to the failures read next.
    dms.Stop();
    for (const std::string& failure : dms.Failures())
        ADD_FAILURE() << "DMS simulator: " << failure;
}

}  // namespace
