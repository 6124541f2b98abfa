// The demo site's PTZ camera on the live-view page: the client logs in to the
// platform simulator holding the demo organisation, plays the dome in a cell,
// and the PTZ panel's pad, through the PTZ component, the SDK's DMS session
// and the simulator's device server, moves and zooms the camera's picture.
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/ptz/QCruiseSetDlg.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QFocusControlCtrl.h"
#include "gui/common/ptz/QLineScanTrackDlg.h"
#include "gui/common/ptz/QPreSetPosDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "platformsim/PtzCameraRelay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

namespace ptz_camera_test {

const char kDome[] = "DEMO-PTZ-01$1$0$0";
const char kFixed[] = "DEMO-IPC-01$1$0$0";

std::string DemoOrganisation()
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The mean of one colour over a box at (fx, fy) of the picture (fractions of
// its size), leaving out the scene's dark grid lines.
double Mean(const QImage& image, double fx, double fy, int (QColor::*channel)() const)
{
    const int cx = int(fx * image.width());
    const int cy = int(fy * image.height());
    const int half = std::max(2, image.width() / 20);
    double sum = 0;
    int n = 0;
    for (int y = std::max(0, cy - half); y < std::min(image.height(), cy + half); ++y)
        for (int x = std::max(0, cx - half); x < std::min(image.width(), cx + half); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 150)
                continue;
            sum += (c.*channel)();
            ++n;
        }
    return n == 0 ? -1 : sum / n;
}

// The camera's window "x y width height" over its scene, from its answer to "where".
QRect WindowOf(const std::string& where)
{
    int x = 0, y = 0, w = 0, h = 0;
    if (sscanf(where.c_str(), "window %d %d %d %d", &x, &y, &w, &h) != 4)
        return QRect();
    return QRect(x, y, w, h);
}

class PtzCameraPage : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dome.Start());
        ASSERT_TRUE(m_bars.Start());
        const std::string org = DemoOrganisation();
        ASSERT_NO_FATAL_FAILURE(StartSims(org.c_str(), {"DEMO-PTZ-01"}));
        // As the demo platform serves its cameras and relays the dome's commands.
        m_sim.SetCameraPorts({m_bars.Port()});
        m_sim.SetPtzCamera(kDome, m_dome.Port());
        m_relay.AddCamera(kDome, m_dome.Port());
        m_relay.Install(m_dms, &m_sim.Groups(), [this](uint32_t id) { return m_sim.UserNameOf(id); });
        ASSERT_NO_FATAL_FAILURE(LogIn(kDome));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice));
        GXM::AttachPageServices(m_pPage.get(), m_pServices);
        ASSERT_EQ(0, m_pPage->SetPtzComponent(m_ptz));
        ASSERT_TRUE(live_test::Show(*m_pPage, 1200, 860));
    }
    void TearDown() override
    {
        page_test::ReleasePage(m_pPage);
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
    }
    QImage Picture(int n) { return m_pPage->PlayerWnd()->CellSurface(n)->LastFrame(); }
    // The picture once the camera's window has stood still for a while.
    QImage Settled(int n)
    {
        QImage last;
        QImage now = Picture(n);
        for (int i = 0; i < 20; ++i) {
            live_test::WaitFor([] { return false; }, 400);
            last = now;
            now = Picture(n);
            if (!now.isNull() && live_test::ChangedShare(last, now) < 0.01)
                break;
        }
        return now;
    }
    // The camera reports its new place before the picture of it arrives: wait for the picture to
    // leave `from` first, so a still old picture is not taken as the settled new one.
    QImage SettledAwayFrom(int n, const QImage& from)
    {
        live_test::WaitFor([&] { return live_test::ChangedShare(from, Picture(n)) > 0.05; }, 10000);
        return Settled(n);
    }
    void Hold(const char* pszButton, int ms)
    {
        auto* pButton = m_pPage->PtzCtrl()->findChild<QPushButton*>(pszButton);
        ASSERT_NE(pButton, nullptr) << pszButton;
        ASSERT_TRUE(pButton->isEnabled()) << pszButton;
        QTest::mousePress(pButton, Qt::LeftButton);
        EXPECT_TRUE(m_pPage->PtzCtrl()->HoldTimerActive()) << pszButton;
        live_test::WaitFor([] { return false; }, ms);
        QTest::mouseRelease(pButton, Qt::LeftButton);
        EXPECT_FALSE(m_pPage->PtzCtrl()->HoldTimerActive()) << pszButton;
    }
    void Shoot(const char* pszName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png"));
    }

    // The dome plays in cell 0, selected, and its panel is up.
    void PlayDome()
    {
        ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
        ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, kDome, 5));
        m_pPage->PlayerWnd()->SelectWnd(0);
        emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnWndClick(0, -1, -1);
        ASSERT_TRUE(m_pPage->PtzCtrl()->isEnabled());
        ASSERT_FALSE(Settled(0).isNull());
    }
    QRect Cell()
    {
        QRect rect;
        QPoint at;
        m_pPage->PlayerWnd()->GetWndRect(0, &rect, &at);
        return rect;
    }
    // A point of the cell at fractions of its size.
    QPoint At(double fx, double fy)
    {
        const QRect cell = Cell();
        return QPoint(cell.left() + int(fx * cell.width()), cell.top() + int(fy * cell.height()));
    }
    void Drag(QPoint from, QPoint to)
    {
        emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnSWRangeSelect(0, from.x(), from.y(), to.x(), to.y());
    }
    QRect WaitWindowChange(const QRect& from)
    {
        QRect now = WindowOf(m_dome.Where());
        live_test::WaitFor(
            [&] {
                now = WindowOf(m_dome.Where());
                return now != from;
            },
            5000);
        return now;
    }
    // The preset page's add: the edit dialog saves the camera's position as preset n, "p<n>".
    void AddPreset(int n)
    {
        GXM::QPresetposTabwndDlg* pPresets = m_pPage->PtzCtrl()->PresetPage();
        auto* pAdd = pPresets->findChild<QPushButton*>("addButton");
        ASSERT_NE(pAdd, nullptr);
        pAdd->click();
        GXM::QPreSetPosDlg* pDlg = m_pPage->PtzCtrl()->GetPreSetPosDlg();
        ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->isVisible(); }));
        pDlg->NumberEdit()->setText(QString::number(n));
        pDlg->NameEdit()->setText("p" + QString::number(n));
        pDlg->findChild<QPushButton*>("okButton")->click();
        ASSERT_FALSE(pDlg->isVisible());
    }
    // Presets 1, 2 ... where the pad leaves the camera after each move (none for null).
    void SetPresets(std::initializer_list<const char*> moves, std::vector<QRect>& windows)
    {
        for (const char* pszMove : moves) {
            if (pszMove != nullptr)
                ASSERT_NO_FATAL_FAILURE(Hold(pszMove, 800));
            Settled(0);
            windows.push_back(WindowOf(m_dome.Where()));
            ASSERT_NO_FATAL_FAILURE(AddPreset(int(windows.size())));
            ASSERT_TRUE(live_test::WaitFor([&] {
                std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
                return m_sim.Groups().presets["DEMO-PTZ-01$0"].size() == windows.size();
            }));
        }
    }
    QString Notice()
    {
        GXM::QNotifyDlg* pNotify = m_pServices->NoticeWindow();
        return pNotify != nullptr ? pNotify->CurrentText() : QString();
    }

    gui_test::PtzCameraServer m_dome;
    gui_test::BarsServer m_bars;
    platformsim::PtzCameraRelay m_relay;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    std::shared_ptr<GXM::QProgramPageServices> m_pServices = std::make_shared<GXM::QProgramPageServices>();
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

