// Other domains, cameras bound to users and messages between clients
// through the Extra_A facade, the CMS module and the simulator, and the
// CMS's domain and relation notices.
#include <cstdio>
#include <string>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKExtra_A.h"
#include "Src/msg/ExtraAMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/client/CFLCUVideo.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "cfl/further/CFLCUToCU.h"
#include "cfl/further/CFLCU_GetMenuTool.h"
#include "cfl/further/CFLCU_GetNews.h"
#include "cfl/further/CFLCU_GetUserCameraId.h"
#include "cfl/further/CFLCU_NotifyDomainStatus.h"
#include "cfl/further/CFLCU_NotifyNewsRequest.h"
#include "cfl/further/CFLCU_NotifyRelation.h"
#include "cfl/further/CFLCU_TalkLog.h"
#include "cfl/further/CFLShareRtspUrl.h"
#include "wbl/net/DNetEngine.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

// Writes an id notice as change, ids and count, such as "1:4,5,6,#3". The count is taken from the
// message and not from the list, so a disagreement between the two shows up in the comparison.
std::string Ids(const ExtraAIdNoticeMsg& m)
{
    std::string text = std::to_string(m.m_nChange) + ":";
    for (int32_t id : m.m_ids)
        text += std::to_string(id) + ",";
    return text + "#" + std::to_string(m.m_nCount);
}

// Joins the option, the sender, the receiver and then the parameters in the order the message
// holds them. The order is kept because the tests check it.
std::string Params(const ToCUMsg& m)
{
    std::string text = std::string(m.m_szOption) + "|" + m.m_szFrom + "|" + m.m_szTo + "|";
    for (const ToCUParam& p : m.m_params)
        text += std::string(p.szName) + "=" + p.szValue + ";";
    return text;
}

// Base for the tests on the Extra_A facade. Its readers cover the answers to its queries, messages
// between clients in both directions, and the notices the CMS pushes. Each becomes a short text
// under its own field name. Tests that need another message type add a reader themselves before
// making the call.
class CmsDomains : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_extra = Facade<IRWSDKExtra_A>(RWSDK_FUNC_MDL_EXTRA_A);
        ASSERT_NE(nullptr, m_extra);
        // Only the length of the tree is kept, which is enough to tell an empty answer from a
        // filled one.
        m_log.SetReader(RWSDK_CMD_GET_ORG_TREE, ReaderOf<GetOrgTreeMsg>([](GetOrgTreeMsg& m, Fields& f) {
                            f["tree"] = std::to_string(m.m_nTreeLength);
                        }));
        // Writes each domain as id, address, port, name and status, and the message's own count
        // beside them.
        m_log.SetReader(RWSDK_CMD_GET_ALL_DOMAIN_INFO,
                        ReaderOf<GetAllDomainInfoMsg>([](GetAllDomainInfoMsg& m, Fields& f) {
                            for (const DomainInfo& d : m.m_domains)
                                f["domains"] += std::to_string(d.nId) + "|" + d.szIp + "|" +
                                                std::to_string(d.nPort) + "|" + d.szName + "|" +
                                                std::to_string(d.nStatus) + ";";
                            f["count"] = std::to_string(m.m_nCount);
                        }));
        m_log.SetReader(RWSDK_CMD_GET_USER_CAMERA_ID,
                        ReaderOf<GetUserCameraIdMsg>([](GetUserCameraIdMsg& m, Fields& f) {
                            for (const UserCameraRecord& r : m.m_records)
                                f["cameras"] += r.strUserId + "|" + r.strUser + "|" + r.strId + "|" +
                                                r.strTel + "|" + r.strLevel + ";";
                        }));
        // Puts direction, answered sequence and grade before the parameters. Direction tells an
        // answer to our own message (1) from a message another client sent (0).
        m_log.SetReader(RWSDK_CMD_TO_CU, ReaderOf<ToCUMsg>([](ToCUMsg& m, Fields& f) {
                            f["cu"] = std::to_string(m.m_nDirection) + "/" +
                                      std::to_string(m.m_nAnsweredSeq) + "/" + std::to_string(m.m_nGrade) +
                                      "/" + Params(m);
                        }));
        // Both notices carry a list of ids in the same message type, so they share a reader.
        for (int type : {RWSDK_CMD_NOTIFY_ALL_DOMAIN_INFO, RWSDK_CMD_NOTIFY_RELATION})
            m_log.SetReader(type, ReaderOf<ExtraAIdNoticeMsg>(
                                      [](ExtraAIdNoticeMsg& m, Fields& f) { f["ids"] = Ids(m); }));
        m_log.SetReader(RWSDK_CMD_NOTIFY_DOMAIN_STATUS,
                        ReaderOf<NotifyDomainStatusMsg>([](NotifyDomainStatusMsg& m, Fields& f) {
                            f["status"] = std::to_string(m.m_nDomainId) + "/" + std::to_string(m.m_nStatus);
                        }));
    }
    IRWSDKExtra_A* m_extra = nullptr;
};

