// The PTZ panel with the real PTZ component and SDK: the client logs in to
// the platform simulator, which names a device server (DMS) played by a role
// simulator; the panel's buttons and keyboard commands must arrive there.
#include "PtzPanelFixture.h"

#include <algorithm>
#include <functional>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include "client/components/IOprLogHandleComponent.h"
#include "gui/common/QNotifyDlg.h"

namespace {

using namespace ptz_test;

TEST_F(PtzPanel, AHeldDirectionRepeatsUntilReleasedAndTheReleaseStops)
{
    // A cell is the camera's id and its state; 3 is the state in which a camera with the PTZ right
    // can be steered, 2 is not enough.
    m_cells.m_cells[0] = {kSteerable, 3};
    ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
    EXPECT_TRUE(m_pPanel->isEnabled());
    QPushButton* pUp = Button("m_btnUp");
    ASSERT_NE(pUp, nullptr);
    QTest::mousePress(pUp, Qt::LeftButton);
    EXPECT_TRUE(m_pPanel->HoldTimerActive());
    // The repeats come from a timer, so the wait has to let events run while the button is down.
    // Four commands cannot come from the press alone.
    ASSERT_TRUE(WaitFor([&] { return m_seen.Count() >= 4; })) << "the held button repeats";
    QTest::mouseRelease(pUp, Qt::LeftButton);
    EXPECT_FALSE(m_pPanel->HoldTimerActive());
    Settle();
    // Guards the loop and back() below, and shows that the repeats seen during the hold are in the
    // settled list too.
    ASSERT_GE(m_settled.size(), 4u);
    for (size_t i = 0; i + 1 < m_settled.size(); ++i)
        EXPECT_EQ(m_settled[i], "ptz DEV1 1 direct 1 step 4 stop 0") << i;
    // Only the very last command may carry stop 1; a repeat arriving after it would set the camera
    // moving again with nothing left to stop it.
    EXPECT_EQ(m_settled.back(), "ptz DEV1 1 direct 1 step 4 stop 1") << "the release stops the camera";
}

TEST_F(PtzPanel, AHoldEndedByALockOrAnotherSelectionStopsTheHeldCamera)
{
    struct Case {
        const char* pszWhy;
        const char* pszButton;
        std::function<void()> end;
        const char* pszStop;
    };
    // Each case holds another direction, so the expected stop also proves which hold was ended:
    // right is 4, down 2, left 3. A stop left over from an earlier case would not match.
    const Case cases[] = {
        {"the server is lost", "m_btnRight", [this] { m_pPanel->OnCmsStateChanged(true); },
         "ptz DEV1 1 direct 4 step 4 stop 1"},
        {"the panel is locked", "m_btnDown", [this] { m_pPanel->DisablePtzCtrl(true); },
         "ptz DEV1 1 direct 2 step 4 stop 1"},
        {"a cell without a steerable camera is selected", "m_btnLeft",
         [this] { m_pPanel->OnClick(1, -1, -1, &m_cells); }, "ptz DEV1 1 direct 3 step 4 stop 1"},
    };
    for (const Case& c : cases) {
        // The first case leaves the server lost, and while it is lost selecting a camera does not
        // enable the panel. Telling it back first lets the next case press its button.
        m_pPanel->OnCmsStateChanged(false);
        m_cells.m_cells[0] = {kSteerable, 3};
        m_cells.m_cells[1] = {kNoRight, 3};
        ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0) << c.pszWhy;
        // Takes out what earlier rounds and the selection have sent, so the count of stops below
        // covers this round alone.
        Sent();
        QPushButton* pButton = Button(c.pszButton);
        QTest::mousePress(pButton, Qt::LeftButton);
        // Checked before the hold is ended; otherwise a press that never started one would make
        // the later check for a stopped timer meaningless.
        ASSERT_TRUE(m_pPanel->HoldTimerActive()) << c.pszWhy;
        c.end();
        EXPECT_FALSE(m_pPanel->HoldTimerActive()) << c.pszWhy;
        // The release lands on a locked button, which sends nothing more.
        QTest::mouseRelease(pButton, Qt::LeftButton);
        const std::vector<std::string> sent = Sent();
        ASSERT_FALSE(sent.empty()) << c.pszWhy;
        EXPECT_EQ(sent.back(), c.pszStop) << c.pszWhy << ": the camera is not left moving";
        // One stop and no more: the lock or the selection sends it, and the release that follows
        // must not send a second.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(c.pszStop)), 1) << c.pszWhy;
    }
}

