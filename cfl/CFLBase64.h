#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Base64 of binary packet fields and packed JSON bodies: the RFC 4648
// alphabet with "-" in place of "/" for the value 63, "=" padding.

std::string CFLBase64Encode(const void* bytes, size_t count);
std::string CFLBase64EncodeString(const std::string& text);

// Decodes into out, which holds at least text.size() / 4 * 3 bytes. A text
// whose length is not a multiple of 4 gives 0 and writes nothing. "=" counts
// as 0 and any character outside the alphabet as its own 8-bit code. Returns
// the data bytes: length / 4 * 3, less one per "=" among the last two.
int32_t CFLBase64Decode(const std::string& text, unsigned char* out);
// The same over length bytes of text, into out of capacity bytes; -1 (and
// nothing written) when capacity is below length / 4 * 3.
int32_t CFLBase64Decode(const char* text, size_t length, unsigned char* out, size_t capacity);
std::string CFLBase64DecodeString(const std::string& text);
