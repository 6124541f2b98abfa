// The tag and lock pages play a tag's or a lock's span in a window over
// themselves, logged in to the platform simulator with GStreamer's RTSP
// server serving the recording: the window queries the span and shows it.
#include "RecordPageFixture.h"

#include "gui/modules/playback/QRecordSpanWnd.h"
#include "gui/modules/playback/QRecordTagCtrl.h"
#include "gui/modules/playback/QReocrdLockCtrl.h"

#include <QToolButton>

namespace {

using namespace playback_test;
using GXM::QRecordSpanWnd;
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
    static int PopupColour(QRecordSpanWnd* pPopup)
    {
        return Colour(pPopup->Page()->Grid()->CellSurface(0)->LastFrame());
    }
};

TEST_F(RecordMarkPopup, ATagPlaysInOneWindowThatAnotherTagReplacesAndItsCloseButtonFrees)
{
    GXM::QRecordTagCtrl page;
    ASSERT_EQ(0, page.InitComponents(m_entity.get(), &m_info, &m_login, &m_oprLog, nullptr));
    const size_t nBefore = Asked(CFLCUStartPlayBackRequest::kOperation, "cameraid").size();

    // A tag in the last third: its span opens a minute before it, where the
    // recording has not begun, so the window plays from the recording's start.
    ASSERT_EQ(0, page.OnStartTagPlayback(Tag(kRecordStart + 25), 0));
    ASSERT_EQ(1, page.PopupCount());
    QRecordSpanWnd* pPopup = page.Popup(GXM::QRecordTagCtrl::kPopupId);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(pPopup->isVisible());
    EXPECT_EQ(QString("yard"), pPopup->Title());
    EXPECT_EQ(int64_t(kRecordStart + 25 - 60), pPopup->Segment().nBegin);
    EXPECT_EQ(int64_t(kRecordStart + 25 + 240), pPopup->Segment().nEnd);
    // The page's answers reach it through the event loop, which the wait runs.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return Asked(CFLCUStartPlayBackRequest::kOperation, "cameraid").size() == nBefore + 1; },
        30000));
    EXPECT_EQ(QString(kCamera), pPopup->Page()->Grid()->Record(0)->strCameraId);
    ASSERT_TRUE(live_test::WaitFor([&] { return PopupColour(pPopup) == 0; }, 60000)) << m_server.Log();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-tag-popup.png"));

    // A second tag replaces the window; its close button frees it once its own slot has ended.
    ASSERT_EQ(0, page.OnStartTagPlayback(Tag(kRecordStart + 5), 0));
    ASSERT_EQ(1, page.PopupCount());
    pPopup = page.Popup(GXM::QRecordTagCtrl::kPopupId);
    EXPECT_EQ(int64_t(kRecordStart + 5 - 60), pPopup->Segment().nBegin);
    pPopup->CloseButton()->click();
    EXPECT_FALSE(pPopup->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] { return page.PopupCount() == 0; }));
    page.Release();
}

TEST_F(RecordMarkPopup, EachLockPlaysInAWindowOfItsOwnAndTheSameLockOnlyOnce)
{
    GXM::QReocrdLockCtrl page;
    ASSERT_EQ(0, page.InitComponents(m_entity.get(), &m_info, &m_login, &m_oprLog, nullptr));
    ASSERT_EQ(0, page.OnLockRecordPlay(Lock("7", kRecordStart + 16, kRecordStart + 28), 0));
    ASSERT_EQ(0, page.OnLockRecordPlay(Lock("8", kRecordStart + 2, kRecordStart + 10), 0));
    EXPECT_EQ(2, page.PopupCount());
    EXPECT_EQ(-1, page.OnLockRecordPlay(Lock("7", kRecordStart + 16, kRecordStart + 28), 0));
    EXPECT_EQ(QString("this item has open record!"), page.Notices().back());
    EXPECT_EQ(2, page.PopupCount());
    // A lock starts its window where the lock begins: the second third is green.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return PopupColour(page.Popup(7)) == 1 || PopupColour(page.Popup(7)) == 2; }, 60000))
        << m_server.Log();
    ASSERT_TRUE(live_test::WaitFor([&] { return PopupColour(page.Popup(8)) == 0; }, 60000)) << m_server.Log();
    // A lock whose id or span cannot be read opens nothing.
    EXPECT_EQ(-1, page.OnLockRecordPlay(Lock("x", kRecordStart, kRecordStart + 10), 0));
    EXPECT_EQ(-1, page.OnLockRecordPlay(Lock("9", kRecordStart + 10, kRecordStart + 10), 0));
    EXPECT_EQ(2, page.PopupCount());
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

}  // namespace
