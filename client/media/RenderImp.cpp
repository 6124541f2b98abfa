#include "client/media/RenderImp.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "client/media/FrameTime.h"
#include "client/media/RecordFileExt.h"
#include "client/media/Render.h"
#include "streamparser/SPInterface.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kRenderImpLogModule = "media";

int CaptureFrameLength(int format)
{
    if (format < 2 || format > 102) {
        return 1024;
    }
    switch (format) {
        case 2:
        case 4:
            return 1920;
        case 3:
        case 101:
            return 1280;
        case 5:
        case 102:
            return 320;
        default:
            return 1024;
    }
}

// The player's codec of a stream parser's video encoding; false for one it is not fed as pictures.
bool PictureCodecOf(int encoding, tZepCodec* codec)
{
    switch (encoding) {
        case 1:
            *codec = ZEP_CODEC_MPEG4;
            return true;
        case 4:
            *codec = ZEP_CODEC_H264;
            return true;
        case 12:
            *codec = ZEP_CODEC_H265;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Carries one render message through the module's queue.
class RenderImp::InnerMsg : public wbl::DMessage {
public:
    explicit InnerMsg(std::shared_ptr<RenderMsg> msg) : wbl::DMessage(1), m_msg(std::move(msg)) {}
    const std::shared_ptr<RenderMsg>& Msg() const { return m_msg; }

private:
    std::shared_ptr<RenderMsg> m_msg;
};

RenderImp::RenderImp()
    : m_clock([] {
          return int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count());
      })
{
}

void RenderImp::SetClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

void RenderImp::CheckNoVideo(PlayerAX& player, int port, int session)
{
    if (!player.NeedOpen()) {
        m_firstDataMs.erase(session);
        return;
    }
    const int64_t now = m_clock();
    const auto first = m_firstDataMs.emplace(session, now).first;
    if (now - first->second < kNoVideoMs || !m_unsupported.insert(session).second) {
        return;
    }
    auto msg = std::make_shared<DataNotifyMsg>();
    msg->nPort = port;
    msg->nNotice = DataNotifyMsg::kNoVideo;
    Post(msg);
}

RenderImp::~RenderImp()
{
    Shutdown();
}

void RenderImp::Start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStarted) {
        return;
    }
    m_bStarted = true;
    m_ports.InitPorts();
    m_nSoundPort = 0;
    m_nPreRecordTime = 15;
    m_bTalkRecord = false;
    m_pQueue =
        std::make_unique<wbl::DMessageQueueTpl<RenderImp>>(this, &RenderImp::OnMessage, 1, kQueueCapacity);
    m_pQueue->SetThreadName("render");
    m_pQueue->Start();
    m_nStatsTimer = m_timers.CreateTimer(this);
    m_timers.StartTimer(m_nStatsTimer, kStatsTimerMs);
    m_nFlowTimer = m_timers.CreateTimer(this);
    m_bFlowRunning = false;
}

void RenderImp::Shutdown()
{
    std::unique_ptr<wbl::DMessageQueueTpl<RenderImp>> queue;
    int flowTimer;
    int statsTimer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bStarted) {
            return;
        }
        m_bStarted = false;
        queue = std::move(m_pQueue);
        flowTimer = m_nFlowTimer;
        statsTimer = m_nStatsTimer;
        m_nFlowTimer = -1;
        m_nStatsTimer = -1;
        m_bFlowRunning = false;
    }
    // Timers and the queue are stopped without the lock: their handlers take it.
    if (flowTimer > 0) {
        m_timers.DestroyTimer(flowTimer);
    }
    if (statsTimer > 0) {
        m_timers.DestroyTimer(statsTimer);
    }
    if (queue) {
        queue->Stop();
    }
    // The talk-data worker runs only while a capture is open: the players closed
    // here close their captures, and the last one stops and joins its thread
    // (the process-wide object itself stays, holding no thread).
    std::vector<std::shared_ptr<PlayerAX>> gone;
    std::lock_guard<std::mutex> lock(m_mutex);
    while (!m_players.empty()) {
        gone.push_back(ClosePlayer(m_players.begin()));
    }
    m_sessions.clear();
    m_firstDataMs.clear();
    m_stats.clear();
    m_sharedSound.clear();
    m_nSoundPort = 0;
    {
        std::lock_guard<std::mutex> soundLock(m_soundListenerMutex);
        m_soundListeners.clear();
    }
    if (m_pTalkRecordFile) {
        std::fclose(m_pTalkRecordFile);
        m_pTalkRecordFile = nullptr;
    }
    m_bTalkRecord = false;
}

