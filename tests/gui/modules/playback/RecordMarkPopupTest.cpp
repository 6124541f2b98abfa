// The tag and lock pages play a tag's or a lock's span in the shared popup
// playback window over themselves, through the shell's components, logged in
// to the platform simulator with GStreamer's RTSP server serving the
// recording: the window queries the span and shows it.
#include "RecordPageFixture.h"

#include "gui/common/popupplay/QPlaybackCommonCtrl.h"
#include "gui/modules/playback/QRecordTagCtrl.h"
#include "gui/modules/playback/QReocrdLockCtrl.h"
#include "gui/modules/playback/QTagMgrDlg.h"

#include <QToolButton>

namespace {

using namespace playback_test;
using GXM::QPlaybackCommonCtrl;
using GXM::RecordLockItem;
using GXM::RecordTagItem;

class RecordMarkPopup : public RecordPage {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RecordPage::SetUp());
        // The page under test plays through the windows; the fixture's page stays idle.
        m_sim.SetRecordQueryBody(
            RecordBody(3, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    }
    static RecordTagItem Tag(int64_t nTime)
    {
        RecordTagItem tag;
        tag.nSource = 3;
        snprintf(tag.szCameraId, sizeof tag.szCameraId, "%s", kCamera);
        tag.nTagTime = nTime;
        return tag;
    }
    static GXM::RecordLockItem Lock(const char* pszDbId, int64_t nBegin, int64_t nEnd)
    {
        GXM::RecordLockItem lock;
        snprintf(lock.szChannelId, sizeof lock.szChannelId, "%s", kCamera);
        snprintf(lock.szDBId, sizeof lock.szDBId, "%s", pszDbId);
        lock.nRecordSource = 3;
        const QString strFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        snprintf(lock.szBeginTime, sizeof lock.szBeginTime, "%s",
                 QDateTime::fromSecsSinceEpoch(nBegin).toString(strFormat).toUtf8().constData());
        snprintf(lock.szEndTime, sizeof lock.szEndTime, "%s",
                 QDateTime::fromSecsSinceEpoch(nEnd).toString(strFormat).toUtf8().constData());
        return lock;
    }
    // The colour the popup's window shows: 0 red, 1 green, 2 blue (-1 none yet).
    static int PopupColour(QPlaybackCommonCtrl* pPopup)
    {
        return Colour(pPopup->Grid()->CellSurface(0)->LastFrame());
    }
    // The page takes the shell's components (one of them left out: -1 and nothing kept).
    template <class Page>
    int StartMarkPage(Page& page, int nLeftOut = -1)
    {
        void* parts[9] = {m_entity.get(),  &m_info,           &m_parts.query,
                          &m_oprLog,       &m_parts.playback, &m_login,
                          &m_parts.render, &m_parts.snap,     &m_parts.treeWorker};
        if (nLeftOut >= 0)
            parts[nLeftOut] = nullptr;
        return page.InitComponents(
            static_cast<RWSdk::IRWSDKEntity*>(parts[0]), static_cast<GXM::IDeviceInfoComponent*>(parts[1]),
            static_cast<GXM::CQueryComponent*>(parts[2]), static_cast<GXM::IOprLogHandleComponent*>(parts[3]),
            static_cast<GXM::IPlaybackComponent*>(parts[4]),
            static_cast<GXM::IClientInitComponent*>(parts[5]), static_cast<GXM::IRenderComponent*>(parts[6]),
            static_cast<GXM::QSnapPic*>(parts[7]), static_cast<GXM::CTreeMsgTransfer*>(parts[8]));
    }
};

// Each of the nine components is needed: without one the page keeps none and plays nothing.
TEST_F(RecordMarkPopup, APageMissingOneOfTheShellsComponentsRefusesToStart)
{
    for (int nLeftOut = 0; nLeftOut < 9; ++nLeftOut) {
        SCOPED_TRACE(nLeftOut);
        GXM::QRecordTagCtrl tags;
        EXPECT_EQ(-1, StartMarkPage(tags, nLeftOut));
        EXPECT_EQ(nullptr, tags.Playback());
        EXPECT_EQ(-1, tags.OnStartTagPlayback(Tag(kRecordStart + 25), 0));
        EXPECT_EQ(0, tags.PopupCount());
        GXM::QReocrdLockCtrl locks;
        EXPECT_EQ(-1, StartMarkPage(locks, nLeftOut));
        EXPECT_EQ(nullptr, locks.Playback());
    }
    GXM::QRecordTagCtrl tags;
    ASSERT_EQ(0, StartMarkPage(tags));
    EXPECT_EQ(static_cast<GXM::IPlaybackComponent*>(&m_parts.playback), tags.Playback());
    tags.Release();
}

TEST_F(RecordMarkPopup, ATagPlaysInOneWindowThatAnotherTagReplacesAndItsCloseButtonFrees)
{
    GXM::QRecordTagCtrl page;
    ASSERT_EQ(0, StartMarkPage(page));
    const size_t nBefore = Asked(CFLCUStartPlayBackRequest::kOperation, "cameraid").size();

    // A tag in the last third: its span opens a minute before it, where the
    // recording has not begun, so the window plays from the recording's start.
    ASSERT_EQ(0, page.OnStartTagPlayback(Tag(kRecordStart + 25), 0));
    ASSERT_EQ(1, page.PopupCount());
    QPlaybackCommonCtrl* pPopup = page.Popup(GXM::QRecordTagCtrl::kPopupId);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->isVisible());
    EXPECT_EQ(GXM::QRecordTagCtrl::kPopupId, pPopup->WndId());
    EXPECT_EQ(QPoint(0, 0), pPopup->pos());
    EXPECT_FALSE(pPopup->isModal());
    EXPECT_EQ(QString("yard"), pPopup->Title());
    EXPECT_EQ(int64_t(kRecordStart + 25 - 60), pPopup->Request().begin.toTime_t());
    EXPECT_EQ(int64_t(kRecordStart + 25 + 240), pPopup->Request().end.toTime_t());
    EXPECT_EQ(3, pPopup->Request().nSource);
    // The page's answers reach it through the event loop, which the wait runs.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return Asked(CFLCUStartPlayBackRequest::kOperation, "cameraid").size() == nBefore + 1; },
        30000));
    EXPECT_EQ(QString(kCamera), pPopup->Grid()->Record(0)->strCameraId);
    ASSERT_TRUE(live_test::WaitFor([&] { return PopupColour(pPopup) == 0; }, 60000)) << m_server.Log();
    // It plays through the shell's playback component.
    EXPECT_TRUE(m_parts.playback.IsPlaybackOpen(pPopup->Grid()->Record(0)->nSessionId));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-tag-popup.png"));

    // A second tag replaces the window; its close button frees it once its own slot has ended.
    ASSERT_EQ(0, page.OnStartTagPlayback(Tag(kRecordStart + 5), 0));
    ASSERT_EQ(1, page.PopupCount());
    pPopup = page.Popup(GXM::QRecordTagCtrl::kPopupId);
    EXPECT_EQ(int64_t(kRecordStart + 5 - 60), pPopup->Request().begin.toTime_t());
    pPopup->CloseButton()->click();
    EXPECT_FALSE(pPopup->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] { return page.PopupCount() == 0; }));
    page.Release();
}

