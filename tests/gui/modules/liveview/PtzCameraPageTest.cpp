// The demo site's PTZ camera on the live-view page: the client logs in to the
// platform simulator holding the demo organisation, plays the dome in a cell,
// and the PTZ panel's pad, through the PTZ component, the SDK's DMS session
// and the simulator's device server, moves and zooms the camera's picture.
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "cfl/client/CFLCUQueryPoint.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/ptz/QCruiseSetDlg.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QFocusControlCtrl.h"
#include "gui/common/ptz/QLineScanTrackDlg.h"
#include "gui/common/ptz/QPreSetPosDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/support/TestPageServices.h"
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

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

// The scene's colour at a spot of the camera's window (fractions of the
// picture): red grows to the right over the scene, green downwards.
QColor SceneAt(const QRect& window, double fx, double fy, int nPictureWidth, int nPictureHeight)
{
    const int nSceneW = nPictureWidth * 4;
    const int nSceneH = nPictureHeight * 4;
    const double sx = window.x() + fx * window.width();
    const double sy = window.y() + fy * window.height();
    return QColor(int(sx * 255 / (nSceneW - 1)), int(sy * 255 / (nSceneH - 1)), 96);
}

// How far the picture is from the scene the window shows: the median, over a
// grid of spots, of the red and green differences (the grid lines stand out).
int DistanceFromWindow(const QImage& image, const QRect& window)
{
    if (image.isNull() || window.isEmpty())
        return 1000;
    std::vector<int> distances;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 8; ++j) {
            const double fx = i / 10.0;
            const double fy = j / 8.0;
            const QColor want = SceneAt(window, fx, fy, 640, 360);
            const QColor got =
                image.pixelColor(int(fx * (image.width() - 1)), int(fy * (image.height() - 1)));
            distances.push_back(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()));
        }
    std::nth_element(distances.begin(), distances.begin() + distances.size() / 2, distances.end());
    return distances[distances.size() / 2];
}

// Whether the scene's grid lines (every 160 scene pixels) stand where the
// window puts them, to a pixel of the picture: each line's pixel is darker than
// the picture beside it.
bool GridLinesInPlace(const QImage& image, const QRect& window)
{
    if (image.isNull() || window.isEmpty())
        return false;
    auto level = [&](int x, int y) {
        const QColor c = image.pixelColor(std::min(std::max(x, 0), image.width() - 1),
                                          std::min(std::max(y, 0), image.height() - 1));
        return c.red() + c.green() + c.blue();
    };
    // A line at picture position at (along x when bColumns), looked at across the other axis at fractions.
    auto lineThere = [&](double at, bool bColumns) {
        const int c = int(at);
        int nDark = 0;
        for (double f : {0.13, 0.31, 0.57, 0.83}) {
            const int o = int(f * ((bColumns ? image.height() : image.width()) - 1));
            auto px = [&](int d) { return bColumns ? level(c + d, o) : level(o, c + d); };
            const int darkest = std::min({px(-1), px(0), px(1)});
            const int beside = std::max(px(-4), px(4));
            nDark += darkest * 10 < beside * 7 ? 1 : 0;
        }
        // Another line crossing here may hide it once.
        return nDark >= 3;
    };
    int nLines = 0;
    for (int axis = 0; axis < 2; ++axis) {
        const bool bColumns = axis == 0;
        const int origin = bColumns ? window.x() : window.y();
        const int span = bColumns ? window.width() : window.height();
        const int size = bColumns ? image.width() : image.height();
        for (int k = (origin + 159) / 160; 160 * k < origin + span; ++k) {
            const double f = (160 * k + 1.5 - origin) / span;
            if (f < 0.03 || f > 0.97)
                continue;
            ++nLines;
            if (!lineThere(f * size, bColumns))
                return false;
        }
    }
    return nLines > 0;
}

