// Our server packets judged by software nobody here wrote: tshark dissects
// one message of each body kind as HTTP, xmllint reads every XML body and
// list document.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ServerPacketTools.h"
#include "cfl/server/CFLCUConIntelliTracler.h"
#include "cfl/server/CFLDdnsConfigNotify.h"
#include "cfl/server/CFLDevDMSCFGNotify.h"
#include "cfl/server/CFLDevStreamInfoNotify.h"
#include "cfl/server/CFLFUNStartAlarmRecord.h"
#include "cfl/server/CFLGetBlockInfo.h"
#include "cfl/server/CFLGetDevMdsCfg.h"
#include "cfl/server/CFLGetEssInfo.h"
#include "cfl/server/CFLGetIscsiStorePlan.h"
#include "cfl/server/CFLHeartBeat.h"
#include "cfl/server/CFLIscsiPlaybackByTime.h"
#include "cfl/server/CFLIscsiStorePlanNotify.h"
#include "cfl/server/CFLMatrixControl.h"
#include "cfl/server/CFLQueryIscsiRunningRecord.h"
#include "cfl/server/CFLRegisterToBls.h"
#include "cfl/server/CFLSnap.h"
#include "cfl/server/CFLSyncTime.h"

using namespace clienttest;

namespace {

// Puts a built body into the message body, as a sender does.
void Carry(CFLMessage& packet, const char* body, int32_t length)
{
    HTTPCommon& http = packet.Http();
    memset(http.m_body, 0, sizeof(http.m_body));
    memcpy(http.m_body, body, static_cast<size_t>(length));
    http.m_nBodyLength = length;
    http.m_nContentLength = length;
}

struct Messages {
    CFLHeartBeatRequest heartbeat;                 // URL-form, as the client sends it
    CFLRegisterToBlsRequest reg;                   // URL-form with conditional pairs
    CFLSyncTimeRequest sync;                       // URL-form to the bare name
    CFLCUConIntelliTraclerRequest tracker;         // URL-form to the bare name
    CFLRegisterToBlsResponse regAnswer;            // XML
    CFLCUConIntelliTraclerResponse trackerAnswer;  // empty XML
    CFLMatrixControlRequest control;               // framed-only
    CFLDdnsConfigNotifyRequest dns;                // raw records
    CFLSnapResponse snap;                          // picture blob
    CFLGetDevMdsCfgResponse mds;                   // CXmlDocument body
    CFLFUNStartAlarmRecordRequest alarm;           // large body, under 8192 bytes

