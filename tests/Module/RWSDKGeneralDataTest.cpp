/*
 * Drives the IRWSDKGeneral facade through a FacadeEnv and looks at what comes out: the return
 * value, the request a module receives, the answer in the callback log and the captured log lines.
 * A table covers the plain requests, where a positive sequence number links the call to its
 * request and answer. Separate tests cover refused arguments, JSON routing by module type, calls
 * that answer at once, cutting of long input, and keeping passwords out of the log. Tests that
 * wait on a module by sequence number also wait for the callback before going on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/GetDevicesInfoMsg.h"
#include "Src/msg/GetGroupMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

// Each row gives a name, the call, the command id, the module expected to get it, the gate flags
// and a check of the message fields, or nullptr where no fields are compared. The argument values
// within a row mostly differ, so a field filled from the wrong argument shows up.
CallTable GeneralCalls(FacadeEnv& env)
{
    auto* g = env.Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
    // The arrays are static because the lambdas run after this function has returned. A [=]
    // capture does not copy static variables; the lambdas refer to them directly, so locals with
    // automatic storage would behave differently here.
    static const char kIds[2][64] = {"DEV1$1$0$3", "DEV2$1$0$12"};
    static const char kPaths[1][256] = {"pic/one.jpg"};
    static const char* const kCodes[] = {"D1", "D2", "D3"};
    // Filled by position: "C1" is read back as szCameraId and the last number as nPlaybackTime, so
    // reordering the struct's members breaks this row.
    static const ShareVideoInfo kVideos[] = {{"C1", 1, 0, 1, 7, 1400000000}};
    static const int kReceivers[] = {11, 12};
    return {
        {"GetGroup", [=] { return g->GetGroup("ORG1", 3, 9); }, RWSDK_CMD_GET_GROUP, CMS, LOGIN_GATE,
         Fields<GetGroupMsg>([](GetGroupMsg& p) {
             EXPECT_STREQ("ORG1", p.m_szOrgCode);
             EXPECT_EQ(3, p.m_nSpare);
             EXPECT_EQ(9, p.m_nValue);
         })},
        {"GetOwnerFile", [=] { return g->GetOwnerFile("layout.xml", -1); }, RWSDK_CMD_GET_OWNER_FILE, CMS,
         LOGIN_GATE, Fields<GetOwnerFileMsg>([](GetOwnerFileMsg& p) {
             EXPECT_STREQ("layout.xml", p.m_szFileName);
             EXPECT_EQ(-1, p.m_nOwnerId);
         })},
        {"SaveOwnerFile", [=] { return g->SaveOwnerFile("t.xml", "<a/>tail", 4, 2, 5, 6, "desc", 8); },
         RWSDK_CMD_SAVE_OWNER_FILE, CMS, LOGIN_GATE, Fields<SaveOwnerFileMsg>([](SaveOwnerFileMsg& p) {
             // The call passes the eight characters "<a/>tail" with length 4, so only the first
             // four may arrive. The type, 2, is the argument after the length, although it is
             // checked first.
             EXPECT_EQ(2, p.m_nType);
             EXPECT_STREQ("t.xml", p.m_szFileName);
             EXPECT_EQ("<a/>", p.m_strData) << "cut to the given length";
             EXPECT_EQ(4, p.m_nLength);
             EXPECT_EQ(5, p.m_nTvWallId);
             EXPECT_EQ(6, p.m_nTaskId);
             EXPECT_STREQ("desc", p.m_szDesc);
             EXPECT_EQ(8, p.m_nOwnerId);
         })},
        {"SaveRoutingFile", [=] { return g->SaveRoutingFile(4, 100, 200, 10, 7, 1, "route", 5); },
         RWSDK_CMD_SAVE_ROUTING_FILE, CMS, LOGIN_GATE | TYPE1_TEST,
         Fields<SaveRoutingFileMsg>([](SaveRoutingFileMsg& p) {
             // Eight arguments, six of them plain integers next to each other, are easy to mix up;
             // the distinct values tie each one to its field. Length 5 covers all of "route", so
             // nothing is cut here.
             EXPECT_EQ(4, p.m_nUserId);
             EXPECT_EQ(100, p.m_nStartTime);
             EXPECT_EQ(200, p.m_nEndTime);
             EXPECT_EQ(10, p.m_nTotal);
             EXPECT_EQ(7, p.m_nFinished);
             EXPECT_EQ(1, p.m_nOffline);
             EXPECT_EQ("route", p.m_strData);
             EXPECT_EQ(5, p.m_nLength);
         })},
        {"GetConfigInfo", [=] { return g->GetConfigInfo(0); }, RWSDK_CMD_GET_CONFIG_INFO, CMS, LOGIN_GATE,
         Fields<GetConfigInfoMsg>([](GetConfigInfoMsg& p) { EXPECT_EQ(0, p.m_nConfigType); })},
        {"SaveOptLog", [=] { return g->SaveOptLog("C1", 1400000000, 3, "opened"); }, RWSDK_CMD_SAVE_OPT_LOG,
         CMS, LOGIN_GATE, Fields<SaveOptLogMsg>([](SaveOptLogMsg& p) {
             EXPECT_EQ(3, p.m_nType);
             EXPECT_STREQ("C1", p.m_szChannelId);
             EXPECT_EQ(1400000000, p.m_nTime);
             EXPECT_STREQ("opened", p.m_szMessage);
         })},
        {"GetMenuRight", [=] { return g->GetMenuRight(); }, RWSDK_CMD_GET_MENU_RIGHT, CMS, LOGIN_GATE,
         nullptr},
        {"GetFunRight", [=] { return g->GetFunRight("admin", "pw", 12); }, RWSDK_CMD_GET_FUN_RIGHT, CMS,
         LOGIN_GATE, Fields<GetFunRightMsg>([](GetFunRightMsg& p) {
             EXPECT_STREQ("admin", p.m_szUserName);
             EXPECT_STREQ("pw", p.m_szPassword);
             EXPECT_EQ(12, p.m_nRight);
         })},
        {"LoadMCaliInfo", [=] { return g->LoadMCaliInfo("cali.dat"); }, RWSDK_CMD_LOAD_MCALI_INFO, CMS,
         LOGIN_GATE,
         Fields<LoadMCaliInfoMsg>([](LoadMCaliInfoMsg& p) { EXPECT_STREQ("cali.dat", p.m_szFileName); })},
        {"SaveMCaliInfo", [=] { return g->SaveMCaliInfo("cali.dat", "xyz", 3); }, RWSDK_CMD_SAVE_MCALI_INFO,
         CMS, LOGIN_GATE, Fields<SaveMCaliInfoMsg>([](SaveMCaliInfoMsg& p) {
             EXPECT_EQ("xyz", p.m_strData);
             EXPECT_EQ(3, p.m_nLength);
         })},
        {"OperatorFtpFile",
         [=] { return g->OperatorFtpFile("/tmp/f", "ftp://h/f", "u", "p", RWSDK_FTP_DELETE); },
         RWSDK_CMD_OPERATOR_FTP_FILE, FTP, NO_GATE, Fields<OperatorFtpFileMsg>([](OperatorFtpFileMsg& p) {
             // The operation is the last argument of the call, after both paths and the account.
             // This request goes to the FTP module and carries NO_GATE, unlike OperatorRemoteFile
             // further down, which has LOGIN_GATE.
             EXPECT_EQ(RWSDK_FTP_DELETE, p.m_nOperation);
             EXPECT_STREQ("/tmp/f", p.m_szLocalFile);
             EXPECT_STREQ("ftp://h/f", p.m_szRemoteUrl);
             EXPECT_STREQ("u", p.m_szFtpUser);
             EXPECT_STREQ("p", p.m_szFtpPassword);
         })},
        {"GetUserOrgInfo", [=] { return g->GetUserOrgInfo(); }, RWSDK_CMD_USER_ORG_INFO, CMS, LOGIN_GATE,
         nullptr},
        {"ShareVideo", [=] { return g->ShareVideo(kVideos, 1, kReceivers, 2, "look"); },
         RWSDK_CMD_SHARE_VIDEO, CMS, LOGIN_GATE, Fields<ShareVideoMsg>([](ShareVideoMsg& p) {
             // ASSERT rather than EXPECT, because the next lines index element 0. On a wrong size
             // it returns from this lambda before the vector is read out of bounds.
             ASSERT_EQ(1u, p.m_videos.size());
             EXPECT_STREQ("C1", p.m_videos[0].szCameraId);
             EXPECT_EQ(1400000000, p.m_videos[0].nPlaybackTime);
             EXPECT_EQ(1, p.m_nVideoCount);
             // The receivers arrive as a vector of values, so the pointer and count pair given by
             // the caller, {11, 12} and 2, has been turned into the message's own list.
             EXPECT_EQ((std::vector<int32_t>{11, 12}), p.m_receivers);
             EXPECT_EQ(2, p.m_nReceiverCount);
             EXPECT_STREQ("look", p.m_szMessage);
         })},
        {"SaveUploadPictureInfo",
         [=] {
             // This struct ends with the lambda, so the checks on p.m_info depend on the request
             // holding its own copy. The zero initialisation also leaves the fields that are not
             // set below empty.
             UploadPictureInfo info = {};
             std::strcpy(info.szChannelId, "C9");
             info.nOperateTime = 77;
             std::strcpy(info.szOperateReason, "why");
             std::strcpy(info.szAlarmCode, "A1");
             std::strcpy(info.szRemark, "rem");
             // 300 characters are more than the 255 the request is expected to keep, which forces
             // the cut that the check looks for.
             std::memset(info.szPicUrl, 'u', 300);
             // Filled on purpose: the request must arrive with szAnswer empty even when the caller
             // left text in it.
             std::strcpy(info.szAnswer, "stale");
             return g->SaveUploadPictureInfo(&info);
         },
         RWSDK_CMD_SAVE_UPLOAD_PICTURE_INFO, CMS, LOGIN_GATE,
         Fields<SaveUploadPictureInfoMsg>([](SaveUploadPictureInfoMsg& p) {
             EXPECT_STREQ("C9", p.m_info.szChannelId);
             EXPECT_EQ(77, p.m_info.nOperateTime);
             EXPECT_STREQ("why", p.m_info.szOperateReason);
             EXPECT_STREQ("A1", p.m_info.szAlarmCode);
             EXPECT_STREQ("rem", p.m_info.szRemark);
             EXPECT_EQ(std::string(255, 'u'), p.m_info.szPicUrl) << "the first 255 characters of the URL";
             EXPECT_STREQ("", p.m_info.szAnswer) << "the answer text is the server's";
         })},
        {"GetSleepAlarm", [=] { return g->GetSleepAlarm(); }, RWSDK_CMD_SLEEP, CMS, LOGIN_GATE,
         Fields<SleepMsg>([](SleepMsg& p) {
             // The call takes no arguments, so these are fixed values supplied by the facade. The
             // text is compared letter for letter, including its spelling, so it can only change
             // here and in the facade together.
             EXPECT_EQ(0, p.m_nParam1);
             EXPECT_EQ(0, p.m_nParam2);
             EXPECT_STREQ("RequestSleepArlarm", p.m_szMsg1);
             EXPECT_STREQ("RequestSleepArlarm", p.m_szMsg2);
         })},
        {"SaveSleepAlarm", [=] { return g->SaveSleepAlarm(5, 99, "08:00-09:00", "x"); }, RWSDK_CMD_SAVE_SLEEP,
         CMS, LOGIN_GATE, Fields<SaveSleepMsg>([](SaveSleepMsg& p) {
             // The call passes 5 and 99. The 5 arrives in m_nParam1, while m_nParam2 stays 0
             // instead of taking the 99.
             EXPECT_EQ(5, p.m_nParam1);
             EXPECT_EQ(0, p.m_nParam2) << "the spare argument is not sent";
             EXPECT_STREQ("08:00-09:00", p.m_szMsg1);
             EXPECT_STREQ("x", p.m_szMsg2);
         })},
        {"GetMemberBelogToLeader", [=] { return g->GetMemberBelogToLeader(); },
         RWSDK_CMD_GET_MEMBER_BELOG_TO_LEADER, CMS, LOGIN_GATE, nullptr},
        {"DirSearch", [=] { return g->DirSearch("DIR7"); }, RWSDK_CMD_DIR_SEARCH, CMS, LOGIN_GATE,
         Fields<DirSearchMsg>([](DirSearchMsg& p) { EXPECT_STREQ("DIR7", p.m_szDirCode); })},
        {"GetGroupByType", [=] { return g->GetGroupByType("ORG2", 4, 0); }, RWSDK_CMD_GET_GROUP_BY_TYPE, CMS,
         LOGIN_GATE, Fields<GetGroupByTypeMsg>([](GetGroupByTypeMsg& p) {
             EXPECT_STREQ("ORG2", p.m_szOrgCode);
             EXPECT_EQ(4, p.m_nType);
             EXPECT_EQ(0, p.m_nSubType);
         })},
        {"QueryHDDeviceInfo", [=] { return g->QueryHDDeviceInfo("HD1"); }, RWSDK_CMD_HD_DEV_INFO, SM,
         LOGIN_GATE | TYPE1_TEST,
         Fields<HDDevInfoMsg>([](HDDevInfoMsg& p) { EXPECT_STREQ("HD1", p.m_szDeviceId); })},
        {"QueryHDDeviceStatus", [=] { return g->QueryHDDeviceStatus("HD2"); }, RWSDK_CMD_HD_DEV_STATUS, SM,
         LOGIN_GATE | TYPE1_TEST,
         Fields<HDDevStatusMsg>([](HDDevStatusMsg& p) { EXPECT_STREQ("HD2", p.m_szDeviceId); })},
        {"QueryHDPlatformFlow", [=] { return g->QueryHDPlatformFlow("ORG3"); }, RWSDK_CMD_HD_PLATFORM_FLOW,
         CMS, LOGIN_GATE | TYPE1_TEST,
         Fields<HDPlatformFlowMsg>([](HDPlatformFlowMsg& p) { EXPECT_STREQ("ORG3", p.m_szOrgCode); })},
        {"QueryRequFtpPic", [=] { return g->QueryRequFtpPic(kIds, 2, 10, 20); }, RWSDK_CMD_QUERY_REQU_FTP_PIC,
         CMS, NO_GATE, Fields<QueryRequFtpPicMsg>([](QueryRequFtpPicMsg& p) {
             // QueryRequFtpPic and DeleteFtpPic share one command id and one message type.
             // m_nDelete tells them apart: 0 here with channel ids and a time range, 1 in the next
             // row with picture paths.
             EXPECT_EQ(0, p.m_nDelete);
             EXPECT_STREQ("DEV1$1$0$3", p.m_szChannelIds[0]);
             EXPECT_STREQ("DEV2$1$0$12", p.m_szChannelIds[1]);
             EXPECT_EQ(2, p.m_nCount);
             EXPECT_EQ(10, p.m_nBeginTime);
             EXPECT_EQ(20, p.m_nEndTime);
         })},
        {"DeleteFtpPic", [=] { return g->DeleteFtpPic(kPaths, 1); }, RWSDK_CMD_QUERY_REQU_FTP_PIC, CMS,
         NO_GATE, Fields<QueryRequFtpPicMsg>([](QueryRequFtpPicMsg& p) {
             EXPECT_EQ(1, p.m_nDelete);
             EXPECT_STREQ("pic/one.jpg", p.m_szPicPaths[0]);
             EXPECT_EQ(1, p.m_nCount);
         })},
        {"GetDeviceList", [=] { return g->GetDeviceList("ORG4", 1, 2); }, RWSDK_CMD_GET_DEVICE_LIST, CMS,
         LOGIN_GATE | TYPE1_TEST, Fields<GetDeviceListMsg>([](GetDeviceListMsg& p) {
             // Of the two numbers passed, 1 and 2, it is the last that lands in m_nValue.
             EXPECT_STREQ("ORG4", p.m_szOrgCode);
             EXPECT_EQ(2, p.m_nValue);
         })},
        {"GetDevicesInfo", [=] { return g->GetDevicesInfo(kCodes, 3); }, RWSDK_CMD_GET_DEVICES_INFO, CMS,
         LOGIN_GATE | TYPE1_TEST, Fields<GetDevicesInfoMsg>([](GetDevicesInfoMsg& p) {
             // Stops the check before m_codes[2] is read if fewer than three codes arrived. The
             // row after this one shows that a null array is accepted as long as the count is 0; a
             // null array with count 2 is refused in the bad-argument test.
             ASSERT_EQ(3u, p.m_codes.size());
             EXPECT_STREQ("D3", p.m_codes[2].szCode);
             EXPECT_EQ(3, p.m_nCount);
         })},
        {"GetDevicesInfo without codes", [=] { return g->GetDevicesInfo(nullptr, 0); },
         RWSDK_CMD_GET_DEVICES_INFO, CMS, LOGIN_GATE | TYPE1_TEST,
         Fields<GetDevicesInfoMsg>([](GetDevicesInfoMsg& p) { EXPECT_EQ(0, p.m_nCount); })},
        {"SetPoliceStatus", [=] { return g->SetPoliceStatus("AL-1", 3); }, RWSDK_CMD_SET_POLICE_STATUS, CMS,
         NO_GATE, Fields<SetPoliceStatusMsg>([](SetPoliceStatusMsg& p) {
             EXPECT_EQ("AL-1", p.m_strAlarmId);
             EXPECT_EQ(3, p.m_nStatus);
         })},
        {"SaveUploadFileInfo", [=] { return g->SaveUploadFileInfo("{\"file\": \"a.jpg\", \"size\": 3}", 0); },
         RWSDK_CMD_SAVE_UPLOAD_FILE_INFO, CMS, NO_GATE,
         Fields<SaveUploadFileInfoMsg>([](SaveUploadFileInfoMsg& p) {
             // The caller hands over JSON text, but the message carries the parsed value, so
             // members are read by key. The trailing 0 in the call does not shorten the text: both
             // members arrive.
             EXPECT_EQ("a.jpg", p.m_fileInfo["file"].asString());
             EXPECT_EQ(3, p.m_fileInfo["size"].asInt());
         })},
        {"OperatorRemoteFile", [=] { return g->OperatorRemoteFile("/a", "/b"); },
         RWSDK_CMD_OPERATOR_REMOTE_FILE, FTP, LOGIN_GATE,
         Fields<OperatorRemoteFileMsg>([](OperatorRemoteFileMsg& p) {
             EXPECT_STREQ("/a", p.m_szPath1);
             EXPECT_STREQ("/b", p.m_szPath2);
         })},
        {"ReportPeopleNum", [=] { return g->ReportPeopleNum("C4", "0800", "0900", 5, 6); },
         RWSDK_CMD_REPORT_PEOPLE_NUM, CMS, LOGIN_GATE | TYPE1_TEST,
         Fields<ReportPeopleNumMsg>([](ReportPeopleNumMsg& p) {
             EXPECT_STREQ("C4", p.m_szChannelId);
             EXPECT_STREQ("0800", p.m_szBegin);
             EXPECT_STREQ("0900", p.m_szEnd);
             EXPECT_EQ(5, p.m_nCount1);
             EXPECT_EQ(6, p.m_nCount2);
         })},
        {"GetEmapCarIconType", [=] { return g->GetEmapCarIconType(); }, RWSDK_CMD_GET_EMAP_CAR_ICON_TYPE, CMS,
         LOGIN_GATE | TYPE1_TEST, nullptr},
    };
}
}  // namespace

// The table function is passed without being called, so the helper can build the table against an
// environment of its own.
TEST(GeneralFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerTheGeneralCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_GENERAL, GeneralCalls);
}

TEST(GeneralFacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    // With the user logged in, the gate cannot be what returns -1, so the refusals below come from
    // the arguments.
    env.SetLoggedIn(true);
    auto* g = env.Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
    // Has 33 real rows, so the call with count 33 describes memory that exists and is refused for
    // its count alone.
    static char ids[33][64] = {};
    // A default-constructed value is JSON null, which stands for a request with nothing in it.
    wbl::Json::Value empty;
    wbl::Json::Value array(wbl::Json::arrayValue);
    // With one element the array is not empty, so its refusal is due to its type and not to a lack
    // of content.
    array.append(1);
    ExpectRefused(
        env,
        {
            {"GetGroup null code", [&] { return g->GetGroup(nullptr, 0, 0); }, -1},
            {"GetOwnerFile null name", [&] { return g->GetOwnerFile(nullptr, 1); }, -1},
            {"SaveMCaliInfo null data", [&] { return g->SaveMCaliInfo("f", nullptr, 3); }, -1},
            {"OperatorFtpFile null url", [&] { return g->OperatorFtpFile("l", nullptr, "u", "p", 1); }, -1},
            {"OperatorFtpFile null user", [&] { return g->OperatorFtpFile("l", "r", nullptr, "p", 1); }, -1},
            {"OperatorFtpFile null password", [&] { return g->OperatorFtpFile("l", "r", "u", nullptr, 1); },
             -1},
            {"ShareVideo null videos", [&] { return g->ShareVideo(nullptr, 1, nullptr, 0, "m"); }, -1},
            {"SaveUploadPictureInfo null", [&] { return g->SaveUploadPictureInfo(nullptr); }, -1},
            {"SaveSleepAlarm null text", [&] { return g->SaveSleepAlarm(1, 0, nullptr, "b"); }, -1},
            {"QueryHDDeviceInfo null id", [&] { return g->QueryHDDeviceInfo(nullptr); }, -1},
            {"QueryHDPlatformFlow null code", [&] { return g->QueryHDPlatformFlow(nullptr); }, -1},
            {"QueryRequFtpPic 33 channels", [&] { return g->QueryRequFtpPic(ids, 33, 0, 0); }, -1},
            {"QueryRequFtpPic negative count", [&] { return g->QueryRequFtpPic(ids, -1, 0, 0); }, -1},
            {"GetDevicesInfo null codes", [&] { return g->GetDevicesInfo(nullptr, 2); }, -1},
            {"SaveUploadFileInfo not JSON", [&] { return g->SaveUploadFileInfo("{not json", 0); }, -1},
            {"SaveUploadFileInfo null", [&] { return g->SaveUploadFileInfo(nullptr, 0); }, -1},
            {"JSON transport of nothing", [&] { return g->GeneralJsonTransport(empty, 1, 0); }, -1},
            {"JSON request that is no object", [&] { return g->GeneralJsonTransport(array, 1, 0); }, -1},
        });
}

// Covers the transport in three stages: module types that are routed to a module, type 0 which
// goes straight to the callbacks, and types or transports that are refused. Along the way it
// checks what the call writes into the "id" member of the caller's value.
TEST(GeneralFacadeCalls, TheJsonTransportStampsItsIdAndGoesByModuleType)
{
    FacadeEnv env;
    auto* g = env.Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
    // Must exist before the first call, since the refusal messages are looked up in it at the end.
    LogCapture log;
    // Several module types may share a target: 3, 4 and 8 all go to the server manager. A type
    // added to the routing needs a row here, and must leave the refused list below if it is there.
    const struct {
        int moduleType;
        int target;
    } routes[] = {{1, RWSDK_MDL_CMS},        {3, RWSDK_MDL_SERVER_MGR}, {4, RWSDK_MDL_SERVER_MGR},
                  {8, RWSDK_MDL_SERVER_MGR}, {5, RWSDK_MDL_TRANSIT},    {2, RWSDK_MDL_PCS},
                  {12, RWSDK_MDL_SCS}};
    for (const auto& route : routes) {
        // Seven routes with three transports each make 21 calls. The transport must not affect
        // which module gets the request, only the id.
        for (int transport : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message()
                         << "module type " << route.moduleType << ", transport " << transport);
            // Built anew for each call because the call may overwrite "id"; a reused value would
            // start the next round with an old sequence number or 0 instead of 77.
            wbl::Json::Value value;
            value["method"] = "x.Test";
            value["id"] = 77;
            int seq = g->GeneralJsonTransport(value, route.moduleType, transport);
            ASSERT_GT(seq, 0) << "no log-in gate";
            // Waiting on the expected target is what proves the route: the request with this
            // sequence number has to turn up at that module.
            Received r = env.Module(route.target)->WaitSeq(seq);
            auto* p = dynamic_cast<GeneralJsonTransportMsg*>(r.Payload());
            ASSERT_NE(nullptr, p);
            // Waits for the answer as well, so that this exchange has ended before the next one
            // starts.
            env.Log(RWSDK_FUNC_MDL_GENERAL).WaitSeq(seq);
            EXPECT_EQ(route.moduleType, p->m_nModuleType);
            EXPECT_EQ(transport, p->m_nTransportType);
            EXPECT_EQ("x.Test", p->m_request["method"].asString());
            // Transport 0 replaces the id with the sequence number, 2 sets it to 0, and 1 keeps
            // the caller's 77. The facade writes into the caller's own object, so code that needs
            // its original id afterwards has to save it.
            EXPECT_EQ(transport == 0   ? seq
                      : transport == 2 ? 0
                                       : 77,
                      value["id"].asInt())
                << "the caller's value holds the id it travels with";
        }
    }
    // Module type 0 is delivered to the callbacks as it is.
    wbl::Json::Value value;
    value["method"] = "local.Echo";
    // No module is waited on here. The sequence number is still positive, and the entry in the
    // callback log has the request's command id but the notify kind.
    int seq = g->GeneralJsonTransport(value, 0, 2);
    ASSERT_GT(seq, 0);
    Answer a = env.Log(RWSDK_FUNC_MDL_GENERAL).WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_GENERAL_JSON_TRANSPORT, a.typeId);
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, a.kind);

    // Types that no module serves, and types out of range.
    for (int moduleType : {6, 7, 9, 10, 11}) {
        // All three transports are tried because the refusal comes after the id has been handled,
        // and that handling differs between them.
        for (int transport : {0, 1, 2}) {
            // Set again each time, since a refused call with transport 0 or 2 leaves 0 behind and
            // would hide whether the next one changed it.
            value["id"] = 5;
            // Comparing the total before and after shows that the refused call pushed nothing to
            // any module, not merely that it returned -1.
            int before = env.TotalPushes();
            EXPECT_EQ(-1, g->GeneralJsonTransport(value, moduleType, transport)) << moduleType;
            EXPECT_EQ(before, env.TotalPushes());
            // With transport 0 the id ends as 0 and not as a sequence number, unlike in an
            // accepted call. With transport 1 the 5 survives.
            EXPECT_EQ(transport == 1 ? 5 : 0, value["id"].asInt())
                << "a refused request's id was already set to 0; an answer's is kept";
        }
    }
    // The log names the refused type; 9 is one of the values from the loop above.
    EXPECT_TRUE(log.Contains("[WSDK] dst is a invalid module, mdltype = 9"));
    // 13 lies just past 12, the highest routed type, and -1 just below 0. The third call has a
    // valid module type, 1, so only its transport, 3, can be the reason for the refusal.
    EXPECT_EQ(-1, g->GeneralJsonTransport(value, 13, 0));
    EXPECT_EQ(-1, g->GeneralJsonTransport(value, -1, 0));
    EXPECT_EQ(-1, g->GeneralJsonTransport(value, 1, 3));
    EXPECT_TRUE(log.Contains("[WSDK] mdltype <= RWSDK_MDL_UNKNOW || mdltype >= RWSDK_MDL_COUNT"));
}

TEST(GeneralFacadeCalls, AnswersAtOnceAndCuts)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* g = env.Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
    // The numbers do not line up: the facade's unnumbered getter returns the entity's parser 2,
    // GetGroupParser2 returns parser 3 and GetGroupParser3 returns parser 4.
    EXPECT_EQ(env.m_entity->GetGroupParser(2), g->GetGroupParser());
    EXPECT_EQ(env.m_entity->GetGroupParser(3), g->GetGroupParser2());
    EXPECT_EQ(env.m_entity->GetGroupParser(4), g->GetGroupParser3());

    // Room for seven characters and the terminator, so a longer user name is cut to "picture". The
    // password buffer is large enough for the whole text.
    char user[8];
    char password[64];
    // Here 0 means success. This call fills the buffers before it returns and gives no sequence
    // number to wait for.
    EXPECT_EQ(0, g->GetFtpAccount(user, sizeof user, password, sizeof password));
    EXPECT_STREQ("picture", user) << "cut to the buffer";
    EXPECT_STREQ("picture-secret", password);

    // Past 256 paths, the first 256 are taken.
    static char paths[300][256] = {};
    // Each path holds its own index, so the last one kept can be recognised by its text.
    for (int i = 0; i < 300; ++i)
        std::snprintf(paths[i], sizeof paths[i], "p%d", i);
    // Too many paths are cut and still sent, whereas QueryRequFtpPic refuses 33 channels outright.
    int seq = g->DeleteFtpPic(paths, 300);
    ASSERT_GT(seq, 0);
    Received r = env.Module(RWSDK_MDL_CMS)->WaitSeq(seq);
    env.Log(RWSDK_FUNC_MDL_GENERAL).WaitSeq(seq);
    auto* p = dynamic_cast<QueryRequFtpPicMsg*>(r.Payload());
    ASSERT_NE(nullptr, p);
    // The count is lowered along with the list: indexes 0 to 255 are kept, so "p255" is the last,
    // and the 44 paths from "p256" on are dropped.
    EXPECT_EQ(256, p->m_nCount);
    EXPECT_STREQ("p255", p->m_szPicPaths[255]);

    // A code longer than its field is cut to 63 characters.
    std::string longCode(80, 'c');
    const char* codes[] = {longCode.c_str()};
    seq = g->GetDevicesInfo(codes, 1);
    // The module sees the request first and the callback log gets the answer after it, hence two
    // waits on the same sequence number.
    r = env.Module(RWSDK_MDL_CMS)->WaitSeq(seq);
    env.Log(RWSDK_FUNC_MDL_GENERAL).WaitSeq(seq);
    auto* d = dynamic_cast<GetDevicesInfoMsg*>(r.Payload());
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(std::string(63, 'c'), d->m_codes[0].szCode);
}

// Runs three calls that deal with passwords, logged out and logged in, and searches the captured
// lines for each password.
TEST(GeneralFacadeCalls, PasswordsNeverReachTheLog)
{
    // Declared outside the loop and before the environment, so it also records lines written while
    // the environment is set up, and it keeps the lines of both rounds.
    LogCapture log;
    for (bool loggedIn : {false, true}) {
        FacadeEnv env;
        env.SetLoggedIn(loggedIn);
        auto* g = env.Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
        int seq = g->GetFunRight("operator", "right-secret", 4);
        // While logged out, GetFunRight is stopped by the log-in gate, so there is no answer to
        // wait for. The call is still made, because a refused call could log its arguments too.
        if (loggedIn)
            env.Log(RWSDK_FUNC_MDL_GENERAL).WaitSeq(seq);
        seq = g->OperatorFtpFile("/tmp/a.jpg", "ftp://10.0.0.1/a.jpg", "ftp-user", "ftp-secret", 1);
        // Needs no log-in condition, since OperatorFtpFile has no gate and is answered in both
        // rounds.
        env.Log(RWSDK_FUNC_MDL_GENERAL).WaitSeq(seq);
        char user[64] = {};
        char password[64] = {};
        g->GetFtpAccount(user, sizeof(user), password, sizeof(password));
        // An empty password would spoil the search below: find("") matches at position 0 of any
        // line, so the last check would fail for the wrong reason.
        EXPECT_STRNE("", password);
        // Searching after the waits means the lines logged while the answers were delivered are
        // included. In the second round the lines of the first are searched again.
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(std::string::npos, line.find("right-secret")) << line;
            EXPECT_EQ(std::string::npos, line.find("ftp-secret")) << line;
            EXPECT_EQ(std::string::npos, line.find(password)) << line;
        }
    }
}
