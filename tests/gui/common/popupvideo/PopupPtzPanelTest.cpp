// The popup live window's PTZ panel: the demo site's dome plays in the popup,
// and the panel's pad, through the PTZ component, the SDK's device session
// and the simulator's device server, pans the camera's picture; the panel's
// arithmetic (3D site, zoom, slider clicks) on the values it must give.
#include "DmsLoginTest.h"
#include "LiveTestSupport.h"
#include "MediaServers.h"

#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "platformsim/PtzCameraRelay.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

using GXM::QRealPlayWnd;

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

TEST(PopupPtzArithmetic, SitesZoomsAndSliderClicksGiveTheirValues)
{
    const QSize cell(352, 288);
    EXPECT_EQ(QPoint(-5352, -6144), QRealPlayWnd::SitePoint(cell, (10 + 110) / 2, (10 + 60) / 2));
    EXPECT_EQ(QPoint(0, 0), QRealPlayWnd::SitePoint(cell, 175, 143));
    struct Zoom {
        int x1, y1, x2, y2, nZoom;
    };
    const Zoom kZooms[] = {
        {10, 10, 110, 60, 20},
        {110, 60, 10, 10, -20},
        {10, 10, 10, 60, 0},
    };
    for (const Zoom& z : kZooms)
        EXPECT_EQ(z.nZoom, QRealPlayWnd::SiteZoom(cell, z.x1, z.y1, z.x2, z.y2)) << z.x1 << "," << z.x2;
    struct Step {
        int x, nValue;
    };
    // A slider 112 wide up to 8: an exact half rounds down.
    const Step kSteps[] = {{0, 0}, {56, 4}, {63, 4}, {64, 5}, {112, 8}};
    for (const Step& s : kSteps)
        EXPECT_EQ(s.nValue, QRealPlayWnd::StepAt(s.x, 112, 8)) << s.x;
}

class PopupPtzPanel : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dome.Start());
        ASSERT_TRUE(m_bars.Start());
        const std::string org = DemoOrganisation();
        ASSERT_NO_FATAL_FAILURE(StartSims(org.c_str(), {"DEMO-PTZ-01"}));
        m_sim.SetCameraPorts({m_bars.Port()});
        m_sim.SetPtzCamera(kDome, m_dome.Port());
        m_relay.AddCamera(kDome, m_dome.Port());
        m_relay.Install(m_dms, &m_sim.Groups(), [this](uint32_t id) { return m_sim.UserNameOf(id); });
        ASSERT_NO_FATAL_FAILURE(LogIn(kDome));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        m_pWnd = std::make_unique<QRealPlayWnd>(1, &m_stream, &m_render, m_pDevice);
        m_pWnd->SetPtzComponent(m_ptz);
        m_pWnd->move(40, 40);
        m_pWnd->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWnd.get()));
    }
    void TearDown() override
    {
        m_pWnd.reset();
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
    }
    // Holds the pad's button down until the camera's window satisfies `far` (how far the camera goes);
    // the window it reached.
    QRect Hold(const char* pszButton, const std::function<bool(const QRect&)>& far)
    {
        QToolButton* pButton = m_pWnd->PtzButton(pszButton);
        EXPECT_NE(nullptr, pButton) << pszButton;
        if (pButton == nullptr)
            return QRect();
        EXPECT_TRUE(pButton->isEnabled()) << pszButton;
        QTest::mousePress(pButton, Qt::LeftButton);
        EXPECT_TRUE(m_pWnd->PtzTimerActive());
        QRect now;
        EXPECT_TRUE(live_test::WaitFor(
            [&] {
                now = WindowOf(m_dome.Where());
                return !now.isNull() && far(now);
            },
            std::string("the camera to go far enough under ") + pszButton, [&] { return m_dome.Where(); },
            60000));
        QTest::mouseRelease(pButton, Qt::LeftButton);
        EXPECT_FALSE(m_pWnd->PtzTimerActive());
        return now;
    }

    gui_test::PtzCameraServer m_dome;
    gui_test::BarsServer m_bars;
    platformsim::PtzCameraRelay m_relay;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    std::unique_ptr<QRealPlayWnd> m_pWnd;
};

