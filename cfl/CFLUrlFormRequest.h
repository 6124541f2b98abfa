#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLUrlForm.h"

// A request whose body is a URL-form table: Derived names its operation
// (kOperation), holds the fields and a static CFLUrlForm kForm describing
// them.
template <class Derived>
class CFLUrlFormRequest : public CFLMessageRequest {
public:
    CFLUrlFormRequest() { m_nOperation = Derived::kOperation; }

    int32_t Encode() override { return EncodeUrlForm(Derived::kForm, static_cast<const Derived*>(this)); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(Derived::kForm, static_cast<Derived*>(this), bytes, length);
    }
};
