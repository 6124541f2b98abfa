// The PTZ panel's function choices and assistant pages (light, wiper, auto
// rotation, infrared, the PTZ menu and assistant point dialogs) and the focus
// pad, against the platform simulator's device server.
#include "PtzPanelFixture.h"

#include "gui/common/ptz/QAssistantCmdDlg.h"
#include "gui/common/ptz/QCruiseSetDlg.h"
#include "gui/common/ptz/QFocusControlCtrl.h"
#include "gui/common/ptz/QPtzAssisFuncDlg.h"
#include "gui/common/ptz/QPtzMenuDlg.h"
#include "platformsim/PtzCameraRelay.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

namespace {

using namespace ptz_test;

using Lines = std::vector<std::string>;

class PtzAssist : public PtzPanel {
protected:
    // Finds a button by its object name at any depth below the panel, not a page of the stacked
    // widget; findChild() gives null when no QPushButton has that name.
    QPushButton* Page(const char* pszName) { return m_pPanel->findChild<QPushButton*>(pszName); }
};

TEST_F(PtzAssist, EachChoiceShowsItsPageAndTheLineScanPagesShowTheCamerasState)
{
    TakeSteerableCamera();
    struct Row {
        const char* pszTitle;
        const char* pszPage;
    };
    // The rows stand in the order of the combo box, so the index i is at once the row, the item's
    // data and the choice made; a function inserted in the middle shifts the numbers 8 and 9 used
    // further down as well.
    const Row rows[] = {
        {"prepoint", "pgPrePoint"},   {"cruise", "pgCruise"},
        {"ptzMenu", "pgPtzmenu"},     {"light", "pgLight"},
        {"rainBrush", "pgRainbrush"}, {"AutoRotate", "pgAutorotate"},
        {"AssistOne", "pgAssistone"}, {"Infrared", "pgInfrared"},
        {"line scan", "pgLinescan"},  {"cruise trace", "pgCruisetrace"},
    };
    QComboBox* pCombo = m_pPanel->FunctionCombo();
    // Has to be an ASSERT: the loop below runs to the combo's own count and indexes rows with it,
    // so a longer combo would read past the array.
    ASSERT_EQ(pCombo->count(), int(sizeof(rows) / sizeof(rows[0])));
    // Eleven pages against ten choices, so a page's index in the stack cannot be taken for the
    // choice's index; the loop therefore compares object names.
    EXPECT_EQ(m_pPanel->FunctionPages()->count(), 11) << "the second assistant page has no choice";
    EXPECT_EQ(m_pPanel->FunctionPages()->currentWidget()->objectName(), "pgPrePoint");
    for (int i = 0; i < pCombo->count(); ++i) {
        EXPECT_EQ(pCombo->itemText(i), rows[i].pszTitle);
        EXPECT_EQ(pCombo->itemData(i).toInt(), i);
        pCombo->setCurrentIndex(i);
        EXPECT_EQ(m_pPanel->FunctionPages()->currentWidget()->objectName(), rows[i].pszPage) << i;
    }

    // A scan started, then another page and the scan page again: its button still says it runs.
    pCombo->setCurrentIndex(8);
    // Index 8 is the line scan row and 9 the cruise trace row. The button is looked at only after
    // the detour through 9, because showing the page again is the moment when its state could be
    // lost.
    m_pPanel->LineScanTrack()->ScanButton()->click();
    pCombo->setCurrentIndex(9);
    pCombo->setCurrentIndex(8);
    EXPECT_TRUE(m_pPanel->LineScanTrack()->ScanButton()->isChecked());
    // Two cruise dialogs asked for in a row leave one.
    m_pPanel->CreateCruiseSetDlg();
    m_pPanel->CreateCruiseSetDlg();
    // An object handed to deleteLater() stays among its parent's children until its DeferredDelete
    // event is delivered. No event loop runs between the two calls and the count, so these events
    // are pushed through here; otherwise a replaced dialog could still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_pPanel->findChildren<GXM::QCruiseSetDlg*>().size(), 1);
}

TEST_F(PtzAssist, TheAssistantButtonsSwitchTheCamerasFunctionsAndSayWhatTheyDo)
{
    TakeSteerableCamera();
    // The result is dropped on purpose: it takes away what selecting the camera has sent, so the
    // first row compares its own command only.
    Sent();
    struct Row {
        const char* pszButton;
        Lines sent;
        bool bChecked;
        const char* pszToolTip;
    };
    // The rows build on one another: a button's second row is the click that switches off what its
    // first row switched on. Light uses one command for both, 19 with a last value of 0 for on and
    // 1 for off, while rotation (39 and 40) and infrared (21 and 22) change the command itself.
    // The wiper has one row and so stays on for the keyboard part below. The tooltip names what
    // the next click does, hence "Stop" on a checked button.
    const Row rows[] = {
        {"m_btnLight", {Ptz(19, 0, 0)}, true, "Stop"},
        {"m_btnLight", {Ptz(19, 0, 1)}, false, "Start"},
        {"m_btnRainBrush", {Ptz(20, 0, 0)}, true, "Stop"},
        {"m_btnAutoRotate", {Ptz(39, 255, 0)}, true, "Stop"},
        {"m_btnAutoRotate", {Ptz(40, 255, 0)}, false, "Start"},
        {"m_btnInfrared", {Ptz(21, 0, 0)}, true, "Stop"},
        {"m_btnInfrared", {Ptz(22, 0, 1)}, false, "Start"},
    };
    for (const Row& row : rows) {
        QPushButton* pButton = Page(row.pszButton);
        ASSERT_NE(pButton, nullptr) << row.pszButton;
        pButton->click();
        EXPECT_EQ(Sent(), row.sent) << row.pszButton;
        EXPECT_EQ(pButton->isChecked(), row.bChecked) << row.pszButton;
        EXPECT_EQ(pButton->toolTip(), row.pszToolTip) << row.pszButton;
    }
    // The last rotation row left it off, so this click starts it again and gives ClearAutoRotate()
    // something to clear.
    Page("m_btnAutoRotate")->click();
    EXPECT_EQ(Page("m_btnAutoRotate")->text(), "Close");
    // A direction ends the rotation: the button follows the camera's record.
    m_pPanel->ClearAutoRotate();
    EXPECT_FALSE(Page("m_btnAutoRotate")->isChecked());
    EXPECT_EQ(Page("m_btnAutoRotate")->toolTip(), "Start");
    // Throws away the command of the rotation started above, so that the keyboard commands are
    // compared alone.
    Sent();

    // Keyboard: 34 with 1 switches the light on, 35 with 7 sends the wiper's state again, 38 does nothing.
    EXPECT_EQ(m_pPanel->DoPtzCmd(34, 0, 1), 0);
    // The wiper is still on from its single row in the table, so its state goes out as Ptz(20, 0,
    // 0), the same line as its click gave; the 7 does not show up in it.
    EXPECT_EQ(m_pPanel->DoPtzCmd(35, 0, 7), 0);
    EXPECT_EQ(m_pPanel->DoPtzCmd(38, 0, 1), 0);
    EXPECT_EQ(Sent(), (Lines{Ptz(19, 0, 0), Ptz(20, 0, 0)}));
    // 38 returns 0 and sends nothing, yet its page is the one in front: choosing the page and
    // sending the command are separate effects.
    EXPECT_EQ(m_pPanel->FunctionPages()->currentWidget()->objectName(), "pgInfrared");

    // A camera that may not be steered greys the buttons but the rotation's.
    m_cells.m_cells[1] = {kNoRight, 3};
    m_pPanel->OnClick(1, -1, -1, &m_cells);
    // Selecting a camera without the right disables the whole panel, and a Qt child reports itself
    // disabled whenever its parent is. The panel is enabled by hand so that isEnabled() shows each
    // button's own flag, which is where the rotation button differs.
    m_pPanel->setEnabled(true);
    EXPECT_FALSE(Page("m_btnLight")->isEnabled());
    EXPECT_FALSE(Page("m_btnPtzMenu")->isEnabled());
    EXPECT_TRUE(Page("m_btnAutoRotate")->isEnabled());
}

TEST_F(PtzAssist, TheMenuDialogOpensMovesAndClosesTheCamerasMenu)
{
    TakeSteerableCamera();
    Sent();
    GXM::QPtzMenuDlg* pDlg = m_pPanel->GetPtzMenuDlg();
    // The same pointer has to come back, since the open or closed state of the camera's menu is
    // kept in the dialog and is read again after it has been hidden.
    ASSERT_EQ(pDlg, m_pPanel->GetPtzMenuDlg()) << "made once";
    EXPECT_TRUE(pDlg->isHidden());
    auto* pOpen = pDlg->findChild<QPushButton*>("m_btnPtzMenuOpen");
    ASSERT_NE(pOpen, nullptr);

    // Keyboard moves need the menu open; 45 opens it.
    EXPECT_EQ(m_pPanel->DoPtzCmd(42, 0, 0), 0);
    // 42 is answered with 0 and brings the menu page to the front although nothing is sent, so the
    // return value alone does not tell whether a command went out.
    EXPECT_EQ(Sent(), Lines{});
    EXPECT_EQ(m_pPanel->FunctionPages()->currentWidget()->objectName(), "pgPtzmenu");

    // The menu button of the page runs the dialog; it is answered while it runs.
    QTimer::singleShot(0, pDlg, [&] {
        pOpen->click();
        EXPECT_EQ(pOpen->text(), "Close Ptz Menu");
        for (const char* pszButton : {"m_btnPtzMenuUp", "m_btnPtzMenuDown", "m_btnPtzMenuLeft",
                                      "m_btnPtzMenuRight", "m_btnPtzMenuEnter"})
            pDlg->findChild<QPushButton*>(pszButton)->click();
        // Must come last in the lambda: Escape ends the dialog's run, and without something that
        // ends it the click that started it would never return.
        QTest::keyClick(pDlg, Qt::Key_Escape);
    });
    // This click returns only when the dialog is closed again. The timer is therefore armed before
    // it, and its lambda runs from the event loop inside the dialog.
    Page("m_btnPtzMenu")->click();
    EXPECT_FALSE(pDlg->isVisible()) << "Escape closes it as any dialog";
    EXPECT_TRUE(pDlg->IsMenuOpen()) << "the camera's menu stays as it was";
    EXPECT_EQ(pDlg->windowTitle(), "QPtzMenuDlg");
    // Six lines for seven actions: 54 opens the menu, 58 to 61 are up, down, left and right, 56 is
    // enter, and Escape adds nothing.
    EXPECT_EQ(Sent(), (Lines{Ptz(54, 255, 0), Ptz(58, 255, 0), Ptz(59, 255, 0), Ptz(60, 255, 0),
                             Ptz(61, 255, 0), Ptz(56, 255, 0)}));
    // Cancel closes the camera's menu first.
    QTimer::singleShot(0, pDlg, [&] { pDlg->findChild<QPushButton*>("m_btnPtzMenuCanCle")->click(); });
    // The camera's menu is still open from the first run, so Cancel has something to close and
    // sends exactly one 55.
    Page("m_btnPtzMenu")->click();
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_FALSE(pDlg->IsMenuOpen());
    EXPECT_EQ(pOpen->text(), "Open Ptz Menu");
    EXPECT_EQ(Sent(), (Lines{Ptz(55, 255, 0)}));

    // Cancel with the menu closed sends nothing; 45 twice opens and closes it.
    pDlg->OnBnClickedBtnCancel();
    // From a closed menu, 45 sends 54, 43 sends 59 for down, and 46 sends 55. The cancel just
    // before adds no line, as the list compared below shows.
    EXPECT_EQ(m_pPanel->DoPtzCmd(45, 0, 0), 0);
    EXPECT_EQ(m_pPanel->DoPtzCmd(43, 0, 0), 0);
    EXPECT_EQ(m_pPanel->DoPtzCmd(46, 0, 0), 0);
    EXPECT_EQ(Sent(), (Lines{Ptz(54, 255, 0), Ptz(59, 255, 0), Ptz(55, 255, 0)}));
}

TEST_F(PtzAssist, TheAssistantPointDialogTogglesThePointTypedReturnActsAndEscapeDoesNot)
{
    TakeSteerableCamera();
    Sent();
    GXM::QAssistantCmdDlg* pDlg = m_pPanel->GetAssistantCmdDlg();
    // The caption before any toggle is spelled differently from the two the toggle sets, so it is
    // checked here, before the dialog is used.
    EXPECT_EQ(pDlg->ToggleButton()->text(), "open assitantpoint");
    QTimer::singleShot(0, pDlg, [&] {
        struct Row {
            const char* pszText;
            int nKey;
            const char* pszButton;
        };
        // The point's state carries from row to row. Return with 7 opens point 7 (52, 7), Return
        // again closes it (53, 7), and "abc" is no number and opens point 0 (52, 0). The last two
        // rows expect the caption to stay as it was.
        const Row rows[] = {
            {"7", Qt::Key_Return, "Close Assist Point"},
            {"7", Qt::Key_Return, "Open Assist Point"},
            {"abc", Qt::Key_Return, "Close Assist Point"},
            {"abc", Qt::Key_Enter, "Close Assist Point"},  // the keypad's Enter does nothing
            {"abc", Qt::Key_Escape, "Close Assist Point"},
        };
        for (const Row& row : rows) {
            pDlg->NumberEdit()->setText(row.pszText);
            // The key goes to the number field, where an operator's focus would be, so both the
            // field and the dialog get their chance to react to it.
            QTest::keyClick(pDlg->NumberEdit(), Qt::Key(row.nKey));
            EXPECT_EQ(pDlg->ToggleButton()->text(), row.pszButton) << row.pszText;
            EXPECT_TRUE(pDlg->isVisible());
        }
        // The dialog outlives all five keys, Escape included, so this button is what ends its run
        // and lets the click below return.
        pDlg->findChild<QPushButton*>("m_btnCancle")->click();
    });
    Page("m_btnAssistOne")->click();
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_TRUE(pDlg->IsPointOpen()) << "closing the dialog leaves the point as it was";
    // Three commands for five keys: the keypad's Enter and Escape sent nothing, and neither did
    // closing the dialog with point 0 still open.
    EXPECT_EQ(Sent(), (Lines{Ptz(52, 7, 0), Ptz(53, 7, 0), Ptz(52, 0, 0)}));
}

TEST_F(PtzAssist, TheMouseSwitchAndThe3DSwitchExcludeEachOtherAndTheCamerasVideoEndForgetsBoth)
{
    TakeSteerableCamera();
    // Of the signal's arguments the test reads the first, the mode code (1 and 2 for 3D on and
    // off, 3 and 4 for mouse on and off), and the third, the camera's id.
    QSignalSpy modes(m_pPanel.get(), &GXM::QPtzCtrl::sgnPtzStatusEx);
    auto* p3D = m_pPanel->findChild<QCheckBox*>("m_btnCenter");
    auto* pMouse = m_pPanel->findChild<QCheckBox*>("m_btnMouse");
    ASSERT_TRUE(p3D != nullptr && pMouse != nullptr);
    struct Row {
        QCheckBox* pClicked;
        int nCode;  // the one code told for the click
        bool b3D;
        bool bMouse;
    };
    // The order matters, since a row starts from the switches the row before it left. The last row
    // leaves the mouse on and 3D off, which the camera change below relies on.
    const Row rows[] = {
        {p3D, 1, true, false},     // 3D on
        {pMouse, 3, false, true},  // mouse on switches 3D off without a code 2
        {p3D, 1, true, false},     // and back
        {p3D, 2, false, false},    // 3D off
        {pMouse, 3, false, true},
    };
    for (const Row& row : rows) {
        modes.clear();
        row.pClicked->click();
        // Exactly one signal: unchecking the other box from code must not announce itself, or a
        // listener would get two codes for one click.
        ASSERT_EQ(modes.count(), 1) << row.nCode;
        EXPECT_EQ(modes.at(0).at(0).toInt(), row.nCode);
        EXPECT_EQ(modes.at(0).at(2).toString(), kSteerable);
        EXPECT_EQ(m_pPanel->Is3DOn(), row.b3D) << row.nCode;
        EXPECT_EQ(m_pPanel->IsMouseSimulationOn(), row.bMouse) << row.nCode;
        EXPECT_EQ(p3D->isChecked(), row.b3D);
        EXPECT_EQ(pMouse->isChecked(), row.bMouse);
    }
    // Another camera and back: the camera's mouse mode returns with it.
    m_cells.m_cells[1] = {kNoRight, 3};
    m_pPanel->OnClick(1, -1, -1, &m_cells);
    TakeSteerableCamera();
    EXPECT_TRUE(pMouse->isChecked());
    // Its video ends: both modes are told off and forgotten.
    modes.clear();
    m_pPanel->OnRealStreamResult(kSteerable, 0, 1);
    // Code 2 is told although 3D was already off after the last row; a listener must accept an
    // "off" for a mode that is not on. 2 comes before 4.
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes.at(0).at(0).toInt(), 2);
    EXPECT_EQ(modes.at(1).at(0).toInt(), 4);
    EXPECT_FALSE(pMouse->isChecked());
}

