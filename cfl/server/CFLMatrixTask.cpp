#include "cfl/server/CFLMatrixTask.h"

#include <cstring>

void CFLMatrixTask::SetTask(const char* text, int32_t length)
{
    m_task.clear();
    m_nTaskLength = 0;
    if (!text || length <= 0)
        return;
    m_task.assign(text, text + length);
    m_task.push_back('\0');
    m_nTaskLength = length;
}

void CFLMatrixTask::TakeTask(const char* value, size_t length)
{
    if (length > m_taskLimit)
        length = m_taskLimit;
    length = strnlen(value, length);
    m_task.assign(value, value + length);
    m_task.push_back('\0');
    m_nTaskLength = static_cast<int32_t>(length);
}

void CFLMatrixTask::KeepBody(const char* text, size_t length)
{
    m_built.assign(text, text + length);
    m_built.push_back('\0');
    m_nBuiltLength = static_cast<int32_t>(length);
}

void CFLMatrixTask::TaskText(std::string& value) const
{
    if (!m_task.empty())
        value.assign(m_task.data(), strnlen(m_task.data(), static_cast<size_t>(m_nTaskLength)));
}
