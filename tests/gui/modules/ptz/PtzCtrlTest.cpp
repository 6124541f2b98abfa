// The PTZ panel with the real PTZ component and SDK: the client logs in to
// the platform simulator, which names a device server (DMS) played by a role
// simulator; the panel's buttons and keyboard commands must arrive there.
#include <gtest/gtest.h>

#include "Module/RWSDKModuleFactory.h"
#include "Module/ServerMgrMdl.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPtz.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/modules/ptz/IPtzCellSource.h"
#include "gui/modules/ptz/QFishEyeCtrl.h"
#include "gui/modules/ptz/QPtzCtrl.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Runs the event loop until done holds (false after ms).
bool WaitFor(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns without handling
    // any event, and one that turns true during the last pass still counts as met.
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        // The panel's timers and signals run only while events are handled, so a plain sleep here
        // would keep a held button from repeating.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// DEV1: camera 1 may be steered, camera 2 may not (rights are binary digits).
const char kOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV1"/></Department>
<Devices>
  <Device id="DEV1" type="65537" name="Dome" ip="127.0.0.1" port="37777" user="admin" status="1">
    <UnitNodes type="1" index="0" channelnum="2" subType="0">
      <Channel id="DEV1$1$0$1" name="Gate" channelType="1" status="1" rights="1011" cameraType="2"/>
      <Channel id="DEV1$1$0$2" name="Yard" channelType="1" status="1" rights="11" cameraType="2"/>
    </UnitNodes>
  </Device>
</Devices></Organization>)";

// Keeps the text of every login step so that SetUp can wait for a certain one. The lock lets the
// client report from another thread while the test polls.
class InitSteps : public GXM::IClientInitListener {
public:
    int OnInitStatus(GXM::IClientInitListener*, int, const char* pszText, int) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // A null text is stored as an empty line, because a std::string must not be built from a
        // null pointer.
        m_lines.push_back(pszText ? pszText : "");
        return 0;
    }
    // Compares whole lines, so a longer text that merely contains the wanted one does not match.
    bool Has(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (const std::string& l : m_lines)
            if (l == line)
                return true;
        return false;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// The cells of a grid, as the panel reads them.
class Cells : public GXM::IPtzCellSource {
public:
    // The tests use state 3 for a cell whose camera can be steered and state 2 for one that has no
    // picture yet.
    struct Cell {
        QString strChannel;
        int nState;
    };
    bool PtzCellInfo(int n, QString* pChannel, int* pState, int* pKind) const override
    {
        // A cell that is not in the map gives false and leaves the outputs untouched. This is the
        // "no record" case, where a test selects cell 5 with only cells 0 to 2 filled.
        auto it = m_cells.find(n);
        if (it == m_cells.end())
            return false;
        *pChannel = it->second.strChannel;
        *pState = it->second.nState;
        *pKind = 1;
        return true;
    }
    bool PtzCellRect(int, QRect* pRect) const override
    {
        *pRect = QRect(0, 0, 400, 300);
        return true;
    }
    // Keyed by the cell number that the tests pass to OnClick; filled directly by each test before
    // it selects a cell.
    std::map<int, Cell> m_cells;
};

// What the device server received, one line a PTZ or preset request.
class DmsLines {
public:
    void Add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }
    // Returns a copy taken under the lock, so a caller can check the size and the last line of one
    // snapshot while the request handlers go on adding.
    std::vector<std::string> All()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_lines;
    }
    size_t Count() { return All().size(); }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Logs a real client in to the two simulators and gives each test a visible panel. Commands go
// from the panel through the PTZ component to m_dms, whose handlers write them to m_seen; Settle
// then moves what has arrived to m_settled for comparison.
class PtzPanel : public ::testing::Test {
protected:
    static constexpr uint32_t kRoleLogin = CFLCUConnectToDMSRequest::kOperation;
    const QString kSteerable = "DEV1$1$0$1";
    const QString kNoRight = "DEV1$1$0$2";

