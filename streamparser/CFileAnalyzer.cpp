/*
 * Runs the life of one file: Open recognises the format and starts the thread, Run lets the chosen
 * reader index the file, and the reader hands frames back through AddIndex. The index list and its
 * offset map are shared between that thread and the query methods, so both sides take m_mutex.
 * SetRange has to come before Open, since the thread reads the range once it runs.
 */
#include "streamparser/CFileAnalyzer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "streamparser/CSignatureRegistry.h"

namespace {
constexpr int kReadBlock = 1048576;
}  // namespace

CFileAnalyzer::~CFileAnalyzer()
{
    // Stop lets the reader's loop end early. Join must return before the file is closed and the
    // members go, because Run uses them until its last line.
    if (m_reader) {
        m_reader->Stop();
    }
    Join();
    if (m_file) {
        m_file->Close();
    }
    m_callback = nullptr;
    m_pUser = nullptr;
}

void CFileAnalyzer::SetRange(int64_t start, int64_t length)
{
    // A negative start indexes the whole file; a start of 0 or more with a length of 0 or less
    // indexes nothing and still ends with SP_OK.
    m_nStart = start;
    m_nLength = length;
}

int CFileAnalyzer::Open(const char* fileName, SP_IndexCallback callback, void* user)
{
    m_callback = callback;
    m_pUser = user;
    m_file = SPMakeFile(fileName, 0);
    if (!m_file) {
        m_nLastError = SP_ERR_FILE_OPEN;
        return SP_ERR_FILE_OPEN;
    }
    int rc = Recognise();
    if (rc == SP_OK && !m_reader) {
        rc = SP_ERR_STREAM_TYPE;
    }
    // Stored before the thread starts: the thread's own result must not be overwritten.
    m_nLastError = rc;
    if (rc == SP_OK) {
        if (!Start()) {
            rc = SP_ERR_CREATE_THREAD;
            m_nLastError = rc;
        }
    }
    return rc;
}

int CFileAnalyzer::Recognise()
{
    m_reader.reset();
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kReadBlock]);
    if (!buffer) {
        return SP_ERR_NO_MEMORY;
    }
    std::memset(buffer.get(), 0, kReadBlock);
    const int64_t size = m_file->GetSize();
    CSignatureRegistry detector(SP_DETECT_FILE, kReadBlock);
    int64_t done = 0;
    while (done < size) {
        // The first three bytes of the buffer carry the end of the previous block, zeros on the
        // first pass, so a signature split between two reads is still seen whole.
        int n = m_file->Read(buffer.get() + 3, kReadBlock - 3);
        if (n <= 0) {
            break;
        }
        done += n;
        IFileAnalzyer* reader = nullptr;
        if (detector.DetectBuffer(buffer.get(), n, &reader)) {
            // Detection has moved the file position, and a whole-file run in CFileParseBase reads
            // from wherever the file stands.
            m_file->Seek(0, 0);
            m_reader.reset(reader);
            return SP_OK;
        }
        // With n = 10 the buffer holds 13 bytes, and bytes 10 to 12 move to 0 to 2.
        std::memmove(buffer.get(), buffer.get() + n, 3);
    }
    return SP_ERR_STREAM_TYPE;
}

void CFileAnalyzer::Run()
{
    int rc = SP_OK;
    if (!m_reader) {
        rc = SP_ERR_STREAM_TYPE;
    } else if (m_nStart < 0) {
        rc = m_reader->Index(&m_file, this);
    } else if (m_nLength > 0) {
        rc = m_reader->IndexRange(&m_file, this, m_nStart, m_nLength);
    }
    m_file->Close();
    // The result is stored before the finished flag, so a caller that sees m_bFinished set also
    // finds the run's own error code.
    m_nLastError = rc;
    m_bFinished = true;
    // The closing call passes null for both record and entry, so a callback must check them.
    if (m_callback != nullptr) {
        m_callback(this, nullptr, nullptr, 100, m_pUser);
    }
}

