#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// The diagnosis of one channel: a value per diagnosis item.
struct DiagItemRecord {
    int32_t nTime = 0;
    std::string strChannel;
    std::map<int32_t, int32_t> values;
};

// A diagnosis report; the client neither sends nor answers it. The document
// is built by ToXml into a buffer of the packet (cut at 2097151 characters).
class CFLFunVQDSDiagReport : public CFLHeadOnlyRequest<2124, CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    static constexpr uint32_t kOperation = 2124;
    static constexpr const char* kName = "VQDSDiagReport";

    int32_t ToXml();
    // 0; -1 (no records) when the text does not parse or has no "Diagnose".
    int32_t FromXml(const char* text);
    const char* GetXmlText() const { return m_xml.empty() ? nullptr : m_xml.data(); }
    int32_t GetXmlLength() const { return m_nXmlLength; }

    std::vector<DiagItemRecord> m_vecItems;

private:
    std::vector<char> m_xml;
    int32_t m_nXmlLength = 0;
};

class CFLFunVQDSDiagReportResponse : public CFLHeadOnlyResponse<CFLFunVQDSDiagReport::kOperation> {};

extern const CFLPacketDescriptor CFLFunVQDSDiagReportDescriptor;
