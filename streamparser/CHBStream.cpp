#include "streamparser/CHBStream.h"

#include <cstring>
#include <ctime>
#include <new>

#include "streamparser/SPUtil.h"

namespace {
constexpr uint32_t kCHBStreamVideo = 0x000001F2;
constexpr uint32_t kCHBStreamAudio = 0x000001F0;
constexpr int kPacket = 1040;
constexpr int kSlice = 1024;
const int kCHBStreamRates[10] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};
}  // namespace

CHBStream::CHBStream(int bufferSize) : m_nBufferSize(bufferSize)
{
    std::memset(&m_lastPacket, 0, sizeof(m_lastPacket));
}

int CHBStream::Init()
{
    // The inner data grows as it needs; the buffer size is only remembered.
    (void)m_nBufferSize;
    return m_innerData.Init();
}

bool CHBStream::IsFrameStart(uint32_t window)
{
    if (window == kCHBStreamVideo || window == kCHBStreamAudio) {
        // ParseHeader reads this to choose between the two layouts, so it must hold the code of
        // the record about to be parsed.
        m_nStartCode = window;
        return true;
    }
    return false;
}

bool CHBStream::IsSyncCode(uint32_t window)
{
    return window == kCHBStreamVideo || window == kCHBStreamAudio || window == 0xFFFFFFFFu;
}

void CHBStream::ResetJoiner()
{
    m_nState = kJoining;
    m_pool.clear();
    m_innerData.Reset();
}

bool CHBStream::ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    if (m_nStartCode == kCHBStreamVideo) {
        // Four bytes past the packet are asked for as well, so that Verify can read the sync word
        // there: 1044 bytes in all.
        if (data->GetSize() - pos < kPacket + 4) {
            return false;
        }
        const uint8_t* p = data->GetPtr(pos, kPacket);
        uint32_t v = SPReadLE32(p + 4);
        record->nType = SP_FRAME_VIDEO;
        record->nStreamType = SP_STREAM_HB;
        record->nEncodeType = 1;
        record->nFrameLength = kPacket;
        record->nPayloadLength = kSlice;
        record->pFrame = p;
        record->pPayload = p + 16;
        record->nVideoMode = 2;
        // One little-endian word holds rate, width and height, the sizes in units of 16: fields of
        // 25, 22 and 18 give 25 frames per second at 352 by 288.
        record->nFrameRate = static_cast<int32_t>((v >> 11) & 0x1F);
        record->nWidth = static_cast<int32_t>((v >> 19) & 0x3F) * 16;
        record->nHeight = static_cast<int32_t>((v >> 25) & 0x7F) * 16;
        std::time_t t = static_cast<std::time_t>(SPReadLE32(p + 8));
        std::tm tm{};
        gmtime_r(&t, &tm);
        record->nYear = tm.tm_year + 1900;
        record->nMonth = tm.tm_mon + 1;
        record->nDay = tm.tm_mday;
        record->nHour = tm.tm_hour;
        record->nMinute = tm.tm_min;
        record->nSecond = tm.tm_sec;
        // Computed from the date fields, so it has to come after them.
        record->nTimeStamp = static_cast<int32_t>(SPRecordTimeToSeconds(record));
        record->nSequence = static_cast<int32_t>(SPReadLE32(p + 12));
        // A new size or rate breaks off the join; clearing the sequence lets the next verified
        // packet start a new count.
        if (m_bHaveLast && m_lastPacket.nWidth != 0 &&
            (m_lastPacket.nWidth != record->nWidth || m_lastPacket.nHeight != record->nHeight ||
             m_lastPacket.nFrameRate != record->nFrameRate)) {
            m_nLastSequence = 0;
            m_nState = kSuspended;
        }
        m_lastPacket = *record;
        m_bHaveLast = true;
        return true;
    }
    const uint8_t* h = data->GetPtr(pos, 16);
    if (h == nullptr) {
        return false;
    }
    int length = SPReadLE16(h + 6);
    // Header, payload and the 4-byte sync word after them must be present: a length of 160 waits
    // for 180 bytes and gives a frame of 176.
    if (data->GetSize() - pos < length + 20) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, length + 16);
    record->nType = SP_FRAME_AUDIO;
    record->nStreamType = SP_STREAM_HB;
    record->nPayloadLength = length;
    record->nFrameLength = length + 16;
    record->pFrame = frame;
    record->pPayload = frame + 16;
    record->nEncodeType = frame[4];
    record->nSampleRate = frame[5] <= 9 ? kCHBStreamRates[frame[5]] : 0;
    record->nChannels = 1;
    record->nBitsPerSample = (frame[4] == 7 || frame[4] == 30) ? 8 : 16;
    record->nSequence = m_nAudioCounter++;
    return true;
}

