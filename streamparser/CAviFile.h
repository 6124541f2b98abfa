#pragma once
// AVI 1.0 files: the header list, then one record per data chunk from idx1 or from a walk of the
// movi list. Chunks are handed out as stored, chunk header included.

#include <atomic>
#include <memory>
#include <vector>

#include "streamparser/CESParser.h"
#include "streamparser/CSFMutex.h"
#include "streamparser/IFileAnalzyer.h"
#include "streamparser/SPAviHeaders.h"
#include "streamparser/SPFormat.h"

class CAviFile : public IFileAnalzyer {
public:
    ~CAviFile() override;
    int Index(CSPSmartPtr* file, IIndexCallBack* sink) override;
    int IndexRange(CSPSmartPtr* /*file*/, IIndexCallBack* /*sink*/, int64_t /*start*/,
                   int64_t /*length*/) override
    {
        return SP_OK;
    }
    int GetProgress(int* percent) override;
    int ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record) override;
    void Stop() override { m_bStop = true; }

private:
    bool ReadHeaders(IFileManipulate* f, int64_t* moviAt);
    void BuildRecord(uint32_t chunkId, SP_FrameInfo* record);
    int ReadChunk(int64_t at, SP_FrameInfo* record, std::vector<uint8_t>* buffer);
    int IndexMode(IFileManipulate* f, int64_t moviAt, IIndexCallBack* sink);
    int ScanMode(IFileManipulate* f, int64_t moviAt, IIndexCallBack* sink);

    SPAviHeaders m_headers;
    int m_nVideoCounter = 1;
    int m_nAudioCounter = 1;
    std::atomic<int64_t> m_nFileLength{1};
    std::atomic<int64_t> m_nIndexDone{0};
    std::atomic<int64_t> m_nIndexLength{1};
    std::atomic<int64_t> m_nCursor{-1};
    bool m_bIndexMode = false;
    std::unique_ptr<CESParser> m_es;
    CSFMutex m_readerMutex;
    CSPSmartPtr m_reader;
    std::vector<uint8_t> m_indexBuffer;
    std::vector<uint8_t> m_readBuffer;
    std::atomic<bool> m_bStop{false};
};

IFileAnalzyer* MakeAviFile(int option);
