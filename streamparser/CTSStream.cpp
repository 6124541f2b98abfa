/*
 * Takes 188-byte packets from the base class loop and joins their payloads into whole video and
 * audio frames. The PAT names the PMT pids and the PMT names the stream pids, so payload that
 * comes before both tables is dropped. Each kind has one joining buffer, which is emitted when the
 * next PES of that kind starts, or by Flush. The bytes of an emitted frame live in m_pool and stay
 * valid only until the next Parse, whose BeginParse takes the buffers back for reuse.
 */
#include "streamparser/CTSStream.h"

#include <cstring>
#include <new>

#include "streamparser/CH264ESParser.h"
#include "streamparser/CH265ESParser.h"
#include "streamparser/CLogicData.h"
#include "streamparser/CMPEG4ESParser.h"
#include "streamparser/SPUtil.h"

namespace {
constexpr int kPacket = 188;

// The video encoding a PMT stream type carries, or -1 for one that is not video:
// MPEG-4 part 2, H.264, H.265 and the private type some cameras send H.265 in.
int VideoEncodingOf(uint8_t type)
{
    // The result is used twice: its sign tells video from the rest, and its value picks the
    // elementary stream parser in EmitJoined. A new value here needs a case there.
    switch (type) {
        case 0x10:
            return 1;
        case 0x1B:
            return 4;
        case 0x06:
        case 0x24:
            return 12;
        default:
            return -1;
    }
}
}  // namespace

CTSStream::CTSStream(int /*bufferSize*/)
{
    std::memset(&m_lastI, 0, sizeof(m_lastI));
}

int CTSStream::Init()
{
    if (m_video.Init() != SP_OK || m_audio.Init() != SP_OK) {
        return SP_ERR_NO_MEMORY;
    }
    return SP_OK;
}

void CTSStream::BeginParse()
{
    for (std::unique_ptr<CByteArray>& frame : m_pool) {
        try {
            m_spare.push_back(std::move(frame));
        } catch (const std::bad_alloc&) {
            // When m_spare can't grow, the buffers not yet moved are freed by the clear below, at
            // the cost of later allocations only.
            break;
        }
    }
    m_pool.clear();
}

bool CTSStream::IsFrameStart(uint32_t window)
{
    if ((window >> 24) == 0x47) {
        m_nStartCode = window;
        return true;
    }
    return false;
}

bool CTSStream::IsSyncCode(uint32_t window)
{
    return (window >> 24) == 0x47;
}

bool CTSStream::ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    // Four bytes past the packet are required because Verify reads the byte at pos + 188. With 191
    // bytes left the packet waits for the next Parse.
    if (data->GetSize() - pos < kPacket + 4) {
        return false;
    }
    record->pFrame = record->pPayload = data->GetPtr(pos, kPacket);
    record->nFrameLength = record->nPayloadLength = kPacket;
    record->nStreamType = SP_STREAM_TS;
    return true;
}

void CTSStream::Verify(CLogicData* data, int pos, SP_FrameInfo* record)
{
    // A 0x47 with no other 188 bytes on was not a packet start. The base loop then measures up to
    // the next 0x47, say 60 bytes on, Emit drops those 60 bytes because of the check result, and
    // the scan resumes there.
    if (data->GetByte(pos + kPacket) != 0x47) {
        record->nCheckResult = SP_CHECK_NOT_DELIMITED;
    }
}

void CTSStream::Emit(SP_FrameInfo* record)
{
    if (record->nStreamType == SP_STREAM_TS && record->nCheckResult == SP_CHECK_OK) {
        HandlePacket(record);
    }
}

void CTSStream::ReadPat(const uint8_t* s, int length)
{
    if (length < 8) {
        return;
    }
    int sectionLength = ((s[1] & 0x0F) << 8) | s[2];
    // The section length counts 5 header bytes and a 4-byte CRC besides the entries, so 13 means
    // one entry and 17 means two. Entries beyond this packet are not read.
    int entries = (sectionLength - 9) / 4;
    std::vector<Program> programs;
    for (int k = 0; k < entries && 8 + 4 * k + 4 <= length; ++k) {
        const uint8_t* e = s + 8 + 4 * k;
        programs.push_back({SPReadBE16(e), static_cast<uint16_t>(SPReadBE16(e + 2) & 0x1FFF)});
    }
    // The list is replaced as a whole, so a program that has left the PAT is no longer followed.
    m_programs.swap(programs);
}