    bool EncodeAll()
    {
        Address(heartbeat);
        Address(reg);
        reg.m_nType = 6;
        reg.m_nCapability = 1000;
        reg.m_nProxyPort = 8080;
        sync.m_nStep = 1;
        sync.m_nSequence = kSequence;
        strcpy(tracker.m_szDevId, "1000001");
        tracker.m_nSequence = kSequence;
        regAnswer.m_nExpires = 30;
        regAnswer.m_nSequence = kSequence;
        trackerAnswer.m_nSequence = kSequence;
        Address(control);
        control.SetTask("t=1", 3);
        control.m_fLeft = 0.5f;
        Address(dns);
        memset(dns.m_records, 0, sizeof(dns.m_records));
        dns.m_records[1][0] = 0xFF;
        snap.m_nSequence = kSequence;
        snap.m_pPicture = "\x01\x00\x02";
        snap.m_nPictureLength = 3;
        mds.m_nSequence = kSequence;
        mds.m_mdsList.resize(1);
        strcpy(mds.m_mdsList[0].m_szDevId, "d&1");
        Address(alarm);
        alarm.m_recList.resize(2);
        if (control.BuildBody() != 0 || snap.BuildBody() != 0 || mds.BuildBody() != 0 ||
            alarm.EncodeBody() != 0)
            return false;
        Carry(snap, snap.GetBody(), snap.GetBodyLength());
        Carry(mds, mds.GetBody(), mds.GetBodyLength());
        for (CFLMessage* m : std::vector<CFLMessage*>{&heartbeat, &reg, &sync, &tracker, &regAnswer,
                                                      &trackerAnswer, &control, &dns, &snap, &mds, &alarm}) {
            if (m->Encode() != 0)
                return false;
        }
        return true;
    }
};

TEST(ServerPeer, EveryBodyKindIsWellFormedHttp)
{
    if (!HaveTshark())
        GTEST_SKIP() << "tshark is not installed";
    Messages m;
    ASSERT_TRUE(m.EncodeAll());
    std::vector<const CFLMessage*> all = {&m.heartbeat, &m.reg,           &m.sync,    &m.tracker,
                                          &m.regAnswer, &m.trackerAnswer, &m.control, &m.dns,
                                          &m.snap,      &m.mds,           &m.alarm};
    std::vector<Exchange> exchanges;
    for (const CFLMessage* message : all)
        exchanges.push_back({message, ""});
    std::vector<std::string> lengths;
    std::vector<std::string> problems = DissectAsHttp(exchanges, &lengths);
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(lengths.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        // The length announced is the length that follows the head.
        std::string out = detail::OutputOf(all[i]->Http());
        EXPECT_EQ(lengths[i], std::to_string(out.size() - out.find("\r\n\r\n") - 4)) << i;
        EXPECT_EQ(lengths[i], std::to_string(all[i]->Http().m_nContentLength)) << i;
    }
    EXPECT_EQ(lengths[7], "272");
}

TEST(ServerPeer, RequestLinesOfTheClientBuiltPackets)
{
    if (!HaveTshark())
        GTEST_SKIP() << "tshark is not installed";
    Messages m;
    ASSERT_TRUE(m.EncodeAll());
    kva_test::TempDir dir;
    std::string path = dir.File("lines.pcap");
    {
        kva_test::PcapWriter pcap;
        ASSERT_TRUE(pcap.Open(path));
        int flow = pcap.OpenTcp(40000, 9000);
        pcap.SendTcp(flow, kva_test::kToServer, detail::OutputOf(m.sync));
        pcap.SendTcp(flow, kva_test::kToServer, detail::OutputOf(m.tracker));
        pcap.CloseTcp(flow);
        pcap.Close();
    }
    kva_test::Tshark tshark(path);
    tshark.DecodeAs("tcp.port==9000,http");
    auto rows = tshark.Fields("http.request", {"http.request.method", "http.request.uri"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at(0), "POST");
    EXPECT_EQ(rows[0].at(1), "http://:0/syncTime");
    EXPECT_EQ(rows[1].at(1), "http://:0/cuTracker");
}

TEST(ServerPeer, XmlBodiesAndListDocumentsPassXmllint)
{
    if (!HaveXmllint())
        GTEST_SKIP() << "xmllint is not installed";
    Messages m;
    ASSERT_TRUE(m.EncodeAll());
    std::vector<std::string> documents;
    documents.emplace_back(m.regAnswer.m_body, static_cast<size_t>(m.regAnswer.m_nBodyLength));
    documents.emplace_back(m.trackerAnswer.m_body, static_cast<size_t>(m.trackerAnswer.m_nBodyLength));
    documents.emplace_back(m.mds.GetBody(), static_cast<size_t>(m.mds.GetBodyLength()));
    std::string large(m.alarm.GetBody(), static_cast<size_t>(m.alarm.GetBodyLength()));
    size_t from = large.find("&paramsData=") + 12;
    documents.push_back(large.substr(from, large.find("&size=") - from));

    CFLDevDMSCFGNotifyRequest notify;
    notify.m_mdsList.resize(1);
    CFLGetEssInfoResponse ess;
    ess.m_essList.resize(1);
    strcpy(ess.m_essList[0].m_szEssIp, "<ip>");
    CFLGetBlockInfoResponse block;
    block.m_blockList.resize(2);
    CFLDevStreamInfoNotifyRequest stream;
    stream.m_streamList.resize(1);
    CFLIscsiPlaybackByTimeRequest playback;
    playback.m_list.resize(1);
    CFLGetIscsiStorePlanResponse store;
    store.m_storeList.resize(1);
    CFLIscsiStorePlanNotifyRequest storeNotify;
    ASSERT_EQ(notify.BuildBody(), 0);
    ASSERT_EQ(ess.BuildBody(), 0);
    ASSERT_EQ(block.BuildBody(), 0);
    ASSERT_EQ(stream.BuildBody(), 0);
    ASSERT_EQ(playback.BuildBody(), 0);
    ASSERT_EQ(store.BuildBody(), 0);
    ASSERT_EQ(storeNotify.BuildBody(), 0);
    for (const CFLXmlRecordBody* body : std::vector<const CFLXmlRecordBody*>{&notify, &ess, &block, &stream,
                                                                             &playback, &store, &storeNotify})
        documents.emplace_back(body->GetBody(), static_cast<size_t>(body->GetBodyLength()));
    CFLQueryIscsiRunningRecordResponse running;
    running.m_iscsiList.resize(1);
    ASSERT_EQ(running.Encode(), 0);
    documents.emplace_back(running.m_body, static_cast<size_t>(running.m_nBodyLength));

    for (const std::string& document : documents)
        EXPECT_EQ(XmllintComplaint(document), "") << document;
}

}  // namespace
