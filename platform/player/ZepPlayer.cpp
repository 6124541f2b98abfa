/*
 * Holds the playback settings of one port and drives at most one session, opened from a stream or
 * a file. Most setters store their value under m_mutex and pass it on to the session if there is
 * one; NewSession replays the stored values into the next, so settings may come before opening and
 * outlast closing. The usual order is setStreamOpenMode, openStream or openFile, play, then input
 * for a stream, and closeStream at the end. Stopping, closing and feeding use their own reference
 * to the session with the lock released. Sessions report success as 0, which is turned into 1
 * here, with 0 for failure.
 */
#include "player/ZepPlayer.h"

#include <algorithm>
#include <cstring>

#include "audio/AudioCapture.h"
#include "audio/SoundMixer.h"
#include "ffmpeg/FFmpegLib.h"
#include "player/ZepSession.h"

namespace {

// Both limits are powers of two, so doubling and halving from 1.0 land on them exactly after four
// steps.
constexpr double kMaxSpeed = 16.0;
constexpr double kMinSpeed = 1.0 / 16;

bool InColorRange(int v)
{
    return v >= 0 && v <= 128;
}

}  // namespace

CZepPlayer::CZepPlayer(long port, int providerType)
    : m_nPort(port), m_nProviderType(providerType), m_pFisheye(std::make_shared<zep::FisheyeState>())
{
}

// The capture holds a plain pointer to this player, so it has to be closed before the members go
// away.
CZepPlayer::~CZepPlayer()
{
    closeStream();
    CloseAudioRecord();
}

// Called with m_mutex held. The session is not yet m_pSession, so when opening fails the caller
// just drops it and the player is unchanged.
std::shared_ptr<zep::CSession> CZepPlayer::NewSession()
{
    auto session = std::make_shared<zep::CSession>(m_nPort, m_nProviderType);
    ApplySettings(*session);
    return session;
}

void CZepPlayer::SetDecodeThreads(int threads)
{
    zep::DecodeThreads::Set(threads);
}

// A new setting that should survive reopening needs a line here as well as in its setter. The play
// direction is the exception: openFile applies it after the file is open.
void CZepPlayer::ApplySettings(zep::CSession& session)
{
    zep::CPresenter& p = session.Presenter();
    p.SetWindow(m_wnd);
    p.SetDelay(m_nMinDelay, m_nMaxDelay);
    p.SetDisplayBuf(m_nDisplayBuf);
    p.SetFastScaling(m_bFastScaling);
    p.SetSpeed(m_fSpeed);
    p.SetPaused(m_bPaused);
    for (int i = 0; i < 4; ++i) {
        p.SetColor(i, m_colors[i]);
        const Region& r = m_regions[i];
        // Disabled regions are not sent. A region without a rectangle is sent with null, the same
        // as setDisplayRegion passes it.
        if (r.bEnabled) {
            p.SetRegion(i, r.bHasRect ? &r.rect : nullptr, r.wnd, true);
        }
    }
    p.SetDrawCallBack(m_fnDraw, m_pDrawUser);
    p.SetFileEndCallBack(m_fnFileEnd, m_pFileEndUser);
    // The fisheye state is shared, not copied, so view changes made through the player reach the
    // session without another call.
    p.SetFisheye(m_pFisheye);
    if (m_bSoundOpen) {
        // The argument is true for exclusive sound, the reverse of the stored shared flag.
        p.OpenSound(!m_bSoundShared);
    }
    session.SetDecCallBack(m_fnDec, m_pDecUser);
    session.SetIVSCallBack(m_fnIVS, m_pIVSUser);
    session.SetFileRefCallBack(m_fnFileRef, m_pFileRefUser);
}

// The mode is read once, in openStream, so a change while a session exists is refused.
int CZepPlayer::setStreamOpenMode(int mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if ((mode != kStreamMode && mode != kFileMode) || m_pSession) {
        return 0;
    }
    m_nOpenMode = mode;
    return 1;
}