// The operation log as the panel writes it: camera and text of each entry.
class OprLogBook : public GXM::IOprLogHandleComponent {
public:
    int Init(RWSdk::IRWSDKEntity*) override { return 0; }
    void SetEnable(int) override {}
    int AddListener(GXM::IOprLogListener*, int) override { return 0; }
    int DeleteListener(GXM::IOprLogListener*) override { return 0; }
    int DeleteAllListener() override { return 0; }
    int UploadOprLog(int, int64_t, const char* pszCamera, const char* pszText, int) override
    {
        // One string per entry, camera, blank, text, so a test can compare the whole log at once.
        // Both pointers must be valid strings, as std::string is built from the first and the
        // second is appended to it.
        entries.push_back(std::string(pszCamera) + " " + pszText);
        return int(entries.size());
    }
    int GetOprTypeCount(int*) override { return 0; }
    int GetOprTypeInfo(int*, int) override { return 0; }
    int LockOprType() override { return 0; }
    int UnlockOprType() override { return 0; }
    int DetachComponent() override { return 0; }
    std::vector<std::string> entries;
};

// A hold ended by another selection logs its stop for the camera it stops.
TEST_F(PtzPanel, TheStopOfAHoldIsLoggedForTheHeldCamera)
{
    // Lives on the stack while the panel belongs to the fixture and outlasts the test body, which
    // is why the log is taken off the panel again at the end.
    OprLogBook book;
    // The same PTZ component is set once more, this time with a log; the panel accepts being given
    // a component while it already has one.
    ASSERT_EQ(m_pPanel->SetPtzComponent(m_ptz, &book), 0);
    m_cells.m_cells[0] = {kSteerable, 3};
    m_cells.m_cells[1] = {kNoRight, 3};
    ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
    QPushButton* pRight = Button("m_btnRight");
    QTest::mousePress(pRight, Qt::LeftButton);
    // The button is still down here. By the time the stop is written another camera is selected,
    // so the entry must use the id kept for the hold and not the current selection.
    m_pPanel->OnClick(1, -1, -1, &m_cells);
    QTest::mouseRelease(pRight, Qt::LeftButton);
    const std::string strHeld = kSteerable.toStdString();
    // Two entries in all: the repeats are not logged one by one, and the release after the
    // selection change adds no second stop.
    EXPECT_EQ(book.entries, (std::vector<std::string>{strHeld + " Ptz Direction Operation:start right",
                                                      strHeld + " Ptz Direction Operation:stop right"}));
    // Setting the component again with no log makes the panel forget the book before it is
    // destroyed at the end of this function.
    ASSERT_EQ(m_pPanel->SetPtzComponent(m_ptz, nullptr), 0);
}

