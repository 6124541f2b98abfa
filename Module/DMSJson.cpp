// The JSON traffic of the DMS: "generalJsonForDMS" commands of the session
// and their answers, the fish-eye requests and the SDK user's JSON requests
// over "generalJsonTransport".
#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Module/DMSClientMdl.h"
#include "Module/DMSClientSession.h"
#include "Module/JsonMember.h"
#include "Module/PacketRef.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

// The envelope of a "generalJsonForDMS" command; "common" only for a command
// on one channel.
wbl::Json::Value DmsCommand(const char* cmd, const char* deviceId, const int* channel)
{
    wbl::Json::Value body(wbl::Json::objectValue);
    body["_head"]["cmd"] = cmd;
    body["_head"]["devId"] = deviceId ? deviceId : "";
    if (channel)
        body["common"]["chId"] = *channel;
    return body;
}

// Reads a whole JSON text; false when it is not one.
bool ParseJsonText(const char* text, size_t length, wbl::Json::Value& value)
{
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text, text + length, &value, nullptr);
}

}  // namespace

int DMSClientSession::SendWithJson(CFLMessage* packet, CFLJsonPayload* payload, RWSDKMessage* msg,
                                   int sequence, bool addressed)
{
    PacketRef<CFLMessage> hold(packet);
    if (payload->SerializeJson() != 0)
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    return SendWithSequence(packet, msg, sequence, addressed, payload->GetJsonText(),
                            payload->GetJsonLength());
}

int DMSClientSession::SendDmsCommand(const wbl::Json::Value& body, RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLDMSGeneralJsonRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_jsonValue = body;
    return SendWithJson(request, request, msg, m_pHost ? m_pHost->NewSequence() : 1, false);
}

int DMSClientSession::HandleDmsJson(RWSDKMessage* msg)
{
    auto* base = msg->Payload<PrisonBaseMsg>();
    if (!base)
        return RWSDK_RET_MSG_EMPTY;
    const int type = base->m_nTypeId;
    wbl::Json::Value body;
    if (auto* voice = msg->Payload<VoiceImpelMsg>()) {
        body = DmsCommand("P_SetVoiceImpel", base->m_szDeviceId, nullptr);
        body["request"]["operation"] = voice->m_nOperation;
    } else if (auto* dvd = msg->Payload<DVDControlMsg>()) {
        body = DmsCommand("P_DvdControl", base->m_szDeviceId, nullptr);
        body["request"]["operChannelId"] = dvd->m_nChannel;
        body["request"]["operation"] = dvd->m_nOperation;
    } else if (auto* screen = msg->Payload<CombinedScreenMsg>()) {
        const bool set = type == RWSDK_CMD_SET_COMBINED_SCREEN;
        body = DmsCommand(set ? "P_SetCombinedChnl" : "P_GetCombinedChnl", base->m_szDeviceId,
                          &screen->m_nChannel);
        if (set) {
            body["request"]["compmode"] = screen->m_nCombineMode;
            // Null until an element is appended, as the device expects.
            wbl::Json::Value& detail = body["request"]["compdetail"];
            for (int32_t value : screen->m_details)
                detail.append(value);
        }
    } else {
        return RWSDK_RET_MSG_INVALID_CMD;
    }
    return SendDmsCommand(body, msg);
}

int DMSClientSession::HandleRecordPlan(RWSDKMessage* msg)
{
    wbl::Json::Value body;
    if (auto* read = msg->Payload<DevRecordTimeRangeMsg>()) {
        read->m_szDeviceId[sizeof read->m_szDeviceId - 1] = '\0';
        body = DmsCommand("M_GetRecordPlan", read->m_szDeviceId, &read->m_nValue);
    } else if (auto* write = msg->Payload<SaveDevAllConfigInfoMsg>()) {
        write->m_szConfig[sizeof write->m_szConfig - 1] = '\0';
        wbl::Json::Value plan;
        if (!ParseJsonText(write->m_szConfig, strlen(write->m_szConfig), plan))
            return -1;  // nothing sent
        body = DmsCommand("M_SetRecordPlan", write->m_strDeviceId.c_str(), &write->m_nValue);
        body["request"] = plan;
    } else {
        return RWSDK_RET_MSG_INVALID_CMD;
    }
    return SendDmsCommand(body, msg);
}

