#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace kva_test {

// A text whose terminating zero is the last readable byte before a page that
// faults: a parser that reads past the end crashes the test, even inside a
// library the sanitizers do not see.
class GuardedText {
public:
    explicit GuardedText(const std::string& text)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t pages = (text.size() + 1 + page - 1) / page;
        m_size = (pages + 1) * page;
        void* memory = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            m_base = nullptr;
            return;
        }
        m_base = static_cast<char*>(memory);
        mprotect(m_base + pages * page, page, PROT_NONE);
        m_text = m_base + pages * page - text.size() - 1;
        memcpy(m_text, text.c_str(), text.size() + 1);
    }
    ~GuardedText()
    {
        if (m_base)
            munmap(m_base, m_size);
    }
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    // Null when no memory could be mapped.
    const char* c_str() const { return m_base ? m_text : nullptr; }

private:
    char* m_base = nullptr;
    char* m_text = nullptr;
    size_t m_size = 0;
};

}  // namespace kva_test
