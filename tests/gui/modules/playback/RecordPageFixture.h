#pragma once

// The record playback page logged in to the platform simulator, with GStreamer's
// RTSP server playing a 30 s recording whose thirds are red, green and blue.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "MediaServers.h"
#include "OrganisationBuilds.h"
#include "PlaybackPageParts.h"
#include "SimLoginTest.h"
#include "TestPageServices.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/client/CFLCUStartPlayBack.h"
#include "cfl/client/CFLCUStopPlayBack.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "client/components/COprLogHandle.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/playwnd/QTimePlayBackWndBtnMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/playback/QPlayBackCtrlBar.h"
#include "gui/modules/playback/QPlaybackProgressModule.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QTagDlg.h"
#include "gui/modules/playback/QTagMgrDlg.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <memory>

namespace playback_test {

using GXM::QTimePlayBackCtrl;
using GXM::QTimePlayBackWndBtnMgr;

inline const char* const kCamera = "DEV1$1$0$2";
inline const uint32_t kRecordStart = 1700000000;

inline const char kOrganisation[] =
    R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$1" name="gate" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="11"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// The recording's channel "yard" may be downloaded (right 0x4); "gate" may only be played.
inline const char kDownloadableOrganisation[] =
    R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$1" name="gate" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="111"/>
  </UnitNodes></Device>
</Devices></Organization>)";

using gui_test::Colour;
using gui_test::RecordServer;

// What the test recording's files are said to take a second.
constexpr uint32_t kRecordKBps = 10;

// The server's plain 240-byte records, named rec0.dav, rec1.dav...
inline std::string RecordBody(int nSource, const std::vector<std::pair<uint32_t, uint32_t>>& spans)
{
    std::vector<platformsim::PlatformSim::RecordFile> files;
    for (const auto& span : spans)
        files.push_back({span.first, span.second, 1, "rec" + std::to_string(files.size()) + ".dav",
                         (span.second - span.first) * kRecordKBps});
    return platformsim::PlatformSim::RecordQueryBody(nSource, files);
}

// The operator ticks or unticks an item of a tree, and the tree tells so.
inline bool Tick(GXM::QDeviceTreeWnd* pTree, const std::string& strId, bool bChecked = true)
{
    if (!pTree->SetItemCheckById(strId, bChecked))
        return false;
    emit pTree->sgnItemCheck(pTree->FindItemById(strId), bChecked, pTree);
    return true;
}

// The user a tag names and a lock is checked for: this client logs in through
// the SDK entity, not through it; a case may make it a user of level 1.
class CaseUser : public GXM::CLoginOperation {
public:
    void SetLevelOne(bool bOn) { m_bLevelOne = bOn; }
    int GetClientInfo(GXM::ClientInfo* pInfo) override
    {
        if (!m_bLevelOne)
            return GXM::CLoginOperation::GetClientInfo(pInfo);
        InitClientInfo(*pInfo);
        pInfo->m_nUserId = 1;
        pInfo->m_nUserLevel = 1;
        snprintf(pInfo->m_szUserName, sizeof pInfo->m_szUserName, "admin");
        snprintf(pInfo->m_szLocalIp, sizeof pInfo->m_szLocalIp, "127.0.0.1");
        return 0;
    }

private:
    bool m_bLevelOne = false;
};

class RecordPage : public gui_test::SimLoginTest {
protected:
    // Hourly: the demo site's day of records, each played from the start the path names.
    explicit RecordPage(bool bHourly = false) : m_server(bHourly ? 0 : kRecordStart, bHourly) {}
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        // The start in the path is the recording's own: center files play from it too.
        ASSERT_NO_FATAL_FAILURE(StartSim(RecordUrl()));
        ASSERT_NO_FATAL_FAILURE(LogIn(Organisation()));
        ASSERT_NO_FATAL_FAILURE(ShareOrganisation());
        ASSERT_EQ(0, m_oprLog.Init(m_entity.get()));

        ASSERT_TRUE(m_parts.Start(m_entity.get()));

