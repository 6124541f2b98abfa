// Downloads of the manager stop when their source goes: a device or channel
// removed, the right to download withdrawn, the platform connection lost;
// the operator is told why, and each leaves the lists keeping what came.
#include "RecordPageFixture.h"

#include "client/media/IDownloadListener.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace {

using namespace playback_test;
using GXM::QDownLoadMgrDlg;
using GXM::QDownloadTask;

class DownloadStops : public RecordPage {
protected:
    // The manager's download by time of the recording, running; its id.
    int StartDownload()
    {
        QDownloadTask task;
        task.strChannelId = kCamera;
        task.strChannelName = "yard";
        task.nBegin = kRecordStart;
        task.nEnd = kRecordStart + 30;
        QDownloadTask started;
        EXPECT_EQ(0, m_pPage->DownloadMgrDlg()->StartByTime(task, m_dir.path(), &started));
        return started.nDownloadId;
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
        const int nId = StartDownload();
        ASSERT_GT(nId, 0);
        const std::optional<QDownloadTask> task = m_pPage->DownloadMgrDlg()->FindTask(nId);
        ASSERT_TRUE(task);
        ASSERT_TRUE(task->IsRunning()) << task->nState;
        QStringList shown;
        m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
            if (box.isVisible())
                shown << box.m_txtMsg->text();
            return GXM::Answer::Ok;
        });
        row.act(*m_pPage);
        m_pBoxes->AnswerWith([](QMessageBoxEx&) { return GXM::Answer::Ok; });
        EXPECT_FALSE(m_pPage->DownloadMgrDlg()->FindTask(nId));
        EXPECT_TRUE(live_test::WaitFor([&] {
            GXM::QNotifyDlg* pNotice = m_pBoxes->Services().NoticeWindow();
            return pNotice != nullptr && pNotice->isVisible() && pNotice->CurrentText() == row.reason;
        }));
        EXPECT_FALSE(QFileInfo::exists(task->strFile)) << "not taken for the whole recording";
        EXPECT_EQ(row.notice ? QStringList{row.notice} : QStringList(), shown);
    }
}

// A listener of downloads that nothing else knows of.
class QuietListener : public GXM::IDownloadListener {
public:
    int OnDownloadResult(int, int, int, IDownloadListener*) override { return 0; }
    int OnDownloadProgressResult(int, int64_t, int, IDownloadListener*, int) override { return 0; }
    int OnCancelDownload(int, int64_t, int, IDownloadListener*) override { return 0; }
    int OnReDownLoadResult(int, int, IDownloadListener*) override { return 0; }
    int OnFileDownloadFinish(int, const char*, int64_t, int64_t, int64_t, int, IDownloadListener*,
                             int) override
    {
        return 0;
    }
};

// Downloads the download component runs for neither the manager nor the
// download window stop as well: every one when the connection goes, those of
// the channel when its right to download goes or it is removed.
// The gate may be downloaded (right 4) until a test takes the right away.
class ComponentDownloadStops : public DownloadStops {
protected:
    std::string Organisation() const override { return Gate("111"); }
    static std::string Gate(const char* pszRights)
    {
        std::string org = kOrganisation;
        const std::string gate = R"(name="gate" channelType="1" rights="11")";
        org.replace(org.find(gate), gate.size(),
                    std::string(R"(name="gate" channelType="1" rights=")") + pszRights + "\"");
        return org;
    }
};

// Downloads the download component runs for neither the manager nor the
// download window stop as well: every one when the connection goes, those of
// the channel when its right to download goes or it is removed.
TEST_F(ComponentDownloadStops, TheComponentsOtherDownloadsStopToo)
{
    const char* const pszGate = "DEV1$1$0$1";
    const struct {
        const char* what;
        std::function<void()> act;
        const char* notice;  // null: no box
    } rows[] = {
        {"the platform connection lost",
         [this] {
             m_pPage->Disable();
             m_pPage->Enable();
         },
         nullptr},
        {"the channel removed", [this, pszGate] { m_pPage->RemoveSource(pszGate); },
         "Chnl is offline or removed, stop to download!"},
        {"the device removed", [this] { m_pPage->RemoveSource("DEV1"); },
         "Device is offline or removed, stop to download!"},
        // Last: the organisation read again gives the gate no right 4.
        {"the right to download withdrawn",
         [this] {
             gui_test::LoadOrganisation(m_entity.get(), Gate("11"));
             ASSERT_FALSE(m_info.IsRight("DEV1$1$0$1", 4, 1));
             m_pPage->OnGrantChange();
         },
         nullptr},
    };
    QuietListener listener;
    GXM::IDownloadComponent* pDownload = m_pPage->DownloadComponent();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QByteArray file = QDir(m_dir.path()).filePath(QString("%1.zav").arg(row.what)).toUtf8();
        const int nId =
            pDownload->DownloadDeviceStreamByTime(pszGate, kRecordStart, kRecordStart + 30, file.constData(),
                                                  0, 0, &listener, 1, false, nullptr, nullptr, 0);
        ASSERT_GE(nId, 0);
        // Running: the stream has data.
        ASSERT_TRUE(live_test::WaitFor([&] {
            const auto infos = pDownload->GetDownloadInfos();
            return infos.count(nId) == 1 && QFileInfo(file + ".part").size() > 0;
        })) << "the download runs";
        QStringList shown;
        m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
            if (box.isVisible())
                shown << box.m_txtMsg->text();
            return GXM::Answer::Ok;
        });
        row.act();
        m_pBoxes->AnswerWith([](QMessageBoxEx&) { return GXM::Answer::Ok; });
        EXPECT_EQ(0u, pDownload->GetDownloadInfos().count(nId)) << "still downloading";
        EXPECT_EQ(row.notice ? QStringList{row.notice} : QStringList(), shown);
    }
}

}  // namespace
