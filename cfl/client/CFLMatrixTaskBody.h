#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A task text with its length, kept zero-terminated, and the body built
// from it.
class CFLMatrixTaskBody {
public:
    // Replaces the task text by a copy of n bytes (none for null or 0).
    void SetData(const void* bytes, int32_t n);
    const char* GetData() const { return m_task.empty() ? nullptr : m_task.data(); }
    int32_t GetDataLen() const { return m_nTaskLength; }
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLen() const { return static_cast<int32_t>(m_built.size()); }
    // Keeps a received task text (up to its zero byte, at most length bytes).
    void TakeTask(const char* text, size_t length);

protected:
    void SetBuiltBody(const std::string& text) { m_built.assign(text.begin(), text.end()); }

private:
    std::vector<char> m_task;
    int32_t m_nTaskLength = 0;
    std::vector<char> m_built;
};