// Reads three kinds of document through the same facade: the domain list, the cameras of a user
// and an organisation tree.
TEST_F(CmsDomains, DomainsAndUserCamerasAreReadFromTheirDocuments)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        // Children of any name are domains.
        State().domains = R"(<DomainInfos><Domain id="3" ip="10.1.1.1" port="9000" name="east" status="1"/>)"
                          R"(<Other id="4" name="west"/></DomainInfos>)";
        // The simulator keeps these documents under the user id as text, so the number 12 passed
        // below finds the key "12".
        State().userCameras["12"] =
            R"(<ResourceBandInfo><R userid="12" user="ann" id="D1$1" tel="555" level="2"/>)"
            R"(</ResourceBandInfo>)";
    }
    Delivered d = m_log.WaitSeq(m_extra->GetAllDomainInfo());
    EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_A, d.funcMdl);
    EXPECT_EQ(0, d.result);
    // The second entry has no address, port or status. The missing text comes out empty and the
    // missing numbers as 0, while the entry itself is kept.
    EXPECT_EQ("3|10.1.1.1|9000|east|1;4||0|west|0;", d.fields["domains"]);
    EXPECT_EQ("2", d.fields["count"]);
    d = m_log.WaitSeq(m_extra->GetUserCameraId(12));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("12|ann|D1$1|555|2;", d.fields["cameras"]);
    EXPECT_EQ("0|12|", Request(CFLCU_GetUserCameraIdRequest::kOperation).fields["ask"]);
    // A document without its root fails.
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        // This is well-formed XML, but its root is not DomainInfos. It must fail and not pass for
        // a list without domains.
        State().domains = "<Domains/>";
    }
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, m_log.WaitSeq(m_extra->GetAllDomainInfo()).result);
    // A domain's tree comes back whole as text.
    ASSERT_TRUE(
        m_sim.SetOrganisation(R"(<Organization><Department coding="001" name="root"/></Organization>)"));
    d = m_log.WaitSeq(m_extra->GetOrgTree("001", 2));
    EXPECT_EQ(0, d.result);
    EXPECT_NE("0", d.fields["tree"]);
    platformsim::Received r = Request(CFLCUGetOrgTreeRequest::kOperation);
    EXPECT_EQ("001", r.fields["code"]);
    EXPECT_EQ("2", r.fields["subType"]);
    // The caller gives only the code and the subtype; the request adds this field itself.
    EXPECT_EQ("0", r.fields["compresstype"]);
}