TEST_F(PtzCameraPage, ThePadPansZoomsAndReturnsToAPresetAndAFixedCameraHasNoPanel)
{
    GXM::QRealMonitorWnd* pGrid = m_pPage->PlayerWnd();
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, kDome, 5));
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 1, kFixed, 5));

    pGrid->SelectWnd(0);
    emit pGrid->GXM::QBasePlayWnd::sgnWndClick(0, 5, 5);
    ASSERT_FALSE(m_pPage->CameraFunArea()->isHidden()) << "the dome shows the PTZ panel";
    EXPECT_EQ(m_pPage->CameraFunPages()->currentWidget()->objectName(), "pgPtz");
    ASSERT_TRUE(m_pPage->PtzCtrl()->isEnabled());
    EXPECT_EQ(m_pPage->PtzCtrl()->CameraId(), kDome);

    const QImage before = Settled(0);
    ASSERT_FALSE(before.isNull());
    const double redBefore = Mean(before, 0.5, 0.5, &QColor::red);
    const double greenBefore = Mean(before, 0.5, 0.5, &QColor::green);
    Shoot("ptz-dome-before");
    const std::string windowBefore = m_dome.Where();

    // Right for a second and a half: the window slides right, the red of the middle grows, the green stays.
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", 1500));
    const QImage panned = Settled(0);
    EXPECT_GT(Mean(panned, 0.5, 0.5, &QColor::red), redBefore + 15)
        << windowBefore << " then " << m_dome.Where();
    EXPECT_NEAR(Mean(panned, 0.5, 0.5, &QColor::green), greenBefore, 10);
    Shoot("ptz-dome-panned");
    // Released, the picture stands.
    const std::string windowPanned = m_dome.Where();
    live_test::WaitFor([] { return false; }, 1500);
    EXPECT_EQ(m_dome.Where(), windowPanned) << "the camera stopped with the release";
    EXPECT_LT(live_test::ChangedShare(panned, Picture(0)), 0.02);

    // Zoom in for a second: the picture shows less of the scene, its red spans a narrower range.
    const double spanBefore = Mean(panned, 0.85, 0.5, &QColor::red) - Mean(panned, 0.15, 0.5, &QColor::red);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnScale1", 1000));
    const QImage zoomed = Settled(0);
    const double spanZoomed = Mean(zoomed, 0.85, 0.5, &QColor::red) - Mean(zoomed, 0.15, 0.5, &QColor::red);
    EXPECT_LT(spanZoomed, spanBefore * 0.85) << windowPanned << " then " << m_dome.Where();
    EXPECT_GT(spanZoomed, 0);
    Shoot("ptz-dome-zoomed");

    // A preset set here, the view moved away, then located: the camera returns to the set window, and the
    // platform lists the preset.
    auto* pMore = m_pPage->PtzCtrl()->findChild<QPushButton*>("btnMoreFunEx");
    ASSERT_NE(pMore, nullptr);
    pMore->click();
    GXM::QPresetposTabwndDlg* pPresets = m_pPage->PtzCtrl()->PresetPage();
    ASSERT_NE(pPresets, nullptr);
    ASSERT_TRUE(live_test::WaitFor([&] { return pPresets->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(AddPreset(3));
    ASSERT_TRUE(live_test::WaitFor([&] {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().presets["DEMO-PTZ-01$0"].size() == 1;
    })) << "the platform keeps the preset";
    const std::string windowSet = m_dome.Where();
    const QImage atPreset = Settled(0);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnDown", 1000));
    const QImage away = Settled(0);
    EXPECT_GT(Mean(away, 0.5, 0.5, &QColor::green), Mean(atPreset, 0.5, 0.5, &QColor::green) + 10)
        << "down shows more of the scene's green";
    auto* pCombo = pPresets->findChild<QComboBox*>("StabcomBox");
    ASSERT_EQ(pCombo->count(), 1);
    pCombo->setCurrentIndex(0);
    pPresets->findChild<QPushButton*>("fixButton")->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return m_dome.Where() == windowSet; })) << m_dome.Where();
    EXPECT_LT(live_test::ChangedShare(atPreset, Settled(0)), 0.05) << "the preset's picture again";
    Shoot("ptz-dome-preset");

    // A fixed camera cannot be steered: the panel hides and its pad is locked.
    pGrid->SelectWnd(1);
    emit pGrid->GXM::QBasePlayWnd::sgnWndClick(1, 5, 5);
    EXPECT_TRUE(m_pPage->CameraFunArea()->isHidden()) << "no PTZ panel on a fixed camera";
    EXPECT_FALSE(m_pPage->PtzCtrl()->isEnabled());
    Shoot("ptz-fixed-camera");
}

