#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"
#include "wbl/doc/Json.h"

// A device self-check notice with a JSON document; the client neither sends
// nor handles it. No URL is written. The styled JSON is the last pair, but
// the reader cuts pairs at "&" and splits them at "=", so a JSON text
// holding either is refused by BuildBody rather than sent broken.
class CFLDMSDevSelfCheckNotifyRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2260;
    static constexpr const char* kName = "devSelfCheckNotify";

    CFLDMSDevSelfCheckNotifyRequest() { m_nOperation = kOperation; }

    int32_t Encode() override
    {
        m_szRequestURI[0] = '\0';
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    }

    int32_t BuildBody();
    // Reads the packet's own body buffer; -1 when "devinfo" is not JSON.
    int32_t ParseBody();
    const char* GetBody() const { return m_strBody.c_str(); }
    int32_t GetBodyLength() const { return static_cast<int32_t>(m_strBody.size()); }

    std::string m_strBody;
    char m_szDeviceId[64] = {};
    wbl::Json::Value m_devInfo;
};

class CFLDMSDevSelfCheckNotifyResponse
    : public CFLHeadOnlyResponse<CFLDMSDevSelfCheckNotifyRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_OCTET_STREAM> {};

extern const CFLPacketDescriptor CFLDMSDevSelfCheckNotifyDescriptor;
