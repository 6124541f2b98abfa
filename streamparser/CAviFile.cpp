#include "streamparser/CAviFile.h"

#include <cstring>
#include <new>

#include "streamparser/CH264ESParser.h"
#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/SPFormat.h"
#include "streamparser/SPUtil.h"

namespace {

constexpr uint32_t kHasIndex = 0x10;
constexpr uint32_t kKeyFrame = 0x10;
constexpr int64_t kMaxHeaderList = 16 * 1024 * 1024;

}  // namespace

CAviFile::~CAviFile()
{
    if (m_reader) {
        m_reader->Close();
    }
}

bool CAviFile::ReadHeaders(IFileManipulate* f, int64_t* moviAt)
{
    uint8_t list[12];
    uint8_t avih[64];
    if (!f->Seek(12, 0) || f->Read(list, 12) != 12 || f->Read(avih, 64) != 64) {
        return false;
    }
    int64_t listLength = static_cast<int64_t>(SPReadLE32(list + 4)) + 8;
    // The header list must hold its own header and the main header, and fit the file.
    if (listLength < 76 || listLength > kMaxHeaderList || listLength > m_nFileLength) {
        return false;
    }
    std::vector<uint8_t> rest(static_cast<size_t>(listLength - 76), 0);
    if (!rest.empty()) {
        f->Read(rest.data(), static_cast<int>(rest.size()));
    }
    SPReadAviHeaders(avih, rest.data(), rest.size(), &m_headers);
    if (m_headers.videoEncoding == 1) {
        m_es.reset(new (std::nothrow) CMPEG4ESParser());
    } else if (m_headers.videoEncoding == 2) {
        m_es.reset(new (std::nothrow) CH264ESParser());
    }
    // The movi list after the header list.
    int64_t cursor = 12 + listLength;
    while (!m_bStop) {
        uint8_t h[12];
        if (!f->Seek(cursor, 0) || f->Read(h, 12) != 12) {
            return false;
        }
        if (SPReadBE32(h) == SPFourCC("LIST") && SPReadBE32(h + 8) == SPFourCC("movi")) {
            *moviAt = cursor;
            return true;
        }
        cursor += 8 + static_cast<int64_t>(SPReadLE32(h + 4));
        m_nCursor = cursor;
    }
    return false;
}

void CAviFile::BuildRecord(uint32_t chunkId, SP_FrameInfo* r)
{
    std::memset(r, 0, sizeof(*r));
    char a = static_cast<char>(chunkId >> 8);
    char b = static_cast<char>(chunkId);
    r->nStreamType = SP_STREAM_AVI;
    r->nVideoMode = 2;
    if (a == 'd' && (b == 'b' || b == 'c')) {
        r->nType = SP_FRAME_VIDEO;
        r->nFrameRate = m_headers.video.scale != 0
                            ? static_cast<int32_t>(m_headers.video.rate / m_headers.video.scale)
                            : 0;
        r->nEncodeType = m_headers.videoEncoding;
        r->nWidth = static_cast<int32_t>(m_headers.width);
        r->nHeight = static_cast<int32_t>(m_headers.height);
        r->nSequence = m_nVideoCounter++;
    } else if (a == 'w' && b == 'b') {
        r->nType = SP_FRAME_AUDIO;
        r->nFrameRate = m_headers.audio.scale != 0
                            ? static_cast<int32_t>(m_headers.audio.rate / m_headers.audio.scale)
                            : 0;
        r->nEncodeType = m_headers.audioEncoding;
        r->nSampleRate = static_cast<int32_t>(m_headers.samplesPerSec);
        r->nChannels = m_headers.channels;
        uint64_t bits = static_cast<uint64_t>(m_headers.audio.sampleSize) * 8;
        r->nBitsPerSample = bits >= 64 ? 16 : static_cast<int32_t>(bits);
        r->nSequence = m_nAudioCounter++;
    }
}

