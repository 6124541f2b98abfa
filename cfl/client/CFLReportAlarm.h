#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlResponse.h"

// One link-video record of an alarm report.
struct ReportAlarmLinkVideo {
    std::string cameraid;
    int64_t alarmTime = 0;
    uint32_t lastTime = 0;
};

// "ReportAlarm": the alarm server pushes one alarm. The report body
// is text, every pair followed by "&"; "data" and "picData" travel as
// Base64. BuildBody writes it, ParseBody reads a received one.
class CFLReportAlarmRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 313;
    static constexpr const char* kName = "ReportAlarm";

    CFLReportAlarmRequest() : CFLFramedRequest(kOperation) {}

    // -1 when the data or the picture has a length but no bytes, a text
    // holds "&", CR or LF, or a text pair does not fit the 1024-byte pair
    // scratch; else 0.
    int32_t BuildBody();
    // After ParseBody of the packet's own zero-ended body, that body in place
    // (this packet's own, also in a copy of the packet).
    const char* GetBody() const
    {
        return m_bBodyInPlace ? m_body : m_reportBody.empty() ? nullptr : m_reportBody.data();
    }
    int32_t GetBodyLength() const { return m_nReportBodyLength; }

    // Hold the Base64 text of the bytes (none for null or 0 bytes).
    void SetData(const void* bytes, int32_t count);
    void SetPicData(const void* bytes, int32_t count);
    // Before sending: the Base64 text and its length; after ParseBody: the
    // decoded bytes and their number.
    const char* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    int32_t GetDataLength() const { return m_nDataLength; }
    const char* GetPicData() const { return m_picData.empty() ? nullptr : m_picData.data(); }
    int32_t GetPicDataLength() const { return m_nPicDataLength; }
    void SetIntervention(uint32_t intervention) { m_nIntervention = intervention; }
    uint32_t GetIntervention() const { return m_nIntervention; }

    // Reads a report body of length bytes into the fields. -1 (nothing
    // changed) when body is null.
    int32_t ParseBody(const char* body, int32_t length);

    std::string m_strAlarmID;
    std::string m_strDeviceID;
    std::string m_strDeviceName;
    uint32_t m_nChannel = 0;
    std::string m_strChannelName;
    std::string m_strCoding;
    uint32_t m_nType = 0;
    uint32_t m_nChannelAlarmType = 0;
    uint32_t m_nStatus = 0;
    int64_t m_nTime = 0;
    uint32_t m_nDeviceType = 0;
    uint32_t m_nAlarmLevel = 0;
    std::string m_strMessage;
    std::string m_strMsgExtra;
    std::vector<ReportAlarmLinkVideo> m_vecLinkVideos;

private:
    // The pairs of the report body, which reach the private fields.
    static const CFLUrlField kFields[];
    static const CFLUrlForm kForm;
    static const CFLUrlForm kReadForm;

    uint32_t m_nIntervention = 0;
    std::vector<char> m_data;  // text or bytes, and a zero
    int32_t m_nDataLength = 0;
    std::vector<char> m_picData;
    int32_t m_nPicDataLength = 0;
    std::vector<char> m_reportBody;  // the report body and a zero
    bool m_bBodyInPlace = false;     // or the packet's own body, read in place
    int32_t m_nReportBodyLength = 0;
};

// Empty XML body; -2 while a body under 8192 bytes is incomplete.
class CFLReportAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLReportAlarmResponse() : CFLEmptyXmlResponse(CFLReportAlarmRequest::kOperation) {}
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeEmptyXml(bytes, length, CFL_BODY_WAIT_SMALL);
    }
};

extern const CFLPacketDescriptor CFLReportAlarmDescriptor;