std::shared_ptr<PlayerAX> RenderImp::ClosePlayer(std::map<int, std::shared_ptr<PlayerAX>>::iterator it)
{
    if (it->second->ParserHandle() != 0) {
        SP_Close(it->second->ParserHandle());
        it->second->SetParserHandle(0);
    }
    std::shared_ptr<PlayerAX> player = std::move(it->second);
    m_players.erase(it);
    return player;
}

void RenderImp::Post(const std::shared_ptr<RenderMsg>& msg)
{
    msg->nSequence = ++m_nSequence;
    if (!m_pQueue) {
        return;
    }
    wbl::DRefPtr<InnerMsg> inner(new InnerMsg(msg));
    m_pQueue->PushMsg(inner.get());
}

void RenderImp::OnMessage(wbl::DMessage* raw)
{
    auto* inner = dynamic_cast<InnerMsg*>(raw);
    if (!inner) {
        return;
    }
    const std::shared_ptr<RenderMsg>& msg = inner->Msg();
    std::vector<std::pair<RenderMsgCallBack, void*>> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_listeners.empty()) {
            return;
        }
        listeners = m_listeners;
        // A last-frame answer was filled when it was asked for; only requests are taken here.
        if (msg->nType == RenderMsg::kGetPicBuf && msg->nKind == RenderMsg::kRequest) {
            auto* pic = static_cast<GetPicBufMsg*>(msg.get());
            auto it = m_players.find(pic->nPort);
            if (it == m_players.end()) {
                pic->nResult = 5;
            } else {
                pic->nResult =
                    it->second->GetPic(pic->pBuffer, pic->nBufferSize, &pic->nCapturedSize, pic->nFormat);
            }
            pic->nKind = RenderMsg::kAnswer;
        }
    }
    std::lock_guard<std::recursive_mutex> callLock(m_listenerCallMutex);
    for (const auto& listener : listeners) {
        {
            // A listener removed meanwhile is not called any more.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end()) {
                continue;
            }
        }
        listener.first(0, msg.get(), listener.second);
    }
}

void RenderImp::OnTimer(int timerId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (timerId == m_nStatsTimer) {
        for (auto& entry : m_stats) {
            entry.second.nLastSecond = entry.second.nRunning;
            entry.second.nRunning = 0;
        }
        return;
    }
    if (timerId != m_nFlowTimer) {
        return;
    }
    if (m_players.empty()) {
        m_timers.PauseTimer(m_nFlowTimer);
        m_bFlowRunning = false;
        return;
    }
    for (auto& entry : m_players) {
        if (entry.second->FlowPaused()) {
            CheckBufferSize(*entry.second, 0, entry.first);
        }
        CheckDataEnd(*entry.second, entry.first);
    }
}

void RenderImp::StartFlowTimer()
{
    if (!m_bFlowRunning && m_nFlowTimer > 0) {
        m_timers.StartTimer(m_nFlowTimer, kFlowTimerMs);
        m_bFlowRunning = true;
    }
}

void RenderImp::CheckBufferSize(PlayerAX& player, int dataLength, int port)
{
    int maxLen = std::max(std::max(player.MaxRtpLen(), dataLength), int(kMinMaxRtpLen));
    player.SetMaxRtpLen(maxLen);
    int waiting = player.GetSourceBufferRemain();
    if (waiting < 0) {
        waiting = 0;
    }
    int freeSpace = kFileBufferBytes - waiting;
    bool send = false;
    if (player.FlowPaused()) {
        if (freeSpace > kFileBufferBytes - maxLen) {
            player.SetFlowPaused(false);
            send = true;
            WBL_LOG(kRenderImpLogModule, wbl::DPrintLog::LEVEL_DEBUG,
                    "------Resume RTSP(%d): ReamainBufferLen: %d, m_nMaxRTPLen=%d, nDataLen=%d", port,
                    freeSpace, maxLen, dataLength);
        }
    } else if (freeSpace <= maxLen) {
        player.SetFlowPaused(true);
        send = true;
        WBL_LOG(kRenderImpLogModule, wbl::DPrintLog::LEVEL_DEBUG,
                "------Pause RTSP(%d): ReamainBufferLen: %d, m_nMaxRTPLen=%d, nDataLen=%d", port, freeSpace,
                maxLen, dataLength);
    }
    if (send) {
        auto msg = std::make_shared<RTSPCtrlMsg>();
        msg->nPort = port;
        msg->bPause = player.FlowPaused() ? 1 : 0;
        Post(msg);
    }
}

void RenderImp::CheckDataEnd(PlayerAX& player, int port)
{
    if (player.EndNoticeSent() || !player.IsFileEnd()) {
        return;
    }
    if (player.GetSourceBufferRemain() > 0 || player.GetBufferValue(3) > 0) {
        return;
    }
    auto msg = std::make_shared<DataNotifyMsg>();
    msg->nPort = port;
    msg->nNotice = 1;
    Post(msg);
    player.SetEndNoticeSent(true);
}

