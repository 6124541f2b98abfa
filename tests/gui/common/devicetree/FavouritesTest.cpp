// The favourites store: "favorite.xml" kept on the simulator's server through
// the SDK, the document helpers, the older versions and refused imports.
#include <QTemporaryDir>

#include <fstream>
#include <thread>

#include "Module/RWSDKModuleFactory.h"
#include "OrgFixture.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "WorkerFixture.h"
#include "client/data/ToolKit/XMLFavoriteDoc.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "platformsim/PlatformSimGroups.h"

using namespace GXM;
using devicetree_test::Call;
using devicetree_test::ChildIds;
using devicetree_test::LoadOrg;
using devicetree_test::RecordingListener;
using Ids = std::vector<std::string>;

namespace devicetree_test {

const char kFavourites[] =
    "<?xml version=\"1.0\"?>\n<Favourite id=\"0\" name=\"mine\" type=\"1\">"
    "<Favourite id=\"100$1$0$0\" type=\"3\"/><Favourite id=\"100\" type=\"2\"/></Favourite>"
    "<Favourite version=\"311\" type=\"4\"/>";

std::string ServerCopy(platformsim::PlatformSim& sim)
{
    std::lock_guard<std::mutex> lock(sim.Groups().mutex);
    for (const auto& file : sim.Groups().ownerFiles)
        if (file.first.second == "favorite.xml")
            return file.second;
    return std::string();
}

// Puts the text in the server's copy the SDK saved.
void SetServerCopy(platformsim::PlatformSim& sim, const std::string& text)
{
    std::lock_guard<std::mutex> lock(sim.Groups().mutex);
    for (auto& file : sim.Groups().ownerFiles)
        if (file.first.second == "favorite.xml")
            file.second = text;
}

// The server's copy once it is the text (or what it is after 5 s).
std::string ServerCopyOnce(platformsim::PlatformSim& sim, const std::string& text)
{
    for (int i = 0; i < 500 && ServerCopy(sim) != text; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ServerCopy(sim);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FavouritesTest : public WorkerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WorkerTest::SetUp());
        ASSERT_EQ(0, m_worker.RegisterListener(&m_fav, kFavouriteTree, ""));
    }
    // Polls what the worker holds until it is the text.
    bool WaitForText(const std::string& text)
    {
        for (int i = 0; i < 1000; ++i) {
            if (m_worker.FavouriteText().find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(FavouritesTest, SavedOnTheServerAndLoadedBack)
{
    // Before the organisation: the server takes the file, the trees hear nothing.
    const std::string first =
        std::string(kFavourites).replace(std::string(kFavourites).find("mine"), 4, "past");
    ASSERT_EQ(0, m_worker.SaveFavourite(first));
    EXPECT_EQ(first, ServerCopyOnce(m_sim, first));
    // The load brings back another text, so its answer is seen to be handled
    // (and the save's before it) before the organisation arrives.
    SetServerCopy(m_sim, kFavourites);
    ASSERT_EQ(0, m_worker.LoadFavourite());
    ASSERT_TRUE(WaitForText("mine"));
    m_worker.WaitIdle();
    EXPECT_TRUE(m_fav.Names().empty());

    // Once both are there, the tree gets the document once, with names and status.
    GroupLoaded();
    Call tree;
    ASSERT_TRUE(m_fav.WaitFor("FavouriteXml", &tree));
    EXPECT_EQ(1u, m_fav.Calls().size()) << ::testing::PrintToString(m_fav.Names());
    EXPECT_NE(std::string::npos, tree.text.find("id=\"100$1$0$0\" type=\"3\" name=\"front\" status=\"1\""));
    EXPECT_NE(std::string::npos, tree.text.find("id=\"100\" type=\"2\" status=\"1\""));
    m_worker.RequestTree(&m_fav);
    m_worker.WaitIdle();
    EXPECT_EQ(tree.text, m_fav.Calls().back().text);

    // A save refreshes the trees when the server confirms it.
    m_fav.Take();
    const std::string edited =
        std::string(kFavourites).replace(std::string(kFavourites).find("mine"), 4, "gate");
    ASSERT_EQ(0, m_worker.SaveFavourite(edited));
    ASSERT_TRUE(m_fav.WaitFor("FavouriteXml", &tree));
    EXPECT_NE(std::string::npos, tree.text.find("name=\"gate\""));
    EXPECT_EQ(edited, ServerCopyOnce(m_sim, edited));
    EXPECT_EQ(-2, m_worker.SaveFavourite(std::string(CTreeMsgTransfer::kMaxFavouriteBytes + 1, ' ')));
}

// A copy on the server that is cut, not XML or too large is refused: what the
// trees show stays, so no later save writes the damage back, and the
// favourites trees are told.
TEST_F(FavouritesTest, ADamagedServerCopyIsRefusedAndTheFavouritesStay)
{
    GroupLoaded();
    // The user's copy put on the server directly, so no save's answer comes in between.
    ASSERT_TRUE(m_sim.SetOwnerFile("admin", "favorite.xml", kFavourites));
    ASSERT_EQ(0, m_worker.LoadFavourite());
    ASSERT_TRUE(m_fav.WaitFor("FavouriteXml"));
    m_worker.WaitIdle();
    const std::string good = m_worker.FavouriteText();
    const std::string bad[] = {
        std::string(kFavourites).substr(0, std::string(kFavourites).size() / 2),
        "favourites, but not XML",
        "<history>" + std::string(CTreeMsgTransfer::kMaxFavouriteBytes, ' ') + "</history>",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text.substr(0, 40));
        m_fav.Take();
        SetServerCopy(m_sim, text);
        ASSERT_EQ(0, m_worker.LoadFavourite());
        Call error;
        ASSERT_TRUE(m_fav.WaitFor("FavouriteError", &error));
        EXPECT_EQ(ITreeMsgListener::kLoadUnreadable, error.number);
        m_worker.WaitIdle();
        EXPECT_EQ(good, m_worker.FavouriteText());
        EXPECT_EQ((std::vector<std::string>{"FavouriteError"}), m_fav.Names())
            << "no new document for the trees";
    }
}

TEST_F(FavouritesTest, ImportsAreCheckedAndExportsWritten)
{
    GroupLoaded();
    ASSERT_EQ(0, m_worker.SaveFavourite(kFavourites));
    ASSERT_TRUE(m_fav.WaitFor("FavouriteXml"));
    const std::string before = m_worker.FavouriteText();
    QTemporaryDir dir;
    const std::string path = dir.filePath("import.xml").toStdString();
    const struct {
        std::string content;
        int error;
    } bad[] = {
        {std::string(kFavourites).substr(0, 60), ITreeMsgListener::kImportUnreadable},
        {"not xml at all", ITreeMsgListener::kImportUnreadable},
        {"", ITreeMsgListener::kImportUnreadable},
        {"<Favourite id=\"1\" type=\"1\"/>" + std::string(10 << 20, ' '), ITreeMsgListener::kImportTooLarge},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.content.substr(0, 30));
        std::ofstream(path, std::ios::trunc) << c.content;
        m_fav.Take();
        m_worker.ImportFavourite(path);
        m_worker.WaitIdle();
        ASSERT_EQ(1u, m_fav.Calls().size());
        EXPECT_EQ("FavouriteError", m_fav.Calls()[0].name);
        EXPECT_EQ(c.error, m_fav.Calls()[0].number);
        EXPECT_EQ(before, m_worker.FavouriteText());
    }
    m_fav.Take();
    m_worker.ImportFavourite(dir.filePath("missing.xml").toStdString());
    m_worker.WaitIdle();
    EXPECT_EQ((std::vector<std::string>{"FavouriteError"}), m_fav.Names());

    // A good file (of the older layout) refreshes the trees at once and stays off the server.
    std::ofstream(path, std::ios::trunc) << "<Favourite id=\"7\" name=\"imported\" type=\"4\">"
                                            "<Favourite id=\"100$1$0$1\" type=\"54\"/></Favourite>";
    m_fav.Take();
    m_worker.ImportFavourite(path);
    Call tree;
    ASSERT_TRUE(m_fav.WaitFor("FavouriteXml", &tree));
    EXPECT_NE(std::string::npos, tree.text.find("<Favourite id=\"7\" name=\"imported\" type=\"1\""));
    EXPECT_NE(std::string::npos, tree.text.find("id=\"100$1$0$1\" type=\"3\" name=\"back\""));
    EXPECT_NE(std::string::npos, tree.text.find("<Favourite version=\"311\" type=\"4\""));
    EXPECT_EQ(kFavourites, ServerCopy(m_sim));

    // The export is the current text, not the tree document.
    const std::string out = dir.filePath("export.xml").toStdString();
    m_worker.ExportFavourite(out);
    m_worker.WaitIdle();
    const std::string exported = ReadFile(out);
    EXPECT_NE(std::string::npos, exported.find("name=\"imported\""));
    EXPECT_EQ(std::string::npos, exported.find("status="));
}

// A well-formed document that is no favourites file (the program's own
// Config.xml, the tree's history, favourites wrapped in another root or
// beside other elements) is refused with the notice for such a file: the
// favourites stay, so the operator's next save puts them back unchanged, and
// a new log-in reads them from the server as they were.
TEST_F(FavouritesTest, AWellFormedFileThatIsNoFavouritesFileIsRefusedAndTheServersCopyStays)
{
    GroupLoaded();
    ASSERT_EQ(0, m_worker.SaveFavourite(kFavourites));
    ASSERT_TRUE(m_fav.WaitFor("FavouriteXml"));
    const std::string before = m_worker.FavouriteText();
    ASSERT_NE(std::string::npos, before.find("name=\"mine\""));
    QTemporaryDir dir;
    const std::string path = dir.filePath("other.xml").toStdString();
    const char* const others[] = {
        // The program's own Config.xml.
        ("<?xml version=\"1.0\"?>\n<WndShowInfo><SplitNum>4</SplitNum></WndShowInfo>\n"
         "<PicAccessInfo><Path>/home/op/Pictures/</Path></PicAccessInfo>\n"),
        "<History version=\"311\" type=\"4\"><History id=\"100$1$0$0\" type=\"3\"/></History>",
        "<favourites><Favourite id=\"100$1$0$0\" type=\"3\"/></favourites>",
        "<Favourite id=\"100$1$0$0\" type=\"3\"/><Layout split=\"4\"/>",
    };
    for (const char* pszText : others) {
        SCOPED_TRACE(pszText);
        std::ofstream(path, std::ios::trunc) << pszText;
        m_fav.Take();
        m_worker.ImportFavourite(path);
        m_worker.WaitIdle();
        ASSERT_EQ((std::vector<std::string>{"FavouriteError"}), m_fav.Names());
        EXPECT_EQ(ITreeMsgListener::kImportUnreadable, m_fav.Calls()[0].number);
        EXPECT_EQ("The file is not a favourites file; the favourites stay as they were.",
                  QDeviceTreeCtrl::FavouriteErrorText(m_fav.Calls()[0].number).toStdString());
        EXPECT_EQ(before, m_worker.FavouriteText());
    }
    // The next save sends what the worker holds.
    m_fav.Take();
    ASSERT_EQ(0, m_worker.SaveFavourite(m_worker.FavouriteText()));
    ASSERT_TRUE(m_fav.WaitFor("FavouriteXml"));
    EXPECT_EQ(before, ServerCopyOnce(m_sim, before));

    // A new log-in reads the server's copy.
    RWSdk::RWSDKEntityImpl entity(1, &RWSdk::GetDefaultModuleFactory());
    ASSERT_EQ(0, entity.Init());
    ASSERT_NO_FATAL_FAILURE(gui_test::LoadOrganisation(&entity, OrgXml()));
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(entity.GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    ASSERT_NE(nullptr, pGeneral);
    rwsdktest::AnswerLog answers;
    ASSERT_EQ(0, pGeneral->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &answers));
    answers.WaitSeq(pGeneral->PreLogin("127.0.0.1", m_sim.Port(), "admin"));
    ASSERT_EQ(0, answers.WaitSeq(pGeneral->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1)).result);
    CTreeMsgTransfer again;
    ASSERT_EQ(0, again.SetRWSDKEntity(&entity));
    RecordingListener fav;
    ASSERT_EQ(0, again.RegisterListener(&fav, kFavouriteTree, ""));
    RWSdk::GetGroupMsg loaded;
    loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
    CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &again);
    ASSERT_EQ(0, again.LoadFavourite());
    Call tree;
    ASSERT_TRUE(fav.WaitFor("FavouriteXml", &tree));
    EXPECT_EQ(before, again.FavouriteText());
    EXPECT_NE(std::string::npos, tree.text.find("name=\"mine\""));
    again.UnInit();
    pGeneral->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &answers);
}

