#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"

// Items of a Params record: a text kept to kept bytes, a number that
// must have text (the document throws otherwise).
template <size_t N>
void CFLReadItemText(CXmlDocument& document, const char* name, char (&field)[N], size_t kept)
{
    std::string text = document.GetItem(name);
    size_t n = text.size() < kept ? text.size() : kept;
    memcpy(field, text.data(), n);
    field[n] = '\0';
}

inline int32_t CFLReadItemNumber(CXmlDocument& document, const char* name)
{
    return static_cast<int32_t>(document.GetItemUInt(name));
}