int CAviFile::ReadChunk(int64_t at, SP_FrameInfo* record, std::vector<uint8_t>* buffer)
{
    CSFAutoMutexLock lock(m_readerMutex);
    if (!m_reader) {
        return SP_ERR_NO_MEMORY;
    }
    try {
        buffer->assign(static_cast<size_t>(record->nFrameLength), 0);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    if (!m_reader->Seek(at, 0) ||
        m_reader->Read(buffer->data(), record->nFrameLength) != record->nFrameLength) {
        return SP_ERR_FILE_READ;
    }
    record->pFrame = buffer->data();
    record->pPayload = buffer->data() + 8;
    return SP_OK;
}

int CAviFile::IndexMode(IFileManipulate* f, int64_t moviAt, IIndexCallBack* sink)
{
    uint8_t h[12];
    if (!f->Seek(moviAt, 0) || f->Read(h, 12) != 12) {
        return SP_OK;
    }
    int64_t base = moviAt + 8;
    int64_t idx = moviAt + 8 + SPReadLE32(h + 4);
    uint8_t ih[8];
    if (!f->Seek(idx, 0) || f->Read(ih, 8) != 8) {
        return SP_OK;
    }
    m_nIndexLength = SPReadLE32(ih + 4);
    m_nIndexDone = 0;
    if (m_nIndexLength == 0) {
        return SP_OK;
    }
    bool first = true;
    bool relative = true;
    int64_t cursor = idx + 8;
    while (!m_bStop && m_nIndexDone < m_nIndexLength) {
        uint8_t e[16];
        if (!f->Seek(cursor, 0) || f->Read(e, 16) != 16) {
            break;
        }
        cursor += 16;
        uint32_t id = SPReadBE32(e);
        uint32_t flags = SPReadLE32(e + 4);
        int64_t offset = SPReadLE32(e + 8);
        uint32_t length = SPReadLE32(e + 12);
        if (first) {
            relative = offset <= base;
            first = false;
        }
        int64_t at = relative ? offset + base : offset;
        m_nIndexDone += 16;
        // An entry that places its chunk outside the file, or beyond any sane size, is not delivered.
        if (length > static_cast<uint32_t>(kSPMaxFrameLength) || at < 0 ||
            at + 8 + static_cast<int64_t>(length) > m_nFileLength) {
            continue;
        }
        SP_IndexEntry entry;
        std::memset(&entry, 0, sizeof(entry));
        entry.nFrameOffset = at;
        entry.nPayloadOffset = at + 8;
        SP_FrameInfo record;
        BuildRecord(id, &record);
        record.nPayloadLength = static_cast<int32_t>(length);
        record.nFrameLength = static_cast<int32_t>(length) + 8;
        if (record.nType == SP_FRAME_VIDEO) {
            record.nSubType = (flags & kKeyFrame) ? SP_VIDEO_I : SP_VIDEO_P;
        }
        int rc = ReadChunk(at, &record, &m_indexBuffer);
        if (rc == SP_ERR_NO_MEMORY) {
            return rc;
        }
        if (rc == SP_OK && sink != nullptr) {
            sink->AddIndex(&entry, &record);
        }
    }
    return SP_OK;
}

int CAviFile::ScanMode(IFileManipulate* f, int64_t moviAt, IIndexCallBack* sink)
{
    uint8_t h[12];
    if (!f->Seek(moviAt, 0) || f->Read(h, 12) != 12) {
        return SP_OK;
    }
    int64_t content = static_cast<int64_t>(SPReadLE32(h + 4)) - 4;
    int64_t consumed = 0;
    int64_t cursor = moviAt + 12;
    while (!m_bStop && consumed < content) {
        uint8_t c[8];
        if (!f->Seek(cursor, 0) || f->Read(c, 8) != 8) {
            break;
        }
        cursor += 8;
        uint32_t id = SPReadBE32(c);
        uint32_t size = SPReadLE32(c + 4);
        int64_t padded = (static_cast<int64_t>(size) + 1) & ~1LL;
        if (size > static_cast<uint32_t>(kSPMaxFrameLength) ||
            cursor + static_cast<int64_t>(size) > m_nFileLength) {
            break;
        }
        SP_IndexEntry entry;
        std::memset(&entry, 0, sizeof(entry));
        entry.nPayloadOffset = cursor;
        entry.nFrameOffset = cursor - 8;
        SP_FrameInfo record;
        BuildRecord(id, &record);
        record.nPayloadLength = static_cast<int32_t>(size);
        record.nFrameLength = static_cast<int32_t>(size) + 8;
        int rc = ReadChunk(cursor - 8, &record, &m_indexBuffer);
        if (rc != SP_OK) {
            return rc == SP_ERR_NO_MEMORY ? rc : SP_OK;
        }
        if (record.nType == SP_FRAME_VIDEO &&
            (m_headers.videoEncoding == 1 || m_headers.videoEncoding == 2) && m_es) {
            record.nSubType = m_es->GetFrameType(record.pPayload, record.nPayloadLength);
        }
        if (sink != nullptr) {
            sink->AddIndex(&entry, &record);
        }
        cursor += padded;
        m_nCursor = cursor;
        consumed += padded + 8;
    }
    m_nCursor = m_nFileLength.load();
    return SP_OK;
}

int CAviFile::Index(CSPSmartPtr* file, IIndexCallBack* sink)
{
    if (file == nullptr || !*file) {
        return SP_ERR_NULL_PARAM;
    }
    IFileManipulate* f = file->get();
    m_nFileLength = f->GetSize();
    m_nCursor = 0;
    {
        CSFAutoMutexLock lock(m_readerMutex);
        m_reader = SPMakeFile(f->GetName(), 0);
    }
    int64_t moviAt = 0;
    if (!ReadHeaders(f, &moviAt)) {
        return -1;
    }
    m_bIndexMode = (m_headers.flags & kHasIndex) != 0;
    return m_bIndexMode ? IndexMode(f, moviAt, sink) : ScanMode(f, moviAt, sink);
}

int CAviFile::GetProgress(int* percent)
{
    if (percent == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    if (m_bIndexMode) {
        int64_t length = m_nIndexLength;
        if (length == 0) {
            return SP_ERR_FILE_SIZE;
        }
        *percent = static_cast<int>(m_nIndexDone * 100 / length);
        return SP_OK;
    }
    int64_t length = m_nFileLength;
    int64_t cursor = m_nCursor;
    if (length != 0 && cursor >= 0) {
        *percent = static_cast<int>(cursor * 100 / length);
    }
    return SP_OK;
}

int CAviFile::ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record)
{
    if (entry == nullptr || record == nullptr || record->nFrameLength < 8 ||
        record->nFrameLength > kSPMaxFrameLength + 8) {
        return SP_ERR_NULL_PARAM;
    }
    return ReadChunk(entry->nFrameOffset, record, &m_readBuffer) == SP_OK ? SP_OK : SP_ERR_NO_MEMORY;
}

IFileAnalzyer* MakeAviFile(int /*option*/)
{
    return new (std::nothrow) CAviFile();
}
