// The server catalogue installs a class for every row it names, and the
// rows that still have no class fall back to the unknown packet.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUnknownPacket.h"
#include "cfl/client/ClientPacketTools.h"
#include "cfl/server/CFLServerCatalogue.h"

namespace {

TEST(ServerCatalogue, EveryDescriptorMakesItsClasses)
{
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLServerCatalogue(&count);
    ASSERT_GT(count, 0u);
    ASSERT_NE(table, nullptr);
    std::set<uint32_t> seen;
    for (size_t i = 0; i < count; ++i) {
        const CFLPacketDescriptor& d = table[i];
        EXPECT_TRUE(seen.insert(d.operation).second) << d.name << " twice";
        const CFLOperationRow* row = CFLFindOperationById(d.operation);
        ASSERT_NE(row, nullptr) << d.name;
        EXPECT_STREQ(row->name, d.name);
        CFLPacketFactory request = nullptr;
        CFLPacketFactory response = nullptr;
        ASSERT_EQ(CFLGetPacketFactories(CFLGetOperationIndex(row), &request, &response), 0);
        EXPECT_EQ(request, d.request) << d.name;
        EXPECT_EQ(response, d.response) << d.name;
        ASSERT_NE(d.request, nullptr) << d.name;
        ASSERT_NE(d.response, nullptr) << d.name;
        std::unique_ptr<CFLMessage> made(d.request());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetDirection(), 1);
        EXPECT_EQ(made->m_nOperation, d.operation) << d.name;
        EXPECT_EQ(made->Http().m_nMethod, HTTP_METHOD_POST) << d.name;
        std::unique_ptr<CFLMessage> answer(d.response());
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->GetDirection(), 2);
        EXPECT_EQ(answer->m_nOperation, d.operation) << d.name;
        EXPECT_EQ(static_cast<HTTPResponse&>(answer->Http()).m_nStatusCode, 200) << d.name;
        // A default object encodes.
        EXPECT_EQ(made->Encode(), 0) << d.name;
        EXPECT_EQ(answer->Encode(), 0) << d.name;
    }
}

// Every class of the catalogue against messages that are short, oversized,
// malformed or cut: a negative result or the bytes consumed, never a read
// past the bytes given (the copies carry no zero byte after them).
TEST(ServerCatalogue, EveryClassSurvivesBadMessages)
{
    size_t count = 0;
    const CFLPacketDescriptor* table = CFLServerCatalogue(&count);
    for (size_t i = 0; i < count; ++i) {
        const CFLPacketDescriptor& d = table[i];
        const std::string bodies[] = {
            "",
            "&",
            "&=&=&",
            "=",
            "<body>",
            "<body><useless>",
            std::string(8192, '&'),
            std::string(8192, 'a'),
            "<?xml version=\"1.0\"?><body><a>&#x0;</a></body>",
            std::string("a=\0b&c=d", 8),
        };
        for (const std::string& body : bodies) {
            for (bool response : {false, true}) {
                std::string wire =
                    response ? clienttest::ResponseWire(d.name, body) : clienttest::RequestWire(d.name, body);
                for (size_t cut : {wire.size(), wire.size() - body.size() / 2, wire.size() - body.size()}) {
                    std::unique_ptr<char[]> bytes(new char[cut]);
                    memcpy(bytes.get(), wire.data(), cut);
                    std::unique_ptr<CFLMessage> packet(response ? d.response() : d.request());
                    ASSERT_NE(packet, nullptr);
                    int32_t result = packet->Decode(bytes.get(), static_cast<int32_t>(cut));
                    EXPECT_TRUE(result == -1 || result == -2 ||
                                (result > 0 && result <= static_cast<int32_t>(cut)))
                        << d.name << " " << result;
                    packet->Encode();
                }
            }
        }
        // A Content-Length above the body: strict classes refuse (-1), waiting
        // ones wait (-2) while it is below 8192 and take what came above it.
        for (bool response : {false, true}) {
            std::string wire = response ? clienttest::ResponseWire(d.name, "", "text/xml", 200, "OK", 20)
                                        : clienttest::RequestWire(d.name, "");
            if (!response)
                wire.replace(wire.find("Content-Length: 0"), 17, "Content-Length: 20");
            wire += std::string(10, 'x');
            std::unique_ptr<CFLMessage> packet(response ? d.response() : d.request());
            int32_t result = packet->Decode(wire.data(), static_cast<int32_t>(wire.size()));
            EXPECT_TRUE(result == -1 || result == -2) << d.name << " " << result;
        }
    }
}

