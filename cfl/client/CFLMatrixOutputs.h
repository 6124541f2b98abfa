#pragma once

#include <cstddef>
#include <cstdint>

// The 32 outputs of a matrix, one flag byte (0 or 1) each; on the wire the
// number "output" whose bit i is flag i.
struct CFLMatrixOutputs {
    // Numbers of the hand-read matrix bodies are read from at most 32
    // characters.
    static constexpr size_t kNumberLimit = 32;

    uint8_t m_output[32] = {};

    uint32_t GetOutputMask() const;
    void SetOutputMask(uint32_t mask);
};
