#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUDownLoadNote.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUGetInterrogateLabelInfo.h"
#include "cfl/further/CFLCUGetInterrogationUserGroups.h"
#include "cfl/further/CFLCUGetSingleCaseInfo.h"
#include "cfl/further/CFLCUGetTemplateList.h"
#include "cfl/further/CFLCUInterrogationSeq.h"
#include "cfl/further/CFLCULoginInterrogation.h"
#include "cfl/further/CFLCUNotifyAll.h"
#include "cfl/further/CFLCuGetTVWallList.h"
#include "cfl/further/CFLGetChnRight.h"
#include "cfl/further/CFLOption.h"

namespace {

using namespace clienttest;

// One message of each body kind, dissected by tshark as HTTP: URL form,
// XML, a count-and-data body sent after its head, a large body, an option
// document too long for the message body and a request line without URL.
TEST(CFLFurtherPeer, TsharkReadsEveryBodyKind)
{
    if (!HaveTshark())
        GTEST_SKIP() << "tshark is not installed";

    CFLCUGeneralMessageRequest general;
    Address(general);
    strcpy(general.m_szMsg1, "vodrix");
    ASSERT_EQ(general.Encode(), 0);

    CFLGetChnRightResponse right;
    Address(right);
    right.m_nStatusRight = 18446744073709551615ull;
    ASSERT_EQ(right.Encode(), 0);

    CFLCUBatchGetStatusRequest status;
    Address(status);
    std::string doc = "<DevStatus>" + std::string(9000, ' ') + "</DevStatus>";
    status.SetData(static_cast<uint32_t>(doc.size() + 1), doc.c_str());
    ASSERT_EQ(status.BuildBody(), 0);
    std::string statusBody(status.GetBody(), status.GetBodyLen());
    status.m_nContentLength = status.GetBodyLen();
    ASSERT_EQ(status.Encode(), 0);

    CFLCULoginInterrogationResponse rooms;
    Address(rooms);
    rooms.m_rooms.resize(2);
    strcpy(rooms.m_rooms[0].interrogationRoomName, "Room & <1>");
    ASSERT_EQ(rooms.EncodeBody(), 0);
    ASSERT_EQ(rooms.Encode(), 0);
    std::string roomsBody = rooms.GetBodyLength() >= HTTPCommon::kBodySize
                                ? std::string(rooms.GetBody(), rooms.GetBodyLength())
                                : std::string();

    CFLOptionRequest option;
    Address(option);
    option.SetOptionName("SaveFileInfo");
    option.SetParam("Json", std::string(9000, 'j'));
    ASSERT_EQ(option.Encode(), 0);
    std::string optionText(option.GetOptionText(), option.GetOptionTextLength());

    CFLCuGetTVWallListRequest list;
    Address(list);
    ASSERT_EQ(list.Encode(), 0);

    std::vector<std::string> lengths;
    std::vector<std::string> problems = DissectAsHttp({{&general, ""},
                                                       {&right, ""},
                                                       {&status, statusBody},
                                                       {&rooms, roomsBody},
                                                       {&option, optionText},
                                                       {&list, ""}},
                                                      &lengths);
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::vector<std::string> expected = {
        std::to_string(general.m_nContentLength), std::to_string(right.m_nContentLength),
        std::to_string(statusBody.size()),        std::to_string(rooms.GetBodyLength()),
        std::to_string(optionText.size()),        std::to_string(list.m_nContentLength)};
    EXPECT_EQ(lengths, expected);
}

TEST(CFLFurtherPeer, XmllintAcceptsTheXmlBodies)
{
    if (!HaveXmllint())
        GTEST_SKIP() << "xmllint is not installed";
    CFLGetChnRightResponse right;
    strcpy(right.m_szUseless, "<&");
    ASSERT_EQ(right.Encode(), 0);
    EXPECT_EQ(XmllintComplaint(BodyOf(detail::OutputOf(right.Http()))), "");

    CFLOptionRequest option;
    option.SetOptionName("N");
    option.SetParam("P", "a & b < c > d \" e");
    ASSERT_EQ(option.Encode(), 0);
    EXPECT_EQ(XmllintComplaint(BodyOf(detail::OutputOf(option.Http()))), "");

    CFLCuGetTVWallListResponse walls;
    TVWallInfo wall;
    strcpy(wall.name, "& < > \"");
    walls.m_list = {wall};
    ASSERT_EQ(walls.BuildBody(), 0);
    EXPECT_EQ(XmllintComplaint(walls.GetBody()), "");
}

}  // namespace
