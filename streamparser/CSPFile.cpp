/*
 * Implements file access over a stdio FILE, with one mutex held while the handle is used. That
 * mutex is not recursive, so no method may call another one while holding it. Calls without an
 * open file fail with false or 0.
 */
#include "streamparser/CSPFile.h"

#include <sys/stat.h>

CSPFile::~CSPFile()
{
    Close();
}

bool CSPFile::Open(const char* name, int mode)
{
    if (name == nullptr) {
        return false;
    }
    m_strName = name;
    CSFAutoMutexLock lock(m_mutex);
    // An earlier file is closed before the mode is checked, so a bad mode leaves the object
    // closed.
    if (m_pFile != nullptr) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    // 0 read, 1 write, 2 read and write, 3 append, 4 create for reading and writing.
    static const char* const kModes[] = {"rb", "wb", "r+b", "ab", "w+b"};
    if (mode < 0 || mode > 4) {
        return false;
    }
    m_pFile = std::fopen(name, kModes[mode]);
    return m_pFile != nullptr;
}

bool CSPFile::Close()
{
    m_strName.clear();
    CSFAutoMutexLock lock(m_mutex);
    if (m_pFile == nullptr) {
        return false;
    }
    std::fclose(m_pFile);
    m_pFile = nullptr;
    return true;
}

int CSPFile::Write(const void* buffer, int length)
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_pFile == nullptr || buffer == nullptr || length <= 0) {
        return 0;
    }
    // The count can fall short of `length`, for instance on a full disk.
    return static_cast<int>(std::fwrite(buffer, 1, static_cast<size_t>(length), m_pFile));
}

int CSPFile::Read(void* buffer, int length)
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_pFile == nullptr || buffer == nullptr || length <= 0) {
        return 0;
    }
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(length), m_pFile));
}

int64_t CSPFile::GetSize()
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_pFile == nullptr) {
        return 0;
    }
    // fstat sees only what has reached the system; without the flush, bytes just written could be
    // missing from the size.
    std::fflush(m_pFile);
    struct stat st {};
    if (fstat(fileno(m_pFile), &st) != 0) {
        return 0;
    }
    return static_cast<int64_t>(st.st_size);
}

bool CSPFile::Seek(int64_t offset, int whence)
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_pFile == nullptr) {
        return false;
    }
    // `whence` is 0 for the start, 1 for the current position and 2 for the end.
    static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (whence < 0 || whence > 2) {
        return false;
    }
    return fseeko(m_pFile, static_cast<off_t>(offset), kWhence[whence]) == 0;
}
