// The record folder of the local settings reaches the record page the way the
// shell sends it (a call by name), and the next download lands in it.
#include "RecordPageFixture.h"

#include "gui/common/QMetaCall.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"

#include <QFileInfo>

namespace {

using namespace playback_test;
using GXM::QDownloadByDlg;

class RecordFolder : public RecordPage {
protected:
    std::string Organisation() const override { return kDownloadableOrganisation; }
};

TEST_F(RecordFolder, AChangedRecordFolderIsWhereTheNextDownloadLands)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    ASSERT_EQ(0, m_pPage->PlayRecords(0));
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(GXM::CallByName(m_pPage.get(), "SetRecordPath", {first.path()}))
        << "the page takes the setting by the name the shell calls";
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    QDownloadByDlg* pDlg = m_pPage->DownloadDlg();
    ASSERT_TRUE(pDlg->isVisible());
    QSignalSpy finished(pDlg, &QDownloadByDlg::sgnDownloadFinished);
    const struct {
        QTemporaryDir& folder;
        uint32_t nSeconds;
    } rows[] = {{first, 10}, {second, 11}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nSeconds);
        // An empty folder from the settings leaves the one set before.
        EXPECT_TRUE(GXM::CallByName(m_pPage.get(), "SetRecordPath", {QString()}));
        ASSERT_TRUE(GXM::CallByName(m_pPage.get(), "SetRecordPath", {row.folder.path()}));
        EXPECT_EQ(row.folder.path(), pDlg->DownloadPath());
        // A new range, so that the row is fetched again.
        pDlg->BeginEdit()->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart).toQDateTime());
        pDlg->EndEdit()->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + row.nSeconds).toQDateTime());
        pDlg->TimePage()->SetRowTicked(0, true);
        const int nBefore = finished.count();
        pDlg->StartButton()->click();
        ASSERT_TRUE(pDlg->IsDownloading()) << pDlg->StatusText().toStdString();
        ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == nBefore + 1; }, 120000))
            << pDlg->StatusText().toStdString() << "; server saw " << m_server.Log();
        EXPECT_EQ(0, finished.last()[0].toInt()) << pDlg->StatusText().toStdString();
        const QFileInfo file(finished.last()[1].toString());
        EXPECT_TRUE(file.exists()) << file.filePath().toStdString();
        EXPECT_EQ(QDir(row.folder.path()).canonicalPath(), file.dir().canonicalPath());
    }
    pDlg->hide();
}

}  // namespace
