#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLSizeXmlBody.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Stored information loaded from the central server: record days of a
// month, the cruise of a camera and named data files.

// "cuGetRecordStatus" (157)
class CFLCUGetRecordStatusRequest : public CFLUrlFormRequest<CFLCUGetRecordStatusRequest, 157> {
public:
    // "data" as the year's four digits and the month's two.
    void SetMonth(int32_t year, int32_t month);

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nType = 0;  // record source kind: 1 or 2
    char m_szData[10] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetRecordStatusResponse : public CFLXmlFormResponse<CFLCUGetRecordStatusResponse, 157> {
public:
    char m_szDay[128] = {};
    static const CFLXmlForm kForm;
};

// "cuLoadCruise" (76)
class CFLCULoadCruiseRequest : public CFLUrlFormRequest<CFLCULoadCruiseRequest, 76> {
public:
    uint32_t m_nClientId = 0;
    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    char m_szCameraId[64] = {};  // device id, "$" and the channel number
    uint32_t m_nCruiseId = 0;
    static const CFLUrlForm kForm;
};

// The single pair "xml" with the cruise text, sent without a Content-Type
// line.
class CFLCULoadCruiseResponse : public CFLMessageResponse {
public:
    CFLCULoadCruiseResponse() { m_nOperation = 76; }
    // -1 when the text holds "&", CR or LF.
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szXml[7168] = {};
    static const CFLUrlForm kForm;
};

// "cuLoadData" (87): a named data file of the platform.
class CFLCULoadDataRequest : public CFLUrlFormRequest<CFLCULoadDataRequest, 87> {
public:
    uint32_t m_nClientId = 0;
    char m_szFileName[256] = {};
    static const CFLUrlForm kForm;
};

// The file's text in a size-xml body. GetDataLen never exceeds the text
// held (GetStatedLen keeps the sender's "size").
class CFLCULoadDataResponse : public CFLFramedResponse {
public:
    CFLCULoadDataResponse() : CFLFramedResponse(87) {}

    void SetData(const void* bytes, uint32_t length) { m_text.SetData(length, bytes); }
    const char* GetData() const { return m_text.GetXml(); }
    uint32_t GetDataLen() const { return m_text.GetSize(); }
    uint32_t GetStatedLen() const { return m_text.GetStatedSize(); }
    int32_t BuildBody() { return m_text.BuildBody(); }
    const char* GetBody() const { return m_text.GetEncodedBody(); }
    int32_t GetBodyLen() const { return m_text.GetEncodedLength(); }
    int32_t ParseBody(const char* body, int32_t length) { return m_text.ParseBody(body, length); }

private:
    CFLSizeXmlBody m_text;
};