    void SetUp() override
    {
        // Both simulators run before anything else, since the organisation and the device server's
        // address have to be in place when the client logs in.
        ASSERT_EQ(0, m_sim.Start());
        ASSERT_EQ(0, m_dms.Start());
        ASSERT_TRUE(m_sim.SetOrganisation(kOrg));
        m_sim.SetServers(4, {{"dms-1", m_dms.Address()}});
        m_sim.SetDeviceDms("DEV1", "dms-1", m_dms.Address());
        // Each request becomes one line, for example "ptz DEV1 1 direct 1 step 4 stop 0", which
        // the tests compare word for word. A change to this format has to be made in Settle and in
        // the expected lines too. The handler captures the fixture, so the server is stopped in
        // TearDown before the members go.
        m_dms.SetHandler(CFLCUPtzRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* p = dynamic_cast<CFLCUPtzRequest*>(pRequest))
                m_seen.Add("ptz " + std::string(p->m_szId) + " " + std::to_string(p->m_nChannelNo) +
                           " direct " + std::to_string(p->m_nDirect) + " step " +
                           std::to_string(p->m_nStepX) + " stop " + std::to_string(p->m_nStop));
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        m_dms.SetHandler(CFLCUPointRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* p = dynamic_cast<CFLCUPointRequest*>(pRequest))
                m_seen.Add("point " + std::string(p->m_szDevId) + " " + std::to_string(p->m_nPoint) +
                           " type " + std::to_string(p->m_nType));
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        auto* pMgr = dynamic_cast<RWSdk::ServerMgrMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, pMgr);
        pMgr->SetDmsPeriods(200, 200);
        m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        ASSERT_TRUE(WaitFor([&] { return m_steps.Has("Client Init OK"); }, 60000));
        GXM::IDeviceInfoComponent* pDevice = m_init->OwnDeviceInfo();
        ASSERT_NE(nullptr, pDevice);
        GXM::ChannelInfo channel;
        // The end of the login is not taken as proof that the organisation can be read; the rights
        // checked below need the channels, so the second camera is polled until its data is there.
        ASSERT_TRUE(WaitFor([&] { return pDevice->GetChannelBaseInfo("DEV1$1$0$2", channel) == 0; }, 60000));
        // A heartbeat at the device server shows that the client has reached it, so a command sent
        // from here on has somewhere to go.
        ASSERT_TRUE(m_dms.WaitForCount(CFLCUHeartBeatRequest::kOperation, 1));
        m_ptz = m_ptzHolder.CreatePtzInstance();
        ASSERT_EQ(0, m_ptz->Init(m_entity.get()));
        ASSERT_EQ(0, m_ptz->SetDeviceInfoComponent(pDevice));
        // Read as binary digits, "1011" is 11 and "11" is 3, so the two cameras differ only in the
        // bit worth 8. The answer is 1 with the right and -1 without it.
        ASSERT_EQ(1, m_ptz->HasPtzRight(kSteerable.toUtf8().constData()));
        ASSERT_EQ(-1, m_ptz->HasPtzRight(kNoRight.toUtf8().constData()));

