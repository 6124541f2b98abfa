// The CMS module's option requests ("cuOption"), the one parser of every
// option answer of the module, and the options the CMS pushes.
#include <json/json.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "cfl/CFLBase64.h"
#include "cfl/further/CFLOption.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

// The option name as the module compares it: cut at 63 characters.
std::string NameOf(const CFLOptionCarrier& option)
{
    return option.GetOptionName().substr(0, 63);
}

template <size_t N>
void CopyParam(char (&to)[N], const CFLOptionCarrier& option, const char* name)
{
    wbl::DStr::strcpy_x(to, N, option.GetParam(name).c_str());
}

int32_t IntOf(const std::string& text, size_t longest)
{
    return static_cast<int32_t>(strtol(text.substr(0, longest).c_str(), nullptr, 10));
}

std::string ChildText(const wbl::pugi::xml_node& node, const char* name)
{
    return node.child(name).text().as_string();
}

// The report of a "SocietyAlarmNotify": "DATA" is CFL Base64 of an XML
// document whose "Action" holds it. A report that does not read leaves
// the fields empty.
void ReadSocialReport(const std::string& data, SocialAlarmMsg& to)
{
    const std::string xml = CFLBase64DecodeString(data.substr(0, 8191));
    wbl::pugi::xml_document doc;
    if (xml.empty() || !doc.load_buffer(xml.data(), xml.size()))
        return;
    wbl::pugi::xml_node action = doc.child("Action");
    if (!action)
        return;
    to.m_strVariable = ChildText(action, "Variable");
    to.m_strAlarmType = ChildText(action, "AlarmType");
    to.m_strBeginTime = ChildText(action, "BeginTime");
    to.m_strTimes = to.m_strBeginTime;
    wbl::pugi::xml_node detail = action.child("Detail");
    to.m_strReporter = ChildText(detail, "Reporter");
    to.m_strReporterSex = ChildText(detail, "ReporterSex");
    to.m_strReporterOrganization = ChildText(detail, "OrganizationOfReprter");
    to.m_strReportTel = ChildText(detail, "ReportTel");
    to.m_nCallPoliceType = IntOf(ChildText(detail, "CallPoliceType"), 31);
    to.m_nCallPoliceSubType = IntOf(ChildText(detail, "CallPoliceSubType"), 31);
    to.m_nCallPoliceClass = IntOf(ChildText(detail, "CallPoliceClass"), 31);
    to.m_strClassification = ChildText(detail, "CallPoliceClass");
    to.m_strAlarmPushTime = ChildText(detail, "AlarmPushTime");
    to.m_strCaseTime = ChildText(detail, "CaseTime");
    to.m_strPlace = ChildText(detail, "Place");
    to.m_strPlatformId = ChildText(detail, "PlatformID");
    to.m_strPlatform = ChildText(detail, "PlatformName");
    to.m_strPlatformPlaceAddress = ChildText(detail, "PlatformPlaceAddress");
    to.m_strPlatformBelongOrganization = ChildText(detail, "PlatformBelongOrganization");
    to.m_strPlatformMaintainDepartment = ChildText(detail, "PlatformMaintainDepartment");
    to.m_strDescription = ChildText(detail, "Describe");
    to.m_bHasPicture = IntOf(ChildText(detail, "HasPicture"), 31) != 0;
    to.m_bHasVideo = IntOf(ChildText(detail, "HasVideo"), 31) != 0;
    to.m_bHasCamera = IntOf(ChildText(detail, "HasCamera"), 31) != 0;
    for (wbl::pugi::xml_node p = detail.child("PictureList").first_child(); p; p = p.next_sibling()) {
        if (p.type() != wbl::pugi::node_element)
            continue;
        to.m_pictureList.push_back({ChildText(p, "Type"), ChildText(p, "ByteStream"), ChildText(p, "URL")});
        to.m_pictures.push_back(ChildText(p, "URL"));
    }
    for (wbl::pugi::xml_node v = detail.child("VideoList").first_child(); v; v = v.next_sibling()) {
        if (v.type() != wbl::pugi::node_element)
            continue;
        to.m_videoList.push_back(
            {ChildText(v, "DeviceID"), ChildText(v, "BeginTime"), ChildText(v, "EndTime")});
        to.m_videos.push_back(ChildText(v, "DeviceID"));
    }
    for (wbl::pugi::xml_node d = detail.child("VideoDeviceList").first_child(); d; d = d.next_sibling())
        if (d.type() == wbl::pugi::node_element)
            to.m_videoDevices.push_back(ChildText(d, "DeviceID"));
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::OptionGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_DIR_SEARCH, &CMSClientMdl::HandleDirSearch},
        {RWSDK_CMD_SET_POLICE_STATUS, &CMSClientMdl::HandleSetPoliceStatus},
        {RWSDK_CMD_SAVE_UPLOAD_FILE_INFO, &CMSClientMdl::HandleSaveUploadFileInfo},
        {RWSDK_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX, &CMSClientMdl::HandleDecoderOption},
        {RWSDK_CMD_GET_DECORDER_DEVICE_INFO_EX, &CMSClientMdl::HandleDecoderOption},
        {RWSDK_CMD_DECORDER_DEVICE_REBOOT, &CMSClientMdl::HandleDecoderOption},
    };
    static const AnswerRow kAnswers[] = {
        {CFLOptionRequest::kOperation, &CMSClientMdl::OnOptionResponse},
    };
    static const NoticeRow kNotices[] = {
        {CFLOptionRequest::kOperation, &CMSClientMdl::OnOptionPush},
    };
    static const RowGroup group = {kRequests, kAnswers, {}, kNotices};
    return group;
}

