/*
 * Plays one stream or file: a decoding thread reads packets from a source, passes them to the
 * video and audio decoders and pushes the resulting frames to the presenter, the decode callback
 * and the recorder. Callers on other threads do not touch the source or the decoders of a running
 * session; they queue commands or raise flags under m_cmdMutex, and Run picks these up between
 * packets. Start needs input from OpenStream or OpenFile first, and Stop ends the run while
 * leaving the session able to start again if the thread ended in time. Values read by other
 * threads, such as size, frame rate and callbacks, are guarded by m_infoMutex, and application
 * callbacks run between m_gate.Enter and Leave.
 */
#include "player/ZepSession.h"

#include <algorithm>
#include <chrono>

#include "ffmpeg/FFmpegLib.h"
#include "player/ZepFFmpegLog.h"
#include "player/ZepPictureSource.h"
#include "player/ZepSeiData.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/thread/DThread.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/cpu.h>
#include <libswresample/swresample.h>
}

namespace zep {

namespace {
// Shared by the sessions of the process, hence atomic; 0 means that the thread count is chosen
// from the picture size.
std::atomic<int> g_nDecodeThreads{0};
}  // namespace

// Picks the video decoder's thread count: an explicit setting wins, otherwise the picture size
// says how many are wanted and the machine how many are allowed.
int DecodeThreads::For(int setting, int width, int height, unsigned cores)
{
    // A core count of 0, meaning unknown, is taken as 1, so the result is at least one thread.
    int machine = int(std::min<unsigned>(std::max(cores, 1u), kMaxThreads));
    if (machine >= 4) {
        --machine;  // left to the presenter, which scales each picture
    }
    // An explicit setting is limited by kMaxThreads alone, not by the cores of the machine.
    if (setting > 0) {
        return std::min(setting, int(kMaxThreads));
    }
    // Multiplied in 64 bits so that large dimensions cannot overflow an int. An unknown size
    // counts as 0 pixels and so asks for one thread.
    const int64_t pixels = width > 0 && height > 0 ? int64_t(width) * height : 0;
    const int wanted = pixels <= kSingleThreadPixels ? 1
                       : pixels <= kTwoThreadPixels  ? 2
                                                     : int(kLargeThreads);
    return std::min(wanted, machine);
}

// Negative settings become 0, the automatic choice. A decoder that is already open keeps its
// threads, since the setting is read when DecoderFor opens one.
void DecodeThreads::Set(int setting)
{
    g_nDecodeThreads = std::max(0, std::min(setting, int(kMaxThreads)));
}

int DecodeThreads::Setting()
{
    return g_nDecodeThreads;
}

namespace {

const char* kSessionModule = "ZEPPLAYER";
// Frames kept for one backward pass over a group of pictures.
constexpr size_t kReverseFrames = 50;
// Upper limit of the bytes OpenSource peeks at to recognise a stream; they stay on the stack.
constexpr int kProbeBytes = 4096;

// Sets the count of input used up when the packet read with it has been
// handled (decoded, recorded), so the bytes still count as waiting until then.
class ConsumedMark {
public:
    // A null target makes the mark do nothing, which is how Run uses it for files, where no fed
    // bytes are counted.
    ConsumedMark(std::atomic<uint64_t>* target, uint64_t value) : m_pTarget(target), m_nValue(value) {}
    ~ConsumedMark() { Commit(); }
    ConsumedMark(const ConsumedMark&) = delete;
    ConsumedMark& operator=(const ConsumedMark&) = delete;
    // Clears the target after storing, so the destructor does not store a second time after an
    // early commit.
    void Commit()
    {
        if (m_pTarget != nullptr) {
            m_pTarget->store(m_nValue);
            m_pTarget = nullptr;
        }
    }
    // For the case where the source is replaced while the mark is alive: the old source's count
    // must not overwrite the one OpenSource sets for the new source.
    void Cancel() { m_pTarget = nullptr; }

private:
    std::atomic<uint64_t>* m_pTarget;
    uint64_t m_nValue;
};

// Uses the steady clock, so a change of the system time does not disturb the bit rate window.
int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CSession::CSession(long port, int providerType)
    : m_nPort(port), m_nProviderType(providerType), m_presenter(port, &m_gate)
{
    RouteFFmpegLog();
}

// The decoding thread holds a shared_ptr to the session, so this may run on that very thread when
// it drops the last reference; Stop handles that case by detaching.
CSession::~CSession()
{
    Stop();
    CloseDecoders();
    zff::FF().swr_free(&m_pDecSwr);
}

// Takes a buffer of 1 byte up to and including 1 GiB. The source itself is opened later by the
// decoding thread, once bytes have been fed.
int CSession::OpenStream(bool live, const uint8_t* header, int headerLength, size_t bufferSize)
{
    if (bufferSize == 0 || bufferSize > (size_t(1) << 30)) {
        return -1;
    }
    m_bFile = false;
    m_bLive = live;
    if (header != nullptr && headerLength > 0) {
        // Kept as a copy because OpenSource passes it on again each time the stream is probed
        // anew.
        m_header.assign(header, header + headerLength);
    }
    m_pInput = std::make_unique<CSourceBuffer>(bufferSize);
    m_presenter.SetLive(live);
    return 0;
}

// Opens the source on the caller's thread, so that a bad file fails here and the duration is known
// before Start. The first run uses this source; later runs open the file again from m_strPath.
int CSession::OpenFile(const char* path)
{
    const SourceDescriptor* descriptor = FindFileSource(path);
    if (descriptor == nullptr) {
        return -1;
    }
    m_pSource = descriptor->OpenFile(path, this);
    if (!m_pSource) {
        return -1;
    }
    m_bFile = true;
    m_bLive = false;
    m_strPath = path;
    m_nDurationMs = m_pSource->DurationMs();
    m_presenter.SetLive(false);
    m_bSourceOpen = true;
    return 0;
}

// Bytes fed but not yet handled: what is still in the buffer plus what the demuxer has read
// without the packets being done. With 1000 bytes buffered, 5000 read and 4200 consumed the result
// is 1800.
uint64_t CSession::SourceRemain() const
{
    if (!m_pInput) {
        return 0;
    }
    uint64_t waiting = m_pInput->Size();
    // Bytes the demuxer holds count until they are packets; while it waits
    // for more input, what it holds cannot be decoded yet and is not counted.
    if (m_bSourceOpen.load() && !m_pInput->IsReaderWaiting()) {
        uint64_t read = m_pInput->TotalRead();
        uint64_t consumed = m_nConsumed.load();
        // The two counts are read one after the other while decoding may go on, so the comparison
        // keeps the unsigned difference from wrapping.
        if (read > consumed) {
            waiting += read - consumed;
        }
    }
    return waiting;
}

// Drops the old input and asks the decoding thread to probe again. The source is not touched here,
// because that thread may be reading from it; HandleCommands replaces it.
void CSession::ResetSource()
{
    if (!m_pInput) {
        return;
    }
    // Cleared first, so that SourceRemain does not combine the consumed count of the old source
    // with the restarted counts of the input.
    m_bSourceOpen = false;
    {
        // The bytes counts start again: a gap in the old input means nothing in the new.
        std::lock_guard<std::mutex> lock(m_gapMutex);
        m_bGapPending = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        m_bResetRequested = true;
        m_bCommand = true;
    }
    m_pInput->Reset();
    // Gets a reader out of its wait for bytes; OpenSource clears the interrupt when it takes up
    // the reset.
    m_pInput->Interrupt();
    m_presenter.Flush();
    m_cmdCond.notify_all();
}

// Returns 0 when the thread already runs. The session must be owned by a shared_ptr, because
// shared_from_this is called below.
int CSession::Start()
{
    std::unique_lock<std::mutex> lock(m_threadMutex);
    // A thread that was let go may still be using the source and decoders, so a second one must
    // not be started beside it.
    if (m_bThreadLost) {
        return -1;
    }
    if (m_bThreadRunning) {
        return 0;
    }
    // The earlier thread has ended its work but still has to be joined, since assigning to a
    // joinable std::thread terminates the program. Joining under the lock cannot deadlock: the
    // thread cleared m_bThreadRunning under this same mutex and has released it.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (!m_pInput && !m_bFile) {
        return -1;
    }
    m_bStop = false;
    if (m_pInput) {
        // Stop leaves the input interrupted; without this the new run would find its waits cut
        // short.
        m_pInput->ClearInterrupt();
    }
    m_gate.Open();
    m_presenter.Start();
    m_bThreadRunning = true;
    std::shared_ptr<CSession> self = shared_from_this();
    // The captured reference keeps the session alive for as long as the thread runs, even after
    // Stop has given up waiting for it.
    m_thread = std::thread([self] {
        self->Run();
        std::lock_guard<std::mutex> done(self->m_threadMutex);
        self->m_bThreadRunning = false;
        self->m_threadDone.notify_all();
    });
    return 0;
}

// Raises the stop flag, wakes the places where the decoding thread can wait (input, presenter,
// command wait) and then waits at most kStopTimeoutMs for it to end.
void CSession::Stop()
{
    {
        // Under the command lock, so that a thread about to wait for a command sees it.
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        m_bStop = true;
    }
    if (m_pInput) {
        m_pInput->Interrupt();
    }
    m_presenter.WakeProducer();
    m_cmdCond.notify_all();
    {
        std::unique_lock<std::mutex> lock(m_threadMutex);
        if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id()) {
            // The decoding thread let go of the last reference: it ends by itself.
            m_thread.detach();
        } else if (m_thread.joinable()) {
            // A timed wait on a flag is used because std::thread::join has no timeout. Once the
            // flag is false the join returns shortly after.
            if (m_threadDone.wait_for(lock, std::chrono::milliseconds(kStopTimeoutMs),
                                      [this] { return !m_bThreadRunning; })) {
                m_thread.join();
            } else {
                // A decoder call that does not return must not hold up the caller:
                // the thread keeps this session alive until it ends.
                WBL_LOG(kSessionModule, wbl::DPrintLog::LEVEL_ERROR,
                        "port %ld: decoding did not stop in %d ms; let go", m_nPort, kStopTimeoutMs);
                m_thread.detach();
                m_bThreadLost = true;
            }
        }
    }
    // Comes after the thread has ended or been let go. The callbacks above the presenter need
    // m_gate.Enter to succeed, so a thread that was let go still has to get through the gate
    // before it can call the application.
    m_presenter.Stop();
    m_gate.Close();
}

