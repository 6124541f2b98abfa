#include "cfl/further/CFLGeneralJsonTransport.h"

CFLGeneralJsonTransportRequest::CFLGeneralJsonTransportRequest()
    : CFLJsonPayload(static_cast<HTTPCommon&>(*this))
{
    m_nOperation = kOperation;
}

int32_t CFLGeneralJsonTransportRequest::Encode()
{
    BuildRequestURI();
    m_nContentType = HTTP_CONTENT_JSON;
    return SerializeMessage();
}

int32_t CFLGeneralJsonTransportRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
}

CFLGeneralJsonTransportResponse::CFLGeneralJsonTransportResponse()
    : CFLJsonPayload(static_cast<HTTPCommon&>(*this))
{
    m_nOperation = CFLGeneralJsonTransportRequest::kOperation;
}

int32_t CFLGeneralJsonTransportResponse::Encode()
{
    m_nContentType = HTTP_CONTENT_JSON;
    return SerializeMessage();
}

int32_t CFLGeneralJsonTransportResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
}

CFLGeneralJsonTransportResponse* CFLGeneralJsonTransportResponse::MakeReply(
    const CFLGeneralJsonTransportRequest* request, int32_t status, const char* reason)
{
    if (!request)
        return nullptr;
    CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, status, reason);
    CFLGeneralJsonTransportResponse* reply = dynamic_cast<CFLGeneralJsonTransportResponse*>(made);
    if (!reply) {
        if (made) {
            made->AddRef();
            made->Release();
        }
        return nullptr;
    }
    reply->m_jsonValue["result"] = status == 200;
    const wbl::Json::Value& asked = request->m_jsonValue;
    reply->m_jsonValue["id"] = asked.isObject() ? asked.get("id", wbl::Json::Value()) : wbl::Json::Value();
    return reply;
}

const CFLPacketDescriptor CFLGeneralJsonTransportDescriptor =
    CFLDescribe<CFLGeneralJsonTransportRequest, CFLGeneralJsonTransportResponse>();