void CTSStream::ReadPmt(const uint8_t* s, int length)
{
    // Another table id is turned away before the clear below, so it can't wipe the streams already
    // known.
    if (length < 12 || s[0] != 2) {
        return;
    }
    m_streams.clear();
    int sectionLength = ((s[1] & 0x0F) << 8) | s[2];
    // The entries stop where the CRC starts. A section length of 23 with no program descriptors
    // gives end = 22, and the loop reads entries at 12 and 17.
    int end = 3 + sectionLength - 4;
    if (end > length) {
        end = length;
    }
    int at = 12 + (((s[10] & 0x0F) << 8) | s[11]);
    while (at + 5 <= end) {
        uint8_t type = s[at];
        uint16_t pid = SPReadBE16(s + at + 1) & 0x1FFF;
        int infoLength = ((s[at + 3] & 0x0F) << 8) | s[at + 4];
        m_streams.emplace(pid, type);
        if (VideoEncodingOf(type) >= 0) {
            m_nVideoEncoding = VideoEncodingOf(type);
        }
        switch (type) {
            case 0x03:
            case 0x04:
                m_nAudioEncoding = 31;
                break;
            case 0x0F:
                m_nAudioEncoding = 26;
                break;
            default:
                break;
        }
        at += 5 + infoLength;
    }
}

int CTSStream::HandlePacket(SP_FrameInfo* record)
{
    const uint8_t* p = record->pFrame;
    uint16_t pid = SPReadBE16(p + 1) & 0x1FFF;
    bool pusi = (p[1] & 0x40) != 0;
    int control = (p[3] >> 4) & 3;
    int at = 4;
    // Values 0 and 2 carry no payload.
    if (control == 2 || control == 0) {
        return SP_OK;
    }
    if (control == 3) {
        // An adaptation field comes first: p[4] is its length, not counting itself. A length of 7
        // puts the payload at 12, and 183 leaves none, which the next check catches.
        at = 5 + p[4];
    }
    if (at >= kPacket) {
        return SP_OK;
    }
    bool psi = pid == 0;
    for (const Program& program : m_programs) {
        psi = psi || program.pmtPid == pid;
    }
    if (psi) {
        if (pusi) {
            // At the start of a section the first payload byte says how many bytes to skip before
            // it; 0 means the section follows at once.
            at += p[at] + 1;
        }
        if (at >= kPacket) {
            return SP_OK;
        }
        if (pid == 0) {
            ReadPat(p + at, kPacket - at);
        } else {
            ReadPmt(p + at, kPacket - at);
        }
        return SP_OK;
    }
    auto stream = m_streams.find(pid);
    if (stream == m_streams.end()) {
        return SP_OK;
    }
    uint8_t type = stream->second;
    bool video = VideoEncodingOf(type) >= 0;
    bool audio = !video && (type == 0x03 || type == 0x04 || type == 0x0F || type >= 0x80);
    if (!video && !audio) {
        return SP_OK;
    }
    const uint8_t* payload = p + at;
    int length = kPacket - at;
    // Only a payload that starts a PES packet has a PES header to read a PTS from.
    if (pusi) {
        m_nRateEstimate = SPPtsStep(payload, length, &m_nLastPts);
        // A PES header is 9 fixed bytes plus the count in its ninth byte, so a count of 5 gives
        // 14. It is capped at the payload, which keeps the remaining length from going negative.
        int header = length >= 9 ? 9 + payload[8] : length;
        if (header > length) {
            header = length;
        }
        payload += header;
        length -= header;
    }
    CByteArray& buffer = video ? m_video : m_audio;
    // A new PES start is what shows the previous one to be complete, so the old bytes must go out
    // before the new payload is appended.
    if (pusi && buffer.Size() > 0) {
        int rc = EmitJoined(record, buffer, video);
        // After a good EmitJoined the buffer is already empty; this matters when it failed early
        // and the bytes are still there.
        buffer.Clear();
        if (rc != SP_OK) {
            return rc;
        }
    }
    if (buffer.Size() + static_cast<size_t>(length) > static_cast<size_t>(kSPMaxFrameLength)) {
        // A PES that never ends is dropped rather than joined without bound.
        buffer.Clear();
        return SP_OK;
    }
    return buffer.Append(payload, static_cast<size_t>(length));
}