TEST_F(PtzPanel, TheKeyboardsReleaseCodeStopsAHeldKey)
{
    m_cells.m_cells[0] = {kSteerable, 3};
    ASSERT_EQ(m_pPanel->OnClick(0, -1, -1, &m_cells), 0);
    Sent();
    // 3 is right and 6 the speed; a key held on the keyboard runs on the same hold timer as a
    // button held with the mouse.
    EXPECT_EQ(m_pPanel->DoPtzCmd(3, 6, 0), 0);
    ASSERT_TRUE(m_pPanel->HoldTimerActive());
    // 59 names no direction: it ends whatever is held, so the stop below has to carry the
    // direction 4 and the step 6 of the key that was pressed.
    EXPECT_EQ(m_pPanel->DoPtzCmd(59, -1, -1), 0);
    EXPECT_FALSE(m_pPanel->HoldTimerActive()) << "the key's release ends the repeats";
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "ptz DEV1 1 direct 4 step 6 stop 1");
    EXPECT_EQ(m_pPanel->DoPtzCmd(59, -1, -1), 0) << "a release with nothing held";
    // A release with nothing held is answered with 0 but must not send a stop, since there is no
    // direction it could belong to.
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(PtzPanel, ACameraWithoutThePtzRightOrPictureKeepsTheControlsDisabled)
{
    m_cells.m_cells[0] = {kNoRight, 3};
    m_cells.m_cells[1] = {kSteerable, 2};
    m_cells.m_cells[2] = {kSteerable, 3};
    // A steerable camera goes first so that the panel is enabled; otherwise the first refusal
    // would find it disabled already and prove nothing.
    ASSERT_EQ(m_pPanel->OnClick(2, -1, -1, &m_cells), 0);
    EXPECT_TRUE(m_pPanel->isEnabled());
    struct Row {
        int nCell;
        const char* pszWhy;
    };
    // Either lack is enough to refuse: cell 0 has a picture but not the right, cell 1 the right
    // but state 2. Cell 5 was never filled in and stands for an index without an entry.
    const Row rows[] = {{0, "no PTZ right"}, {1, "no picture yet"}, {5, "no record"}};
    for (const Row& row : rows) {
        EXPECT_EQ(m_pPanel->OnClick(row.nCell, -1, -1, &m_cells), -1) << row.pszWhy;
        EXPECT_FALSE(m_pPanel->isEnabled()) << row.pszWhy;
        EXPECT_FALSE(Button("m_btnUp")->isEnabled()) << row.pszWhy;
        // Qt gives a disabled button no press, so no hold may start; the release follows to leave
        // no mouse button down for the next row.
        QTest::mousePress(Button("m_btnUp"), Qt::LeftButton);
        QTest::mouseRelease(Button("m_btnUp"), Qt::LeftButton);
        EXPECT_FALSE(m_pPanel->HoldTimerActive()) << row.pszWhy;
    }
    // Selects the camera without the right again, because the last row ended on a cell without any
    // camera and the keyboard would be refused for that reason instead.
    m_pPanel->OnClick(0, -1, -1, &m_cells);
    EXPECT_EQ(m_pPanel->DoPtzCmd(0, 5, 5), -1) << "the keyboard may not steer it either";
    EXPECT_EQ(m_pPanel->DoPtzCmd(17, 0, 3), -1);
    // The refused preset command must not open the further functions either: the check comes
    // before the panel changes its look.
    EXPECT_FALSE(m_pPanel->IsMoreFunVisible());
    Settle();
    // front() is safe on an empty list here, as gtest evaluates the streamed message only when the
    // check fails, and then there is an entry.
    EXPECT_TRUE(m_settled.empty()) << m_settled.front();
}

TEST_F(PtzPanel, KeyboardCommandsPressTheButtonsAndRunThePages)
{
    TakeSteerableCamera();
    // Made before the first command so that it counts every opening of the area from the start.
    QSignalSpy expanded(m_pPanel.get(), &GXM::QPtzCtrl::sgnMoreFunPanelExpand);
    // Right at speed 6, then its release.
    EXPECT_EQ(m_pPanel->DoPtzCmd(3, 6, 6), 0);
    EXPECT_EQ(m_pPanel->StepSlider()->value(), 6);
    EXPECT_TRUE(m_pPanel->HoldTimerActive());
    // The same command with -1 for both values is the key's release. The -1 must not reach the
    // slider as a speed, so it still shows 6 afterwards.
    EXPECT_EQ(m_pPanel->DoPtzCmd(3, -1, -1), 0);
    EXPECT_FALSE(m_pPanel->HoldTimerActive());
    EXPECT_EQ(m_pPanel->StepSlider()->value(), 6) << "a release leaves the speed";
    // 235 is the height with the further functions hidden and 340 with them shown; a direction
    // command leaves them hidden.
    EXPECT_EQ(m_pPanel->GetPanelHeight(), 235);
    // Preset 7: the further functions open on the preset page.
    EXPECT_EQ(m_pPanel->DoPtzCmd(17, 0, 7), 0);
    EXPECT_TRUE(m_pPanel->IsMoreFunVisible());
    EXPECT_EQ(m_pPanel->GetPanelHeight(), 340);
    EXPECT_EQ(m_pPanel->FunctionCombo()->currentIndex(), 0);
    ASSERT_EQ(expanded.count(), 1);
    EXPECT_TRUE(expanded.at(0).at(0).toBool());
    // Refusals a box tells of; nothing goes out for them.
    EXPECT_EQ(m_pPanel->DoPtzCmd(54, 0, 6), 0);
    EXPECT_EQ(m_pPanel->DoPtzCmd(24, 0, 3), 0);
    EXPECT_EQ(m_boxes, (QStringList{"Track id is between 1 and 5!", "Can not find current cruise!"}));
    // The page is changed even though the command was refused, so the operator sees where the
    // cruise would be set.
    EXPECT_EQ(m_pPanel->FunctionCombo()->currentIndex(), 1) << "the cruise page";
    // The cruise page was shown in an area that was already open; the signal tells a change of the
    // area and not a change of page.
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
    // The lock comes while the iris button is held, so it has to end the hold itself; a disabled
    // button cannot be relied on to report its release.
    m_pPanel->OnCmsStateChanged(true);
    EXPECT_FALSE(m_pPanel->isEnabled());
    EXPECT_FALSE(m_pPanel->HoldTimerActive()) << "a locked panel stops repeating";
    // The camera is steerable as before, so only the remembered loss of the server can keep the
    // panel disabled here.
    m_pPanel->OnClick(0, -1, -1, &m_cells);
    EXPECT_FALSE(m_pPanel->isEnabled()) << "selecting the camera again does not unlock it";
    // No new selection is made: the panel keeps the selected camera through the loss and enables
    // itself for it.
    m_pPanel->OnCmsStateChanged(false);
    EXPECT_TRUE(m_pPanel->isEnabled()) << "the selected camera is steerable again";
}