TEST_F(PopupPtzPanel, ThePadPansTheDomeAndTheStepSliderShowsItsTip)
{
    EXPECT_FALSE(m_pWnd->PtzButton("m_pBtnRight")->isEnabled()) << "no panel before a stream";
    ASSERT_EQ(0, m_pWnd->OpenVideo({kDome}));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->FrameCount(0) > 5; }, 30000));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->PtzButton("m_pBtnRight")->isEnabled(); }))
        << "a steerable camera's stream brings the panel up";

    const QRect before = WindowOf(m_dome.Where());
    ASSERT_FALSE(before.isNull()) << m_dome.Where();
    // Right pans the window over the scene.
    const QRect right = Hold("m_pBtnRight", [&](const QRect& now) { return now.x() > before.x(); });
    EXPECT_EQ(before.y(), right.y());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pWnd->grab().save(QString(KVA_ARTEFACT_DIR) + "/emap-popup-ptz.png");

    Hold("m_pBtnUp", [&](const QRect& now) { return now.y() < right.y(); });

    // A click on the slider takes the value under it and shows it in the tip.
    QSlider* pSlider = m_pWnd->StepSlider();
    QTest::mouseClick(pSlider, Qt::LeftButton, {}, QPoint(pSlider->width() * 7 / 8, pSlider->height() / 2));
    EXPECT_EQ(7, pSlider->value());
    EXPECT_TRUE(m_pWnd->StepTip()->isVisible());
    EXPECT_EQ("7", m_pWnd->StepTip()->text().toStdString());

    // Keys on the panel go to the map page.
    QSignalSpy keys(m_pWnd.get(), &QRealPlayWnd::SgnSendMessToMap);
    QTest::keyClick(m_pWnd->PtzButton("m_pBtnUp"), Qt::Key_Up);
    QTest::keyClick(m_pWnd->PtzButton("m_pBtnUp"), Qt::Key_Down);
    ASSERT_EQ(2, keys.count());
    EXPECT_EQ(38, keys[0][0].toInt());
    EXPECT_EQ(40, keys[1][0].toInt());

    // 3D positioning and mouse simulation exclude each other.
    m_pWnd->Position3D()->setChecked(true);
    m_pWnd->MouseSim()->setChecked(true);
    EXPECT_FALSE(m_pWnd->Position3D()->isChecked());

    // Closed, the panel goes down again.
    m_pWnd->CloseVideo();
    EXPECT_FALSE(m_pWnd->PtzButton("m_pBtnRight")->isEnabled());
}