int CZepPlayer::openStream(const uint8_t* header, int headerLength, int bufferSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // FFmpeg is opened with the first stream or file, not with the player.
    if (m_pSession || bufferSize <= 0 || headerLength < 0 || !zff::Open()) {
        return 0;
    }
    auto session = NewSession();
    if (session->OpenStream(m_nOpenMode == kStreamMode, header, headerLength, size_t(bufferSize)) != 0) {
        return 0;
    }
    // Published only after a successful open, so other methods never meet a half-opened session.
    m_pSession = session;
    return 1;
}

// The session is taken out under the lock and stopped outside it. Other calls then find no session
// at once and do not wait for Stop, while a thread that already holds a reference keeps the object
// alive until it is done. Returns 0 when there was nothing to close, so a second call does no
// harm.
int CZepPlayer::closeStream()
{
    std::shared_ptr<zep::CSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session.swap(m_pSession);
    }
    if (!session) {
        return 0;
    }
    session->Stop();
    session->StopRecord();
    return 1;
}

int CZepPlayer::openFile(const char* path)
{
    if (path == nullptr || *path == '\0') {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pSession || !zff::Open()) {
        return 0;
    }
    auto session = NewSession();
    if (session->OpenFile(path) != 0) {
        return 0;
    }
    m_pSession = session;
    // Forward is the default, so the session is told only when SetPlayDirection chose backward
    // beforehand.
    if (m_bBackward) {
        session->SetReverse(true);
    }
    return 1;
}

// A file and a stream share the one session slot, so closing is the same.
int CZepPlayer::closeFile()
{
    return closeStream();
}

// Playing begins at normal speed and unpaused, whatever fast, slow or Pause had set. Without a
// session it returns 0 but still keeps the window, which the next session gets from ApplySettings.
int CZepPlayer::play(PlayWnd wnd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wnd = wnd;
    m_bPaused = false;
    m_fSpeed = 1.0;
    if (!m_pSession) {
        return 0;
    }
    zep::CPresenter& p = m_pSession->Presenter();
    p.SetWindow(wnd);
    p.SetSpeed(1.0);
    p.SetPaused(false);
    return m_pSession->Start() == 0 ? 1 : 0;
}

// Unlike closeStream, this leaves m_pSession in place, so play can start the same session again.
int CZepPlayer::stop()
{
    std::shared_ptr<zep::CSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session = m_pSession;
    }
    if (!session) {
        return 0;
    }
    session->Stop();
    return 1;
}

// The reference taken under the lock keeps the session alive through Input even if closeStream
// runs meanwhile, and the lock is free again so that a long Input does not hold up other calls.
int CZepPlayer::inputData(const uint8_t* data, int length)
{
    std::shared_ptr<zep::CSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session = m_pSession;
    }
    return session && session->Input(data, length) ? 1 : 0;
}

int CZepPlayer::inputDataOrDrop(const uint8_t* data, int length)
{
    std::shared_ptr<zep::CSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session = m_pSession;
    }
    // The extra true is the one difference from inputData.
    return session && session->Input(data, length, true) ? 1 : 0;
}

int CZepPlayer::inputPictureOrDrop(const uint8_t* data, int length, const ZepPictureInfo& info)
{
    std::shared_ptr<zep::CSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session = m_pSession;
    }
    return session && session->InputPicture(data, length, info, true) ? 1 : 0;
}

int CZepPlayer::getInputGaps(ZepInputGaps* gaps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (gaps == nullptr || !m_pSession) {
        return 0;
    }
    *gaps = m_pSession->InputGaps();
    return 1;
}

int CZepPlayer::getSourceBufferRemain()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The count is limited before the cast: 3,000,000,000 bytes are reported as 2147483647 instead
    // of a negative number.
    return m_pSession ? int(std::min<uint64_t>(m_pSession->SourceRemain(), INT32_MAX)) : 0;
}

// Kinds 1, 3 and 4 are source bytes, queued video and queued audio; kind 2 reads as 0. An unknown
// kind gives -1, while a missing session gives 0 and so looks like an empty buffer.
int CZepPlayer::getBufferValue(int kind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (kind) {
        case 1:
            return m_pSession ? int(std::min<uint64_t>(m_pSession->SourceRemain(), INT32_MAX)) : 0;
        case 2:
            return 0;
        case 3:
            return m_pSession ? m_pSession->Presenter().VideoQueued() : 0;
        case 4:
            return m_pSession ? m_pSession->Presenter().AudioQueued() : 0;
        default:
            return -1;
    }
}