int DMSClientSession::HandleFishEye(RWSDKMessage* msg)
{
    auto* base = msg->Payload<ServerBaseMsg>();
    if (!base)
        return RWSDK_RET_MSG_EMPTY;
    const int sequence = m_pHost ? m_pHost->NewSequence() : 1;
    wbl::Json::Value body(wbl::Json::objectValue);
    body["id"] = sequence;
    wbl::Json::Value& params = body["params"];
    params["DevID"] = base->m_szDeviceId[0] ? base->m_szDeviceId : base->m_szChannelId;
    if (auto* set = msg->Payload<FishEyeSetInfoMsg>()) {
        body["method"] = "dmsFishEye.SetInfo";
        params["Channel"] = set->m_nChannel;
        params["CalibrateMode"] = set->m_nCalibrateMode;
        params["MountMode"] = set->m_nMountMode;
    } else if (auto* control = msg->Payload<FishEyeControlMsg>()) {
        body["method"] = "dmsFishEye.Control";
        params["Channel"] = control->m_nChannel;
        params["Command"] = control->m_nCommand;
        params["WindowId"] = control->m_nWindowId;
        params["Param1"] = control->m_nParam;
    } else {
        return RWSDK_RET_MSG_INVALID_CMD;
    }
    auto* request = new (std::nothrow) CFLGeneralJsonTransportRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    request->m_jsonValue = body;
    return SendWithJson(request, request, msg, sequence, false);
}

int DMSClientSession::SendJsonTransport(GeneralJsonTransportMsg* json)
{
    if (!json->m_request.isObject() && !json->m_request.isNull())
        return -1;  // "id" can only be set on an object
    CFLMessage* packet = nullptr;
    CFLJsonPayload* payload = nullptr;
    if (json->m_nTransportType == RWSDK_JSON_ANSWER) {
        auto* answer = new (std::nothrow) CFLGeneralJsonTransportResponse;
        packet = answer;
        payload = answer;
    } else {
        auto* request = new (std::nothrow) CFLGeneralJsonTransportRequest;
        packet = request;
        payload = request;
    }
    if (!packet)
        return RWSDK_RET_SENDDATA_EMPTY;
    json->m_request["id"] = json->m_nSequence;
    payload->m_jsonValue = json->m_request;
    // The module keeps the request waiting under its "id".
    return SendWithJson(packet, payload, nullptr, json->m_nSequence, true);
}

// ---- the module's side ----

int DMSClientMdl::DealWithSendJson(RWSDKMessage* msg)
{
    auto* json = msg ? msg->Payload<GeneralJsonTransportMsg>() : nullptr;
    if (!json)
        return -1;
    // A routed request names its server; a plain one goes to this module's server.
    SessionRef session;
    if (auto* routed = dynamic_cast<ServerBaseMsg*>(json))
        session = GetOnlineSession(routed->m_szServerId);
    else if (!m_online.empty())
        session = m_online.begin()->second;
    if (session)
        static_cast<DMSClientSession*>(session.get())->SendJsonTransport(json);
    return 0;
}