TEST_F(PtzCameraPage, ABoxDrawnIn3DCentresAndZoomsTheCameraAndAClickCentresIt)
{
    ASSERT_NO_FATAL_FAILURE(PlayDome());
    const QImage before = Settled(0);
    const QRect start = WindowOf(m_dome.Where());
    ASSERT_FALSE(start.isEmpty()) << m_dome.Where();
    Shoot("ptz-3d-before");

    // Without the 3D switch a drawn box does nothing to the camera.
    Drag(At(0.5, 0.25), At(0.75, 0.5));
    live_test::WaitFor([] { return false; }, 800);
    EXPECT_EQ(WindowOf(m_dome.Where()), start);

    auto* p3D = m_pPage->PtzCtrl()->findChild<QCheckBox*>("m_btnCenter");
    ASSERT_NE(p3D, nullptr);
    p3D->click();
    ASSERT_TRUE(m_pPage->PtzCtrl()->Is3DOn());

    // A quarter-size box right of and above the middle, drawn left to right: its spot comes to the middle,
    // zoomed in as far as the lens goes.
    Drag(At(0.5, 0.25), At(0.75, 0.5));
    const QRect zoomed = WaitWindowChange(start);
    EXPECT_LT(zoomed.width(), start.width() / 2) << m_dome.Where();
    EXPECT_GT(zoomed.center().x(), start.center().x() + start.width() / 16);
    EXPECT_LT(zoomed.center().y(), start.center().y() - start.height() / 16);
    const QImage in = SettledAwayFrom(0, before);
    EXPECT_GT(Mean(in, 0.5, 0.5, &QColor::red), Mean(before, 0.5, 0.5, &QColor::red) + 5)
        << "the middle shows the scene further right";
    EXPECT_LT(Mean(in, 0.5, 0.5, &QColor::green), Mean(before, 0.5, 0.5, &QColor::green) - 5)
        << "and further up";
    Shoot("ptz-3d-zoomed-in");

    // A half-size box drawn right to left about the middle zooms out twice over, the spot staying.
    Drag(At(0.75, 0.75), At(0.25, 0.25));
    const QRect out = WaitWindowChange(zoomed);
    EXPECT_GT(out.width(), zoomed.width() * 3) << m_dome.Where();
    EXPECT_NEAR(out.center().x(), zoomed.center().x(), 24);
    Shoot("ptz-3d-zoomed-out");

    // A click at a quarter of the width centres that spot without zooming.
    const QImage beforeClick = SettledAwayFrom(0, in);
    const QPoint left = At(0.25, 0.5);
    emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnWndClick(0, left.x(), left.y());
    const QRect clicked = WaitWindowChange(out);
    EXPECT_EQ(clicked.width(), out.width());
    EXPECT_NEAR(clicked.center().x(), out.center().x() - out.width() / 4, 24) << m_dome.Where();
    EXPECT_LT(Mean(SettledAwayFrom(0, beforeClick), 0.5, 0.5, &QColor::red),
              Mean(beforeClick, 0.5, 0.5, &QColor::red) - 5);
    Shoot("ptz-3d-clicked");
}