TEST_F(PtzAssist, TheStepShowsAboveTheSliderWhileItChangesAndGoesWhenThePointerLeaves)
{
    TakeSteerableCamera();
    QLabel* pTip = m_pPanel->StepTip();
    EXPECT_FALSE(pTip->isVisible());
    // QSlider signals a value only when it changes, so 6 has to differ from the value the slider
    // already has or the tip would not appear.
    m_pPanel->StepSlider()->setValue(6);
    EXPECT_TRUE(pTip->isVisible());
    EXPECT_EQ(pTip->text(), "6");
    EXPECT_EQ(pTip->size(), QSize(16, 16));
    // The tip is a child of the panel and the slider may sit deeper, so the slider's top is mapped
    // to the panel first. The tip is 16 high and ends where the slider begins: a slider at y 200
    // puts it at 184.
    EXPECT_EQ(pTip->y(), m_pPanel->StepSlider()->mapTo(m_pPanel.get(), QPoint(0, 0)).y() - 16);
    // The event is sent by hand, so the result does not depend on where the real pointer is.
    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(m_pPanel->StepSlider(), &leave);
    EXPECT_FALSE(pTip->isVisible());
    EXPECT_EQ(pTip->size(), QSize(0, 0));
}

class FocusPad : public PtzPanel {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp() only leaves that function; the macro makes this
        // one stop too, before the server and the PTZ component are used.
        ASSERT_NO_FATAL_FAILURE(PtzPanel::SetUp());
        m_relay.InstallLens(m_dms);
        m_pPad.reset(new GXM::QFocusControlCtrl);
        ASSERT_EQ(m_pPad->SetPtzComponent(m_ptz, 0), 0);
        m_pPad->show();
    }
    void TearDown() override
    {
        // SetUp() may have stopped before the pad was made. The pad lets go of the component and
        // is destroyed before the base TearDown() runs, because it uses what the base fixture
        // holds.
        if (m_pPad)
            m_pPad->ReleasePtzComponent();
        m_pPad.reset();
        PtzPanel::TearDown();
    }
    QPushButton* Button(const char* pszName) { return m_pPad->findChild<QPushButton*>(pszName); }

    platformsim::PtzCameraRelay m_relay;
    std::unique_ptr<GXM::QFocusControlCtrl> m_pPad;
};

