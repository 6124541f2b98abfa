#include "cfl/client/CFLMatrixOutputs.h"

uint32_t CFLMatrixOutputs::GetOutputMask() const
{
    uint32_t mask = 0;
    for (uint32_t i = 0; i < 32; ++i) {
        if (m_output[i])
            mask |= 1u << i;
    }
    return mask;
}

void CFLMatrixOutputs::SetOutputMask(uint32_t mask)
{
    for (uint32_t i = 0; i < 32; ++i)
        m_output[i] = (mask >> i) & 1u;
}