int CZepPlayer::ResetSourceBuffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return 0;
    }
    m_pSession->ResetSource();
    return 1;
}

// Takes the same kinds as getBufferValue. Kind 2 is accepted and clears nothing, yet still returns
// 1.
int CZepPlayer::ResetBuffer(int kind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession || kind < 1 || kind > 4) {
        return 0;
    }
    switch (kind) {
        case 1:
            m_pSession->ResetSource();
            break;
        case 3:
            m_pSession->Presenter().ClearVideo();
            break;
        case 4:
            m_pSession->Presenter().ClearAudio();
            break;
        default:
            break;
    }
    return 1;
}

// Function and user pointer change together under the lock, so a session being opened cannot get
// one new and one old. The other callback setters work the same way.
int CZepPlayer::setFileEndCallBack(ZepFileEndCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnFileEnd = fn;
    m_pFileEndUser = user;
    if (m_pSession) {
        m_pSession->Presenter().SetFileEndCallBack(fn, user);
    }
    return 1;
}

int CZepPlayer::setFileRefCallBack(ZepFileRefCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnFileRef = fn;
    m_pFileRefUser = user;
    if (m_pSession) {
        m_pSession->SetFileRefCallBack(fn, user);
    }
    return 1;
}

int CZepPlayer::registerDrawFun(ZepDrawCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnDraw = fn;
    m_pDrawUser = user;
    if (m_pSession) {
        m_pSession->Presenter().SetDrawCallBack(fn, user);
    }
    return 1;
}

int CZepPlayer::setIVSCallBack(ZepIVSCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnIVS = fn;
    m_pIVSUser = user;
    if (m_pSession) {
        m_pSession->SetIVSCallBack(fn, user);
    }
    return 1;
}

int CZepPlayer::SetDecCallBackEx(ZepDecCallBack fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnDec = fn;
    m_pDecUser = user;
    if (m_pSession) {
        m_pSession->SetDecCallBack(fn, user);
    }
    return 1;
}

// Type 1 is the sole accepted value. A recording belongs to the current session and is not
// replayed into a later one.
int CZepPlayer::startRecord(const char* path, int type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (path == nullptr || *path == '\0' || type != 1 || !m_pSession) {
        return 0;
    }
    return m_pSession->StartRecord(path) == 0 ? 1 : 0;
}

int CZepPlayer::stopRecord()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return 0;
    }
    return m_pSession->StopRecord() == 0 ? 1 : 0;
}

// One capture at a time, always mono, and both frame lengths must agree.
int CZepPlayer::OpenAudioRecord(ZepAudioRecordCallBack fn, int bitsPerSample, int sampleRate, int frameLength,
                                int frameLength2, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fn == nullptr || frameLength != frameLength2 || m_pCapture) {
        return 0;
    }
    zaudio::AudioFormat format;
    format.nSampleRate = sampleRate;
    format.nChannels = 1;
    format.nBitsPerSample = bitsPerSample;
    auto capture = std::make_unique<zaudio::CAudioCapture>();
    // Set before Open, since blocks may start to arrive as soon as the device is open and
    // OnCaptured calls this pointer without a check.
    m_fnCaptured = fn;
    m_pCapturedUser = user;
    if (capture->Open(format, frameLength, &CZepPlayer::OnCaptured, this) != 0) {
        return 0;
    }
    // Stored only on success, so after a failed Open another try is allowed.
    m_pCapture = std::move(capture);
    return 1;
}

void CZepPlayer::OnCaptured(const uint8_t* data, unsigned long length, void* self)
{
    // The library's callback takes a plain pointer; the block is the capture's own copy.
    auto* player = static_cast<CZepPlayer*>(self);
    player->m_fnCaptured(const_cast<uint8_t*>(data), length, player->m_pCapturedUser);
}

