#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <cstring>
#include "cfl/CFLMessage.h"
#include "wbl/str/DStr.h"

// Small helpers that several files of the server manager's modules share,
// one definition each instead of a copy per file.
namespace RWSdk {
namespace srvmdl {

inline bool InRange(int v, int first, int last)
{
    return v >= first && v <= last;
}

template <size_t N>
void Copy(char (&to)[N], const char* from)
{
    wbl::DStr::strcpy_x(to, N, from ? from : "");
}

// A text of known length, cut to the field as the above cuts it. The packets'
// texts hold no zero byte (their bodies are read up to the first), so the
// length ends them without a search.
template <size_t N>
void Copy(char (&to)[N], const std::string& from)
{
    const size_t n = from.size() < N - 1 ? from.size() : N - 1;
    memmove(to, from.data(), n);
    to[n] = '\0';
}

inline int ToInt(const std::string& text)
{
    return static_cast<int>(strtol(text.c_str(), nullptr, 10));
}

// The body handed in, else the packet's own; a missing text has length 0.
inline void BodyOf(CFLMessage* packet, const char* body, const char** text, int32_t* length)
{
    HTTPCommon& http = packet->Http();
    *text = body ? body : http.m_body;
    *length = body ? http.m_nContentLength : http.m_nBodyLength;
    if (!*text || *length < 0)
        *length = 0;
}

}  // namespace srvmdl
}  // namespace RWSdk
