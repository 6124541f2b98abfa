// Cruises of the PTZ component: the document from the query reply, saves of
// the whole list, and cruises the client runs on its one-second tick.
#include "PtzFixture.h"

using namespace ptztest;

namespace {
const char kCruises[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<CruiseConfig>\n"
    "\t<Cruise id=\"1\" name=\"one\" pointId=\"0\">\n"
    "\t\t<PrePoint id=\"1\" code=\"11\" stay=\"3\" />\n"
    "\t\t<PrePoint id=\"2\" code=\"12\" stay=\"5\" />\n"
    "\t\t<PrePoint id=\"3\" code=\"13\" stay=\"4\" />\n"
    "\t</Cruise>\n"
    "\t<Cruise id=\"2\" name=\"two\" pointId=\"0\" />\n"
    "</CruiseConfig>\n";

class CruiseTest : public PtzTest {
protected:
    void SetUp() override
    {
        PtzTest::SetUp();
        m_env.Module(RWSDK_MDL_CMS)->m_onRequest = [](RWSDKMessage* msg) {
            if (auto* q = dynamic_cast<PtzCruiseQueryMsg*>(msg->GetPayload()))
                strcpy(q->m_szCruiseXml, kCruises);
            return false;
        };
    }
    void Query()
    {
        size_t before = 0;
        for (const std::string& c : m_rec.Calls())
            before += c == "cruises" ? 1 : 0;
        ASSERT_GT(m_ptz->QueryAllCruise(kCam, false), 0);
        ASSERT_TRUE(m_rec.WaitFor("cruises", before + 1));
    }
    // Preset numbers that the cruise asked the camera to go to.
    std::vector<int> Gotos()
    {
        std::vector<int> codes;
        for (const Received& r : m_env.Module(SM)->All()) {
            auto* p = dynamic_cast<PtzPrePointOperMsg*>(r.Payload());
            if (p && p->m_nOperation == 1)
                codes.push_back(p->m_nPoint);
        }
        return codes;
    }
    std::vector<std::string> SavedTexts(int kind)
    {
        std::vector<std::string> texts;
        for (const Received& r : m_env.Module(kind)->All())
            if (auto* p = dynamic_cast<PtzSaveCruiseMsg*>(r.Payload()))
                texts.push_back(p->m_strXml);
        return texts;
    }
};
}  // namespace

TEST_F(CruiseTest, QueryReplyFillsTheListFromTheDocument)
{
    std::vector<PtzCruise> cruises;
    EXPECT_EQ(-1, m_ptz->GetCruiseList(kCam, cruises));
    Query();
    ASSERT_EQ(0, m_ptz->GetCruiseList(kCam, cruises));
    ASSERT_EQ(2u, cruises.size());
    EXPECT_STREQ("one", cruises[0].szName);
    ASSERT_EQ(3u, cruises[0].points.size());
    EXPECT_EQ(12, cruises[0].points[1].nCode);
    EXPECT_EQ(5, cruises[0].points[1].nStay);
}

TEST_F(CruiseTest, SaveSendsTheWholeListAndOnlyTheCmsSaveQueriesAgain)
{
    Query();
    PtzCruise changed;
    changed.nNumber = 1;
    strcpy(changed.szName, "renamed");
    changed.points = {{0, 21, 2}};
    int seq = m_ptz->SetCruise(kCam, &changed, false);
    ASSERT_GT(seq, 0);
    auto* saved = Posted<PtzSaveCruiseMsg>(RWSDK_MDL_CMS, seq);
    ASSERT_NE(nullptr, saved);
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><CruiseConfig>"
        "<Cruise id=\"2\" name=\"two\" pointId=\"0\" />"
        "<Cruise id=\"1\" name=\"renamed\" pointId=\"1\"><PrePoint id=\"1\" code=\"21\" stay=\"2\" />"
        "</Cruise></CruiseConfig>",
        saved->m_strXml)
        << "the changed cruise moves to the end, without the line breaks the save form refuses";
    EXPECT_EQ(static_cast<int>(saved->m_strXml.size()), saved->m_nLength);
    ASSERT_TRUE(m_rec.WaitFor("cruiseoper"));
    ASSERT_TRUE(m_rec.WaitFor("cruises", 2)) << "a save of type 209 queries again";

    ASSERT_GT(m_ptz->SetCruise(kCam, &changed, true), 0);
    ASSERT_TRUE(m_rec.WaitFor("cruiseoper", 2));
    ASSERT_GT(m_ptz->QueryPtzSite(kCam), 0);  // a later answer, to be sure no query followed
    ASSERT_TRUE(m_rec.WaitFor("sit"));
    EXPECT_EQ(1u, SavedTexts(SM).size()) << "type 210 goes through the device's server";
    size_t queries = 0;
    for (const std::string& c : m_rec.Calls())
        queries += c == "cruises" ? 1 : 0;
    EXPECT_EQ(2u, queries);
}

