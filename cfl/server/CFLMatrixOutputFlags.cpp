#include "cfl/server/CFLMatrixOutputFlags.h"

#include "cfl/CFLBodyText.h"

uint32_t CFLMatrixOutputFlags::Pack() const
{
    uint32_t mask = 0;
    for (uint32_t i = 0; i < 32; ++i)
        mask |= static_cast<uint32_t>(m_output[i] & 1u) << i;
    return mask;
}

void CFLMatrixOutputFlags::Unpack(uint32_t mask)
{
    for (uint32_t i = 0; i < 32; ++i)
        m_output[i] = static_cast<uint8_t>((mask >> i) & 1u);
}

uint32_t CFLMatrixOutputFlags::ParseMask(const char* value, size_t length)
{
    return CFLPairNumber(value, length);
}
