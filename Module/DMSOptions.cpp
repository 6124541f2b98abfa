// The "cuOption" traffic of the DMS: the option requests of the session, the
// recorder alarm-status queries, and the module's readers of option answers
// and of the reports the server pushes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "Module/DMSClientMdl.h"
#include "Module/DMSClientSession.h"
#include "Module/OrgDeviceCodes.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/IntelligentMsg.h"
#include "Src/msg/PtzMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/further/CFLOption.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// The device id a request names: its device id field, or the id it was
// posted with.
std::string DeviceOf(const ServerBaseMsg* base)
{
    return base->m_szDeviceId[0] ? FieldText(base->m_szDeviceId, sizeof base->m_szDeviceId)
                                 : FieldText(base->m_szChannelId, sizeof base->m_szChannelId);
}

// Recorders: their channels' alarm status is asked for.
bool IsRecorderType(int type)
{
    return type == 6 || type == 10 || type == 14;
}

// "%s$1$0$%s": the encoder channel of a device and a channel number as received.
std::string EncoderChannelId(const std::string& device, const std::string& channel)
{
    return device + "$1$0$" + channel;
}

int Number(const std::string& text)
{
    return atoi(text.c_str());
}

// A configuration answer told with its device and the whole answer body.
template <class Answer>
void FillConfigAnswer(Answer* answer, const std::string& deviceId, const std::string& body)
{
    answer->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    wbl::DStr::strcpy_x(answer->m_szDeviceId, sizeof answer->m_szDeviceId, deviceId.c_str());
    wbl::DStr::strcpy_x(answer->m_szAnswer, sizeof answer->m_szAnswer, body.c_str());
}

}  // namespace

// ---- requests ----

