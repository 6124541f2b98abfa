#pragma once

#include <cstddef>
#include <cstdint>

// Writes URL-form pairs straight into a packet's body, with no copy on the
// way, for bodies that carry passwords or digests (the packet wipes its own
// buffers afterwards).
//
// Appends "key=value" and, unless last, "&" to the zero-terminated text of
// body (capacity bytes) at *used. False, with nothing written, when the value
// holds "&", CR or LF, or the text would pass capacity - 1 characters.
bool CFLAppendPair(char* body, size_t capacity, size_t* used, const char* key, const char* value,
                   size_t length, bool last);