TEST(PtzPanelAlone, TheFurtherFunctionsToggleTheHeightAndDeviceRequestsNeedAComponent)
{
    GXM::QPtzCtrl panel;
    // No camera is selected that could enable the panel, and click() does nothing on a disabled
    // button.
    panel.setEnabled(true);
    QSignalSpy expanded(&panel, &GXM::QPtzCtrl::sgnMoreFunPanelExpand);
    auto* pMore = panel.findChild<QPushButton*>("btnMoreFunEx");
    auto* pArrow = panel.findChild<QPushButton*>("btnMoreFun");
    ASSERT_NE(pMore, nullptr);
    ASSERT_NE(pArrow, nullptr);
    // The arrow's checked state runs against the area's: checked is hidden, unchecked is shown.
    EXPECT_TRUE(pArrow->isChecked()) << "checked while the area is hidden";
    pMore->click();
    EXPECT_EQ(panel.GetPanelHeight(), 340);
    EXPECT_FALSE(pArrow->isChecked());
    // Opened with one button and closed with the other: both act on one shared state, so the arrow
    // follows a click on the other button.
    pArrow->click();
    EXPECT_EQ(panel.GetPanelHeight(), 235);
    ASSERT_EQ(expanded.count(), 2);
    EXPECT_TRUE(expanded.at(0).at(0).toBool());
    EXPECT_FALSE(expanded.at(1).at(0).toBool());

    // Both requests fail with -1 without a component, so neither is pending when the answers below
    // arrive.
    EXPECT_EQ(panel.DeviceReboot("DEV1", ""), -1);
    EXPECT_EQ(panel.GetDeviceInfo("DEV1", ""), -1);
    // Answers nobody asked for are not handed on.
    int nHandedOn = 0;
    QObject::connect(&panel, &GXM::QPtzCtrl::sgnDealDeviceOperationResult, [&nHandedOn] { ++nHandedOn; });
    QObject::connect(&panel, &GXM::QPtzCtrl::sgnDeviceInfo, [&nHandedOn] { ++nHandedOn; });
    QObject::connect(&panel, &GXM::QPtzCtrl::sgnDeviceStatusInfo, [&nHandedOn] { ++nHandedOn; });
    // The answers are handed straight to the panel's own slots. With no request pending it must
    // swallow all three, though the first reports success with a well-formed call.
    panel.OnDealDeviceOperationResult(1, 0);
    panel.OnShowDeviceInfo(GXM::DeviceInfoMsg_s{}, 0);
    panel.OnShowDeviceStatusInfo(GXM::DeviceStatusInfoMsg_s{}, 0);
    EXPECT_EQ(nHandedOn, 0);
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
                         sent.push_back({int(nButton), nStep});
                     });
    auto* pAdd = pad.findChild<QPushButton*>("m_btnAdd");
    ASSERT_NE(pAdd, nullptr);
    struct Row {
        int nDisplay;
        int nSubView;
        bool bEnabled;
    };
    // Display 4 is the one whose answer depends on the sub view: 2 can be moved, 1 cannot. The
    // other displays are tried with sub view 0 only.
    const Row rows[] = {{2, 0, true},  {3, 0, true},  {4, 2, true},
                        {4, 1, false}, {6, 0, false}, {0, 0, false}};
    for (const Row& row : rows) {
        pad.SetFishEyeMode(3, row.nDisplay, row.nSubView);
        EXPECT_EQ(pAdd->isEnabled(), row.bEnabled) << row.nDisplay << "/" << row.nSubView;
    }
    // The last row left the pad disabled, so a movable mode is set again before the presses.
    pad.SetFishEyeMode(3, 2, 0);
    pad.StepSlider()->setValue(5);
    QTest::mousePress(pAdd, Qt::LeftButton);
    QTest::mouseRelease(pAdd, Qt::LeftButton);
    // The press sends the button's own code and the release 8, whichever button it was; both carry
    // the step, so {4, 5} is followed by {8, 5}.
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{4, 5}, {8, 5}}));
    EXPECT_EQ(pad.GetPanelHeight(), 230);

    // Every button with its code, at both ends of the step.
    const struct {
        const char* pszName;
        int nCode;
    } buttons[] = {{"m_btnUp", 0},  {"m_btnDown", 1}, {"m_btnLeft", 2}, {"m_btnRight", 3},
                   {"m_btnAdd", 4}, {"m_btnDec", 5},  {"m_btnS", 6},    {"m_btnN", 7}};
    // 1 and 8 are the two ends of the step. The loop also runs the release code against all eight
    // buttons, where 8 must stay distinct from their codes 0 to 7.
    for (int nStep : {1, 8}) {
        pad.StepSlider()->setValue(nStep);
        for (const auto& button : buttons) {
            auto* pButton = pad.findChild<QPushButton*>(button.pszName);
            ASSERT_NE(pButton, nullptr) << button.pszName;
            // The buttons carry no text, so the tooltip is the only wording that tells an operator
            // what they do.
            EXPECT_TRUE(pButton->text().isEmpty());
            EXPECT_FALSE(pButton->toolTip().isEmpty());
            sent.clear();
            QTest::mousePress(pButton, Qt::LeftButton);
            QTest::mouseRelease(pButton, Qt::LeftButton);
            EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{button.nCode, nStep}, {8, nStep}}))
                << button.pszName;
        }
    }
    // The directions sit on the round pad at their places.
    EXPECT_EQ(pad.findChild<QPushButton*>("m_btnUp")->geometry(), QRect(52, 15, 20, 18));
    EXPECT_EQ(pad.findChild<QPushButton*>("m_btnRight")->geometry(), QRect(97, 55, 20, 18));
    // QPixmap::save() creates no directories, so the folder has to exist first. The picture is for
    // looking at; no check depends on it.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pad.grab().save(QString(KVA_ARTEFACT_DIR) + "/fish-eye-pad.png");
    // Display 5 is not in the table above; it is one more mode without movement, and the step
    // slider's value makes no difference to it.
    pad.SetFishEyeMode(3, 5, 0);
    sent.clear();
    QTest::mousePress(pAdd, Qt::LeftButton);
    QTest::mouseRelease(pAdd, Qt::LeftButton);
    EXPECT_TRUE(sent.empty()) << "a disabled pad sends nothing";
}