// The first stream of a cell selects it and brings the panel up for it, and the popup's preset is gone
// to at each first stream: again when the platform comes back. A click on a playing cell opens its
// sound.
TEST_F(PopupPtzPanel, EachFirstStreamSelectsItsCellAndGoesToThePreset)
{
    const auto where = [&] { return WindowOf(m_dome.Where()); };
    const QRect home = where();
    ASSERT_FALSE(home.isNull()) << m_dome.Where();
    // Preset 5 a good way right of and below home; the camera is then sent back.
    ASSERT_TRUE(m_dome.Tell("site 4000 3000 0"));
    ASSERT_TRUE(live_test::WaitFor([&] { return where() != home; })) << m_dome.Where();
    const QRect preset = where();
    ASSERT_TRUE(m_dome.Tell("preset save 5"));
    ASSERT_TRUE(m_dome.Tell("site -4000 -3000 0"));
    ASSERT_TRUE(live_test::WaitFor([&] { return where() != preset; })) << m_dome.Where();

    m_pWnd->SetPrePoint(5, "gate");
    EXPECT_EQ(0, m_pWnd->SelectedCell());
    ASSERT_EQ(0, m_pWnd->OpenVideo(kDome, 1, 1, 2, false));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->SelectedCell() == 2; }))
        << "the cell whose stream came";
    EXPECT_TRUE(m_pWnd->PtzButton("m_pBtnRight")->isEnabled());
    ASSERT_TRUE(live_test::WaitFor([&] { return where() == preset; }, 30000)) << m_dome.Where();

    // The platform lost and back: the cell plays again and the camera goes to the preset once more.
    ASSERT_TRUE(m_dome.Tell("site -4000 -3000 0"));
    ASSERT_TRUE(live_test::WaitFor([&] { return where() != preset; })) << m_dome.Where();
    m_pWnd->OnCmsOffline();
    EXPECT_FALSE(m_pWnd->PtzButton("m_pBtnRight")->isEnabled());
    m_pWnd->OnCmsOnline();
    EXPECT_TRUE(m_pWnd->PtzButton("m_pBtnRight")->isEnabled()) << "on again at once";
    ASSERT_TRUE(live_test::WaitFor([&] { return where() == preset; }, 30000)) << m_dome.Where();
    EXPECT_EQ(2, m_pWnd->SelectedCell());
    EXPECT_TRUE(m_pWnd->PtzButton("m_pBtnRight")->isEnabled());

    // A click on an empty cell selects it and opens nothing; one on the playing cell opens its sound and
    // brings its panel back.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->FrameCount(2) > 5; }, 30000));
    EXPECT_FALSE(m_pWnd->IsSoundOpen(2));
    QTest::mouseClick(m_pWnd->Cell(0), Qt::LeftButton, {}, m_pWnd->Cell(0)->rect().center());
    EXPECT_EQ(0, m_pWnd->SelectedCell());
    EXPECT_FALSE(m_pWnd->IsSoundOpen(2));
    QTest::mouseClick(m_pWnd->Cell(2), Qt::LeftButton, {}, m_pWnd->Cell(2)->rect().center());
    EXPECT_EQ(2, m_pWnd->SelectedCell());
    EXPECT_TRUE(m_pWnd->IsSoundOpen(2));
    EXPECT_TRUE(m_pWnd->PtzButton("m_pBtnRight")->isEnabled());
}