void DMSClientMdl::OnDmsJsonAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting)
{
    const int type = waiting->GetPayload()->m_nTypeId;
    if (type == RWSDK_CMD_VOICE_IMPEL || type == RWSDK_CMD_DVD_CONTROL ||
        type == RWSDK_CMD_SET_COMBINED_SCREEN || type == RWSDK_CMD_SAVE_DEV_ALL_CONFIG_INFO) {
        ReturnMsg(waiting, 0);
        return;
    }
    if (auto* plan = waiting->Payload<DevRecordTimeRangeMsg>()) {
        OnRecordPlanAnswer(packet, body, plan, waiting);
        return;
    }
    auto* screen = waiting->Payload<GetCombinedScreenMsg>();
    auto* answer = dynamic_cast<CFLJsonPayload*>(packet);
    if (!screen || !answer)
        return;  // released without an answer
    HTTPCommon& http = packet->Http();
    if (body.empty())
        answer->DecodeJson(http.m_body);
    else
        answer->DecodeJson(body.data(), body.size());
    const wbl::Json::Value& value = answer->m_jsonValue;
    // An answer that is no JSON object holds no screen: a decoding failure,
    // not 0 with the screen left as it was asked.
    if (!value.isObject()) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return;
    }
    const wbl::Json::Value& channel = JsonMember(JsonMember(value, "common"), "chId");
    if (channel.isInt())
        screen->m_nChannel = channel.asInt();
    const wbl::Json::Value& response = value["response"];
    if (response.isObject()) {
        if (response["compmode"].isInt())
            screen->m_nCombineMode = response["compmode"].asInt();
        const wbl::Json::Value& detail = response["compdetail"];
        if (detail.isArray())
            for (const wbl::Json::Value& element : detail)
                screen->m_details.push_back(element.isInt() ? element.asInt() : 0);
    }
    ReturnMsg(waiting, 0);
}

void DMSClientMdl::OnRecordPlanAnswer(CFLMessage* packet, const std::vector<char>& body,
                                      DevRecordTimeRangeMsg* plan, RWSDKMessage* waiting)
{
    // The answer may come packed: it is unpacked with the packet's numbers. One
    // that does not read is answered as a failure; dropped, its caller would
    // wait for ever.
    auto* answer = dynamic_cast<CFLJsonPayload*>(packet);
    int32_t read = -1;
    if (answer)
        read = body.empty() ? answer->DecodeJson(packet->Http().m_body)
                            : answer->DecodeJson(body.data(), body.size());
    if (read != 0 || !answer->m_jsonValue.isObject()) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return;
    }
    const wbl::Json::Value& value = answer->m_jsonValue;
    wbl::DStr::strcpy_x(plan->m_szDeviceId2, sizeof plan->m_szDeviceId2,
                        JsonText(JsonMember(JsonMember(value, "_head"), "devId")).c_str());
    const wbl::Json::Value& channel = JsonMember(JsonMember(value, "common"), "chId");
    if (channel.isInt())
        plan->m_nValue = channel.asInt();
    wbl::Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    const std::string config =
        wbl::Json::writeString(compact, JsonMember(JsonMember(value, "response"), "sdkcfg"));
    wbl::DStr::strcpy_x(plan->m_szAnswer, sizeof plan->m_szAnswer, config.c_str());
    ReturnMsg(waiting, 0);
}

int DMSClientMdl::HandleJsonPacket(CFLMessage* packet, const char* body)
{
    if (packet->GetDirection() != 2)
        return 0;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (PopWaitingMsg(static_cast<int>(packet->m_nSequence), waiting) != 0 || !waiting)
        return -1;
    auto* response = dynamic_cast<CFLMessageResponse*>(packet);
    const int status = response ? response->m_nStatusCode : 0;
    // A refusal is the DMS's error code, not 0 with whatever the refusal
    // held: a failure never reaches the caller as a success.
    if (status < 200 || status > 299) {
        ReturnMsg(waiting.get(), MapErrorStatus(status));
        return 0;
    }
    if (auto* payload = dynamic_cast<CFLJsonPayload*>(packet)) {
        HTTPCommon& http = packet->Http();
        const int32_t length = http.m_nContentLength;
        const int32_t decoded = body ? payload->DecodeJson(body, length > 0 ? static_cast<size_t>(length) : 0)
                                     : payload->DecodeJson(http.m_body);
        // A body that does not read is a failure, not 0 with no answer.
        if (decoded < 0) {
            RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] DMSClientMdl JSON body of sequence %u does not decode (%d)",
                      packet->m_nSequence, decoded);
            ReturnMsg(waiting.get(), RWSDK_RET_DECODE_PDU_FAILED);
            return 0;
        }
        if (auto* json = waiting->Payload<GeneralJsonTransportMsg>())
            json->m_answer = payload->m_jsonValue;
    }
    ReturnMsg(waiting.get(), 0);
    return 0;
}

}  // namespace RWSdk