TEST(FishEyePad, FailedResultsAreToldOnceEachAndTheComponentIsKeptOrReleasedSafely)
{
    GXM::QFishEyeCtrl pad;
    auto pServices = std::make_shared<GXM::QProgramPageServices>();
    // Attached before any result arrives, because the failure notices are shown through these
    // services and read back from them.
    GXM::AttachPageServices(&pad, pServices);
    pad.OnFishEyeControlResult(true, "ignored");
    pad.OnFishEyeSetInfoResult(true, "ignored");
    // The notice window is made only when there is something to tell, so null here means that
    // neither success, even with a text, reached it.
    EXPECT_EQ(pServices->NoticeWindow(), nullptr) << "a success shows nothing";
    pad.OnFishEyeControlResult(false, "device text");
    GXM::QNotifyDlg* pNotice = pServices->NoticeWindow();
    ASSERT_NE(pNotice, nullptr);
    EXPECT_TRUE(pNotice->isVisible());
    // Taken as a base instead of a fixed number, so the checks below do not depend on whether the
    // notice being shown counts as queued.
    const int nQueued = pNotice->QueuedCount();
    pad.OnFishEyeControlResult(false, "device text");
    EXPECT_EQ(pNotice->QueuedCount(), nQueued) << "the same text waits once";
    pad.OnFishEyeSetInfoResult(false, "other");
    // A failure of the other kind is a different notice and does queue, so the duplicate check
    // compares the notices and does not merely allow one at a time.
    EXPECT_EQ(pNotice->QueuedCount(), nQueued + 1);
    EXPECT_FALSE(pNotice->CurrentText().contains("device text")) << "the device's text is not shown";
    EXPECT_EQ(pad.SetPtzComponent(nullptr), -1);
    EXPECT_EQ(pad.ReleasePtzComponent(), 0);
    // Releasing with nothing attached is no error, and neither is doing it again, so clean-up code
    // may call it without asking first.
    EXPECT_EQ(pad.ReleasePtzComponent(), 0);
}

}  // namespace