// Goes through both directions of one exchange. First our message gets its answer; then a message
// from "bob" arrives and is answered under the sequence it came with.
TEST_F(CmsDomains, AMessageToAnotherClientIsAnsweredAndAnAnswerGoesUnderItsSequence)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        // Only these two parameters are set for the answer. The "from" and "to" in the text
        // compared below are added on the way.
        State().cuAnswer = {{"reply", "yes"}, {"after", "1"}};
    }
    // Given with zeta before alpha, yet the request below lists alpha first, so the order of the
    // caller's array is not kept.
    const ToCUParam params[] = {{"zeta", "1"}, {"alpha", "2"}};
    // The last argument is the number of parameters in the array.
    Delivered d = m_log.WaitSeq(m_extra->SendToCU(3, "ann", "bob", "chat", params, 2));
    EXPECT_EQ(0, d.result);
    // The answer's parameters, in name order.
    EXPECT_EQ("1/0/3/chat|bob|ann|after=1;from=bob;reply=yes;to=ann;", d.fields["cu"]);
    platformsim::Received sent = Request(CFLCUToCURequest::kOperation);
    EXPECT_EQ("chat", sent.fields["option"]);
    // Sender, receiver and grade travel as parameters beside the caller's own, so all five are
    // sorted together by name.
    EXPECT_EQ("alpha=2;from=ann;grade=3;to=bob;zeta=1;", sent.fields["params"]);

    // A message from another client is told with its sequence, and answered under it.
    auto* incoming = new CFLCUToCURequest;
    incoming->SetOptionName("chat");
    snprintf(incoming->m_szFrom, sizeof incoming->m_szFrom, "%s", "bob");
    snprintf(incoming->m_szTo, sizeof incoming->m_szTo, "%s", "ann");
    incoming->m_nGrade = 2;
    incoming->SetParam("text", "hi");
    // This number is all that links the coming answer to the message: the notice hands it to the
    // caller, and the caller gives it back to AnswerToCU.
    incoming->m_nSequence = 4321;
    ASSERT_TRUE(Push(incoming));
    d = m_log.WaitNotice(RWSDK_CMD_TO_CU);
    // A type of -1 would mean that no notice was delivered.
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ("0/4321/2/chat|bob|ann|from=bob;grade=2;text=hi;to=ann;", d.fields["cu"]);
    const ToCUParam reply[] = {{"text", "hello"}};
    const int seq = m_extra->AnswerToCU(4321, "ann", "bob", "chat", reply, 1);
    ASSERT_GT(seq, 0);
    // The answer to a push is not a request, so it is looked up among the push answers. The wait
    // is fatal because back() on an empty list is undefined.
    ASSERT_TRUE(m_sim.WaitForPushAnswers(1));
    platformsim::Received answered = m_sim.PushAnswers().back();
    EXPECT_EQ(4321u, answered.sequence);
    // AnswerToCU takes no grade, and none is added to the answer, unlike in the message sent
    // above.
    EXPECT_EQ("from=ann;text=hello;to=bob;", answered.fields["params"]);
}

