/*
 * Finds FLV tags in a growing buffer and turns them into frames a decoder can take. Parse slides a
 * four-byte window until it resembles a tag start, ReadTag confirms the tag, and ReadVideo or
 * ReadAudio fills the record. Configuration tags leave their SPS, PPS and AAC settings in members
 * that later frames rely on, so tags have to be handled in stream order. Rebuilt frames live in
 * m_pool until the next Parse.
 */
#include "streamparser/CFlvStream.h"

#include <cstring>
#include <new>

#include "streamparser/CFLVFile.h"
#include "streamparser/CLogicData.h"
#include "streamparser/SPUtil.h"

namespace {

const uint8_t kStartCode[4] = {0, 0, 0, 1};

// The window is the type byte, 8 for audio or 9 for video, and the 24-bit data size: 0x09000120 is
// a video tag with 288 data bytes.
bool LooksLikeTag(uint32_t window)
{
    uint8_t type = static_cast<uint8_t>(window >> 24);
    return (type == 8 || type == 9) && (window & 0xFFFFFF) != 0;
}

}  // namespace

CFlvStream::CFlvStream()
{
    std::memset(&m_reference, 0, sizeof(m_reference));
}

int CFlvStream::AacSampleRate(int index)
{
    static const int kRates[12] = {96000, 88200, 64000, 48000, 44100, 32000,
                                   24000, 22050, 16000, 12000, 11025, 8000};
    return index >= 0 && index < 12 ? kRates[index] : 0;
}

void CFlvStream::ReadAacConfig(const uint8_t* asc, SPAacConfig* config)
{
    // Five bits of object type, four of frequency index and four of channels: 0x12 0x10 reads as
    // 2, 4 and 2, so 44100 Hz with two channels. The caller must supply at least two bytes.
    config->objectType = asc[0] >> 3;
    config->frequencyIndex = ((asc[0] & 7) << 1) | (asc[1] >> 7);
    config->channels = (asc[1] >> 3) & 0x0F;
    config->valid = true;
}

void CFlvStream::WriteAdts(const SPAacConfig& c, int frameLength, uint8_t* out)
{
    // ADTS stores the object type less one; with no object type known, 1 is written, the same as
    // for type 2.
    int profile = c.objectType > 0 ? c.objectType - 1 : 1;
    out[0] = 0xFF;
    out[1] = 0xF1;
    out[2] = static_cast<uint8_t>(((profile & 3) << 6) | ((c.frequencyIndex & 0x0F) << 2) |
                                  ((c.channels >> 2) & 1));
    // The 13-bit length counts the 7 header bytes too and is spread over three bytes: 105 puts 0
    // here, 13 in out[4] and 1 in the top bits of out[5].
    out[3] = static_cast<uint8_t>(((c.channels & 3) << 6) | ((frameLength >> 11) & 3));
    out[4] = static_cast<uint8_t>(frameLength >> 3);
    out[5] = static_cast<uint8_t>(((frameLength & 7) << 5) | 0x1F);
    out[6] = 0xFC;
}

// Copies a finished frame out of m_assembly, which the next frame reuses. The pool owns the copies
// through pointers, so growing it does not move their bytes.
const uint8_t* CFlvStream::Keep(const std::vector<uint8_t>& bytes)
{
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[bytes.size() + 1]);
    if (!copy) {
        return nullptr;
    }
    if (!bytes.empty()) {
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    }
    const uint8_t* p = copy.get();
    try {
        m_pool.push_back(std::move(copy));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return p;
}