        m_pPanel.reset(new GXM::QPtzCtrl);
        ASSERT_EQ(0, m_pPanel->SetPtzComponent(m_ptz, nullptr));
        m_pPanel->show();
        ASSERT_TRUE(WaitFor([&] { return m_pPanel->isVisible(); }));
        // Boxes are answered at once instead of waiting for a user, and their texts are kept in
        // m_boxes for the tests to compare.
        QMessageBoxEx::SetAnswerer([this](QMessageBoxEx& box) {
            m_boxes << box.m_txtMsg->text();
            return int(QDialog::Accepted);
        });
    }
    // Also runs when an assertion stopped SetUp halfway, hence the null checks. The order goes
    // from user to used: the panel lets go of the component, the component of the entity, and the
    // simulators stop last.
    void TearDown() override
    {
        // The answerer captures this fixture, so it must not stay installed after the test.
        QMessageBoxEx::SetAnswerer(nullptr);
        if (m_pPanel)
            m_pPanel->ReleasePtz();
        m_pPanel.reset();
        if (m_ptz)
            m_ptz->UnInit();
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_dms.Stop();
        m_sim.Stop();
        // Read after both servers have stopped, so that problems they noted up to the end still
        // fail the test.
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_dms.Failures())
            ADD_FAILURE() << "DMS simulator: " << failure;
    }
    QPushButton* Button(const char* pszName) { return m_pPanel->findChild<QPushButton*>(pszName); }
    // Everything the panel sent before this arrived once the marker did.
    void Settle()
    {
        // Counted before the marker is sent, so that the marker of an earlier Settle cannot end
        // the wait below.
        const size_t nBefore = m_seen.Count();
        // The marker is direction 2 with stop set. A test must not send that itself, or the wait
        // could end on its own command; the tests here use directions 1 and 4.
        ASSERT_GT(m_ptz->ControlDirection(kSteerable.toUtf8().constData(), 2, true), 0);
        ASSERT_TRUE(WaitFor([&] {
            std::vector<std::string> all = m_seen.All();
            return all.size() > nBefore && all.back().find(" direct 2 ") != std::string::npos &&
                   all.back().find(" stop 1") != std::string::npos;
        }));
        std::vector<std::string> all = m_seen.All();
        // The marker is the last line and not part of what the panel sent, so it is dropped before
        // the comparison.
        all.pop_back();
        m_settled = all;
    }

    platformsim::PlatformSim m_sim;
    platformsim::ServerRoleSim m_dms{kRoleLogin, 7001};
    DmsLines m_seen;
    // What arrived before the marker, filled by Settle; empty until it has run.
    std::vector<std::string> m_settled;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    InitSteps m_steps;
    GXM::CPtzInstance m_ptzHolder;
    GXM::IPtzComponent* m_ptz = nullptr;
    Cells m_cells;
    std::unique_ptr<GXM::QPtzCtrl> m_pPanel;
    QStringList m_boxes;
};

TEST_F(PtzPanel, AHeldDirectionRepeatsUntilReleasedAndTheReleaseStops)
{
    m_cells.m_cells[0] = {kSteerable, 3};
    ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
    EXPECT_TRUE(m_pPanel->isEnabled());
    QPushButton* pUp = Button("m_btnUp");
    ASSERT_NE(pUp, nullptr);
    QTest::mousePress(pUp, Qt::LeftButton);
    EXPECT_TRUE(m_pPanel->HoldTimerActive());
    // Waiting runs the event loop, which lets the hold timer fire. One press alone gives a single
    // line, so four of them prove the repeat.
    ASSERT_TRUE(WaitFor([&] { return m_seen.Count() >= 4; })) << "the held button repeats";
    QTest::mouseRelease(pUp, Qt::LeftButton);
    EXPECT_FALSE(m_pPanel->HoldTimerActive());
    Settle();
    ASSERT_GE(m_settled.size(), 4u);
    for (size_t i = 0; i + 1 < m_settled.size(); ++i)
        EXPECT_EQ(m_settled[i], "ptz DEV1 1 direct 1 step 4 stop 0") << i;
    EXPECT_EQ(m_settled.back(), "ptz DEV1 1 direct 1 step 4 stop 1") << "the release stops the camera";
}

TEST_F(PtzPanel, ACameraWithoutThePtzRightOrPictureKeepsTheControlsDisabled)
{
    m_cells.m_cells[0] = {kNoRight, 3};
    m_cells.m_cells[1] = {kSteerable, 2};
    m_cells.m_cells[2] = {kSteerable, 3};
    // A steerable cell comes first, so the panel is enabled and the refusal in the first row has
    // to switch it off.
    ASSERT_EQ(m_pPanel->OnClick(2, -1, -1, &m_cells), 0);
    EXPECT_TRUE(m_pPanel->isEnabled());
    struct Row {
        int nCell;
        const char* pszWhy;
    };
    const Row rows[] = {{0, "no PTZ right"}, {1, "no picture yet"}, {5, "no record"}};
    for (const Row& row : rows) {
        EXPECT_EQ(m_pPanel->OnClick(row.nCell, -1, -1, &m_cells), -1) << row.pszWhy;
        EXPECT_FALSE(m_pPanel->isEnabled()) << row.pszWhy;
        EXPECT_FALSE(Button("m_btnUp")->isEnabled()) << row.pszWhy;
        QTest::mousePress(Button("m_btnUp"), Qt::LeftButton);
        QTest::mouseRelease(Button("m_btnUp"), Qt::LeftButton);
        EXPECT_FALSE(m_pPanel->HoldTimerActive()) << row.pszWhy;
    }
    // The last row left cell 5 selected; the keyboard checks are about the camera without the
    // right, so it is selected again.
    m_pPanel->OnClick(0, -1, -1, &m_cells);
    EXPECT_EQ(m_pPanel->DoPtzCmd(0, 5, 5), -1) << "the keyboard may not steer it either";
    EXPECT_EQ(m_pPanel->DoPtzCmd(17, 0, 3), -1);
    // Command 17 opens the further functions when it is accepted, as the keyboard test shows; a
    // refused one must leave them closed.
    EXPECT_FALSE(m_pPanel->IsMoreFunVisible());
    Settle();
    // The text after the macro is evaluated only on failure, when the list has an entry, so
    // front() is never called on an empty one.
    EXPECT_TRUE(m_settled.empty()) << m_settled.front();
}

