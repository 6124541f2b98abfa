#pragma once

#include <cstdint>

#include <string>
#include "cfl/CFLMessage.h"

#include "cfl/CFLOptionBody.h"

// Packets whose body is the option document (Content-Type 1): Encode writes
// it into the body buffer (-1 when it does not fit: a longer document goes
// by the large-message path), Decode reads it with the length rule Check.
template <class Base, CFLBodyCheck Check>
class CFLOptionFormPacket : public Base {
public:
    const std::string& GetOptionName() const { return m_option.GetName(); }
    int32_t SetOptionName(const std::string& name)
    {
        m_option.SetName(name);
        return 0;
    }
    std::string GetParam(const std::string& name) const { return m_option.GetParam(name); }
    int32_t SetParam(const std::string& name, const std::string& value)
    {
        return m_option.SetParam(name, value);
    }
    void CopyParams(CFLOptionBody::Params& params) const { m_option.CopyParams(params); }
    CFLOptionBody& Option() { return m_option; }

    int32_t Encode() override
    {
        if constexpr (Base::kIsRequest)
            this->BuildRequestURI();
        int32_t length = 0;
        if (m_option.ToXml(this->m_body, sizeof(this->m_body), &length) < 0)
            return -1;
        this->m_nBodyLength = length;
        this->m_nContentLength = length;
        this->m_nContentType = HTTP_CONTENT_TEXT_XML;
        return this->SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = this->DecodeHead(bytes, length, Check);
        if (result >= 0)
            m_option.FromXml(this->m_body,
                             static_cast<size_t>(this->m_nBodyLength > 0 ? this->m_nBodyLength : 0));
        return result;
    }

protected:
    explicit CFLOptionFormPacket(uint32_t operation) { this->m_nOperation = operation; }

private:
    CFLOptionBody m_option;
};

// The bases above, with the direction they are.
class CFLOptionRequestBase : public CFLMessageRequest {
public:
    static constexpr bool kIsRequest = true;
};

class CFLOptionResponseBase : public CFLMessageResponse {
public:
    static constexpr bool kIsRequest = false;
};
