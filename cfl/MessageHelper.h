#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One interface over the body kinds a packet writes field by field: a packet
// makes a helper on the stack in Encode or Decode, calls the setters in wire
// order and Output once, or Parse once and then the getters in any order.
class MessageHelper {
public:
    virtual ~MessageHelper() = default;

    virtual int32_t Parse(const char* text) = 0;
    // Writes the body into buffer (size bytes with the terminating zero);
    // returns the characters written, or -1 when the body does not fit whole.
    virtual int32_t Output(char* buffer, size_t size) = 0;
    virtual int32_t GetInt(const char* name) = 0;
    virtual int64_t GetInt64(const char* name) = 0;
    virtual int32_t GetString(const char* name, char* buffer, size_t size) = 0;
    virtual std::string GetStdString(const char* name) = 0;
    virtual int32_t SetString(const char* name, const char* text) = 0;
    virtual int32_t SetInt64(const char* name, int64_t value) = 0;
    virtual int32_t SetUInt(const char* name, uint32_t value) = 0;
    virtual int32_t SetInt(const char* name, int32_t value) = 0;
    virtual int32_t AppendRaw(const char* text);
};