TEST_F(PtzCameraPage, ACruiseVisitsItsPresetsInOrderUntilStopped)
{
    ASSERT_NO_FATAL_FAILURE(PlayDome());
    std::vector<QRect> windows;
    ASSERT_NO_FATAL_FAILURE(SetPresets({nullptr, "m_btnRight", "m_btnDown"}, windows));
    ASSERT_NE(windows[0], windows[1]);
    ASSERT_NE(windows[1], windows[2]);
    // Away from all three, so the first point shows as the cruise's doing.
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnLeft", 800));

    // The cruise goes to the platform through the component; the page lists it once the cell is chosen again.
    GXM::PtzCruise cruise;
    cruise.nNumber = 1;
    strcpy(cruise.szName, "tour");
    cruise.points = {{1, 1, 3}, {2, 2, 3}, {3, 3, 3}};
    ASSERT_GE(m_ptz->SetCruise(kDome, &cruise, false), 0);
    GXM::QCruiseTabwndDlg* pCruises = m_pPage->PtzCtrl()->CruisePage();
    ASSERT_TRUE(live_test::WaitFor([&] {
        emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnWndClick(0, -1, -1);
        return live_test::WaitFor([&] { return pCruises->CruiseCombo()->count() == 1; }, 1000);
    })) << "the saved cruise is listed";
    pCruises->CruiseCombo()->setCurrentIndex(0);
    pCruises->findChild<QPushButton*>("m_btnCruiseTabWndStart")->click();
    ASSERT_TRUE(pCruises->IsRunning());

    // The windows the camera stands at, in turn, until it is back at the first.
    std::vector<int> visited;
    EXPECT_TRUE(live_test::WaitFor(
        [&] {
            const QRect now = WindowOf(m_dome.Where());
            for (int i = 0; i < 3; ++i)
                if (now == windows[size_t(i)] && (visited.empty() || visited.back() != i)) {
                    visited.push_back(i);
                    Shoot(("ptz-cruise-point-" + std::to_string(visited.size())).c_str());
                }
            return visited.size() >= 4;
        },
        20000))
        << visited.size() << " points, now " << m_dome.Where();
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));

    pCruises->findChild<QPushButton*>("m_btnCruiseTabWndStop")->click();
    EXPECT_FALSE(pCruises->IsRunning());
    const std::string stoppedAt = m_dome.Where();
    live_test::WaitFor([] { return false; }, 4000);
    EXPECT_EQ(m_dome.Where(), stoppedAt) << "a stopped cruise leaves the camera where it was";
}

