#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Passes on the list of picture servers as an XML text:
// "size=<length>&xml=<text>". The text is read by the stated size where that
// many bytes follow, so a list holding escapes ("&amp;") arrives whole.
class CFLNotifyPtsListRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 251;
    static constexpr const char* kName = "funNotifyPtsList";

    CFLNotifyPtsListRequest() { m_nOperation = kOperation; }

    // The URL, Content-Type 5 and the built body: with the head when it is
    // under 8192 bytes, else sent after it; the content length is its length.
    int32_t Encode() override;
    // Strict: -1 while the body is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;

    // Replaces the list and its size by a copy of length bytes (none for
    // null or 0).
    void SetXml(const char* text, uint32_t length);
    // -1 (nothing changed) when a size is set without a list, else 0.
    int32_t BuildBody();
    // Reads the size and at most n - 1 characters of the list from the first
    // n bytes of text. -1 for null text or n below 1, else 0.
    int32_t ParseBody(const char* text, int32_t n);

    const char* GetXml() const { return m_xml.empty() ? nullptr : m_xml.data(); }
    uint32_t GetXmlLength() const { return m_nSize; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLength() const { return m_nBuiltLength; }

    uint32_t m_nSize = 0;

private:
    std::vector<char> m_xml;
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;
};

class CFLNotifyPtsListResponse
    : public CFLXmlFormResponse<CFLNotifyPtsListResponse, CFLNotifyPtsListRequest::kOperation> {
public:
    uint32_t m_nResult = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLNotifyPtsListDescriptor;
