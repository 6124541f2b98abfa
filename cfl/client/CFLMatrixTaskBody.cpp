#include "cfl/client/CFLMatrixTaskBody.h"

#include <cstring>

void CFLMatrixTaskBody::SetData(const void* bytes, int32_t n)
{
    m_task.clear();
    m_nTaskLength = 0;
    if (!bytes || n <= 0)
        return;
    const char* text = static_cast<const char*>(bytes);
    m_task.assign(text, text + n);
    m_task.push_back('\0');
    m_nTaskLength = n;
}

void CFLMatrixTaskBody::TakeTask(const char* text, size_t length)
{
    length = strnlen(text, length);
    m_task.assign(text, text + length);
    m_task.push_back('\0');
    m_nTaskLength = static_cast<int32_t>(length);
}
