// The plug-in drawing into a real widget of the host, under Qt's offscreen platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "ZpTestUtil.h"

// Fontconfig keeps caches for the life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

QApplication& App()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "hbadapter_widget_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: the offscreen platform does not free its screen.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

bool ProcessUntil(QApplication& app, const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) {
            return false;
        }
        app.processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

TEST(ZpWidgetTest, StreamPlaysIntoTheHostsWidget)
{
    QApplication& app = App();
    const zp_test::Zp& zp = zp_test::Load();
    ASSERT_TRUE(zp_test::Plugin().IsLoaded()) << zp_test::Plugin().Error();
    QWidget cell;
    cell.resize(zp_test::kWidth, zp_test::kHeight);
    cell.show();
    zp_test::Decoded decoded;
    std::vector<uint8_t> stream = zp_test::HbStream();
    const int32_t port = 2;
    ASSERT_EQ(zp.ZP_OpenStream(port, nullptr, 0, 0), 1);
    ASSERT_EQ(zp.ZP_SetDecCallBackEx(port, &zp_test::Decoded::OnDecoded, &decoded), 1);
    struct Drawn {
        std::atomic<int> nCalls{0};
        std::atomic<int32_t> nPort{-1};
        std::atomic<int32_t> nWidth{0};
    } drawn;
    auto onDraw = [](int32_t p, void* dc, void* user) {
        auto* d = static_cast<Drawn*>(user);
        d->nPort = p;
        // The player's drawing context: the picture about to be shown, 32 bits a pixel.
        d->nWidth = static_cast<ZepDrawContext*>(dc)->nWidth;
        ++d->nCalls;
    };
    ASSERT_EQ(zp.ZP_RegisterDrawFun(port, onDraw, &drawn), 1);
    ASSERT_EQ(zp.ZP_Play(port, reinterpret_cast<uintptr_t>(&cell)), 1);
    ASSERT_EQ(zp.ZP_InputData(port, stream.data(), uint32_t(stream.size())), 1);
    ASSERT_TRUE(ProcessUntil(
        app, [&] { return decoded.Pictures() >= 15; }, 60000));
    // Playing again into the same widget keeps drawing into it.
    ASSERT_EQ(zp.ZP_Play(port, reinterpret_cast<uintptr_t>(&cell)), 1);
    ASSERT_TRUE(ProcessUntil(
        app, [&] { return decoded.Pictures() >= 30; }, 60000));
    ASSERT_EQ(zp.ZP_Pause(port, 1), 1);
    EXPECT_GT(drawn.nCalls.load(), 0);
    EXPECT_EQ(drawn.nPort.load(), port);
    EXPECT_GT(drawn.nWidth.load(), 0);
    QList<QWidget*> children = cell.findChildren<QWidget*>();
    ASSERT_EQ(children.size(), 1);

    // What the widget shows is the picture on screen: compare it with a snapshot of that picture.
    kva_test::TempDir dir;
    std::string bmp = dir.File("shown.bmp");
    ASSERT_TRUE(ProcessUntil(
        app, [&] { return zp.ZP_SnapPicture(port, bmp.c_str(), 0) == 1; }, 30000));
    int w = 0, h = 0;
    std::vector<uint8_t> expected = player_test::FfmpegDecodeImage(bmp, &w, &h);
    ASSERT_EQ(w, zp_test::kWidth);
    double diff = 1e9;
    ASSERT_TRUE(ProcessUntil(
        app,
        [&] {
            QImage shot = cell.grab().toImage().convertToFormat(QImage::Format_RGB888);
            std::vector<uint8_t> rgb;
            for (int y = 0; y < shot.height(); ++y) {
                rgb.insert(rgb.end(), shot.constScanLine(y), shot.constScanLine(y) + shot.width() * 3);
            }
            diff = player_test::MeanAbsDiff(rgb, expected);
            return diff < 12.0;
        },
        30000))
        << diff;

    // The host's other windows are left alone, and closing takes the drawing away.
    ASSERT_EQ(zp.ZP_CloseStream(port), 1);
    EXPECT_TRUE(ProcessUntil(
        app, [&] { return cell.findChildren<QWidget*>().isEmpty(); }, 30000));
}

TEST(ZpWidgetTest, HandleThatIsNoWidgetDrawsNothing)
{
    QApplication& app = App();
    const zp_test::Zp& zp = zp_test::Load();
    ASSERT_TRUE(zp_test::Plugin().IsLoaded()) << zp_test::Plugin().Error();
    zp_test::Decoded decoded;
    int notAWidget = 0;
    std::vector<uint8_t> stream = zp_test::HbStream(false);
    const int32_t port = 4;
    ASSERT_EQ(zp.ZP_OpenStream(port, nullptr, 0, 0), 1);
    ASSERT_EQ(zp.ZP_SetDecCallBackEx(port, &zp_test::Decoded::OnDecoded, &decoded), 1);
    ASSERT_EQ(zp.ZP_Play(port, reinterpret_cast<uintptr_t>(&notAWidget)), 1);
    ASSERT_EQ(zp.ZP_InputData(port, stream.data(), uint32_t(stream.size())), 1);
    ASSERT_TRUE(ProcessUntil(
        app, [&] { return decoded.Pictures() >= 10; }, 60000));
    EXPECT_EQ(notAWidget, 0);
    ASSERT_EQ(zp.ZP_CloseStream(port), 1);
}

}  // namespace