// The decoding thread's loop. Commands go before reverse play and both go before the next packet,
// so a seek takes effect without working through what follows the old position.
void CSession::Run()
{
    wbl::DThread::SetCurrentName("zep-decode");
    if (!m_pSource && !OpenSource()) {
        return;
    }
    // Sent once per session, not once per run: the flag stays set over Stop and Start.
    if (m_bFile && !m_bFileRefSent) {
        m_bFileRefSent = true;
        ZepFileRefCallBack fn;
        void* user;
        {
            // The pointer pair is copied under the lock and called without it, so the callback may
            // itself call methods that take m_infoMutex.
            std::lock_guard<std::mutex> lock(m_infoMutex);
            fn = m_fnFileRef;
            user = m_pFileRefUser;
        }
        if (fn != nullptr && m_gate.Enter()) {
            fn(static_cast<unsigned long>(m_nPort), user);
            m_gate.Leave();
        }
    }
    Packet packet;
    while (!m_bStop) {
        if (m_bCommand) {
            HandleCommands();
            continue;
        }
        if (m_bReverse) {
            RunReverseSegment();
            continue;
        }
        int r = m_pSource->ReadPacket(&packet);
        // Made after the read, so it holds the count that includes this packet, and stored when
        // the iteration ends. Until then SourceRemain still counts the packet as waiting.
        ConsumedMark consumed(m_bFile ? nullptr : &m_nConsumed, m_bFile ? 0 : m_pSource->ConsumedBytes());
        if (m_bStop) {
            break;
        }
        // The read may have been cut short by the command, so its result is not judged as an end
        // or an error before the command has run.
        if (m_bCommand) {
            continue;
        }
        // For a file a read error counts as the end; for a stream it leads to a new probe below.
        if (r == ISource::kEnd || (r < 0 && m_bFile)) {
            consumed.Commit();
            // Null packets bring out the pictures and sound the decoders still hold; then the end
            // mark follows them to the presenter, so it comes after the last frame.
            Decode(m_video, nullptr, nullptr);
            Decode(m_audio, nullptr, nullptr);
            DecodedFrame end;
            end.bEnd = true;
            m_presenter.Push(std::move(end), this);
            if (!WaitForCommand()) {
                break;
            }
            continue;
        }
        if (r < 0) {
            // A stream the demuxer lost hold of starts again from the bytes that follow.
            WBL_LOG(kSessionModule, wbl::DPrintLog::LEVEL_INFO,
                    "port %ld: stream not readable; probing again", m_nPort);
            consumed.Cancel();
            m_pSource.reset();
            CloseDecoders();
            if (!OpenSource()) {
                break;
            }
            continue;
        }
        // Counted before anything is dropped, so the bit rate covers data packets and packets
        // skipped while waiting for a key frame.
        CountBytes(packet.pPacket->size);
        const StreamInfo& info = m_pSource->Streams()[size_t(packet.nStream)];
        // Data packets go straight to the callback and are not decoded or recorded.
        if (info.eMedia == EMedia::kData) {
            ZepIVSCallBack fn;
            void* user;
            {
                std::lock_guard<std::mutex> lock(m_infoMutex);
                fn = m_fnIVS;
                user = m_pIVSUser;
            }
            if (fn != nullptr && m_gate.Enter()) {
                fn(reinterpret_cast<char*>(packet.pPacket->data), packet.nDataType, packet.pPacket->size,
                   packet.pPacket->size, user);
                m_gate.Leave();
            }
            zff::FF().av_packet_unref(packet.pPacket);
            continue;
        }
        if (info.eMedia == EMedia::kVideo &&
            (info.pParams->codec_id == AV_CODEC_ID_H264 || info.pParams->codec_id == AV_CODEC_ID_HEVC)) {
            // Done before the wait for a key frame, so the data in packets that are then dropped
            // still reaches the callback.
            HandOnIvsData(packet.pPacket->data, size_t(packet.pPacket->size),
                          info.pParams->codec_id == AV_CODEC_ID_HEVC);
        }
        if (!m_bFile && WaitsForKeyFrame(packet, info.eMedia == EMedia::kVideo)) {
            zff::FF().av_packet_unref(packet.pPacket);
            continue;
        }
        Decoder* decoder = DecoderFor(packet);
        if (decoder != nullptr) {
            bool video = decoder == &m_video;
            // The next picture is decoded once it has room, not decoded and held while it waits:
            // its buffer comes back to the decoder's pool from the picture it replaces on screen.
            // Interrupted, the packet is decoded all the same and its picture dropped by Push.
            if (video) {
                m_presenter.WaitForVideoRoom(this);
            }
            // False comes back only when stopping; a damaged packet gives true and the loop goes
            // on.
            if (!Decode(*decoder, packet.pPacket, &packet)) {
                break;
            }
            // A stream that does not state its rate gets FrameRate(), which falls back to 25.
            AVRational rate = info.frameRate.num > 0 ? info.frameRate : AVRational{FrameRate(), 1};
            // Recomputed per packet, because the audio decoder may fail while playing, and the
            // recorder must then no longer wait for sound.
            bool expectAudio = false;
            for (const StreamInfo& stream : m_pSource->Streams()) {
                expectAudio = expectAudio || (stream.eMedia == EMedia::kAudio && !m_audio.bFailed &&
                                              stream.pParams->codec_id != AV_CODEC_ID_NONE);
            }
            m_recorder.Write(packet.pPacket, video, m_video.pCtx, m_video.timeBase, rate, m_audio.pCtx,
                             m_audio.timeBase, expectAudio);
        }
        zff::FF().av_packet_unref(packet.pPacket);
    }
    // The source and decoders belong to this run; a new run opens them again.
    m_pSource.reset();
    m_bSourceOpen = false;
    CloseDecoders();
}

