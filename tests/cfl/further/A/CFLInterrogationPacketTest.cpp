#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUCommonSentence.h"
#include "cfl/further/CFLCUDownLoadNote.h"
#include "cfl/further/CFLCUGetInterrogateLabelInfo.h"
#include "cfl/further/CFLCUGetInterrogationUserGroups.h"
#include "cfl/further/CFLCUGetSingleCaseInfo.h"
#include "cfl/further/CFLCUGetTemplateList.h"
#include "cfl/further/CFLCUInterrogationSeq.h"
#include "cfl/further/CFLCULoginInterrogation.h"
#include "cfl/further/CFLCUNoteTemplate.h"
#include "cfl/further/CFLCUNotifyAll.h"
#include "cfl/further/CFLCUQueryInterrogationCaseInfo.h"
#include "cfl/further/CFLCUQueryInterrogationPersonInfo.h"
#include "cfl/further/CFLCUQueryInterrogationPersonInfoEx.h"
#include "cfl/further/CFLCUSaveAllInterrogationInfoEx.h"
#include "cfl/further/CFLCUSaveInterrogationCaseInfo.h"
#include "cfl/further/CFLCUSaveInterrogationInfo.h"
#include "cfl/further/CFLCUSaveInterrogationPersonInfo.h"

namespace {

using namespace clienttest;

std::string GetWire(const char* name, const std::string& body, bool query)
{
    std::string wire = RequestWire(name, body);
    wire.replace(0, 4, "GET");
    if (query)
        wire.insert(wire.find(" HTTP/1.1"), "?");
    return wire;
}

std::string QueryWire(const char* name, const std::string& body)
{
    std::string wire = RequestWire(name, body);
    wire.insert(wire.find(" HTTP/1.1"), "?");
    return wire;
}

TEST(CFLInterrogationPacket, RequestLines)
{
    CFLCUQueryInterrogationCaseInfoRequest cases;
    Address(cases);
    Copy(cases.m_szCaseID, sizeof(cases.m_szCaseID), "K1");
    Encoded encoded = Encode(cases);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    EXPECT_EQ(encoded.bytes, GetWire("queryInterrogationCase", body, true));
    EXPECT_EQ(body.rfind("m_dbOperator=0&m_CaseID=K1&m_CaseName=&", 0), 0u);
    EXPECT_NE(body.find("&m_DevID=&m_caseChargeCode=&m_trialType=0&m_guid=&m_channelNum=0"),
              std::string::npos);
    EXPECT_NE(body.back(), '&');
    Encoded again = Encode(cases);  // the body starts afresh
    EXPECT_EQ(BodyOf(again.bytes), body);

    CFLCUSaveInterrogationPersonInfoRequest person;
    Address(person);
    person.m_nSex = -1;
    Encoded saved = Encode(person);
    EXPECT_EQ(saved.bytes.rfind("POST http://10.0.0.5:9000/interrogationPerson HTTP/1.1", 0), 0u);
    EXPECT_NE(BodyOf(saved.bytes).find("m_Sex=4294967295&"), std::string::npos);
    EXPECT_EQ(BodyOf(saved.bytes).back(), '&');
    int32_t result = 0;
    PacketPtr back = Receive(saved.bytes, &result);
    ASSERT_TRUE(As<CFLCUSaveInterrogationPersonInfoRequest>(back));
    EXPECT_EQ(As<CFLCUSaveInterrogationPersonInfoRequest>(back)->m_nSex, -1);

    CFLCUGetTemplateListRequest templates;
    Address(templates);
    EXPECT_EQ(Encode(templates).bytes, GetWire("CU_GetTemplateList", "m_dbOperator=0&", true));

    CFLCUNotifyAllRequest notify;
    Address(notify);
    EXPECT_EQ(
        Encode(notify).bytes,
        QueryWire("CU_NotifyAll", "m_userName=&m_ip=&m_roomName=&m_roomId=&m_firstTimeAsk=0&m_status=0&"));

    CFLCUInterrogationSeqRequest seq;
    Address(seq);
    seq.m_nDbOperator = 1;
    Encode(seq);
    Encoded twice = Encode(seq);  // appends, as its peers expect
    EXPECT_EQ(BodyOf(twice.bytes), "m_dbOperator=1&m_caseId=&m_dbOperator=1&m_caseId=&");

    CFLCUDownLoadNoteRequest note;
    Address(note);
    EXPECT_EQ(Encode(note).bytes,
              GetWire("CU_DownLoadNote", "m_dbOperator=0&m_trialSeq=0&m_caseID=&m_CaseDepartment=", true));
}

TEST(CFLInterrogationPacket, RecordBodies)
{
    CFLCUSaveInterrogationInfoRequest info;
    info.m_nId = 3;
    std::string note = "Q: a & b = c?\nA: yes";
    info.SetData(static_cast<uint32_t>(note.size()), note.c_str());
    ASSERT_EQ(info.BuildBody(), 0);
    std::string body(info.GetBody(), info.GetBodyLen());
    EXPECT_EQ(body.rfind("m_Id=3&m_InterrogateSeq=0&m_InterrogateStarttime=0&m_InterrogateEndtime=0&_len=" +
                             std::to_string(note.size()) + "&",
                         0),
              0u);
    EXPECT_EQ(body.substr(body.size() - note.size() - 6), "_data=" + note);
    CFLCUSaveInterrogationInfoRequest got;
    ASSERT_EQ(got.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(std::string(got.GetData(), got.GetDataLen()), note);

    CFLCUSaveInterrogationInfoRequest empty;
    empty.SetData(0, nullptr);
    ASSERT_EQ(empty.BuildBody(), 0);
    EXPECT_EQ(std::string(empty.GetBody()).substr(strlen(empty.GetBody()) - 7), "&_data=");

    // Common sentences: read by the length "_len" states, so "&" survives.
    CFLCUCommonSentenceRequest sentences;
    strcpy(sentences.m_szUserId, "u1");
    std::string list = "hello&world";
    sentences.SetData(static_cast<uint32_t>(list.size()), list.c_str());
    ASSERT_EQ(sentences.BuildBody(), 0);
    std::string text(sentences.GetBody(), sentences.GetBodyLen());
    EXPECT_EQ(text, "m_userId=u1&m_dbOperator=0&_len=11&_data=hello&world");
    CFLCUCommonSentenceResponse answer;
    ASSERT_EQ(answer.ParseBody(text.c_str(), static_cast<int32_t>(text.size())), 0);
    EXPECT_EQ(std::string(answer.GetData(), answer.GetDataLen()), list);
    EXPECT_STREQ(answer.m_szUserId, "u1");

    CFLCUNoteTemplateRequest nt;
    std::string ntBody = "id=1&dbOperator=0&m_templateType=t&m_templateName=n&elecNoteLen=3&elecNote=a&b";
    ASSERT_EQ(nt.ParseBody(ntBody.c_str(), static_cast<int32_t>(ntBody.size())), 0);
    EXPECT_EQ(nt.GetDataLen(), 3u);
    EXPECT_STREQ(nt.GetData(), "a&b");

    int32_t result = 0;
    auto templ = DecodeInto<CFLCUNoteTemplateResponse>(
        ResponseWire("CU_NoteTemplate", "m_templateType=T&m_templateName=N", nullptr), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(templ->m_szTemplateName, "N");
}

TEST(CFLInterrogationPacket, ListAnswers)
{
    CFLCULoginInterrogationResponse rooms;
    CFLInterrogationRoom room;
    room.interrogationRoomId = 4;
    strcpy(room.interrogationRoomName, "Room <1>");
    room.devPort = 37777;
    strcpy(room.hostLoginPSW, "pw");
    rooms.m_rooms = {room, room};
    ASSERT_EQ(rooms.EncodeBody(), 0);
    CFLCULoginInterrogationResponse got;
    ASSERT_EQ(got.DecodeBody(rooms.GetBody(), rooms.GetBodyLength()), 0);
    ASSERT_EQ(got.m_rooms.size(), 2u);
    EXPECT_STREQ(got.m_rooms[1].interrogationRoomName, "Room <1>");
    EXPECT_EQ(got.m_rooms[1].devPort, 37777);

    CFLCUGetTemplateListResponse none;
    ASSERT_EQ(none.EncodeBody(), 0);
    CFLCUGetTemplateListResponse empty;
    EXPECT_EQ(empty.DecodeBody(none.GetBody(), none.GetBodyLength()), 0);  // no entries: no records
    EXPECT_TRUE(empty.m_templates.empty());

    CFLCUNotifyAllResponse users;
    CFLOnlineUser user;
    memset(user.userName, 'u', 31);
    users.m_users = {user};
    ASSERT_EQ(users.EncodeBody(), 0);
    CFLCUNotifyAllResponse readUsers;
    ASSERT_EQ(readUsers.DecodeBody(users.GetBody(), users.GetBodyLength()), 0);
    EXPECT_EQ(strlen(readUsers.m_users.at(0).userName), 30u);

    std::string params =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Params><InterrogationRoomList>"
        "<InterrogationRoomInfo><interrogationRoomId>1</interrogationRoomId>"
        "<interrogationRoomName/><interrogationClientIP/><deviceId/><devIP/><devPort>1</devPort>"
        "<hostLoginName/><hostLoginPSW/><isOnline>1</isOnline></InterrogationRoomInfo>"
        "<InterrogationRoomInfo><interrogationRoomId>2</interrogationRoomId></InterrogationRoomInfo>"
        "</InterrogationRoomList></Params>";
    std::string large =
        "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=";
    CFLCULoginInterrogationResponse partial;
    EXPECT_EQ(partial.DecodeBody(large.c_str(), static_cast<int32_t>(large.size())), -2);
    EXPECT_EQ(partial.m_rooms.size(), 1u);

    int32_t result = 0;
    auto seq = DecodeInto<CFLCUInterrogationSeqResponse>(
        ResponseWire("CU_InterrogationSeq", "<body><m_seq>5</m_seq></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(seq->m_nSeq, 5u);
    DecodeInto<CFLCUInterrogationSeqResponse>(
        ResponseWire("CU_InterrogationSeq", "<body><m_caseId>c</m_caseId></body>"), &result);
    EXPECT_EQ(result, -1);
}

}  // namespace
