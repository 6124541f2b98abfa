#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// One forward name of a transferred alarm.
struct CFLRetransName {
    std::string strName;
};

// An alarm handed from one user to others through the ADS. The body is built
// and read by the body operations and sent behind the head; the data and
// the picture travel as Base64, "count" and "picDataLen" giving the lengths
// of the Base64 texts. Every pair is read up to the next "&", so a text
// holding "&", CR or LF is refused by BuildTransferAlarmBody. Forward names
// ("retransName_<i>") count only when "retransCount", read before them,
// exceeds their index.
class CFLTransferAlarmRequest
    : public CFLHeadOnlyRequest<2221, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_OCTET_STREAM> {
public:
    static constexpr uint32_t kOperation = 2221;
    static constexpr const char* kName = "cuTransferAlarm";

    // Keep the Base64 text of the bytes (none for null bytes or a length of 0).
    void SetAlarmData(const void* bytes, uint32_t length);
    void SetPictureData(const void* bytes, uint32_t length);
    // The Base64 texts after the setters, the decoded bytes after a parse.
    const char* GetAlarmData() const { return m_data.empty() ? nullptr : m_data.data(); }
    uint32_t GetAlarmDataLength() const { return m_nDataLength; }
    const char* GetPictureData() const { return m_picture.empty() ? nullptr : m_picture.data(); }
    uint32_t GetPictureDataLength() const { return m_nPictureLength; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLength() const { return m_nBuiltLength; }

    // -1 (the old body kept) when a length is set without its text or a text
    // could add pairs.
    int32_t BuildTransferAlarmBody();
    // -1 for a null text; 0 otherwise. The data and picture are decoded when
    // their stated length is not 0 and their text is not empty.
    int32_t ParseTransferAlarmBody(const char* text, int32_t length);

    uint32_t m_nSrcId = 0;
    char m_szUserName[64] = {};
    uint32_t m_nDstId = 0;
    int32_t m_nHandle = 0;
    char m_szAlarmChkMessage[4096] = {};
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
    std::vector<CFLRetransName> m_vecRetransNames;

    // Work values of the codec.
    uint32_t m_nCount = 0;
    uint32_t m_nPicDataLen = 0;
    std::string m_strDataText;
    std::string m_strPictureText;

    static const CFLUrlForm kBodyForm;

private:
    std::vector<char> m_data;
    uint32_t m_nDataLength = 0;
    std::vector<char> m_picture;
    uint32_t m_nPictureLength = 0;
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;
};

class CFLTransferAlarmResponse : public CFLXmlResponse {
public:
    CFLTransferAlarmResponse() { m_nOperation = CFLTransferAlarmRequest::kOperation; }

    int32_t Encode() override { return EncodeEmptyXml(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeEmptyXml(bytes, length, CFL_BODY_WAIT_SMALL);
    }
};

extern const CFLPacketDescriptor CFLTransferAlarmDescriptor;