TEST_F(CruiseTest, LineBreaksInANameStayInTheSavedText)
{
    Query();
    PtzCruise changed;
    changed.nNumber = 1;
    strcpy(changed.szName, "a\tb\nc");
    changed.points = {{0, 21, 2}};
    auto* saved = Posted<PtzSaveCruiseMsg>(RWSDK_MDL_CMS, m_ptz->SetCruise(kCam, &changed, false));
    ASSERT_NE(nullptr, saved);
    EXPECT_NE(std::string::npos, saved->m_strXml.find("name=\"a&#x09;b&#x0A;c\"")) << saved->m_strXml;
}

TEST_F(CruiseTest, SaveWithoutAnyQuerySendsThatCruiseAlone)
{
    PtzCruise fresh;
    fresh.nNumber = 3;
    strcpy(fresh.szName, "new");
    fresh.points = {{9, 1, 1}, {9, 2, 1}};
    auto* saved = Posted<PtzSaveCruiseMsg>(RWSDK_MDL_CMS, m_ptz->SetCruise(kCam2, &fresh, false));
    ASSERT_NE(nullptr, saved);
    EXPECT_NE(std::string::npos, saved->m_strXml.find("<Cruise id=\"3\" name=\"new\" pointId=\"2\">"));
    size_t elements = 0;
    for (size_t at = saved->m_strXml.find("<Cruise "); at != std::string::npos;
         at = saved->m_strXml.find("<Cruise ", at + 1))
        ++elements;
    EXPECT_EQ(1u, elements);
    EXPECT_EQ(-1, m_ptz->SetCruise(nullptr, &fresh, false));
    EXPECT_EQ(-1, m_ptz->SetCruise(kCam, nullptr, false));
}

TEST_F(CruiseTest, FailedSaveRestoresThePreviousVersion)
{
    Query();
    PtzCruise changed;
    changed.nNumber = 1;
    strcpy(changed.szName, "lost");
    m_env.SetLoggedIn(false);
    EXPECT_LT(m_ptz->SetCruise(kCam, &changed, false), 0);
    m_env.SetLoggedIn(true);
    auto* saved = Posted<PtzSaveCruiseMsg>(RWSDK_MDL_CMS, m_ptz->DelCruise(kCam, 2, false));
    ASSERT_NE(nullptr, saved);
    EXPECT_EQ(std::string::npos, saved->m_strXml.find("lost"));
    EXPECT_NE(std::string::npos, saved->m_strXml.find("name=\"one\""));
    EXPECT_EQ(std::string::npos, saved->m_strXml.find("name=\"two\""));
    EXPECT_EQ(-1, m_ptz->DelCruise(kCam2, 1, false)) << "no model";
}

TEST_F(CruiseTest, ClientCruiseHoldsEachPresetForItsStay)
{
    Query();
    CPtz* worker = m_ptz->Worker();
    ASSERT_EQ(0, worker->StartCruise(kCam, 1));
    EXPECT_EQ(-1, worker->StartCruise(kCam, 1)) << "cruising already";
    EXPECT_EQ(-1, worker->StartCruise(kCam2, 1)) << "no model";
    int number = 0;
    EXPECT_TRUE(m_ptz->GetRunningCruise(kCam, number));
    EXPECT_EQ(1, number);
    PtzCruise any;
    EXPECT_EQ(-2, m_ptz->SetCruise(kCam, &any, false));
    EXPECT_EQ(-2, m_ptz->DelCruise(kCam, 1, false));

    // Stays 3, 5 and 4: presets at 0, 3 and 8 seconds, the first again at 12.
    // Pushes are counted on the calling thread, so each tick's request shows at once.
    StandInModule* sm = m_env.Module(SM);
    std::vector<int> at;
    int pushes = 0;
    for (int second = 0; second <= 12; ++second) {
        if (second > 0)
            worker->OnTimer(worker->TimerId());
        if (sm->Pushes() > pushes)
            at.push_back(second);
        pushes = sm->Pushes();
    }
    EXPECT_EQ((std::vector<int>{0, 3, 8, 12}), at);
    ASSERT_TRUE(sm->WaitCount(4));
    EXPECT_EQ((std::vector<int>{11, 12, 13, 11}), Gotos());

    EXPECT_EQ(0, m_ptz->EnableCruise(kCam, false, 1, false));
    EXPECT_FALSE(m_ptz->GetRunningCruise(kCam, number));
    EXPECT_EQ(-1, m_ptz->EnableCruise(kCam, false, 1, false));

    auto* device = Posted<PtzDirectionMsg>(SM, m_ptz->EnableCruise(kCam, true, 2, true));
    ASSERT_NE(nullptr, device);
    EXPECT_EQ(35, device->m_nCommand);
    EXPECT_EQ(2, device->m_nStep);
    EXPECT_EQ(0, device->m_bStop);
    EXPECT_FALSE(m_ptz->GetRunningCruise(kCam, number)) << "the device runs it";
}

TEST_F(CruiseTest, CruiseWithoutPointsCallsNothing)
{
    Query();
    CPtz* worker = m_ptz->Worker();
    ASSERT_EQ(0, worker->StartCruise(kCam, 2));
    for (int i = 0; i < 3; ++i)
        worker->OnTimer(worker->TimerId());
    EXPECT_EQ(0, m_env.Module(SM)->Pushes());
}
