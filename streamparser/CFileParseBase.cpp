/*
 * Feeds a file block by block into a stream parser and turns the frames it reports into index
 * entries. Run appends each block to m_data and calls Parse, which reports to OnFrame; OnFrame
 * converts the position held by m_data into a file offset. ReadFrame can serve other threads
 * meanwhile through a second file object, with m_parseMutex keeping it apart from parsing.
 */
#include "streamparser/CFileParseBase.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
constexpr int kFileParseBaseReadBlock = 1048576;
}  // namespace

int CFileParseBase::Index(CSPSmartPtr* file, IIndexCallBack* sink)
{
    return Run(file, sink, -1, -1);
}

int CFileParseBase::IndexRange(CSPSmartPtr* file, IIndexCallBack* sink, int64_t start, int64_t length)
{
    return Run(file, sink, start, length);
}

int CFileParseBase::Run(CSPSmartPtr* file, IIndexCallBack* sink, int64_t start, int64_t length)
{
    if (file == nullptr || !*file || !m_parser) {
        return SP_ERR_NULL_PARAM;
    }
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kFileParseBaseReadBlock]);
    if (!buffer || m_data.Init() != SP_OK || m_parser->Init() != SP_OK) {
        return SP_ERR_NO_MEMORY;
    }
    m_pSink = sink;
    IFileManipulate* f = file->get();
    int64_t size = f->GetSize();
    bool ranged = start >= 0;
    m_nRangeStart = ranged ? start : 0;
    m_nTotal = ranged ? std::min(length, size) : size;
    {
        // Opened under the lock because ReadFrame tests it from another thread. A separate file
        // object keeps its seeks from moving f, which the loop below reads in sequence.
        CSFAutoMutexLock lock(m_parseMutex);
        m_readFile = SPMakeFile(f->GetName(), 0);
    }
    if (ranged) {
        f->Seek(start, 0);
    }
    int rc = SP_OK;
    int64_t left = ranged ? length : -1;
    while (!m_bStop) {
        int want = kFileParseBaseReadBlock;
        if (ranged) {
            if (left <= 0) {
                break;
            }
            want = static_cast<int>(std::min<int64_t>(left, kFileParseBaseReadBlock));
        }
        int n = f->Read(buffer.get(), want);
        if (n <= 0) {
            break;
        }
        if (m_data.Append(buffer.get(), n) != SP_OK) {
            rc = SP_ERR_NO_MEMORY;
            break;
        }
        {
            // Taken anew for each block, so a ReadFrame can get in between two blocks and need not
            // wait for the whole run.
            CSFAutoMutexLock lock(m_parseMutex);
            rc = m_parser->Parse(&m_data, this);
        }
        m_nRead += n;
        if (ranged) {
            left -= n;
        }
    }
    // A parser that ends a frame only at the next start code sees the last frame end.
    static const uint8_t kEnd[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (!m_bStop && m_data.Append(kEnd, 4) == SP_OK) {
        CSFAutoMutexLock lock(m_parseMutex);
        rc = m_parser->Parse(&m_data, this);
    }
    // Progress reads 100 percent afterwards, even when the run was stopped or ended early.
    m_nRead = m_nTotal.load();
    m_bDone = true;
    return rc;
}

int CFileParseBase::OnFrame(const SP_FrameInfo* record)
{
    SP_IndexEntry entry;
    std::memset(&entry, 0, sizeof(entry));
    m_data.GetFramePos(&entry.nPayloadOffset, &entry.nFrameOffset);
    // m_data counts from the first byte it was given: with a range starting at 1000, a frame at 24
    // is at 1024 in the file.
    entry.nPayloadOffset += m_nRangeStart;
    entry.nFrameOffset += m_nRangeStart;
    if (m_pSink != nullptr) {
        m_pSink->AddIndex(&entry, record);
    }
    return SP_OK;
}

int CFileParseBase::GetProgress(int* percent)
{
    if (percent == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    int64_t total = m_nTotal;
    *percent = total <= 0
                   ? 100
                   : static_cast<int>(static_cast<double>(m_nRead) * 100.0 / static_cast<double>(total));
    return SP_OK;
}

int CFileParseBase::ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record)
{
    CSFAutoMutexLock lock(m_parseMutex);
    if (entry == nullptr || record == nullptr || record->nFrameLength <= 0 || !m_readFile) {
        return SP_ERR_NULL_PARAM;
    }
    // A payload that starts 12 bytes into the frame gives a delta of 12; the check keeps pPayload
    // from pointing beyond the copy.
    int64_t delta = entry->nPayloadOffset - entry->nFrameOffset;
    if (delta < 0 || delta > record->nFrameLength) {
        return SP_ERR_FILE_FORMAT;
    }
    try {
        // The record's pointers refer to this buffer, which the next call overwrites.
        m_frameCopy.assign(static_cast<size_t>(record->nFrameLength), 0);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    if (!m_readFile->Seek(entry->nFrameOffset, 0) ||
        m_readFile->Read(m_frameCopy.data(), record->nFrameLength) != record->nFrameLength) {
        return SP_ERR_FILE_READ;
    }
    record->pFrame = m_frameCopy.data();
    record->pPayload = m_frameCopy.data() + delta;
    return SP_OK;
}
