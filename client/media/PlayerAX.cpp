#include "client/media/PlayerAX.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "audio/G711.h"
#include "client/media/AmrEncoder.h"
#include "client/media/RecordFileExt.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kLogModule = "media";
// A talk packet, header included, never exceeds this.
constexpr int kMaxTalkPacket = 65536;
constexpr int kTalkHeader = 8;

uint8_t RateCode(int rate)
{
    switch (rate) {
        case 16000:
            return 4;
        case 48000:
            return 9;
        default:
            return 2;
    }
}

}  // namespace

PlayerAX::PlayerAX(int port, int providerType) : m_nPort(port), m_nProviderType(providerType) {}

PlayerAX::~PlayerAX()
{
    LogRefusedRun();
    if (m_pPlayer) {
        m_pPlayer->CloseAudioRecord();
        m_pPlayer->stop();
        m_pPlayer->closeStream();
        m_pPlayer->closeFile();
        m_pPlayer.reset();
    }
    CTalkDataHandler::Instance().CloseSink(m_pTalkSink);
    CloseAmr();
    if (!m_tempFile.empty()) {
        std::remove(m_tempFile.c_str());
    }
}

int PlayerAX::SetPlayWnd(PlayWnd wnd)
{
    m_wnd = wnd;
    if (!m_pPlayer) {
        return 0;
    }
    return m_pPlayer->play(wnd);
}

void PlayerAX::ApplyDelayLevel()
{
    switch (m_nDelayLevel) {
        case 0:
            m_pPlayer->SetDelayTime(40, 80);
            break;
        case 1:
            m_pPlayer->SetDelayTime(400, 600);
            break;
        case 3:
            m_pPlayer->SetDelayTime(m_nCustomMin, m_nCustomMax);
            break;
        default:
            m_pPlayer->SetDelayTime(120, 240);
            break;
    }
}

void PlayerAX::RegisterCallbacks()
{
    m_pPlayer->registerDrawFun(&PlayerAX::OnDraw, this);
    m_pPlayer->setIVSCallBack(m_fnIVS, m_pIVSUser);
    m_bCallbacksRegistered = true;
}

bool PlayerAX::Open(bool streamMode, const uint8_t* header, int headerLength)
{
    if (m_pPlayer) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "CZepPlayer is exist! nPort = %d, CZepPlayer = %p",
                m_nPort, static_cast<void*>(m_pPlayer.get()));
    } else {
        m_pPlayer = std::make_unique<CZepPlayer>(m_nPort, m_nOpenMode);
    }
    // A header length without header bytes (the raw path) opens without one.
    if (!header) {
        headerLength = 0;
    }
    if (streamMode) {
        m_pPlayer->setStreamOpenMode(CZepPlayer::kStreamMode);
        m_pPlayer->openStream(header, headerLength, kStreamBufferBytes);
        if (m_nOpenMode == 1) {
            ApplyDelayLevel();
        } else {
            m_pPlayer->SetDisplayBuf(m_nStreamBufFrames);
        }
    } else {
        m_pPlayer->setStreamOpenMode(CZepPlayer::kFileMode);
        m_pPlayer->openStream(header, headerLength, kFileBufferBytes);
        if (m_nOpenMode != 1) {
            m_pPlayer->SetDisplayBuf(m_nFileBufFrames);
        }
    }
    RegisterCallbacks();
    m_pPlayer->play(m_wnd);
    if (m_bSoundOnOpen) {
        m_pPlayer->openSound();
    }
    m_pPlayer->SetPlayDirection(m_nDirection == 1);
    m_pPlayer->EnableLargePicAdjustment(m_nLargePicAdjustment != 0);
    return true;
}

bool PlayerAX::Close()
{
    if (!m_pPlayer) {
        return false;
    }
    LogRefusedRun();
    m_pPlayer->stop();
    m_pPlayer->closeStream();
    return true;
}

