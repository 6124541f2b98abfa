// The CMS module's general JSON channel: requests to the CMS and its answers
// and notices.
#include <json/json.h>

#include <new>
#include <string>

#include "Module/CMSClientMdl.h"
#include "Module/PacketRef.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

int CMSClientMdl::DealWithSendJson(RWSDKMessage* msg)
{
    auto* json = msg ? msg->Payload<GeneralJsonTransportMsg>() : nullptr;
    if (!json) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] DealWithSendJson:msg ==0 || msg->GetInnerMsg() ==0");
        return -1;
    }
    CFLMessage* packet = nullptr;
    CFLJsonPayload* payload = nullptr;
    if (json->m_nTransportType == RWSDK_JSON_REQUEST || json->m_nTransportType == RWSDK_JSON_NO_ANSWER) {
        auto* request = new (std::nothrow) CFLGeneralJsonTransportRequest;
        if (request) {
            wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof request->m_szServerAddress,
                                m_strServerIp.c_str());
            request->m_nServerPort = m_nPort;
        }
        packet = request;
        payload = request;
    } else if (json->m_nTransportType == RWSDK_JSON_ANSWER) {
        auto* answer = new (std::nothrow) CFLGeneralJsonTransportResponse;
        packet = answer;
        payload = answer;
    } else {
        return -1;
    }
    PacketRef<CFLMessage> hold(packet);
    if (!packet)
        return -1;
    if (!json->m_request.isObject() && !json->m_request.isNull())
        return -1;  // "id" can only be set on an object
    json->m_request["id"] = json->m_nSequence;
    payload->m_jsonValue = json->m_request;
    packet->m_nSequence = static_cast<uint32_t>(json->m_nSequence);
    wbl::Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    const std::string text = wbl::Json::writeString(compact, json->m_request);
    return SendLargePacket(packet, text.c_str(), static_cast<int>(text.size()));
}

int CMSClientMdl::OnJsonResponse(CFLMessage* packet, const char* body)
{
    auto* payload = dynamic_cast<CFLJsonPayload*>(packet);
    if (!payload)
        return -1;
    HTTPCommon& http = packet->Http();
    const char* text = body ? body : http.m_body;
    const size_t length = static_cast<size_t>(body ? http.m_nContentLength : http.m_nBodyLength);
    const int32_t decoded = payload->DecodeJson(text, text ? length : 0);
    if (decoded >= 0 && OnJsonMethod(packet, payload->m_jsonValue))
        return 0;
    wbl::DRefPtr<RWSDKMessage> notice;
    const int result = TakeJsonBody(*packet, decoded, payload->m_jsonValue, "CMSClientMdl", &notice);
    if (notice)
        Notify(notice.get());
    return result;
}

}  // namespace RWSdk