void CHBStream::Verify(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const uint8_t* b = data->GetPtr(pos + record->nFrameLength, 4);
    if (b == nullptr || !IsSyncCode(SPReadBE32(b))) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        m_nLastSequence = 0;
        m_nState = kSuspended;
        return;
    }
    if (record->nType != SP_FRAME_VIDEO) {
        return;
    }
    uint32_t sequence = static_cast<uint32_t>(record->nSequence);
    // Zero means there is no packet to compare with, so any number is accepted. After 5, a 7 is
    // marked as a gap and clears the count; the 8 that follows starts it again with empty inner
    // data.
    if (m_nLastSequence == 0) {
        m_nLastSequence = sequence;
        m_innerData.Reset();
    } else if (sequence == m_nLastSequence + 1) {
        m_nLastSequence = sequence;
    } else {
        m_nLastSequence = 0;
        record->nCheckResult = SP_CHECK_SEQUENCE_GAP;
        m_nState = kSuspended;
    }
}

void CHBStream::Emit(SP_FrameInfo* record)
{
    m_pOuter = m_pSink;
    OnFrame(record);
}

int CHBStream::OnFrame(const SP_FrameInfo* record)
{
    if (record->nStreamType == SP_STREAM_HB) {
        if (record->nCheckResult != SP_CHECK_OK) {
            return SP_OK;
        }
        if (record->nType == SP_FRAME_AUDIO) {
            return m_pOuter != nullptr ? m_pOuter->OnFrame(record) : SP_OK;
        }
        if (m_nState == kSuspended) {
            m_nState = kWaitingForI;
            m_innerData.Reset();
            return SP_OK;
        }
        if (m_innerData.Append(record->pPayload, record->nPayloadLength) != SP_OK) {
            return SP_ERR_NO_MEMORY;
        }
        return m_inner.Parse(&m_innerData, this);
    }
    if (record->nStreamType != SP_STREAM_RAW_MPEG4) {
        return SP_OK;
    }
    if (m_nState == kWaitingForI && record->nType == SP_FRAME_VIDEO && record->nSubType == SP_VIDEO_I) {
        m_nState = kJoining;
    }
    if (m_nState != kJoining) {
        return SP_OK;
    }
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow)
                                        uint8_t[static_cast<size_t>(record->nFrameLength) + 1]);
    if (!copy) {
        m_pool.clear();
        m_innerData.Reset();
        m_nState = kWaitingForI;
        return SP_ERR_NO_MEMORY;
    }
    // The copy does not depend on the inner data, which changes with the next slice; it stays in
    // m_pool until the pool is cleared, by BeginParse for instance.
    std::memcpy(copy.get(), record->pFrame, static_cast<size_t>(record->nFrameLength));
    SP_FrameInfo out = *record;
    out.pFrame = copy.get();
    out.pPayload = copy.get() + (record->pPayload - record->pFrame);
    out.nStreamType = SP_STREAM_HB;
    out.nFrameRate = m_lastPacket.nFrameRate;
    try {
        m_pool.push_back(std::move(copy));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    return m_pOuter != nullptr ? m_pOuter->OnFrame(&out) : SP_OK;
}

namespace {
IStreamAnalzyer* MakeHBStream(int option)
{
    return new (std::nothrow) CHBStream(option);
}
}  // namespace

const SPFormat g_HBFormat = {"HB", SP_MATCH_KEY, 0x000001F2, MakeHBStream, nullptr};