void RenderImp::FirstOpen(PlayerAX& player, int port, int session, int mediaType, bool streamMode,
                          const uint8_t* header, int headerLength)
{
    player.ClearNeedOpen();
    player.Open(streamMode, header, headerLength);
    player.SetFileEndCallBack();
    player.SetPreRecordTime(m_nPreRecordTime);
    if (mediaType == kMediaTalk) {
        player.OpenSound();
    }
    auto msg = std::make_shared<PlayerFirstOpen>();
    msg->nPort = port;
    msg->nSession = session;
    Post(msg);
}

int RenderImp::fMediaDataCallBack(int session, int mediaType, const char*, int, const unsigned char* data,
                                  int length, void* user)
{
    if (!user) {
        return -1;
    }
    std::shared_ptr<RenderImp> imp = static_cast<Render*>(user)->Imp();
    if (!imp) {
        return -1;
    }
    return imp->OnMediaData(session, mediaType, data, length);
}

bool RenderImp::IsFramedAudio(const uint8_t* data, int length)
{
    // The 8-byte audio header our talk capture also writes: 00 00 01 F0.
    return length >= 8 && data[0] == 0x00 && data[1] == 0x00 && data[2] == 0x01 && data[3] == 0xF0;
}

int RenderImp::OnMediaData(int session, int mediaType, const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessions.empty() || m_players.empty()) {
        return -1;
    }
    auto bound = m_sessions.find(session);
    if (bound == m_sessions.end()) {
        return -1;
    }
    int port = bound->second;
    auto it = m_players.find(port);
    if (it == m_players.end()) {
        return -2;
    }
    if (!data || length <= 0) {
        return -1;
    }
    PlayerAX& player = *it->second;
    auto stats = m_stats.find(port);
    if (stats != m_stats.end()) {
        stats->second.nRunning += length;
        if (++stats->second.nBlocks == 1) {
            WBL_LOG(kRenderImpLogModule, wbl::DPrintLog::LEVEL_INFO, "port %d: first media block, session %d",
                    port, session);
        }
    }
    if (mediaType == kMediaTalk && m_bTalkRecord && m_pTalkRecordFile) {
        std::fwrite(data, 1, size_t(length), m_pTalkRecordFile);
        std::fflush(m_pTalkRecordFile);
    }
    if (mediaType == kMediaTalk && !IsFramedAudio(data, length)) {
        // Bare G.711 or PCM as the transit takes it out of RTP: the stream parser finds no frame in it.
        player.InputTalkAudio(data, length);
        return 0;
    }
    if (mediaType == kMediaPlayback) {
        CheckBufferSize(player, length, port);
        CheckDataEnd(player, port);
        // Parsed ports forward their blocks unchanged, before any parsing; raw-input ports do not forward.
        if (!player.IsRawInput())
            m_forwarder.Forward(port, data, length);
    }
    if (mediaType != kMediaTalk) {
        CheckNoVideo(player, port, session);
    }
    if (mediaType != kMediaTalk && !player.IsRawInput()) {
        switch (m_unpackers[session].Unpack(data, length, &m_unpacked)) {
            case RtpVideoUnpacker::kHeld:
                return 0;
            case RtpVideoUnpacker::kUnsupported:
                if (m_unsupported.insert(session).second) {
                    auto msg = std::make_shared<DataNotifyMsg>();
                    msg->nPort = port;
                    msg->nNotice = DataNotifyMsg::kUnsupportedFormat;
                    Post(msg);
                }
                return 0;
            case RtpVideoUnpacker::kVideo:
                // Pictures straight in RTP: their Annex B bytes go to the player as they are.
                if (player.OpenMode() == 0) {
                    player.SetOpenMode(1);
                    if (player.NeedOpen()) {
                        FirstOpen(player, port, session, mediaType, mediaType != kMediaPlayback, nullptr, 0);
                    }
                }
                if (!m_unpacked.empty()) {
                    if (player.IsTimeRecording()) {
                        player.AddTimeRecordData(m_unpacked.data(), int(m_unpacked.size()),
                                                 uint32_t(std::time(nullptr)));
                    }
                    player.InputData(m_unpacked.data(), int(m_unpacked.size()));
                }
                return 0;
            case RtpVideoUnpacker::kPassOn:
                if (!m_unpacked.empty()) {
                    // The payloads held while the kind was unknown, this one last.
                    int result = 0;
                    FeedParsed(player, port, session, mediaType, m_unpacked.data(), int(m_unpacked.size()),
                               &result);
                    return result;
                }
                break;
        }
    }
    if (player.IsRawInput()) {
        if (player.OpenMode() == 0) {
            player.SetOpenMode(1);
            if (player.NeedOpen()) {
                FirstOpen(player, port, session, mediaType, true, nullptr, 40);
            }
        }
        if (player.IsTimeRecording()) {
            player.AddTimeRecordData(data, length, uint32_t(std::time(nullptr)));
        }
        player.InputData(data, length);
        return 0;
    }
    int result = 0;
    FeedParsed(player, port, session, mediaType, data, length, &result);
    return result;
}