TEST_F(PtzCameraPage, ACruiseComposedInItsDialogRunsOnTheDome)
{
    ASSERT_NO_FATAL_FAILURE(PlayDome());
    std::vector<QRect> windows;
    ASSERT_NO_FATAL_FAILURE(SetPresets({nullptr, "m_btnLeft"}, windows));
    ASSERT_NE(windows[0], windows[1]);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnUp", 800));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->PtzCtrl()->PresetPage()->PresetCount() == 2; }));

    GXM::QCruiseTabwndDlg* pCruises = m_pPage->PtzCtrl()->CruisePage();
    pCruises->findChild<QPushButton*>("m_btnCruiseTabWndAdd")->click();
    GXM::QCruiseSetDlg* pDlg = nullptr;
    for (GXM::QCruiseSetDlg* p : m_pPage->PtzCtrl()->findChildren<GXM::QCruiseSetDlg*>())
        if (p->isVisible())
            pDlg = p;
    ASSERT_NE(pDlg, nullptr);
    for (int nRow : {0, 1}) {
        pDlg->PresetTable()->setCurrentIndex(pDlg->PresetTable()->model()->index(nRow, 0));
        pDlg->findChild<QPushButton*>("m_btnAddPresetpos")->click();
    }
    pDlg->NumberEdit()->setText("2");
    pDlg->NameEdit()->setText("gates");
    Shoot("ptz-cruise-dialog-on-page");
    // The dialog is a window over the page, shot on its own.
    EXPECT_TRUE(pDlg->isWindow());
    EXPECT_TRUE(pDlg->grab().save(QString(KVA_ARTEFACT_DIR) + "/ptz-cruise-dialog-window.png"));
    pDlg->findChild<QPushButton*>("m_btnOK")->click();
    ASSERT_FALSE(pDlg->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().cruises["DEMO-PTZ-01$0"].find("name=\"gates\"") != std::string::npos;
    })) << "the device keeps the cruise";
    // The page offers the new cruise once the cell is chosen again.
    EXPECT_EQ(pCruises->CruiseCombo()->count(), 0);
    ASSERT_TRUE(live_test::WaitFor([&] {
        emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnWndClick(0, -1, -1);
        return live_test::WaitFor([&] { return pCruises->CruiseCombo()->count() == 1; }, 1000);
    }));

    // Started, the dome goes to the first point at once and to the second after its stay.
    pCruises->findChild<QPushButton*>("m_btnCruiseTabWndStart")->click();
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(live_test::WaitFor([&] { return WindowOf(m_dome.Where()) == windows[0]; }, 3000));
    EXPECT_TRUE(live_test::WaitFor([&] { return WindowOf(m_dome.Where()) == windows[1]; }, 15000));
    EXPECT_GE(timer.elapsed(), (GXM::QCruiseSetDlg::kStaySeconds - 1) * 1000) << "it stayed at the first";
    Shoot("ptz-cruise-dialog-second-point");
    pCruises->findChild<QPushButton*>("m_btnCruiseTabWndStop")->click();
}

