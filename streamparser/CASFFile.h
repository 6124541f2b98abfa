#pragma once
// ASF files: the header's file and stream properties, the data packets' payloads joined into video
// frames by media object, one audio record per audio payload.

#include <map>
#include <memory>
#include <vector>

#include "streamparser/CASFDataObject.h"
#include "streamparser/CASFFramePrefixer.h"
#include "streamparser/CESParser.h"
#include "streamparser/CSFMutex.h"
#include "streamparser/IFileAnalzyer.h"
#include "streamparser/SPFormat.h"

// What is kept of the Header Object: the file and stream properties.
struct CASFHeaderObject {
    uint32_t packetSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t compression = 0;
    uint32_t videoStream = 0;
    uint32_t audioStream = 0;
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint16_t bitsPerSample = 0;
    std::vector<uint8_t> codecData;
};

class CASFFile : public IFileAnalzyer, public IASFDataObjectListener {
public:
    int Index(CSPSmartPtr* file, IIndexCallBack* sink) override;
    int IndexRange(CSPSmartPtr* /*file*/, IIndexCallBack* /*sink*/, int64_t /*start*/,
                   int64_t /*length*/) override
    {
        return SP_OK;
    }
    int GetProgress(int* percent) override;
    int ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record) override;
    void Stop() override { m_data.Stop(); }
    int OnPayload(const ASFPayloadInfo& payload) override;
    ~CASFFile() override;

private:
    void ParseHeader(const uint8_t* p, size_t n);
    int FlushVideoFrame();
    int ReadVideoFrame(int frameNumber, SP_FrameInfo* record, std::vector<uint8_t>* out);

    std::unique_ptr<CESParser> m_es;
    std::unique_ptr<CASFCursor> m_cursor;
    IIndexCallBack* m_pSink = nullptr;
    std::atomic<int64_t> m_nFileLength{1};
    std::atomic<int64_t> m_nPosition{0};
    bool m_bFirstObject = false;
    int m_nAudioSequence = 1;
    int m_nVideoSequence = 1;
    int m_nFrameRate = -1;
    int64_t m_nLastObject = -1;
    int m_nFrameNumber = 1;
    CSFMutex m_mutex;
    CSPSmartPtr m_reader;
    CASFHeaderObject m_header;
    CASFFramePrefixer m_prefixer{&m_header};
    CASFDataObject m_data;
    std::vector<uint8_t> m_indexBuffer;
    std::vector<uint8_t> m_readBuffer;
    std::map<int, std::vector<ASFPayloadInfo>> m_frames;
    std::map<int64_t, int> m_positions;
};

extern const SPFormat g_ASFFormat;