void RenderImp::FeedParsed(PlayerAX& player, int port, int session, int mediaType, const uint8_t* data,
                           int length, int* result)
{
    if (player.ParserHandle() == 0) {
        int handle = SP_CreateStreamParser(kParserBufferBytes);
        if (handle <= 0) {
            *result = -1;
            return;
        }
        player.SetParserHandle(handle);
    }
    if (SP_ParseData(player.ParserHandle(), data, length) != 0) {
        *result = -1;
        return;
    }
    SP_FrameInfo frame{};
    while (SP_GetOneFrame(player.ParserHandle(), &frame) == 0) {
        if (player.OpenMode() == 0) {
            player.SetOpenMode(RecordFileTypeOfKind(frame.nCarriedKind));  // the provider type
            if (player.NeedOpen()) {
                int headerLength = frame.nCarriedHeaderLength;
                if (headerLength > frame.nPayloadLength) {
                    headerLength = frame.nPayloadLength;
                }
                FirstOpen(player, port, session, mediaType, mediaType != kMediaPlayback, frame.pPayload,
                          headerLength);
                player.SetFileHead(frame.pPayload, headerLength);
            }
        }
        if (frame.nType == 0) {
            continue;
        }
        const uint8_t* bytes;
        int count;
        if (player.OpenMode() == 1) {
            bytes = frame.pFrame;
            count = frame.nFrameLength;
        } else {
            int skip = std::min(int(frame.nCarriedHeaderLength), frame.nPayloadLength);
            bytes = frame.pPayload ? frame.pPayload + skip : nullptr;
            count = frame.nPayloadLength - skip;
        }
        if (bytes && count > 0) {
            auto stats = m_stats.find(port);
            if (frame.nType == SP_FRAME_VIDEO && stats != m_stats.end() && !stats->second.bPictureParsed) {
                stats->second.bPictureParsed = true;
                WBL_LOG(kRenderImpLogModule, wbl::DPrintLog::LEVEL_INFO,
                        "port %d: first whole picture parsed", port);
            }
            if (frame.nFrameRate != 0) {
                player.SetFrameRate(frame.nFrameRate);
            }
            if (player.IsTimeRecording()) {
                // A stream with no date of its own (transport, elementary) is timed by the clock,
                // or all its data would share one time and the pre-record window would never move.
                int64_t when = frame.nYear > 0 ? FrameLocalTime(frame) : -1;
                if (when == -1)
                    when = int64_t(std::time(nullptr));
                // A recording of a stream with video begins at a key frame, or it cannot be played.
                if (frame.nType == SP_FRAME_VIDEO)
                    player.SetTimeRecordHasVideo();
                const bool bStart = frame.nType == SP_FRAME_VIDEO ? frame.nSubType == SP_VIDEO_I
                                                                  : !player.TimeRecordHasVideo();
                player.AddTimeRecordData(bytes, count, uint32_t(when), bStart);
            }
            ZepPictureInfo picture;
            if (player.OpenMode() == 1 && frame.nStreamType == SP_STREAM_TS && mediaType != kMediaPlayback) {
                // A live transport stream's frames are its PES packets joined, a whole picture each: they
                // go to the player as pictures. The pictures before the first key frame name no codec and
                // could not be decoded; the sound never played in the elementary stream the player is
                // fed here. Neither is fed.
                if (frame.nType == SP_FRAME_VIDEO && PictureCodecOf(frame.nEncodeType, &picture.eCodec)) {
                    picture.bKey = frame.nSubType == SP_VIDEO_I;
                    picture.nFrameRate = frame.nFrameRate;
                    player.InputPicture(bytes, count, picture);
                }
            } else if (player.OpenMode() == 3) {
                // Whole transport packets; a short tail is dropped.
                for (int at = 0; at + kTsPacket <= count; at += kTsPacket) {
                    player.InputData(bytes + at, kTsPacket);
                }
            } else {
                player.InputData(bytes, count);
            }
        }
        if (mediaType == kMediaPlayback) {
            StartFlowTimer();
        }
    }
}