int CTSStream::EmitJoined(SP_FrameInfo* record, CByteArray& buffer, bool video)
{
    // Taken before the Swap, which leaves buffer empty.
    size_t n = buffer.Size();
    // The joined bytes become the frame as they are: the buffer takes a free one's storage instead.
    std::unique_ptr<CByteArray> frame;
    if (!m_spare.empty()) {
        frame = std::move(m_spare.back());
        m_spare.pop_back();
    } else {
        frame.reset(new (std::nothrow) CByteArray());
        if (!frame) {
            return SP_ERR_NO_MEMORY;
        }
    }
    try {
        // Room is made before any bytes change hands, so the push_back below can't throw once the
        // frame has been swapped out.
        m_pool.reserve(m_pool.size() + 1);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    // A reused buffer still holds an old frame, which the Swap would otherwise put into the
    // joining buffer.
    frame->Clear();
    frame->Swap(buffer);
    // The pointer outlives the move and any growth of m_pool, since only the unique_ptr moves and
    // not the CByteArray it owns.
    uint8_t* bytes = frame->Data();
    m_pool.push_back(std::move(frame));
    SP_FrameInfo out = *record;
    out.pFrame = out.pPayload = bytes;
    out.nFrameLength = out.nPayloadLength = static_cast<int32_t>(n);
    if (!video) {
        out.nType = SP_FRAME_AUDIO;
        out.nSequence = m_nAudioCounter++;
        // These three are fixed values, not read from the audio data.
        out.nChannels = 1;
        out.nBitsPerSample = 16;
        out.nSampleRate = 16000;
        out.nEncodeType = m_nAudioEncoding;
    } else {
        out.nType = SP_FRAME_VIDEO;
        out.nSequence = m_nVideoCounter++;
        out.nVideoMode = 2;
        // Chosen once, at the first video frame. By then a PMT has set m_nVideoEncoding, as no
        // payload counts as video without one.
        if (m_nParserKind < 0) {
            m_nParserKind = m_nVideoEncoding;
            switch (m_nVideoEncoding) {
                case 4:
                    m_es.reset(new (std::nothrow) CH264ESParser());
                    break;
                case 1:
                    m_es.reset(new (std::nothrow) CMPEG4ESParser());
                    break;
                case 12:
                    m_es.reset(new (std::nothrow) CH265ESParser());
                    break;
                default:
                    break;
            }
        }
        if (m_es) {
            int length = static_cast<int>(n);
            m_es->ParseFrameInfo(bytes, length, &out);
            out.nSubType = m_es->GetFrameType(bytes, length);
            out.nEncodeType = m_es->GetEncoding();
            // Order matters: a positive estimate from the PTS replaces the rate ParseFrameInfo
            // found, and 25 is used only when neither gave one.
            if (m_nRateEstimate > 0) {
                out.nFrameRate = m_nRateEstimate;
            }
            if (out.nFrameRate == 0) {
                out.nFrameRate = 25;
            }
        }
        SPApplyReference(&out, &m_lastI);
    }
    out.nStreamType = SP_STREAM_TS;
    if (m_pSink != nullptr) {
        return m_pSink->OnFrame(&out);
    }
    return SP_OK;
}

// The joined last frame of each kind is released here rather than held for
// a next PES that never comes, so the end of a stream keeps its last picture
// and sound (a recording stopped, a file's end), as the program stream's
// flush does. A null packet after the kept bytes delimits the last packet.
int CTSStream::Flush(CLogicData* data, IFrameCallBack* sink)
{
    static const uint8_t kNullPacketStart[4] = {0x47, 0x1F, 0xFF, 0x10};
    if (data == nullptr || sink == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    // Four bytes are just what ParseHeader asks for beyond the last packet, and their 0x47
    // satisfies Verify.
    if (data->Append(kNullPacketStart, 4) == SP_OK) {
        Parse(data, sink);
    }
    // Set here as well, since Parse doesn't run when the Append fails.
    m_pSink = sink;
    SP_FrameInfo record;
    std::memset(&record, 0, sizeof(record));
    record.nStreamType = SP_STREAM_TS;
    int rc = SP_OK;
    if (m_video.Size() > 0) {
        rc = EmitJoined(&record, m_video, true);
        m_video.Clear();
    }
    if (m_audio.Size() > 0) {
        int audio = EmitJoined(&record, m_audio, false);
        m_audio.Clear();
        // Audio goes out even if video failed, and the first error is the one returned.
        rc = rc != SP_OK ? rc : audio;
    }
    return rc;
}

namespace {
IStreamAnalzyer* MakeTSStream(int option)
{
    return new (std::nothrow) CTSStream(option);
}
}  // namespace

// Only the top byte of the key is compared. With no file factory, DetectBuffer still returns true
// for this format but hands back null.
const SPFormat g_TSFormat = {"MPEG-2 TS", SP_MATCH_TS_SYNC, 0x47000000, MakeTSStream, nullptr};
