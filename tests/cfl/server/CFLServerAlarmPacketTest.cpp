// Alarm, PTZ, snapshot and tracker packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUPointResponse.h"
#include "cfl/client/CFLPoint.h"
#include "cfl/client/ClientPacketTools.h"
#include "cfl/server/CFLAlarm.h"
#include "cfl/server/CFLCUConIntelliTracler.h"
#include "cfl/server/CFLFUNSystemAlarm.h"
#include "cfl/server/CFLPtz.h"
#include "cfl/server/CFLSnap.h"
#include "cfl/server/CFLStartSnapTask.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

std::string Words(std::initializer_list<uint32_t> words)
{
    std::string text;
    for (uint32_t w : words) {
        for (int i = 0; i < 4; ++i)
            text += static_cast<char>((w >> (8 * i)) & 0xFF);
    }
    return text;
}

TEST(ServerAlarmPackets, RequestsGoOutByteForByte)
{
    const clienttest::RequestCase cases[] = {
        {"startSnap defaults", [] { return new CFLSnapRequest(); }, "startSnap",
         "cameraid=&snapType=1&snapStorePath=&snapPixel=0"},
        {"internalPtz",
         [] {
             auto* r = new CFLPtzRequest();
             r->m_nDirect = 3;
             r->m_nStep = 4;
             strcpy(r->m_szDevId, "C1");
             return r;
         },
         "internalPtz", "direct=3&step=4&id=C1"},
        {"prePoint",
         [] {
             auto* r = new CFLPointRequest();
             r->m_nChannelNo = 2;
             r->m_nType = 1;
             r->m_nPoint = 5;
             strcpy(r->m_szDevId, "D");
             strcpy(r->m_szBeginTime, "b");
             return r;
         },
         "prePoint", "channelno=2&type=1&point=5&clientid=0&devid=D&filename=&begintime=b&endtime="},
        {"TaskStartSnap",
         [] {
             auto* r = new CFLStartSnapTaskRequest();
             strcpy(r->m_szCameraId, "c");
             r->m_nInterval = 9;
             return r;
         },
         "TaskStartSnap",
         "cameraid=c&snapStorePath=&reserved=0&begintime=0&endtime=0&interval=9&snapPixel=0"},
        {"funSystemAlarm with 2^40",
         [] {
             auto* r = new CFLFUNSystemAlarmRequest();
             r->m_nDiskCapacity = 1ull << 40;
             return r;
         },
         "funSystemAlarm",
         "id=0&type=0&status=0&subType=0&alarmLevel=0&alarmTime=0&diskCapacity=1099511627776&usedCapacity=0&"
         "message="},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);
}

TEST(ServerAlarmPackets, TrackerRequestAsTheClientBuildsIt)
{
    CFLCUConIntelliTraclerRequest tracker;
    strcpy(tracker.m_szDevId, "1000001");
    tracker.m_nChannelNo = 3;
    tracker.m_nObject = 7;
    tracker.m_nLeft = 10;
    tracker.m_nTop = 20;
    tracker.m_nRight = 110;
    tracker.m_nBottom = 220;
    tracker.m_nSequence = clienttest::kSequence;
    ASSERT_EQ(tracker.Encode(), 0);
    std::string out(tracker.m_szOutput, static_cast<size_t>(tracker.m_nOutputLength));
    const std::string body = "id=1000001&channelno=3&object=7&left=10&top=20&right=110&bottom=220";
    std::string expected = RequestWire("cuTracker", body);
    expected.replace(0, expected.find(" HTTP/1.1"), "POST http://:0/cuTracker");
    EXPECT_EQ(out, expected);
    EXPECT_EQ(tracker.m_nContentType, 5);
}

TEST(ServerAlarmPackets, NarrowAndWideFields)
{
    clienttest::PacketPtr alarm =
        Receive(RequestWire("internalAlarm", "status=300&id=" + std::string(70, 'i')));
    auto* a = clienttest::As<CFLAlarmRequest>(alarm);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_nStatus, 44);
    EXPECT_EQ(strlen(a->m_szDevId), 63u);

    clienttest::PacketPtr ptz = Receive(RequestWire("internalPtz", "direct=257&step=2&id=x"));
    ASSERT_NE(clienttest::As<CFLPtzRequest>(ptz), nullptr);
    EXPECT_EQ(clienttest::As<CFLPtzRequest>(ptz)->m_nDirect, 1);

    clienttest::PacketPtr system = Receive(
        RequestWire("funSystemAlarm", "diskCapacity=1099511627776&usedCapacity=18446744073709551615"));
    auto* s = clienttest::As<CFLFUNSystemAlarmRequest>(system);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_nDiskCapacity, 1ull << 40);
    EXPECT_EQ(s->m_nUsedCapacity, UINT64_MAX);
}

TEST(ServerAlarmPackets, InternalAlarmClearsTheBodyFirst)
{
    CFLAlarmRequest alarm;
    clienttest::Address(alarm);
    strcpy(alarm.m_body, "left=over&");
    alarm.m_nStatus = 44;
    clienttest::Encoded encoded = clienttest::Encode(alarm);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(clienttest::BodyOf(encoded.bytes),
              "type=0&status=44&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&message=");
}

TEST(ServerAlarmPackets, OverlongPairsAreRefusedNotCut)
{
    CFLSnapRequest snap;
    clienttest::Address(snap);
    memset(snap.m_szSnapStorePath, 'p', 200);
    EXPECT_EQ(snap.Encode(), -1);
    CFLPointRequest point;
    memset(point.m_szEndTime, 'e', 31);
    EXPECT_EQ(point.Encode(), 0);
}