template <class R, class F>
R RenderImp::WithPlayer(int port, R missing, F fn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_players.find(port);
    if (it == m_players.end()) {
        return missing;
    }
    return fn(*it->second);
}

int RenderImp::AddSoundListener(IRenderSoundListener* listener)
{
    if (!listener) {
        return 1;
    }
    std::lock_guard<std::mutex> lock(m_soundListenerMutex);
    m_soundListeners.push_back(listener);
    return 0;
}

int RenderImp::RemoveSoundListener(IRenderSoundListener* listener)
{
    if (!listener) {
        return 1;
    }
    std::lock_guard<std::mutex> lock(m_soundListenerMutex);
    auto it = std::find(m_soundListeners.begin(), m_soundListeners.end(), listener);
    if (it != m_soundListeners.end()) {
        m_soundListeners.erase(it);
    }
    return 0;
}

int RenderImp::OpenPortAndBind(int providerType, PlayWnd wnd, int session, int* port, bool rawInput)
{
    int code = OpenPort(providerType, wnd, port, rawInput);
    if (code != 0) {
        return code;
    }
    return BindSession(*port, session);
}

int RenderImp::OpenPort(int providerType, PlayWnd wnd, int* port, bool rawInput)
{
    if (!port) {
        return 5;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    int number = m_ports.GetFreePort();
    if (number < PortMgr::kFirstPort || number > PortMgr::kLastPort) {
        return 2;
    }
    auto player = std::make_unique<PlayerAX>(number, providerType);
    player->SetPlayWnd(wnd);
    player->SetDisplayBufCount(m_nStreamBufFrames, m_nFileBufFrames);
    player->SetRawInput(rawInput);
    m_players[number] = std::move(player);
    m_stats[number] = Stats{};
    *port = number;
    return 0;
}

int RenderImp::OpenTalkPort(int providerType, int* port, bool recordTalk, FILE* receivedFile, FILE* sentFile)
{
    std::shared_ptr<PlayerAX> gone;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bTalkRecord = recordTalk;
    m_pTalkRecordFile = receivedFile;
    auto it = m_players.find(kTalkPort);
    if (it != m_players.end()) {
        gone = ClosePlayer(it);
    }
    auto player = std::make_unique<PlayerAX>(kTalkPort, providerType);
    player->SetTalkRecord(recordTalk, sentFile);
    player->SetPlayWnd(0);
    player->SetDisplayBufCount(m_nStreamBufFrames, m_nFileBufFrames);
    m_players[kTalkPort] = std::move(player);
    if (port) {
        *port = kTalkPort;
    }
    return 0;
}

int RenderImp::SetPlayWnd(int port, PlayWnd wnd)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetPlayWnd(wnd);
        return 0;
    });
}

int RenderImp::ClosePort(int port, bool keepSession)
{
    std::shared_ptr<PlayerAX> gone;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ports.FreePort(port);
    if (port == m_nSoundPort) {
        m_nSoundPort = 0;
    }
    auto it = m_players.find(port);
    if (it != m_players.end()) {
        gone = ClosePlayer(it);
    }
    m_sharedSound.erase(port);
    if (!keepSession) {
        auto bound = std::find_if(m_sessions.begin(), m_sessions.end(),
                                  [&](const std::pair<const int, int>& e) { return e.second == port; });
        if (bound == m_sessions.end()) {
            return 7;  // the statistics go only with a found binding
        }
        m_unpackers.erase(bound->first);
        m_unsupported.erase(bound->first);
        m_firstDataMs.erase(bound->first);
        m_sessions.erase(bound);
        m_stats.erase(port);
    }
    return 0;
}

int RenderImp::ChangeSession(int oldSession, int newSession)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(oldSession);
    if (it != m_sessions.end()) {
        int port = it->second;
        m_unpackers.erase(oldSession);
        m_unsupported.erase(oldSession);
        m_firstDataMs.erase(oldSession);
        m_sessions.erase(it);
        m_sessions[newSession] = port;
    }
    return 0;
}

int RenderImp::BindSession(int port, int session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_players.find(port) == m_players.end()) {
        return 5;
    }
    if (m_sessions.count(session) != 0) {
        return 6;
    }
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (it->second == port) {
            m_unpackers.erase(it->first);
            m_unsupported.erase(it->first);
            m_firstDataMs.erase(it->first);
            it = m_sessions.erase(it);
        } else {
            ++it;
        }
    }
    m_sessions[session] = port;
    return 0;
}

int RenderImp::GetPortBySession(int session, int* port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(session);
    if (it == m_sessions.end()) {
        return 6;
    }
    if (port) {
        *port = it->second;
    }
    return 0;
}

