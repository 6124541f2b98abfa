#pragma once
// A file reader that runs a format's stream parser over the file in 1 MiB blocks.

#include <atomic>
#include <memory>
#include <vector>

#include "streamparser/CLogicData.h"
#include "streamparser/CSFMutex.h"
#include "streamparser/IFileAnalzyer.h"
#include "streamparser/ISPInterfaces.h"

class CFileParseBase : public IFileAnalzyer, public IFrameCallBack {
public:
    explicit CFileParseBase(IStreamAnalzyer* parser) : m_parser(parser) {}
    int Index(CSPSmartPtr* file, IIndexCallBack* sink) override;
    int IndexRange(CSPSmartPtr* file, IIndexCallBack* sink, int64_t start, int64_t length) override;
    int GetProgress(int* percent) override;
    int ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record) override;
    void Stop() override { m_bStop = true; }
    int OnFrame(const SP_FrameInfo* record) override;

protected:
    int Run(CSPSmartPtr* file, IIndexCallBack* sink, int64_t start, int64_t length);

    CLogicData m_data;
    CSPSmartPtr m_readFile;
    std::vector<uint8_t> m_frameCopy;
    std::unique_ptr<IStreamAnalzyer> m_parser;
    IIndexCallBack* m_pSink = nullptr;
    std::atomic<int64_t> m_nTotal{0};
    std::atomic<int64_t> m_nRead{0};
    int64_t m_nRangeStart = 0;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bDone{false};
    // Held around each parse and each frame read back: readers share the parser's state.
    CSFMutex m_parseMutex;
};
