#pragma once

#include <string>

#include "wbl/doc/Json.h"

namespace RWSdk {

// The member name of value, or a null value when value is not an object.
// The JSON library's own lookup throws for arrays, numbers and texts, and a
// server may send any of them where an object belongs.
inline const wbl::Json::Value& JsonMember(const wbl::Json::Value& value, const char* name)
{
    static const wbl::Json::Value kNull;
    return value.isObject() ? value[name] : kNull;
}

// A text, number or true/false as text; empty for arrays and objects, which
// the library's own conversion throws for.
inline std::string JsonText(const wbl::Json::Value& value)
{
    return value.isArray() || value.isObject() ? std::string() : value.asString();
}

}  // namespace RWSdk