// Runs on the decoding thread. A file is opened once and put back to where it was; a stream is
// probed in a loop until a source opens, the input ends or the session stops.
bool CSession::OpenSource()
{
    if (m_bFile) {
        const SourceDescriptor* descriptor = FindFileSource(m_strPath.c_str());
        if (descriptor != nullptr) {
            m_pSource = descriptor->OpenFile(m_strPath.c_str(), this);
        }
        if (!m_pSource) {
            return false;
        }
        m_bSourceOpen = true;
        // Resumes after the picture on screen. With 5200 ms shown and a key frame at 4000 ms, the
        // pictures from 4000 to 5200 are decoded as references and dropped by Deliver.
        int64_t resumeAt = m_presenter.CurrentPtsMs();
        if (resumeAt > 0) {
            m_pSource->SeekMs(resumeAt);
            m_nDiscardUpToMs = resumeAt;
        }
        return true;
    }
    while (!m_bStop) {
        // Taken with an exchange, so a reset that comes in during the probing sets the flag again
        // and sends the loop round once more.
        if (m_bResetRequested.exchange(false)) {
            m_pInput->ClearInterrupt();
            // New input has its own clock, so its first frame becomes time 0 again. A new probe
            // without a reset keeps the old base, and times run on.
            m_nBaseMs = AV_NOPTS_VALUE;
        }
        // The first fed byte tells the feed: a picture needs no probing.
        if (m_pInput->WaitFor(1) == 0 && (m_bStop || m_pInput->IsEnded())) {
            return false;
        }
        // Bytes waited for may belong to the input before a reset, so the probing starts over
        // instead of using them.
        if (m_bResetRequested || m_bStop) {
            continue;
        }
        if (m_eFeed.load() == EFeed::kPictures) {
            m_pSource = std::make_unique<CPictureSource>(m_pInput.get(), this);
            m_nConsumed = m_pSource->ConsumedBytes();
            m_bSourceOpen = true;
            WBL_LOG(kSessionModule, wbl::DPrintLog::LEVEL_INFO,
                    "port %ld: stream source open, whole pictures", m_nPort);
            return true;
        }
        if (m_pInput->WaitFor(64) == 0 && (m_bStop || m_pInput->IsEnded())) {
            return false;
        }
        if (m_bResetRequested || m_bStop) {
            continue;
        }
        uint8_t head[kProbeBytes];
        // Peeks instead of reading, so the source that is chosen still gets the stream from its
        // first byte.
        size_t n = m_pInput->Peek(head, sizeof head);
        const SourceDescriptor* descriptor = FindStreamSource(m_nProviderType, head, int(n));
        if (descriptor == nullptr) {
            // No source takes these bytes, which ends the run.
            return false;
        }
        m_pSource =
            descriptor->OpenStream(m_pInput.get(), m_nProviderType,
                                   m_header.empty() ? nullptr : m_header.data(), int(m_header.size()), this);
        if (m_pSource) {
            // Starts from what the source used up while opening, so that SourceRemain does not
            // report those bytes as waiting.
            m_nConsumed = m_pSource->ConsumedBytes();
            m_bSourceOpen = true;
            WBL_LOG(kSessionModule, wbl::DPrintLog::LEVEL_INFO, "port %ld: stream source open", m_nPort);
            return true;
        }
        // A reset taken at the top of the loop clears just its own flag. The command flag raised
        // with it is dropped here before the next try.
        if (m_bCommand && !m_bResetRequested) {
            m_bCommand = false;
        }
    }
    return false;
}

