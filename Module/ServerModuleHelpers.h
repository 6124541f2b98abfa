#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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
// Up to 32 bytes by two overlapping moves: GCC expands a bounded memcpy of
// unknown length into rep movs, whose start costs more than a short text.
inline void CopyBytes(char* to, const char* from, size_t n)
{
    if (n >= 16 && n <= 32) {
        char head[16], tail[16];
        memcpy(head, from, 16);
        memcpy(tail, from + n - 16, 16);
        memcpy(to, head, 16);
        memcpy(to + n - 16, tail, 16);
    } else if (n >= 8 && n < 16) {
        uint64_t head, tail;
        memcpy(&head, from, 8);
        memcpy(&tail, from + n - 8, 8);
        memcpy(to, &head, 8);
        memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t head, tail;
        memcpy(&head, from, 4);
        memcpy(&tail, from + n - 4, 4);
        memcpy(to, &head, 4);
        memcpy(to + n - 4, &tail, 4);
    } else if (n > 32) {
        memcpy(to, from, n);
    } else {
        for (size_t i = 0; i < n; ++i)
            to[i] = from[i];
    }
}

template <size_t N>
void Copy(char (&to)[N], const std::string& from)
{
    const size_t n = from.size() < N - 1 ? from.size() : N - 1;
    CopyBytes(to, from.data(), n);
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