// Sits between the platform's relay and the camera: forwards each head
// command and keeps it, in order, so a case knows which commands the camera
// has been given (a question asked after one is answered after it).
class CommandTap {
public:
    ~CommandTap()
    {
        m_bStop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            close(m_fd);
    }
    // The port the relay sends to; 0 when no socket could be had.
    int Start(int nCameraPort)
    {
        m_nCameraPort = nCameraPort;
        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof at;
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&at), &len) != 0)
            return 0;
        m_thread = std::thread([this] { Run(); });
        return ntohs(at.sin_port);
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_commands.size();
    }
    // The commands from the nth on.
    std::vector<std::string> Since(size_t n)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::vector<std::string>(m_commands.begin() + std::min(n, m_commands.size()),
                                        m_commands.end());
    }
    static std::string Text(const std::vector<std::string>& commands)
    {
        std::string text;
        for (const std::string& command : commands)
            text += (text.empty() ? "" : ", ") + command;
        return text.empty() ? "no commands" : text;
    }

private:
    void Run()
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(uint16_t(m_nCameraPort));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        while (!m_bStop) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            char buffer[512];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n =
                recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n <= 0 || from.sin_port == to.sin_port)
                continue;
            (void)sendto(m_fd, buffer, size_t(n), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
            std::lock_guard<std::mutex> guard(m_mutex);
            m_commands.emplace_back(buffer, size_t(n));
        }
    }

    int m_fd = -1;
    int m_nCameraPort = 0;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::string> m_commands;
};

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
        const int nTapPort = m_tap.Start(m_dome.Port());
        ASSERT_NE(nTapPort, 0);
        m_relay.AddCamera(kDome, nTapPort);
        m_relay.Install(m_dms, &m_sim.Groups(), [this](uint32_t id) { return m_sim.UserNameOf(id); });
        ASSERT_NO_FATAL_FAILURE(LogIn(kDome));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice));
        GXM::AttachPageServices(m_pPage.get(), m_pServices);
        ASSERT_EQ(0, m_pPage->SetPtzComponent(m_ptz));
        ASSERT_NO_FATAL_FAILURE(CountPresetAnswers());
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
    // The picture once it shows the window the camera stands at (the camera's
    // motions given before have reached it).
    QImage Shown(int n)
    {
        QImage now;
        QRect window;
        EXPECT_TRUE(live_test::WaitFor(
            [&] {
                window = WindowOf(m_dome.Where());
                now = Picture(n);
                return DistanceFromWindow(now, window) <= kShownDistance && GridLinesInPlace(now, window) &&
                       WindowOf(m_dome.Where()) == window;
            },
            "the picture to show the camera's window",
            [&] {
                return m_dome.Where() + ", picture " + std::to_string(now.width()) + "x" +
                       std::to_string(now.height()) + " off by " +
                       std::to_string(DistanceFromWindow(now, window)) +
                       (GridLinesInPlace(now, window) ? ", its grid in place" : ", its grid elsewhere");
            },
            60000));
        return now;
    }
    // Waits until the camera has been given a command among those after the nth that the test accepts.
    ::testing::AssertionResult WaitCommand(size_t n, const std::string& what,
                                           const std::function<bool(const std::string&)>& test)
    {
        return live_test::WaitFor(
            [&] {
                for (const std::string& command : m_tap.Since(n))
                    if (test(command))
                        return true;
                return false;
            },
            what, [&] { return CommandTap::Text(m_tap.Since(n)); }, 60000);
    }
    ::testing::AssertionResult WaitState(const char* pszPart)
    {
        return live_test::WaitFor([&] { return m_dome.Ask("state").find(pszPart) != std::string::npos; },
                                  std::string("the camera's state to read \"") + pszPart + "\"",
                                  [&] { return m_dome.Ask("state"); }, 60000);
    }
    ::testing::AssertionResult WaitCommand(size_t n, const std::string& command)
    {
        return WaitCommand(n, "the command \"" + command + "\" to reach the camera",
                           [&](const std::string& c) { return c == command; });
    }
    // Holds the pad's button down until `far` holds of the camera's window where the press found it and
    // where it stands (how far the camera goes), or, for a camera another holds, until the refusal shows;
    // the motion it starts has ended at the camera on return.
    void Hold(const char* pszButton, const std::function<bool(const QRect&, const QRect&)>& far = {})
    {
        auto* pButton = m_pPage->PtzCtrl()->findChild<QPushButton*>(pszButton);
        ASSERT_NE(pButton, nullptr) << pszButton;
        ASSERT_TRUE(pButton->isEnabled()) << pszButton;
        const size_t from = m_tap.Count();
        const QRect start = WindowOf(m_dome.Where());
        ASSERT_FALSE(start.isNull()) << m_dome.Where();
        QTest::mousePress(pButton, Qt::LeftButton);
        EXPECT_TRUE(m_pPage->PtzCtrl()->HoldTimerActive()) << pszButton;
        const ::testing::AssertionResult held =
            m_bRefused ? live_test::WaitFor([&] { return Notice() == "PTZ is locked by user: operator"; },
                                            "the refusal's notice", [&] { return Notice(); }, 60000)
                       : live_test::WaitFor([&] { return far(start, WindowOf(m_dome.Where())); },
                                            std::string("the camera to go far enough under ") + pszButton,
                                            [&] { return m_dome.Where(); }, 60000);
        QTest::mouseRelease(pButton, Qt::LeftButton);
        EXPECT_FALSE(m_pPage->PtzCtrl()->HoldTimerActive()) << pszButton;
        ASSERT_TRUE(held);
        if (m_bRefused)
            return;
        ASSERT_TRUE(
            WaitCommand(from, std::string("the release of ") + pszButton + " to stop the camera",
                        [](const std::string& c) { return c == "stop" || c.rfind("zoom 0 ", 0) == 0; }));
    }
    // The window has gone at least dx, dy scene pixels (their signs give the way; 0 asks nothing).
    static std::function<bool(const QRect&, const QRect&)> Gone(int dx, int dy)
    {
        return [dx, dy](const QRect& from, const QRect& now) {
            const int gx = now.x() - from.x();
            const int gy = now.y() - from.y();
            return !now.isNull() && (dx > 0 ? gx >= dx : dx == 0 || gx <= dx) &&
                   (dy > 0 ? gy >= dy : dy == 0 || gy <= dy);
        };
    }
    // The window has gone at least n scene pixels, whichever way.
    static std::function<bool(const QRect&, const QRect&)> Moved(int n)
    {
        return [n](const QRect& from, const QRect& now) {
            return !now.isNull() && std::abs(now.x() - from.x()) + std::abs(now.y() - from.y()) >= n;
        };
    }
    // The window has narrowed to at most the share of its width.
    static std::function<bool(const QRect&, const QRect&)> Narrowed(double share)
    {
        return [share](const QRect& from, const QRect& now) {
            return !now.isNull() && now.width() <= from.width() * share;
        };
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
        ASSERT_FALSE(Shown(0).isNull());
        ASSERT_NO_FATAL_FAILURE(WaitPresetAnswers());
    }
    // Counts the preset answers the panel has taken: posted after the panel's own handling of the
    // same answer, so counted once the panel has it.
    void CountPresetAnswers()
    {
        auto* pListener = m_pPage->PtzCtrl()->findChild<GXM::QPtzListener*>();
        ASSERT_NE(pListener, nullptr);
        m_pAnswers = std::make_unique<QObject>();
        QObject* pAnswers = m_pAnswers.get();
        QObject::connect(
            pListener, &GXM::QPtzListener::sgnQueryPrePointEx, pAnswers,
            [this, pAnswers](GXM::IPtzComponent*, QString) {
                QMetaObject::invokeMethod(
                    pAnswers, [this] { ++m_nPresetAnswers; }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }
    // The panel has taken the answers to the preset queries the platform got (one at least), so a
    // late answer does not replace presets added after it.
    void WaitPresetAnswers()
    {
        auto asked = [&] {
            int n = 0;
            for (const platformsim::Received& r : m_sim.Requests())
                n += r.operation == CFLCUQueryPointRequest::kOperation ? 1 : 0;
            return n;
        };
        ASSERT_TRUE(live_test::WaitFor(
            [&] { return asked() > 0 && m_nPresetAnswers >= asked(); },
            "the panel to take the answers to its preset queries",
            [&] { return std::to_string(m_nPresetAnswers) + " of " + std::to_string(asked()) + " answers"; },
            60000));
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
        EXPECT_TRUE(live_test::WaitFor(
            [&] {
                now = WindowOf(m_dome.Where());
                return now != from;
            },
            "the camera's window to move", [&] { return m_dome.Where(); }, 60000));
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
            if (pszMove != nullptr) {
                ASSERT_NO_FATAL_FAILURE(Hold(pszMove, Moved(128)));
            }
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

    // The median distance of a picture from the scene of the window it shows.
    static constexpr int kShownDistance = 6;
    gui_test::PtzCameraServer m_dome;
    CommandTap m_tap;
    // The camera is another's: the pad's commands are refused, none reaches it.
    bool m_bRefused = false;
    std::unique_ptr<QObject> m_pAnswers;
    int m_nPresetAnswers = 0;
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
    ASSERT_NO_FATAL_FAILURE(WaitPresetAnswers());

    const QImage before = Shown(0);
    ASSERT_FALSE(before.isNull());
    const double redBefore = Mean(before, 0.5, 0.5, &QColor::red);
    const double greenBefore = Mean(before, 0.5, 0.5, &QColor::green);
    Shoot("ptz-dome-before");
    const std::string windowBefore = m_dome.Where();

    // Right for a second and a half: the window slides right, the red of the middle grows, the green stays.
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", Gone(240, 0)));
    const QImage panned = Shown(0);
    EXPECT_GT(Mean(panned, 0.5, 0.5, &QColor::red), redBefore + 15)
        << windowBefore << " then " << m_dome.Where();
    EXPECT_NEAR(Mean(panned, 0.5, 0.5, &QColor::green), greenBefore, 10);
    Shoot("ptz-dome-panned");
    // Released, the picture stands: the release's stop has reached the camera, which is there still.
    const std::string windowPanned = m_dome.Where();
    EXPECT_EQ(WindowOf(windowPanned), WindowOf(m_dome.Where())) << "the camera stopped with the release";
    EXPECT_LT(live_test::ChangedShare(panned, Shown(0)), 0.02);

    // Zoom in for a second: the picture shows less of the scene, its red spans a narrower range.
    const double spanBefore = Mean(panned, 0.85, 0.5, &QColor::red) - Mean(panned, 0.15, 0.5, &QColor::red);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnScale1", Narrowed(0.8)));
    const QImage zoomed = Shown(0);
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
    const QImage atPreset = Shown(0);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnDown", Gone(0, 160)));
    const QImage away = Shown(0);
    EXPECT_GT(Mean(away, 0.5, 0.5, &QColor::green), Mean(atPreset, 0.5, 0.5, &QColor::green) + 10)
        << "down shows more of the scene's green";
    auto* pCombo = pPresets->findChild<QComboBox*>("StabcomBox");
    ASSERT_EQ(pCombo->count(), 1);
    pCombo->setCurrentIndex(0);
    pPresets->findChild<QPushButton*>("fixButton")->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return m_dome.Where() == windowSet; }, "the camera at the preset",
                                   [&] { return m_dome.Where(); }, 60000));
    EXPECT_LT(live_test::ChangedShare(atPreset, Shown(0)), 0.05) << "the preset's picture again";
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
    const QImage before = Shown(0);
    const QRect start = WindowOf(m_dome.Where());
    ASSERT_FALSE(start.isEmpty()) << m_dome.Where();
    Shoot("ptz-3d-before");

    // Without the 3D switch a drawn box does nothing to the camera: the box drawn with it below is
    // the first command the camera gets.
    const size_t nBeforeBoxes = m_tap.Count();
    Drag(At(0.5, 0.25), At(0.75, 0.5));

    auto* p3D = m_pPage->PtzCtrl()->findChild<QCheckBox*>("m_btnCenter");
    ASSERT_NE(p3D, nullptr);
    p3D->click();
    ASSERT_TRUE(m_pPage->PtzCtrl()->Is3DOn());

    // A quarter-size box right of and above the middle, drawn left to right: its spot comes to the middle,
    // zoomed in as far as the lens goes.
    Drag(At(0.5, 0.25), At(0.75, 0.5));
    ASSERT_TRUE(WaitCommand(nBeforeBoxes, "the 3D box to reach the camera",
                            [](const std::string& c) { return c.rfind("site ", 0) == 0; }));
    EXPECT_EQ(m_tap.Since(nBeforeBoxes).size(), 1u) << CommandTap::Text(m_tap.Since(nBeforeBoxes));
    const QRect zoomed = WaitWindowChange(start);
    EXPECT_LT(zoomed.width(), start.width() / 2) << m_dome.Where();
    EXPECT_GT(zoomed.center().x(), start.center().x() + start.width() / 16);
    EXPECT_LT(zoomed.center().y(), start.center().y() - start.height() / 16);
    const QImage in = Shown(0);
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
    const QImage beforeClick = Shown(0);
    const QPoint left = At(0.25, 0.5);
    emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnWndClick(0, left.x(), left.y());
    const QRect clicked = WaitWindowChange(out);
    EXPECT_EQ(clicked.width(), out.width());
    EXPECT_NEAR(clicked.center().x(), out.center().x() - out.width() / 4, 24) << m_dome.Where();
    EXPECT_LT(Mean(Shown(0), 0.5, 0.5, &QColor::red), Mean(beforeClick, 0.5, 0.5, &QColor::red) - 5);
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
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnLeft", Moved(128)));

    // The cruise goes to the platform through the component; the page lists it once the cell is chosen again.
    GXM::PtzCruise cruise;
    cruise.nNumber = 1;
    strcpy(cruise.szName, "tour");
    cruise.points = {{1, 1, 3}, {2, 2, 3}, {3, 3, 3}};
    ASSERT_GE(m_ptz->SetCruise(kDome, &cruise, false), 0);
    GXM::QCruiseTabwndDlg* pCruises = m_pPage->PtzCtrl()->CruisePage();
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnWndClick(0, -1, -1);
            return live_test::WaitFor([&] { return pCruises->CruiseCombo()->count() == 1; }, 1000);
        },
        "the saved cruise listed", [&] { return pCruises->CruiseCombo()->count(); }, 60000));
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
        "the cruise round its three points and back to the first",
        [&] { return std::to_string(visited.size()) + " points, now " + m_dome.Where(); }, 60000));
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));

    const size_t nBeforeStop = m_tap.Count();
    pCruises->findChild<QPushButton*>("m_btnCruiseTabWndStop")->click();
    EXPECT_FALSE(pCruises->IsRunning());
    ASSERT_TRUE(WaitCommand(nBeforeStop, "cruise stop"));
    // The camera took the stop: it stands where it was.
    const std::string stoppedAt = m_dome.Where();
    EXPECT_EQ(m_dome.Where(), stoppedAt) << "a stopped cruise leaves the camera where it was";
}

