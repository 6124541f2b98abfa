#include "streamparser/CASFFile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "streamparser/CH264ESParser.h"
#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/SPUtil.h"

namespace {

const uint8_t kHeaderObject[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                   0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const uint8_t kFileProperties[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                     0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const uint8_t kStreamProperties[16] = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                       0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const uint8_t kVideoMedia[16] = {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11,
                                 0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
const uint8_t kAudioMedia[16] = {0x40, 0x9E, 0x69, 0xF8, 0x4D, 0x5B, 0xCF, 0x11,
                                 0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
constexpr uint64_t kMaxHeader = 64 * 1024 * 1024;

bool Is(const uint8_t* p, const uint8_t* guid)
{
    return std::memcmp(p, guid, 16) == 0;
}

}  // namespace

CASFFile::~CASFFile()
{
    if (m_reader) {
        m_reader->Close();
    }
}

void CASFFile::ParseHeader(const uint8_t* p, size_t n)
{
    if (n < 30 || !Is(p, kHeaderObject)) {
        return;
    }
    size_t at = 30;
    while (at + 24 <= n) {
        const uint8_t* o = p + at;
        uint64_t size = SPReadLE64(o + 16);
        // A sub-object that would not move the walk on, or runs past the header, ends it.
        if (size < 24 || size > n - at) {
            break;
        }
        if (Is(o, kFileProperties) && size >= 104) {
            m_header.packetSize = SPReadLE32(o + 92);
        } else if (Is(o, kStreamProperties) && size >= 78) {
            uint32_t typeLength = SPReadLE32(o + 64);
            uint32_t ecLength = SPReadLE32(o + 68);
            uint32_t stream = SPReadLE16(o + 72) & 0x7F;
            const uint8_t* t = o + 78;
            uint64_t room = size - 78;
            if (Is(o + 24, kVideoMedia) && typeLength >= 51 && room >= 51) {
                m_header.videoStream = stream;
                const uint8_t* bih = t + 11;
                m_header.width = static_cast<int32_t>(SPReadLE32(bih + 4));
                m_header.height = static_cast<int32_t>(SPReadLE32(bih + 8));
                m_header.compression = SPReadBE32(bih + 16);
                int64_t codecLength = static_cast<int64_t>(size) - ecLength - 129;
                if (codecLength > 0 && m_header.codecData.empty() &&
                    static_cast<uint64_t>(codecLength) <= room - 51) {
                    m_header.codecData.assign(t + 51, t + 51 + codecLength);
                }
            } else if (Is(o + 24, kAudioMedia) && typeLength >= 16 && room >= 16) {
                m_header.audioStream = stream;
                m_header.formatTag = SPReadLE16(t);
                m_header.channels = SPReadLE16(t + 2);
                m_header.samplesPerSec = SPReadLE32(t + 4);
                m_header.bitsPerSample = SPReadLE16(t + 14);
            }
        }
        at += static_cast<size_t>(size);
    }
}

int CASFFile::Index(CSPSmartPtr* file, IIndexCallBack* sink)
{
    if (file == nullptr || !*file) {
        return SP_ERR_NULL_PARAM;
    }
    IFileManipulate* f = file->get();
    m_pSink = sink;
    m_nFileLength = f->GetSize();
    {
        CSFAutoMutexLock lock(m_mutex);
        m_reader = SPMakeFile(f->GetName(), 0);
    }
    if (!m_cursor) {
        m_cursor.reset(new (std::nothrow) CASFCursor(f));
        if (!m_cursor) {
            return SP_ERR_NO_MEMORY;
        }
    }
    uint8_t head[30];
    m_cursor->ReadBytes(head, 30);
    m_cursor->Skip(-30);
    uint64_t size = SPReadLE64(head + 16);
    if (size < 30 || size > kMaxHeader || static_cast<int64_t>(size) > m_nFileLength) {
        return SP_ERR_FILE_FORMAT;
    }
    std::vector<uint8_t> header;
    try {
        header.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    m_cursor->ReadBytes(header.data(), static_cast<int>(size));
    ParseHeader(header.data(), header.size());
    m_data.SetListener(this);
    int rc = m_data.ParseDataObject(m_cursor.get(), m_header.packetSize);
    if (rc == SP_OK) {
        FlushVideoFrame();
    }
    // Progress reaches 100 only once the last frame is in the index.
    m_nPosition = m_cursor->Position();
    return rc;
}

int CASFFile::OnPayload(const ASFPayloadInfo& p)
{
    m_nPosition = std::min(m_cursor->Position(), m_nFileLength.load() - 1);
    if (p.streamNumber == m_header.audioStream) {
        SP_FrameInfo record;
        std::memset(&record, 0, sizeof(record));
        record.nType = SP_FRAME_AUDIO;
        record.nSequence = m_nAudioSequence++;
        record.nPayloadLength = record.nFrameLength = static_cast<int32_t>(p.payloadLength);
        record.nSampleRate = static_cast<int32_t>(m_header.samplesPerSec);
        record.nBitsPerSample = m_header.bitsPerSample != 0 ? m_header.bitsPerSample : 16;
        record.nChannels = m_header.channels;
        record.nEncodeType = SPWaveTagEncoding(m_header.formatTag);
        if (p.payloadLength > static_cast<uint32_t>(kSPMaxFrameLength)) {
            return SP_OK;
        }
        {
            CSFAutoMutexLock lock(m_mutex);
            m_indexBuffer.assign(p.payloadLength, 0);
            if (m_reader->Seek(static_cast<int64_t>(p.position), 0)) {
                m_reader->Read(m_indexBuffer.data(), static_cast<int>(p.payloadLength));
            }
            record.pFrame = record.pPayload = m_indexBuffer.data();
        }
        SP_IndexEntry entry;
        std::memset(&entry, 0, sizeof(entry));
        entry.nPayloadOffset = entry.nFrameOffset = static_cast<int64_t>(p.position);
        if (m_pSink != nullptr) {
            m_pSink->AddIndex(&entry, &record);
        }
        return SP_OK;
    }
    bool change = false;
    if (m_nLastObject == -1) {
        m_bFirstObject = true;
        change = true;
    } else if (static_cast<int64_t>(p.mediaObjectNumber) != m_nLastObject) {
        change = true;
    }
    if (change) {
        m_nLastObject = p.mediaObjectNumber;
        {
            CSFAutoMutexLock lock(m_mutex);
            auto it = m_frames.find(m_nFrameNumber);
            if (it != m_frames.end() && !it->second.empty() &&
                p.presentationTime != it->second[0].presentationTime) {
                uint32_t diff = p.presentationTime - it->second[0].presentationTime;
                m_nFrameRate = static_cast<int>(1000.0 / diff + 0.5);
            }
        }
        FlushVideoFrame();
    }
    CSFAutoMutexLock lock(m_mutex);
    auto& list = m_frames[m_nFrameNumber];
    // A media object that never ends is not joined without bound.
    uint64_t total = p.payloadLength;
    for (const auto& q : list) {
        total += q.payloadLength;
    }
    if (total <= static_cast<uint64_t>(kSPMaxFrameLength)) {
        list.push_back(p);
    }
    return SP_OK;
}

int CASFFile::FlushVideoFrame()
{
    if (m_bFirstObject) {
        m_bFirstObject = false;
        return SP_OK;
    }
    ASFPayloadInfo first;
    {
        CSFAutoMutexLock lock(m_mutex);
        auto it = m_frames.find(m_nFrameNumber);
        if (it == m_frames.end() || it->second.empty()) {
            return SP_ERR_NULL_PARAM;
        }
        first = it->second[0];
        m_positions[static_cast<int64_t>(first.position)] = m_nFrameNumber;
    }
    SP_IndexEntry entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.nPayloadOffset = entry.nFrameOffset = static_cast<int64_t>(first.position);
    SP_FrameInfo record;
    std::memset(&record, 0, sizeof(record));
    if (first.streamNumber == m_header.videoStream) {
        record.nType = SP_FRAME_VIDEO;
        record.nSubType = first.keyFrame ? SP_VIDEO_I : SP_VIDEO_P;
        record.nWidth = m_header.width;
        record.nHeight = m_header.height;
        uint32_t c = m_header.compression;
        if (c == SPFourCC('X', '2', '6', '4') || c == SPFourCC('H', '2', '6', '4')) {
            record.nEncodeType = 4;
        } else if (c == SPFourCC('M', 'P', '4', 'S') || c == SPFourCC('m', '4', 's', '2') ||
                   c == SPFourCC('M', '4', 'S', '2')) {
            record.nEncodeType = 1;
        }
        if (!m_es) {
            if (record.nEncodeType == 4) {
                m_es.reset(new (std::nothrow) CH264ESParser());
            } else if (record.nEncodeType == 1) {
                m_es.reset(new (std::nothrow) CMPEG4ESParser());
            }
        }
        record.nStreamType = SP_STREAM_ASF_VIDEO;
        record.nSequence = m_nVideoSequence++;
        record.nVideoMode = 2;
        {
            CSFAutoMutexLock lock(m_mutex);
            int rc = ReadVideoFrame(m_nFrameNumber, &record, &m_indexBuffer);
            if (rc != SP_OK) {
                return rc;
            }
        }
        if (record.nSubType == SP_VIDEO_P) {
            record.nFrameRate = m_nFrameRate >= 0 ? m_nFrameRate : 25;
        } else if (m_nFrameRate >= 0) {
            record.nFrameRate = m_nFrameRate;
        } else if (m_es) {
            SP_FrameInfo scratch;
            std::memset(&scratch, 0, sizeof(scratch));
            m_es->ParseFrameInfo(record.pPayload, record.nPayloadLength, &scratch);
            record.nFrameRate = scratch.nFrameRate;
        }
    } else {
        record.nFrameRate = m_nFrameRate;
    }
    if (m_pSink != nullptr) {
        m_pSink->AddIndex(&entry, &record);
    }
    ++m_nFrameNumber;
    return SP_OK;
}

int CASFFile::ReadVideoFrame(int frameNumber, SP_FrameInfo* record, std::vector<uint8_t>* out)
{
    if (record->nType != SP_FRAME_VIDEO) {
        return SP_OK;
    }
    auto it = m_frames.find(frameNumber);
    out->clear();
    if (it != m_frames.end()) {
        for (const ASFPayloadInfo& p : it->second) {
            size_t at = out->size();
            try {
                out->resize(at + p.payloadLength);
            } catch (const std::bad_alloc&) {
                return SP_ERR_NO_MEMORY;
            }
            if (!m_reader->Seek(static_cast<int64_t>(p.position), 0) ||
                m_reader->Read(out->data() + at, static_cast<int>(p.payloadLength)) !=
                    static_cast<int>(p.payloadLength)) {
                out->resize(at);
            }
        }
    }
    record->nPayloadLength = record->nFrameLength = static_cast<int32_t>(out->size());
    m_prefixer.Prepare(out, record);
    record->pFrame = record->pPayload = out->data();
    return SP_OK;
}

int CASFFile::GetProgress(int* percent)
{
    if (percent == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    int64_t length = m_nFileLength;
    if (length != 0) {
        *percent = static_cast<int>(m_nPosition * 100 / length);
    }
    return SP_OK;
}

int CASFFile::ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record)
{
    if (entry == nullptr || record == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    CSFAutoMutexLock lock(m_mutex);
    if (record->nType == SP_FRAME_VIDEO) {
        auto it = m_positions.find(entry->nFrameOffset);
        int frame = it == m_positions.end() ? 0 : it->second;
        // The remembered parameter sets are not to be taken again from a read-back frame.
        return ReadVideoFrame(frame, record, &m_readBuffer);
    }
    if (record->nType == SP_FRAME_AUDIO) {
        if (record->nFrameLength < 0 || record->nFrameLength > kSPMaxFrameLength) {
            return SP_ERR_FILE_FORMAT;
        }
        m_readBuffer.assign(static_cast<size_t>(record->nFrameLength), 0);
        if (m_reader->Seek(entry->nFrameOffset, 0)) {
            m_reader->Read(m_readBuffer.data(), record->nFrameLength);
        }
        record->pFrame = record->pPayload = m_readBuffer.data();
    }
    return SP_OK;
}

namespace {
IFileAnalzyer* MakeAsfFile(int /*option*/)
{
    return new (std::nothrow) CASFFile();
}
}  // namespace

const SPFormat g_ASFFormat = {"ASF", SP_MATCH_KEY, 0xA1DCAB8C, nullptr, MakeAsfFile};