// Pushes the notices on domains, relations and domain status in turn and reads each from the log.
TEST_F(CmsDomains, DomainAndRelationNoticesReachTheCallbacks)
{
    struct Case {
        int code;
        const char* msg1;
        const char* ids;
    };
    // Codes 26, 27 and 28 become changes 1, 3 and 2. The id lists show how commas are read: a
    // trailing one in "7," adds nothing, a leading one in ",9" gives an extra id 0 and so a count
    // of 2, and an empty text gives no ids.
    const Case cases[] = {
        {26, "4,5,6", "1:4,5,6,#3"}, {27, "7,", "3:7,#1"}, {28, ",9", "2:0,9,#2"}, {26, "", "1:#0"}};
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<int16_t>(c.code);
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", c.msg1);
        // Each push gets its own sequence, 600 to 603, from the counter that also picks the notice
        // to wait for.
        push->m_nSequence = 600 + static_cast<uint32_t>(n);
        ASSERT_TRUE(Push(push));
        Delivered d = m_log.WaitType(RWSDK_CMD_NOTIFY_ALL_DOMAIN_INFO, n++);
        EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, d.kind);
        EXPECT_EQ(c.ids, d.fields["ids"]);
    }
    // Relations of another domain are not ours; the next notice shows it was passed over.
    for (const char* domain : {"D2", ""}) {
        // The foreign domain "D2" is pushed first and the empty one second. Only in this order
        // does the arrival of the second show that the first was dropped and is not just late.
        auto* relation = new CFLCU_NotifyRelationRequest;
        // Flag 144 comes out as change 2 in the notice below.
        relation->m_nFlag = 144;
        snprintf(relation->m_szUserId, sizeof relation->m_szUserId, "%s", "12,13");
        snprintf(relation->m_szDomainId, sizeof relation->m_szDomainId, "%s", domain);
        relation->m_nSequence = 650;
        ASSERT_TRUE(Push(relation));
    }
    Delivered d = m_log.WaitNotice(RWSDK_CMD_NOTIFY_RELATION);
    EXPECT_EQ("2:12,13,#2", d.fields["ids"]);
    EXPECT_EQ(1u, m_log.CountOfType(RWSDK_CMD_NOTIFY_RELATION));
    auto* status = new CFLCU_NotifyDomainStatusRequest;
    status->m_nDomainID = 3;
    status->m_nStatus = 1;
    snprintf(status->m_szDomainSN, sizeof status->m_szDomainSN, "%s", "SN3");
    status->m_nSequence = 660;
    ASSERT_TRUE(Push(status));
    EXPECT_EQ("3/1", m_log.WaitNotice(RWSDK_CMD_NOTIFY_DOMAIN_STATUS).fields["status"]);
}

}  // namespace

namespace {

// Saves a talk record and checks the XML it was sent as, then reads the news from documents with a
// usable item, an unusable one and a wrong root.
TEST_F(CmsDomains, TalkLogsAreRecordedAndNewsIsReadSkippingItemsWithoutAnId)
{
    m_log.SetReader(RWSDK_CMD_GET_NEWS, ReaderOf<GetNewsMsg>([](GetNewsMsg& m, Fields& f) {
                        for (const NewsRecord& r : m.m_news)
                            f["news"] += std::to_string(r.nDbId) + "|" + r.strEffectiveData + "|" +
                                         r.strTitle + "|" + r.strContent + ";";
                        f["count"] = std::to_string(m.m_nCount);
                    }));
    // The third argument, 2, is the talk type, and the two long numbers are the start and the end.
    Delivered d =
        m_log.WaitSeq(m_extra->SaveTalkLog(12, 0, 2, 1, 1700000000, 1700000060, "D1$1$0$1", "done"));
    EXPECT_EQ(0, d.result);
    const std::string body = Request(CFLCU_TalkLogRequest::kOperation).fields["body"];
    EXPECT_NE(std::string::npos, body.find("<TalkLog _talktype=\"2\" _starttime=\"1700000000\"")) << body;
    // The camera id goes out with all four parts, not in the two-part form used to ask for a video
    // stream.
    EXPECT_NE(std::string::npos, body.find("<_camera>D1$1$0$1</_camera>")) << body;
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().news = R"(<News><N dbid="5" effectivedata="1700000000" title="up" content="all fine"/>)"
                       R"(<N dbid="0" title="draft"/></News>)";
    }
    d = m_log.WaitSeq(m_extra->GetNews(-1));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("5|1700000000|up|all fine;", d.fields["news"]);
    // The number passed fills the second part. The first is -1 for GetNews(-1) but 0 for
    // GetNews(7), as the next request shows.
    EXPECT_EQ("-1|-1", Request(CFLCU_GetNewsRequest::kOperation).fields["ask"]);
    // The result is not looked at; the wait makes sure the second request has been answered before
    // it is read.
    m_log.WaitSeq(m_extra->GetNews(7));
    EXPECT_EQ("0|7", Request(CFLCU_GetNewsRequest::kOperation, 2).fields["ask"]);
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().news = "<Other/>";
    }
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, m_log.WaitSeq(m_extra->GetNews(-1)).result);
}