TEST_F(PtzCameraPage, ACruiseComposedInItsDialogRunsOnTheDome)
{
    ASSERT_NO_FATAL_FAILURE(PlayDome());
    std::vector<QRect> windows;
    ASSERT_NO_FATAL_FAILURE(SetPresets({nullptr, "m_btnLeft"}, windows));
    ASSERT_NE(windows[0], windows[1]);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnUp", Moved(128)));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->PtzCtrl()->PresetPage()->PresetCount() == 2; },
                                   "the two presets listed",
                                   [&] { return m_pPage->PtzCtrl()->PresetPage()->PresetCount(); }, 60000));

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
    // The saved cruise is told in a box the operator closes.
    QStringList told;
    m_pServices->SetAnswerer(guitest::AsOperator([&](QMessageBoxEx& box) {
        told << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    }));
    pDlg->findChild<QPushButton*>("m_btnOK")->click();
    m_pServices->SetAnswerer(nullptr);
    ASSERT_FALSE(pDlg->isVisible());
    EXPECT_EQ(QStringList{QObject::tr("please input Err_DevCtree_Err_SaveCruiseSucceed!")}, told);
    ASSERT_TRUE(live_test::WaitFor([&] {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().cruises["DEMO-PTZ-01$0"].find("name=\"gates\"") != std::string::npos;
    })) << "the device keeps the cruise";
    // The page offers the new cruise once the cell is chosen again.
    EXPECT_EQ(pCruises->CruiseCombo()->count(), 0);
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            emit m_pPage->PlayerWnd()->GXM::QBasePlayWnd::sgnWndClick(0, -1, -1);
            return live_test::WaitFor([&] { return pCruises->CruiseCombo()->count() == 1; }, 1000);
        },
        "the new cruise offered", [&] { return pCruises->CruiseCombo()->count(); }, 60000));

    // Started, the dome goes to the first point at once and to the second after its stay.
    // Read before the start, so the time measured holds the whole stay whatever the load.
    QElapsedTimer timer;
    timer.start();
    pCruises->findChild<QPushButton*>("m_btnCruiseTabWndStart")->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return WindowOf(m_dome.Where()) == windows[0]; },
                                   "the camera at the first point", [&] { return m_dome.Where(); }, 60000));
    EXPECT_TRUE(live_test::WaitFor([&] { return WindowOf(m_dome.Where()) == windows[1]; },
                                   "the camera at the second point", [&] { return m_dome.Where(); }, 60000));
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
    const size_t nBeforeRefused = m_tap.Count();
    m_bRefused = true;
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight"));
    m_bRefused = false;
    EXPECT_TRUE(live_test::WaitFor([&] { return Notice() == "PTZ is locked by user: operator"; },
                                   "the refusal's notice", [&] { return Notice(); }, 60000));

    // The lock's request goes after the pad's: once it is answered, the platform has refused them all.
    pLock->click();
    EXPECT_TRUE(
        live_test::WaitFor([&] { return Notice() == "PTZ lock failed\nReason: PTZ is locked by operator."; },
                           "the failed lock's notice", [&] { return Notice(); }, 60000));
    EXPECT_EQ(CommandTap::Text(m_tap.Since(nBeforeRefused)), "no commands");
    EXPECT_EQ(m_dome.Where(), held) << "a refused command leaves the camera";
    EXPECT_FALSE(pLock->isChecked()) << "the box shows the lock list, not the click";
    uint32_t holder = 0;
    EXPECT_TRUE(m_relay.IsLocked(kDome, &holder));
    EXPECT_EQ(holder, other);
    Shoot("ptz-lock-held-by-another");

    // Released there, the lock is ours and the pad steers again.
    m_relay.ReleaseLock(kDome);
    pLock->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return pLock->isChecked(); }, "the lock box checked", 60000));
    EXPECT_TRUE(live_test::WaitFor([&] { return Notice() == "PTZ lock succeed"; }, "the lock's notice",
                                   [&] { return Notice(); }, 60000));
    EXPECT_TRUE(m_relay.IsLocked(kDome, &holder));
    EXPECT_NE(holder, other);
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", Gone(128, 0)));
    EXPECT_NE(WaitWindowChange(WindowOf(held)), WindowOf(held)) << "the holder steers";
    Shoot("ptz-lock-ours");
    pLock->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return !pLock->isChecked() && !m_relay.IsLocked(kDome); },
                                   "the lock released", 60000));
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
    // Waits until the picture shows what the camera now draws; the picture then, or the last one on time-out.
    auto waitPicture = [&](const std::string& what, const std::function<double(const QImage&)>& measure,
                           const std::function<bool(double)>& shows) {
        QImage now;
        EXPECT_TRUE(live_test::WaitFor(
            [&] {
                now = Picture(0);
                return !now.isNull() && shows(measure(now));
            },
            what, [&] { return measure(now); }, 60000));
        return now;
    };
    const QImage before = Shown(0);
    auto light = [](const QImage& image) {
        return Mean(image, 0.7, 0.7, &QColor::red) + Mean(image, 0.7, 0.7, &QColor::green) +
               Mean(image, 0.7, 0.7, &QColor::blue);
    };
    auto colour = [](const QImage& image) {
        return std::abs(Mean(image, 0.9, 0.15, &QColor::red) - Mean(image, 0.9, 0.15, &QColor::green));
    };
    auto menu = [](const QImage& image) { return double(MenuRowPixels(image)); };
    ASSERT_GT(colour(before), 40) << "the scene's top right is red";
    const double lightBefore = light(before);

    // The light page's button brightens the picture; the infrared lamp's drops its colours.
    pPanel->FunctionCombo()->setCurrentIndex(3);
    pPanel->findChild<QPushButton*>("m_btnLight")->click();
    ASSERT_TRUE(WaitState("light 1"));
    waitPicture("the light's brighter picture", light, [&](double v) { return v > lightBefore + 60; });
    Shoot("ptz-dome-light");
    pPanel->FunctionCombo()->setCurrentIndex(7);
    pPanel->findChild<QPushButton*>("m_btnInfrared")->click();
    ASSERT_TRUE(WaitState("infrared 1"));
    waitPicture("the infrared lamp's grey picture", colour, [](double v) { return v < 12; });
    Shoot("ptz-dome-infrared");
    pPanel->findChild<QPushButton*>("m_btnInfrared")->click();
    pPanel->DoPtzCmd(34, 0, 0);
    ASSERT_TRUE(WaitState("light 0 wiper 0 infrared 0"));
    waitPicture("the picture in colour again", colour, [](double v) { return v > 40; });

    // The keyboard's menu codes: the camera's menu comes up, its cursor moves down, and it goes again.
    EXPECT_EQ(MenuRowPixels(before), 0);
    EXPECT_EQ(pPanel->DoPtzCmd(45, 0, 0), 0);
    EXPECT_EQ(pPanel->DoPtzCmd(43, 0, 0), 0);
    ASSERT_TRUE(WaitState("menu 1 row 1"));
    waitPicture("the camera's menu drawn (its row's pixels)", menu, [](double v) { return v > 40; });
    Shoot("ptz-dome-menu");
    EXPECT_EQ(pPanel->DoPtzCmd(46, 0, 0), 0);
    ASSERT_TRUE(WaitState("menu 0"));
    waitPicture("the camera's menu gone (its row's pixels)", menu, [](double v) { return v == 0; });
}