bool PlayerAX::InputData(const uint8_t* data, int length)
{
    if (!m_pPlayer) {
        return false;
    }
    if (m_pPlayer->inputDataOrDrop(data, length) != 1) {
        ++m_nRefusedBlocks;
        m_nRefusedBytes += length > 0 ? length : 0;
        return false;
    }
    LogRefusedRun();
    return true;
}

bool PlayerAX::InputPicture(const uint8_t* data, int length, const ZepPictureInfo& info)
{
    if (!m_pPlayer) {
        return false;
    }
    if (m_pPlayer->inputPictureOrDrop(data, length, info) != 1) {
        ++m_nRefusedBlocks;
        m_nRefusedBytes += length > 0 ? length : 0;
        return false;
    }
    LogRefusedRun();
    return true;
}

void PlayerAX::LogRefusedRun()
{
    if (m_nRefusedBlocks == 0) {
        return;
    }
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
            "AXPlayer InputData Failed! port %d, blocks refused: %d (%lld bytes); the picture resumes at "
            "the next key frame",
            m_nPort, m_nRefusedBlocks, static_cast<long long>(m_nRefusedBytes));
    m_nRefusedBlocks = 0;
    m_nRefusedBytes = 0;
}

bool PlayerAX::InputGaps(ZepInputGaps* gaps)
{
    return m_pPlayer && m_pPlayer->getInputGaps(gaps) == 1;
}

int PlayerAX::GetPictureSize(int* width, int* height)
{
    if (width) {
        *width = 0;
    }
    if (height) {
        *height = 0;
    }
    if (!m_pPlayer) {
        return 10;
    }
    long w = 0;
    long h = 0;
    if (m_pPlayer->getPictureSize(&w, &h) != 1) {
        return 8;
    }
    if (width) {
        *width = int(w);
    }
    if (height) {
        *height = int(h);
    }
    return 0;
}

int PlayerAX::GetPic(uint8_t* buffer, int size, unsigned* outSize, int format)
{
    if (!m_pPlayer) {
        return 10;
    }
    if (!buffer || size <= 0 || (format != ZEP_PIC_BMP && format != ZEP_PIC_JPEG)) {
        return 8;
    }
    return m_pPlayer->getPic(buffer, size, outSize, tZepPicFormats(format)) == 1 ? 0 : 8;
}

#define AX_CALL(call) \
    if (!m_pPlayer)   \
        return -1;    \
    return ZeroOrFail(m_pPlayer->call)

int PlayerAX::Play()
{
    if (!m_pPlayer) {
        return -1;
    }
    m_pPlayer->Pause(false);
    return ZeroOrFail(m_pPlayer->play(m_wnd));
}

int PlayerAX::Fast()
{
    AX_CALL(fast());
}
int PlayerAX::Slow()
{
    AX_CALL(slow());
}
int PlayerAX::Pause(bool pause)
{
    AX_CALL(Pause(pause));
}
int PlayerAX::Stop()
{
    AX_CALL(stop());
}
int PlayerAX::PlayOneByOne()
{
    AX_CALL(playOneByOne());
}
int PlayerAX::PlayOneByOneBack()
{
    AX_CALL(playOneByOneBack());
}
int PlayerAX::SetVolume(int volume)
{
    AX_CALL(setVolume(volume));
}
int PlayerAX::OpenSound()
{
    {
        std::lock_guard<std::mutex> lock(m_talkMutex);
        m_bTalkSoundOn = true;
    }
    AX_CALL(openSound());
}
int PlayerAX::OpenSoundShare()
{
    AX_CALL(openSoundShare());
}
int PlayerAX::CloseSoundShare()
{
    AX_CALL(closeSoundShare());
}
int PlayerAX::GetRealFrameBitRate(double* kbps)
{
    AX_CALL(GetRealFrameBitRate(kbps));
}
int PlayerAX::SetColor(int b, int c, int s, int h)
{
    AX_CALL(setColor(0, b, c, s, h));
}
int PlayerAX::GetColor(int* b, int* c, int* s, int* h)
{
    AX_CALL(getColor(0, b, c, s, h));
}
int PlayerAX::SetDisplayBuf(int frames)
{
    AX_CALL(SetDisplayBuf(frames));
}