TEST(ServerAlarmPackets, PrePointIsAnsweredWithThePresetPointAnswer)
{
    clienttest::PacketPtr request = Receive(RequestWire("prePoint", "channelno=4&devid=D&type=300"));
    auto* point = clienttest::As<CFLPointRequest>(request);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_nChannelNo, 4u);
    EXPECT_EQ(point->m_nType, 44);
    CFLMessageResponse* made = CFLMessage::CreateResponseFor(point, 200, "OK");
    ASSERT_NE(made, nullptr);
    made->AddRef();
    clienttest::PacketPtr answer(made);
    ASSERT_NE(clienttest::As<CFLCUPointResponse>(answer), nullptr);
    EXPECT_EQ(made->m_nOperation, 79u);
    ASSERT_EQ(made->Encode(), 0);
    EXPECT_NE(std::string(made->m_szOutput).find("CFL_Asynch:operation=prePoint&"), std::string::npos);
}

TEST(ServerAlarmPackets, EmptyAnswersRequireUseless)
{
    for (const char* name :
         {"cuTracker", "internalAlarm", "internalPtz", "TaskStartSnap", "funSystemAlarm"}) {
        EXPECT_EQ(Receive(ResponseWire(name, "<body></body>")), nullptr) << name;
        EXPECT_NE(Receive(ResponseWire(name, "<body><useless>ab</useless></body>")), nullptr) << name;
    }
}

TEST(ServerAlarmPackets, SnapBlobIsBuilt)
{
    CFLSnapResponse snap;
    ASSERT_EQ(snap.BuildBody(), 0);
    EXPECT_EQ(std::string(snap.GetBody(), static_cast<size_t>(snap.GetBodyLength())), Words({12, 0, 1, 0}));

    snap.m_pPicture = "abc";
    snap.m_nPictureLength = 3;
    ASSERT_EQ(snap.BuildBody(), 0);
    std::string blob(snap.GetBody(), static_cast<size_t>(snap.GetBodyLength()));
    EXPECT_EQ(blob, Words({12, 0, 1, 3}) + "abc");

    CFLSnapResponse read;
    ASSERT_EQ(read.ParseBody(blob.data(), static_cast<int32_t>(blob.size())), 0);
    ASSERT_NE(read.m_pPicture, nullptr);
    EXPECT_EQ(std::string(read.m_pPicture, 3), "abc");
    // Built again from its own blob: the picture is copied before the old blob goes.
    read.m_nHeaderValue1 = 9;
    ASSERT_EQ(read.BuildBody(), 0);
    EXPECT_EQ(std::string(read.GetBody(), static_cast<size_t>(read.GetBodyLength())),
              Words({12, 9, 1, 3}) + "abc");
    EXPECT_EQ(std::string(read.m_pPicture, 3), "abc");
}

TEST(ServerAlarmPackets, SnapBlobRefusals)
{
    struct Case {
        const char* what;
        std::string blob;
        int32_t result;
        bool picture;
    };
    const Case cases[] = {
        {"empty", "", -1, false},
        {"three bytes", "abc", -2, false},
        {"a header word but no more", Words({0}), -2, false},
        {"twelve bytes that hold a short header", Words({8, 1, 2}), -2, false},
        {"a header word claiming 12 bytes in 4", Words({12}), -3, false},
        {"first word 12 in 15 bytes", Words({12, 0, 1}) + "abc", -3, false},
        {"first word 13 in 16 bytes", Words({13, 0, 1, 0}), -3, false},
        {"a picture of 1 byte missing", Words({12, 0, 1, 1}), -4, false},
        {"a negative picture length reads as none", Words({12, 0, 1, 0xFFFFFFFFu}), 0, false},
        {"a picture past the end", Words({12, 0, 1, 0x7FFFFFFFu}) + "x", -4, false},
        {"whole", Words({12, 5, 6, 2}) + "pq", 0, true},
    };
    for (const Case& c : cases) {
        CFLSnapResponse snap;
        EXPECT_EQ(snap.ParseBody(c.blob.empty() ? "" : c.blob.data(), static_cast<int32_t>(c.blob.size())),
                  c.result)
            << c.what;
        EXPECT_EQ(snap.m_pPicture != nullptr, c.picture) << c.what;
    }
    CFLSnapResponse snap;
    EXPECT_EQ(snap.ParseBody(nullptr, 4), -1);
    std::string bad = Words({12, 7, 8, 1});
    EXPECT_EQ(snap.ParseBody(bad.data(), 16), -4);
    EXPECT_EQ(snap.m_nHeaderValue1, 7u);
    EXPECT_EQ(snap.m_nPictureLength, 1);
}

TEST(ServerAlarmPackets, SnapAnswerWaitsForItsBlob)
{
    std::string blob = Words({12, 0, 1, 2}) + "xy";
    std::string wire = ResponseWire("startSnap", blob, nullptr);
    int32_t consumed = 0;
    EXPECT_EQ(Receive(wire.substr(0, wire.size() - 5), &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
    clienttest::PacketPtr answer = Receive(wire, &consumed);
    auto* snap = clienttest::As<CFLSnapResponse>(answer);
    ASSERT_NE(snap, nullptr);
    ASSERT_EQ(snap->ParseBody(snap->m_body, snap->m_nBodyLength), 0);
    EXPECT_EQ(std::string(snap->m_pPicture, 2), "xy");
}

}  // namespace
