#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// A diagnosis item of a task with its warn and alarm values.
struct DiagTaskItemRecord {
    int32_t nType = 0;
    int32_t nWarn = 0;
    int32_t nAlarm = 0;
};

// A diagnosis task order; the client neither sends nor answers it. The
// document is built by ToXml into a buffer of the packet (cut at 2097151
// characters) that the sender places as the body.
class CFLFunVQDSTaskRequest : public CFLHeadOnlyRequest<2123, CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    static constexpr uint32_t kOperation = 2123;
    static constexpr const char* kName = "VQDSTask";

    int32_t ToXml();
    // 0; -1 when a required element is missing; -102 when the text does not
    // parse.
    int32_t FromXml(const char* text);
    const char* GetXmlText() const { return m_xml.empty() ? nullptr : m_xml.data(); }
    int32_t GetXmlLength() const { return m_nXmlLength; }

    int32_t m_nOperationType = 0;
    int32_t m_nTaskId = 0;
    std::vector<DiagTaskItemRecord> m_vecItems;
    std::vector<std::string> m_vecChannelCodes;
    int32_t m_nTime = 0;

private:
    std::vector<char> m_xml;
    int32_t m_nXmlLength = 0;
};

class CFLFunVQDSTaskResponse
    : public CFLUrlFormResponse<CFLFunVQDSTaskResponse, CFLFunVQDSTaskRequest::kOperation> {
public:
    int32_t m_nTaskId = 0;
    int32_t m_nRunState = 0;
    int32_t m_nTime = 0;
    static const CFLUrlForm kForm;
};

// Keeps text in held, cut at 2097151 characters and zero-terminated; the
// length kept.
int32_t CFLKeepVqdsDocument(const std::string& text, std::vector<char>& held);

extern const CFLPacketDescriptor CFLFunVQDSTaskDescriptor;
