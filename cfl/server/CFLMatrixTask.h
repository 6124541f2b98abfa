#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The task text of a matrix command with its length, kept zero-terminated,
// and the body text built around it. Both belong to the packet.
class CFLMatrixTask {
public:
    // Replaces the task by a copy of length bytes; none for null text or a
    // length of 0.
    void SetTask(const char* text, int32_t length);
    const char* GetTask() const { return m_task.empty() ? nullptr : m_task.data(); }
    int32_t GetTaskLength() const { return m_nTaskLength; }
    // Null before the first build.
    const char* GetBody() const { return m_built.empty() ? nullptr : m_built.data(); }
    int32_t GetBodyLength() const { return m_nBuiltLength; }

    // The "task" pair of a field table over Packet, which derives this.
    template <class Packet>
    static int32_t WriteTask(const void* packet, std::string& value)
    {
        static_cast<const CFLMatrixTask*>(static_cast<const Packet*>(packet))->TaskText(value);
        return 0;
    }
    template <class Packet>
    static void ReadTask(void* packet, const char* value, size_t length)
    {
        static_cast<CFLMatrixTask*>(static_cast<Packet*>(packet))->TakeTask(value, length);
    }

protected:
    ~CFLMatrixTask() = default;

    // Keeps a received task: at most limit bytes of value, up to a zero byte.
    void TakeTask(const char* value, size_t length);
    void SetTaskLimit(size_t limit) { m_taskLimit = limit; }
    void KeepBody(const char* text, size_t length);
    // True when a length is set without a task text.
    bool TaskMissing() const { return m_nTaskLength != 0 && m_task.empty(); }

private:
    void TaskText(std::string& value) const;

    std::vector<char> m_task;
    int32_t m_nTaskLength = 0;
    std::vector<char> m_built;
    int32_t m_nBuiltLength = 0;
    size_t m_taskLimit = SIZE_MAX;
};