// The operations of the table that have no class in any catalogue yet, by
// id. Rows leave this list as catalogues gain their classes; after merging
// other catalogues, run the test and update it from its message.
const std::set<uint32_t> kStillUnknown = {
    45,    // cuRequestVideo
    50,    // cuStopVideo
    2145,  // cuQueryBackupRecord
    2144,  // cuWriteBackupRecord
    52,    // cuStartPlayBack
    53,    // cuStopPlayBack
    84,    // cuStartTimePlayback
    94,    // cuSit
    98,    // cuStartTalk
    99,    // cuStopTalk
    200,   // cuStartCarInfo
    201,   // cuStopCarInfo
    1000,  // cuSnapPic
    1001,  // cuSnapPicBak
    1002,  // cuStartRecord
    1003,  // cuStopRecord
    204,   // funAddPbnDevice
    205,   // fundelPbnDevice
    211,   // funPtsRtpToPts
    213,   // funConfigWay
    202,   // cuRwAlarm
    203,   // cuWantedAlarm
    218,   // cuMfAlarm
    207,   // funBatchSurvey
    208,   // funSurveyComplete
    209,   // funSingleSurAdd
    210,   // funSingleSurMod
    206,   // funPtsWorkNotify
    216,   // funRegDevComplete
    217,   // funSaveDomainFile
    177,   // allCardInfo
    178,   // allUserExtInfo
    340,   // cuIssciTimePlayback
    348,   // cuStopIscsiPlayback
    352,   // cuIVSAlarmWithPic
    1031,  // cuGetManuFacByID
    1030,  // cuGetOrgByID
    1028,  // cuOrgMessage
    1027,  // cuDeviceModifyMessage
    1026,  // cuOperationReport
    1029,  // cuGetDeviceByChannelID
    2002,  // cuGetDevTree
    2003,  // cuGetOrgTree
    1032,  // cuGetSchemeList
    1033,  // cuGetSchemeInfo
    1034,  // saveSchemeFile
    1035,  // deleteSchemeInfo
    2004,  // queryInterrogationCase
    2005,  // interrogationCase
    2007,  // interrogationInfo
    2006,  // interrogationPerson
    2008,  // getChnRight
    2009,  // batchGetStatus
    355,   // getEmapInfo
    356,   // getTVWallConfigInfo
    357,   // getTVWallConfigInfoVMS
    358,   // getTVWallConfigList
    359,   // queryRecordByAlarmInfo
    360,   // addAllOrganization
    361,   // addOrganization
    362,   // addAllDevice
    363,   // addDevice
    364,   // modifyOrganization
    365,   // deleteOrganization
    366,   // modifyDevice
    367,   // deleteDevice
    368,   // changeChannelOwer
    2010,  // cuOptNotify
    369,   // queryRecordTag
    370,   // operateRecordTag
    371,   // queryFTPConfig
    2011,  // redirect
    2012,  // notify
    2154,  // cuQueryLogPoints
    372,   // querytvwalltasklist
    373,   // gettvwalltaskinfo
    374,   // gettvwalltaskinfocms
    375,   // deletuserfile
    376,   // updatetvwalltask
    2013,  // linkedResource
    2014,  // doorOvertimeRule
    2015,  // getMenuRight
    2016,  // webLinkedResource
    2017,  // webAddAllLinkedDev
    2018,  // webAddLinkedDev
    2019,  // webModifyLinkedDev
    2020,  // webDeleteLinkedDev
    2021,  // cuResetDevice
    2022,  // cuGetDevTreeEx
    2023,  // cuOption
    2024,  // GetServerDesc
    2025,  // GetServersStatus
    2026,  // ReportServerStatus
    2027,  // RestartServer
    2028,  // GetRedirectServerList
    2029,  // AlarmRecordExtend
    2041,  // SafeLogin
    2030,  // cuPatrolPerson
    2031,  // cuPatrolAddress
    2032,  // cuPatrolEvent
    2033,  // cuPatrolStick
    2034,  // cuPatrolAddressGroups
    2035,  // cuPatrolMapGroups
    2036,  // cuPatrolLinePlan
    2037,  // cuPatrolRecord
    2038,  // cuPatrolLine
    2039,  // cuPatrolCallRecord
    2040,  // cuPatrolMsgUpdate
    2042,  // SaveMCaliInfo
    2043,  // LoadMCaliInfo
    2044,  // MCaliInfoNotify
    2045,  // cuGetRecordStatusPlus
    2046,  // funGetRecordStatusPlus
    2050,  // AppAlarm
    2047,  // userStat
    2048,  // shareVideo
    2049,  // funShareVideo
    2051,  // CU_NotifyRelation
    2052,  // CU_GetUserCameraId
    2053,  // CU_CUToCU
    2054,  // CU_TalkLog
    2055,  // CU_VideoShare
    2056,  // CU_GetMenuTool
    2057,  // CU_GetNews
    2058,  // CU_NotifyNewsRequest
    2059,  // OilFieldInfoRequest
    2060,  // ShareRtspUrl
    2061,  // Web_AddAllUserChn
    2062,  // Web_AddUserChn
    2063,  // Web_ModifyUserChn
    2064,  // Web_DeleteUserChn
    2065,  // UploadPicture
    2066,  // CUGetAllDomainInfo
    2067,  // CU_NotifyDomainStatus
    2069,  // CU_GetDevBurnerInfo
    2068,  // CU_SetDevBurnerInfo
    2071,  // CU_ControlDevBurner
    2070,  // CU_GetDevBurnerCDState
    2072,  // CU_ControlDevState
    2073,  // CU_AddSign
    2074,  // CU_GetEncodePlan
    2075,  // CU_SetEncodePlan
    2076,  // CU_GetDiskInfo
    2077,  // CU_ControlDisk
    2079,  // CU_CommonSentence
    2080,  // CU_DownLoadNote
    2081,  // CU_GeneralMessage
    2087,  // CU_GetInterrogateLabelInfo
    2082,  // CU_GetInterrogationUserGroups
    2083,  // CU_GetSingleCaseInfo
    2084,  // CU_InterrogationSeq
    2085,  // CU_LoginInterrogation
    2086,  // CU_NoteTemplate
    2088,  // CU_GetTemplateList
    2089,  // CU_NotifyAll
    2078,  // CU_QueryInterrogationPersonInfo
    2090,  // CU_SyncTime
    2091,  // CU_GetUserInfo
    2092,  // CU_AllInterrogationInfo
    2093,  // CU_PartInterrogationInfo
    2094,  // CU_DiskRecordParam
    2095,  // CU_VideoLock
    2096,  // CU_VideoLockNotify
    2097,  // CU_P_OperateRecordTag
    2098,  // CU_SET_BurnRecordFormat
    2099,  // CU_SET_BurnRecordStatus
    2100,  // AllDeviceStatus
    2101,  // NotifyBurnerDataCheckStatus
    2102,  // DownLoadLogoPic
    2103,  // UploadFileBurned
    2104,  // NotifyUploadFileBurnedStatus
    2105,  // CU_CMSDirSearch
    2106,  // CU_ClientAlarm
    2107,  // LoginWithVersion
    2108,  // SetBurnerFullConfig
    2109,  // GetScanBeamBandInfo
    2110,  // NotifyScanBeamChange
    2111,  // FiveUnionListAbandon
    2112,  // FiveUnionListIn
    2113,  // GetWasteLabel
    2114,  // GetFiveUnionInfo
    2115,  // BatchSetDevProp
    2116,  // TrafficConfig
    2117,  // FlowState
    2118,  // CarWIFIState
    2119,  // TrafficMsg
    2120,  // GetUserAuthority
    2121,  // UserNotifyMsg
    2193,  // CFL_CU_TRAFFICMSG
    2122,  // NotifyPoliceSurvery
    2124,  // VQDSDiagReport
    2123,  // VQDSTask
    2171,  // cuGetChnDiagResultCount
    2172,  // cuGetChnDiagResultData
    2173,  // cuStopGetChnDiagResult
    2167,  // cuGetVqdChnList
    2168,  // cuGetDiagReportCount
    2169,  // cuGetDiagReportData
    2170,  // cuStopGetDiagReport
    2125,  // TransportJsonStream
    2126,  // GetPowerControlerInfo
    2127,  // GetLabelByFormCode
    2133,  // BatchSurveyBinary
    2128,  // CUFaceRecongnitionReg
    2129,  // CU_StartFindFace
    2130,  // CU_DoFindFace
    2131,  // CU_StopFindFace
    2132,  // CU_DetectFace
    2258,  // CU_FaceRecognitionAlarm
    2135,  // KVATCUQueryInformation
    2136,  // KVATTrafficFlow
    2137,  // KVATSubscribeTrafficFlow
    2138,  // KVATWriteTrafficViolation
    2139,  // KVATQueryTrafficViolation
    2141,  // CUNotifyInformation
    2140,  // ZevIdidPicInPic
    2142,  // PESGetChnlId
    2143,  // dms_StartCatchPic
    2146,  // cfl_queryRecordStatus
    2147,  // cfl_matrixplaypack
    2148,  // CU_SetPicInPic
    2149,  // CU_ChnAlarmTypeQuery
    2150,  // CU_GetPicInPicCap
    2151,  // CU_GetPicInPic
    2152,  // cuDeleteRecord
    2153,  // devTrafficFlow
    2155,  // queryPointTime
    2156,  // pElecNoteTemplate
    2157,  // CU_VqdsAlarm
    2158,  // CU_ControlAlarmHost
    2159,  // CU_QueryCustomer
    2160,  // CU_QueryVideoAlarmDevice
    2161,  // CU_QueryContact
    2162,  // getFocuseControlValue
    2164,  // focuseControl
    2165,  // CU_ReportAlarmHostStatus
    2166,  // CU_QueryAllAlarm
    2179,  // CU_OSD_Operation
    2180,  // CU_OSD_Changed
    2181,  // CU_Query_SMS
    2182,  // CU_StartFindIvsfAlarm
    2183,  // CU_DoFindIvsfAlarm
    2184,  // CU_StopFindIvsfAlarm
    2185,  // CU_GetIvsfAlarmPic
    2189,  // funUpdateThreshold
    2190,  // dmsReportMeterStatus
    2186,  // CU_QueryDefendCustomer
    2187,  // CU_QueryOnlineCustomer
    2188,  // CU_QueryAllAlarmCount
    2191,  // CU_SaveSMS
    2195,  // CU_UserPwdUpdate
    2196,  // CU_AlarmUpdateConfirm
    2197,  // mcdReportDevList
    2198,  // cuGetPtzCfg
    2199,  // cuSetPtzCfg
    2200,  // mcdReportDevData
    2201,  // mcdDevControl
    2203,  // vmsReportError
    2204,  // CU_PATROLTASK
    2205,  // cuGetPeopleCount
    2206,  // cuReportPeopleCount
    2207,  // getMenuRightEx
    2209,  // queryPlatformFlow
    2211,  // cuStartGetMeterStatus
    2208,  // cuGetMeterStatus
    2212,  // cuStopGetMeterStatus
    2214,  // cuGetDynRelChn
    2213,  // reportSpanTestInfo
    2215,  // generalJsonTransport
    2202,  // cuGetSCSChnStatus
    2216,  // cuPhoneSubscribe
    2217,  // cuSaveTalkeRecord
    2218,  // cuQueryTalkRecord
    2219,  // cuGetFunRight
    2220,  // cuGetLeadIds
    2221,  // cuTransferAlarm
    2222,  // cuSignStatus
    2223,  // cuDevInterrogationCaseInfo
    2224,  // cuGetPeData
    2225,  // cuGetPeDataCount
    2226,  // cuVideoWallRecord
    2228,  // generalJsonWithBinary
    2229,  // pcsAddOrganization
    2230,  // pcsAddAllOrganization
    2231,  // pcsModifyOrganization
    2232,  // pcsDeleteOrganization
    2233,  // pcsAddDevice
    2234,  // pcsModifyDevice
    2235,  // pcsDeleteDevice
    2236,  // saveInterrogationEx
    2237,  // QueryInterrogationEx
    2250,  // TyreAlarm
    2255,  // QueryDoorInAndOut
    2256,  // PCaseGeneral
    2257,  // cuSetFiberNet
    2259,  // funAddPbnDeviceEx
    2260,  // devSelfCheckNotify
    2261,  // generalJsonForDMS
};