// Returns the decoder for the packet's stream, opening it on first use, or null when the packet is
// not to be decoded. The first usable video and audio stream win; packets of further streams of
// the same kind give null.
CSession::Decoder* CSession::DecoderFor(const Packet& packet)
{
    const StreamInfo& info = m_pSource->Streams()[size_t(packet.nStream)];
    Decoder* decoder = info.eMedia == EMedia::kVideo   ? &m_video
                       : info.eMedia == EMedia::kAudio ? &m_audio
                                                       : nullptr;
    if (decoder == nullptr) {
        return nullptr;
    }
    if (decoder->nStream >= 0) {
        return decoder->nStream == packet.nStream && !decoder->bFailed ? decoder : nullptr;
    }
    // The stream is left unclaimed, so the decoder can still be opened once the codec is known, or
    // for another stream.
    if (info.pParams->codec_id == AV_CODEC_ID_NONE) {
        return nullptr;
    }
    int width = info.pParams->width;
    int height = info.pParams->height;
    if (decoder == &m_video && (width <= 0 || height <= 0)) {
        // A fed stream's demuxer does not look into its pictures: the size
        // that chooses the decoding threads is in the parameter sets. Nothing
        // of H.264 or H.265 decodes before them, so the packets until they
        // come are held for the decoder rather than decoded on one thread.
        const bool waitForSets = !m_bFile && (info.pParams->codec_id == AV_CODEC_ID_H264 ||
                                              info.pParams->codec_id == AV_CODEC_ID_HEVC);
        if (!SizeFromParameterSets(*info.pParams, *packet.pPacket, &width, &height) && waitForSets &&
            m_nSizeWaited < kSizeWaitPackets) {
            ++m_nSizeWaited;
            // When the queue is full the oldest packet makes room, so the newest ones are kept.
            if (m_heldPackets.size() == kHeldPackets) {
                zff::FF().av_packet_free(&m_heldPackets.front());
                m_heldPackets.pop_front();
            }
            // A clone has its own reference to the data, which it needs because Run unreferences
            // the packet right after this returns.
            if (AVPacket* held = zff::FF().av_packet_clone(packet.pPacket)) {
                m_heldPackets.push_back(held);
            }
            return nullptr;
        }
        // Reached when the size is known or the wait has used up kSizeWaitPackets. In the second
        // case the size stays 0 and one thread is chosen unless a setting says otherwise.
        zff::FF().av_parser_close(m_pSizeParser);
        m_pSizeParser = nullptr;
        zff::FF().avcodec_free_context(&m_pSizeParserCtx);
    }
    // Claimed before the steps that can fail: together with bFailed this keeps later packets from
    // trying to open the decoder again until CloseDecoders.
    decoder->nStream = packet.nStream;
    decoder->timeBase = info.timeBase;
    const AVCodec* codec = zff::FF().avcodec_find_decoder(info.pParams->codec_id);
    decoder->pCtx = codec != nullptr ? zff::FF().avcodec_alloc_context3(codec) : nullptr;
    if (decoder->pCtx == nullptr ||
        zff::FF().avcodec_parameters_to_context(decoder->pCtx, info.pParams) < 0) {
        decoder->bFailed = true;
        return nullptr;
    }
    if (decoder == &m_video) {
        const int threads =
            DecodeThreads::For(DecodeThreads::Setting(), width, height, unsigned(zff::FF().av_cpu_count()));
        // Thread count and type must be set before avcodec_open2, which creates the threads.
        decoder->pCtx->thread_count = threads;
        // Frame threads where the codec has them, else slices.
        decoder->pCtx->thread_type = threads > 1 ? FF_THREAD_FRAME | FF_THREAD_SLICE : 0;
    } else {
        decoder->pCtx->thread_count = 1;
    }
    decoder->pCtx->pkt_timebase = info.timeBase;
    if (zff::FF().avcodec_open2(decoder->pCtx, codec, nullptr) < 0) {
        WBL_LOG(kSessionModule, wbl::DPrintLog::LEVEL_ERROR, "port %ld: cannot open the %s decoder", m_nPort,
                codec->name);
        decoder->bFailed = true;
        return nullptr;
    }
    if (decoder == &m_video) {
        {
            std::lock_guard<std::mutex> lock(m_infoMutex);
            if (info.frameRate.num > 0) {
                // Rounded to the nearest whole number: 30000/1001 is about 29.97 and gives 30.
                m_nFrameRate = int(av_q2d(info.frameRate) + 0.5);
            }
            m_nOpenWidth = std::max(width, 0);
            m_nOpenHeight = std::max(height, 0);
            // Read back from the context after opening. A value above 0 is also what tells
            // VideoDecoderChoice that a decoder is open.
            m_nOpenThreads = decoder->pCtx->thread_count;
        }
        WBL_LOG(kSessionModule, wbl::DPrintLog::LEVEL_INFO,
                "port %ld: video decoder open, %d x %d, %d threads", m_nPort, width, height,
                decoder->pCtx->thread_count);
        // The held packets come before the current one in the stream, so they are decoded before
        // this returns and Run decodes the current one.
        DecodeHeldPackets(*decoder);
    }
    return decoder;
}