int DMSClientSession::LookupUnitChannel(const char* channelId, int unitType, std::string& deviceId,
                                        int& channelNo)
{
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    if (!org || !channelId || !*channelId)
        return RWSDK_RET_UNKNOW_CHANNEL;
    DGP::AlarmInChannelInfo alarmIn;
    DGP::AlarmOutChannelInfo alarmOut;
    DGP::ChannelInfo& record = unitType == DGP::UNIT_ALARM_OUT ? static_cast<DGP::ChannelInfo&>(alarmOut)
                                                               : static_cast<DGP::ChannelInfo&>(alarmIn);
    if (org->GetChannelInfo(channelId, record) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    deviceId = record.m_strDevCode;
    channelNo = record.m_nChannelIndex;
    return 0;
}

int DMSClientSession::SendOption(CFLOptionRequest* request, RWSDKMessage* msg, bool wait, bool addressed)
{
    if (!wait) {
        // Nothing waits; the device answers with reports.
        SendAndWait(request, nullptr, addressed);
        return 0;
    }
    return SendAndWait(request, msg, addressed);
}

int DMSClientSession::HandleOptionRequest(RWSDKMessage* msg)
{
    const int type = msg->GetPayload()->m_nTypeId;
    auto* request = new (std::nothrow) CFLOptionRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    std::string device;
    int channel = 0;
    int result = 0;
    bool wait = true;
    bool addressed = false;
    auto setChannel = [&](const char* name) {
        request->SetParam("DevId", device);
        request->SetParam(name, std::to_string(channel));
    };
    if (auto* out = msg->Payload<QueryAlarmOutMsg>()) {
        if ((result = LookupUnitChannel(out->m_szChannelId, DGP::UNIT_ALARM_OUT, device, channel)) != 0)
            return result;
        request->SetOptionName("QueryAlarmOutEnableStatus");
        setChannel("Channel");
        request->SetParam("BroadCast", std::to_string(out->m_nBroadCast));
    } else if (auto* in = msg->Payload<QueryAlarmInMsg>()) {
        request->SetOptionName("QueryAlarmInEnableStatus");
        if (in->m_nWholeDevice == 1) {
            request->SetParam("DevId", FieldText(in->m_szChannelId, sizeof in->m_szChannelId));
            request->SetParam("Channel", "-1");
        } else {
            if ((result = LookupUnitChannel(in->m_szChannelId, DGP::UNIT_ALARM_IN, device, channel)) != 0)
                return result;
            setChannel("Channel");
        }
    } else if (auto* enable = msg->Payload<AlarmInEnableMsg>()) {
        if ((result = LookupUnitChannel(enable->m_szChannelId, DGP::UNIT_ALARM_IN, device, channel)) != 0)
            return result;
        request->SetOptionName(enable->m_bEnable == 1 ? "AlarmInEnable" : "AlarmInDisable");
        setChannel("Channel");
    } else if (type == RWSDK_CMD_QUERY_PTZ_SIT_INFO || type == RWSDK_CMD_SUB_PTZ_SIT_INFO ||
               type == RWSDK_CMD_QUERY_CHANNEL_VIEW_INFO || type == RWSDK_CMD_SET_CHANNEL_VIEW_INFO) {
        auto* base = msg->Payload<ServerBaseMsg>();
        if (!base)
            return RWSDK_RET_MSG_EMPTY;
        if ((result = LookupChannel(base->m_szChannelId, device, channel)) != 0)
            return result;
        if (type == RWSDK_CMD_QUERY_PTZ_SIT_INFO) {
            request->SetOptionName("PTZLocationInfo");
            setChannel("Channel");
        } else if (auto* sub = msg->Payload<SubPtzSitInfoMsg>()) {
            request->SetOptionName("SubPtzAlarmInfo");
            setChannel("Channel");
            request->SetParam("SubFlag", std::to_string(sub->m_nSubscribe));
        } else if (type == RWSDK_CMD_QUERY_CHANNEL_VIEW_INFO) {
            request->SetOptionName("ChnViewInfoRequest");
            setChannel("ChannelNO");
        } else if (auto* view = msg->Payload<SetChannelViewInfoMsg>()) {
            request->SetOptionName("ChnViewInfoSet");
            setChannel("ChannelNO");
            request->SetParam("ViewAzimuth", std::to_string(view->m_nViewAzimuth));
        }
    } else if (auto* status = msg->Payload<PtzStatusQueryMsg>()) {
        request->SetOptionName("QueryDevPTZStatusInfo");
        request->SetParam("DevId", FieldText(status->m_szDevIdText, sizeof status->m_szDevIdText));
        wait = false;
    } else if (auto* cluster = msg->Payload<QueryDeviceClusterStatusMsg>()) {
        request->SetOptionName("QueryClusterState");
        request->SetParam("DevId", DeviceOf(cluster));
    } else if (type == RWSDK_CMD_INTELLIGENT_MASTER_SLAVE_TRACK ||
               type == RWSDK_CMD_INTELLIGENT_FIXED_POINT_TRACK) {
        auto* base = msg->Payload<IntelligentBaseMsg>();
        if (!base)
            return RWSDK_RET_MSG_EMPTY;
        // The device takes the camera id itself; no channel is looked up.
        request->SetParam("DevId", FieldText(base->m_szCameraId, sizeof base->m_szCameraId));
        request->SetParam("ChannelNo", "0");
        if (auto* track = msg->Payload<IntelligentMasterSlaveTrackMsg>()) {
            request->SetOptionName("MasterSlaveManualTrack");
            request->SetParam("DwObject", std::to_string(track->m_nObject));
        } else if (auto* point = msg->Payload<IntelligentFixedPointTrackMsg>()) {
            request->SetOptionName("MasterSlavePointTrack");
            request->SetParam("PointX", std::to_string(point->m_nPointX));
            request->SetParam("PointY", std::to_string(point->m_nPointY));
        }
        wait = false;
    } else if (auto* config = msg->Payload<DevConfigInfoMsg>()) {
        const int kind = config->m_nConfigType;
        const char* name = kind == RWSDK_CMD_DEV_VERSION_INFO           ? "SoftGet"
                           : kind == RWSDK_CMD_DEV_HARD_DISK_INFO       ? "DiskGet"
                           : kind == RWSDK_CMD_DEV_STREAM_CONFIG_INFO   ? "EncodeGet"
                           : kind == RWSDK_CMD_DEV_SNAP_PIC_CONFIG_INFO ? "SnapGet"
                                                                        : nullptr;
        // Another kind goes as an option without name or parameters.
        if (name) {
            request->SetOptionName(name);
            request->SetParam("DevId", config->m_strDeviceId.c_str());
        }
    } else if (auto* all = msg->Payload<SaveDevAllConfigInfoMsg>()) {
        // The caller's prepared option document is the body.
        request->Option().FromXml(all->m_szConfig, strnlen(all->m_szConfig, sizeof all->m_szConfig - 1));
    } else if (auto* clear = msg->Payload<ClearDevAlarmMsg>()) {
        request->SetOptionName("ClearAlarm");
        request->SetParam("DevId", clear->m_strDeviceId.c_str());
        request->SetParam("Channel", std::to_string(clear->m_nValue1));
        request->SetParam("AlarmType", std::to_string(clear->m_nValue2));
    } else if (auto* hd = msg->Payload<HDServerBaseMsg>()) {
        request->SetOptionName(type == RWSDK_CMD_HD_DEV_INFO ? "HDIPCDeviceInfo" : "HDIPCDeviceStatus");
        request->SetParam("DevId", FieldText(hd->m_szDeviceId, sizeof hd->m_szDeviceId));
        addressed = true;
    } else {
        return RWSDK_RET_MSG_INVALID_CMD;
    }
    return SendOption(request, msg, wait, addressed);
}

int DMSClientSession::SendRecorderAlarmQuery(const std::string& deviceId)
{
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    auto* request = new (std::nothrow) CFLOptionRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    const int channels = org ? org->GetUnitChannelCount(deviceId.c_str(), DGP::UNIT_ENC, 0) : -1;
    request->SetOptionName("QueryAlarmIPCStatus");
    request->SetParam("DevId", deviceId);
    request->SetParam("nChannelNum", std::to_string(channels < 0 ? -1 : channels));
    SendAndWait(request, nullptr, false);
    return 0;
}

int DMSClientSession::QueryRecorderAlarmStatus(const char* deviceId)
{
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    DGP::DeviceInfo info;
    if (!org || !deviceId || org->GetDeviceInfo(deviceId, &info) != 0 || !IsRecorderType(info.m_nDevType))
        return RWSDK_RET_UNKNOW_DEVICE;
    return SendRecorderAlarmQuery(deviceId);
}

void DMSClientSession::QueryAllRecorderAlarmStatus()
{
    DGP::DGroupParser* org = m_pHost ? m_pHost->GetGroupParser(2) : nullptr;
    if (!org)
        return;
    const std::vector<std::string> codes = OrgDeviceCodes(*org);
    for (const std::string& code : codes) {
        DGP::DeviceInfo info;
        if (org->GetDeviceInfo(code.c_str(), &info) == 0 && IsRecorderType(info.m_nDevType))
            SendRecorderAlarmQuery(code);
    }
}

int DMSClientSession::QueryDeviceView(const char* deviceId)
{
    auto* request = new (std::nothrow) CFLOptionRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->SetOptionName("DevViewInfoRequest");
    request->SetParam("DevId", deviceId ? deviceId : "");
    SendAndWait(request, nullptr, false);
    return 0;
}

// ---- answers and reports ----

void DMSClientMdl::NotifyPortReport(const std::string& deviceId, const std::string& channel, int unitType,
                                    bool enabled, uint32_t sequence)
{
    DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(2) : nullptr;
    DGP::AlarmInChannelInfo alarmIn;
    DGP::AlarmOutChannelInfo alarmOut;
    DGP::ChannelInfo& record = unitType == DGP::UNIT_ALARM_OUT ? static_cast<DGP::ChannelInfo&>(alarmOut)
                                                               : static_cast<DGP::ChannelInfo&>(alarmIn);
    // A port the organisation does not know is not told.
    if (!org || org->GetChannelInfoByUnit(deviceId.c_str(), unitType, 0, Number(channel), record) != 0)
        return;
    const int type = unitType == DGP::UNIT_ALARM_OUT ? RWSDK_CMD_ALARM_OUT_REPORT : RWSDK_CMD_ALARM_IN_REPORT;
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(type));
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return;
    payload->m_nSequence = static_cast<int32_t>(sequence);
    if (auto* in = msg->Payload<AlarmInReportMsg>()) {
        wbl::DStr::strcpy_x(in->m_szChannelId, sizeof in->m_szChannelId, record.m_strChannelId.c_str());
        in->m_bEnabled = enabled ? 1 : 0;
    } else if (auto* out = msg->Payload<AlarmOutReportMsg>()) {
        wbl::DStr::strcpy_x(out->m_szChannelId, sizeof out->m_szChannelId, record.m_strChannelId.c_str());
        out->m_bEnabled = enabled ? 1 : 0;
    }
    Notify(msg.get());
}

