#include "streamparser/CAVIStream.h"

#include <cstring>
#include <new>

#include "streamparser/CAviFile.h"
#include "streamparser/CH264ESParser.h"
#include "streamparser/CLogicData.h"
#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/SPUtil.h"

namespace {

int ChunkKind(uint32_t window)
{
    uint16_t low = static_cast<uint16_t>(window);
    if (low == ('d' << 8 | 'b') || low == ('d' << 8 | 'c')) {
        return 1;
    }
    if (low == ('w' << 8 | 'b')) {
        return 2;
    }
    return 0;
}

}  // namespace

CAVIStream::CAVIStream()
{
    std::memset(&m_reference, 0, sizeof(m_reference));
}

bool CAVIStream::IsFrameStart(uint32_t window)
{
    if (window == SPFourCC('i', 'd', 'x', '1')) {
        m_bIdx1 = true;
        return false;
    }
    m_nKind = ChunkKind(window);
    if (m_nKind != 0) {
        m_nStartCode = window;
        return true;
    }
    return false;
}

bool CAVIStream::IsSyncCode(uint32_t window)
{
    return ChunkKind(window) != 0 || window == SPFourCC('i', 'd', 'x', '1');
}

void CAVIStream::MakeParser(int kind)
{
    m_bParserMade = true;
    if (kind == 1) {
        m_es.reset(new (std::nothrow) CMPEG4ESParser());
    } else if (kind == 2) {
        m_es.reset(new (std::nothrow) CH264ESParser());
    }
}

bool CAVIStream::SearchHeaders(CLogicData* data)
{
    const int size = data->GetSize();
    uint32_t window = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        window = (window << 8) | data->GetByte(i);
        int p = i - 3;
        int list = -1;
        if (window == SPFourCC('R', 'I', 'F', 'F')) {
            if (size - p < 24) {
                return false;
            }
            list = p + 12;
        } else if (window == SPFourCC('L', 'I', 'S', 'T') && size - p >= 12 && data->GetByte(p + 8) == 'h' &&
                   data->GetByte(p + 9) == 'd' && data->GetByte(p + 10) == 'r' &&
                   data->GetByte(p + 11) == 'l') {
            list = p;
        } else if (ChunkKind(window) != 0) {
            return true;
        }
        if (list < 0) {
            continue;
        }
        const uint8_t* h = data->GetPtr(list, 12);
        if (h == nullptr) {
            return false;
        }
        int64_t length = static_cast<int64_t>(SPReadLE32(h + 4)) + 8;
        if (length < 76 || length > kSPMaxFrameLength) {
            return true;  // not a usable header list: cut chunks without headers
        }
        if (size - list < length) {
            return false;
        }
        const uint8_t* all = data->GetPtr(list, static_cast<int>(length));
        SPReadAviHeaders(all + 12, all + 76, static_cast<size_t>(length - 76), &m_headers);
        m_bHeadersRead = true;
        return true;
    }
    return false;
}

int CAVIStream::Parse(CLogicData* data, IFrameCallBack* sink)
{
    if (data == nullptr || sink == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    if (!m_bSearchDone) {
        m_bSearchDone = SearchHeaders(data);
        if (!m_bSearchDone) {
            // The header list may end in a later block: its bytes wait, within the usual bound.
            if (data->GetSize() <= kSPMaxFrameLength) {
                data->KeepFrom(0);
            }
            return SP_OK;
        }
    }
    if (!m_bIdx1) {
        CStreamParseBase::Parse(data, sink);
    }
    return SP_OK;
}

bool CAVIStream::ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    if (m_bIdx1) {
        return false;
    }
    const uint8_t* h = data->GetPtr(pos, 8);
    if (h == nullptr) {
        return false;
    }
    uint32_t size = SPReadLE32(h + 4);
    if (size > static_cast<uint32_t>(kSPMaxFrameLength)) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        return true;
    }
    int n = static_cast<int>(size);
    if (data->GetSize() - pos < n + 13) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, n + 8);
    record->nStreamType = SP_STREAM_AVI;
    record->nVideoMode = 2;
    record->nType = m_nKind;
    record->nPayloadLength = n;
    record->nFrameLength = n + 8;
    if (frame == nullptr) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
        return true;
    }
    record->pFrame = frame;
    record->pPayload = frame + 8;
    if (m_bHeadersRead) {
        const SPAviStreamHeader& sh = m_nKind == 1 ? m_headers.video : m_headers.audio;
        if (sh.scale != 0) {
            record->nFrameRate = static_cast<int32_t>(sh.rate / sh.scale);
        }
        if (m_nKind == 1) {
            record->nWidth = m_headers.bitmapWidth;
            record->nHeight = m_headers.bitmapHeight;
            record->nEncodeType = m_headers.videoEncoding;
            record->nSequence = m_nVideoCounter++;
            if (!m_bParserMade) {
                MakeParser(m_headers.videoEncoding == 1 ? 1 : m_headers.videoEncoding == 2 ? 2 : 0);
            }
            if (m_es) {
                record->nSubType = m_es->GetFrameType(record->pPayload, n);
            }
        } else {
            record->nEncodeType = m_headers.audioEncoding;
            record->nSampleRate = static_cast<int32_t>(m_headers.samplesPerSec);
            record->nChannels = m_headers.channels;
            record->nBitsPerSample = m_headers.bitsPerSample >= 64 ? 16 : m_headers.bitsPerSample;
            record->nSequence = m_nAudioCounter++;
        }
        return true;
    }
    if (m_nKind == 1) {
        if (!m_bParserMade) {
            int codec = DetectESCodec(record->pPayload, static_cast<unsigned>(n));
            MakeParser(codec == 0 ? 1 : codec == 1 ? 2 : 0);
        }
        if (m_es) {
            record->nEncodeType = m_es->GetEncoding();
            record->nSubType = m_es->GetFrameType(record->pPayload, n);
            m_es->ParseFrameInfo(record->pPayload, n, record);
        }
        record->nSequence = m_nVideoCounter++;
        SPApplyReference(record, &m_reference);
    } else {
        record->nEncodeType = 16;
        record->nSampleRate = 8000;
        record->nChannels = 1;
        record->nBitsPerSample = 16;
        record->nSequence = m_nAudioCounter++;
    }
    return true;
}

void CAVIStream::Verify(CLogicData* data, int pos, SP_FrameInfo* record)
{
    int end = pos + record->nFrameLength;
    for (int at : {end, end + 1}) {
        const uint8_t* b = data->GetPtr(at, 4);
        if (b != nullptr && IsSyncCode(SPReadBE32(b))) {
            return;
        }
    }
    record->nCheckResult = SP_CHECK_NOT_DELIMITED;
}

namespace {
IStreamAnalzyer* MakeAVIStream(int /*option*/)
{
    return new (std::nothrow) CAVIStream();
}
}  // namespace

const SPFormat g_AVIFormat = {"AVI", SP_MATCH_KEY, SPFourCC('A', 'V', 'I', ' '), MakeAVIStream, MakeAviFile};
