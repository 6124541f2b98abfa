// How the record page's windows follow the operator: the sound goes with the
// selected window, a channel the user may no longer play back leaves the bar
// as for an empty window, and the tag manager plays in the window it was
// opened for; against the platform simulator and the record server.
#include "RecordPageFixture.h"

namespace {

using namespace playback_test;

class RecordPageWindows : public RecordPage {
protected:
    // The same channel's two records in windows 0 and 1, both playing.
    void PlayTwoWindows()
    {
        m_sim.SetRecordQueryBody(
            RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
        ASSERT_NO_FATAL_FAILURE(Query(0, 0));
        ASSERT_NO_FATAL_FAILURE(Query(0, 1));
        for (int n : {0, 1}) {
            ASSERT_EQ(0, m_pPage->PlayRecords(n));
            ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->CellSurface(n)->FrameCount() > 0; }, 60000))
                << "window " << n << "; server saw " << m_server.Log();
        }
    }
    void Select(int nWnd)
    {
        Grid()->SelectWnd(nWnd);
        m_pPage->OnWndClick(nWnd, 0, 0);
    }
    int SoundPort()
    {
        int nPort = -1;
        m_parts.render.GetSoundPort(&nPort);
        return nPort;
    }
};

TEST_F(RecordPageWindows, TheSoundGoesWithTheSelectedWindow)
{
    ASSERT_NO_FATAL_FAILURE(PlayTwoWindows());
    Select(0);
    m_pPage->OnSilenceBtnClicked(true);
    const int nPort0 = Grid()->Record(0)->nPort;
    ASSERT_GT(nPort0, 0);
    ASSERT_TRUE(Grid()->Record(0)->bAudioOpen);
    EXPECT_EQ(nPort0, SoundPort());

    // Another window selected: the first one is silenced, its own sound setting kept.
    Select(1);
    EXPECT_NE(nPort0, SoundPort());
    EXPECT_TRUE(Grid()->Record(0)->bAudioOpen);
    // Back to it: its sound comes back.
    Select(0);
    EXPECT_EQ(nPort0, SoundPort());
}

// The organisation read again without the playback right on the channel: the
// window keeps it, but the bar offers nothing for it.
TEST_F(RecordPageWindows, AChannelWithoutThePlaybackRightLeavesTheBarEmpty)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0, 0));
    Select(0);
    ASSERT_TRUE(PlayButton()->isEnabled());
    std::string strOrg = kOrganisation;
    const std::string strYard = "name=\"yard\" channelType=\"1\" rights=\"11\"";
    ASSERT_NE(std::string::npos, strOrg.find(strYard));
    strOrg.replace(strOrg.find(strYard), strYard.size(), "name=\"yard\" channelType=\"1\" rights=\"9\"");
    gui_test::LoadOrganisation(m_entity.get(), strOrg);
    ASSERT_FALSE(m_info.IsRight(kCamera, 2, 1));
    Select(0);
    EXPECT_EQ(QString(kCamera), Grid()->Record(0)->strCameraId);
    EXPECT_FALSE(PlayButton()->isEnabled());
    gui_test::LoadOrganisation(m_entity.get(), kOrganisation);
    Select(0);
    EXPECT_TRUE(PlayButton()->isEnabled());
}

// The manager opened for window 0 plays its tags there, whichever window is selected since.
TEST_F(RecordPageWindows, TheTagManagerPlaysInTheWindowItWasOpenedFor)
{
    m_sim.SetRecordQueryBody(
        RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    ASSERT_NO_FATAL_FAILURE(Query(0, 0));
    ASSERT_NO_FATAL_FAILURE(Query(0, 1));
    Select(0);
    m_pPage->OpenTagManager();
    ASSERT_TRUE(m_pPage->TagList()->isVisible());
    Select(1);
    GXM::RecordTagItem tag;
    tag.nSource = 2;
    tag.nTagId = 41;
    tag.nTagTime = kRecordStart + 20;
    snprintf(tag.szCameraId, sizeof tag.szCameraId, "%s", kCamera);
    snprintf(tag.szSubject, sizeof tag.szSubject, "gate");
    m_pPage->TagList()->SetTagList({tag});
    m_pPage->TagList()->SetCurrentRow(0);
    m_pPage->TagList()->PlayCurrentTag(0);
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus) << m_pPage->LastNotice().toStdString();
    EXPECT_EQ(0, Grid()->Record(1)->nPlayStatus);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    EXPECT_EQ(std::to_string(kRecordStart + 20), Asked(CFLCUTimePlayRequest::kOperation, "begintime").back());
    m_pPage->TagList()->hide();
}

}  // namespace