// The report names that switch an alarm port: unit type and enabled flag.
bool DMSClientMdl::PortReport(const std::string& name, int& unitType, bool& enabled)
{
    static const struct {
        const char* name;
        int unitType;
        bool enabled;
    } kReports[] = {
        {"AlarmInEnableReport", DGP::UNIT_ALARM_IN, true},
        {"AlarmInDisableReport", DGP::UNIT_ALARM_IN, false},
        {"AlarmOutEnableReport", DGP::UNIT_ALARM_OUT, true},
        {"AlarmOutDisableReport", DGP::UNIT_ALARM_OUT, false},
    };
    for (const auto& report : kReports)
        if (name == report.name) {
            unitType = report.unitType;
            enabled = report.enabled;
            return true;
        }
    return false;
}

void DMSClientMdl::FillGbtAnswer(const CFLOptionResponse& option, RWSDKMessage* waiting)
{
    struct Field {
        const char* name;
        char* to;
        size_t size;
    };
    std::vector<Field> fields;
    auto add = [&fields](const char* name, char* to, size_t size) {
        fields.push_back(Field{name, to, size});
    };
    if (auto* s = waiting->Payload<GetDeviceStatusInfoMsg>()) {
        add("AlarmNum", s->m_szAlarmNum, sizeof s->m_szAlarmNum);
        add("Record", s->m_szRecord, sizeof s->m_szRecord);
        add("DeviceTime", s->m_szDeviceTime, sizeof s->m_szDeviceTime);
        add("Status", s->m_szStatus, sizeof s->m_szStatus);
        add("DevId", s->m_szDevId, sizeof s->m_szDevId);
        add("Online", s->m_szOnline, sizeof s->m_szOnline);
        add("AlarmId1", s->m_szAlarmId1, sizeof s->m_szAlarmId1);
        add("AlarmStatus1", s->m_szAlarmStatus1, sizeof s->m_szAlarmStatus1);
        add("AlarmId2", s->m_szAlarmId2, sizeof s->m_szAlarmId2);
        add("AlarmStatus2", s->m_szAlarmStatus2, sizeof s->m_szAlarmStatus2);
        add("Encode", s->m_szEncode, sizeof s->m_szEncode);
    } else if (auto* info = waiting->Payload<GetDeviceInfoMsg>()) {
        add("SN", info->m_szSnAnswer, sizeof info->m_szSnAnswer);
        add("DevId", info->m_szDevId, sizeof info->m_szDevId);
        add("DevType", info->m_szDevType, sizeof info->m_szDevType);
        add("Manu", info->m_szManu, sizeof info->m_szManu);
        add("Model", info->m_szModel, sizeof info->m_szModel);
        add("Firmware", info->m_szFirmware, sizeof info->m_szFirmware);
        add("MaxCamera", info->m_szMaxCamera, sizeof info->m_szMaxCamera);
        add("MaxAlarm", info->m_szMaxAlarm, sizeof info->m_szMaxAlarm);
        add("DiskNum", info->m_szDiskNum, sizeof info->m_szDiskNum);
        add("DiskTotal", info->m_szDiskTotal, sizeof info->m_szDiskTotal);
        add("DiskUsed", info->m_szDiskUsed, sizeof info->m_szDiskUsed);
        add("DiskRemained", info->m_szDiskRemained, sizeof info->m_szDiskRemained);
        add("Encode", info->m_szEncode, sizeof info->m_szEncode);
        add("Record", info->m_szRecord, sizeof info->m_szRecord);
    }
    // Every field is copied: one the answer lacks reads as an empty text.
    for (const Field& f : fields)
        wbl::DStr::strcpy_x(f.to, f.size, option.GetParam(f.name).c_str());
}

