/*
 * Gives file tests a path in a directory of their own, and a way to wait for indexing to end. The
 * watcher's callback collects entries and records under a mutex, and the test blocks in WaitDone
 * before it relies on them.
 */
#pragma once
// Temporary files and a watcher of the indexing callback.

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "streamparser/SPInterface.h"

class TempFile {
public:
    explicit TempFile(const std::string& name)
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char dir[] = "/tmp/sptestXXXXXX";
        m_dir = mkdtemp(dir);
        m_path = m_dir + "/" + name;
    }
    ~TempFile()
    {
        std::remove(m_path.c_str());
        // rmdir removes only an empty directory, so the file has to go first.
        rmdir(m_dir.c_str());
    }
    void Write(const std::vector<std::vector<uint8_t>>& parts) const
    {
        std::FILE* f = std::fopen(m_path.c_str(), "wb");
        for (const auto& p : parts) {
            std::fwrite(p.data(), 1, p.size(), f);
        }
        std::fclose(f);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_dir;
    std::string m_path;
};

class IndexWatcher {
public:
    static int Callback(void* /*analyzer*/, const SP_FrameInfo* record, const SP_IndexEntry* entry,
                        int percent, void* user)
    {
        auto* self = static_cast<IndexWatcher*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        // A call with both pointers null marks the end of indexing. Other calls must bring both,
        // as each is dereferenced; pushing them together keeps the two lists in step.
        if (record == nullptr && entry == nullptr) {
            self->m_bDone = true;
            self->m_nFinalPercent = percent;
            self->m_cv.notify_all();
        } else {
            self->m_entries.push_back(*entry);
            self->m_records.push_back(*record);
        }
        return 0;
    }
    bool WaitDone()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate also covers an end that came before the wait began. The result is false
        // after 120 seconds without an end, or when the final percentage is not 100.
        return m_cv.wait_for(lock, std::chrono::seconds(120), [this] { return m_bDone; }) &&
               m_nFinalPercent == 100;
    }
    std::vector<SP_IndexEntry> Entries()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    std::vector<SP_FrameInfo> Records()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bDone = false;
    int m_nFinalPercent = -1;
    std::vector<SP_IndexEntry> m_entries;
    std::vector<SP_FrameInfo> m_records;
};