int PlayerAX::GetVolume()
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->getVolume();
}

int PlayerAX::CloseSound(bool closeTalkFile)
{
    if (closeTalkFile) {
        std::lock_guard<std::mutex> lock(m_talkMutex);
        if (m_pTalkRecordFile) {
            std::fclose(m_pTalkRecordFile);
            m_pTalkRecordFile = nullptr;
        }
        m_bTalkRecord = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_talkMutex);
        m_bTalkSoundOn = false;
        m_talkSound.Close();
    }
    AX_CALL(closeSound());
}

int PlayerAX::InputTalkAudio(const uint8_t* data, int length)
{
    if (!data || length <= 0) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_talkMutex);
    size_t samples = 0;
    switch (m_nCaptureFormat) {
        case 1:
            if (m_nBits == 8) {
                samples = size_t(length);
                m_talkPcm.resize(samples);
                for (size_t i = 0; i < samples; ++i) {
                    m_talkPcm[i] = int16_t((int(data[i]) - 128) * 256);
                }
            } else {
                samples = size_t(length) / 2;
                m_talkPcm.resize(samples);
                for (size_t i = 0; i < samples; ++i) {
                    m_talkPcm[i] = int16_t(data[2 * i] | (data[2 * i + 1] << 8));
                }
            }
            break;
        case 2:
        case 4:
            samples = size_t(length);
            m_talkPcm.resize(samples);
            for (size_t i = 0; i < samples; ++i) {
                m_talkPcm[i] =
                    m_nCaptureFormat == 2 ? zaudio::ALawToLinear(data[i]) : zaudio::MuLawToLinear(data[i]);
            }
            break;
        default:
            if (!m_bTalkFormatLogged) {
                m_bTalkFormatLogged = true;
                WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        "talk audio of format %d on port %d is not played", m_nCaptureFormat, m_nPort);
            }
            return -1;
    }
    if (m_bTalkSoundOn && samples > 0) {
        if (!m_talkSound.IsOpen()) {
            m_talkSound.Open(true);
        }
        m_talkSound.PlayMono(m_talkPcm.data(), int(samples), m_nSampleRate > 0 ? m_nSampleRate : 8000);
    }
    return 0;
}

int64_t PlayerAX::GetPlayedTime()
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->getPlayedTime();
}

int64_t PlayerAX::GetPlayTime()
{
    if (!m_pPlayer) {
        return -1;
    }
    int32_t fields[6] = {0, 0, 0, 0, 0, 0};
    int length = 0;
    if (m_pPlayer->queryPlayInfo(1, reinterpret_cast<char*>(fields), int(sizeof fields), &length) == 0) {
        return -1;
    }
    std::tm t{};
    t.tm_year = fields[0] - 1900;
    t.tm_mon = fields[1] - 1;
    t.tm_mday = fields[2];
    t.tm_hour = fields[3];
    t.tm_min = fields[4];
    t.tm_sec = fields[5];
    t.tm_isdst = 0;
    std::time_t seconds = std::mktime(&t);
    return seconds == std::time_t(-1) ? -1 : int64_t(seconds);
}

int PlayerAX::OpenFile(const char* path)
{
    m_nOpenMode = GetRecordFileType(path);
    if (!m_pPlayer) {
        m_pPlayer = std::make_unique<CZepPlayer>(m_nPort, m_nOpenMode);
    }
    m_pPlayer->setFileRefCallBack(&PlayerAX::OnFileRef, this);
    if (m_pPlayer->openFile(path) != 1) {
        return -1;
    }
    if (!m_bCallbacksRegistered) {
        RegisterCallbacks();
    }
    return m_pPlayer->play(m_wnd);
}

float PlayerAX::GetPlayPos()
{
    if (!m_pPlayer) {
        return -1.0f;
    }
    return m_pPlayer->getPlayPos();
}

int PlayerAX::SetPlayPos(float pos)
{
    if (!m_pPlayer) {
        return -1;
    }
    float percent = pos * 100.0f;
    if (!(percent >= 0.0f && percent <= 100.0f)) {
        return -1;
    }
    return m_pPlayer->setPlayPos(pos);
}