TEST_F(PtzCameraPage, AnotherUsersLockRefusesThePadAndTheLockBoxNamesTheHolder)
{
    ASSERT_NO_FATAL_FAILURE(PlayDome());
    QCheckBox* pLock = m_pPage->PtzCtrl()->LockBox();
    ASSERT_NE(pLock, nullptr);
    EXPECT_FALSE(pLock->isChecked());

    // The second operator of the site holds the dome.
    const uint32_t other = 101;
    ASSERT_EQ(m_sim.UserNameOf(other), "operator");
    m_relay.HoldLock(kDome, other);
    const std::string held = m_dome.Where();
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", 800));
    EXPECT_TRUE(live_test::WaitFor([&] { return Notice() == "PTZ is locked by user: operator"; }))
        << Notice().toStdString();
    live_test::WaitFor([] { return false; }, 600);
    EXPECT_EQ(m_dome.Where(), held) << "a refused command leaves the camera";

    pLock->click();
    EXPECT_TRUE(live_test::WaitFor([&] {
        return Notice() == "PTZ lock failed\nReason: PTZ is locked by operator.";
    })) << Notice().toStdString();
    EXPECT_FALSE(pLock->isChecked()) << "the box shows the lock list, not the click";
    uint32_t holder = 0;
    EXPECT_TRUE(m_relay.IsLocked(kDome, &holder));
    EXPECT_EQ(holder, other);
    Shoot("ptz-lock-held-by-another");

    // Released there, the lock is ours and the pad steers again.
    m_relay.ReleaseLock(kDome);
    pLock->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return pLock->isChecked(); }));
    EXPECT_TRUE(live_test::WaitFor([&] { return Notice() == "PTZ lock succeed"; })) << Notice().toStdString();
    EXPECT_TRUE(m_relay.IsLocked(kDome, &holder));
    EXPECT_NE(holder, other);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", 800));
    EXPECT_NE(WaitWindowChange(WindowOf(held)), WindowOf(held)) << "the holder steers";
    Shoot("ptz-lock-ours");
    pLock->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return !pLock->isChecked() && !m_relay.IsLocked(kDome); }));
}

// Pixels of the on-screen menu's highlighted row (orange) in the picture's top-left corner.
int MenuRowPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height() * 2 / 5; ++y)
        for (int x = 0; x < image.width() / 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() > 110 && c.green() < 200 && c.blue() < 90 ? 1 : 0;
        }
    return n;
}

TEST_F(PtzCameraPage, TheLampsAndTheMenuShowOnTheDomesPicture)
{
    ASSERT_NO_FATAL_FAILURE(PlayDome());
    GXM::QPtzCtrl* pPanel = m_pPage->PtzCtrl();
    pPanel->findChild<QPushButton*>("btnMoreFunEx")->click();
    auto waitState = [&](const char* pszPart) {
        return live_test::WaitFor([&] { return m_dome.Ask("state").find(pszPart) != std::string::npos; },
                                  5000);
    };
    const QImage before = Settled(0);
    auto light = [](const QImage& image) {
        return Mean(image, 0.7, 0.7, &QColor::red) + Mean(image, 0.7, 0.7, &QColor::green) +
               Mean(image, 0.7, 0.7, &QColor::blue);
    };
    auto colour = [](const QImage& image) {
        return std::abs(Mean(image, 0.9, 0.15, &QColor::red) - Mean(image, 0.9, 0.15, &QColor::green));
    };
    ASSERT_GT(colour(before), 40) << "the scene's top right is red";

    // The light page's button brightens the picture; the infrared lamp's drops its colours.
    pPanel->FunctionCombo()->setCurrentIndex(3);
    pPanel->findChild<QPushButton*>("m_btnLight")->click();
    ASSERT_TRUE(waitState("light 1")) << m_dome.Ask("state");
    const QImage lit = Settled(0);
    EXPECT_GT(light(lit), light(before) + 60);
    Shoot("ptz-dome-light");
    pPanel->FunctionCombo()->setCurrentIndex(7);
    pPanel->findChild<QPushButton*>("m_btnInfrared")->click();
    ASSERT_TRUE(waitState("infrared 1")) << m_dome.Ask("state");
    EXPECT_LT(colour(Settled(0)), 12);
    Shoot("ptz-dome-infrared");
    pPanel->findChild<QPushButton*>("m_btnInfrared")->click();
    pPanel->DoPtzCmd(34, 0, 0);
    ASSERT_TRUE(waitState("light 0 wiper 0 infrared 0")) << m_dome.Ask("state");
    EXPECT_GT(colour(Settled(0)), 40);

    // The keyboard's menu codes: the camera's menu comes up, its cursor moves down, and it goes again.
    EXPECT_EQ(MenuRowPixels(before), 0);
    EXPECT_EQ(pPanel->DoPtzCmd(45, 0, 0), 0);
    EXPECT_EQ(pPanel->DoPtzCmd(43, 0, 0), 0);
    ASSERT_TRUE(waitState("menu 1 row 1")) << m_dome.Ask("state");
    EXPECT_GT(MenuRowPixels(Settled(0)), 40);
    Shoot("ptz-dome-menu");
    EXPECT_EQ(pPanel->DoPtzCmd(46, 0, 0), 0);
    ASSERT_TRUE(waitState("menu 0")) << m_dome.Ask("state");
    EXPECT_EQ(MenuRowPixels(Settled(0)), 0);
}