int CMSClientMdl::SendOption(const char* name, const std::map<std::string, std::string>& params,
                             RWSDKMessage* msg, bool addressed)
{
    auto* request = new (std::nothrow) CFLOptionRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->SetOptionName(name);
    for (const auto& param : params)
        if (request->SetParam(param.first, param.second) != 0) {
            PacketRef<CFLMessage> drop(request);
            return RWSDK_RET_SERIALIZE_PDU_FAILED;
        }
    return SendAndWait(request, msg, nullptr, addressed);
}

int CMSClientMdl::HandleDirSearch(RWSDKMessage* msg)
{
    auto* search = msg->Payload<DirSearchMsg>();
    if (!search)
        return RWSDK_RET_MSG_EMPTY;
    search->m_szDirCode[sizeof search->m_szDirCode - 1] = '\0';
    return SendOption("CMSDirSearch", {{"DirCode", search->m_szDirCode}}, msg, false);
}

int CMSClientMdl::HandleSetPoliceStatus(RWSDKMessage* msg)
{
    auto* status = msg->Payload<SetPoliceStatusMsg>();
    if (!status)
        return RWSDK_RET_MSG_EMPTY;
    return SendOption(
        "SocietyAlarmStatusUpdate",
        {{"ReceiptAlarmID", status->m_strAlarmId}, {"AlarmStatus", std::to_string(status->m_nStatus)}}, msg,
        false);
}

int CMSClientMdl::HandleSaveUploadFileInfo(RWSDKMessage* msg)
{
    auto* info = msg->Payload<SaveUploadFileInfoMsg>();
    if (!info)
        return RWSDK_RET_MSG_EMPTY;
    wbl::Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return SendOption("SaveFileInfo", {{"Json", wbl::Json::writeString(compact, info->m_fileInfo)}}, msg,
                      false);
}

int CMSClientMdl::HandleDecoderOption(RWSDKMessage* msg)
{
    auto* decoder = msg->Payload<GBTBaseMsg>();
    if (!decoder)
        return RWSDK_RET_MSG_EMPTY;
    decoder->m_szDeviceId[sizeof decoder->m_szDeviceId - 1] = '\0';
    const int type = decoder->m_nTypeId;
    const char* name = type == RWSDK_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX ? "QueryDecoderStatus"
                       : type == RWSDK_CMD_GET_DECORDER_DEVICE_INFO_EX      ? "QueryDecoderSysInfo"
                                                                            : "ReStartDecoderDevice";
    return SendOption(name, {{"DevId", decoder->m_szDeviceId}}, msg, false);
}

int CMSClientMdl::OnOptionResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* option = dynamic_cast<CFLOptionResponse*>(packet);
    RWSDKCBMessage* payload = waiting->GetPayload();
    if (!option) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const std::string name = NameOf(*option);
    if (name == "ChnlFirstRecord") {
        if (auto* first = dynamic_cast<FirstRecordMsg*>(payload))
            first->m_nFirstTime =
                static_cast<int32_t>(strtoll(option->GetParam("BeginTime").c_str(), nullptr, 10));
    } else if (name == "QueryDecoderStatus") {
        if (auto* status = dynamic_cast<GetDecorderDeviceStatusInfoExMsg*>(payload)) {
            CopyParam(status->m_szAlarmNum, *option, "OutAlarmNum");
            CopyParam(status->m_szRecord, *option, "Record");
            CopyParam(status->m_szDeviceTime, *option, "DeviceTime");
            CopyParam(status->m_szStatus, *option, "Statu");
            CopyParam(status->m_szDevId, *option, "DevId");
            CopyParam(status->m_szOnline, *option, "Online");
            CopyParam(status->m_szAlarmId1, *option, "OutAlarmChannID1");
            CopyParam(status->m_szAlarmStatus1, *option, "OutalarmStatus1");
            CopyParam(status->m_szAlarmId2, *option, "OutAlarmChannID2");
            CopyParam(status->m_szAlarmStatus2, *option, "OutalarmStatus2");
        }
    } else if (name == "QueryDecoderSysInfo") {
        if (auto* info = dynamic_cast<GetDecorderDeviceInfoExMsg*>(payload)) {
            CopyParam(info->m_szSnAnswer, *option, "SN");
            CopyParam(info->m_szDevId, *option, "DevId");
            CopyParam(info->m_szDevType, *option, "DevType");
            CopyParam(info->m_szManu, *option, "Manufacturer");
            CopyParam(info->m_szModel, *option, "Model");
            CopyParam(info->m_szFirmware, *option, "Firmware");
            CopyParam(info->m_szMaxCamera, *option, "ChanNum");
            CopyParam(info->m_szMaxAlarm, *option, "OutAlarmNum");
            CopyParam(info->m_szDiskNum, *option, "DiskNum");
            CopyParam(info->m_szDiskTotal, *option, "DiskCapacity");
            CopyParam(info->m_szDiskUsed, *option, "DiskUsed");
            CopyParam(info->m_szDiskRemained, *option, "DiskRemained");
            CopyParam(info->m_szEncode, *option, "Encode");
            CopyParam(info->m_szRecord, *option, "Record");
        }
    } else if (name == "GetTVWallRunInfo") {
        // A count below 1 is answered as an empty list, so the caller is
        // not left waiting.
        const int32_t count = IntOf(option->GetParam("nCount"), 31);
        if (auto* run = dynamic_cast<TvWallProjRunInfoMsg*>(payload)) {
            run->m_runInfo.clear();
            for (int32_t i = 0; i < count && i < 4096; ++i) {
                const std::string n = std::to_string(i);
                TvWallRunInfoItem item;
                item.nWallId = IntOf(option->GetParam("nWallID" + n), 31);
                wbl::DStr::strcpy_x(item.szProjName, sizeof item.szProjName,
                                    option->GetParam("strProjName" + n).c_str());
                wbl::DStr::strcpy_x(item.szTaskId, sizeof item.szTaskId,
                                    option->GetParam("strTaskID" + n).c_str());
                run->m_runInfo.push_back(item);
            }
            run->m_nCount = static_cast<int32_t>(run->m_runInfo.size());
        }
    } else if (name == "CustomAlarmType") {
        NotifyAlarmType(RWSDK_CMD_CUSTOM_ALARM_TYPE, option->GetParam("AlarmTypeInfo"));
    }
    ReturnMsg(waiting, 0);
    return 0;
}