int PlayerAX::CloseFile()
{
    if (!m_pPlayer) {
        return -1;
    }
    if (m_nOpenMode == 2) {
        m_pPlayer->setFileRefCallBack(nullptr, nullptr);
    }
    int result = m_pPlayer->closeFile() == 1 ? 0 : -1;
    if (!m_tempFile.empty()) {
        std::remove(m_tempFile.c_str());
        m_tempFile.clear();
    }
    (void)result;
    return 0;
}

int PlayerAX::GetSourceBufferRemain()
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->getSourceBufferRemain();
}

int PlayerAX::GetBufferValue(int kind)
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->getBufferValue(kind);
}

int PlayerAX::SetDelayTime(int minMs, int maxMs)
{
    if (!m_pPlayer) {
        return -1;
    }
    if (m_nOpenMode != 1) {
        return 0;
    }
    return ZeroOrFail(m_pPlayer->SetDelayTime(minMs, maxMs));
}

int PlayerAX::SetDelayType(int type)
{
    if (!m_pPlayer) {
        return -1;
    }
    if (m_nOpenMode != 1) {
        return 0;
    }
    switch (type) {
        case 0:
            return ZeroOrFail(m_pPlayer->SetDelayTime(40, 80));
        case 1:
            return ZeroOrFail(m_pPlayer->SetDelayTime(400, 600));
        case 2:
            return ZeroOrFail(m_pPlayer->SetDelayTime(120, 240));
        default:
            return -1;
    }
}

int PlayerAX::SetDelayLevel(int level, int ms)
{
    m_nCustomMin = ms;
    m_nCustomMax = 2 * ms;
    m_nDelayLevel = level;
    return 0;
}

int PlayerAX::SetRawInput(bool raw)
{
    m_bRawInput = raw;
    return 0;
}

int PlayerAX::QueryPlayInfoType2(int* value)
{
    if (!m_pPlayer || !value) {
        return -1;
    }
    int32_t v = 0;
    int length = 0;
    if (m_pPlayer->queryPlayInfo(2, reinterpret_cast<char*>(&v), int(sizeof v), &length) == 0) {
        return -1;
    }
    *value = v;
    return 0;
}

int PlayerAX::QueryPlayInfoType4(int* value)
{
    if (!m_pPlayer || !value) {
        return -1;
    }
    int32_t v = 0;
    int length = 0;
    if (m_pPlayer->queryPlayInfo(4, reinterpret_cast<char*>(&v), int(sizeof v), &length) == 0) {
        return -1;
    }
    *value = v;
    return 0;
}

int PlayerAX::ResetBuffer()
{
    if (!m_pPlayer) {
        return -1;
    }
    m_pPlayer->ResetSourceBuffer();
    for (int kind = 1; kind <= 4; ++kind) {
        m_pPlayer->ResetBuffer(kind);
    }
    return 0;
}

int PlayerAX::AddDrawCallBack(RenderDrawCallBack fn, void* user)
{
    if (!fn) {
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_drawMutex);
        m_draws[user] = fn;
    }
    m_bCallbacksRegistered = false;
    if (m_pPlayer) {
        RegisterCallbacks();
    }
    return 0;
}

int PlayerAX::SetIVSCallBack(RenderIVSCallBack fn, void* user)
{
    if (!fn) {
        return -1;
    }
    m_fnIVS = fn;
    m_pIVSUser = user;
    m_bCallbacksRegistered = false;
    if (m_pPlayer) {
        RegisterCallbacks();
    }
    return 0;
}

int PlayerAX::SetDisplayRegion(const ZEPRECT* rect, PlayWnd wnd, bool enable)
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->setDisplayRegion(0, rect, wnd, enable);
}

int PlayerAX::SetDisplayRegionEx(PlayWnd wnd, bool enable, const ZEPRECT* rect)
{
    if (!m_pPlayer) {
        return -1;
    }
    int region = -1;
    for (int i = 1; i <= 3; ++i) {
        if (enable ? m_regions[i] == 0 : m_regions[i] == wnd) {
            region = i;
            break;
        }
    }
    if (region < 0) {
        return -1;
    }
    m_regions[region] = enable ? wnd : 0;
    m_pPlayer->setDisplayRegion(region, rect, wnd, enable);
    return 0;
}