// Taken out under the lock and closed outside it, so closing the device does not block the
// player's other calls.
int CZepPlayer::CloseAudioRecord()
{
    std::unique_ptr<zaudio::CAudioCapture> capture;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        capture.swap(m_pCapture);
    }
    if (!capture) {
        return 0;
    }
    capture->Close();
    return 1;
}

// Writes to the buffer only when the whole encoded picture fits; otherwise it returns 0 and leaves
// *outSize alone. A 1920 x 1080 BMP needs 1920 * 3 * 1080 = 6,220,800 bytes for its pixels alone,
// plus headers.
int CZepPlayer::getPic(uint8_t* buffer, int size, unsigned* outSize, tZepPicFormats format)
{
    if (buffer == nullptr || size <= 0 || (format != ZEP_PIC_BMP && format != ZEP_PIC_JPEG)) {
        return 0;
    }
    AVFrame* frame;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pSession) {
            return 0;
        }
        // The frame is this function's to free, so the slow encoding can run after the lock is
        // released.
        frame = m_pSession->Presenter().CurrentFrame();
    }
    if (frame == nullptr) {
        return 0;
    }
    std::vector<uint8_t> picture;
    int r = format == ZEP_PIC_BMP ? zep::EncodeBmp(frame, &picture) : zep::EncodeJpeg(frame, &picture);
    zff::FF().av_frame_free(&frame);
    if (r != 0 || picture.size() > size_t(size)) {
        return 0;
    }
    std::memcpy(buffer, picture.data(), picture.size());
    if (outSize != nullptr) {
        *outSize = unsigned(picture.size());
    }
    return 1;
}

// With valid pointers both values are set to 0 on failure, so the caller does not read stale
// sizes.
int CZepPlayer::getPictureSize(long* width, long* height)
{
    if (width == nullptr || height == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    int w = 0;
    int h = 0;
    if (!m_pSession || !m_pSession->PictureSize(&w, &h)) {
        *width = 0;
        *height = 0;
        return 0;
    }
    *width = w;
    *height = h;
    return 1;
}

// Type 1 gives six 32-bit numbers (24 bytes), types 2 and 4 one each (4 bytes): the frame rate and
// the current picture's time in milliseconds. When size is too small, neither buffer nor
// *outLength is written.
int CZepPlayer::queryPlayInfo(int type, char* buffer, int size, int* outLength)
{
    if (buffer == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return 0;
    }
    switch (type) {
        case 1: {
            int32_t clock[6];
            if (size < int(sizeof clock) || !m_pSession->Presenter().CurrentClock(clock)) {
                return 0;
            }
            // Copied bytewise because a char buffer need not be aligned for 32-bit numbers.
            std::memcpy(buffer, clock, sizeof clock);
            if (outLength != nullptr) {
                *outLength = int(sizeof clock);
            }
            return 1;
        }
        case 2:
        case 4: {
            if (size < 4) {
                return 0;
            }
            int32_t value =
                type == 2 ? m_pSession->FrameRate() : int32_t(m_pSession->Presenter().CurrentPtsMs());
            std::memcpy(buffer, &value, 4);
            if (outLength != nullptr) {
                *outLength = 4;
            }
            return 1;
        }
        default:
            return 0;
    }
}

int CZepPlayer::SetDelayTime(int minMs, int maxMs)
{
    // Together the two tests ensure 0 <= minMs <= maxMs; equal values are accepted.
    if (minMs < 0 || maxMs < minMs) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nMinDelay = minMs;
    m_nMaxDelay = maxMs;
    if (m_pSession) {
        m_pSession->Presenter().SetDelay(minMs, maxMs);
    }
    return 1;
}

int CZepPlayer::SetDisplayBuf(int frames)
{
    if (frames < 1 || frames > 100) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nDisplayBuf = frames;
    if (m_pSession) {
        m_pSession->Presenter().SetDisplayBuf(frames);
    }
    return 1;
}

// Works without a session too, but the stored flag lasts only until the next play, which clears
// it.
int CZepPlayer::Pause(bool pause)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPaused = pause;
    if (m_pSession) {
        m_pSession->Presenter().SetPaused(pause);
    }
    return 1;
}

