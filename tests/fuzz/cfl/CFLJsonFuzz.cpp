// Unpacks arbitrary JSON bodies: the first bytes choose the compression type,
// the two announced lengths and the packet kind, the rest is the body text.
// The text is read as it is and as the body of each packet kind that carries
// JSON, received through the packet factory as the modules receive it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cfl/CFLBase64.h"
#include "cfl/CFLJsonBody.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUQueryPointEx.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/registry/CFLCatalogues.h"

namespace {

struct Kind {
    const char* startLine;  // a request's, or null for an answer
    const char* name;
};

const Kind kKinds[] = {
    {"POST http://h:1/generalJsonTransport HTTP/1.1", CFLGeneralJsonTransportRequest::kName},
    {nullptr, CFLGeneralJsonTransportRequest::kName},
    {"POST  HTTP/1.1", CFLDMSGeneralJsonRequest::kName},
    {nullptr, CFLDMSGeneralJsonRequest::kName},
    {nullptr, CFLCUQueryPointExRequest::kName},
};

std::string Message(const Kind& kind, int32_t type, int32_t before, int32_t before64, const std::string& body)
{
    std::string head = kind.startLine ? kind.startLine : "HTTP/1.1 200 OK";
    head += "\r\nContent-Length: " + std::to_string(body.size());
    head += "\r\nContent-Type: application/json";
    head += "\r\nContent-Compress-TYPE: " + std::to_string(type);
    head += "\r\nContent-BeforeCompress-Length: " + std::to_string(before);
    head += "\r\nContent-BeforeBase64-Length: " + std::to_string(before64);
    head +=
        "\r\nCFL_Asynch:operation=" + std::string(kind.name) + "&session=1&sequence=9&unit=CMS&id=0\r\n\r\n";
    return head + body;
}

void ThroughPacket(const std::string& bytes)
{
    int32_t consumed = 0;
    CFLMessage* packet =
        CFLMessage::CreatePacket(bytes.c_str(), static_cast<int32_t>(bytes.size()), &consumed);
    if (!packet)
        return;
    packet->AddRef();
    if (auto* payload = dynamic_cast<CFLJsonPayload*>(packet)) {
        payload->DecodeJson(packet->Http().m_body);
        payload->SerializeJson();
        if (auto* request = dynamic_cast<CFLGeneralJsonTransportRequest*>(packet)) {
            if (CFLMessage* reply = CFLGeneralJsonTransportResponse::MakeReply(request, 200, "OK")) {
                reply->AddRef();
                reply->Encode();
                reply->Release();
            }
        } else if (auto* dms = dynamic_cast<CFLDMSGeneralJsonRequest*>(packet)) {
            if (CFLMessage* reply = CFLDMSGeneralJsonResponse::MakeReply(dms, 200, "OK")) {
                reply->AddRef();
                reply->Encode();
                reply->Release();
            }
        }
    }
    packet->Encode();
    packet->Release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (CFLRegisterCatalogues() != 0)
        __builtin_trap();
    // A small cap keeps announced sizes from filling the memory limit.
    HTTPCommon::SetMaxContentLength(1 << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    int32_t type = data[0] % 3;
    const Kind& kind = kKinds[(data[0] / 3) % (sizeof kKinds / sizeof kKinds[0])];
    int32_t before = (data[1] << 8 | data[2]) * 16;
    int32_t before64 = (data[3] << 8 | data[4]) * 4 - 100;
    std::string text(reinterpret_cast<const char*>(data + 5), size - 5);
    wbl::Json::Value value;
    CFLDecodeJsonBody(value, text, type, before, before64);
    std::string packed = CFLBase64EncodeString(text);
    CFLDecodeJsonBody(value, packed, 1, before, before64);
    CFLBase64DecodeString(text);
    ThroughPacket(Message(kind, type, before, before64, text));
    ThroughPacket(Message(kind, 1, before, before64, packed));
    return 0;
}
