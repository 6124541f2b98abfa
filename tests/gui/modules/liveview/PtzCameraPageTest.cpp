// The demo site's PTZ camera on the live-view page: the client logs in to the
// platform simulator holding the demo organisation, plays the dome in a cell,
// and the PTZ panel's pad, through the PTZ component, the SDK's DMS session
// and the simulator's device server, moves and zooms the camera's picture.
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "platformsim/PtzCameraRelay.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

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
        m_relay.Install(m_dms, &m_sim.Groups());
        ASSERT_NO_FATAL_FAILURE(LogIn(kDome));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice));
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

    gui_test::PtzCameraServer m_dome;
    gui_test::BarsServer m_bars;
    platformsim::PtzCameraRelay m_relay;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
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
    pPresets->findChild<QSpinBox*>("spnPresetNumber")->setValue(3);
    pPresets->findChild<QPushButton*>("addButton")->click();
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

}  // namespace ptz_camera_test
