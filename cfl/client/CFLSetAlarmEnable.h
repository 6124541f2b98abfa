#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLSizeXmlBody.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Alarm schemes and the switching on and off of alarms on the alarm server.

// "GetAlarmScheme" (309): the client only receives it.
class CFLGetAlarmSchemeRequest : public CFLUrlFormRequest<CFLGetAlarmSchemeRequest, 309> {
public:
    int64_t m_nTime = 0;
    uint32_t m_nSchemeID = 0;
    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

// No body of its own.
class CFLGetAlarmSchemeResponse : public CFLFramedResponse {
public:
    CFLGetAlarmSchemeResponse() : CFLFramedResponse(309) {}
};

// "NotifyAlarmSchemeInfo" (310): the client only receives it.
class CFLNotifyAlarmSchemeInfoRequest : public CFLUrlFormRequest<CFLNotifyAlarmSchemeInfoRequest, 310> {
public:
    uint32_t m_nSchemeID = 0;
    std::string m_strNotifyType;
    uint32_t m_nState = 0;
    static const CFLUrlForm kForm;
};

class CFLNotifyAlarmSchemeInfoResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyAlarmSchemeInfoResponse() : CFLEmptyXmlResponse(310) {}
};

// "NotifyAlarmSchemeChange" (311): sent when a scheme is no longer valid,
// always with State 2.
class CFLNotifyAlarmSchemeChangeRequest : public CFLUrlFormRequest<CFLNotifyAlarmSchemeChangeRequest, 311> {
public:
    int64_t m_nSchemeID = 0;
    uint32_t m_nNotifyType = 0;
    uint32_t m_nState = 0;
    static const CFLUrlForm kForm;
};

class CFLNotifyAlarmSchemeChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyAlarmSchemeChangeResponse() : CFLEmptyXmlResponse(311) {}
};

// "SetAlarmEnable" (312): the alarm-enable document in a size-xml body.
// SetData builds the body ("size=N&xml=" and the N bytes); the sender puts
// GetEncodedBody into the message body (or sends it after the head when it
// is 8192 bytes or more) with GetEncodedLength as the content length.
class CFLSetAlarmEnableRequest : public CFLMessageRequest, public CFLSizeXmlBody {
public:
    CFLSetAlarmEnableRequest() { m_nOperation = 312; }

    // The head with Content-Type 5 and the body the sender set.
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;

    // -1 (nothing changed) when data is null and size is not 0.
    int32_t SetData(uint32_t size, const void* data);
};

class CFLSetAlarmEnableResponse : public CFLEmptyXmlResponse {
public:
    CFLSetAlarmEnableResponse() : CFLEmptyXmlResponse(312) {}
};