void CFlvStream::ReadVideo(const uint8_t* d, int size, SP_FrameInfo* record, bool* emit)
{
    record->nType = SP_FRAME_VIDEO;
    if (size < 2) {
        return;
    }
    int frameType = d[0] >> 4;
    // Disposable and generated frames (types 3 to 5) get a sub-type of their own,
    // so a zeroed record never reads them as key frames.
    record->nSubType = frameType == 1 ? SP_VIDEO_I : frameType == 2 ? SP_VIDEO_P : SP_VIDEO_OTHER;
    int packetType = d[1];
    int codec = d[0] & 0x0F;
    *emit = packetType == 1;
    if (codec == 2) {
        record->nEncodeType = 31;
    }
    if (codec != 7) {
        return;
    }
    record->nEncodeType = 4;
    if (packetType == 0) {
        // AVCDecoderConfigurationRecord: its first SPS and first PPS.
        const uint8_t* r = d + 5;
        int left = size - 5;
        if (left < 8) {
            return;
        }
        int spsLength = SPReadBE16(r + 6);
        // The 3 covers the PPS count and the PPS length: with a 20-byte SPS the count is at r +
        // 28, the length at r + 29 and the PPS at r + 31.
        if (8 + spsLength + 3 > left) {
            return;
        }
        int ppsLength = SPReadBE16(r + 8 + spsLength + 1);
        if (8 + spsLength + 3 + ppsLength > left) {
            return;
        }
        m_sps.assign(kStartCode, kStartCode + 4);
        m_sps.insert(m_sps.end(), r + 8, r + 8 + spsLength);
        m_pps.assign(kStartCode, kStartCode + 4);
        m_pps.insert(m_pps.end(), r + 8 + spsLength + 3, r + 8 + spsLength + 3 + ppsLength);
        return;
    }
    if (packetType != 1) {
        return;
    }
    m_assembly.clear();
    if (record->nSubType == SP_VIDEO_I) {
        m_assembly.insert(m_assembly.end(), m_sps.begin(), m_sps.end());
        m_assembly.insert(m_assembly.end(), m_pps.begin(), m_pps.end());
    }
    for (int at = 5; at + 4 <= size;) {
        uint32_t length = SPReadBE32(d + at);
        // The loop condition keeps size - at - 4 from going negative, so the cast does not change
        // its value. A length running past the tag ends the loop with the units gathered so far.
        if (length > static_cast<uint32_t>(size - at - 4)) {
            break;
        }
        m_assembly.insert(m_assembly.end(), kStartCode, kStartCode + 4);
        m_assembly.insert(m_assembly.end(), d + at + 4, d + at + 4 + length);
        at += 4 + static_cast<int>(length);
    }
    m_h264.ParseFrameInfo(m_assembly.data(), static_cast<int>(m_assembly.size()), record);
    SPApplyReference(record, &m_reference);
    record->pFrame = record->pPayload = Keep(m_assembly);
    record->nFrameLength = record->nPayloadLength = static_cast<int32_t>(m_assembly.size());
    record->nSequence = ++m_nVideoCounter;
}

void CFlvStream::ReadAudio(const uint8_t* d, int size, SP_FrameInfo* record, bool* emit)
{
    record->nType = SP_FRAME_AUDIO;
    *emit = true;
    if (size < 1) {
        return;
    }
    uint8_t a = d[0];
    static const int kRates[4] = {5500, 11000, 22000, 44000};
    // For 0xAF the rate bits are 3, giving 44000; its format nibble 10 is AAC, whose rate is then
    // replaced by the one from the configuration.
    record->nSampleRate = kRates[(a >> 2) & 3];
    record->nBitsPerSample = (a & 2) ? 16 : 8;
    record->nChannels = a & 1;
    switch (a >> 4) {
        case 0:
            record->nEncodeType = 16;
            break;
        case 1:
            record->nEncodeType = 13;
            break;
        case 3:
            record->nEncodeType = record->nBitsPerSample == 8 ? 7 : 16;
            break;
        case 7:
            record->nEncodeType = 14;
            break;
        case 8:
            record->nEncodeType = 22;
            break;
        case 10:
            record->nEncodeType = 26;
            break;
        default:
            break;
    }
    if (record->nEncodeType == 26) {
        if (size < 2) {
            *emit = false;
            return;
        }
        if (d[1] == 0) {
            if (size >= 4) {
                ReadAacConfig(d + 2, &m_aac);
                record->nSampleRate = AacSampleRate(m_aac.frequencyIndex);
            }
            // The configuration tag is handed out as it stands, without a sequence number; its
            // pointer leads into the input buffer, not the pool.
            record->pFrame = record->pPayload = d;
            record->nFrameLength = record->nPayloadLength = size;
            return;
        }
        if (d[1] != 1) {
            *emit = false;
            return;
        }
        record->nSampleRate = AacSampleRate(m_aac.frequencyIndex);
        int raw = size - 2;
        m_assembly.assign(static_cast<size_t>(raw) + 7, 0);
        WriteAdts(m_aac, raw + 7, m_assembly.data());
        std::memcpy(m_assembly.data() + 7, d + 2, static_cast<size_t>(raw));
        record->pFrame = record->pPayload = Keep(m_assembly);
        record->nFrameLength = record->nPayloadLength = raw + 7;
        record->nSequence = ++m_nAudioCounter;
        return;
    }
    // The tag's own data bytes, and no more.
    record->pFrame = record->pPayload = d;
    record->nFrameLength = record->nPayloadLength = size;
    record->nSequence = ++m_nAudioCounter;
}