int PlayerAX::OpenAudioCapture(int format, int bits, int sampleRate, int frameLength)
{
    // The packet must fit its 16-bit length and the 64 KiB buffer.
    if (frameLength <= 0 || frameLength > kMaxTalkPacket - kTalkHeader) {
        return -1;
    }
    if (!m_pPlayer) {
        m_pPlayer = std::make_unique<CZepPlayer>(m_nPort, m_nProviderType);
    }
    std::shared_ptr<TalkDataMsg::Sink> opened;
    {
        std::lock_guard<std::mutex> lock(m_talkMutex);
        m_nCaptureFormat = format;
        m_nBits = bits;
        m_nSampleRate = sampleRate;
        m_nCaptureFrameLength = frameLength;
        m_nRateCode = RateCode(sampleRate);
        if (format == 3 && OpenAmr() != 0) {
            return -1;
        }
        // The worker runs before the first block can come; a running capture keeps its own.
        if (!m_pTalkSink) {
            m_pTalkSink = CTalkDataHandler::Instance().OpenSink();
            opened = m_pTalkSink;
        }
    }
    int result =
        m_pPlayer->OpenAudioRecord(&PlayerAX::OnCaptured, bits, sampleRate, frameLength, frameLength, this);
    if (result != 1 && opened) {
        std::shared_ptr<TalkDataMsg::Sink> sink;
        {
            std::lock_guard<std::mutex> lock(m_talkMutex);
            if (m_pTalkSink == opened) {
                sink = std::move(m_pTalkSink);
            }
        }
        opened.reset();
        CTalkDataHandler::Instance().CloseSink(sink);
    }
    return result;
}

int PlayerAX::CloseAudioCapture()
{
    if (!m_pPlayer) {
        return -1;
    }
    int result = m_pPlayer->CloseAudioRecord();
    std::shared_ptr<TalkDataMsg::Sink> sink;
    {
        std::lock_guard<std::mutex> lock(m_talkMutex);
        CloseAmr();
        sink = std::move(m_pTalkSink);
    }
    // Without the talk lock: a send running on the worker may wait on the receive side.
    CTalkDataHandler::Instance().CloseSink(sink);
    return result;
}

int PlayerAX::RefreshPlay()
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->refreshPlay();
}

int PlayerAX::SetTalkDataCallBack(TalkDataCallBack fn, void* user)
{
    if (!fn) {
        return 1;
    }
    std::lock_guard<std::mutex> lock(m_talkMutex);
    m_fnTalk = fn;
    m_pTalkUser = user;
    return 0;
}

int PlayerAX::SetFileRefCallBack(FileRefCallBack fn, void* user)
{
    if (!fn) {
        return -1;
    }
    m_fnFileRef = fn;
    m_pFileRefUser = user;
    return 0;
}

int PlayerAX::AddTimeRecordData(const uint8_t* data, int length, uint32_t seconds, bool bStart)
{
    if (!m_timeRecords.empty()) {
        uint32_t oldest = m_timeRecords.front().nSeconds;
        if (int64_t(seconds) - int64_t(oldest) > m_nPreRecordTime ||
            m_timeRecords.size() > size_t(kMaxTimeRecordEntries)) {
            while (!m_timeRecords.empty() && m_timeRecords.front().nSeconds == oldest) {
                m_timeRecords.pop_front();
            }
            // What is kept still begins where a player can start.
            while (!m_timeRecords.empty() && !m_timeRecords.front().bStart) {
                m_timeRecords.pop_front();
            }
        }
    }
    if (m_timeRecords.empty() && !bStart) {
        return 0;
    }
    if (data && length > 0) {
        m_timeRecords.push_back({std::vector<uint8_t>(data, data + length), seconds, bStart});
    }
    return 0;
}