TEST_F(PtzPanel, KeyboardCommandsPressTheButtonsAndRunThePages)
{
    m_cells.m_cells[0] = {kSteerable, 3};
    ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
    QSignalSpy expanded(m_pPanel.get(), &GXM::QPtzCtrl::sgnMoreFunPanelExpand);
    // Right at speed 6, then its release.
    EXPECT_EQ(m_pPanel->DoPtzCmd(3, 6, 6), 0);
    EXPECT_EQ(m_pPanel->StepSlider()->value(), 6);
    EXPECT_TRUE(m_pPanel->HoldTimerActive());
    // The same command with -1 for both values is the release: it stops the hold timer and sends
    // the stop.
    EXPECT_EQ(m_pPanel->DoPtzCmd(3, -1, -1), 0);
    EXPECT_FALSE(m_pPanel->HoldTimerActive());
    EXPECT_EQ(m_pPanel->StepSlider()->value(), 6) << "a release leaves the speed";
    EXPECT_EQ(m_pPanel->GetPanelHeight(), 235);
    // Preset 7: the further functions open on the preset page.
    EXPECT_EQ(m_pPanel->DoPtzCmd(17, 0, 7), 0);
    EXPECT_TRUE(m_pPanel->IsMoreFunVisible());
    EXPECT_EQ(m_pPanel->GetPanelHeight(), 340);
    EXPECT_EQ(m_pPanel->FunctionCombo()->currentIndex(), 0);
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(expanded.count(), 1);
    EXPECT_TRUE(expanded.at(0).at(0).toBool());
    // Refusals a box tells of; nothing goes out for them.
    EXPECT_EQ(m_pPanel->DoPtzCmd(54, 0, 6), 0);
    // Both refusals return 0 like an accepted command, so only the box texts and the missing lines
    // at the server tell them apart. Track 6 lies outside 1 to 5.
    EXPECT_EQ(m_pPanel->DoPtzCmd(24, 0, 3), 0);
    EXPECT_EQ(m_boxes, (QStringList{"Track id is between 1 and 5!", "Can not find current cruise!"}));
    EXPECT_EQ(m_pPanel->FunctionCombo()->currentIndex(), 1) << "the cruise page";
    EXPECT_EQ(expanded.count(), 1) << "the area opens once";
    Settle();
    // The speed travels with every direction command (SetStep then the direction).
    EXPECT_EQ(m_settled,
              (std::vector<std::string>{"ptz DEV1 1 direct 4 step 6 stop 0",
                                        "ptz DEV1 1 direct 4 step 6 stop 1", "point DEV1 7 type 1"}));
}

TEST_F(PtzPanel, TheServersLossLocksTheControlsUntilItIsBack)
{
    m_cells.m_cells[0] = {kSteerable, 3};
    ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
    QTest::mousePress(Button("m_btnApertureUp"), Qt::LeftButton);
    EXPECT_TRUE(m_pPanel->HoldTimerActive());
    // The button is still held here, so it is the lock and not a release that has to end the
    // repeating.
    m_pPanel->OnCmsStateChanged(true);
    EXPECT_FALSE(m_pPanel->isEnabled());
    EXPECT_FALSE(m_pPanel->HoldTimerActive()) << "a locked panel stops repeating";
    m_pPanel->OnClick(0, -1, -1, &m_cells);
    EXPECT_FALSE(m_pPanel->isEnabled()) << "selecting the camera again does not unlock it";
    // No further OnClick follows: the panel has to enable itself again from the selection it
    // already has.
    m_pPanel->OnCmsStateChanged(false);
    EXPECT_TRUE(m_pPanel->isEnabled()) << "the selected camera is steerable again";
}