void DMSClientMdl::OnOptionAnswer(CFLOptionResponse* option, RWSDKMessage* waiting)
{
    auto param = [option](const char* name) { return option->GetParam(name); };
    auto copy = [&](char* to, size_t size, const char* name) {
        wbl::DStr::strcpy_x(to, size, param(name).c_str());
    };
    const std::string name = option->GetOptionName().substr(0, 63);
    int unitType = 0;
    bool enabled = false;
    if (name == "DeviceStatusInfo" || name == "DeviceInfo") {
        FillGbtAnswer(*option, waiting);
    } else if (PortReport(name, unitType, enabled)) {
        NotifyPortReport(param("DevId"), param("Channel"), unitType, enabled, option->m_nSequence);
    } else if (name == "PTZLocationInfo") {
        if (auto* sit = waiting->Payload<QueryPtzSitInfoMsg>()) {
            sit->m_nX = Number(param("X"));
            sit->m_nY = Number(param("Y"));
            sit->m_nZoom = Number(param("PTZZoom"));
        }
    } else if (name == "ChnViewInfoResponse") {
        if (auto* view = waiting->Payload<QueryChannelViewInfoMsg>()) {
            view->m_nDistance = Number(param("Distance"));
            view->m_nViewAngle = Number(param("ViewAngle"));
            view->m_nViewAzimuth = Number(param("ViewAzimuth"));
        }
    } else if (name == "SoftGet") {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_DEV_VERSION_INFO));
        if (auto* version = msg ? msg->Payload<DevVersionInfoMsg>() : nullptr) {
            version->m_nKind = RWSDK_MSG_KIND_NOTIFY;
            copy(version->m_szDeviceId, sizeof version->m_szDeviceId, "DevId");
            copy(version->m_szVersion[0], sizeof version->m_szVersion[0], "SoftVersion");
            copy(version->m_szVersion[1], sizeof version->m_szVersion[1], "Temperature");
            copy(version->m_szVersion[2], sizeof version->m_szVersion[2], "Electric");
            Notify(msg.get());
        }
    } else if (name == "DiskGet" || name == "SnapGet" || name == "EncodeGet" || name == "AutoCheckInfo") {
        const int type = name == "DiskGet"     ? RWSDK_CMD_DEV_HARD_DISK_INFO
                         : name == "SnapGet"   ? RWSDK_CMD_DEV_SNAP_PIC_CONFIG_INFO
                         : name == "EncodeGet" ? RWSDK_CMD_DEV_STREAM_CONFIG_INFO
                                               : RWSDK_CMD_DEV_AUTO_CHECK_INFO;
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(type));
        const HTTPCommon& http = option->Http();
        const size_t held = http.m_nBodyLength > 0
                                ? std::min(static_cast<size_t>(http.m_nBodyLength), sizeof http.m_body)
                                : 0;
        const std::string body(http.m_body, strnlen(http.m_body, held));
        if (auto* answer = msg ? msg->Payload<DevConfigAnswerMsg>() : nullptr)
            FillConfigAnswer(answer, param("DevId"), body);
        else if (auto* check = msg ? msg->Payload<DevAutoCheckInfoMsg>() : nullptr)
            FillConfigAnswer(check, param("DevId"), body);
        if (msg && msg->GetPayload())
            Notify(msg.get());
    } else if (name == "SubPtzAlarmInfo") {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SUB_PTZ_SIT_INFO));
        if (auto* sub = msg ? msg->Payload<SubPtzSitInfoMsg>() : nullptr) {
            sub->m_nAnswer = Number(param("result"));
            Notify(msg.get());
        }
    } else if (auto* info = name == "HDIPCDeviceInfo" ? waiting->Payload<HDDevInfoMsg>() : nullptr) {
        copy(info->m_szText1, sizeof info->m_szText1, "devName");
        copy(info->m_szText2, sizeof info->m_szText2, "devType");
        copy(info->m_szText3, sizeof info->m_szText3, "firmware");
        copy(info->m_szText4, sizeof info->m_szText4, "maxCamera");
        copy(info->m_szText5, sizeof info->m_szText5, "manu");
        copy(info->m_szText6, sizeof info->m_szText6, "resultFlag");
    } else if (auto* state = name == "HDIPCDeviceStatus" ? waiting->Payload<HDDevStatusMsg>() : nullptr) {
        copy(state->m_szText1, sizeof state->m_szText1, "devName");
        copy(state->m_szText2, sizeof state->m_szText2, "bonLine");
        copy(state->m_szText3, sizeof state->m_szText3, "bworkNormal");
        copy(state->m_szText4, sizeof state->m_szText4, "brecordNormal");
        copy(state->m_szText5, sizeof state->m_szText5, "workTime");
        copy(state->m_szText6, sizeof state->m_szText6, "unnormalReason");
        copy(state->m_szText7, sizeof state->m_szText7, "resultFlag");
    } else if (name == "QueryClusterState") {
        if (auto* cluster = waiting->Payload<QueryDeviceClusterStatusMsg>())
            cluster->m_nValue = Number(param("State"));
    }
    ReturnMsg(waiting, 0);
}