int CFileAnalyzer::AddIndex(const SP_IndexEntry* entry, const SP_FrameInfo* record)
{
    if (entry == nullptr || record == nullptr || record->nCheckResult != SP_CHECK_OK) {
        return SP_OK;
    }
    int percent = 0;
    GetProgress(&percent);
    {
        // The lock covers only the list update; it is released before the callback, which may then
        // query the index itself.
        CSFAutoMutexLock lock(m_mutex);
        try {
            // The frame's bytes live in the reader's block only for this call; the index keeps no pointer to
            // them.
            Node node{*entry, *record};
            node.record.pFrame = nullptr;
            node.record.pPayload = nullptr;
            m_index.push_back(node);
            // Of two frames at the same offset, both stay in the list but the map points to the
            // later one.
            m_offsets[entry->nFrameOffset] = m_index.size() - 1;
        } catch (const std::bad_alloc&) {
            return SP_ERR_NO_MEMORY;
        }
    }
    if (m_callback != nullptr) {
        return m_callback(this, record, entry, percent, m_pUser);
    }
    return SP_OK;
}

int CFileAnalyzer::GetProgress(int* percent)
{
    if (percent == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    // Once indexing has ended, whatever the reader managed, callers polling for 100 see it.
    if (m_nLastError == SP_ERR_STREAM_TYPE || !m_reader || m_bFinished) {
        *percent = 100;
        return SP_OK;
    }
    return m_reader->GetProgress(percent);
}

int CFileAnalyzer::GetIndexInfo(int position, SP_IndexEntry* entry, SP_FrameInfo* record)
{
    CSFAutoMutexLock lock(m_mutex);
    if (m_index.empty()) {
        return SP_ERR_LIST_EMPTY;
    }
    if (position < 0 || static_cast<size_t>(position) >= m_index.size()) {
        m_nLastError = SP_ERR_INDEX_RANGE;
        return SP_ERR_INDEX_RANGE;
    }
    const Node& node = m_index[static_cast<size_t>(position)];
    if (entry != nullptr) {
        *entry = node.entry;
    }
    if (record != nullptr) {
        *record = node.record;
    }
    return SP_OK;
}

bool CFileAnalyzer::MatchesMask(const SP_FrameInfo& record, int typeMask)
{
    if (typeMask == -1) {
        return true;
    }
    if (record.nType == SP_FRAME_VIDEO) {
        return ((typeMask & 1) && record.nSubType == SP_VIDEO_I) ||
               ((typeMask & 2) && record.nSubType == SP_VIDEO_P) ||
               ((typeMask & 4) && record.nSubType == SP_VIDEO_B);
    }
    return ((typeMask & 8) && record.nType == SP_FRAME_AUDIO) ||
           ((typeMask & 16) && record.nType == SP_FRAME_DATA);
}

int CFileAnalyzer::GetFrameCount(int typeMask, int* count)
{
    if (count == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    CSFAutoMutexLock lock(m_mutex);
    *count = static_cast<int>(std::count_if(m_index.begin(), m_index.end(),
                                            [&](const Node& n) { return MatchesMask(n.record, typeMask); }));
    return SP_OK;
}

int CFileAnalyzer::GetIndexList(int typeMask, SP_IndexEntry* entries, SP_FrameInfo* records, int maxCount,
                                int* count)
{
    if (count == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    *count = 0;
    CSFAutoMutexLock lock(m_mutex);
    if (m_index.empty()) {
        return -1;
    }
    int copied = 0;
    for (const Node& node : m_index) {
        // The count returned is of entries copied, so 10 matches with a maxCount of 4 give 4;
        // GetFrameCount gives the full number.
        if (copied >= maxCount) {
            break;
        }
        if (!MatchesMask(node.record, typeMask)) {
            continue;
        }
        if (entries != nullptr) {
            entries[copied] = node.entry;
        }
        if (records != nullptr) {
            records[copied] = node.record;
        }
        ++copied;
    }
    *count = copied;
    return SP_OK;
}

int CFileAnalyzer::ReadFrameData(const SP_IndexEntry* entry, SP_FrameInfo* record)
{
    if (entry == nullptr || record == nullptr) {
        m_nLastError = SP_ERR_NULL_PARAM;
        return SP_ERR_NULL_PARAM;
    }
    {
        // The lookup goes by frame offset alone. The lock ends with this block, so the file read
        // below does not hold up AddIndex.
        CSFAutoMutexLock lock(m_mutex);
        auto it = m_offsets.find(entry->nFrameOffset);
        if (m_index.empty() || it == m_offsets.end()) {
            return -1;
        }
        *record = m_index[it->second].record;
    }
    if (!m_reader) {
        return -1;
    }
    // A failed read is reported, never handed out as a frame.
    return m_reader->ReadFrame(entry, record) == SP_OK ? SP_OK : SP_ERR_FILE_READ;
}
