// Every module opened from its home tile over the demo site: its organisation
// trees list exactly the demo channels of the device and channel kinds the
// module shows, with the rights its page asks for.
#include <QDir>
#include <QImage>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShellModuleTest.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "support/KvaTestPaths.h"

using namespace GXM;

namespace {

using Ids = std::set<std::string>;

Ids Join(std::initializer_list<Ids> parts)
{
    Ids all;
    for (const Ids& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// The cameras of the intelligent-analysis devices: the face camera, the
// behaviour analyser, the tracking dome and the master-slave tracker.
const Ids kFaces = {"DEMO-IVSF-01$1$0$0"};
const Ids kBehaviour = {"DEMO-IVSB-01$1$0$0", "DEMO-IVSB-01$1$0$1"};
const Ids kDome = {"DEMO-ISD-01$1$0$0"};
const Ids kTracker = {"DEMO-IVSM-01$1$0$0", "DEMO-IVSM-01$1$0$1"};
// The cameras of the demo's other video devices (recorders, the MDVR cameras
// of the lobby and the car park, IPCs, the people counter, encoders) and the
// checkpoint's video lane.
const Ids kCameras = {
    "DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1", "DEMO-NVR-01$1$0$2", "DEMO-NVR-01$1$0$3", "DEMO-IPC-01$1$0$0",
    "DEMO-IPC-01$1$0$1", "DEMO-IPC-02$1$0$0", "DEMO-IPC-02$1$0$1", "DEMO-PTZ-01$1$0$0", "DEMO-NVR-02$1$0$0",
    "DEMO-NVR-02$1$0$1", "DEMO-NVR-02$1$0$2", "DEMO-NVR-02$1$0$3", "DEMO-IPC-03$1$0$0", "DEMO-IPC-03$1$0$1",
    "DEMO-IPC-04$1$0$0", "DEMO-PC-01$1$0$0",  "DEMO-PC-01$1$0$1",  "DEMO-ENC-01$1$0$0", "DEMO-ENC-01$1$0$1",
    "DEMO-ENC-01$1$0$2", "DEMO-NVR-03$1$0$0", "DEMO-NVR-03$1$0$1", "DEMO-TRF-01$1$0$1",
};
// The cameras of every video device.
const Ids kVideo = Join({kCameras, kFaces, kBehaviour, kDome, kTracker});
// The traffic devices' bays that are not their video lanes.
const Ids kBays = {"DEMO-TRF-01$1$0$0", "DEMO-BAY-01$1$0$0", "DEMO-BAY-01$1$0$1"};
const Ids kZones = {"DEMO-AH-01$3$0$0", "DEMO-AH-01$3$0$1", "DEMO-AH-01$3$0$2", "DEMO-AH-01$3$0$3"};
const Ids kSensors = {"DEMO-ENV-01$10$0$0", "DEMO-ENV-01$10$0$1", "DEMO-ENV-01$10$0$2",
                      "DEMO-ENV-01$10$0$3", "DEMO-ENV-01$10$0$4", "DEMO-ENV-01$10$0$5"};
// The only door whose channel gives the door right.
const Ids kDoor = {"DEMO-DOOR-01$7$0$0"};

struct ModuleTrees {
    const char* pszName;
    int nRow;  // 0 basic, 1 extended, 2 setting
    unsigned int nTile;
    const char* pszClass;
    Ids channels;
};

void PrintTo(const ModuleTrees& row, std::ostream* pOut)
{
    *pOut << row.pszName;
}

const std::vector<ModuleTrees>& Table()
{
    static const std::vector<ModuleTrees> rows = {
        {"LiveView", 0, 0, "GXM::QRealMonitorCtrl", kVideo},
        {"Playback", 0, 1, "GXM::QTimePlayBackCtrl", kVideo},
        {"TvWall", 0, 4, "GXM::QTVMatrixTaskCtrl", kVideo},
        // Talk needs the talk right, which only the lobby's entrance gives.
        {"Talk", 0, 5, "GXM::QTalkMonitorCtrl", {"DEMO-IPC-01$1$0$0"}},
        {"Anpr", 1, 0, "GXM::QANPRMonitorCtrl", Join({kBays, {"DEMO-TRF-01$1$0$1", "DEMO-ANA-01$1$0$0"}})},
        {"AlarmHost", 1, 2, "GXM::QAlarmHostCtrl", kZones},
        {"Door", 1, 3, "GXM::QDoorCtrl", kDoor},
        {"Behaviour", 1, 4, "GXM::QRealMonitorIVSB", kBehaviour},
        {"Faces", 1, 5, "GXM::QRealMonitorIVSF", kFaces},
        {"Detection", 1, 6, "GXM::QRealMonitorISD", kDome},
        {"PeopleCounting", 1, 7, "GXM::QIvsPcCtrl", {"DEMO-PC-01$1$0$0", "DEMO-PC-01$1$0$1"}},
        {"IntelligentView", 1, 8, "GXM::QRealMonitorIVSM", kTracker},
        {"RecordTag", 1, 10, "GXM::QRecordTagCtrl", kVideo},
        {"RecordLock", 1, 11, "GXM::QReocrdLockCtrl", kVideo},
        {"Environment", 1, 12, "GXM::QDynamicEnvironmentCtrl", kSensors},
        {"RecordQuery", 1, 13, "GXM::QQueryRecordCtrl", kVideo},
        // The scheme's source page (alarm inputs, zones, doors, sensors and
        // cameras), its linked video and its alarm outputs, of which only the
        // office recorder's siren gives the output right.
        {"AlarmScheme", 2, 1, "GXM::QAlarmSchemeMainDlg",
         Join({kVideo, kBays, kZones, kDoor, kSensors, {"DEMO-NVR-01$4$0$0"}})},
        {"LocalResources", 2, 3, "GXM::QLocalResMgrCtrl", Join({kVideo, kBays})},
    };
    return rows;
}

void Collect(const TreeItem* pItem, Ids& ids)
{
    if (pItem->IsChannel())
        ids.insert(pItem->GetId());
    for (int i = 0; i < pItem->childCount(); ++i)
        Collect(pItem->child(i), ids);
}

// The channels of every organisation tree below the module.
Ids ShownChannels(const QWidget* pModule)
{
    Ids ids;
    for (const QDeviceTreeWnd* pTree : pModule->findChildren<QDeviceTreeWnd*>()) {
        if (pTree->TreeCtrl()->GetTreeType() != 1)
            continue;
        if (const TreeItem* pRoot = pTree->GetRootItem())
            Collect(pRoot, ids);
    }
    return ids;
}

std::string Listed(const Ids& ids)
{
    std::ostringstream out;
    for (const std::string& id : ids)
        out << ' ' << id;
    return out.str();
}

class TreeKindsShell : public apptest::ShellModuleTest, public ::testing::WithParamInterface<ModuleTrees> {};

TEST_P(TreeKindsShell, TheOrganisationListsEveryDemoChannelOfTheModulesKinds)
{
    const ModuleTrees& row = GetParam();
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(org.empty());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Kinds-pass1", org, ""));
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Kinds-pass1"});
    ASSERT_TRUE(app.InitInstance());
    QHomeTileRow* const rows[] = {app.HomePage()->Basic(), app.HomePage()->Extended(),
                                  app.HomePage()->Setting()};
    ASSERT_EQ(0, rows[row.nRow]->ClickTile(row.nTile)) << row.pszClass;
    QWidget* pModule = app.Module(row.pszClass);
    ASSERT_NE(nullptr, pModule) << row.pszClass;
    Ids shown;
    const bool bAll = apptest::WaitFor([&] {
        shown = ShownChannels(pModule);
        return shown == row.channels;
    });
    Ids missing;
    Ids extra;
    for (const std::string& id : row.channels)
        if (!shown.count(id))
            missing.insert(id);
    for (const std::string& id : shown)
        if (!row.channels.count(id))
            extra.insert(id);
    EXPECT_TRUE(bAll) << "missing:" << Listed(missing) << "\nnot of its kinds:" << Listed(extra);
    for (QDeviceTreeWnd* pTree : pModule->findChildren<QDeviceTreeWnd*>())
        if (pTree->TreeCtrl()->GetTreeType() == 1)
            pTree->TreeCtrl()->expandAll();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pModule->grab().save(QString(KVA_ARTEFACT_DIR) + "/tree-kinds-" + row.pszName + ".png");
    app.ExitInstance();
}

INSTANTIATE_TEST_SUITE_P(Modules, TreeKindsShell, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<ModuleTrees>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