void PlayerAX::StopTimeRecord(const char* path)
{
    m_bTimeRecord = false;
    if (!path) {
        m_timeRecords.clear();
        return;
    }
    std::string clip;
    if (GetProviderType() == 2 && !m_fileHead.empty()) {
        clip.append(reinterpret_cast<const char*>(m_fileHead.data()), m_fileHead.size());
    }
    for (const auto& record : m_timeRecords) {
        clip.append(reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size());
    }
    m_timeRecords.clear();
    if (wbl::DWholeFile::Write(path, clip) != 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "fopen failed, errno[%d](find detail about errno in doc like msdn or errno.h)", errno);
    }
}

void PlayerAX::SetFileHead(const uint8_t* data, int length)
{
    if (!data || length <= 0) {
        return;
    }
    m_fileHead.assign(data, data + length);
}

int PlayerAX::GetProviderType()
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->getProviderType();
}

int PlayerAX::StartFisheye()
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->StartFisheye();
}

int PlayerAX::StopFisheye()
{
    if (!m_pPlayer) {
        return -1;
    }
    return m_pPlayer->StopFisheye();
}

int PlayerAX::FisheyeEptzUpdate(int op, int x, int y)
{
    if (!m_pPlayer) {
        return -1;
    }
    EPTZPARAM param{op, x, y, 600, 600, 200, 100};
    return m_pPlayer->FisheyeEptzUpdate(&param);
}

int PlayerAX::SetFisheyeParams(int centreX, int centreY, int radius, int mode)
{
    if (!m_pPlayer) {
        return -1;
    }
    FISHEYEPARAM param{centreX, centreY, radius, mode, 0};
    return m_pPlayer->SetFisheyeParams(&param);
}

int PlayerAX::SetPlayDirection(int direction)
{
    if (m_pPlayer) {
        m_pPlayer->SetPlayDirection(direction == 1);
    }
    m_nDirection = direction;
    return 0;
}

int PlayerAX::EnableLargePicAdjustment(bool on)
{
    if (m_pPlayer) {
        m_pPlayer->EnableLargePicAdjustment(on);
    }
    m_nLargePicAdjustment = on ? 1 : 0;
    return 0;
}

bool PlayerAX::SetFileEndCallBack()
{
    if (!m_pPlayer) {
        return false;
    }
    return m_pPlayer->setFileEndCallBack(&PlayerAX::OnFileEnd, this) == 1;
}

void PlayerAX::OnDraw(long port, ZepDrawContext* dc, void* self)
{
    auto* ax = static_cast<PlayerAX*>(self);
    std::map<void*, RenderDrawCallBack> draws;
    {
        std::lock_guard<std::mutex> lock(ax->m_drawMutex);
        draws = ax->m_draws;
    }
    for (const auto& entry : draws) {
        entry.second(port, dc, entry.first);
    }
}

void PlayerAX::OnFileRef(unsigned long, void* self)
{
    auto* ax = static_cast<PlayerAX*>(self);
    FileRefCallBack fn = ax->m_fnFileRef;
    if (fn && ax->m_pFileRefUser) {
        fn(static_cast<unsigned long>(ax->m_nPort), ax->m_pFileRefUser);
    }
}

void PlayerAX::OnFileEnd(unsigned long, void* self)
{
    static_cast<PlayerAX*>(self)->m_bFileEnd = true;
}

void PlayerAX::OnCaptured(uint8_t* data, unsigned long length, void* self)
{
    if (data && length > 0 && length <= unsigned(kMaxTalkPacket)) {
        static_cast<PlayerAX*>(self)->TalkCallBack(data, int(length));
    }
}