int RenderImp::AddMsgListener(RenderMsgCallBack fn, void* user)
{
    if (!fn) {
        return 1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.emplace_back(fn, user);
    return 0;
}

int RenderImp::RemoveMsgListener(RenderMsgCallBack fn, void* user)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find(m_listeners.begin(), m_listeners.end(), std::make_pair(fn, user));
        if (it != m_listeners.end()) {
            m_listeners.erase(it);
        }
    }
    // Returns only when no call of the listener is running.
    std::lock_guard<std::recursive_mutex> wait(m_listenerCallMutex);
    return 0;
}

int RenderImp::GetPictureSize(int port, int* width, int* height)
{
    // A failure of the player is passed on, so callers never act on 0 x 0.
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.GetPictureSize(width, height) == 0 ? 0 : 8; });
}

int RenderImp::GetPicBuf(int port, uint8_t* buffer, int bufferSize, int*, int format)
{
    auto msg = std::make_shared<GetPicBufMsg>();
    msg->nPort = port;
    msg->pBuffer = buffer;
    msg->nBufferSize = bufferSize;
    msg->nFormat = format;
    std::lock_guard<std::mutex> lock(m_mutex);
    Post(msg);
    return msg->nSequence;
}

int RenderImp::RequestLastFrame(int port, uint8_t* buffer, int bufferSize, int* length, int format)
{
    if (!buffer || bufferSize <= 0) {
        return -8;
    }
    auto msg = std::make_shared<GetPicBufMsg>();
    msg->nKind = RenderMsg::kAnswer;
    msg->nPort = port;
    msg->pBuffer = buffer;
    msg->nBufferSize = bufferSize;
    msg->nFormat = format;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_players.find(port);
    if (it == m_players.end()) {
        return -5;
    }
    // Taken now: the caller closes the port right after asking, before the queue would reach it.
    const int result = it->second->GetPic(buffer, bufferSize, &msg->nCapturedSize, format);
    if (result != 0 || msg->nCapturedSize == 0) {
        return -8;
    }
    msg->nResult = 0;
    if (length) {
        *length = int(msg->nCapturedSize);
    }
    Post(msg);
    return msg->nSequence;
}

int RenderImp::SetDisplayRegion(int port, const ZEPRECT* rect, PlayWnd wnd, bool enable)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetDisplayRegion(rect, wnd, enable); });
}

int RenderImp::Fast(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetFlowPaused(false);
        return p.Fast();
    });
}

int RenderImp::Slow(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetFlowPaused(false);
        return p.Slow();
    });
}

int RenderImp::Resume(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetFlowPaused(false);
        return p.Pause(false);
    });
}

int RenderImp::Play(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetFlowPaused(false);
        return p.Play();
    });
}

int RenderImp::Pause(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.Pause(true); });
}
int RenderImp::Stop(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.Stop(); });
}
int RenderImp::PlayOneByOne(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.PlayOneByOne(); });
}
int RenderImp::PlayOneByOneBack(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.PlayOneByOneBack(); });
}
int RenderImp::GetVolume(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.GetVolume(); });
}
int RenderImp::SetVolume(int port, int volume)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetVolume(volume); });
}

int RenderImp::OpenSound(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_players.find(port);
    if (it == m_players.end()) {
        return 5;
    }
    m_nSoundPort = port;
    int result = it->second->OpenSound();
    std::lock_guard<std::mutex> soundLock(m_soundListenerMutex);
    for (IRenderSoundListener* listener : m_soundListeners) {
        listener->OnSoundOpened(result, port);
    }
    return result;
}

int RenderImp::CloseSound(int port, bool closeTalkFiles)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_players.find(port);
    if (it == m_players.end()) {
        return 5;
    }
    m_nSoundPort = 0;
    if (closeTalkFiles) {
        if (m_pTalkRecordFile) {
            std::fclose(m_pTalkRecordFile);
            m_pTalkRecordFile = nullptr;
        }
        m_bTalkRecord = false;
    }
    return it->second->CloseSound(closeTalkFiles);
}

int RenderImp::OpenSoundShare(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        m_sharedSound.insert(port);
        return p.OpenSoundShare();
    });
}

int RenderImp::CloseSoundShare(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        m_sharedSound.erase(port);
        return p.CloseSoundShare();
    });
}

int64_t RenderImp::GetPlayedTime(int port)
{
    return WithPlayer(port, int64_t(5), [&](PlayerAX& p) { return p.GetPlayedTime(); });
}

int64_t RenderImp::GetPlayTime(int port)
{
    return WithPlayer(port, int64_t(5), [&](PlayerAX& p) { return p.GetPlayTime(); });
}

int RenderImp::OpenFile(int port, const char* path)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        int result = p.OpenFile(path);
        p.SetFileEndCallBack();
        StartFlowTimer();
        return result;
    });
}