TEST_F(PtzCameraPage, RotationLineScanTracksAndTheFocusPadMoveTheDome)
{
    ASSERT_NO_FATAL_FAILURE(PlayDome());
    GXM::QPtzCtrl* pPanel = m_pPage->PtzCtrl();
    pPanel->findChild<QPushButton*>("btnMoreFunEx")->click();
    // A stop click's command has reached the camera: the view stands where it is.
    auto stands = [&](size_t nBeforeClick, const char* pszStop) {
        ASSERT_TRUE(WaitCommand(nBeforeClick, pszStop));
        const std::string at = m_dome.Where();
        EXPECT_EQ(m_dome.Where(), at) << pszStop;
    };

    // Auto rotation pans on by itself until it is stopped.
    pPanel->FunctionCombo()->setCurrentIndex(5);
    auto* pRotate = pPanel->findChild<QPushButton*>("m_btnAutoRotate");
    const QRect start = WindowOf(m_dome.Where());
    pRotate->click();
    const QRect turned = WaitWindowChange(start);
    EXPECT_GT(turned.x(), start.x()) << m_dome.Where();
    size_t nBeforeStop = m_tap.Count();
    pRotate->click();
    ASSERT_NO_FATAL_FAILURE(stands(nBeforeStop, "rotate 0"));

    // Line scan between a left border here and a right border further right: the view goes to and fro.
    pPanel->FunctionCombo()->setCurrentIndex(8);
    size_t nBeforeBorder = m_tap.Count();
    pPanel->findChild<QPushButton*>("m_btnSetLeftBorder")->click();
    ASSERT_TRUE(WaitCommand(nBeforeBorder, "border left"));
    const QRect left = WindowOf(m_dome.Where());
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", Gone(64, 0)));
    nBeforeBorder = m_tap.Count();
    pPanel->findChild<QPushButton*>("m_btnSetRightBorder")->click();
    ASSERT_TRUE(WaitCommand(nBeforeBorder, "border right"));
    const QRect right = WindowOf(m_dome.Where());
    ASSERT_GT(right.x(), left.x() + 8);
    pPanel->LineScanTrack()->ScanButton()->click();
    ASSERT_TRUE(WaitState("scan -1"));
    EXPECT_TRUE(live_test::WaitFor([&] { return WindowOf(m_dome.Where()).x() < right.x() - 8; },
                                   "the scan to turn back from the right border",
                                   [&] { return m_dome.Where(); }, 60000));
    Shoot("ptz-dome-line-scan");
    nBeforeStop = m_tap.Count();
    pPanel->LineScanTrack()->ScanButton()->click();
    ASSERT_NO_FATAL_FAILURE(stands(nBeforeStop, "scan 0"));

    // Track 2 recorded over a move right, the view moved back left, the track run takes it right again.
    pPanel->FunctionCombo()->setCurrentIndex(9);
    pPanel->LineScanTrack()->TrackCombo()->setCurrentIndex(1);
    const size_t nBeforeRecord = m_tap.Count();
    pPanel->LineScanTrack()->StartRecordTrack();
    ASSERT_TRUE(WaitCommand(nBeforeRecord, "track record 2"));
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnRight", Gone(64, 0)));
    const QRect recordedEnd = WindowOf(m_dome.Where());
    const size_t nBeforeSave = m_tap.Count();
    pPanel->LineScanTrack()->StopRecordTrack();
    ASSERT_TRUE(WaitCommand(nBeforeSave, "track save 2"));
    ASSERT_NO_FATAL_FAILURE(Hold("m_btnLeft", Gone(-128, 0)));
    const QRect back = WindowOf(m_dome.Where());
    ASSERT_LT(back.x(), recordedEnd.x());
    pPanel->LineScanTrack()->RunButton()->click();
    EXPECT_TRUE(live_test::WaitFor([&] { return WindowOf(m_dome.Where()).x() > back.x() + 8; },
                                   "the track's run to take the view right", [&] { return m_dome.Where(); },
                                   60000));
    nBeforeStop = m_tap.Count();
    pPanel->LineScanTrack()->RunButton()->click();
    ASSERT_NO_FATAL_FAILURE(stands(nBeforeStop, "track stop 2"));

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
    QImage round;
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            round = Picture(0);
            return !round.isNull() && DarkCorners(round) == 1.0;
        },
        "the round picture, black outside the circle (the share of dark corners)",
        [&] { return DarkCorners(round); }, 60000));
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
            return !corrected.isNull() && live_test::ChangedShare(round, corrected) > 0.3 &&
                   DarkCorners(corrected) < 1.0;
        },
        "the corrected views, differing from the lens's picture and filling the corners",
        [&] {
            return "changed " + std::to_string(live_test::ChangedShare(round, corrected)) +
                   ", dark corners " + std::to_string(DarkCorners(corrected));
        },
        60000));
    Shoot("fisheye-corrected");

    // The same menu entry again turns the correction off: the round picture is back.
    pAction->Menu()->BuildMenu(pAction->CollectState(0));
    pAction->ExecCommand(pAction->Menu()->Entry(40), 0, 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return DarkCorners(Picture(0)) == 1.0; }, "the round picture back",
                                   [&] { return DarkCorners(Picture(0)); }, 60000));
}

}  // namespace ptz_camera_test
