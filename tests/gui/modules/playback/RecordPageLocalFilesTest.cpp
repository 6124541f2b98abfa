// The record page's way to the recordings on disk: its local playback button
// opens the local-file page in a window of its own, the chooser on the
// download folder, and the file picked there plays.
#include "RecordPageFixture.h"

#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"

#include <QFile>
#include "gui/common/IPageServices.h"
#include "gui/support/TestPageServices.h"

namespace {

using namespace playback_test;
using GXM::QLocalPlayBackCtrl;

using RecordPageLocalFiles = RecordPage;

TEST_F(RecordPageLocalFiles, TheLocalPlaybackButtonPlaysAFileOfTheDownloadFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString strFile = folder.filePath("downloaded.mp4");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(live_test::MediaPath("h264_aac.mp4")), strFile));
    m_pPage->SetRecordPath(folder.path());

    auto* pButton = m_pPage->findChild<QPushButton*>("BTN_LOCAL_PLAYBACK");
    ASSERT_NE(nullptr, pButton);
    EXPECT_TRUE(pButton->isVisible());
    auto services = guitest::TestPageServices::Make();
    GXM::AttachPageServices(m_pPage.get(), services);
    services->ChoosePath(strFile);
    pButton->click();
    QLocalPlayBackCtrl* pLocal = m_pPage->LocalPlayback();
    ASSERT_NE(nullptr, pLocal);
    EXPECT_TRUE(pLocal->isVisible());
    EXPECT_TRUE(pLocal->isWindow()) << "a window of its own beside the record page";
    ASSERT_EQ(1, services->FileRequests().size());
    EXPECT_EQ(GXM::FileKind::Recording, services->FileRequests()[0].kind)
        << "the chooser starts among the user's recordings, where downloads land";
    EXPECT_EQ(1, pLocal->Window()->Record()->nPlayStatus);
    ASSERT_TRUE(live_test::WaitFor([&] { return pLocal->Window()->Surface()->FrameCount() > 5; }));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pLocal->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-local-playback.png"));

    // Again: the same window comes back; what plays goes on.
    pButton->click();
    EXPECT_EQ(pLocal, m_pPage->LocalPlayback());
    EXPECT_EQ(1, pLocal->Window()->Record()->nPlayStatus);
    EXPECT_EQ(0, Grid()->Record(0)->nPlayStatus) << "the record page's windows are not touched";
}

}  // namespace
