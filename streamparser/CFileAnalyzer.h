/*
 * Joins three roles in one object: the thread that indexes, the sink that the reader reports
 * frames to, and the queries callers make meanwhile. Frames reach m_index through AddIndex and are
 * looked up by position or, for reading their data, by file offset.
 */
#pragma once
// Opens a file, recognises its format and indexes its frames on a thread of its own.

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "streamparser/CSFMutex.h"
#include "streamparser/CSPThread.h"
#include "streamparser/IFileAnalzyer.h"
#include "streamparser/ISPInterfaces.h"

class CFileAnalyzer : public IIndexCallBack, public IGetError, public CSPThread {
public:
    CFileAnalyzer() = default;
    ~CFileAnalyzer() override;

    int Open(const char* fileName, SP_IndexCallback callback, void* user);
    void SetRange(int64_t start, int64_t length);
    int GetProgress(int* percent);
    int GetIndexInfo(int position, SP_IndexEntry* entry, SP_FrameInfo* record);
    int GetFrameCount(int typeMask, int* count);
    int GetIndexList(int typeMask, SP_IndexEntry* entries, SP_FrameInfo* records, int maxCount, int* count);
    int ReadFrameData(const SP_IndexEntry* entry, SP_FrameInfo* record);
    int GetLastError() const override { return m_nLastError.load(); }
    int AddIndex(const SP_IndexEntry* entry, const SP_FrameInfo* record) override;

    // Whether a record matches a frame-type mask of SP_GetFrameCount.
    static bool MatchesMask(const SP_FrameInfo& record, int typeMask);

private:
    int Recognise();
    void Run() override;

    // The stored record has null frame pointers, as the bytes are read again on demand.
    struct Node {
        SP_IndexEntry entry;
        SP_FrameInfo record;
    };

    SP_IndexCallback m_callback = nullptr;
    void* m_pUser = nullptr;
    CSPSmartPtr m_file;
    // A negative start stands for the whole file.
    int64_t m_nStart = -1;
    int64_t m_nLength = -1;
    std::atomic<int> m_nLastError{0};
    std::unique_ptr<IFileAnalzyer> m_reader;
    std::vector<Node> m_index;
    // Maps a frame's file offset to its position in m_index; nodes are only appended, so positions
    // stay valid.
    std::map<int64_t, size_t> m_offsets;
    CSFMutex m_mutex;
    // Set near the end of Run, after m_nLastError.
    std::atomic<bool> m_bFinished{false};
};