void DMSClientMdl::OnOptionRequest(CFLOptionRequest* option)
{
    auto param = [option](const char* name) { return option->GetParam(name); };
    auto copy = [&](char* to, size_t size, const char* name) {
        wbl::DStr::strcpy_x(to, size, param(name).c_str());
    };
    const std::string& name = option->GetOptionName();
    int unitType = 0;
    bool enabled = false;
    if (PortReport(name, unitType, enabled)) {
        NotifyPortReport(param("DevId").substr(0, 63), param("Channel").substr(0, 3), unitType, enabled,
                         option->m_nSequence);
    } else if (name == "DeviceAlarm") {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_GBT_DEVICE_ALARM_NOTIFY));
        if (auto* alarm = msg ? msg->Payload<GbtDeviceAlarmNotifyMsg>() : nullptr) {
            alarm->m_nKind = RWSDK_MSG_KIND_NOTIFY;
            copy(alarm->m_szDevId, sizeof alarm->m_szDevId, "DevId");
            copy(alarm->m_szAlarmPriority, sizeof alarm->m_szAlarmPriority, "AlarmPriority");
            copy(alarm->m_szAlarmTime, sizeof alarm->m_szAlarmTime, "AlarmTime");
            copy(alarm->m_szAlarmMethod, sizeof alarm->m_szAlarmMethod, "AlarmMethod");
            copy(alarm->m_szAlarmDescription, sizeof alarm->m_szAlarmDescription, "AlarmDescription");
            copy(alarm->m_szLongitude, sizeof alarm->m_szLongitude, "Longitude");
            copy(alarm->m_szLatitude, sizeof alarm->m_szLatitude, "Latitude");
            Notify(msg.get());
        }
    } else if (name == "NVRChannelStatusReport") {
        const std::string channel =
            EncoderChannelId(param("DevId").substr(0, 63), param("Channel").substr(0, 9));
        const int status = Number(param("Status").substr(0, 9));
        if (DGP::DGroupParser* org = GetHost() ? GetHost()->GetGroupParser(2) : nullptr)
            org->SetChannelStatus(channel.c_str(), status == 1 ? 1 : 2);
        RWSDK_LOG(RWSDK_LOG_DEBUG, "dms report NvrChnl(%s) status: %d", channel.c_str(), status);
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CHNL_STATUS_NOTIFY));
        if (auto* notice = msg ? msg->Payload<ChnlStatusNotifyMsg>() : nullptr) {
            wbl::DStr::strcpy_x(notice->m_szChannelId, sizeof notice->m_szChannelId, channel.c_str());
            notice->m_nStatus = status;
            Notify(msg.get());
        }
    } else if (name == "ChnViewInfoReport") {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CHANNEL_VIEW_INFO_REPORT));
        if (auto* view = msg ? msg->Payload<ChannelViewInfoReport>() : nullptr) {
            view->m_nKind = RWSDK_MSG_KIND_NOTIFY;
            const std::string channel = EncoderChannelId(param("DevId").substr(0, 63), param("ChannelNO"));
            wbl::DStr::strcpy_x(view->m_szChannelId, sizeof view->m_szChannelId, channel.c_str());
            view->m_nDistance = Number(param("Distance"));
            view->m_nViewAngle = Number(param("ViewAngle"));
            view->m_nViewAzimuth = Number(param("ViewAzimuth"));
            Notify(msg.get());
        }
    } else if (name == "ChnPTZStatusInfo") {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_PTZ_SIT_ALARM_INFO));
        if (auto* sit = msg ? msg->Payload<PtzSitAlarmInfoMsg>() : nullptr) {
            sit->m_nKind = RWSDK_MSG_KIND_NOTIFY;
            copy(sit->m_szDeviceId, sizeof sit->m_szDeviceId, "DevId");
            sit->m_nChannel = Number(param("ChannelNO"));
            sit->m_bAction = static_cast<uint8_t>(Number(param("bAction")));
            sit->m_bEffectiveInTimeSection = static_cast<uint8_t>(Number(param("bEffectiveInTimeSection")));
            sit->m_bFocusState = static_cast<uint8_t>(Number(param("bFocusState")));
            sit->m_bState = static_cast<uint8_t>(Number(param("bState")));
            sit->m_bZoomState = static_cast<uint8_t>(Number(param("bZoomState")));
            sit->m_nPresetId = Number(param("dwPresetID"));
            sit->m_fFocusPosition = static_cast<float>(atof(param("fFocusPosition").c_str()));
            sit->m_nPtzActionId = Number(param("nPtzActionID"));
            sit->m_nPan = Number(param("nPTZPan"));
            sit->m_nTilt = Number(param("nPTZTilt"));
            sit->m_nZoom = Number(param("nPTZZoom"));
            Notify(msg.get());
        }
    }
}

}  // namespace RWSdk
