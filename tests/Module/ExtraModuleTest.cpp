// The extra module: its area store, and its device requests and snapshots
// end to end against the simulators.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "DmsEndToEnd.h"
#include "Module/ExtraAreaStore.h"
#include "Module/ExtraModule.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "cfl/CFLUnknownPacket.h"
#include "cfl/client/CFLCUSaveData.h"
#include "wbl/base64/DBase64.h"

namespace {

using namespace dmstest;

const char kAreas[] =
    R"(<?xml version="1.0"?><AreaInfos count="2">)"
    R"(<area areaid="A1" areatype="2" areaname="yard" areaattr="x" maxspeed="30" carlimit="4" area_xml="%s"/>)"
    R"(<area areaid="A2" areatype="4" areaname="gate"/></AreaInfos>)";

std::string AreasXml()
{
    const std::string points =
        R"(<AreaPosition><posCount>2</posCount><pos dwLongitude="1.5" dwLatidude="2.5"/>)"
        R"(<pos dwLongitude="3" dwLatidude="4"/></AreaPosition>)";
    std::string text(sizeof kAreas + 512, '\0');
    text.resize(static_cast<size_t>(
        snprintf(&text[0], text.size(), kAreas, wbl::DBase64::Encode(points.data(), points.size()).c_str())));
    return text;
}

TEST(ExtraAreaStore, AreasPointsRelationsAndRightsLoadFromTheirDocuments)
{
    ExtraAreaStore store;
    ASSERT_EQ(0, store.LoadAreas(AreasXml()));
    ExtraMRecord yard;
    ASSERT_EQ(0, store.GetArea("A1", yard));
    EXPECT_STREQ("yard", yard.szAreaName);
    EXPECT_EQ(30, yard.nMaxSpeed);
    ASSERT_EQ(2u, yard.points.size());
    EXPECT_DOUBLE_EQ(2.5, yard.points[0].dLatitude);
    EXPECT_EQ(1, store.CountAreasOfType(4));
    EXPECT_TRUE(store.HasAreaNamed("gate"));
    EXPECT_FALSE(store.HasAreaNamed("nowhere"));
    // Relations name only areas the store knows.
    ASSERT_EQ(0, store.LoadRelations(R"(<DeviceAreaRelations count="1">)"
                                     R"(<relation deviceid="DEV1" areatype="2" areaids="A1$A9$A2$"/>)"
                                     R"(</DeviceAreaRelations>)"));
    EXPECT_EQ(2, store.RelationCount("DEV1"));
    ASSERT_EQ(0, store.LoadRights(
                     R"(<RightConfig><area><LocalLimitSpeed enable="1"/><AllowRunArea enable="0"/>)"
                     R"(<ForbidRunArea enable="1"/><LeaveArea enable="1"/><DestinationArea enable="1"/>)"
                     R"(<CrossOverSpeed enable="1"/></area><ConfigOCX><Show enable="1"/></ConfigOCX>)"
                     R"(</RightConfig>)"));
    EXPECT_TRUE(store.IsRightEnabled(1));
    EXPECT_FALSE(store.IsRightEnabled(2));
    EXPECT_TRUE(store.IsRightEnabled(64));

    const struct {
        const char* xml;
        int (ExtraAreaStore::*load)(const std::string&);
    } bad[] = {
        {"", &ExtraAreaStore::LoadAreas},
        {"<AreaInfos", &ExtraAreaStore::LoadAreas},
        {"<Other/>", &ExtraAreaStore::LoadRelations},
        {"<RightConfig><area/><ConfigOCX/></RightConfig>", &ExtraAreaStore::LoadRights},
    };
    for (const auto& b : bad)
        EXPECT_LT((store.*b.load)(b.xml), 0) << b.xml;
    EXPECT_EQ(2, store.RelationCount("DEV1")) << "a document that does not load changes nothing";
}

TEST(ExtraAreaStore, RemovingAnAreaTakesItsRelationsAndTheRelationsDocumentGroupsByType)
{
    ExtraAreaStore store;
    ASSERT_EQ(0, store.LoadAreas(AreasXml()));
    store.AddRelation("DEV1", "A1", 2);
    store.AddRelation("DEV1", "A2", 4);
    store.AddRelation("DEV2", "A1", 2);
    EXPECT_EQ(2, store.DevicesWithRelations());
    std::string xml;
    ASSERT_EQ(0, store.WriteRelations(xml, 4096));
    ExtraAreaStore back;
    ASSERT_EQ(0, back.LoadAreas(AreasXml()));
    ASSERT_EQ(0, back.LoadRelations(xml)) << xml;
    EXPECT_EQ(store.Relations(), back.Relations());
    store.RemoveArea("A1");
    EXPECT_EQ(1, store.RelationCount("DEV1"));
    EXPECT_EQ(0, store.RelationCount("DEV2"));
    EXPECT_EQ(1, store.DevicesWithRelations());
    EXPECT_EQ(-2, store.WriteRelations(xml, 10)) << "a document over its room is cut and says so";
    EXPECT_EQ(10u, xml.size());
}

TEST(ExtraAreaStore, OsdTextGoesAsLinesOfThirtyFourBytesSixToAChannel)
{
    ExtraAreaStore store;
    const struct {
        std::string text;
        int channel;
        int groups;
        int lines;
        const char* firstChannel;
    } cases[] = {
        {"A", -1, 1, 1, "<ChannelNo>1</ChannelNo>"},
        {std::string(34, 'x'), -1, 1, 1, "<ChannelNo>1</ChannelNo>"},
        {std::string(35, 'x'), -1, 1, 2, "<ChannelNo>1</ChannelNo>"},
        {std::string(34 * 7, 'x'), -1, 2, 7, "<ChannelNo>1</ChannelNo>"},
        {"B", 3, 1, 1, "<ChannelNo>4</ChannelNo>"},
    };
    for (const auto& c : cases) {
        std::string xml;
        ASSERT_EQ(0, store.WriteOsd("DEV1", c.text, c.channel, xml, 1 << 20));
        auto count = [&](const std::string& what) {
            int n = 0;
            for (size_t at = xml.find(what); at != std::string::npos; at = xml.find(what, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(c.groups, count("<Channel>")) << c.text.size();
        EXPECT_EQ(c.lines, count("<OSDInfo>")) << c.text.size();
        EXPECT_NE(std::string::npos, xml.find(c.firstChannel)) << xml;
        EXPECT_NE(std::string::npos, xml.find("<ID>DEV1</ID>"));
    }
    // A character is never cut in two.
    std::string xml;
    const std::string wide = std::string(33, 'a') + "\xE4\xB8\xAD";
    ASSERT_EQ(0, store.WriteOsd("DEV1", wide, -1, xml, 1 << 20));
    EXPECT_NE(std::string::npos, xml.find("<Name>\xE4\xB8\xAD</Name>")) << xml;
}

TEST(ExtraModule, ASnapshotNameStaysOneFileNameInItsFolder)
{
    const int64_t when = 1700000000;
    const struct {
        const char* name;
        const char* expected;  // after the folder, before the index
    } cases[] = {
        {"cam", "cam"},
        {"../../etc/x", "______etc_x"},
        {"a/b\\c", "a_b_c"},
        {"line\nbreak", "line_break"},
    };
    for (const auto& c : cases) {
        const std::string path = ExtraModule::SnapshotPath("/tmp/snaps/", c.name, 0, when);
        ASSERT_EQ(0u, path.find(std::string("/tmp/snaps/") + c.expected + "01_")) << path;
        EXPECT_EQ(std::string::npos, path.find("..")) << path;
        EXPECT_EQ(path.size() - 4, path.rfind(".jpg"));
    }
    EXPECT_EQ("", ExtraModule::SnapshotPath("", "cam", 0, when)) << "no folder, no file";
}

class ExtraEndToEnd : public DmsEndToEnd {
protected:
    void SetUp() override
    {
        DmsEndToEnd::SetUp();
        m_extra = dynamic_cast<IRWSDKExtra_M*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_EXTRA_M));
        ASSERT_NE(nullptr, m_extra);
        ASSERT_EQ(0, m_extra->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        ASSERT_EQ(0, m_extra->AddCallbackInfo(OnSnap, this));
        char folder[] = "/tmp/extra-snaps-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = std::string(folder) + "/";
    }
    void TearDown() override
    {
        m_extra->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_extra->DelCallbackInfo(OnSnap, this);
        DmsEndToEnd::TearDown();
        for (const std::string& f : Files())
            unlink((m_folder + f).c_str());
        rmdir(m_folder.c_str());
    }
    static int OnSnap(int, RWSDKCBMessage* p, void* user)
    {
        if (auto* snap = dynamic_cast<DeviceSnapNotifyMsg*>(p)) {
            static_cast<ExtraEndToEnd*>(user)->m_snapLengths.Add(snap->m_nDataLength);
            static_cast<ExtraEndToEnd*>(user)->m_snaps.Add(
                snap->m_strName.str() + "|" + std::to_string(snap->m_nIndex) + "|" + snap->m_strPath.str());
        }
        return 0;
    }
    std::vector<std::string> Files()
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(m_folder.c_str())) {
            while (dirent* e = readdir(dir))
                if (e->d_name[0] != '.')
                    names.push_back(e->d_name);
            closedir(dir);
        }
        return names;
    }
    // The notice a DMS module passes on for a "cuSnapPicBak" push.
    void PushSnapshot(const std::string& text)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_DEVICE_SNAP_NOTIFY));
        auto* snap = msg->Payload<DeviceSnapNotifyMsg>();
        snap->m_strData = text;
        snap->m_nDataLength =
            static_cast<int32_t>(text.size() + 1);  // with the NUL, as the DMS module counts
        ASSERT_EQ(0, PostMsg(nullptr, msg.get(), m_entity->GetModule(RWSDK_MDL_EXTRA), true));
    }

    IRWSDKExtra_M* m_extra = nullptr;
    std::string m_folder;
    rwsdktest::Collected<std::string> m_snaps;
    rwsdktest::Collected<int> m_snapLengths;
};