CFlvStream::TagResult CFlvStream::ReadTag(CLogicData* data, int pos, SP_FrameInfo* record, bool* emit)
{
    const uint8_t* h = data->GetPtr(pos, 11);
    if (h == nullptr) {
        return kNeedMore;
    }
    // The three stream ID bytes of a tag are zero; other values mean the window matched by chance.
    if (h[8] != 0 || h[9] != 0 || h[10] != 0) {
        return kNotATag;
    }
    int size = static_cast<int>(SPReadBE24(h + 1));
    // 15 is the 11-byte header plus the 4-byte size that follows the data.
    if (data->GetSize() - pos < size + 15) {
        return kNeedMore;
    }
    const uint8_t* tag = data->GetPtr(pos, size + 15);
    if (tag == nullptr) {
        return kNeedMore;
    }
    std::memset(record, 0, sizeof(*record));
    record->nStreamType = SP_STREAM_FLV;
    // The trailing size counts header and data: 288 data bytes need 299 here.
    if (SPReadBE32(tag + 11 + size) != static_cast<uint32_t>(size + 11)) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        return kTag;
    }
    const uint8_t* d = tag + 11;
    *emit = false;
    if (tag[0] == 9) {
        ReadVideo(d, size, record, emit);
    } else {
        ReadAudio(d, size, record, emit);
    }
    record->nFrameLength = record->nFrameLength > 0 ? record->nFrameLength : 0;
    return kTag;
}

int CFlvStream::Parse(CLogicData* data, IFrameCallBack* sink)
{
    if (data == nullptr || sink == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    m_pool.clear();
    const int size = data->GetSize();
    int keep = 0;
    // All ones cannot match until four real bytes have been shifted in.
    uint32_t window = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        window = (window << 8) | data->GetByte(i);
        if (!LooksLikeTag(window)) {
            keep = i;
            continue;
        }
        const int pos = i - 3;
        SP_FrameInfo record;
        bool emit = false;
        TagResult result = ReadTag(data, pos, &record, &emit);
        if (result == kNeedMore) {
            // The unfinished tag is kept in the buffer and read again once more bytes are
            // appended.
            return data->KeepFrom(pos);
        }
        if (result == kNotATag) {
            keep = i;
            continue;
        }
        if (record.nCheckResult != SP_CHECK_OK) {
            // A complete tag whose trailing size does not match is not a tag: the search goes on.
            keep = i;
            continue;
        }
        int tagLength = static_cast<int>(SPReadBE24(data->GetPtr(pos, 4) + 1)) + 15;
        // Lands on the tag's last byte, so the loop's ++i reaches the next tag: from pos 13 with
        // 288 data bytes, i becomes 315.
        i = pos + tagLength - 1;
        keep = i;
        window = 0xFFFFFFFFu;
        if (emit) {
            // The position must be set first, since CFileParseBase::OnFrame reads it back to build
            // the index entry.
            data->SetFramePos(pos + 11, pos);
            sink->OnFrame(&record);
        }
    }
    // The last four bytes looked at stay, so a tag start cut by the end of a block is found next
    // time.
    return data->KeepFrom(keep - 3);
}

namespace {
IStreamAnalzyer* MakeFlvStream(int /*option*/)
{
    return new (std::nothrow) CFlvStream();
}
}  // namespace

// Ties the FLV signature to two factories, one for the bare stream parser and one for the file
// reader, which creates a CFlvStream of its own.
const SPFormat g_FLVFormat = {"FLV", SP_MATCH_LOW_BYTE, SPFourCC('F', 'L', 'V', 0), MakeFlvStream,
                              MakeFLVFile};
