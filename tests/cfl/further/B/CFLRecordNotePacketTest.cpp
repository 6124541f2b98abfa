// Channel alarm types, record deletion and note templates.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUChnAlarmTypeQuery.h"
#include "cfl/further/CFLCUPElecNoteTemplate.h"
#include "cfl/further/CFLCuDelRecord.h"

namespace {

using namespace furthertest;

TEST(CFLRecordNotePacketTest, RequestsAndAnswers)
{
    const RequestCase cases[] = {
        {"channel alarm types", [] { return new CFLCUChnAlarmTypeQueryRequest(); }, "CU_ChnAlarmTypeQuery",
         "useless="},
        {"delete record",
         [] {
             auto* p = new CFLCuDelRecordRequest();
             p->m_nSsId = 5;
             Copy(p->m_szDiskId, sizeof(p->m_szDiskId), "d1");
             p->m_nHandle = 7;
             Copy(p->m_szName, sizeof(p->m_szName), "r1");
             return p;
         },
         "cuDeleteRecord", "ssId=5&diskid=d1&handle=7&name=r1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    PacketPtr packet = Receive(RequestWire("cuDeleteRecord", "ssid=5&handle=7"));
    ASSERT_NE(As<CFLCuDelRecordRequest>(packet), nullptr);
    EXPECT_EQ(As<CFLCuDelRecordRequest>(packet)->m_nSsId, 0u);
    EXPECT_EQ(As<CFLCuDelRecordRequest>(packet)->m_nHandle, 7u);

    int32_t consumed = 0;
    std::string head = ResponseWire("CU_ChnAlarmTypeQuery", "", nullptr, 200, "OK", 20000);
    EXPECT_NE(Receive(head + std::string(100, 'a'), &consumed), nullptr);
    EXPECT_EQ(consumed, static_cast<int32_t>(head.size() + 100));
    EXPECT_EQ(
        Receive(ResponseWire("CU_ChnAlarmTypeQuery", "", nullptr, 200, "OK", 100) + std::string(50, 'a'),
                &consumed),
        nullptr);
    EXPECT_EQ(consumed, -2);
}

TEST(CFLRecordNotePacketTest, NoteTemplateBody)
{
    CFLCUPElecNoteTemplateRequest note;
    note.m_nId = 1;
    note.m_nDbOperator = 2;
    Copy(note.m_szTemplateType, sizeof(note.m_szTemplateType), "t");
    Copy(note.m_szTemplateName, sizeof(note.m_szTemplateName), "n");
    note.SetData(4, "ab&c");
    ASSERT_EQ(note.BuildBody(), 0);
    std::string body = "id=1&dbOperator=2&m_templateType=t&m_templateName=n&elecNoteLen=4&elecNote=ab&c";
    EXPECT_EQ(std::string(note.GetBody(), static_cast<size_t>(note.GetBodyLength())), body);

    CFLCUPElecNoteTemplateRequest back;
    std::string spaced = "id=1& id =9&dbOperator= 7&m_templateType=t&m_templateName=n&elecNote=ab&c";
    ASSERT_EQ(back.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    // The text itself is cut: the note, the sixth pair, keeps its "&".
    EXPECT_EQ(body,
              CutText("id|1|dbOperator|2|m_templateType|t|m_templateName|n|elecNoteLen|4|elecNote|ab&c"));
    EXPECT_STREQ(back.GetData(), "ab&c");
    EXPECT_EQ(back.GetDataLength(), 4u);
    ASSERT_EQ(back.ParseBody(spaced.data(), static_cast<int32_t>(spaced.size())), 0);
    EXPECT_EQ(back.m_nId, 9u);
    EXPECT_EQ(back.m_nDbOperator, 7u);
}

}  // namespace