TEST_F(ExtraEndToEnd, AnOsdTextReachesTheDeviceServerAsItsDocument)
{
    std::string saved;
    m_dmsSim.SetHandler(CFLCUSaveDataRequest::kOperation, [&](CFLMessage* request) {
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_extra->SetDeviceOsdInfo("DEV1", "Gate 3")));
    for (const auto& r : m_dmsSim.Requests()) {
        CFLCUSaveDataRequest data;
        if (r.operation == CFLCUSaveDataRequest::kOperation &&
            data.ParseBody(r.body.c_str(), static_cast<int32_t>(r.body.size())) >= 0) {
            saved = std::string(data.m_szFileName) + " " + std::string(data.GetData() ? data.GetData() : "");
        }
    }
    EXPECT_EQ(0u, saved.find("OSDSET ")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<ID>DEV1</ID>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<Name>Gate 3</Name>")) << saved;
}

TEST_F(ExtraEndToEnd, RelationsAreKeptHereAndNothingIsUploadedWithoutThem)
{
    LogInAndListDms();
    EXPECT_EQ(0, WaitResult(m_extra->UploadRelation())) << "no relations: answered at once";
    ASSERT_GT(m_extra->AddAreaInDev("DEV1", "A1", 2), 0);
    ASSERT_GT(m_extra->AddAreaInDev("DEV1", "A2", 4), 0);
    ASSERT_GT(m_extra->DelAreaInDev("DEV1", "A1"), 0);
    // The queue runs the three in order: poll for their joint outcome.
    const std::map<wbl::DStr, int32_t> expected = {{wbl::DStr("A2"), 4}};
    ExtraMRelationMap relations;
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(0, m_extra->GetDevAreaRelationList(&relations));
        if (relations[wbl::DStr("DEV1")] == expected)
            break;
        usleep(100 * 1000);
    }
    EXPECT_EQ(expected, relations[wbl::DStr("DEV1")]);
    EXPECT_EQ(1, m_extra->GetDevAreaCount("DEV1"));
}