// An engine whose connection fails under every talk record it is given.
class TalkLogFailingEngine : public wbl::DNetEngine {
public:
    // Looks for the request's name in the outgoing bytes. The string is built with the given
    // length because the data need not end in a zero byte. Everything without the name goes on to
    // the real engine, so the login and other traffic work as usual.
    int Send(int socketId, const char* data, int length) override
    {
        if (std::string(data, static_cast<size_t>(length)).find(CFLCU_TalkLogRequest::kName) !=
            std::string::npos)
            return ERR_SEND;
        return DNetEngine::Send(socketId, data, length);
    }
};

// Runs the domain setup over an engine that refuses talk records, by overriding the hook through
// which the fixture names its engine.
class CmsDomainsSendFault : public CmsDomains {
protected:
    wbl::DNetEngine* CmsEngine() override { return &m_engine; }
    // A member of the fixture object, so it exists before SetUp and until after TearDown. The
    // pointer returned above stays valid for the whole test.
    TalkLogFailingEngine m_engine;
};

// A failed send must still end in an answer under the sequence the caller was given, or the caller
// would wait for nothing.
TEST_F(CmsDomainsSendFault, ATalkLogThatCannotGoIsAnsweredWithTheSendResult)
{
    Delivered d =
        m_log.WaitSeq(m_extra->SaveTalkLog(12, 0, 2, 1, 1700000000, 1700000060, "D1$1$0$1", "done"));
    EXPECT_EQ(RWSDK_RET_NET_CONNECT_FAILED, d.result);
    // A count of zero shows that the record was stopped before the simulator, so the result above
    // comes from the client side.
    EXPECT_EQ(0, m_sim.CountOf(CFLCU_TalkLogRequest::kOperation));
}

// Pushes a news notice, which carries ids, and a navigation notice, of which only the arrival is
// checked.
TEST_F(CmsDomains, NewsAndNavigationNoticesReachTheCallbacks)
{
    m_log.SetReader(RWSDK_CMD_NOTIFY_NEWS,
                    ReaderOf<ExtraAIdNoticeMsg>([](ExtraAIdNoticeMsg& m, Fields& f) { f["ids"] = Ids(m); }));
    auto* news = new CFLCU_NotifyNewsRequestRequest;
    // Flag 147 is told as change 2, with the ids split just as for domains.
    news->m_nFlag = 147;
    snprintf(news->m_szNewsId, sizeof news->m_szNewsId, "%s", "5,6");
    news->m_nSequence = 800;
    ASSERT_TRUE(Push(news));
    EXPECT_EQ("2:5,6,#2", m_log.WaitNotice(RWSDK_CMD_NOTIFY_NEWS).fields["ids"]);
    auto* push = new CFLCUMessageRequest;
    push->m_nCode = 588;
    push->m_nSequence = 801;
    ASSERT_TRUE(Push(push));
    // No reader is set for this type, so there are no fields to compare; a type other than -1 is
    // proof that it came.
    EXPECT_NE(-1, m_log.WaitNotice(RWSDK_CMD_NOTIFY_MOD_NAVIGATION).typeId);
}