TEST_F(PtzCameraPage, RotationLineScanTracksAndTheFocusPadMoveTheDome)
{
    ASSERT_NO_FATAL_FAILURE(PlayDome());
    GXM::QPtzCtrl* pPanel = m_pPage->PtzCtrl();
    pPanel->findChild<QPushButton*>("btnMoreFunEx")->click();
    auto stands = [&](const char* pszWhat) {
        // On a loaded machine the stop lands a moment after the click: the view first holds still
        // once, then must stay where it is.
        std::string at = m_dome.Where();
        for (int i = 0; i < 16; ++i) {
            live_test::WaitFor([] { return false; }, 300);
            const std::string now = m_dome.Where();
            if (now == at)
                break;
            at = now;
        }
        live_test::WaitFor([] { return false; }, 600);
        EXPECT_EQ(m_dome.Where(), at) << pszWhat;
    };

    // Auto rotation pans on by itself until it is stopped.
    pPanel->FunctionCombo()->setCurrentIndex(5);
    auto* pRotate = pPanel->findChild<QPushButton*>("m_btnAutoRotate");
    const QRect start = WindowOf(m_dome.Where());
    pRotate->click();
    const QRect turned = WaitWindowChange(start);
    EXPECT_GT(turned.x(), start.x()) << m_dome.Where();
    pRotate->click();
    ASSERT_NO_FATAL_FAILURE(stands("the rotation stopped"));

    // Line scan between a left border here and a right border further right: the view goes to and fro.
    pPanel->FunctionCombo()->setCurrentIndex(8);
    pPanel->findChild<QPushButton*>("m_btnSetLeftBorder")->click();
    const QRect left = WindowOf(m_dome.Where());
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", 1000));
    Settled(0);
    pPanel->findChild<QPushButton*>("m_btnSetRightBorder")->click();
    const QRect right = WindowOf(m_dome.Where());
    ASSERT_GT(right.x(), left.x() + 8);
    pPanel->LineScanTrack()->ScanButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_dome.Ask("state").find("scan -1") != std::string::npos; }))
        << m_dome.Ask("state");
    EXPECT_TRUE(live_test::WaitFor([&] { return WindowOf(m_dome.Where()).x() < right.x() - 8; }, 5000))
        << "from the right border it turns back: " << m_dome.Where();
    Shoot("ptz-dome-line-scan");
    pPanel->LineScanTrack()->ScanButton()->click();
    ASSERT_NO_FATAL_FAILURE(stands("the scan stopped"));

    // Track 2 recorded over a move right, the view moved back left, the track run takes it right again.
    pPanel->FunctionCombo()->setCurrentIndex(9);
    pPanel->LineScanTrack()->TrackCombo()->setCurrentIndex(1);
    pPanel->LineScanTrack()->StartRecordTrack();
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_dome.Where().empty(); }));
    live_test::WaitFor([] { return false; }, 300);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", 800));
    Settled(0);
    const QRect recordedEnd = WindowOf(m_dome.Where());
    pPanel->LineScanTrack()->StopRecordTrack();
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnLeft", 1600));
    const QRect back = WindowOf(m_dome.Where());
    ASSERT_LT(back.x(), recordedEnd.x());
    pPanel->LineScanTrack()->RunButton()->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return WindowOf(m_dome.Where()).x() > back.x() + 8; }, 5000))
        << m_dome.Where();
    pPanel->LineScanTrack()->RunButton()->click();
    ASSERT_NO_FATAL_FAILURE(stands("the track stopped"));

    // The dome's lens from the focus pad (the cell's menu shows it): full zoom narrows the view to the
    // lens's narrowest, reset widens it again.
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(m_pPage->PlayerWnd()->CopyCell(0, info));
    info.nFisheyeMode = 2;
    ASSERT_EQ(m_pPage->PlayerWnd()->SetWndInfo(0, &info), 0);
    emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnWndClick(0, 5, 5);
    ASSERT_EQ(m_pPage->CameraFunPages()->currentWidget()->objectName(), "pgFocusControl");
    GXM::QFocusControlCtrl* pFocus = m_pPage->FocusControlCtrl();
    EXPECT_EQ(pFocus->ChannelId(), kDome);
    const QRect wide = WindowOf(m_dome.Where());
    pFocus->ZoomSlider()->setValue(100);
    const QRect narrow = WaitWindowChange(wide);
    EXPECT_LE(narrow.width(), 640 / 2 + 2) << m_dome.Where();
    Shoot("ptz-dome-focus-zoomed");
    pFocus->QueryFocusStatus();
    EXPECT_TRUE(live_test::WaitFor([&] { return !pFocus->IsBusy(); }));
    pFocus->findChild<QPushButton*>("m_btnRest")->click();
    EXPECT_GT(WaitWindowChange(narrow).width(), narrow.width() * 3) << m_dome.Where();
}