void PlayerAX::TalkCallBack(const uint8_t* data, int length)
{
    // Runs on the capture thread: the packet goes to the talk data worker,
    // which makes the send, so a slow send never holds the capture up.
    std::lock_guard<std::mutex> lock(m_talkMutex);
    std::vector<uint8_t> packet(kTalkHeader);
    uint8_t codec = 0;
    switch (m_nCaptureFormat) {
        case 1:
            if (length > kMaxTalkPacket - kTalkHeader) {
                return;
            }
            codec = m_nBits == 8 ? 7 : 12;
            packet.insert(packet.end(), data, data + length);
            if (m_nBits == 8) {
                // Unsigned 8-bit samples are sent signed.
                for (size_t i = kTalkHeader; i < packet.size(); ++i) {
                    packet[i] = uint8_t(packet[i] + 128);
                }
            }
            break;
        case 2:
        case 4: {
            size_t samples = size_t(length) / 2;
            packet.resize(kTalkHeader + samples);
            std::vector<int16_t> pcm(samples);
            std::memcpy(pcm.data(), data, samples * 2);
            if (m_nCaptureFormat == 2) {
                codec = 14;
                zaudio::EncodeALaw(pcm.data(), samples, packet.data() + kTalkHeader);
            } else {
                codec = 10;
                zaudio::EncodeMuLaw(pcm.data(), samples, packet.data() + kTalkHeader);
            }
            break;
        }
        case 3:
            codec = 20;
            if (EncodeAmr(data, length, packet) != 0 || packet.size() == size_t(kTalkHeader)) {
                return;  // refused or failed blocks are dropped; too few samples wait for the next
            }
            break;
        default:
            // Unknown formats pass unchanged, without a header.
            packet.assign(data, data + length);
            SendTalkPacket(packet);
            return;
    }
    uint16_t payload = uint16_t(packet.size() - kTalkHeader);
    packet[0] = 0x00;
    packet[1] = 0x00;
    packet[2] = 0x01;
    packet[3] = 0xF0;
    packet[4] = codec;
    packet[5] = m_nRateCode;
    packet[6] = uint8_t(payload & 0xFF);
    packet[7] = uint8_t(payload >> 8);
    SendTalkPacket(packet);
}

int PlayerAX::OpenAmr()
{
    // One encoder per capture, so two AMR talks never share a frame buffer.
    CloseAmr();
    if (amr_Enc_Init(&m_pAmr) != 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "amr_Enc_Init is failed \n");
        return -1;
    }
    const AmrEncFormat format = {7, 1};  // 12.2 kbit/s, DTX on
    if (amr_Enc_SetFormat(m_pAmr, &format) != 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "amr_Enc_SetFormat is failed \n");
        CloseAmr();
        return -1;
    }
    return 0;
}

void PlayerAX::CloseAmr()
{
    if (m_pAmr && amr_Enc_DeInit(&m_pAmr) != 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "amr_Enc_DeInit failed!\n");
    }
    m_pAmr = nullptr;
}

int PlayerAX::EncodeAmr(const uint8_t* data, int length, std::vector<uint8_t>& packet)
{
    if (!m_pAmr) {
        return -1;
    }
    // The block is copied so that its samples are aligned.
    const size_t samples = size_t(length) / 2;
    std::unique_ptr<int16_t[]> copy(new (std::nothrow) int16_t[samples > 0 ? samples : 1]);
    if (!copy) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "malloc failed!\n");
        return -1;
    }
    std::memcpy(copy.get(), data, samples * 2);
    const AmrPcmBlock block = {copy.get(), m_nSampleRate, length, m_nBits, 2, 1};
    const size_t at = packet.size();
    packet.resize(size_t(kMaxTalkPacket));
    int written = 0;
    const int result = amr_Enc_Encode(m_pAmr, &block, packet.data() + at, int(packet.size() - at), &written);
    packet.resize(at + size_t(written > 0 ? written : 0));
    return result;
}

void PlayerAX::SendTalkPacket(const std::vector<uint8_t>& packet)
{
    if (m_bTalkRecord && m_pTalkRecordFile) {
        std::fwrite(packet.data(), 1, packet.size(), m_pTalkRecordFile);
        std::fflush(m_pTalkRecordFile);
    }
    if (m_fnTalk && m_pTalkSink) {
        CTalkDataHandler::Instance().Post(m_pTalkSink, m_fnTalk, m_pTalkUser, packet.data(),
                                          int(packet.size()));
    }
}

}  // namespace GXM