// Sends one packet and delivers the frames that come out, which can be none or several. A null
// packet drains the decoder.
bool CSession::Decode(Decoder& decoder, const AVPacket* packet, const Packet* meta)
{
    if (decoder.pCtx == nullptr) {
        return true;
    }
    if (packet != nullptr && &decoder == &m_video && packet->size > 0) {
        // Running average in which a new packet weighs one eighth: from 8000 bytes, a packet of
        // 80000 moves it to 17000. Adding 7 rounds up, so it is above 0 after the first packet
        // with data.
        m_nVideoPacketBytes = (7 * m_nVideoPacketBytes + uint64_t(packet->size) + 7) / 8;
    }
    int r = zff::FF().avcodec_send_packet(decoder.pCtx, packet);
    if (r < 0 && r != AVERROR(EAGAIN)) {
        // A damaged packet is skipped; the decoder takes the next one.
        return true;
    }
    AVFrame* frame = zff::FF().av_frame_alloc();
    bool go = true;
    while (go && zff::FF().avcodec_receive_frame(decoder.pCtx, frame) == 0) {
        go = Deliver(decoder, frame, meta);
        zff::FF().av_frame_unref(frame);
    }
    zff::FF().av_frame_free(&frame);
    if (packet == nullptr) {
        // A drained decoder takes no more packets until it is flushed, and it is needed again
        // after a seek.
        zff::FF().avcodec_flush_buffers(decoder.pCtx);
    }
    return go || !m_bStop;
}

// Converts to milliseconds. In a time base of 1/90000, 180000 gives 2000; in a file that starts at
// 500 ms the result is 1500. Streams get their zero point in Deliver instead.
int64_t CSession::ToMs(const Decoder& decoder, int64_t ts) const
{
    if (ts == AV_NOPTS_VALUE) {
        return AV_NOPTS_VALUE;
    }
    int64_t ms = zff::FF().av_rescale_q(ts, decoder.timeBase, AVRational{1, 1000});
    if (m_bFile) {
        return ms - m_pSource->StartMs();
    }
    return ms;
}

// Gives a decoded frame its time and then drops it, collects it for backward play or hands it to
// the callback and presenter. The frame stays the caller's; what is kept is a clone.
bool CSession::Deliver(Decoder& decoder, AVFrame* frame, const Packet* meta)
{
    bool video = &decoder == &m_video;
    int64_t ms = ToMs(decoder, frame->best_effort_timestamp);
    // Without a timestamp the time runs on from the frame before: 40 ms later for video at 25 fps,
    // 21 ms for 1024 samples at 48000 Hz. nLastMs already counts from the base, so the base is not
    // subtracted in this branch.
    if (ms == AV_NOPTS_VALUE) {
        int fps = FrameRate();
        if (decoder.nLastMs == AV_NOPTS_VALUE) {
            ms = 0;
        } else if (video) {
            ms = decoder.nLastMs + 1000 / (fps > 0 ? fps : 25);
        } else {
            ms = decoder.nLastMs +
                 (frame->sample_rate > 0 ? int64_t(frame->nb_samples) * 1000 / frame->sample_rate : 0);
        }
    } else if (!m_bFile) {
        // A stream's times count from its first frame.
        if (m_nBaseMs == AV_NOPTS_VALUE) {
            // One base serves both sound and picture, which keeps their offset to each other. A
            // frame earlier than the first delivered one gets a negative time.
            m_nBaseMs = ms;
        }
        ms -= m_nBaseMs;
    }
    decoder.nLastMs = ms;
    if (video && !m_bPictureDecoded) {
        m_bPictureDecoded = true;
        WBL_LOG(kSessionModule, wbl::DPrintLog::LEVEL_INFO, "port %ld: first picture decoded", m_nPort);
    }
    if (video) {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_nWidth = frame->width;
        m_nHeight = frame->height;
        if (m_nFrameRate <= 0 && decoder.pCtx->framerate.num > 0) {
            m_nFrameRate = int(av_q2d(decoder.pCtx->framerate) + 0.5);
        }
    }
    // With a mark of 5200, pictures up to and including 5200 are dropped and the one at 5240
    // clears the mark. Sound is dropped until that picture comes, so the two start together.
    if (m_nDiscardUpToMs != AV_NOPTS_VALUE) {
        if (!video || ms <= m_nDiscardUpToMs) {
            return true;
        }
        m_nDiscardUpToMs = AV_NOPTS_VALUE;
    }
    if (m_bCollect) {
        if (video) {
            // The first picture at or after the end closes the segment and is not kept; clearing
            // m_bCollect ends the caller's read loop.
            if (ms >= m_nReverseEndMs) {
                m_bCollect = false;
                return true;
            }
            DecodedFrame kept;
            kept.pFrame = zff::FF().av_frame_clone(frame);
            kept.pFrame->pts = ms;
            kept.nPtsMs = ms;
            m_collected.push_back(std::move(kept));
            // Keeps the latest kReverseFrames pictures. Those dropped here are not lost to
            // backward play, since the next segment ends at the earliest picture that was kept.
            if (m_collected.size() > kReverseFrames) {
                m_collected.erase(m_collected.begin());
            }
        }
        return true;
    }
    CallDecCallBack(frame, video, ms);
    DecodedFrame out;
    out.pFrame = zff::FF().av_frame_clone(frame);
    if (out.pFrame == nullptr) {
        return true;
    }
    out.pFrame->pts = ms;
    out.nPtsMs = ms;
    out.bVideo = video;
    if (meta != nullptr && meta->bHasClock) {
        out.bHasClock = true;
        std::copy(meta->clock, meta->clock + 6, out.clock);
    }
    // Applies to one picture: it makes the result of a seek visible while paused.
    if (video && m_bShowNextNow) {
        out.bShowNow = true;
        m_bShowNextNow = false;
    }
    // The demuxer reads ahead by a frame or two, and a live view's delay waits
    // in the input; several frames' worth beyond both is a backlog.
    if (m_bLive && video && m_nVideoPacketBytes > 0) {
        int rate;
        {
            std::lock_guard<std::mutex> lock(m_infoMutex);
            rate = m_nFrameRate > 0 ? m_nFrameRate : 25;
        }
        // The wanted delay in packets: 200 ms at 25 fps are 5. Multiplied by the average packet
        // size, it can be compared with the bytes still waiting.
        const uint64_t delayPackets = uint64_t(m_presenter.MaxDelayMs()) * uint64_t(rate) / 1000;
        const uint64_t remain = SourceRemain();
        out.bMoreWaiting = remain > (kBacklogPackets + delayPackets) * m_nVideoPacketBytes;
        out.bOverDelay = remain > (kReadAheadPackets + delayPackets) * m_nVideoPacketBytes;
    }
    m_presenter.Push(std::move(out), this);
    return !m_bStop;
}