void CMSClientMdl::NotifyAlarmType(int typeId, const std::string& text)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<AlarmTypeOptionMsg>(msg, typeId);
    if (!notice)
        return;
    if (!text.empty()) {
        notice->m_strText = text;
        notice->m_nLength = static_cast<int32_t>(text.size() + 1);
    }
    Notify(msg.get());
}

int CMSClientMdl::OnOptionPush(CFLMessage* packet, const char*)
{
    auto* option = dynamic_cast<CFLOptionRequest*>(packet);
    if (!option || (option->GetOptionName().empty() && option->Option().GetParams().empty()))
        return -1;
    const std::string name = NameOf(*option);
    wbl::DRefPtr<RWSDKMessage> msg;
    if (name == "SocietyAlarmNotify") {
        auto* alarm = NewNoticeOf<SocialAlarmMsg>(msg, RWSDK_CMD_SOCIAL_ALARM);
        if (!alarm)
            return -1;
        alarm->m_strAlarmId = option->GetParam("ReceiptAlarmID");
        alarm->m_strStatus = option->GetParam("AlarmStatus");
        alarm->m_nAlarmStatus = IntOf(alarm->m_strStatus, 31);
        alarm->m_strDomain = option->GetParam("DomainId");
        ReadSocialReport(option->GetParam("DATA"), *alarm);
    } else if (name == "TVWallRunInfoNotify") {
        auto* run = NewNoticeOf<TvWallRunInfoNotify>(msg, RWSDK_CMD_TVWALL_RUN_INFO_NOTIFY);
        if (!run)
            return -1;
        TvWallRunInfoItem item;
        item.nWallId = IntOf(option->GetParam("nTVWallID"), 259);
        wbl::DStr::strcpy_x(item.szProjName, sizeof item.szProjName, option->GetParam("strProjName").c_str());
        wbl::DStr::strcpy_x(item.szTaskId, sizeof item.szTaskId, option->GetParam("strTaskID").c_str());
        run->m_runInfo.assign(1, item);
        run->m_nCount = 1;
    } else if (name == "ManageBroadcast") {
        auto* cast = NewNoticeOf<ManageBroadcastNotifyMsg>(msg, RWSDK_CMD_MANAGE_BROADCAST_NOTIFY);
        if (!cast)
            return -1;
        cast->m_strCaseCode = option->GetParam("caseCode").substr(0, 127);
        cast->m_strCaseNum = std::to_string(IntOf(option->GetParam("caseNum"), 31));
        cast->m_strJudge = option->GetParam("judge").substr(0, 63);
        cast->m_nStatus = IntOf(option->GetParam("status"), 31);
    } else if (name == "ShowLevelAlarmType") {
        NotifyAlarmType(RWSDK_CMD_SHOW_LEVEL_ALARM_TYPE, option->GetParam("AlarmTypeId"));
        return 0;
    } else if (name == "CustomAlarmType") {
        NotifyAlarmType(RWSDK_CMD_CUSTOM_ALARM_TYPE, option->GetParam("AlarmTypeInfo"));
        return 0;
    } else {
        return 0;
    }
    return Notify(msg.get());
}

}  // namespace RWSdk
