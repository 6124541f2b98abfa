#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLNoBodyResponse.h"
#include "cfl/CFLUrlFormRequest.h"

// Intelligent video analysis: the rules of a channel, IVS alarms with their
// pictures, and picture queries.

// "cuGetIVSRule" (148)
class CFLCUGetIVSRuleRequest : public CFLUrlFormRequest<CFLCUGetIVSRuleRequest, 148> {
public:
    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    char m_szRuleName[64] = {};
    static const CFLUrlForm kForm;
};

// The rules as bytes, handed on whole; the class only frames them.
class CFLCUGetIVSRuleResponse : public CFLFramedResponse {
public:
    CFLCUGetIVSRuleResponse() : CFLFramedResponse(148) {}
};

// "cuGetIVSAlarmPic" (152)
class CFLGetIvsAlarmPicRequest : public CFLUrlFormRequest<CFLGetIvsAlarmPicRequest, 152> {
public:
    char m_szDeviceId[64] = {};
    char m_szUrl[1024] = {};
    static const CFLUrlForm kForm;
};

// Two byte blocks and an 8-byte trailer holding the first block's length in
// ASCII digits.
class CFLGetIvsAlarmPicResponse : public CFLFramedResponse {
public:
    CFLGetIvsAlarmPicResponse() : CFLFramedResponse(152) {}

    // -1 without body; -2 when the trailer's number is below 1 or larger
    // than the bytes before the trailer (or there is no trailer).
    int32_t ParseBody(const char* body, int32_t length);

    const char* GetFirst() const { return m_first.data(); }
    int32_t GetFirstLength() const { return static_cast<int32_t>(m_first.size()); }
    const char* GetSecond() const { return m_second.data(); }
    int32_t GetSecondLength() const { return static_cast<int32_t>(m_second.size()); }

private:
    std::vector<char> m_first;
    std::vector<char> m_second;
};

// "cuGetPicInfo" (1022)
class CFLCUGetPicInfoRequest : public CFLUrlFormRequest<CFLCUGetPicInfoRequest, 1022> {
public:
    char m_szId[32] = {};
    uint32_t m_nChannelNo = 4294967295u;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

// The picture information in a count-data body. GetDataLen never exceeds
// the data held (GetStatedLen keeps the sender's "count").
class CFLCUGetPicInfoResponse : public CFLFramedResponse {
public:
    CFLCUGetPicInfoResponse() : CFLFramedResponse(1022) {}

    void SetData(const void* bytes, uint32_t n) { m_data.SetData(n, bytes); }
    const char* GetData() const { return m_data.GetData(); }
    uint32_t GetDataLen() const { return m_data.GetCount(); }
    uint32_t GetStatedLen() const { return m_data.GetStatedCount(); }
    int32_t BuildBody() { return m_data.BuildBody(); }
    const char* GetBody() const { return m_data.GetEncodedBody(); }
    int32_t GetBodyLen() const { return m_data.GetEncodedLength(); }
    int32_t ParseBody(const char* body, int32_t length) { return m_data.ParseBody(body, length); }

private:
    CFLCountDataBody m_data;
};

// "cuIVSAlarm" (149): an IVS alarm whose picture travels in Base64 as the
// last pair.
class CFLIvsAlarmRequest : public CFLFramedRequest {
public:
    CFLIvsAlarmRequest() : CFLFramedRequest(149) {}

    // Keeps the Base64 text of the bytes; the length is its character count.
    void SetData(const void* bytes, int32_t n);
    // After ParseBody: the decoded picture bytes.
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    int32_t GetDataLen() const { return m_nDataLength; }
    // -1 when a length is set without data, or id or url hold "&", CR or LF.
    int32_t BuildBody();
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLen() const { return static_cast<int32_t>(m_built.size()); }
    // -1 without body text.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t m_nType = 0;
    uint32_t m_nStatus = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nDevType = 0;
    char m_szId[64] = {};
    uint32_t m_nAlarmSeq = 0;
    char m_szUrl[1024] = {};

private:
    std::vector<char> m_data;
    int32_t m_nDataLength = 0;
    std::vector<char> m_built;
};

class CFLIvsAlarmResponse : public CFLNoBodyResponse {
public:
    CFLIvsAlarmResponse() : CFLNoBodyResponse(149) {}
};

// "cuIVSAlarmPic" (151): a text head "item:id:number:number", "#" and the
// picture bytes.
class CFLIvsAlarmPicRequest : public CFLFramedRequest {
public:
    CFLIvsAlarmPicRequest() : CFLFramedRequest(151) {}

    // 0 when read (also without "#": nothing is set); -1 without body or
    // with a negative length.
    int32_t ParseBody(const char* body, int32_t length);

    const char* GetPicture() const { return m_picture.empty() ? nullptr : m_picture.data(); }
    int32_t GetPictureLength() const { return static_cast<int32_t>(m_picture.size()); }

    char m_szId[64] = {};
    int32_t m_nHeadNumber1 = 0;
    int32_t m_nHeadNumber2 = 0;

private:
    std::vector<char> m_picture;
};

class CFLIvsAlarmPicResponse : public CFLNoBodyResponse {
public:
    CFLIvsAlarmPicResponse() : CFLNoBodyResponse(151) {}
};
