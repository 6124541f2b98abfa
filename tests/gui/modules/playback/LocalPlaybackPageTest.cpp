// The local-file playback page over ffmpeg-made recordings: the chooser's
// file plays, and the page's buttons drive the window's play, pause, steps,
// speed and stop; a file the player refuses is reported.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>

#include <memory>

namespace {

using GXM::QLocalPlayBackCtrl;

class LocalPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        QMessageBoxEx::SetAnswerer([this](QMessageBoxEx&) {
            ++m_nBoxes;
            return int(QDialog::Accepted);
        });
        m_pPage = std::make_unique<QLocalPlayBackCtrl>();
        ASSERT_EQ(0, m_pPage->Init());
        ASSERT_TRUE(live_test::Show(*m_pPage, 640, 480));
    }
    void TearDown() override
    {
        m_pPage->UnInit();
        m_pPage.reset();
        QMessageBoxEx::SetAnswerer(nullptr);
    }
    const GXM::LocalWndInfo* Cell() const { return m_pPage->Window()->Record(); }
    int Frames() const { return m_pPage->Window()->Surface()->FrameCount(); }
    bool WaitFrames(int nMore)
    {
        const int nBefore = Frames();
        return live_test::WaitFor([&] { return Frames() >= nBefore + nMore; });
    }
    void Click(const char* pszButton)
    {
        QPushButton* pButton = m_pPage->Button(pszButton);
        ASSERT_NE(nullptr, pButton) << pszButton;
        ASSERT_TRUE(pButton->isEnabled()) << pszButton;
        pButton->click();
    }

    std::unique_ptr<QLocalPlayBackCtrl> m_pPage;
    int m_nBoxes = 0;
};

TEST_F(LocalPage, AChosenFilePlaysAndTheButtonsDriveTheWindow)
{
    EXPECT_FALSE(m_pPage->Button("BTN_PLAY")->isEnabled()) << "nothing to play yet";
    EXPECT_FALSE(m_pPage->Button("BTN_STOP")->isEnabled());
    Click("BTN_OPEN");
    QFileDialog* pChooser = m_pPage->FileChooser();
    ASSERT_NE(nullptr, pChooser);
    EXPECT_TRUE(pChooser->isVisible()) << "the chooser does not block the page";
    const QString strPath = QString::fromStdString(live_test::MediaPath("h264_aac.mp4"));
    emit pChooser->fileSelected(strPath);
    EXPECT_EQ(1, Cell()->nPlayStatus);
    EXPECT_EQ(strPath, Cell()->strFilePath);
    ASSERT_TRUE(WaitFrames(5)) << "frames " << Frames();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/local-page-playing.png"));

    // Each button: the window's state, the speed, and the status line after it.
    struct Step {
        const char* button;
        int status;
        int speed;
        const char* text;
    } steps[] = {
        {"BTN_PLAY", 2, 1024, "Paused  x1"},   {"BTN_PLAY", 1, 1024, "Playing  x1"},
        {"BTN_FAST", 1, 2048, "Playing  x2"},  {"BTN_SLOW", 1, 1024, "Playing  x1"},
        {"BTN_SLOW", 1, 512, "Playing  x1/2"}, {"BTN_STEP", 3, 1024, "Step  x1"},
        {"BTN_PLAY", 1, 1024, "Playing  x1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        Click(step.button);
        EXPECT_EQ(step.status, Cell()->nPlayStatus);
        EXPECT_EQ(step.speed, Cell()->nSpeed);
        EXPECT_EQ(QString(step.text), m_pPage->StatusText());
    }
    EXPECT_TRUE(WaitFrames(3)) << "playing again after the steps";

    Click("BTN_STOP");
    EXPECT_EQ(0, Cell()->nPlayStatus);
    EXPECT_FALSE(m_pPage->Window()->Surface()->HasFrame());
    EXPECT_FALSE(m_pPage->Button("BTN_STOP")->isEnabled());
    // Play after a stop starts the same file again.
    Click("BTN_PLAY");
    EXPECT_EQ(1, Cell()->nPlayStatus);
    EXPECT_TRUE(WaitFrames(3));
    EXPECT_EQ(0, m_nBoxes);
}

TEST_F(LocalPage, AFileThePlayerRefusesIsReportedAndAnotherPlaysAfterIt)
{
    EXPECT_EQ(-1, m_pPage->PlayFile(QString()));
    const QString strMissing = QDir::tempPath() + "/no-such-recording.mp4";
    EXPECT_EQ(-1, m_pPage->PlayFile(strMissing));
    EXPECT_EQ(1, m_nBoxes) << "the operator is told";
    EXPECT_EQ(0, Cell()->nPlayStatus);
    EXPECT_EQ(-1, m_pPage->Faster()) << "nothing plays";

    ASSERT_EQ(0, m_pPage->PlayFile(QString::fromStdString(live_test::MediaPath("h264_aac.ts"))));
    ASSERT_TRUE(WaitFrames(5));
    // A new file replaces the one that plays.
    const QString strOther = QString::fromStdString(live_test::MediaPath("h264_aac.mp4"));
    ASSERT_EQ(0, m_pPage->PlayFile(strOther));
    EXPECT_EQ(strOther, Cell()->strFilePath);
    EXPECT_EQ(1, Cell()->nPlayStatus);
    EXPECT_TRUE(WaitFrames(5));
}

}  // namespace
