#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The logged-in user's menu rights.
class CFLCUGetMenuRightExRequest : public CFLUrlFormRequest<CFLCUGetMenuRightExRequest> {
public:
    static constexpr uint32_t kOperation = 2207;
    static constexpr const char* kName = "getMenuRightEx";

    char m_szUserId[128] = {};
    static const CFLUrlForm kForm;
};

// The answer: a "body" document of one "type" element per granted right
// (its decimal number). A body of 8192 bytes or more arrives beside the
// packet; the receiver then reads it with FromXml.
class CFLCUGetMenuRightExResponse : public CFLMessageResponse {
public:
    CFLCUGetMenuRightExResponse() { m_nOperation = CFLCUGetMenuRightExRequest::kOperation; }

    // The document into the body buffer, or the head alone when a prepared
    // text (ToXml) goes by the large-packet path; -1 when the document does
    // not fit the body buffer.
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    // The document of the right types into the XML text, with its length as
    // Content-Length and Content-Type 1. 0.
    int32_t ToXml();
    // Reads a document into the right types (emptied first); -1 for a null
    // text. A text that is not XML leaves the list empty.
    int32_t FromXml(const char* text);
    const char* GetXmlText() const { return m_strXml.c_str(); }
    int32_t GetXmlLength() const { return static_cast<int32_t>(m_strXml.size()); }

    std::vector<std::string> m_vecRightTypes;
    std::string m_strXml;
};

extern const CFLPacketDescriptor CFLCUGetMenuRightExDescriptor;