// A channel opens in the selected cell, the others going on; the title is the channel's name cut to its
// row at every size of the window, with the full name as its tip only when it was cut.
TEST_F(PopupPtzPanel, AChannelOpensInTheSelectedCellUnderATitleCutToItsRow)
{
    ASSERT_EQ(0, m_pWnd->OpenVideo(kDome, 1, 1, 1, false));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->FrameCount(1) > 2; }, 30000));
    QTest::mouseClick(m_pWnd->Cell(3), Qt::LeftButton, {}, m_pWnd->Cell(3)->rect().center());
    ASSERT_EQ(3, m_pWnd->SelectedCell());
    ASSERT_EQ(0, m_pWnd->OpenChannel(kDome));
    EXPECT_EQ(kDome, m_pWnd->CellChannel(3).toStdString());
    EXPECT_EQ(kDome, m_pWnd->CellChannel(1).toStdString()) << "the other cell goes on";
    EXPECT_TRUE(m_pWnd->CellChannel(0).isEmpty());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->FrameCount(3) > 2; }, 30000));

    const QString strName = m_pWnd->Title();
    ASSERT_FALSE(strName.isEmpty());
    EXPECT_TRUE(m_pWnd->TitleTip().isEmpty()) << "nothing was cut";
    // A large font: the name is wider than the window's row, narrower than the screen.
    auto* pLabel = m_pWnd->findChild<QLabel*>("TitleLabel");
    ASSERT_NE(nullptr, pLabel);
    QFont font = pLabel->font();
    for (int nPixels = 12; QFontMetrics(font).horizontalAdvance(strName) < 420 && nPixels < 200; nPixels += 2)
        font.setPixelSize(nPixels);
    const int nWide = QFontMetrics(font).horizontalAdvance(strName);
    ASSERT_GE(nWide, 420);
    ASSERT_LT(nWide + 80, QGuiApplication::primaryScreen()->availableGeometry().width());
    pLabel->setFont(font);
    m_pWnd->resize(QRealPlayWnd::kWidth + 1, QRealPlayWnd::kHeight);
    EXPECT_TRUE(m_pWnd->Title().endsWith("...")) << m_pWnd->Title().toStdString();
    EXPECT_EQ(strName, m_pWnd->TitleTip());
    // Filled, the whole name shows without a tip; back home, it is cut again.
    QTest::mouseDClick(m_pWnd.get(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(strName, m_pWnd->Title());
    EXPECT_TRUE(m_pWnd->TitleTip().isEmpty());
    QTest::mouseDClick(m_pWnd.get(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_TRUE(m_pWnd->Title().endsWith("..."));
    EXPECT_EQ(strName, m_pWnd->TitleTip());

    // Closed by its owner, the window keeps its selection and drops its title; a stream the platform
    // then refuses says so in its cell.
    m_pWnd->CloseVideo();
    EXPECT_TRUE(m_pWnd->Title().isEmpty());
    EXPECT_TRUE(m_pWnd->TitleTip().isEmpty());
    EXPECT_EQ(3, m_pWnd->SelectedCell());
    m_sim.RefuseVideo("DEMO-PTZ-01$0", 555);
    ASSERT_EQ(0, m_pWnd->OpenChannel(kDome));
    EXPECT_EQ(strName, m_pWnd->TitleTip());
    EXPECT_TRUE(live_test::WaitFor(
        [&] { return m_pWnd->CellNote(3) == QRealPlayWnd::tr("Video open failed"); }, "the refusal in cell 3",
        [&] { return m_pWnd->CellNote(3).toStdString(); }, 30000));
    // At the platform's loss the cells close under the window's name.
    m_pWnd->OnCmsOffline();
    EXPECT_EQ(strName, m_pWnd->TitleTip());
    EXPECT_EQ(QRealPlayWnd::tr("CMS is offLine"), m_pWnd->CellNote(0));
}

// Mouse simulation: a press held right of the picture's centre pans the dome right, left of it left; the
// release ends each move.
TEST_F(PopupPtzPanel, MouseSimulationSteersTheDomeTowardsThePress)
{
    ASSERT_EQ(0, m_pWnd->OpenVideo({kDome}));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->FrameCount(0) > 5; }, 30000));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->MouseSim()->isEnabled(); }));
    QWidget* pCell = m_pWnd->Cell(0);
    const QPoint right(pCell->width() * 15 / 16, pCell->height() / 2);
    const QPoint left(pCell->width() / 16, pCell->height() / 2);
    const auto windowX = [&] { return WindowOf(m_dome.Where()).x(); };
    // Held until the dome has gone that way.
    const auto hold = [&](const QPoint& at, const std::function<bool()>& gone) {
        QTest::mousePress(pCell, Qt::LeftButton, {}, at);
        const bool bGone = live_test::WaitFor(gone, 60000);
        QTest::mouseRelease(pCell, Qt::LeftButton, {}, at);
        return bGone;
    };

    const QRect before = WindowOf(m_dome.Where());
    ASSERT_FALSE(before.isNull()) << m_dome.Where();
    m_pWnd->StepSlider()->setValue(1);
    m_pWnd->MouseSim()->setChecked(true);
    ASSERT_TRUE(hold(right, [&] { return windowX() > before.x(); })) << m_dome.Where();
    EXPECT_EQ(before.y(), WindowOf(m_dome.Where()).y());
    // The step the press at the edge gave shows on the slider and its tip.
    EXPECT_EQ(8, m_pWnd->StepSlider()->value());
    EXPECT_EQ("8", m_pWnd->StepTip()->text().toStdString());
    // A press on the left brings it back past where it was.
    const int nEast = windowX();
    ASSERT_TRUE(hold(left, [&] { return windowX() < nEast; })) << m_dome.Where();
}

}  // namespace
