#pragma once

#include <cstdint>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Function messages, OSD texts, device-to-area relation changes and
// operation log entries exchanged with the central server.

// "cuFunMessage" (47): a general envelope whose code selects the meaning of
// the other fields.
class CFLCUMessageRequest : public CFLUrlFormRequest<CFLCUMessageRequest, 47> {
public:
    int16_t m_nCode = 0;  // goes out "%u" after widening with its sign
    uint8_t m_nFromType = 0;
    uint8_t m_nToType = 0;
    uint64_t m_nParam1 = 0;
    uint64_t m_nParam2 = 0;
    char m_szMsg1[3072] = {};
    char m_szMsg2[3072] = {};
    static const CFLUrlForm kForm;
};

// Decode gives -1 without msg2 (code and msg1 already read).
class CFLCUMessageResponse : public CFLXmlFormResponse<CFLCUMessageResponse, 47> {
public:
    int16_t m_nCode = 0;
    char m_szMsg1[3072] = {};
    char m_szMsg2[3072] = {};
    static const CFLXmlForm kForm;
};

// "cuOsdAlarm" (1005): a text for the on-screen display of a channel.
class CFLCUOSDAlarmRequest : public CFLUrlFormRequest<CFLCUOSDAlarmRequest, 1005> {
public:
    uint8_t m_nChannelNo = 0;
    char m_szId[64] = {};
    char m_szMessage[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLCUOSDAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLCUOSDAlarmResponse() : CFLEmptyXmlResponse(1005) {}
};

// "cuModifyDevAreaInfos" (1015): the changed relations as one text block in
// a count-data body. The sender calls SetData and BuildBody and hands the
// built body to its session's large send, which sets Content-Type 5 and the
// content length; the receiver calls ParseBody after Decode.
class CFLCUModifyDevAreaRelationRequest : public CFLFramedRequest, public CFLCountDataBody {
public:
    CFLCUModifyDevAreaRelationRequest() : CFLFramedRequest(1015) {}

    const char* GetBody() const { return GetEncodedBody(); }
    int32_t GetBodyLength() const { return GetEncodedLength(); }
};

class CFLCUModifyDevAreaRelationResponse : public CFLEmptyXmlResponse {
public:
    CFLCUModifyDevAreaRelationResponse() : CFLEmptyXmlResponse(1015) {}
};

// "cuOperateLog" (333): an operation log entry of a user.
class CFLCUOperateLogRequest : public CFLUrlFormRequest<CFLCUOperateLogRequest, 333> {
public:
    uint32_t m_nUserId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nType = 0;
    char m_szMessage[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUOperateLogResponse : public CFLEmptyXmlResponse {
public:
    CFLCUOperateLogResponse() : CFLEmptyXmlResponse(333) {}
};