// From 1.0 the steps are 2, 4, 8, 16, and further calls stay at 16 and still return 1. After such
// a call at the limit, one slow gives 8.
int CZepPlayer::fast()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fSpeed = std::min(m_fSpeed * 2, kMaxSpeed);
    if (m_pSession) {
        m_pSession->Presenter().SetSpeed(m_fSpeed);
    }
    return 1;
}

int CZepPlayer::slow()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fSpeed = std::max(m_fSpeed / 2, kMinSpeed);
    if (m_pSession) {
        m_pSession->Presenter().SetSpeed(m_fSpeed);
    }
    return 1;
}

int CZepPlayer::playOneByOne()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return 0;
    }
    // Remembered so that a session opened later starts paused as well, until play or Pause(false).
    m_bPaused = true;
    m_pSession->Presenter().StepForward();
    return 1;
}

int CZepPlayer::playOneByOneBack()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return 0;
    }
    m_bPaused = true;
    // Stepping back goes through the session instead of the presenter and can fail; the paused
    // flag stays set either way.
    return m_pSession->StepBack() == 0 ? 1 : 0;
}

float CZepPlayer::getPlayPos()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pSession ? m_pSession->Position() : 0.0f;
}

int CZepPlayer::setPlayPos(float pos)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pSession && m_pSession->SeekPosition(pos) == 0 ? 1 : 0;
}

// The caller's reference keeps the session object alive after closeStream, though by then it has
// been stopped.
std::shared_ptr<zep::CSession> CZepPlayer::Session() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pSession;
}

int64_t CZepPlayer::getPlayedTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pSession ? m_pSession->PlayedMs() : 0;
}

int CZepPlayer::getProviderType()
{
    return m_nProviderType;
}

int CZepPlayer::refreshPlay()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return 0;
    }
    m_pSession->Presenter().Refresh();
    return 1;
}

int CZepPlayer::GetRealFrameBitRate(double* kbps)
{
    if (kbps == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return 0;
    }
    *kbps = m_pSession->BitRateKbps();
    return 1;
}

// Exclusive and shared sound use one pair of flags, so the later of openSound and openSoundShare
// decides how the next session opens its sound.
int CZepPlayer::openSound()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSoundOpen = true;
    m_bSoundShared = false;
    if (m_pSession) {
        m_pSession->Presenter().OpenSound(true);
    }
    return 1;
}

int CZepPlayer::closeSound()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Clears only an exclusive opening. After openSoundShare, closeSound leaves the flags as they
    // are, and the next session still opens shared sound; closeSoundShare mirrors this.
    if (m_bSoundOpen && !m_bSoundShared) {
        m_bSoundOpen = false;
    }
    if (m_pSession) {
        m_pSession->Presenter().CloseSound(true);
    }
    return 1;
}

int CZepPlayer::openSoundShare()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSoundOpen = true;
    m_bSoundShared = true;
    if (m_pSession) {
        m_pSession->Presenter().OpenSound(false);
    }
    return 1;
}

int CZepPlayer::closeSoundShare()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bSoundOpen && m_bSoundShared) {
        m_bSoundOpen = false;
    }
    if (m_pSession) {
        m_pSession->Presenter().CloseSound(false);
    }
    return 1;
}

// The volume lives in the one mixer instance, not in this player, so a change is heard by whatever
// else uses that mixer. No session or lock of the player is involved.
int CZepPlayer::getVolume()
{
    return zaudio::CSoundMixer::Instance().GetVolume();
}

int CZepPlayer::setVolume(int volume)
{
    if (volume < 0 || volume > 65535) {
        return 0;
    }
    zaudio::CSoundMixer::Instance().SetVolume(volume);
    return 1;
}

int CZepPlayer::setColor(int region, int brightness, int contrast, int saturation, int hue)
{
    // One value outside 0 to 128 refuses the whole call, so the four are never changed in part.
    if (region < 0 || region > 3 || !InColorRange(brightness) || !InColorRange(contrast) ||
        !InColorRange(saturation) || !InColorRange(hue)) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    zep::ColorSettings& c = m_colors[region];
    c.nBrightness = brightness;
    c.nContrast = contrast;
    c.nSaturation = saturation;
    c.nHue = hue;
    if (m_pSession) {
        m_pSession->Presenter().SetColor(region, c);
    }
    return 1;
}