TEST_F(RecordMarkPopup, EachLockPlaysInAWindowOfItsOwnAndTheSameLockOnlyOnce)
{
    GXM::QReocrdLockCtrl page;
    ASSERT_EQ(0, StartMarkPage(page));
    ASSERT_EQ(0, page.OnLockRecordPlay(Lock("7", kRecordStart + 16, kRecordStart + 28), 0));
    EXPECT_EQ(7, page.Popup(7)->WndId());
    EXPECT_EQ(QPoint(0, 0), page.Popup(7)->pos());
    // A lock starts its window where the lock begins: the second third is green.
    // (The windows share the shell's query: the next one is opened once this one's answer came.)
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return PopupColour(page.Popup(7)) == 1 || PopupColour(page.Popup(7)) == 2; }, 60000))
        << m_server.Log();
    // Held long enough that the next lock always finds this query on its way.
    m_sim.SetDelayMs(CFLCUQueryRecordRequest::kOperation, 3000);
    ASSERT_EQ(0, page.OnLockRecordPlay(Lock("8", kRecordStart + 2, kRecordStart + 10), 0));
    EXPECT_EQ(2, page.PopupCount());
    // The operator keeps the running query: the new window is no failure to tell.
    m_pBoxes->AnswerWith([](QMessageBoxEx&) { return GXM::Answer::Cancel; });
    const int nNotices = page.Notices().size();
    EXPECT_EQ(0, page.OnLockRecordPlay(Lock("6", kRecordStart, kRecordStart + 10), 0));
    EXPECT_EQ(nNotices, page.Notices().size()) << page.Notices().join('|').toStdString();
    m_sim.SetDelayMs(CFLCUQueryRecordRequest::kOperation, 0);
    EXPECT_EQ(3, page.PopupCount());
    EXPECT_EQ(-1, page.OnLockRecordPlay(Lock("7", kRecordStart + 16, kRecordStart + 28), 0));
    EXPECT_EQ(QString("this item has open record!"), page.Notices().back());
    EXPECT_EQ(3, page.PopupCount());
    ASSERT_TRUE(live_test::WaitFor([&] { return PopupColour(page.Popup(8)) == 0; }, 60000)) << m_server.Log();
    // A lock whose id or span cannot be read opens nothing.
    EXPECT_EQ(-1, page.OnLockRecordPlay(Lock("x", kRecordStart, kRecordStart + 10), 0));
    EXPECT_EQ(-1, page.OnLockRecordPlay(Lock("9", kRecordStart + 10, kRecordStart + 10), 0));
    EXPECT_EQ(3, page.PopupCount());
    // The page's release closes every window.
    page.Release();
    EXPECT_EQ(0, page.PopupCount());
}

}  // namespace