TEST_F(FocusPad, AStepWrapsTheLensWaitsUntilTheCameraSaysItIsThereAndAnotherCameraEndsTheWait)
{
    m_pPad->SetCameraId(kSteerable.toUtf8().constData());
    struct Row {
        const char* pszButton;
        int nZoomBefore;
        int nFocusBefore;
        int nZoom;  // what the camera then tells, in hundredths (auto focus keeps its zoom)
        int nFocus;
    };
    // Zoom wraps at both ends: up from 100 gives 0, down from 0 gives 100. Focus goes from 95 up
    // to 100 and stops there, but wraps from 0 down to 100. For auto focus the slider is put at 60
    // yet 30 comes back, the zoom the camera had from the row before, as the blocked slider never
    // told it of the 60.
    const Row rows[] = {
        {"m_btnZoomAdd", 100, 40, 0, 40},   {"m_btnZoomDec", 0, 40, 100, 40},
        {"m_btnFocusAdd", 30, 95, 30, 100}, {"m_btnFocusDec", 30, 0, 30, 100},
        {"m_btnAutoFocus", 60, 10, 30, 50}, {"m_btnRest", 60, 10, 0, 0},
    };
    for (const Row& row : rows) {
        {
            // Without the blockers setValue() would count as a move by hand and start a wait of
            // its own, as the slider does after the loop. They end with this inner scope, so the
            // sliders signal again before the click.
            const QSignalBlocker zoom(m_pPad->ZoomSlider());
            const QSignalBlocker focus(m_pPad->FocusSlider());
            m_pPad->ZoomSlider()->setValue(row.nZoomBefore);
            m_pPad->FocusSlider()->setValue(row.nFocusBefore);
        }
        Button(row.pszButton)->click();
        EXPECT_TRUE(m_pPad->IsBusy()) << row.pszButton;
        EXPECT_FALSE(Button("m_btnZoomAdd")->isEnabled()) << "the buttons wait for the lens";
        // The live view asks at once; the poll would after 5 s.
        m_pPad->QueryFocusStatus();
        // The answer travels through the simulated server, so the end of the wait is polled for;
        // the sliders may be read only after it.
        ASSERT_TRUE(WaitFor([&] { return !m_pPad->IsBusy(); })) << row.pszButton;
        EXPECT_EQ(m_pPad->ZoomSlider()->value(), row.nZoom) << row.pszButton;
        EXPECT_EQ(m_pPad->FocusSlider()->value(), row.nFocus) << row.pszButton;
        EXPECT_TRUE(Button("m_btnZoomAdd")->isEnabled());
    }

    // A slider moved by hand waits the same; another camera ends the wait at once.
    m_pPad->ZoomSlider()->setValue(20);
    EXPECT_TRUE(m_pPad->IsBusy());
    m_pPad->SetCameraId(kSteerable.toUtf8().constData());
    EXPECT_TRUE(m_pPad->IsBusy()) << "the same camera keeps the wait";
    m_pPad->SetCameraId(kNoRight.toUtf8().constData());
    EXPECT_FALSE(m_pPad->IsBusy());
    EXPECT_TRUE(Button("m_btnRest")->isEnabled());
    // An id past 63 characters is cut there.
    const std::string strLong(70, 'C');
    m_pPad->SetCameraId(strLong.c_str());
    EXPECT_EQ(m_pPad->ChannelId(), QString(63, 'C'));
}

// The camera's float times 100, truncated: a zoom set to 57 comes back as 0.57, just under it, and shows 56.
TEST_F(FocusPad, AToldPositionShowsItsHundredthsTruncated)
{
    m_pPad->SetCameraId(kSteerable.toUtf8().constData());
    // 0.29 as a float also lies just below its decimal value, so 29 shows as 28, while 0.5 and 1.0
    // are exact in binary and come back whole. Each value set differs from the one shown by the
    // row before, since an unchanged slider would start no wait.
    const std::pair<int, int> rows[] = {{57, 56}, {29, 28}, {50, 50}, {100, 100}};
    for (const auto& [nSet, nShown] : rows) {
        m_pPad->ZoomSlider()->setValue(nSet);
        EXPECT_TRUE(m_pPad->IsBusy()) << nSet;
        m_pPad->QueryFocusStatus();
        ASSERT_TRUE(WaitFor([&] { return !m_pPad->IsBusy(); })) << nSet;
        EXPECT_EQ(m_pPad->ZoomSlider()->value(), nShown) << nSet;
    }
}

}  // namespace