bool RenderImp::IsFileEnd(int port)
{
    return WithPlayer(port, false, [&](PlayerAX& p) { return p.IsFileEnd(); });
}
float RenderImp::GetPlayPos(int port)
{
    return WithPlayer(port, 5.0f, [&](PlayerAX& p) { return p.GetPlayPos(); });
}
int RenderImp::SetPlayPos(int port, float pos)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetPlayPos(pos); });
}
int RenderImp::CloseFile(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.CloseFile(); });
}

int RenderImp::SetColor(int port, int b, int c, int s, int h)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetColor(b, c, s, h); });
}

int RenderImp::GetColor(int port, int* b, int* c, int* s, int* h)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.GetColor(b, c, s, h); });
}

int RenderImp::SetDelayTime(int port, int ms)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetDelayTime(ms, 2 * ms); });
}

int RenderImp::SetFrameRateValue(int port, int value)
{
    if (value < 1 || value > 100)
        return 2;
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetFrameRate(value);
        return 0;
    });
}

int RenderImp::SetSmoothDelayTime(int port, int ms)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetDelayTime(2 * ms, 3 * ms); });
}

int RenderImp::SetDelayLevel(int port, int level, int ms)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetDelayLevel(level, ms); });
}

int RenderImp::SetDefaultDelay(int minMs, int maxMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nDefaultMin = minMs;
    m_nDefaultMax = maxMs;
    return 0;
}

int RenderImp::SetDisplayBufCount(int streamFrames, int fileFrames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nStreamBufFrames = streamFrames;
    m_nFileBufFrames = fileFrames;
    return 0;
}

int RenderImp::QueryPlayInfoType2(int port, int* value)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.QueryPlayInfoType2(value); });
}

int RenderImp::QueryPlayInfoType4(int port, int* value)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.QueryPlayInfoType4(value); });
}

int RenderImp::ResetBuffer(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.ResetBuffer(); });
}

int64_t RenderImp::TakenBlocks(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_stats.find(port);
    return it == m_stats.end() ? -1 : it->second.nBlocks;
}

int RenderImp::GetBitRate(int port, double* kbps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_stats.find(port);
    if (it == m_stats.end()) {
        return 5;
    }
    if (kbps) {
        *kbps = double(it->second.nLastSecond) * 8.0 / 1024.0;
    }
    return 0;
}

int RenderImp::SetIVSCallBack(int port, RenderIVSCallBack fn, void* user)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetIVSCallBack(fn, user); });
}

int RenderImp::AddDrawCallBack(int port, RenderDrawCallBack fn, void* user)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.AddDrawCallBack(fn, user); });
}

int RenderImp::SetFileRefCallBack(int port, FileRefCallBack fn, void* user)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetFileRefCallBack(fn, user); });
}

int RenderImp::OpenAudioCapture(int port, int format, int bits, int sampleRate)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        return p.OpenAudioCapture(format, bits, sampleRate, CaptureFrameLength(format));
    });
}

int RenderImp::CloseAudioCapture(int port)
{
    // The capture thread is joined without the lock: its send may wait on a
    // stream thread that is waiting for this lock to hand in the device's audio.
    std::shared_ptr<PlayerAX> player;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_players.find(port);
        if (it == m_players.end()) {
            return 5;
        }
        if (!it->second->HasEngine()) {
            return -1;
        }
        player = it->second;
    }
    return player->CloseAudioCapture();
}

int RenderImp::SetTalkDataCallBack(int port, TalkDataCallBack fn, void* user)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetTalkDataCallBack(fn, user); });
}

int RenderImp::RefreshPlay(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.RefreshPlay(); });
}

int RenderImp::ClearFileEnd(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetFileEnd(false);
        return 0;
    });
}

int RenderImp::GetSoundPort(int* port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (port) {
        *port = m_nSoundPort;
    }
    return 0;
}

PlayerAX* RenderImp::GetPlayer(int port)
{
    return WithPlayer(port, static_cast<PlayerAX*>(nullptr), [&](PlayerAX& p) { return &p; });
}

void RenderImp::SetPreRecordTime(int seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nPreRecordTime = seconds;
}

void RenderImp::StartTimeRecord(int port)
{
    WithPlayer(port, 5, [&](PlayerAX& p) {
        p.StartTimeRecord();
        return 0;
    });
}

void RenderImp::StopTimeRecord(int port, const char* path)
{
    WithPlayer(port, 5, [&](PlayerAX& p) {
        p.StopTimeRecord(path);
        return 0;
    });
}

int RenderImp::TimeRecordSpan(int port)
{
    return WithPlayer(port, -1, [&](PlayerAX& p) { return p.TimeRecordSpan(); });
}