TEST(PtzPanelAlone, TheFurtherFunctionsToggleTheHeightAndDeviceRequestsNeedAComponent)
{
    GXM::QPtzCtrl panel;
    // click() does nothing on a disabled button, and no camera has been selected here to enable
    // the panel.
    panel.setEnabled(true);
    QSignalSpy expanded(&panel, &GXM::QPtzCtrl::sgnMoreFunPanelExpand);
    auto* pMore = panel.findChild<QPushButton*>("btnMoreFunEx");
    auto* pArrow = panel.findChild<QPushButton*>("btnMoreFun");
    ASSERT_NE(pMore, nullptr);
    ASSERT_NE(pArrow, nullptr);
    EXPECT_TRUE(pArrow->isChecked()) << "checked while the area is hidden";
    // Either button toggles the same area: this one opens it, from 235 to 340, and the arrow
    // closes it again. The arrow's check follows the area even when the other button was used.
    pMore->click();
    EXPECT_EQ(panel.GetPanelHeight(), 340);
    EXPECT_FALSE(pArrow->isChecked());
    pArrow->click();
    EXPECT_EQ(panel.GetPanelHeight(), 235);
    ASSERT_EQ(expanded.count(), 2);
    EXPECT_TRUE(expanded.at(0).at(0).toBool());
    EXPECT_FALSE(expanded.at(1).at(0).toBool());

    EXPECT_EQ(panel.DeviceReboot("DEV1", ""), -1);
    EXPECT_EQ(panel.GetDeviceInfo("DEV1", ""), -1);
    EXPECT_EQ(panel.DoPtzCmd(0, 4, 4), -1) << "no camera, no component";
    EXPECT_EQ(panel.SetPtzComponent(nullptr, nullptr), -1);
}

TEST(FishEyePad, PressAndReleaseSendTheButtonAndStepOnlyInMovableModes)
{
    GXM::QFishEyeCtrl pad;
    pad.show();
    std::vector<std::pair<int, int>> sent;
    QObject::connect(&pad, &GXM::QFishEyeCtrl::FisheyeControlCmd,
                     [&sent](GXM::Fisheye_FuncBtnType nButton, int nStep) {
                         // The button code is stored as a plain int so that the pairs can be
                         // compared with numbers.
                         sent.push_back({int(nButton), nStep});
                     });
    auto* pAdd = pad.findChild<QPushButton*>("m_btnAdd");
    ASSERT_NE(pAdd, nullptr);
    struct Row {
        int nDisplay;
        int nSubView;
        bool bEnabled;
    };
    // Display modes 2 and 3 can be moved, 6 and 0 cannot; for mode 4 the sub view decides, with 2
    // enabling the buttons and 1 not.
    const Row rows[] = {{2, 0, true},  {3, 0, true},  {4, 2, true},
                        {4, 1, false}, {6, 0, false}, {0, 0, false}};
    for (const Row& row : rows) {
        pad.SetFishEyeMode(3, row.nDisplay, row.nSubView);
        EXPECT_EQ(pAdd->isEnabled(), row.bEnabled) << row.nDisplay << "/" << row.nSubView;
    }
    // The last row left the buttons disabled, so a movable mode is set again before the press.
    pad.SetFishEyeMode(3, 2, 0);
    pad.StepSlider()->setValue(5);
    QTest::mousePress(pAdd, Qt::LeftButton);
    QTest::mouseRelease(pAdd, Qt::LeftButton);
    // The press sends the button's own code 4 and the release sends 8, both with the slider's step
    // of 5.
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{4, 5}, {8, 5}}));
    EXPECT_EQ(pad.GetPanelHeight(), 230);
}

}  // namespace
