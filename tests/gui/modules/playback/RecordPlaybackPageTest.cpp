// The record playback page end to end: its query asks the platform simulator
// for a channel's records, its play starts them in a cell from GStreamer's
// RTSP server (a 30 s recording whose thirds are red, green and blue), and
// the cell buttons reach the page: snapshot, download, tags, close, reverse.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GetGroupMsg.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/client/CFLCUStartPlayBack.h"
#include "cfl/client/CFLCUStopPlayBack.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "client/components/COprLogHandle.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/QCellVideoSurface.h"
#include "gui/modules/liveview/QChannelListWnd.h"
#include "gui/modules/playback/QRecordTagListDlg.h"
#include "gui/modules/playback/QTagEditDlg.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "gui/modules/playwnd/QTimePlayBackWnd.h"
#include "gui/modules/playwnd/QTimePlayBackWndBtnMgr.h"
#include "net/socket/SocketTestUtil.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>
#include <memory>

#include <unistd.h>

namespace {

using GXM::QTimePlayBackCtrl;
using GXM::QTimePlayBackWndBtnMgr;

const char* const kCamera = "DEV1$1$0$2";
const uint32_t kRecordStart = 1700000000;

const char kOrganisation[] =
    R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$1" name="gate" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="11"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// The record server: GStreamer's RTSP server over the recording; it logs each request.
class RecordServer {
public:
    bool Start()
    {
        m_port = socktest::FreePort(SOCK_STREAM);
        const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/fixtures/rtsp/playback_server.py";
        m_process.reset(new kva_test::Process);
        if (!m_process->Start({"/usr/bin/python3", script, std::to_string(m_port), std::string(KVA_MEDIA_DIR),
                               std::to_string(kRecordStart), m_dir.File("requests.log")}))
            return false;
        return live_test::WaitFor(
            [&] {
                const int fd = socktest::RawConnect(m_port);
                if (fd < 0)
                    return false;
                close(fd);
                return true;
            },
            120000);
    }
    int Port() const { return m_port; }
    std::string Log() const
    {
        std::ifstream in(m_dir.File("requests.log"));
        std::string text;
        for (std::string line; std::getline(in, line);)
            text += line + "; ";
        return text;
    }

private:
    kva_test::TempDir m_dir;
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
};

void PutInt(std::string& r, size_t offset, uint32_t value)
{
    for (int b = 0; b < 4; ++b)
        r[offset + size_t(b)] = char((value >> (8 * b)) & 0xff);
}

// The server's plain 240-byte records: source, begin, end, file, storage and handle.
std::string RecordBody(int nSource, const std::vector<std::pair<uint32_t, uint32_t>>& spans)
{
    std::string body;
    int n = 0;
    for (const auto& span : spans) {
        std::string r(240, '\0');
        r[0] = char(nSource);
        PutInt(r, 12, span.first);
        PutInt(r, 16, span.second);
        const std::string name = "rec" + std::to_string(n) + ".dav";
        r.replace(20, name.size(), name);
        PutInt(r, 96, 7);
        r.replace(100, 5, "disk1");
        PutInt(r, 164, 40 + uint32_t(n));
        body += r;
        ++n;
    }
    return body;
}

// Which of red, green and blue fills the middle of the picture (0, 1, 2; -1 none).
int Colour(const QImage& image)
{
    if (image.isNull())
        return -1;
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    const int v[3] = {c.red(), c.green(), c.blue()};
    for (int i = 0; i < 3; ++i) {
        bool bOnly = v[i] > 90;
        for (int k = 0; k < 3; ++k)
            bOnly = bOnly && (k == i || v[k] < 50);
        if (bOnly)
            return i;
    }
    return -1;
}

class RecordPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "admin");
        m_sim.SetDigest(false);
        // The start in the path is the recording's own: center files play from it too.
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/rec/" +
                          std::to_string(kRecordStart));
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        std::string org = kOrganisation;
        ASSERT_EQ(0, m_entity->GetGroupParser(2)->LoadBuffer(org.data(), org.size(), 0));
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
        const int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        m_log.WaitSeq(pre);
        const int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(seq).result);

        ASSERT_EQ(0, m_info.SetIRWSDKEntity(m_entity.get()));
        RWSdk::GetGroupMsg answer;
        answer.m_nKind = 1;
        GXM::CDeviceInfo::RWSDKCallback(0, &answer, &m_info.Worker());
        m_info.Worker().WaitIdle();
        m_tree.SetDataMgrModule(&m_info.Worker().Queries());
        m_tree.SetGroupParser(m_entity->GetGroupParser(2));
        ASSERT_EQ(0, m_oprLog.Init(m_entity.get()));

        m_pPage = std::make_unique<QTimePlayBackCtrl>();
        ASSERT_EQ(-1, m_pPage->Init(nullptr, &m_info, &m_tree, &m_oprLog));
        ASSERT_EQ(0, m_pPage->Init(m_entity.get(), &m_info, &m_tree, &m_oprLog));
        m_pPage->resize(1280, 800);
        m_pPage->show();
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->isVisible(); }));
        QMessageBoxEx::SetAnswerer([](QMessageBoxEx&) { return int(QDialog::Accepted); });
    }
    void TearDown() override
    {
        QMessageBoxEx::SetAnswerer(nullptr);
        if (m_pPage) {
            m_pPage->UnInit();
            m_pPage.reset();
        }
        m_oprLog.DetachComponent();
        m_tree.Uninitialize();
        m_info.UnInit();
        if (m_general)
            m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    GXM::QTimePlayBackWnd* Grid() const { return m_pPage->Grid(); }
    int CellColour(int n) const { return Colour(Grid()->CellSurface(n)->LastFrame()); }
    // The operator's query: the channel picked in the list, a source and a window around the recording.
    void Query(int nSourceIndex)
    {
        QTreeWidgetItem* pItem = m_pPage->ChannelList()->ItemOfChannel(kCamera);
        ASSERT_NE(nullptr, pItem) << "the channel list shows the organisation: "
                                  << m_pPage->ChannelList()->Channels().join(",").toStdString();
        m_pPage->ChannelList()->setCurrentItem(pItem);
        m_pPage->SourceBox()->setCurrentIndex(nSourceIndex);
        m_pPage->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart - 60));
        m_pPage->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart + 60));
        QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
        m_pPage->QueryButton()->click();
        ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
        EXPECT_EQ(0, found[0][0].toInt());
        EXPECT_EQ(2, found[0][1].toInt());
    }
    // A cell button of the bar shown over a hovered cell.
    QAbstractButton* CellButton(int nCell, int nButton)
    {
        Grid()->OnSmartWndIn(nCell);
        Grid()->OnHideTimeOut();
        auto* pBar = qobject_cast<QTimePlayBackWndBtnMgr*>(Grid()->BtnMgr());
        return pBar != nullptr ? qobject_cast<QAbstractButton*>(pBar->Btn(nButton)) : nullptr;
    }
    std::vector<std::string> Asked(uint32_t nOperation, const char* pszField)
    {
        std::vector<std::string> values;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == nOperation)
                values.push_back(r.fields.count(pszField) ? r.fields.at(pszField) : std::string());
        return values;
    }

    RecordServer m_server;
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    GXM::CDeviceInfoOper m_info;
    GXM::CTreeDataManager m_tree;
    GXM::COprLogHandle m_oprLog;
    std::unique_ptr<QTimePlayBackCtrl> m_pPage;
};