TEST_F(ExtraEndToEnd, SnapshotsAreSavedOnlyOnceAFolderIsNamed)
{
    const std::string picture("\xff\xd8jpeg\x00\xff\xd9", 9);
    const std::string data = wbl::DBase64::Encode(picture.data(), picture.size());
    LogInAndListDms();
    PushSnapshot("cam&0&" + data);
    ASSERT_TRUE(m_snaps.WaitCount(1));
    EXPECT_EQ("cam|0|", m_snaps.All()[0]) << "no folder yet: no file";
    EXPECT_TRUE(Files().empty());
    const int snap = m_extra->RemoteDeviceSnap("DEV1", m_folder.c_str());
    ASSERT_GT(snap, 0);
    WaitResult(snap);  // the folder is taken before the request goes on
    m_extra->RemoteDeviceSnap("DEV1", "/elsewhere/");
    PushSnapshot("../up&4&" + data);
    ASSERT_TRUE(m_snaps.WaitCount(2));
    const std::string second = m_snaps.All()[1];
    EXPECT_EQ(0u, second.find("../up|4|" + m_folder + "___up05_")) << second;
    const std::vector<std::string> files = Files();
    ASSERT_EQ(1u, files.size());
    std::ifstream in(m_folder + files[0], std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(picture, written);
}

TEST_F(ExtraEndToEnd, ASnapshotPushedByTheDeviceServerIsSavedThroughTheExtraModule)
{
    const std::string picture("\xff\xd8pic\xff\xd9", 7);
    LogInAndListDms();
    ASSERT_EQ(0, Ptz("DEV1$1$0$1"));  // the DMS session is online
    WaitResult(m_extra->RemoteDeviceSnap("DEV1", m_folder.c_str()));
    auto* push = new CFLUnknownPacketRequest;
    push->AddRef();
    push->m_nOperation = 1001;  // "cuSnapPicBak"
    const std::string body = "gate&1&" + wbl::DBase64::Encode(picture.data(), picture.size());
    push->Http().SetBody(body.data(), static_cast<int32_t>(body.size()));
    ASSERT_EQ(1, m_dmsSim.Push(push));
    push->Release();
    ASSERT_TRUE(m_snaps.WaitCount(1));
    EXPECT_EQ(0u, m_snaps.All()[0].find("gate|1|" + m_folder + "gate02_")) << m_snaps.All()[0];
    EXPECT_EQ(static_cast<int>(body.size()) + 1, m_snapLengths.All().at(0)) << "the bytes and their NUL";
    ASSERT_EQ(1u, Files().size());
}

}  // namespace
