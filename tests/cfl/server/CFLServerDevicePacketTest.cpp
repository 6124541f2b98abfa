// Device state and configuration notice packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ServerPacketTools.h"
#include "cfl/server/CFLDdnsConfigNotify.h"
#include "cfl/server/CFLDeviceStatus.h"
#include "cfl/server/CFLGetDevState.h"
#include "cfl/server/CFLNotifyDevFrameType.h"

namespace {

using clienttest::RequestWire;
using servertest::ReceiveRequest;

std::string Built(const CFLGetDevStateRequest& r)
{
    return r.GetBody() ? std::string(r.GetBody(), static_cast<size_t>(r.GetBodyLength())) : "<null>";
}

TEST(ServerDevicePackets, DeviceStatusIsClearedNarrowAndCut)
{
    auto status = ReceiveRequest<CFLDeviceStatusRequest>(
        "internalDeviceStatus", "status=300&devtype=2&id=D1&sn=" + std::string(60, 's'));
    ASSERT_NE(status.get(), nullptr);
    EXPECT_EQ(status->m_nStatus, 44);
    EXPECT_EQ(status->m_nDevType, 2u);
    EXPECT_STREQ(status->m_szDevId, "D1");
    EXPECT_EQ(strlen(status->m_szSn), 47u);
    // The received body is still in the packet; Encode writes the four pairs alone.
    clienttest::Address(*status.get());
    clienttest::Encoded encoded = clienttest::Encode(*status.get());
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              RequestWire("internalDeviceStatus", "status=44&devtype=2&id=D1&sn=" + std::string(47, 's')));
}

TEST(ServerDevicePackets, DevStateBodyBuilder)
{
    CFLGetDevStateRequest state;
    ASSERT_EQ(state.BuildBody(), 0);
    EXPECT_EQ(Built(state), "count=0&data=");
    state.SetData("abc", 3);
    ASSERT_EQ(state.BuildBody(), 0);
    EXPECT_EQ(Built(state), "count=3&data=abc");
    EXPECT_EQ(state.GetBodyLength(), 16);

    CFLGetDevStateRequest refused;
    refused.m_nCount = 4;
    EXPECT_EQ(refused.BuildBody(), -1);
    EXPECT_EQ(refused.GetBody(), nullptr);
    const char* text = "count=1&data=x";
    ASSERT_EQ(refused.ParseBody(text, 14, 16), 0);
    EXPECT_EQ(refused.BuildBody(), 0);
}

TEST(ServerDevicePackets, DevStateBodyParser)
{
    struct Case {
        const char* what;
        std::string text;
        uint32_t size;
        uint32_t count;
        std::string data;
    };
    const Case cases[] = {
        {"data keeps & and =", "count=7&data=a&b=c", 64, 7, "a&b=c"},
        {"a leading & makes one pair", "&count=7&data=x", 64, 0, ""},
        {"size 4 keeps 3 characters", "count=1&data=abcdef", 4, 1, "abc"},
        {"keys are trimmed, the data is not", " count =2& data = v", 64, 2, " v"},
    };
    for (const Case& c : cases) {
        CFLGetDevStateRequest state;
        ASSERT_EQ(state.ParseBody(c.text.c_str(), static_cast<int32_t>(c.text.size()), c.size), 0) << c.what;
        EXPECT_EQ(state.GetCount(), c.count) << c.what;
        ASSERT_NE(state.GetData(), nullptr) << c.what;
        EXPECT_EQ(std::string(state.GetData()), c.data) << c.what;
    }
    CFLGetDevStateRequest state;
    EXPECT_EQ(state.ParseBody(nullptr, 3, 8), -1);
    EXPECT_EQ(state.ParseBody("count=1", 7, 0), -1);
    EXPECT_EQ(state.ParseBody("", 0, 8), -1);
}

TEST(ServerDevicePackets, DnsRecordsTravelByteForByte)
{
    CFLDdnsConfigNotifyRequest notify;
    clienttest::Address(notify);
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 68; ++i)
            notify.m_records[r][i] = static_cast<uint8_t>((r * 68 + i) % 7 == 0 ? 0 : r * 68 + i);
    }
    clienttest::Encoded encoded = clienttest::Encode(notify);
    ASSERT_EQ(encoded.result, 0);
    std::string raw(reinterpret_cast<const char*>(notify.m_records), 272);
    EXPECT_EQ(encoded.bytes, RequestWire("dnsNotify", raw));

    auto back = ReceiveRequest<CFLDdnsConfigNotifyRequest>("dnsNotify", raw);
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(memcmp(back->m_records, notify.m_records, 272), 0);

    auto empty = ReceiveRequest<CFLDdnsConfigNotifyRequest>("dnsNotify", "");
    ASSERT_NE(empty.get(), nullptr);
    EXPECT_TRUE(clienttest::AllZero(reinterpret_cast<const char*>(empty->m_records), 272));

    // A reused packet keeps nothing of the earlier message past the bytes received.
    CFLDdnsConfigNotifyRequest reused;
    std::string full = RequestWire("dnsNotify", raw);
    ASSERT_GT(reused.Decode(full.c_str(), static_cast<int32_t>(full.size())), 0);
    std::string shortWire = RequestWire("dnsNotify", "ab");
    ASSERT_GT(reused.Decode(shortWire.c_str(), static_cast<int32_t>(shortWire.size())), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reused.m_records), 2), "ab");
    EXPECT_TRUE(clienttest::AllZero(reinterpret_cast<const char*>(reused.m_records) + 2, 270));
}

TEST(ServerDevicePackets, AnswersRequireUseless)
{
    for (const char* name : {"internalDeviceStatus", "funGetDevStat", "dnsNotify", "funNotifyDevFrameType"}) {
        servertest::ExpectDecodes({name, true, "<body/>", false});
        servertest::ExpectDecodes({name, true, "<body><useless>x</useless></body>", true});
    }
    auto frame = ReceiveRequest<CFLNotifyDevFrameTypeRequest>("funNotifyDevFrameType", "anything&at=all");
    ASSERT_NE(frame.get(), nullptr);
}

}  // namespace