TEST_F(RecordPage, AQueryFindsTheRecordsAndTheyPlayAndCloseThroughThePage)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    EXPECT_EQ((std::vector<std::string>{"2"}), Asked(CFLCUQueryRecordRequest::kOperation, "source"));
    EXPECT_EQ((std::vector<std::string>{std::to_string(kRecordStart - 60)}),
              Asked(CFLCUQueryRecordRequest::kOperation, "begintime"));
    ASSERT_EQ(2, m_pPage->RecordList()->count());
    EXPECT_TRUE(m_pPage->PlayButton()->isEnabled());

    // Play: the first record's start, into the focused cell, titled with the channel's name.
    m_pPage->PlayButton()->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    const GXM::Grid::PlayCtrlInfo* pCell = Grid()->Record(0);
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_EQ(QString(kCamera), pCell->strCameraId);
    EXPECT_EQ(QString("yard"), Grid()->SmartWnd()->GetWndTitle(0));
    ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 0; }, 60000))
        << "the first third is red; server saw " << m_server.Log();

    // A record of the list plays from its own start: second 15 is green.
    emit m_pPage->RecordList()->itemActivated(m_pPage->RecordList()->item(1));
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 2));
    EXPECT_EQ((std::vector<std::string>{std::to_string(kRecordStart), std::to_string(kRecordStart + 15)}),
              Asked(CFLCUTimePlayRequest::kOperation, "begintime"));
    EXPECT_EQ(
        (std::vector<std::string>{std::to_string(kRecordStart + 30), std::to_string(kRecordStart + 30)}),
        Asked(CFLCUTimePlayRequest::kOperation, "endtime"));
    ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 1; }, 60000)) << m_server.Log();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-green.png"));

    // The picture button saves the cell's picture.
    QTemporaryDir pictures;
    m_pPage->SetPicturePath(pictures.path() + "/");
    QAbstractButton* pPic = CellButton(0, QTimePlayBackWndBtnMgr::BtnPic);
    ASSERT_NE(nullptr, pPic);
    pPic->click();
    const QStringList saved = QDir(pictures.path()).entryList(QDir::Files);
    ASSERT_EQ(1, saved.size()) << m_pPage->LastNotice().toStdString();
    QImage picture(pictures.path() + "/" + saved.front());
    EXPECT_EQ(1, Colour(picture)) << "the saved picture is the green frame";

    // Download is not in this version, and says so.
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    EXPECT_EQ(QString("Download is not available in this version"), m_pPage->LastNotice());

    // A tag: its name asked without blocking the grid, sent for the channel and source.
    CellButton(0, QTimePlayBackWndBtnMgr::BtnTag)->click();
    auto* pEditor = qobject_cast<GXM::QTagEditDlg*>(m_pPage->TagEditor());
    ASSERT_NE(nullptr, pEditor);
    EXPECT_TRUE(pEditor->isVisible());
    pEditor->SubjectEdit()->setText("  van at the gate ");
    pEditor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUOperateRecordTagRequest::kOperation, 1));
    EXPECT_EQ((std::vector<std::string>{"1"}),
              Asked(CFLCUOperateRecordTagRequest::kOperation, "operationType"));
    EXPECT_EQ((std::vector<std::string>{"van at the gate"}),
              Asked(CFLCUOperateRecordTagRequest::kOperation, "subject"));
    const std::vector<std::string> times = Asked(CFLCUOperateRecordTagRequest::kOperation, "time");
    ASSERT_EQ(1u, times.size());
    EXPECT_GE(std::stoll(times[0]), int64_t(kRecordStart + 15)) << "where the green record plays";
    EXPECT_LE(std::stoll(times[0]), int64_t(kRecordStart + 30));

    // The tag manager lists the channel's tags over the cell's range; one is deleted after the question.
    CFLCUQueryRecordTagResponse tags;
    CFLRecordTag stored;
    stored.tagid = 77;
    snprintf(stored.cameraId, sizeof stored.cameraId, "DEV1$2");
    stored.source = 2;
    stored.tagtime = kRecordStart + 20;
    snprintf(stored.subject, sizeof stored.subject, "blue car");
    tags.m_list.push_back(stored);
    ASSERT_EQ(0, tags.BuildRecordTagXml());
    m_sim.SetRecordTagBody(std::string(tags.GetBody(), size_t(tags.GetBodyLen())));
    CellButton(0, QTimePlayBackWndBtnMgr::BtnTagMgr)->click();
    GXM::QRecordTagListDlg* pTags = m_pPage->TagList();
    EXPECT_TRUE(pTags->isVisible());
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUQueryRecordTagRequest::kOperation, 1));
    EXPECT_EQ((std::vector<std::string>{std::to_string(kRecordStart + 15)}),
              Asked(CFLCUQueryRecordTagRequest::kOperation, "begintime"));
    ASSERT_TRUE(live_test::WaitFor([&] { return pTags->TagCount() == 1; }));
    EXPECT_TRUE(pTags->List()->item(0)->text().endsWith("blue car"));
    pTags->List()->setCurrentRow(0);
    pTags->DeleteButton()->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUOperateRecordTagRequest::kOperation, 2));
    EXPECT_EQ((std::vector<std::string>{"1", "3"}),
              Asked(CFLCUOperateRecordTagRequest::kOperation, "operationType"));
    EXPECT_EQ("77", Asked(CFLCUOperateRecordTagRequest::kOperation, "id").back());
    EXPECT_EQ(0, pTags->TagCount());

    // Close: the cell stops and is empty again, so its buttons go.
    QAbstractButton* pClose = CellButton(0, QTimePlayBackWndBtnMgr::BtnClose);
    ASSERT_TRUE(pClose->isEnabled());
    pClose->click();
    EXPECT_EQ(0, pCell->nPlayStatus);
    EXPECT_TRUE(pCell->strCameraId.isEmpty());
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, 2));
    EXPECT_FALSE(Grid()->CellSurface(0)->HasFrame());
    EXPECT_TRUE(Grid()->SmartWnd()->GetWndTitle(0).isEmpty());
    EXPECT_FALSE(Grid()->IsAnyWndPlaying());
}

