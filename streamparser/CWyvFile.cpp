#include "streamparser/CWyvFile.h"

#include <chrono>
#include <thread>

#include "streamparser/CWyvAdapter.h"

namespace {
// A service that keeps answering "nothing yet" gives up after about five seconds.
constexpr int kMaxEmptyReads = 5000;
}  // namespace

CWyvFile::~CWyvFile()
{
    Close();
}

bool CWyvFile::FileValid() const
{
    const WyvFunctions* f = CWyvAdapter::Instance().Functions();
    return f != nullptr && m_nFile != 0 && f->isFileHandleValid(m_nFile) == 1;
}

bool CWyvFile::Open(const char* name, int mode)
{
    const WyvFunctions* f = CWyvAdapter::Instance().Functions();
    if (f == nullptr || name == nullptr || mode != 0 || f->isHandleValid(m_nFileSystem) == 0) {
        return false;
    }
    Close();
    m_strName = name;
    WyvUrl url;
    CWyvAdapter::ParseUrl(m_strName, &url);
    m_nFile = f->openFile(m_nFileSystem, url.path.c_str(), 1);
    return f->isFileHandleValid(m_nFile) == 1;
}

bool CWyvFile::Close()
{
    const WyvFunctions* f = CWyvAdapter::Instance().Functions();
    if (FileValid()) {
        f->closeFile(m_nFile);
    }
    m_nFile = 0;
    return true;
}

int CWyvFile::Read(void* buffer, int length)
{
    if (!FileValid() || buffer == nullptr || length <= 0) {
        return 0;
    }
    const WyvFunctions* f = CWyvAdapter::Instance().Functions();
    auto* out = static_cast<char*>(buffer);
    int got = 0;
    int empty = 0;
    while (got < length) {
        int n = f->read(m_nFile, out + got, length - got);
        if (n == 0) {
            if (++empty >= kMaxEmptyReads) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (n == -1) {
            Close();
            break;
        }
        if (n < 0 || n > length - got) {
            break;
        }
        got += n;
        empty = 0;
    }
    return got;
}

int64_t CWyvFile::GetSize()
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_nSize >= 0) {
        return m_nSize;
    }
    if (!FileValid()) {
        return -1;
    }
    const WyvFunctions* f = CWyvAdapter::Instance().Functions();
    int64_t position = f->tell(m_nFile);
    f->seek(m_nFile, 0, 2);
    m_nSize = f->tell(m_nFile);
    f->seek(m_nFile, position, 0);
    return m_nSize;
}

bool CWyvFile::Seek(int64_t offset, int whence)
{
    if (!FileValid()) {
        return false;
    }
    return CWyvAdapter::Instance().Functions()->seek(m_nFile, offset, whence) == 1;
}