        m_pPage = std::make_unique<QTimePlayBackCtrl>();
        ASSERT_EQ(0, StartPage(*m_pPage));
        ASSERT_TRUE(live_test::Show(*m_pPage, 1280, 800));
        // Its Init and its showing each ask for the tree: a build after a pick would drop it.
        ASSERT_TRUE(guitest::TreeBuilt(m_pPage->OrgTree()->TreeCtrl()));
        m_pBoxes = std::make_unique<guitest::ProgramServices>();
    }
    void TearDown() override
    {
        m_pBoxes.reset();
        if (m_pPage) {
            m_pPage->UnInit();
            m_pPage.reset();
        }
        m_parts.Stop();
        m_oprLog.DetachComponent();
        // What a case chose (the query's source, its types) is not the next case's start.
        QFile::remove(GXM::QAppPaths::SettingsFile());
        SimLoginTest::TearDown();
    }
    // The page takes the components the shell would hand it.
    int StartPage(QTimePlayBackCtrl& page)
    {
        return page.InitComponents(m_entity.get(), &m_parts.playback, &m_parts.render, &m_parts.query,
                                   &m_parts.treeWorker, &m_parts.download, &m_info, &m_parts.ivsDraw,
                                   &m_login, &m_parts.pictures, nullptr, nullptr, &m_oprLog, &m_parts.snap,
                                   &m_parts.tvMatrix);
    }
    // The platform's organisation: a fixture of its own may give another.
    virtual std::string Organisation() const { return kOrganisation; }
    virtual std::string RecordUrl() const
    {
        return "rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/rec/" + std::to_string(kRecordStart);
    }
    GXM::QTimePlayBackWnd* Grid() const { return m_pPage->Grid(); }
    QAbstractButton* PlayButton() const { return m_pPage->CtrlBarWidget()->PlayButton(); }
    // The operator's double click on a window's row of the time line at a
    // time; the second of the pixel it lands on.
    int64_t DoubleClickRow(int nWnd, int64_t nTime)
    {
        // Zoomed in to a quarter hour round the time, a pixel is about a second.
        m_pPage->TimeLine()->ZoomSlider()->setValue(GXM::QPlaybackProgressModule::kMaxZoom);
        m_pPage->TimeLine()->MoveToTime(QNoDstDateTime::fromTime_t(uint32_t(nTime)));
        GXM::QPlaybackProgressBar* pBar = m_pPage->TimeLine()->Bar(nWnd);
        EXPECT_TRUE(pBar->isVisible());
        const int x = pBar->TimeToPos(QNoDstDateTime::fromTime_t(uint32_t(nTime)));
        QSignalSpy seek(m_pPage->TimeLine(), &GXM::QPlaybackProgressModule::ProgressBarDoubleClicked);
        QTest::mouseDClick(pBar, Qt::LeftButton, {}, QPoint(x, pBar->BandTop() + 4));
        EXPECT_EQ(1, seek.count()) << "x " << x << " in a bar of " << pBar->width();
        return seek.isEmpty() ? -1 : seek[0][1].value<int64_t>();
    }
    int CellColour(int n) const { return Colour(Grid()->CellSurface(n)->LastFrame()); }
    // The operator's query: the channel picked in the tree, a source and a
    // period around the recording, into the window picked before.
    void Query(int nSourceIndex, int nWnd = 0)
    {
        Grid()->SelectWnd(nWnd);
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SelectChannel(kCamera); }))
            << "the organisation tree shows the channel";
        GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
        // A click on the source already chosen would reset the chosen record types.
        if (!pEntry->SourceButton(nSourceIndex == 0 ? 2 : 3)->isChecked())
            pEntry->SourceButton(nSourceIndex == 0 ? 2 : 3)->click();
        pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart - 60));
        pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart + 60));
        QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
        pEntry->QueryButton()->click();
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
    GXM::COprLogHandle m_oprLog;
    CaseUser m_login;
    PlaybackPageParts m_parts;
    std::unique_ptr<QTimePlayBackCtrl> m_pPage;
    // The boxes of the page, which is given no services of its own: drawn, and
    // answered OK unless a case says otherwise.
    std::unique_ptr<guitest::ProgramServices> m_pBoxes;
};

}  // namespace playback_test
