#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"

// Bases for the body kinds that many client packets share. A packet class
// derives from the one of its body kind and adds its fields.

// A request whose body is a URL-form table: Derived holds the fields and a
// static CFLUrlForm kForm describing them.
template <class Derived, uint32_t Operation>
class CFLUrlFormRequest : public CFLMessageRequest {
public:
    CFLUrlFormRequest() { m_nOperation = Operation; }

    int32_t Encode() override { return EncodeUrlForm(Derived::kForm, static_cast<const Derived*>(this)); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(Derived::kForm, static_cast<Derived*>(this), bytes, length);
    }
};

// A request with a custom body that the class builds or reads with its own
// operations: Encode frames whatever the body and the content length hold,
// Decode reads the head and keeps the body (-2 while a body under 8192
// bytes is incomplete; a longer one arrives beside the packet).
class CFLFramedRequest : public CFLMessageRequest {
public:
    explicit CFLFramedRequest(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLFramedResponse : public CFLMessageResponse {
public:
    explicit CFLFramedResponse(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

// A request whose body is the single pair "useless". Decode reads it the way
// the peers write it: when the body holds "useless" anywhere, the text after
// its first "=" (at most 63 characters), trimmed, gives at most 3 characters
// of useless; any other body leaves useless as it was.
class CFLUselessRequest : public CFLMessageRequest {
public:
    explicit CFLUselessRequest(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

// A request without pairs: Content-Type 5 and a content length of 0.
class CFLNoPairRequest : public CFLMessageRequest {
public:
    explicit CFLNoPairRequest(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

// An answer without a body: the head alone with a content length of 0. A
// received body shorter than its Content-Length gives -1.
class CFLNoBodyResponse : public CFLMessageResponse {
public:
    explicit CFLNoBodyResponse(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};