// Hands one frame to the application's decode callback. m_decBuffer is reused for the next frame,
// so the data is valid only during the call.
void CSession::CallDecCallBack(const AVFrame* frame, bool video, int64_t ms)
{
    ZepDecCallBack fn;
    void* user;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        fn = m_fnDec;
        user = m_pDecUser;
    }
    if (fn == nullptr) {
        return;
    }
    FRAME_INFO info{};
    info.nStamp = int32_t(ms);
    if (video) {
        if (CopyI420(frame, &m_decBuffer) != 0) {
            return;
        }
        info.nWidth = frame->width;
        info.nHeight = frame->height;
        info.nType = ZEP_FRAME_YV12;
        info.nFrameRate = FrameRate();
    } else {
        int channels = frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels : 1;
        // The converter is made on the first sound frame and kept until CloseDecoders; it changes
        // the sample format to interleaved 16 bit and leaves rate and channels as they are.
        if (m_pDecSwr == nullptr) {
            AVChannelLayout layout;
            zff::FF().av_channel_layout_default(&layout, channels);
            if (zff::FF().swr_alloc_set_opts2(&m_pDecSwr, &layout, AV_SAMPLE_FMT_S16, frame->sample_rate,
                                              &layout, AVSampleFormat(frame->format), frame->sample_rate, 0,
                                              nullptr) < 0 ||
                zff::FF().swr_init(m_pDecSwr) < 0) {
                zff::FF().swr_free(&m_pDecSwr);
                return;
            }
        }
        // Two bytes per sample and channel plus some spare room: 1024 stereo samples take 4096 +
        // 64 bytes. The resize after the conversion cuts this to the bytes really written.
        m_decBuffer.resize(size_t(frame->nb_samples) * channels * 2 + 64);
        uint8_t* out[1] = {m_decBuffer.data()};
        int n = zff::FF().swr_convert(m_pDecSwr, out, frame->nb_samples,
                                      const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        if (n <= 0) {
            return;
        }
        m_decBuffer.resize(size_t(n) * channels * 2);
        info.nType = ZEP_FRAME_AUDIO16;
        // For sound this field carries the sample rate.
        info.nFrameRate = frame->sample_rate;
        info.nChannels = channels;
    }
    if (m_gate.Enter()) {
        fn(m_nPort, reinterpret_cast<char*>(m_decBuffer.data()), long(m_decBuffer.size()), &info, user, 0);
        m_gate.Leave();
    }
}

// Returns both decoders to the unopened state, so that DecoderFor chooses streams afresh. Also run
// when nothing is open, as the free functions accept null pointers.
void CSession::CloseDecoders()
{
    zff::FF().avcodec_free_context(&m_video.pCtx);
    zff::FF().avcodec_free_context(&m_audio.pCtx);
    // Must follow the freeing of the contexts, because the assignment overwrites the pointers to
    // them.
    m_video = Decoder();
    m_audio = Decoder();
    zff::FF().swr_free(&m_pDecSwr);
    zff::FF().av_parser_close(m_pSizeParser);
    m_pSizeParser = nullptr;
    zff::FF().avcodec_free_context(&m_pSizeParserCtx);
    for (AVPacket*& p : m_heldPackets) {
        zff::FF().av_packet_free(&p);
    }
    m_heldPackets.clear();
    m_nSizeWaited = 0;
    m_bWaitingKey = false;
    m_bSkippingToGap = false;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_nOpenWidth = 0;
        m_nOpenHeight = 0;
        m_nOpenThreads = 0;
    }
}

// For use after a seek: pictures and references from the old position are discarded while the
// decoders stay open. The last times go too, so frames without timestamps do not count on from
// there.
void CSession::FlushDecoders()
{
    if (m_video.pCtx != nullptr) {
        zff::FF().avcodec_flush_buffers(m_video.pCtx);
    }
    if (m_audio.pCtx != nullptr) {
        zff::FF().avcodec_flush_buffers(m_audio.pCtx);
    }
    m_video.nLastMs = AV_NOPTS_VALUE;
    m_audio.nLastMs = AV_NOPTS_VALUE;
}

