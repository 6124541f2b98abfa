#pragma once

#include <cstdint>

// Results of the parsers that take bytes and a length. A result above 0 is the
// number of bytes the message used; the others say why nothing was used.
enum AX_ParseResult : int32_t {
    // The bytes are not a message of this kind (or break its framing).
    AX_PARSE_ERROR = -1,
    // A CFL packet's head is there but its body has not fully arrived.
    AX_PARSE_INCOMPLETE = -2,
    // The text message's head (up to its blank line) has not fully arrived.
    AX_PARSE_HEAD_INCOMPLETE = -100,
};

// True when a parse result counts bytes used.
constexpr bool AX_ParseConsumed(int32_t result)
{
    return result > 0;
}