namespace {

using namespace playback_test;

// The platform answers a tag search that finds nothing with its no-record
// status: the page reads it as an empty list, not as a failed query.
TEST_F(RecordPage, AWindowWithoutTagsListsNoneAndSaysSoRatherThanFailing)
{
    m_sim.SetRecordQueryBody(
        RecordBody(3, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(1));
    const size_t nBefore = Asked(CFLCUQueryRecordTagRequest::kOperation, "cameraid").size();
    ASSERT_EQ(0, m_pPage->QueryTags(0));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->LastNotice() == "No record tag"; }))
        << m_pPage->LastNotice().toStdString();
    EXPECT_EQ(nBefore + 1, Asked(CFLCUQueryRecordTagRequest::kOperation, "cameraid").size());
    EXPECT_EQ(0, m_pPage->TagList()->Model()->rowCount());
}

// Names at the lengths where the failure toasts cut them: a device of 15
// characters and one of 14, a channel of 12 and one of 11.
class RecordTagToasts : public RecordMarkPopup {
protected:
    std::string Organisation() const override
    {
        return R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/><Device id="DEV2"/></Department><Devices>
  <Device id="DEV1" name="fifteen-chars-x" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$1" name="twelve-chars" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="11"/>
  </UnitNodes></Device>
  <Device id="DEV2" name="fourteen-chars" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV2$1$0$1" name="eleven-char" channelType="1" rights="11"/>
  </UnitNodes></Device>
</Devices></Organization>)";
    }
    static GXM::QueryChannelResult Channel(const char* pszId, int nResult, int nTags)
    {
        GXM::QueryChannelResult channel;
        channel.strChannelId = pszId;
        channel.nResult = nResult;
        for (int n = 0; n < nTags; ++n) {
            RecordTagItem tag = Tag(kRecordStart + n);
            snprintf(tag.szCameraId, sizeof tag.szCameraId, "%s", pszId);
            tag.nTagId = 100 + n;
            channel.tags.push_back(tag);
        }
        channel.nCount = nTags;
        return channel;
    }
};

TEST_F(RecordTagToasts, EachFailedChannelIsToldOnceWithItsNamesCutAndItsReason)
{
    GXM::QRecordTagCtrl page;
    ASSERT_EQ(0, StartMarkPage(page));
    auto set = std::make_shared<GXM::QueryRecTagSet_t>();
    set->channels = {Channel("DEV1$1$0$1", 0, 2), Channel("DEV1$1$0$2", GXM::RecordQueryResult::kNoTag, 0),
                     Channel("DEV2$1$0$1", 0, 1)};
    page.OnQueryRecordTagNotify(set);
    ASSERT_EQ(1, page.Notices().size());
    EXPECT_EQ(QString("Device Name:fifteen-chars-x...\nChannel Name:yard No record tag"), page.Notices()[0]);
    EXPECT_EQ(3, page.TagList()->Model()->rowCount()) << "the other channels' tags listed together";

    // A success without tags is told with its code; names below the cut stay whole.
    set->channels = {Channel("DEV1$1$0$1", 0, 0),
                     Channel("DEV2$1$0$1", GXM::RecordQueryResult::kTagQueryFailed, 0),
                     Channel("DEV2$1$0$1", -7001, 0)};
    page.OnQueryRecordTagNotify(set);
    ASSERT_EQ(4, page.Notices().size());
    EXPECT_EQ(QString("Device Name:fifteen-chars-x...\nChannel Name:twelve-chars... Query error code: 0"),
              page.Notices()[1]);
    EXPECT_EQ(QString("Device Name:fourteen-chars\nChannel Name:eleven-char Fail to query record tag"),
              page.Notices()[2]);
    EXPECT_EQ(QString("Device Name:fourteen-chars\nChannel Name:eleven-char Query error code: -7001"),
              page.Notices()[3]);
    EXPECT_EQ(0, page.TagList()->Model()->rowCount());
    page.Release();
}

}  // namespace