// Takes the whole queue in one swap and works on it without the lock, so callers can queue more
// during a slow seek. The flag is cleared under the same lock, so a later command raises it again.
void CSession::HandleCommands()
{
    std::deque<Command> commands;
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        commands.swap(m_commands);
        m_bCommand = false;
    }
    if (m_bResetRequested && !m_bFile) {
        m_pSource.reset();
        CloseDecoders();
        // A second flush after the one in ResetSource, for pictures the decoding thread pushed in
        // between.
        m_presenter.Flush();
        if (!OpenSource()) {
            // Without a source there is nothing to read, so the stop flag makes Run leave its
            // loop.
            m_bStop = true;
        }
        return;
    }
    for (const Command& c : commands) {
        if (!m_bFile) {
            continue;
        }
        switch (c.eType) {
            case ECommand::kSeek:
                DoSeek(c.nValue, m_presenter.IsPaused());
                break;
            case ECommand::kStepBack:
                DoStepBack(m_presenter.CurrentPtsMs());
                break;
            case ECommand::kReverse: {
                bool reverse = c.nValue != 0;
                if (reverse == m_bReverse) {
                    break;
                }
                int64_t current = m_presenter.CurrentPtsMs();
                m_presenter.Flush();
                m_presenter.SetReverse(reverse);
                m_bReverse = reverse;
                if (reverse) {
                    // Backward play begins with the picture before the one on screen, since a
                    // segment ends below this time.
                    m_nReverseEndMs = current;
                } else {
                    // Forward play goes on after the picture on screen: the seek may land earlier,
                    // and what lies up to current is decoded but dropped.
                    m_pSource->SeekMs(current);
                    FlushDecoders();
                    m_nDiscardUpToMs = current;
                }
                break;
            }
        }
    }
}

void CSession::DoSeek(int64_t ms, bool showNow)
{
    m_presenter.Flush();
    m_pSource->SeekMs(ms);
    FlushDecoders();
    // No pictures are dropped after a seek, so play begins where the source lands, which may be
    // before the time asked for.
    m_nDiscardUpToMs = AV_NOPTS_VALUE;
    m_bShowNextNow = showNow;
    if (m_bReverse) {
        // A segment takes pictures below its end, so one more millisecond lets the picture at ms
        // itself be shown first.
        m_nReverseEndMs = ms + 1;
    }
}

// Decodes from the key frame before the picture on screen up to it and
// shows the last picture before it; then decoding goes on after that one.
void CSession::DoStepBack(int64_t currentMs)
{
    if (currentMs <= 0) {
        return;
    }
    // Deliver uses m_nReverseEndMs as the limit while collecting, so the value of backward play is
    // set aside and put back afterwards.
    int64_t savedEnd = m_nReverseEndMs;
    m_nReverseEndMs = currentMs;
    m_presenter.Flush();
    // One millisecond earlier, because a seek to a key frame that is itself on screen would land
    // on it and find no picture before it.
    m_pSource->SeekMs(currentMs - 1);
    FlushDecoders();
    m_collected.clear();
    m_bCollect = true;
    Packet packet;
    while (m_bCollect && !m_bStop && !m_bCommand) {
        int r = m_pSource->ReadPacket(&packet);
        if (r != ISource::kPacket) {
            // Near the end of the file the picture wanted may still be inside the decoder, so it
            // is drained.
            Decode(m_video, nullptr, nullptr);
            break;
        }
        const StreamInfo& info = m_pSource->Streams()[size_t(packet.nStream)];
        if (info.eMedia == EMedia::kVideo) {
            if (Decoder* decoder = DecoderFor(packet)) {
                Decode(*decoder, packet.pPacket, &packet);
            }
        }
        zff::FF().av_packet_unref(packet.pPacket);
    }
    m_bCollect = false;
    m_nReverseEndMs = savedEnd;
    if (m_collected.empty()) {
        return;
    }
    DecodedFrame shown = std::move(m_collected.back());
    m_collected.clear();
    int64_t shownMs = shown.nPtsMs;
    shown.bShowNow = true;
    m_presenter.Push(std::move(shown), this);
    // Decoding ran past the picture shown, so the source goes back and drops up to it; play then
    // continues with the next one.
    m_pSource->SeekMs(shownMs);
    FlushDecoders();
    m_nDiscardUpToMs = shownMs;
}

// Plays one stretch backwards: decodes forward from a key frame to m_nReverseEndMs, then pushes
// the collected pictures last to first. With 120 pictures at 40 ms steps, an end of 4800 and 50
// kept, the segments cover 2800 to 4760, 800 to 2760 and 0 to 760.
void CSession::RunReverseSegment()
{
    // The beginning has been reached: the end mark is pushed and the thread sleeps until a command
    // or stop.
    if (m_nReverseEndMs == AV_NOPTS_VALUE || m_nReverseEndMs <= 0) {
        DecodedFrame end;
        end.bEnd = true;
        m_presenter.Push(std::move(end), this);
        m_nReverseEndMs = AV_NOPTS_VALUE;
        WaitForCommand();
        return;
    }
    m_pSource->SeekMs(m_nReverseEndMs - 1);
    FlushDecoders();
    m_collected.clear();
    m_bCollect = true;
    Packet packet;
    while (m_bCollect && !m_bStop && !m_bCommand) {
        int r = m_pSource->ReadPacket(&packet);
        if (r != ISource::kPacket) {
            Decode(m_video, nullptr, nullptr);
            break;
        }
        const StreamInfo& info = m_pSource->Streams()[size_t(packet.nStream)];
        if (info.eMedia == EMedia::kVideo) {
            if (Decoder* decoder = DecoderFor(packet)) {
                Decode(*decoder, packet.pPacket, &packet);
            }
        }
        zff::FF().av_packet_unref(packet.pPacket);
    }
    m_bCollect = false;
    // A segment cut short is thrown away, since the command may change position or direction.
    if (m_bStop || m_bCommand) {
        m_collected.clear();
        return;
    }
    if (m_collected.empty()) {
        // Nothing lies before the end, so the next call reports the end of backward play.
        m_nReverseEndMs = 0;
        return;
    }
    // Read before the loop moves the frames out. It becomes the end of the next segment, so
    // neighbouring segments neither overlap nor leave a gap.
    int64_t earliest = m_collected.front().nPtsMs;
    for (auto it = m_collected.rbegin(); it != m_collected.rend(); ++it) {
        CallDecCallBack(it->pFrame, true, it->nPtsMs);
        if (!m_presenter.Push(std::move(*it), this)) {
            break;
        }
    }
    m_collected.clear();
    m_nReverseEndMs = earliest;
}

