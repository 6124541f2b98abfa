// Video-quality diagnosis task and report documents.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLFunVQDSDiagReport.h"
#include "cfl/further/CFLFunVQDSTask.h"

namespace {

using namespace furthertest;

TEST(CFLVqdsTaskPacketTest, TaskDocument)
{
    CFLFunVQDSTaskRequest other;
    other.m_nOperationType = 2;
    other.m_vecChannelCodes = {"ignored"};
    ASSERT_EQ(other.ToXml(), 0);
    EXPECT_STREQ(other.GetXmlText(),
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<OperationType type=\"2\" />\n");
    CFLFunVQDSTaskRequest back;
    EXPECT_EQ(back.FromXml(other.GetXmlText()), 0);
    EXPECT_EQ(back.m_nOperationType, 2);
    EXPECT_TRUE(back.m_vecChannelCodes.empty());

    CFLFunVQDSTaskRequest task;
    task.m_nOperationType = 1;
    task.m_nTaskId = 9;
    task.m_nTime = 100;
    task.m_vecChannelCodes = {"c1", "c&2"};
    task.m_vecItems = {{1, 10, 20}};
    ASSERT_EQ(task.ToXml(), 0);
    // The peers' task document has two top-level elements, which standard XML
    // tools reject; pugixml reads it as a fragment.
    ASSERT_EQ(back.FromXml(task.GetXmlText()), 0);
    EXPECT_EQ(back.m_nTaskId, 9);
    EXPECT_EQ(back.m_vecChannelCodes, task.m_vecChannelCodes);
    ASSERT_EQ(back.m_vecItems.size(), 1u);
    EXPECT_EQ(back.m_vecItems[0].nAlarm, 20);
    EXPECT_EQ(back.GetXmlLength(), 0);

    CFLFunVQDSTaskRequest missing;
    EXPECT_EQ(missing.FromXml(
                  "<OperationType type='1'/><DiagnoseTask><TaskID id='4'/><Time time='5'/></DiagnoseTask>"),
              -1);
    EXPECT_EQ(missing.m_nTaskId, 4);
    EXPECT_EQ(missing.m_nTime, 5);
    EXPECT_EQ(missing.FromXml("<OperationType"), -102);
    EXPECT_EQ(missing.FromXml("<Other/>"), -1);

    CFLFunVQDSTaskResponse answer;
    answer.m_nTaskId = 9;
    answer.m_nRunState = -1;
    answer.m_nSequence = kSequence;
    EXPECT_EQ(Encode(answer).bytes,
              ResponseWire("VQDSTask", "_taskId=9&_runState=-1&_time=0", "application/octet-stream"));
}

TEST(CFLVqdsTaskPacketTest, ReportDocument)
{
    CFLFunVQDSDiagReport report;
    ASSERT_EQ(report.FromXml("<Diagnose><DiagItem channel='c' time='5'><DiagValue item='3' value='1'/>"
                             "<DiagValue item='3' value='2'/></DiagItem></Diagnose>"),
              0);
    ASSERT_EQ(report.m_vecItems.size(), 1u);
    EXPECT_EQ(report.m_vecItems[0].values.size(), 1u);
    EXPECT_EQ(report.m_vecItems[0].values[3], 2);
    ASSERT_EQ(report.ToXml(), 0);
    EXPECT_STREQ(report.GetXmlText(),
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Diagnose>\n\t<DiagItem channel=\"c\" "
                 "time=\"5\">\n\t\t<DiagValue item=\"3\" value=\"2\" />\n\t</DiagItem>\n</Diagnose>\n");
    ASSERT_EQ(report.ToXml(), 0);
    EXPECT_EQ(report.GetXmlLength(), static_cast<int32_t>(strlen(report.GetXmlText())));
    EXPECT_EQ(report.FromXml("<Other/>"), -1);
    EXPECT_TRUE(report.m_vecItems.empty());

    Address(report);
    Encoded encoded = Encode(report);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("VQDSDiagReport", "", "text/xml"));
}

}  // namespace