TEST_F(RecordPage, TheBackButtonPlaysACenterRecordBackwardsAndForwardAgain)
{
    m_sim.SetRecordQueryBody(
        RecordBody(3, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(1));
    EXPECT_EQ((std::vector<std::string>{"3"}), Asked(CFLCUQueryRecordRequest::kOperation, "source"));
    ASSERT_EQ(0, m_pPage->PlayRecords(1));
    const GXM::Grid::PlayCtrlInfo* pCell = Grid()->Record(1);
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_FALSE(pCell->bBackPlay);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, 1))
        << "a center record plays by its file";
    EXPECT_EQ((std::vector<std::string>{"rec0.dav"}),
              Asked(CFLCUStartPlayBackRequest::kOperation, "filename"));

    QAbstractButton* pBack = CellButton(1, QTimePlayBackWndBtnMgr::BtnBack);
    ASSERT_NE(nullptr, pBack);
    ASSERT_TRUE(pBack->isEnabled()) << "center records offer reverse play";
    pBack->click();
    EXPECT_TRUE(pCell->bBackPlay);
    EXPECT_EQ(1, pCell->nPlayStatus);
    EXPECT_EQ(int(kRecordStart), pCell->nStartTime) << "the same range";
    EXPECT_EQ(int(kRecordStart + 30), pCell->nEndTime);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, 1))
        << "the forward stream went first";
    // Backwards, the center's records play by time over the same range.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    EXPECT_EQ((std::vector<std::string>{"3"}), Asked(CFLCUTimePlayRequest::kOperation, "source"));
    EXPECT_EQ((std::vector<std::string>{std::to_string(kRecordStart)}),
              Asked(CFLCUTimePlayRequest::kOperation, "begintime"));

    CellButton(1, QTimePlayBackWndBtnMgr::BtnBack)->click();
    EXPECT_FALSE(pCell->bBackPlay);
    EXPECT_EQ(1, pCell->nPlayStatus);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, 2)) << "forward again, by the file";
}