// Sleeps until a command or stop and returns false for stop. The flags are raised under
// m_cmdMutex, so a notification cannot fall between the check and the wait.
bool CSession::WaitForCommand()
{
    std::unique_lock<std::mutex> lock(m_cmdMutex);
    m_cmdCond.wait(lock, [this] { return m_bStop.load() || m_bCommand.load(); });
    return !m_bStop;
}

float CSession::Position() const
{
    if (!m_bFile || m_nDurationMs <= 0) {
        return 0.0f;
    }
    double pos = double(m_presenter.CurrentPtsMs()) / double(m_nDurationMs);
    return float(std::clamp(pos, 0.0, 1.0));
}

int CSession::SeekPosition(float pos)
{
    // Written as a negated range check so that NaN is refused as well.
    if (!m_bFile || m_nDurationMs <= 0 || !(pos >= 0.0f && pos <= 1.0f)) {
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        // 0.5 of a 60000 ms file asks for 30000. The seek happens later on the decoding thread; 0
        // means that it was queued.
        m_commands.push_back({ECommand::kSeek, int64_t(double(pos) * double(m_nDurationMs))});
        m_bCommand = true;
    }
    m_cmdCond.notify_all();
    // The decoding thread may be held up in the presenter waiting for room, where m_cmdCond does
    // not reach it.
    m_presenter.WakeProducer();
    return 0;
}

int64_t CSession::PlayedMs() const
{
    return m_presenter.CurrentPtsMs();
}

int CSession::StepBack()
{
    // A stream cannot be read backwards, so the step is made among pictures the presenter has
    // kept.
    if (!m_bFile) {
        return m_presenter.StepBackInHistory();
    }
    m_presenter.SetPaused(true);
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        m_commands.push_back({ECommand::kStepBack, 0});
        m_bCommand = true;
    }
    m_cmdCond.notify_all();
    m_presenter.WakeProducer();
    return 0;
}

void CSession::SetReverse(bool reverse)
{
    if (!m_bFile) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_cmdMutex);
        // Compared with what was last asked, not with m_bReverse, which lags until the decoding
        // thread has handled the queue.
        if (reverse == m_bReverseAsked) {
            return;
        }
        m_bReverseAsked = reverse;
        m_commands.push_back({ECommand::kReverse, reverse ? 1 : 0});
        m_bCommand = true;
    }
    // Pictures queued for the old direction go now, not when the decoding
    // thread gets to the command: a resume in between would show them.
    // Pushes after this see the command and are refused.
    m_presenter.Flush();
    m_cmdCond.notify_all();
}

void CSession::SetDecCallBack(ZepDecCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_fnDec = fn;
    m_pDecUser = user;
}

void CSession::HandOnIvsData(const uint8_t* data, size_t size, bool hevc)
{
    ZepIVSCallBack fn;
    void* user;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        fn = m_fnIVS;
        user = m_pIVSUser;
    }
    // Checked before parsing, so pictures are not searched when nobody listens.
    if (fn == nullptr || data == nullptr) {
        return;
    }
    // The device's intelligent-video data rides in its pictures' SEI messages.
    for (std::string& unit : IvsSeiData(data, size, hevc)) {
        if (m_gate.Enter()) {
            // The string belongs to the temporary list, so the callback must copy what it wants to
            // keep.
            fn(&unit[0], kIvsDataType, long(unit.size()), long(unit.size()), user);
            m_gate.Leave();
        }
    }
}

void CSession::SetIVSCallBack(ZepIVSCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_fnIVS = fn;
    m_pIVSUser = user;
}

void CSession::SetFileRefCallBack(ZepFileRefCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_fnFileRef = fn;
    m_pFileRefUser = user;
}

int CSession::FrameRate() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_nFrameRate > 0 ? m_nFrameRate : 25;
}

// Size of the picture decoded last. On false the outputs are left untouched.
bool CSession::PictureSize(int* width, int* height) const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    if (m_nWidth <= 0 || m_nHeight <= 0) {
        return false;
    }
    *width = m_nWidth;
    *height = m_nHeight;
    return true;
}

bool CSession::VideoDecoderChoice(int* width, int* height, int* threads) const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    if (m_nOpenThreads <= 0) {
        return false;
    }
    *width = m_nOpenWidth;
    *height = m_nOpenHeight;
    *threads = m_nOpenThreads;
    return true;
}

// Adds a packet to a sliding window of one second and drops entries that have grown too old.
void CSession::CountBytes(int size)
{
    int64_t now = NowMs();
    std::lock_guard<std::mutex> lock(m_infoMutex);
    m_byteWindow.emplace_back(now, size);
    while (!m_byteWindow.empty() && m_byteWindow.front().first < now - 1000) {
        m_byteWindow.pop_front();
    }
}

double CSession::BitRateKbps() const
{
    int64_t now = NowMs();
    std::lock_guard<std::mutex> lock(m_infoMutex);
    int64_t bytes = 0;
    for (const auto& entry : m_byteWindow) {
        // Ages are checked again here because entries are removed only when a packet arrives:
        // after the input stops, the rate still falls to 0. 250000 bytes within the second give
        // 2000 kbit/s.
        if (entry.first >= now - 1000) {
            bytes += entry.second;
        }
    }
    return double(bytes) * 8.0 / 1000.0;
}

}  // namespace zep