// Follows a share from the stream request to the offer and on to the stop, and then tries stops
// and a share that must be refused without sending anything.
TEST_F(CmsDomains, AShareAsksForTheStreamOffersItAndItsStopClosesTheStream)
{
    m_log.SetReader(RWSDK_CMD_SHARE_RTSP_URL, ReaderOf<ShareRtspUrlMsg>([](ShareRtspUrlMsg& m, Fields& f) {
                        f["share"] = std::to_string(m.m_nAnsweredSeq);
                    }));
    const int seq = m_extra->ShareRtspUrl(3, "FROM1", "TO1", "DEV1$1$0$5");
    ASSERT_GT(seq, 0);
    Delivered started = m_log.WaitSeq(seq);
    EXPECT_EQ(0, started.result);
    platformsim::Received video = Request(CFLCUVideoRequest::kOperation);
    // The stream is asked for by the first and last parts of the camera id, so "DEV1$1$0$5"
    // becomes "DEV1$5". The offer further down keeps all four.
    EXPECT_EQ("DEV1$5", video.fields["cameraid"]);
    EXPECT_EQ("1", video.fields["type"]);
    EXPECT_EQ("1", video.fields["streamtype"]);
    // The share is named by the video request's sequence.
    const std::string share = std::to_string(video.sequence);
    EXPECT_EQ(share, started.fields["share"]);
    const std::string url = m_sim.MediaUrlFor("DEV1$5");
    const std::string offer = Request(CFLShareRtspUrlRequest::kOperation).fields["ask"];
    // A find result of 0 means the offer begins with this text: operation 1, both ends, the camera
    // and the stream's address. The parts that follow are left open, apart from the check below.
    EXPECT_EQ(0u, offer.find("1|FROM1|TO1|DEV1$1$0$5|" + url + "|")) << offer;
    // The 3 is the first argument of ShareRtspUrl, and the share's number comes right after it.
    EXPECT_NE(std::string::npos, offer.find("|3|" + share)) << offer;

    const int shareId = static_cast<int>(video.sequence);
    // The caller stops the share with the number from the start answer, not with the sequence
    // ShareRtspUrl returned.
    const int stop = m_extra->AnswerShareRtspUrl(shareId, 3, "FROM1", "TO1", "DEV1$1$0$5");
    EXPECT_EQ(0, m_log.WaitSeq(stop).result);
    // The second message has the same layout as the offer, but begins with 2 in place of 1.
    EXPECT_EQ(
        0u,
        Request(CFLShareRtspUrlRequest::kOperation, 2).fields["ask"].find("2|FROM1|TO1|DEV1$1$0$5|" + url));
    EXPECT_NE("0", Request(CFLCUStopVideoRequest::kOperation).fields["session"]);
    // The share is gone: a second stop and a stop of a share never made send nothing.
    for (int id : {shareId, 424242})
        EXPECT_EQ(-1, m_log.WaitSeq(m_extra->AnswerShareRtspUrl(id, 3, "FROM1", "TO1", "DEV1$1$0$5")).result);
    // The two are the offer and its one stop. Both refused calls were answered with -1 and left
    // the counts unchanged.
    EXPECT_EQ(2, m_sim.CountOf(CFLShareRtspUrlRequest::kOperation));
    EXPECT_EQ(1, m_sim.CountOf(CFLCUStopVideoRequest::kOperation));
    // A shared camera id without its three parts cannot name a stream.
    EXPECT_EQ(-1, m_log.WaitSeq(m_extra->ShareRtspUrl(3, "FROM1", "TO1", "DEV1$5")).result);
    // Still only the video request of the first share, so the bad id was refused before a stream
    // was asked for.
    EXPECT_EQ(1, m_sim.CountOf(CFLCUVideoRequest::kOperation));
}