// The demo site's fish-eye camera: its round picture, and the corrected views
// the cell's menu and the fish-eye pad ask the player for.
class FisheyePage : public PtzCameraPage {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_fisheye.Start(1600, 1200));
        ASSERT_NO_FATAL_FAILURE(PtzCameraPage::SetUp());
        m_sim.SetFisheyeCamera(kFisheye, m_fisheye.Port());
    }
    // The share of dark samples of the picture's four corners (outside the lens circle).
    static double DarkCorners(const QImage& image)
    {
        int nDark = 0;
        int n = 0;
        for (double fx : {0.04, 0.96})
            for (double fy : {0.04, 0.96}) {
                const QColor c = image.pixelColor(int(fx * image.width()), int(fy * image.height()));
                nDark += c.red() + c.green() + c.blue() < 60 ? 1 : 0;
                ++n;
            }
        return double(nDark) / n;
    }
    static constexpr const char* kFisheye = "DEMO-IPC-03$1$0$1";
    gui_test::FisheyeCameraServer m_fisheye;
};

TEST_F(FisheyePage, TheMountMenuCorrectsTheRoundPictureAndThePadShows)
{
    GXM::QRealMonitorWnd* pGrid = m_pPage->PlayerWnd();
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, kFisheye, 3));
    pGrid->SelectWnd(0);
    emit pGrid->GXM::QBasePlayWnd::sgnWndClick(0, 5, 5);
    const QImage round = Settled(0);
    ASSERT_FALSE(round.isNull());
    EXPECT_EQ(DarkCorners(round), 1.0) << "black outside the circle";
    Shoot("fisheye-round");

    // Wall mount from the cell's menu: the pad comes up and the player shows the corrected views.
    auto* pAction = pGrid->findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    pAction->Menu()->BuildMenu(pAction->CollectState(0));
    QAction* pWall = pAction->Menu()->Entry(40);
    ASSERT_NE(pWall, nullptr);
    ASSERT_TRUE(pWall->isEnabled()) << "a fish-eye camera offers its mounts";
    pAction->ExecCommand(pWall, 0, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_pPage->CameraFunArea()->isHidden(); }));
    EXPECT_EQ(m_pPage->CameraFunPages()->currentWidget()->objectName(), "pgFishEye");
    QImage corrected;
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            corrected = Picture(0);
            return !corrected.isNull() && live_test::ChangedShare(round, corrected) > 0.3;
        },
        30000))
        << "the corrected picture differs from the lens's";
    corrected = Settled(0);
    EXPECT_LT(DarkCorners(corrected), 1.0) << "the views fill the corners";
    Shoot("fisheye-corrected");

    // The same menu entry again turns the correction off: the round picture is back.
    pAction->Menu()->BuildMenu(pAction->CollectState(0));
    pAction->ExecCommand(pAction->Menu()->Entry(40), 0, 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return DarkCorners(Picture(0)) == 1.0; }, 30000));
}

}  // namespace ptz_camera_test
