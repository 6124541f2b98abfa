#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// The record status of a list of cameras on one day: a "Record" document
// built and read by the class and sent after a head without a URL.
class CFLRecordStatusList {
public:
    // 0, or -1 when the document cannot be made.
    int32_t BuildBody();
    // Sets type and day and appends the cameras: 0, or -1 when the text
    // does not parse or lacks "Record", "type", "day" or a "camaraID".
    int32_t ParseBody(const char* text);

    const char* GetBody() const { return m_pText.get(); }
    int32_t GetBodyLen() const { return m_nTextLength; }

    int32_t m_nType = 0;
    char m_szDay[10] = {};
    std::vector<std::string> m_cameras;

private:
    std::unique_ptr<char[]> m_pText;
    int32_t m_nTextLength = 0;
};

class CFLCUGetRecordStatusPlusRequest : public CFLFurtherRawRequest, public CFLRecordStatusList {
public:
    static constexpr uint32_t kOperation = 2045;
    static constexpr const char* kName = "cuGetRecordStatusPlus";

    CFLCUGetRecordStatusPlusRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }
};

class CFLCUGetRecordStatusPlusResponse
    : public CFLXmlFormResponse<CFLCUGetRecordStatusPlusResponse,
                                CFLCUGetRecordStatusPlusRequest::kOperation> {
public:
    char m_szDay[128] = {};
    static const CFLXmlForm kForm;
};

class CFLFunGetRecordStatusPlusRequest : public CFLFurtherRawRequest, public CFLRecordStatusList {
public:
    static constexpr uint32_t kOperation = 2046;
    static constexpr const char* kName = "funGetRecordStatusPlus";

    CFLFunGetRecordStatusPlusRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }
};

class CFLFunGetRecordStatusPlusResponse
    : public CFLXmlFormResponse<CFLFunGetRecordStatusPlusResponse,
                                CFLFunGetRecordStatusPlusRequest::kOperation> {
public:
    char m_szDay[128] = {};
    static const CFLXmlForm kForm;
};

// A user status report.
class CFLCUUserStatRequest : public CFLFurtherUrlRequest<CFLCUUserStatRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2047;
    static constexpr const char* kName = "userStat";

    uint32_t m_nStatus = 0;
    static const CFLUrlForm kForm;
};

class CFLCUUserStatResponse : public CFLEmptyXmlResponseOf<CFLCUUserStatRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUGetRecordStatusPlusDescriptor;
extern const CFLPacketDescriptor CFLFunGetRecordStatusPlusDescriptor;
extern const CFLPacketDescriptor CFLCUUserStatDescriptor;