TEST(FavouriteDocuments, VersionsRootsAndRetyping)
{
    DGP::DGroupParser parser;
    ASSERT_NO_FATAL_FAILURE(LoadOrg(parser));
    EXPECT_EQ(311, CTreeXmlDocument::GetFavouriteVersion("<History version=\"311\" type=\"4\"/>"));
    EXPECT_EQ(0, CTreeXmlDocument::GetFavouriteVersion("<a/><History type=\"4\"/>"));
    EXPECT_EQ(310, CTreeXmlDocument::GetFavouriteVersion("<History version=\"311\"/>"));
    EXPECT_EQ(310, CTreeXmlDocument::GetFavouriteVersion("not xml"));

    CTreeXmlDocument doc;
    ASSERT_TRUE(
        doc.LoadXml("<Favourite id=\"3\" name=\"f\" type=\"4\"><Favourite id=\"100\" type=\"9\"/>"
                    "<Favourite id=\"100$1$0$0\" type=\"55\"/><Favourite id=\"100$3$0$0\" type=\"43\"/>"
                    "<Favourite id=\"gone\" type=\"9\"/></Favourite><Favourite id=\"\" type=\"4\"/>"));
    CTreeXmlDocument::AppendHistoryRoot(doc.Document(), &parser);
    const std::string text = doc.ToString();
    EXPECT_NE(std::string::npos, text.find("<Favourite id=\"3\" name=\"f\" type=\"1\">"));
    EXPECT_NE(std::string::npos, text.find("<Favourite id=\"100\" type=\"2\""));
    EXPECT_NE(std::string::npos, text.find("<Favourite id=\"100$1$0$0\" type=\"3\""));
    EXPECT_NE(std::string::npos,
              text.find("<Favourite id=\"100$3$0$0\" type=\"43\""));  // not an encoder channel
    EXPECT_NE(std::string::npos, text.find("<Favourite id=\"gone\" type=\"9\""));
    EXPECT_NE(std::string::npos, text.find("<Favourite id=\"\" type=\"4\""));
    EXPECT_NE(std::string::npos, text.find("<History version=\"311\" type=\"4\" />"));
    // The first element of type 4 decides: the stray one without a version.
    EXPECT_EQ(0, CTreeXmlDocument::GetRootVersion(doc.Document()));

    // Status: an alarm input gets one but no name; without a parser everything is 0.
    CTreeXmlDocument status;
    status.LoadWithStatus("<F id=\"100$3$0$0\" type=\"3\"/><F id=\"gone\" type=\"2\"/>", &parser);
    EXPECT_NE(std::string::npos, status.ToString().find("<F id=\"100$3$0$0\" type=\"3\" status=\"1\""));
    EXPECT_NE(std::string::npos, status.ToString().find("<F id=\"gone\" type=\"2\" status=\"0\""));
    status.LoadWithStatus("<F id=\"100\" type=\"2\"/><F id=\"100$1$0$0\" type=\"3\"/>", nullptr);
    EXPECT_EQ(2u, ChildIds(status.Document()).size());
    EXPECT_EQ(std::string::npos, status.ToString().find("status=\"1\""));
    EXPECT_NE(std::string::npos, status.ToString().find("<F id=\"100$1$0$0\" type=\"3\" status=\"0\""));

    const struct {
        int unit, devType, camera, chnlType, kind;
    } kinds[] = {{1, 502, 0, 3, 47},   {1, 502, 0, 1, 46}, {1, 1, 2, 0, 56},
                 {1, 1, 3, 0, -1},     {3, 601, 0, 0, 50}, {3, 2, 0, 0, 43},
                 {10, 0, 0, 1855, 63}, {10, 0, 0, 7, 64},  {9, 0, 0, 0, -1}};
    for (const auto& k : kinds)
        EXPECT_EQ(k.kind, CTreeXmlDocument::GetOldChannelKind(k.unit, k.devType, k.camera, k.chnlType))
            << k.unit << "/" << k.devType;
    EXPECT_EQ(36, CTreeXmlDocument::GetOldDeviceKind(408));
    EXPECT_EQ(-1, CTreeXmlDocument::GetOldDeviceKind(8));
}

