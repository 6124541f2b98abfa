// A live stream drawn into a real widget: the way the GUI's video cell will
// take the player's pictures, here through a small adapter of the test's own.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <atomic>
#include <thread>

#include "PlayerTestUtil.h"

// Fontconfig keeps caches for the life of the process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

// Copies each picture and repaints on the GUI thread.
class CellWidget : public QWidget, public IZepVideoSurface {
public:
    CellWidget()
    {
        resize(320, 240);
        ZepRegisterSurface(Handle(), this);
    }
    ~CellWidget() override { ZepUnregisterSurface(Handle()); }
    PlayWnd Handle() const { return reinterpret_cast<PlayWnd>(static_cast<const QWidget*>(this)); }
    int Frames() const { return m_nFrames.load(); }

    void GetTargetSize(int* width, int* height) override
    {
        *width = m_nWidth.load();
        *height = m_nHeight.load();
    }
    void PresentFrame(const uint8_t* pixels, int width, int height, int stride) override
    {
        QImage copy = QImage(pixels, width, height, stride, QImage::Format_RGB32).copy();
        {
            QMutexLocker lock(&m_mutex);
            m_image = copy;
        }
        ++m_nFrames;
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        m_nWidth = width();
        m_nHeight = height();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QMutexLocker lock(&m_mutex);
        if (m_image.isNull()) {
            painter.fillRect(rect(), Qt::black);
        } else {
            painter.drawImage(rect(), m_image);
        }
    }

private:
    QMutex m_mutex;
    QImage m_image;
    std::atomic<int> m_nFrames{0};
    std::atomic<int> m_nWidth{320};
    std::atomic<int> m_nHeight{240};
};

TEST(ZepWidget, LiveStreamShowsTheColourBars)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "player_widget_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: the offscreen platform does not free its screen when the application
    // goes.
    static QApplication* application = new QApplication(argc, argv);
    QApplication& app = *application;
    CellWidget cell;
    cell.show();

    std::vector<uint8_t> bytes = player_test::ReadFile(player_test::Media("bars.h264"));
    ASSERT_FALSE(bytes.empty());
    CZepPlayer player(101, 1);
    ASSERT_EQ(player.setStreamOpenMode(0), 1);
    ASSERT_EQ(player.openStream(nullptr, 40, 2097152), 1);
    ASSERT_EQ(player.SetDelayTime(40, 80), 1);
    ASSERT_EQ(player.play(cell.Handle()), 1);
    // The stream comes in blocks of network size from another thread, as from the SDK.
    std::atomic<bool> fed{false};
    std::thread feeder([&] {
        for (size_t at = 0; at < bytes.size(); at += 1400) {
            size_t n = std::min<size_t>(1400, bytes.size() - at);
            while (player.inputData(bytes.data() + at, int(n)) != 1) {
                std::this_thread::yield();
            }
        }
        fed = true;
    });
    QElapsedTimer timer;
    timer.start();
    while (cell.Frames() < 10 && timer.elapsed() < 20000) {
        app.processEvents(QEventLoop::AllEvents, 20);
    }
    feeder.join();
    ASSERT_GE(cell.Frames(), 10);
    app.processEvents();
    QImage shot = cell.grab().toImage();
    player.stop();
    player.closeStream();
    ASSERT_EQ(shot.width(), 320);
    ASSERT_EQ(shot.height(), 240);
    // The seven bars of the top two thirds, at 75 %.
    const QColor bars[] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                           {191, 0, 191},   {191, 0, 0},   {0, 0, 191}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        QColor got = shot.pixelColor(int((i + 0.5) * 320 / 7), 60);
        EXPECT_NEAR(got.red(), bars[i].red(), 20);
        EXPECT_NEAR(got.green(), bars[i].green(), 20);
        EXPECT_NEAR(got.blue(), bars[i].blue(), 20);
    }
}

}  // namespace
