#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUDeleteUserfile.h"
#include "cfl/further/CFLCUGetTVWallTaskInfo.h"
#include "cfl/further/CFLCUQueryTVWallTaskList.h"
#include "cfl/further/CFLCUTVWallTaskUpdate.h"
#include "cfl/further/CFLFunGetTVWallTaskInfo.h"

namespace {

using namespace clienttest;

const char* const kTaskDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

template <class T>
T* Made()
{
    return new T();
}

TEST(CFLTVWallTaskPacket, RequestGoldenBytes)
{
    const RequestCase cases[] = {
        {"task list",
         [] {
             auto* p = Made<CFLCUQueryTVWallTaskListRequest>();
             p->m_nTVWallId = 3;
             return p;
         },
         "querytvwalltasklist", "tvwallId=3"},
        {"task info",
         [] {
             auto* p = Made<CFLCUGetTVWallTaskInfoRequest>();
             p->m_nTaskId = 1;
             p->m_nTVWallId = 2;
             Copy(p->m_szDeviceCode, sizeof(p->m_szDeviceCode), "DEV9");
             p->m_nType = 4;
             return p;
         },
         "gettvwalltaskinfo", "taskId=1&tvwallId=2&deviceCode=DEV9&type=4"},
        {"task info of the CMS side",
         [] {
             auto* p = Made<CFLFunGetTVWallTaskInfoRequest>();
             p->m_nTaskId = 5;
             return p;
         },
         "gettvwalltaskinfocms", "taskId=5&tvwallId=0&deviceCode=&type=0"},
        {"delete",
         [] {
             auto* p = Made<CFLCUDeleteUserfileRequest>();
             p->m_nTVWallId = 2;
             p->m_nTaskId = 8;
             return p;
         },
         "deletuserfile", "filename=&tvwallId=2&taskId=8"},
        {"update without a description",
         [] {
             auto* p = Made<CFLCUTVWallTaskUpdateRequest>();
             p->m_nTaskId = 1;
             p->m_nTVWallId = 2;
             Copy(p->m_szName, sizeof(p->m_szName), "Night");
             return p;
         },
         "updatetvwalltask", "taskId=1&tvwallId=2&name=Night&desc="},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLTVWallTaskPacket, UnaddressedRequestAndClearedBodies)
{
    CFLCUQueryTVWallTaskListRequest request;
    request.m_nTVWallId = 3;
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes.rfind("POST http://:0/querytvwalltasklist HTTP/1.1\r\n", 0), 0u);

    CFLCUTVWallTaskUpdateRequest update;
    Address(update);
    update.m_nTaskId = 1;
    Encode(update);
    Encoded again = Encode(update);  // the body starts afresh
    EXPECT_EQ(BodyOf(again.bytes), "taskId=1&tvwallId=0&name=&desc=");
    strcpy(update.m_szName, "a&b");
    EXPECT_EQ(update.Encode(), -1);
}

TEST(CFLTVWallTaskPacket, RequestsReadBack)
{
    std::string body = "taskId=1&tvwallId=2&name=" + std::string(300, 'n') + "&desc=" + std::string(600, 'd');
    int32_t result = 0;
    auto got = DecodeInto<CFLCUTVWallTaskUpdateRequest>(RequestWire("updatetvwalltask", body), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(strlen(got->m_szName), 255u);
    EXPECT_EQ(strlen(got->m_szDesc), 511u);
    auto info = DecodeInto<CFLFunGetTVWallTaskInfoRequest>(
        RequestWire("gettvwalltaskinfocms", "type=7&deviceCode= D1 &taskId=3"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(info->m_nType, 7u);
    EXPECT_STREQ(info->m_szDeviceCode, "D1");
    EXPECT_EQ(info->m_nTaskId, 3u);
}

TEST(CFLTVWallTaskPacket, TaskListDocument)
{
    CFLCUQueryTVWallTaskListResponse response;
    ASSERT_EQ(response.BuildBody(), 0);
    EXPECT_EQ(std::string(response.GetBody()), kTaskDecl);
    response.m_tasks = {{1, "Day", "d&1"}, {2, std::string(100, 'n'), ""}};
    ASSERT_EQ(response.BuildBody(), 0);
    std::string text(response.GetBody(), response.GetBodyLen());
    EXPECT_EQ(
        text.rfind(
            std::string(kTaskDecl) + "<Task id=\"1\" name=\"Day\" des=\"d&amp;1\" />\n<Task id=\"2\" na", 0),
        0u);

    CFLCUQueryTVWallTaskListResponse got;
    ASSERT_EQ(got.ParseBody(text.c_str(), static_cast<int32_t>(text.size())), 0);
    ASSERT_EQ(got.m_tasks.size(), 2u);
    EXPECT_EQ(got.m_tasks[0].des, "d&1");
    EXPECT_EQ(got.m_tasks[1].name.size(), 100u);

    struct Case {
        std::string text;
        int32_t result;
        size_t tasks;
    } cases[] = {
        {kTaskDecl, 0, 0},
        {"<Task id=\"1\" name=\"a\" des=\"\"/><Other/><Task id=\"2\" name=\"b\" des=\"\"/>", 0, 2},
        {"<Task id=\"1\" name=\"a\" des=\"\"/><Task id=\"2\" name=\"b\"/>", -1, 1},
        {"<Task", -1, 0},
    };
    for (const Case& c : cases) {
        CFLCUQueryTVWallTaskListResponse list;
        EXPECT_EQ(list.ParseBody(c.text.c_str(), static_cast<int32_t>(c.text.size())), c.result) << c.text;
        EXPECT_EQ(list.m_tasks.size(), c.tasks) << c.text;
    }
}

TEST(CFLTVWallTaskPacket, Answers)
{
    int32_t result = 0;
    auto removed =
        DecodeInto<CFLCUDeleteUserfileResponse>(ResponseWire("deletuserfile", "<body></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(removed->m_nResult, 0u);
    removed = DecodeInto<CFLCUDeleteUserfileResponse>(
        ResponseWire("deletuserfile", "<body><result>4</result></body>"), &result);
    EXPECT_EQ(removed->m_nResult, 4u);

    CFLCUDeleteUserfileResponse answer;
    answer.m_nResult = 1;
    Address(answer);
    EXPECT_EQ(
        Encode(answer).bytes,
        ResponseWire("deletuserfile", std::string(kTaskDecl) + "<body>\n  <result>1</result>\n</body>\n"));

    std::string info = ResponseWire("gettvwalltaskinfo", "count=4&data=wxyz", "application/octet-stream");
    PacketPtr packet = Receive(info, &result);
    auto* response = As<CFLCUGetTVWallTaskInfoResponse>(packet);
    ASSERT_TRUE(response);
    ASSERT_EQ(response->ParseBody(response->m_nContentLength, response->m_body), 0);
    EXPECT_EQ(response->GetCount(), 4u);
    EXPECT_EQ(std::string(response->GetData(), response->GetCount() + 1), std::string("wxyz\0", 5));

    std::string updated = ResponseWire("updatetvwalltask", "<body><useless></useless></body>");
    EXPECT_TRUE(As<CFLCUTVWallTaskUpdateResponse>(Receive(updated, &result)));
}

}  // namespace