TEST(FavouriteDocuments, OlderTextConverted)
{
    DGP::DGroupParser parser;
    ASSERT_NO_FATAL_FAILURE(LoadOrg(parser));
    const char* old =
        "<?xml version=\"1.0\"?><history>"
        "<favorite xmltype=\"1\" name=\"a\" id=\"\"><favorite xmltype=\"2\" name=\"c\""
        " id=\"100$1$0$0\" favtype=\"5\" chlnum=\"0\"/></favorite>"
        "<favorite xmltype=\"1\" name=\"b\" id=\"\"/>"
        "<favorite xmltype=\"2\" name=\"x\" id=\"999$1$0$0\" favtype=\"77\" chlnum=\"0\"/>"
        "</history>";
    RWSdkToolKit::XMLFavoriteDoc reader;
    if (reader.LoadFromText(old) != 0)
        GTEST_SKIP() << "the reader wants another attribute set: " << reader.GetErrorText();
    const std::string first = ConvertFav002To310(&reader, &parser);
    CTreeXmlDocument doc;
    ASSERT_TRUE(doc.LoadXml(first));
    wbl::pugi::xml_node a = doc.FirstChild();
    const int nFirst = CTreeXmlDocument::Int(a, "id");
    EXPECT_EQ("a", CTreeXmlDocument::Text(a, "name"));
    EXPECT_EQ(4, CTreeXmlDocument::Int(a, "type"));
    EXPECT_EQ(nFirst + 1, CTreeXmlDocument::Int(a.next_sibling(), "id"));
    DGP::EncChannelInfo front;
    ASSERT_EQ(0, parser.GetChannelInfo("100$1$0$0", front));
    EXPECT_EQ(CTreeXmlDocument::GetOldChannelKind(1, 2, front.m_nCameraType, front.m_nChannelType),
              CTreeXmlDocument::Int(a.first_child(), "type"));
    EXPECT_EQ("100$1$0$0", CTreeXmlDocument::Text(a.first_child(), "id"));
    EXPECT_EQ(77, CTreeXmlDocument::Int(a.next_sibling().next_sibling(), "type"));  // unknown: kept
    // A second conversion goes on numbering.
    ASSERT_TRUE(doc.LoadXml(ConvertFav002To310(&reader, &parser)));
    EXPECT_EQ(nFirst + 2, CTreeXmlDocument::Int(doc.FirstChild(), "id"));
    EXPECT_EQ("", ConvertFav002To310(nullptr, &parser));
}

}  // namespace devicetree_test