int RenderImp::GetProviderType(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.GetProviderType(); });
}
int RenderImp::SetDisplayBuf(int port, int frames)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetDisplayBuf(frames); });
}
int RenderImp::StartFisheye(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.StartFisheye(); });
}
int RenderImp::StopFisheye(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.StopFisheye(); });
}

int RenderImp::FisheyeEptzOp(int op)
{
    static const int kOps[9] = {3, 4, 5, 6, 1, 2, 7, 8, 9};
    return op >= 0 && op <= 8 ? kOps[op] : op;
}

int RenderImp::FisheyeEptzUpdate(int port, int op, int x, int y)
{
    const int mapped = FisheyeEptzOp(op);
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.FisheyeEptzUpdate(mapped, x, y); });
}

RenderImp::FisheyeParams RenderImp::FisheyeParamsOf(int width, int height, int mountType, int viewMode)
{
    struct SizeClass {
        int w, h, cls;
    };
    static const SizeClass kClasses[] = {
        {352, 288, 6},    {704, 576, 5},    {1280, 720, 2},   {1280, 1024, 3},  {1280, 960, 4},
        {1600, 1200, 7},  {2048, 1536, 8},  {2048, 2048, 9},  {2560, 1920, 15}, {2880, 2160, 11},
        {2880, 2880, 13}, {3072, 2048, 10}, {4000, 3000, 14}, {4096, 2160, 12},
    };
    int cls = 1;
    for (const SizeClass& c : kClasses) {
        if (c.w == width && c.h == height) {
            cls = c.cls;
        }
    }
    struct Circle {
        int cls, x, y, r;
    };
    // Classes 1 to 6 share the first circle.
    static const Circle kCircles[] = {
        {7, 800, 600, 576},     {8, 1024, 768, 768},    {9, 1024, 1024, 1024},
        {10, 1536, 1024, 1024}, {11, 1440, 1080, 1056}, {12, 2048, 1080, 1056},
        {13, 1440, 1440, 1216}, {14, 2000, 1500, 1216}, {15, 1280, 960, 960},
    };
    FisheyeParams params{930, 540, 595, viewMode};
    for (const Circle& c : kCircles) {
        if (c.cls == cls) {
            params.nCentreX = c.x;
            params.nCentreY = c.y;
            params.nRadius = c.r;
        }
    }
    static const int kModes[3][6] = {{0, 5, 13, 14, 5, 12}, {1, 2, 10, 11, 5, 12}, {3, 4, 15, 16, 5, 12}};
    if (mountType >= 0 && mountType <= 2 && viewMode >= 0 && viewMode <= 5) {
        params.nMode = kModes[mountType][viewMode];
    }
    return params;
}

int RenderImp::SetFisheyeMode(int port, int mountType, int viewMode)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        int w = 0;
        int h = 0;
        p.GetPictureSize(&w, &h);
        const FisheyeParams f = FisheyeParamsOf(w, h, mountType, viewMode);
        return p.SetFisheyeParams(f.nCentreX, f.nCentreY, f.nRadius, f.nMode);
    });
}

int RenderImp::StartForward(int port, const char* peer, int peerPort, RenderMsgCallBack fn, void* user,
                            int framing)
{
    return m_forwarder.StartForward(port, peer, peerPort, fn, user, framing);
}

void RenderImp::StopForward(int port)
{
    m_forwarder.StopForward(port);
}

int RenderImp::SendForwardSpeed(const char* peer, float speed, int port, RenderMsgCallBack fn, void* user)
{
    return m_forwarder.SendForwardSpeed(peer, speed, port, fn, user);
}

int RenderImp::SetDisplayRegionEx(int port, PlayWnd wnd, bool enable, const ZEPRECT* rect)
{
    if (wnd == 0) {
        return 4;
    }
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetDisplayRegionEx(wnd, enable, rect); });
}

int RenderImp::SetRenderFlag(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bRenderFlag = on;
    return 0;
}

int RenderImp::SetSoundOnOpen(int port, bool on)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetSoundOnOpen(on);
        return 0;
    });
}

int RenderImp::SetPlayDirection(int port, bool backward)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.SetPlayDirection(backward ? 1 : 0); });
}

int RenderImp::SetFileEnd(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) {
        p.SetFileEnd(true);
        return 0;
    });
}

int RenderImp::EnableLargePicAdjustment(int port, bool on)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.EnableLargePicAdjustment(on); });
}

int RenderImp::GetPreRecordTime(int port)
{
    return WithPlayer(port, 5, [&](PlayerAX& p) { return p.GetPreRecordTime(); });
}

}  // namespace GXM