// Reads the stored settings, so it answers without a session; a region never set gives 64 for all
// four.
int CZepPlayer::getColor(int region, int* brightness, int* contrast, int* saturation, int* hue)
{
    if (region < 0 || region > 3 || brightness == nullptr || contrast == nullptr || saturation == nullptr ||
        hue == nullptr) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const zep::ColorSettings& c = m_colors[region];
    *brightness = c.nBrightness;
    *contrast = c.nContrast;
    *saturation = c.nSaturation;
    *hue = c.nHue;
    return 1;
}

int CZepPlayer::setDisplayRegion(int region, const ZEPRECT* rect, PlayWnd wnd, bool enable)
{
    // Regions 1 to 3 need a window of their own when enabled; region 0 may come without one.
    if (region < 0 || region > 3 || (region > 0 && enable && wnd == 0)) {
        return 0;
    }
    // An empty or reversed rectangle is refused, such as left 100 with right 100; a null one is
    // allowed.
    if (rect != nullptr && (rect->right <= rect->left || rect->bottom <= rect->top)) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    Region& r = m_regions[region];
    // Region 0 counts as enabled only with a rectangle, as without one there is nothing to replay
    // into a later session. Region 2 enabled with a window and no rectangle is stored as enabled
    // with bHasRect false.
    r.bEnabled = enable && (region > 0 || rect != nullptr);
    r.bHasRect = rect != nullptr;
    if (rect != nullptr) {
        r.rect = *rect;
    }
    r.wnd = region > 0 && enable ? wnd : 0;
    if (m_pSession) {
        m_pSession->Presenter().SetRegion(region, rect, wnd, enable);
    }
    return 1;
}

int CZepPlayer::SetPlayDirection(bool backward)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unchanged direction returns early, so SetReverse reaches the session only on a real
    // change.
    if (m_bBackward == backward) {
        return 1;
    }
    m_bBackward = backward;
    if (m_pSession) {
        m_pSession->SetReverse(backward);
    }
    return 1;
}

int CZepPlayer::EnableLargePicAdjustment(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bFastScaling = on;
    if (m_pSession) {
        m_pSession->Presenter().SetFastScaling(on);
    }
    return 1;
}

// Takes m_mutex itself, so callers must not hold it. The fisheye methods first release the fisheye
// lock, so they never hold both at once.
void CZepPlayer::ShowFisheyeChange()
{
    // A paused picture shows the new view at once.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pSession) {
        m_pSession->Presenter().Refresh();
    }
}

// The state belongs to the player and exists from its construction, so this works before anything
// is opened.
int CZepPlayer::StartFisheye()
{
    {
        std::lock_guard<std::mutex> lock(m_pFisheye->mutex);
        m_pFisheye->bEnabled = true;
    }
    ShowFisheyeChange();
    return 1;
}

int CZepPlayer::StopFisheye()
{
    {
        std::lock_guard<std::mutex> lock(m_pFisheye->mutex);
        m_pFisheye->bEnabled = false;
    }
    ShowFisheyeChange();
    return 1;
}

int CZepPlayer::SetFisheyeParams(const FISHEYEPARAM* params)
{
    if (params == nullptr) {
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(m_pFisheye->mutex);
        // Refused parameters return before the redraw, and the inner lock is released on that way
        // out too.
        if (m_pFisheye->fisheye.SetParams(*params) != 0) {
            return 0;
        }
    }
    ShowFisheyeChange();
    return 1;
}

// Same steps as SetFisheyeParams, with Update in place of SetParams; the enabled flag is not
// touched, so turning the view on is left to StartFisheye.
int CZepPlayer::FisheyeEptzUpdate(const EPTZPARAM* params)
{
    if (params == nullptr) {
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(m_pFisheye->mutex);
        if (m_pFisheye->fisheye.Update(*params) != 0) {
            return 0;
        }
    }
    ShowFisheyeChange();
    return 1;
}
