/*
 * Collects PES payloads in m_buffer and emits them as one picture when a later payload begins the
 * next one. Feed picks the elementary stream parser on the first usable payload and keeps it from
 * then on. Flush sends out what is left, since no following payload will trigger it.
 */
#include "streamparser/CPSVideoJoiner.h"

#include <cstring>
#include <new>

#include "streamparser/CH264ESParser.h"
#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/SPUtil.h"

namespace {
// The low five bits are the NAL unit type: 0x67 gives 7, a sequence parameter set, 0x41 gives 1, a
// non-IDR slice, and 9 is an access unit delimiter. A payload that opens with an IDR slice (5) is
// joined to the buffer instead.
bool IsPictureNal(uint8_t b)
{
    int type = b & 0x1F;
    return type == 7 || type == 1 || type == 9;
}
}  // namespace

CPSVideoJoiner::CPSVideoJoiner(IFrameCallBack* sink) : m_pSink(sink)
{
    m_buffer.Init();
    std::memset(&m_reference, 0, sizeof(m_reference));
}

// Needs m_es to be set. For encoding 4, both three-byte and four-byte start codes count, hence the
// demand for five bytes.
bool CPSVideoJoiner::BeginsPicture(const uint8_t* p, int length) const
{
    if (m_es->GetEncoding() == 4) {
        if (length <= 4) {
            return false;
        }
        return (p[0] == 0 && p[1] == 0 && p[2] == 1 && IsPictureNal(p[3])) ||
               (p[1] == 0 && p[2] == 0 && p[3] == 1 && IsPictureNal(p[4]));
    }
    return length >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 1 && (p[3] == 0xB0 || p[3] == 0xB6);
}

int CPSVideoJoiner::EmitBuffer(const SP_FrameInfo& parsed)
{
    SP_FrameInfo out = parsed;
    out.nType = SP_FRAME_VIDEO;
    out.nVideoMode = 2;
    out.nStreamType = SP_STREAM_RAW_MPEG4;
    out.nSequence = m_nCounter++;
    out.pFrame = out.pPayload = m_buffer.Data();
    out.nFrameLength = out.nPayloadLength = static_cast<int32_t>(m_buffer.Size());
    SPApplyReference(&out, &m_reference);
    int rc = m_pSink != nullptr ? m_pSink->OnFrame(&out) : SP_OK;
    // The record points into m_buffer, so the sink must copy what it wants to keep before this
    // line empties it.
    m_buffer.Clear();
    return rc;
}

int CPSVideoJoiner::Feed(const uint8_t* payload, int length)
{
    if (!m_es) {
        int kind = m_nHint;
        if (kind == 0) {
            int codec = DetectESCodec(payload, static_cast<unsigned>(length));
            kind = codec == 0 ? 1 : codec == 1 ? 4 : -1;
        }
        if (kind == 1) {
            m_es.reset(new (std::nothrow) CMPEG4ESParser());
        } else if (kind == 4) {
            m_es.reset(new (std::nothrow) CH264ESParser());
        } else {
            // No known codec: the payload is dropped and the next call tries again.
            return SP_OK;
        }
        if (!m_es) {
            return SP_ERR_NO_MEMORY;
        }
    } else if (m_buffer.Size() > 0) {
        bool holdsPicture = m_es->GetEncoding() == 1 ||
                            DetectESCodec(m_buffer.Data(), static_cast<unsigned>(m_buffer.Size())) == 1;
        if (holdsPicture && BeginsPicture(payload, length)) {
            SP_FrameInfo parsed;
            std::memset(&parsed, 0, sizeof(parsed));
            int n = static_cast<int>(m_buffer.Size());
            parsed.nSubType = m_es->GetFrameType(m_buffer.Data(), n);
            parsed.nEncodeType = m_es->GetEncoding();
            m_es->ParseFrameInfo(m_buffer.Data(), n, &parsed);
            // Field structures are collected as bits. A buffer parsed as 1 is held and the next
            // payload appended; if the following parse gives 2, the state is 3 and both fields
            // leave together. Frame pictures give 0 and leave at once.
            m_nFieldState |= parsed.nPictureStructure;
            if (m_nFieldState == 0 || m_nFieldState == 3) {
                m_nFieldState = 0;
                int rc = EmitBuffer(parsed);
                if (rc != SP_OK) {
                    return rc;
                }
            }
        }
    }
    // Fields of one parity only never pair up; the buffer is dropped rather than grown without bound.
    if (m_buffer.Size() + static_cast<size_t>(length) > static_cast<size_t>(kSPMaxFrameLength)) {
        m_buffer.Clear();
        m_nFieldState = 0;
    }
    return m_buffer.Append(payload, static_cast<size_t>(length)) == SP_OK ? SP_OK : SP_ERR_NO_MEMORY;
}

int CPSVideoJoiner::Flush()
{
    SP_FrameInfo parsed;
    std::memset(&parsed, 0, sizeof(parsed));
    int n = static_cast<int>(m_buffer.Size());
    if (m_es) {
        parsed.nSubType = m_es->GetFrameType(m_buffer.Data(), n);
        parsed.nEncodeType = m_es->GetEncoding();
        if (n > 0) {
            m_es->ParseFrameInfo(m_buffer.Data(), n, &parsed);
        }
    } else {
        parsed.nSubType = SP_VIDEO_I;
    }
    return EmitBuffer(parsed);
}
