// MDS configuration, storage-server stream, block and ESS packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ServerPacketTools.h"
#include "cfl/server/CFLDevDMSCFGNotify.h"
#include "cfl/server/CFLDevStreamInfoNotify.h"
#include "cfl/server/CFLEssInfoNotify.h"
#include "cfl/server/CFLGetBlockInfo.h"
#include "cfl/server/CFLGetDevMdsCfg.h"
#include "cfl/server/CFLGetDevStreamInfo.h"
#include "cfl/server/CFLGetEssInfo.h"
#include "cfl/server/CFLGetMdsInfo.h"

namespace {

using clienttest::RequestWire;
using clienttest::ResponseWire;
using servertest::ReceiveRequest;
using servertest::ReceiveResponse;

// Passes the length explicitly, as ParseBody requires. The packet is not reset first, so repeated
// calls on one packet show what a parse keeps from the one before.
int32_t Parse(CFLGetDevMdsCfgResponse& p, const std::string& text)
{
    return p.ParseBody(text.c_str(), static_cast<int32_t>(text.size()));
}

// Copies the built body into a string of its own. A packet without a body gives a readable marker,
// because constructing a std::string from a null pointer is undefined.
std::string Built(const CFLXmlRecordBody& body)
{
    return body.GetBody() ? std::string(body.GetBody(), static_cast<size_t>(body.GetBodyLength())) : "<null>";
}

// The declaration line that built bodies start with; the expected texts below are put together
// from it.
const char* kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

TEST(ServerStoragePackets, MdsBodyRoundTrip)
{
    CFLGetDevMdsCfgResponse answer;
    // The count is a field of its own and is not derived from the list: -1 is written and read
    // back although two entries are present.
    answer.m_nCount = -1;
    answer.m_mdsList.resize(2);
    answer.m_mdsList[0].m_nDbId = 1;
    strcpy(answer.m_mdsList[0].m_szDevId, "d&1");
    strcpy(answer.m_mdsList[0].m_szPassword, "pw");
    answer.m_mdsList[1].m_nMdsPort = 9;
    ASSERT_EQ(answer.BuildBody(), 0);
    std::string text = Built(answer);
    EXPECT_EQ(text.rfind(std::string(kHead) + "<MDS count=\"-1\">\n", 0), 0u) << text;
    // The ampersand in d&1 is escaped on output and restored by the parse below. Attributes that
    // were not set are still written, as empty text or 0.
    EXPECT_NE(text.find("<MDSList dbid=\"1\" devid=\"d&amp;1\" mdsip=\"\" mdsport=\"0\" username=\"\" "
                        "password=\"pw\" />"),
              std::string::npos)
        << text;
    CFLGetDevMdsCfgResponse back;
    ASSERT_EQ(Parse(back, text), 0);
    EXPECT_EQ(back.m_nCount, -1);
    ASSERT_EQ(back.m_mdsList.size(), 2u);
    EXPECT_STREQ(back.m_mdsList[0].m_szDevId, "d&1");
    EXPECT_EQ(back.m_mdsList[1].m_nMdsPort, 9u);
    // A second parse appends.
    ASSERT_EQ(Parse(back, text), 0);
    EXPECT_EQ(back.m_mdsList.size(), 4u);

    CFLGetDevMdsCfgResponse empty;
    ASSERT_EQ(empty.BuildBody(), 0);
    // Without entries the root element closes itself but keeps its count, which the parser insists
    // on.
    EXPECT_EQ(Built(empty), std::string(kHead) + "<MDS count=\"0\" />\n");
    // Built returns a copy, so the packet does not parse out of the buffer it owns itself.
    ASSERT_EQ(Parse(empty, Built(empty)), 0);
    EXPECT_TRUE(empty.m_mdsList.empty());
}

TEST(ServerStoragePackets, MdsBodyRefusals)
{
    // Five of the six attributes of an entry; the password is left out so that each use can add it
    // or not. The device id is made too long on purpose.
    const std::string attrs =
        "dbid=\"1\" devid=\"" + std::string(80, 'd') + "\" mdsip=\"i\" mdsport=\"2\" username=\"u\"";
    CFLGetDevMdsCfgResponse answer;
    // The first entry is complete, the second lacks its password, and that fails the whole parse.
    EXPECT_EQ(Parse(answer,
                    "<MDS count=\"3\"><MDSList " + attrs + " password=\"p\"/><MDSList " + attrs + "/></MDS>"),
              -1);
    // A failed parse does not roll back: the count of 3 and the first entry, read before the
    // error, stay in the packet. A caller must not take a filled list as a sign of success.
    ASSERT_EQ(answer.m_mdsList.size(), 1u);
    EXPECT_EQ(answer.m_nCount, 3);
    // The 80 characters are cut to 63 without an error.
    EXPECT_EQ(strlen(answer.m_mdsList[0].m_szDevId), 63u);
    // The refusals in turn: a missing count, a wrong root element, an unfinished document, a null
    // pointer with a length, and an empty text.
    EXPECT_EQ(Parse(answer, "<MDS/>"), -1);
    EXPECT_EQ(Parse(answer, "<other/>"), -1);
    EXPECT_EQ(Parse(answer, "<MDS count=\"1\""), -1);
    EXPECT_EQ(answer.ParseBody(nullptr, 4), -1);
    EXPECT_EQ(answer.ParseBody("", 0), -1);

    CFLDevDMSCFGNotifyRequest notify;
    const std::string none = "<xml/>";
    // The notification is more lenient than the answer above: its MDS element may be absent, but
    // one that is present must carry a count.
    EXPECT_EQ(notify.ParseBody(none.c_str(), static_cast<int32_t>(none.size())), 0);
    const std::string noCount = "<xml><MDS/></xml>";
    EXPECT_EQ(notify.ParseBody(noCount.c_str(), static_cast<int32_t>(noCount.size())), -1);
    // The element that holds ip and port is accepted under another name, so it is the attributes
    // that are read here.
    const std::string other = "<xml><other ip=\"1.2.3.4\" port=\"5\"/></xml>";
    EXPECT_EQ(notify.ParseBody(other.c_str(), static_cast<int32_t>(other.size())), 0);
    EXPECT_STREQ(notify.m_szIp, "1.2.3.4");
    EXPECT_EQ(notify.m_nPort, 5u);
}

TEST(ServerStoragePackets, NotifyBodiesRoundTrip)
{
    CFLDevDMSCFGNotifyRequest notify;
    strcpy(notify.m_szIp, "10.1.1.1");
    notify.m_nPort = 80;
    notify.m_nCount = 1;
    // Only the user name is set; the other attributes go out with their defaults, which the parser
    // accepts as present.
    notify.m_mdsList.resize(1);
    strcpy(notify.m_mdsList[0].m_szUserName, "u");
    ASSERT_EQ(notify.BuildBody(), 0);
    CFLDevDMSCFGNotifyRequest back;
    ASSERT_EQ(back.ParseBody(notify.GetBody(), notify.GetBodyLength()), 0);
    EXPECT_STREQ(back.m_szIp, "10.1.1.1");
    EXPECT_EQ(back.m_nPort, 80u);
    ASSERT_EQ(back.m_mdsList.size(), 1u);
    EXPECT_STREQ(back.m_mdsList[0].m_szUserName, "u");

    CFLDevStreamInfoNotifyRequest streams;
    strcpy(streams.m_szDevId, "dev");
    streams.m_streamList.resize(2);
    // The type is set on the second entry only, so reading it back at index 1 shows that a default
    // entry is kept and that the order holds.
    streams.m_streamList[1].m_nStreamType = 3;
    ASSERT_EQ(streams.BuildBody(), 0);
    CFLDevStreamInfoNotifyRequest streamsBack;
    ASSERT_EQ(streamsBack.ParseBody(streams.GetBody(), streams.GetBodyLength()), 0);
    EXPECT_STREQ(streamsBack.m_szDevId, "dev");
    ASSERT_EQ(streamsBack.m_streamList.size(), 2u);
    EXPECT_EQ(streamsBack.m_streamList[1].m_nStreamType, 3u);

    struct Case {
        const char* text;
        int32_t result;
    };
    // The device id is needed only on an element that is not STREAM: a lone STREAM passes, a lone
    // other without devid fails. In the last row the second List lacks streamtype, which fails the
    // document.
    const Case cases[] = {
        {"<xml><other devid=\"d\"/></xml>", 0},
        {"<xml><STREAM/></xml>", 0},
        {"<xml><other/></xml>", -1},
        {"<xml><STREAM><List streamid=\"1\" devid=\"d\" channelno=\"2\" streamtype=\"3\"/><List "
         "streamid=\"1\" devid=\"d\" "
         "channelno=\"2\"/></STREAM></xml>",
         -1},
    };
    for (const Case& c : cases) {
        // A new packet for each row, since a parse adds to the lists already there.
        CFLDevStreamInfoNotifyRequest parsed;
        EXPECT_EQ(parsed.ParseBody(c.text, static_cast<int32_t>(strlen(c.text))), c.result) << c.text;
    }
    CFLDevStreamInfoNotifyRequest kept;
    const char* oneGood = cases[3].text;
    EXPECT_EQ(kept.ParseBody(oneGood, static_cast<int32_t>(strlen(oneGood))), -1);
    // As with the MDS list, the entry read before the faulty one is kept although the result is
    // -1.
    EXPECT_EQ(kept.m_streamList.size(), 1u);
    // A length that stops inside the document leaves it unparsable.
    const char* whole = cases[0].text;
    // Ten characters reach only as far as "<xml><othe", so the given length is respected and the
    // text behind it is not read.
    EXPECT_EQ(kept.ParseBody(whole, 10), -1);
}

TEST(ServerStoragePackets, StorageListsRoundTrip)
{
    CFLGetBlockInfoResponse blocks;
    blocks.m_blockList.resize(1);
    // The largest signed 32-bit value passes through the text form unchanged.
    blocks.m_blockList[0].m_nBeginTimestamp = 2147483647u;
    blocks.m_blockList[0].m_nIsLocked = 1;
    ASSERT_EQ(blocks.BuildBody(), 0);
    CFLGetBlockInfoResponse blocksBack;
    ASSERT_EQ(blocksBack.ParseBody(blocks.GetBody(), blocks.GetBodyLength()), 0);
    ASSERT_EQ(blocksBack.m_blockList.size(), 1u);
    EXPECT_EQ(blocksBack.m_blockList[0].m_nBeginTimestamp, 2147483647u);
    EXPECT_EQ(blocksBack.m_blockList[0].m_nIsLocked, 1u);
    const char* noList = "<BLOCK/>";
    // The text is 8 characters long. An empty list is valid for blocks; it adds nothing and does
    // not clear the entry from the first parse.
    ASSERT_EQ(blocksBack.ParseBody(noList, 8), 0);
    EXPECT_EQ(blocksBack.m_blockList.size(), 1u);

    CFLGetEssInfoResponse ess;
    const std::string text = "<ESS><ESSList essno=\"1\" essip=\"" + std::string(80, 'i') +
                             "\" essport=\"2\" username=\"" + std::string(40, 'u') +
                             "\" password=\"p\"/></ESS>";
    ASSERT_EQ(ess.ParseBody(text.c_str(), static_cast<int32_t>(text.size())), 0);
    ASSERT_EQ(ess.m_essList.size(), 1u);
    // Overlong texts are shortened to the room of their field: 80 characters become 63 for the
    // address, 40 become 31 for the user name. The shortened entry can still be built afterwards.
    EXPECT_EQ(strlen(ess.m_essList[0].m_szEssIp), 63u);
    EXPECT_EQ(strlen(ess.m_essList[0].m_szUserName), 31u);
    ASSERT_EQ(ess.BuildBody(), 0);

    CFLGetDevStreamInfoResponse streams;
    const std::string noType = "<STREAM><List streamid=\"1\" devid=\"d\" channelno=\"2\"/></STREAM>";
    // streamtype is as necessary in this answer as in the stream notification.
    EXPECT_EQ(streams.ParseBody(noType.c_str(), static_cast<int32_t>(noType.size())), -1);
}

TEST(ServerStoragePackets, RequestsAndAnswers)
{
    const clienttest::RequestCase cases[] = {
        {"getMdsInfo",
         [] {
             auto* r = new CFLGetMdsInfoRequest();
             // The largest unsigned value must be printed as 4294967295; a signed conversion would
             // turn it into -1.
             r->m_nIdValue = UINT32_MAX;
             return r;
         },
         "getMdsInfo", "id=4294967295"},
        {"essInfoNotify", [] { return new CFLEssInfoNotifyRequest(); }, "essInfoNotify",
         "operation=0&id=0&ip=&port=0&username=&password="},
        {"getBlockInfo", [] { return new CFLGetBlockInfoRequest(); }, "getBlockInfo",
         "streamid=0&begintime=0&endtime=0&diskid="},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);

    // Blanks around the key and around the value are tolerated, so the number is read in full.
    auto mds = ReceiveRequest<CFLGetMdsInfoRequest>("getMdsInfo", " id = 4294967295 ");
    ASSERT_NE(mds.get(), nullptr);
    EXPECT_EQ(mds->m_nIdValue, UINT32_MAX);
    auto ess = ReceiveRequest<CFLEssInfoNotifyRequest>("essInfoNotify", "password=" + std::string(300, 'p'));
    ASSERT_NE(ess.get(), nullptr);
    EXPECT_EQ(strlen(ess->m_szPassword), 63u);
    CFLGetBlockInfoRequest longDisk;
    memset(longDisk.m_szDiskId, 'd', 125);
    // The two directions treat a long disk id differently. Sending 125 characters is refused with
    // -1, while receiving the same 125 succeeds and keeps the first 120.
    EXPECT_EQ(longDisk.Encode(), -1);
    auto block = ReceiveRequest<CFLGetBlockInfoRequest>("getBlockInfo", "diskid=" + std::string(125, 'd'));
    ASSERT_NE(block.get(), nullptr);
    EXPECT_EQ(strlen(block->m_szDiskId), 120u);

    // The empty XML requests write no URL.
    CFLGetDevMdsCfgRequest cfg;
    ASSERT_EQ(cfg.Encode(), 0);
    // Two blanks follow POST because the target between them is empty. The comparison is again a
    // prefix test, so only the request line is fixed.
    EXPECT_EQ(std::string(cfg.m_szOutput).rfind("POST  HTTP/1.1\r\n", 0), 0u) << cfg.m_szOutput;
    EXPECT_NE(std::string(cfg.m_szOutput).find("Content-Type: text/xml\r\n"), std::string::npos);

    // The second column is true for an answer and false for a request. A body without the useless
    // element is refused, even where clientname and password are present; an empty useless element
    // is enough.
    const servertest::DecodeCase answers[] = {
        {"setMdsCfg", false, "<body/>", false},
        {"setMdsCfg", false, "<body><useless/></body>", true},
        {"getEssInfo", false, "<body/>", false},
        {"getDevStream", false, "<body><useless/></body>", true},
        {"notifyDevMdsCfg", true, "<body/>", false},
        {"essInfoNotify", true, "<body/>", false},
        {"devStreamNotify", true, "<body><useless/></body>", true},
        {"getMdsInfo", true, "<body><clientname>c</clientname><password>p</password></body>", false},
        {"getMdsInfo", true, "<body><useless/></body>", true},
    };
    for (const auto& c : answers)
        servertest::ExpectDecodes(c);
    auto info = ReceiveResponse<CFLGetMdsInfoResponse>(
        "getMdsInfo", "<body><clientname>" + std::string(200, 'c') + "</clientname><useless/></body>");
    ASSERT_NE(info.get(), nullptr);
    // A name of 200 characters is cut to 127 and does not make the answer fail.
    EXPECT_EQ(strlen(info->m_szClientName), 127u);

    // The list answers wait for a short body.
    std::string wire = ResponseWire("getBlockInfo", std::string(100, ' '));
    int32_t consumed = 0;
    // The message is cut 50 bytes short of its 100-byte body. The result -2 asks for more bytes,
    // in contrast to the -1 of a refused message.
    EXPECT_EQ(clienttest::Receive(wire.substr(0, wire.size() - 50), &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
}

}  // namespace