TEST(ServerCatalogue, RowsWithoutAClassFallBackToTheUnknownPacket)
{
    int32_t rows = 0;
    const CFLOperationRow* table = CFLGetOperationTable(&rows);
    std::string now;
    std::string changed;
    for (int32_t i = 1; i < rows; ++i) {
        CFLPacketFactory request = nullptr;
        CFLPacketFactory response = nullptr;
        ASSERT_EQ(CFLGetPacketFactories(i, &request, &response), 0);
        bool fallsBack = !request || !response;
        if (fallsBack)
            now += "    " + std::to_string(table[i].id) + ",  // " + table[i].name + "\n";
        if (fallsBack != (kStillUnknown.count(table[i].id) == 1))
            changed += std::string(" ") + table[i].name + (fallsBack ? " (falls back)" : " (has classes)");
    }
    EXPECT_TRUE(changed.empty()) << "rows that changed:" << changed << "\nrows that fall back now:\n" << now;
}

TEST(ServerCatalogue, UnknownRowsDecodeAsTheFallbackPacket)
{
    std::string body(40, 'b');
    std::string wire = clienttest::RequestWire("invalidOperation", body);
    int32_t consumed = 0;
    clienttest::PacketPtr packet = clienttest::Receive(wire, &consumed);
    auto* unknown = clienttest::As<CFLUnknownPacketRequest>(packet);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->m_nOperation, 0u);
    EXPECT_EQ(std::string(unknown->m_body, 40), body);
    std::string head = wire.substr(0, wire.size() - body.size());
    std::string shortWire = clienttest::RequestWire("invalidOperation", std::string(100, 'c'));
    EXPECT_EQ(clienttest::Receive(shortWire.substr(0, shortWire.size() - 60), &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
    CFLMessageResponse* made = CFLMessage::CreateResponseFor(unknown, 404, "Not Found");
    ASSERT_NE(made, nullptr);
    made->AddRef();
    clienttest::PacketPtr answer(made);
    ASSERT_NE(clienttest::As<CFLUnknownPacketResponse>(answer), nullptr);
    ASSERT_EQ(made->Encode(), 0);
    EXPECT_EQ(clienttest::detail::OutputOf(*made),
              clienttest::ResponseWire("invalidOperation", "", nullptr, 404, "Not Found"));
}

}  // namespace
