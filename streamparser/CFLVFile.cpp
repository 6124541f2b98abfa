/*
 * Rebuilds one indexed FLV frame from its tag, with start codes or ADTS headers in place of FLV's
 * own framing. Indexing itself is left to the base class. ReadFrame seeks in the base's second
 * file object and borrows the SPS, PPS and AAC settings that the stream parser gathered while
 * indexing.
 */
#include "streamparser/CFLVFile.h"

#include <new>

#include "streamparser/CFlvStream.h"
#include "streamparser/SPUtil.h"

CFLVFile::CFLVFile() : CFileParseBase(new (std::nothrow) CFlvStream()) {}

// The caller fills nType, nSubType and nEncodeType beforehand, as they choose how the tag is
// rebuilt. The pointers set in the record refer to m_output, which the next call clears.
int CFLVFile::ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record)
{
    m_output.clear();
    if (entry == nullptr || record == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    // The indexing thread updates the parser's SPS, PPS and AAC settings under the same mutex.
    CSFAutoMutexLock lock(m_parseMutex);
    auto* flv = dynamic_cast<CFlvStream*>(m_parser.get());
    if (flv == nullptr || !m_readFile) {
        return SP_ERR_NO_MEMORY;
    }
    uint8_t header[11];
    if (!m_readFile->Seek(entry->nFrameOffset, 0) || m_readFile->Read(header, 11) != 11) {
        return SP_ERR_FILE_READ;
    }
    int size = static_cast<int>(SPReadBE24(header + 1));
    try {
        m_read.assign(header, header + 11);
        m_read.resize(11 + static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    if (size > 0 && m_readFile->Read(m_read.data() + 11, size) != size) {
        return SP_ERR_FILE_READ;
    }
    const uint8_t* t = m_read.data();
    const int end = 11 + size;
    static const uint8_t kStart[4] = {0, 0, 0, 1};
    record->nPayloadLength = 0;
    if (record->nType == SP_FRAME_VIDEO) {
        if (record->nSubType == SP_VIDEO_I) {
            m_output.insert(m_output.end(), flv->Sps().begin(), flv->Sps().end());
            m_output.insert(m_output.end(), flv->Pps().begin(), flv->Pps().end());
        }
        if (record->nSubType == SP_VIDEO_I || record->nSubType == SP_VIDEO_P) {
            // The length-prefixed units begin at 16: 11 bytes of tag header, then 5 of frame type,
            // packet type and composition time. Each 4-byte length is swapped for a start code.
            for (int at = 16; at + 4 <= end;) {
                uint32_t length = SPReadBE32(t + at);
                if (length > static_cast<uint32_t>(end - at - 4)) {
                    break;
                }
                m_output.insert(m_output.end(), kStart, kStart + 4);
                m_output.insert(m_output.end(), t + at + 4, t + at + 4 + length);
                at += 4 + static_cast<int>(length);
            }
        }
    } else if (record->nType == SP_FRAME_AUDIO) {
        if (record->nEncodeType == 7 || record->nEncodeType == 16) {
            m_output.assign(t + 11, t + end);
        } else if (record->nEncodeType == 26 && size >= 2) {
            if (t[12] == 0 && size >= 4) {
                CFlvStream::ReadAacConfig(t + 13, &flv->AacConfig());
            } else if (t[12] == 1) {
                // The two bytes dropped are the audio flags and the AAC packet type: a tag with
                // 100 data bytes gives 98 raw bytes and a 105-byte ADTS frame.
                int raw = size - 2;
                m_output.assign(static_cast<size_t>(raw) + 7, 0);
                CFlvStream::WriteAdts(flv->AacConfig(), raw + 7, m_output.data());
                std::copy(t + 13, t + end, m_output.begin() + 7);
            }
        }
    }
    if (!m_output.empty()) {
        record->pFrame = record->pPayload = m_output.data();
        record->nFrameLength = record->nPayloadLength = static_cast<int32_t>(m_output.size());
    }
    return SP_OK;
}

IFileAnalzyer* MakeFLVFile(int /*option*/)
{
    return new (std::nothrow) CFLVFile();
}
