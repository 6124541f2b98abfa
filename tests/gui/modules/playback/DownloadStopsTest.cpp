// Downloads of the manager stop when their source goes: a device or channel
// removed, the right to download withdrawn, the platform connection lost;
// the operator is told and each row keeps its reason and what came.
#include "RecordPageFixture.h"

#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include <functional>

namespace {

using namespace playback_test;
using GXM::QDownLoadMgrDlg;
using GXM::QDownloadTask;

class DownloadStops : public RecordPage {
protected:
    // The manager's download by time of the recording, running.
    QString StartDownload()
    {
        QDownloadTask task;
        task.strChannelId = kCamera;
        task.strChannelName = "yard";
        task.nBegin = kRecordStart;
        task.nEnd = kRecordStart + 30;
        QDownloadTask started;
        EXPECT_EQ(0, m_pPage->DownloadMgrDlg()->StartByTime(task, m_dir.path(),
                                                            QDownLoadMgrDlg::kNoRepeatQuestion, &started));
        return started.strFile;
    }

    QTemporaryDir m_dir;
};

TEST_F(DownloadStops, TheSourcesDownloadsStopWithItAndTheOperatorIsTold)
{
    const struct {
        const char* what;
        std::function<void(QTimePlayBackCtrl&)> act;
        const char* notice;  // null: no box
        const char* reason;
    } rows[] = {
        // The organisation gives the channel no right 4 (download).
        {"the right to download withdrawn", [](QTimePlayBackCtrl& page) { page.OnGrantChange(); }, nullptr,
         "The right to download this channel was withdrawn"},
        {"the channel removed", [](QTimePlayBackCtrl& page) { page.RemoveSource(kCamera); },
         "Chnl is offline or removed, stop to download!", "Chnl is offline or removed, stop to download!"},
        {"the device removed", [](QTimePlayBackCtrl& page) { page.RemoveSource("DEV1"); },
         "Device is offline or removed, stop to download!",
         "Device is offline or removed, stop to download!"},
        {"the platform connection lost",
         [](QTimePlayBackCtrl& page) {
             page.Disable();
             page.Enable();
         },
         nullptr, "The connection to the platform was lost"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString strFile = StartDownload();
        ASSERT_FALSE(strFile.isEmpty());
        const QDownloadTask* pTask = m_pPage->DownloadMgrDlg()->FindTask(strFile);
        ASSERT_NE(nullptr, pTask);
        ASSERT_TRUE(pTask->IsRunning()) << pTask->nState << " " << pTask->strReason.toStdString();
        QStringList shown;
        m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
            if (box.isVisible())
                shown << box.m_txtMsg->text();
            return GXM::Answer::Ok;
        });
        row.act(*m_pPage);
        m_pBoxes->AnswerWith([](QMessageBoxEx&) { return GXM::Answer::Ok; });
        pTask = m_pPage->DownloadMgrDlg()->FindTask(strFile);
        ASSERT_NE(nullptr, pTask);
        EXPECT_EQ(QDownloadTask::kFailed, pTask->nState);
        EXPECT_EQ(-1, pTask->nDownloadId);
        EXPECT_EQ(QString(row.reason), pTask->strReason);
        EXPECT_EQ(row.notice ? QStringList{row.notice} : QStringList(), shown);
    }
}

}  // namespace
