#include "streamparser/CZROldStream.h"

#include <cstring>
#include <new>

#include "streamparser/CFileParseBase.h"
#include "streamparser/CLogicData.h"
#include "streamparser/CSignatureRegistry.h"
#include "streamparser/SPUtil.h"

namespace {

constexpr uint32_t kOldSync = 0x000001F0;
const int kCZROldStreamRates[10] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};

bool IsForeign(uint32_t w)
{
    return w == 0x000001B0 || w == 0x000001B6 || w == 0x000001F2 || (w >= 0x000001FA && w <= 0x000001FD) ||
           w == SPFourCC('Z', 'R', 'P', 'T');
}

}  // namespace

int CZROldStream::Parse(CLogicData* data, IFrameCallBack* sink)
{
    if (m_inner) {
        return m_inner->Parse(data, sink);
    }
    return ParseOld(data, sink);
}

bool CZROldStream::ReadFrame(CLogicData* data, int pos, int header, SP_FrameInfo* record)
{
    const uint8_t* h = data->GetPtr(pos, header);
    if (h == nullptr) {
        return false;
    }
    int length = SPReadLE16(h + 6);
    if (data->GetSize() - pos < header + length + 4) {
        return false;
    }
    const uint8_t* frame = data->GetPtr(pos, header + length);
    std::memset(record, 0, sizeof(*record));
    record->nType = SP_FRAME_AUDIO;
    record->nStreamType = header == 8 ? SP_STREAM_NEW : SP_STREAM_HB;
    record->nEncodeType = frame[4];
    record->nSampleRate = frame[5] <= 9 ? kCZROldStreamRates[frame[5]] : 0;
    record->nChannels = 1;
    record->nBitsPerSample = (frame[4] == 7 || frame[4] == 30) ? 8 : 16;
    record->nPayloadLength = length;
    record->nFrameLength = header + length;
    record->pFrame = frame;
    record->pPayload = frame + header;
    return true;
}

bool CZROldStream::SyncAfter(CLogicData* data, int pos, int length)
{
    const uint8_t* b = data->GetPtr(pos + length, 4);
    return b != nullptr && SPReadBE32(b) == kOldSync;
}

void CZROldStream::Deliver(IFrameCallBack* sink)
{
    for (SPOldFrame& f : m_queue) {
        sink->OnFrame(&f.info);
    }
    m_queue.clear();
}

int CZROldStream::ParseOld(CLogicData* data, IFrameCallBack* sink)
{
    if (data == nullptr || sink == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    m_queue.clear();
    const int size = data->GetSize();
    uint32_t window = 0xFFFFFFFFu;
    int last = 0;
    for (int i = 0; i < size; ++i) {
        last = i;
        window = (window << 8) | data->GetByte(i);
        if (window != kOldSync) {
            if (IsForeign(window)) {
                m_queue.clear();
                return SwitchParser(window, data, sink);
            }
            continue;
        }
        const int pos = i - 3;
        SP_FrameInfo record;
        bool tailMissing = false;
        if (m_nKind == kUndecided) {
            SP_FrameInfo longer;
            if (!ReadFrame(data, pos, 8, &record) || !ReadFrame(data, pos, 16, &longer)) {
                Deliver(sink);
                return data->KeepFrom(pos);
            }
            if (SyncAfter(data, pos, record.nFrameLength)) {
                m_nKind = kShort;
            } else if (SyncAfter(data, pos, longer.nFrameLength)) {
                m_nKind = kLong;
                record = longer;
            } else {
                tailMissing = true;
            }
        } else {
            if (!ReadFrame(data, pos, m_nKind == kShort ? 8 : 16, &record)) {
                Deliver(sink);
                return data->KeepFrom(pos);
            }
            tailMissing = !SyncAfter(data, pos, record.nFrameLength);
        }
        if (tailMissing) {
            record.nFrameLength = 4;
            record.nCheckResult = SP_CHECK_NOT_DELIMITED;
        }
        record.nSequence = m_nCounter++;
        int payloadPos = pos + static_cast<int>(record.pPayload - record.pFrame);
        data->SetFramePos(payloadPos, pos);
        SPOldFrame f;
        f.info = record;
        data->GetFramePos(&f.payloadOffset, &f.frameOffset);
        try {
            m_queue.push_back(f);
        } catch (const std::bad_alloc&) {
            return SP_ERR_NO_MEMORY;
        }
        i = pos + record.nFrameLength - 1;
        window = 0xFFFFFFFFu;
    }
    Deliver(sink);
    return data->KeepFrom(last - 3);
}

int CZROldStream::SwitchParser(uint32_t code, CLogicData* data, IFrameCallBack* sink)
{
    CSignatureRegistry registry(SP_DETECT_STREAM, m_nOption);
    IStreamAnalzyer* parser = nullptr;
    if (!registry.CreateByKey(code, &parser, nullptr) || parser == nullptr) {
        return SP_OK;
    }
    m_inner.reset(parser);
    if (m_inner->Init() != SP_OK) {
        return SP_ERR_NO_MEMORY;
    }
    return m_inner->Parse(data, sink);
}

namespace {

// The old format's files: entries take the offsets the parser queued while it reads audio itself,
// and indexing ends at the first long-header audio frame.
class CZROldFile : public CFileParseBase {
public:
    explicit CZROldFile(int option) : CFileParseBase(new (std::nothrow) CZROldStream(option)) {}
    int OnFrame(const SP_FrameInfo* record) override
    {
        if (record->nStreamType == SP_STREAM_HB) {
            Stop();
            return SP_OK;
        }
        if (m_parser && m_parser->GetStreamType() == 0) {
            const auto* old = reinterpret_cast<const SPOldFrame*>(record);
            SP_IndexEntry entry;
            std::memset(&entry, 0, sizeof(entry));
            entry.nFrameOffset = old->frameOffset + m_nRangeStart;
            entry.nPayloadOffset = old->payloadOffset + m_nRangeStart;
            if (m_pSink != nullptr) {
                m_pSink->AddIndex(&entry, record);
            }
            return SP_OK;
        }
        return CFileParseBase::OnFrame(record);
    }
};

IStreamAnalzyer* MakeZrOldStream(int option)
{
    return new (std::nothrow) CZROldStream(option);
}

IFileAnalzyer* MakeZrOldFile(int option)
{
    return new (std::nothrow) CZROldFile(option);
}

}  // namespace

const SPFormat g_ZROldFormat = {"old audio", SP_MATCH_KEY, 0x000001F0, MakeZrOldStream, MakeZrOldFile};
