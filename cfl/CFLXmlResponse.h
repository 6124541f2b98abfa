#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLXmlForm.h"

// Base of the answers whose body is an XML body of fields or the empty XML
// body (only "useless" holding the message's useless text).
class CFLXmlResponse : public CFLMessageResponse {
protected:
    // The whole Encode: the fields of object as an XML body, Content-Type 1;
    // -1 (nothing serialised) when the document does not fit the body.
    int32_t EncodeXmlFields(const CFLXmlForm& form, const void* object);
    // The whole Decode: the head (check says how a short body counts), then
    // the fields. The bytes consumed, or -1 for a bad head, a body that does
    // not parse, no "body" element or a missing required element.
    int32_t DecodeXmlFields(const CFLXmlForm& form, void* object, const char* bytes, int32_t length,
                            CFLBodyCheck check = CFL_BODY_WHOLE);
    int32_t EncodeEmptyXml();
    // A bad head, a body that does not parse, or no body element (or, when
    // required, no useless element) gives -1; check says how a short body
    // counts.
    int32_t DecodeEmptyXml(const char* bytes, int32_t length, CFLBodyCheck check = CFL_BODY_WHOLE,
                           bool requireUseless = true);
};

// An answer whose body is the XML fields of Derived::kForm.
template <class Derived, uint32_t Operation, CFLBodyCheck Check = CFL_BODY_WHOLE>
class CFLXmlFormResponse : public CFLXmlResponse {
public:
    CFLXmlFormResponse() { m_nOperation = Operation; }

    int32_t Encode() override { return EncodeXmlFields(Derived::kForm, static_cast<const Derived*>(this)); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeXmlFields(Derived::kForm, static_cast<Derived*>(this), bytes, length, Check);
    }
};

// An answer with the empty XML body.
class CFLEmptyXmlResponse : public CFLXmlResponse {
public:
    explicit CFLEmptyXmlResponse(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override { return EncodeEmptyXml(); }
    int32_t Decode(const char* bytes, int32_t length) override { return DecodeEmptyXml(bytes, length); }
};