TEST_F(RecordPage, BadQueriesAndDeviceRecordsRefuseWithAReason)
{
    const QNoDstDateTime begin = QNoDstDateTime::fromTime_t(kRecordStart);
    const QNoDstDateTime end = QNoDstDateTime::fromTime_t(kRecordStart + 30);
    struct Row {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"no channel", m_pPage->QueryRecords(QString(), 2, begin, end), -1},
        {"unknown source", m_pPage->QueryRecords(kCamera, 5, begin, end), -1},
        {"end before begin", m_pPage->QueryRecords(kCamera, 2, end, begin), -1},
        {"play before any query", m_pPage->PlayRecords(0), -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;

    // A query that finds nothing leaves nothing to play.
    m_sim.SetRecordQueryBody(std::string());
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    ASSERT_EQ(0, m_pPage->QueryRecords(kCamera, 2, begin, end));
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    EXPECT_EQ(0, found[0][1].toInt());
    EXPECT_FALSE(m_pPage->PlayButton()->isEnabled());
    EXPECT_EQ(-1, m_pPage->PlayRecords(0));

    // Device records do not play backwards: the page says why and the cell plays on.
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    ASSERT_EQ(0, m_pPage->PlayRecords(0));
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    m_pPage->OnBackBtnClicked();
    EXPECT_EQ(QString("Only center records play backwards"), m_pPage->LastNotice());
    EXPECT_FALSE(Grid()->Record(0)->bBackPlay);
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus);
    EXPECT_EQ(1u, Asked(CFLCUTimePlayRequest::kOperation, "begintime").size());
}

}  // namespace