// The receiving side of a share: the CMS pushes an offer, the caller is told of it, and the
// teardown goes back as the answer to that push.
TEST_F(CmsDomains, AnOfferedStreamIsToldAndItsTeardownAnsweredUnderTheOffersSequence)
{
    m_log.SetReader(RWSDK_CMD_NOTIFY_RTSP_URL, ReaderOf<NotifyRtspUrlMsg>([](NotifyRtspUrlMsg& m, Fields& f) {
                        f["offer"] = std::to_string(m.m_nOperateCode) + "|" + std::to_string(m.m_nSequence) +
                                     "|" + std::to_string(m.m_nValue1) + "|" + m.m_szUrl + "|" +
                                     std::to_string(m.m_nValue2);
                    }));
    auto* offer = new CFLShareRtspUrlRequest;
    offer->m_nOperateCode = 1;
    snprintf(offer->m_szRtspUrl, sizeof offer->m_szRtspUrl, "%s", "rtsp://127.0.0.1:8554/shared");
    offer->m_nSessionId = 9;
    offer->m_nToken = 12;
    // The caller gets this number in the notice and passes it to TeardownRtspUrl to name the
    // offer.
    offer->m_nSequence = 555;
    ASSERT_TRUE(Push(offer));
    Delivered told = m_log.WaitNotice(RWSDK_CMD_NOTIFY_RTSP_URL);
    EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_A, told.funcMdl);
    // The notice belongs to no call of ours, so its own sequence is 0. The offer's 555 is carried
    // inside the message.
    EXPECT_EQ(0, told.sequence);
    EXPECT_EQ("1|555|9|rtsp://127.0.0.1:8554/shared|12", told.fields["offer"]);

    // Torn down, the offer is answered with code 2 and the caller is told.
    ASSERT_GT(m_extra->TeardownRtspUrl(555, 0), 0);
    EXPECT_NE(-1, m_log.WaitNotice(RWSDK_CMD_TEARDOWN_RTSP_URL).typeId);
    ASSERT_TRUE(m_sim.WaitForPushAnswers(1));
    // Index 0 is valid because the fatal wait above has seen one answer.
    platformsim::Received answer = m_sim.PushAnswers()[0];
    EXPECT_EQ(555u, answer.sequence);
    EXPECT_EQ("2", answer.fields["_operateCode"]);
    // The offer's session 9 is not repeated in the answer; the session is 0 and the camera id
    // empty.
    EXPECT_EQ("0", answer.fields["_sessionId"]);
    EXPECT_EQ("", answer.fields["_fromCameraID"]);
}

// Checks the tab-separated lines made from menus and navigation items, including missing
// attributes, a tab inside a name and a name that is too long, and then two documents that must
// fail.
TEST_F(CmsDomains, TheMenuToolGivesMenusAndNavigationsAsBoundedLines)
{
    m_log.SetReader(RWSDK_CMD_GET_MENU_TOOL, ReaderOf<GetMenuToolMsg>([](GetMenuToolMsg& m, Fields& f) {
                        f["counts"] = std::to_string(m.m_nCount) + "," + std::to_string(m.m_nNavigationCount);
                        for (const std::string& e : m.m_menus)
                            f["menus"] += e + ";";
                        for (const std::string& e : m.m_texts)
                            f["navigations"] += e + ";";
                    }));
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        // The second menu lacks Order and icon and has a tab, written as &#9;, in its name. Skip
        // is an element to be passed over, and the navigation name has 200 characters.
        State().menuTool =
            "<MenuToolInfo><Menu><M id=\"m1\" name=\"Live\" Order=\"2\" icon=\"5\"/>"
            "<M id=\"m2\" name=\"a&#9;b\"/></Menu><Skip><X id=\"x\"/></Skip>"
            "<Navigate><N id=\"n1\" name=\"" +
            std::string(200, 'n') + "\" Order=\"1\" icon=\"0\"/></Navigate></MenuToolInfo>";
    }
    Delivered d = m_log.WaitSeq(m_extra->GetMenuTool());
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("2,1", d.fields["counts"]);
    // The tab in "a&#9;b" has become a space, since a tab there would split the line into one
    // column too many. The missing Order and icon are written as 0.
    EXPECT_EQ("m1\tLive\t2\t5;m2\ta b\t0\t0;", d.fields["menus"]);
    // Of the 200 characters 127 are kept, and the columns after the name are still complete.
    EXPECT_EQ("n1\t" + std::string(127, 'n') + "\t1\t0;", d.fields["navigations"]);
    // One document is valid XML with another root, the other is no XML at all. Both give the same
    // decode error.
    for (const char* broken : {"<News/>", "not xml <"}) {
        SCOPED_TRACE(broken);
        {
            std::lock_guard<std::mutex> guard(State().mutex);
            State().menuTool = broken;
        }
        EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, m_log.WaitSeq(m_extra->GetMenuTool()).result);
    }
}

}  // namespace
