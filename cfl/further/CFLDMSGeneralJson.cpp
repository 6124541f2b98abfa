#include "cfl/further/CFLDMSGeneralJson.h"

CFLDMSGeneralJsonRequest::CFLDMSGeneralJsonRequest() : CFLJsonPayload(static_cast<HTTPCommon&>(*this))
{
    m_nOperation = kOperation;
}

int32_t CFLDMSGeneralJsonRequest::Encode()
{
    m_szRequestURI[0] = '\0';
    m_nContentType = HTTP_CONTENT_JSON;
    return SerializeMessage();
}

int32_t CFLDMSGeneralJsonRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
}

CFLDMSGeneralJsonResponse::CFLDMSGeneralJsonResponse() : CFLJsonPayload(static_cast<HTTPCommon&>(*this))
{
    m_nOperation = CFLDMSGeneralJsonRequest::kOperation;
}

int32_t CFLDMSGeneralJsonResponse::Encode()
{
    m_nContentType = HTTP_CONTENT_JSON;
    return SerializeMessage();
}

int32_t CFLDMSGeneralJsonResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
}

CFLDMSGeneralJsonResponse* CFLDMSGeneralJsonResponse::MakeReply(const CFLDMSGeneralJsonRequest* request,
                                                                int32_t status, const char* reason)
{
    if (!request)
        return nullptr;
    CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, status, reason);
    CFLDMSGeneralJsonResponse* reply = dynamic_cast<CFLDMSGeneralJsonResponse*>(made);
    if (!reply) {
        if (made) {
            made->AddRef();
            made->Release();
        }
        return nullptr;
    }
    reply->m_jsonValue = request->m_jsonValue;
    return reply;
}

const CFLPacketDescriptor CFLDMSGeneralJsonDescriptor =
    CFLDescribe<CFLDMSGeneralJsonRequest, CFLDMSGeneralJsonResponse>();
