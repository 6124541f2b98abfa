#pragma once

#include <cstdint>
#include <string>

// The 32 output flags of a matrix, one byte each of which only the lowest bit
// counts; on the wire the number "output" whose bit i is flag i.
struct CFLMatrixOutputFlags {
    uint8_t m_output[32] = {};

    uint32_t Pack() const;
    void Unpack(uint32_t mask);

    // The "output" pair of a field table over Packet, which derives this.
    template <class Packet>
    static int32_t Write(const void* packet, std::string& value)
    {
        value = std::to_string(static_cast<const Packet*>(packet)->Pack());
        return 0;
    }
    template <class Packet>
    static void Read(void* packet, const char* value, size_t length)
    {
        static_cast<Packet*>(packet)->Unpack(ParseMask(value, length));
    }

private:
    static uint32_t ParseMask(const char* value, size_t length);
};
