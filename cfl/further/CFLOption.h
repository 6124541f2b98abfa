#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLOptionBody.h"

// What both directions of an option packet hold: the option record and,
// once EncodeToBuffer ran or a document was too long for the body, the
// option text that travels after the head.
class CFLOptionCarrier {
public:
    CFLOptionBody& Option() { return m_option; }
    const CFLOptionBody& Option() const { return m_option; }
    const std::string& GetOptionName() const { return m_option.GetName(); }
    void SetOptionName(const std::string& name) { m_option.SetName(name); }
    std::string GetParam(const std::string& name) const { return m_option.GetParam(name); }
    int32_t SetParam(const std::string& name, const std::string& value)
    {
        return m_option.SetParam(name, value);
    }

    // -1 for an absent or empty text, else reads it into the record; 0.
    int32_t DecodeFromText(const char* text);
    // The option text and its length; null and 0 while none is held.
    const char* GetOptionText() const { return m_pOptionText.get(); }
    int32_t GetOptionTextLength() const { return m_nOptionTextLength; }

protected:
    // Makes the option text from the record (no declaration) and announces
    // it as the body: Content-Length its length, Content-Type 1.
    int32_t MakeOptionText(HTTPCommon& http);
    // The record into the body, Content-Type 1; a document of 8192
    // characters or more becomes the option text and is announced whole.
    void WriteOption(HTTPCommon& http);
    // The sender's option text, when held, announced as the body.
    void AnnounceOptionText(HTTPCommon& http) const;
    void ReadOption(const HTTPCommon& http);

    CFLOptionBody m_option;
    std::unique_ptr<char[]> m_pOptionText;
    int32_t m_nOptionTextLength = 0;
};

// Operation 2023: a named option with its parameters, both ways.
class CFLOptionRequest : public CFLMessageRequest, public CFLOptionCarrier {
public:
    static constexpr uint32_t kOperation = 2023;
    static constexpr const char* kName = "cuOption";

    CFLOptionRequest() { m_nOperation = kOperation; }

    // Builds the option text; the sender sends it after the head.
    int32_t EncodeToBuffer() { return MakeOptionText(*this); }
    int32_t Encode() override;
    // -1 also while a body under 8192 bytes is missing bytes.
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLOptionResponse : public CFLMessageResponse, public CFLOptionCarrier {
public:
    CFLOptionResponse() { m_nOperation = CFLOptionRequest::kOperation; }

    int32_t EncodeToBuffer() { return MakeOptionText(*this); }
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is missing bytes.
    int32_t Decode(const char* bytes, int32_t length) override;
};

extern const CFLPacketDescriptor CFLOptionDescriptor;
