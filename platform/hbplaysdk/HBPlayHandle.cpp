/*
 * Puts the SDK's playback handle on top of a zep::CSession. Calls from the program change the
 * session or its presenter under m_mutex, while the static On functions carry the engine's events
 * back to the program's callbacks. Those functions take the same mutex, so Close, Stop and
 * SetStreamMode stop a session after letting the mutex go; stopping joins the engine's threads,
 * which could otherwise wait for it forever. Settings such as volume, colour and speed are also
 * kept in the handle, so they can be read back without asking the engine.
 */
#include "hbplaysdk/HBPlayHandle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/SoundMixer.h"
#include "ffmpeg/FFmpegLib.h"
#include "player/ZepPicture.h"
#include "player/ZepSession.h"
#include "wbl/file/DWholeFile.h"

namespace hbsdk {

namespace {

// 8 MiB, the buffer size given to each stream session.
constexpr size_t kStreamBuffer = 8 << 20;
constexpr float kMinSpeed = 1.0f / 64;
constexpr float kMaxSpeed = 64.0f;

bool InColorRange(int32_t v)
{
    return v >= 0 && v <= 128;
}

}  // namespace

CHBPlayHandle::CHBPlayHandle(HB_HANDLE id) : m_id(id)
{
    CHBSource::Register();
}

CHBPlayHandle::~CHBPlayHandle()
{
    Close();
}

// The caller holds m_mutex. m_pSession is replaced at the very end, so a failed open leaves the
// earlier session in place. The clock log is attached before the source opens and is detached
// again on failure.
int CHBPlayHandle::Open(bool file, const char* path)
{
    auto session = std::make_shared<zep::CSession>(long(m_id), 2);
    CHBSource::AttachLog(session.get(), m_pLog);
    int r = file ? session->OpenFile(path) : session->OpenStream(m_bLive, nullptr, 0, kStreamBuffer);
    if (r != 0) {
        CHBSource::DetachLog(session.get());
        return HB_ERR_OPEN;
    }
    // The engine's port is the handle's number: each call finds the handle again, so that a thread the
    // engine had to let go cannot reach a handle that is gone.
    session->SetDecCallBack(&CHBPlayHandle::OnDecoded, nullptr);
    session->SetFileRefCallBack(&CHBPlayHandle::OnFileRef, nullptr);
    zep::CPresenter& p = session->Presenter();
    p.SetDrawCallBack(&CHBPlayHandle::OnDraw, nullptr);
    p.SetFileEndCallBack(&CHBPlayHandle::OnFileEnd, nullptr);
    m_pSession = session;
    m_bFile = file;
    return HB_OK;
}

int CHBPlayHandle::OpenStream()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Open(false, nullptr);
}

int CHBPlayHandle::OpenFile(const char* path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The scan comes first because seeking by time, the duration, the frame count and the frame
    // rate are answered from m_scan and not from the session.
    if (!CHBSource::Scan(path, &m_scan)) {
        return HB_ERR_OPEN;
    }
    return Open(true, path);
}

int CHBPlayHandle::SetStreamMode(uint32_t mode)
{
    if (mode != HB_STREAM_MODE_LIVE && mode != HB_STREAM_MODE_FILE) {
        return HB_ERR_PARAM;
    }
    std::shared_ptr<zep::CSession> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The mode can change just for a stream that is open, not started and has no input
        // waiting, since the session is thrown away and its data would go with it.
        if (m_bFile || m_bStarted || !m_pSession || m_pSession->SourceRemain() > 0) {
            return HB_ERR_STATE;
        }
        bool live = mode == HB_STREAM_MODE_LIVE;
        if (live == m_bLive) {
            return HB_OK;
        }
        // Pacing is chosen when a stream opens; nothing was fed yet, so open it again.
        m_bLive = live;
        old = m_pSession;
        if (Open(false, nullptr) != HB_OK) {
            // Puts back both the session and the mode, so the handle is as it was before the call.
            m_pSession = old;
            m_bLive = !live;
            return HB_ERR_OPEN;
        }
    }
    // Done without the mutex: Stop waits for callbacks, and those lock it.
    CHBSource::DetachLog(old.get());
    old->Stop();
    return HB_OK;
}

// Takes the session and the surfaces out of the handle under the mutex, then stops outside it. A
// second call finds no session and does nothing, so the destructor may follow an explicit Close.
// The surfaces are destroyed on return, after the presenting thread has been joined.
void CHBPlayHandle::Close()
{
    std::shared_ptr<zep::CSession> session;
    Surfaces surfaces;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session.swap(m_pSession);
        surfaces.swap(m_surfaces);
        m_bStarted = false;
    }
    if (session) {
        // Joins the decoding and presenting threads and waits for their callbacks.
        session->Stop();
        session->StopRecord();
        CHBSource::DetachLog(session.get());
    }
}

// Serves as both start and resume: each call lifts the pause, but Start runs just when m_bStarted
// is false.
int CHBPlayHandle::Play()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return HB_ERR_STATE;
    }
    m_pSession->Presenter().SetPaused(false);
    if (m_bStarted) {
        return HB_OK;
    }
    if (m_pSession->Start() != 0) {
        return HB_ERR_STATE;
    }
    m_bStarted = true;
    return HB_OK;
}

int CHBPlayHandle::Pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession || !m_bStarted) {
        return HB_ERR_STATE;
    }
    m_pSession->Presenter().SetPaused(true);
    return HB_OK;
}

// Keeps the session, unlike Close, so a later Play calls Start on it again. Stopping a handle that
// is open but not started also succeeds.
int CHBPlayHandle::Stop()
{
    std::shared_ptr<zep::CSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session = m_pSession;
        m_bStarted = false;
    }
    if (!session) {
        return HB_ERR_STATE;
    }
    session->Stop();
    return HB_OK;
}

int CHBPlayHandle::Input(const uint8_t* data, uint32_t length)
{
    // The session takes the length as an int, so anything above INT32_MAX is refused before the
    // cast.
    if (data == nullptr || length == 0 || length > INT32_MAX) {
        return HB_ERR_PARAM;
    }
    std::shared_ptr<zep::CSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bFile) {
            return HB_ERR_STATE;
        }
        session = m_pSession;
    }
    // Fed without the mutex, so other calls on the handle need not wait for it; the shared pointer
    // keeps the session alive if Close runs meanwhile. Input the session does not accept comes
    // back as a state error.
    return session && session->Input(data, int(length)) ? HB_OK : HB_ERR_STATE;
}

// Viewport 0 is the main window and may have no window handle; the others need one. A rectangle of
// four zeros stands for the whole picture and is passed on as null.
int CHBPlayHandle::AddViewport(const HB_VIEWPORT& v)
{
    if (v.nSize != sizeof(HB_VIEWPORT) || v.nNumber >= uint32_t(zep::CPresenter::kRegions) ||
        (v.nNumber > 0 && v.hWnd == 0)) {
        return HB_ERR_PARAM;
    }
    bool whole = v.rect[0] == 0 && v.rect[1] == 0 && v.rect[2] == 0 && v.rect[3] == 0;
    ZEPRECT rect{v.rect[0], v.rect[1], v.rect[2], v.rect[3]};
    // Declared outside the locked block, so a replaced surface is destroyed after the mutex is
    // released.
    std::unique_ptr<CHBWidgetSurface> old;
    int r;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pSession) {
            return HB_ERR_STATE;
        }
        zep::CPresenter& p = m_pSession->Presenter();
        if (v.nNumber == 0) {
            p.SetWindow(v.hWnd);
            // Region 0 gets its window through SetWindow, so it is passed 0 here, and it is
            // switched on just when there is a rectangle to cut out.
            r = p.SetRegion(0, whole ? nullptr : &rect, 0, !whole);
        } else {
            r = p.SetRegion(int(v.nNumber), whole ? nullptr : &rect, v.hWnd, true);
        }
        std::unique_ptr<CHBWidgetSurface>& slot = m_surfaces[v.nNumber];
        // The same window again keeps its surface; another one gets its own.
        if (!slot || slot->Window() != v.hWnd) {
            old = std::move(slot);
            if (v.hWnd != 0) {
                slot = std::make_unique<CHBWidgetSurface>(v.hWnd);
            }
        }
    }
    return r == 0 ? HB_OK : HB_ERR_PARAM;
}

// Removing a viewport that was not added still returns HB_OK. Number 0 also takes the main window
// away from the presenter.
int CHBPlayHandle::RemoveViewport(uint32_t number)
{
    if (number >= uint32_t(zep::CPresenter::kRegions)) {
        return HB_ERR_PARAM;
    }
    std::unique_ptr<CHBWidgetSurface> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pSession) {
            return HB_ERR_STATE;
        }
        zep::CPresenter& p = m_pSession->Presenter();
        if (number == 0) {
            p.SetWindow(0);
        }
        p.SetRegion(int(number), nullptr, 0, false);
        auto it = m_surfaces.find(number);
        if (it != m_surfaces.end()) {
            old = std::move(it->second);
            m_surfaces.erase(it);
        }
    }
    return HB_OK;
}

// Function and user pointer are set under one lock, here and in the three setters below, so an
// event cannot pair a new function with an old pointer. A null function turns the callback off.
int CHBPlayHandle::SetFileIndexCallback(HB_FileIndexCallback fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnIndex = fn;
    m_pIndexUser = user;
    return HB_OK;
}

int CHBPlayHandle::SetFileEndCallback(HB_FileEndCallback fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnEnd = fn;
    m_pEndUser = user;
    return HB_OK;
}

int CHBPlayHandle::SetRenderCallback(HB_RenderCallback fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnRender = fn;
    m_pRenderUser = user;
    return HB_OK;
}

int CHBPlayHandle::SetDecodeCallback(HB_DecodeCallback fn, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fnDecode = fn;
    m_pDecodeUser = user;
    return HB_OK;
}

uint32_t CHBPlayHandle::EnableFlags() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nFlags;
}

// Stores all the bits but acts just on a change of the sound bit, so setting the same flags again
// does not reopen the sound.
int CHBPlayHandle::SetEnableFlags(uint32_t flags)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool wasOn = (m_nFlags & HB_ENABLE_SOUND) != 0;
    bool on = (flags & HB_ENABLE_SOUND) != 0;
    m_nFlags = flags;
    if (m_pSession && on != wasOn) {
        if (on) {
            // The port heard last sets the level of the plug-in's sound.
            zaudio::CSoundMixer::Instance().SetVolume(int(m_nVolume));
            m_pSession->Presenter().OpenSound(true);
        } else {
            m_pSession->Presenter().CloseSound(true);
        }
    }
    return HB_OK;
}

uint32_t CHBPlayHandle::Volume() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nVolume;
}

int CHBPlayHandle::SetVolume(uint32_t volume)
{
    // The scale runs from 0 to 0xFFFF. With sound off the value is just stored, and SetEnableFlags
    // hands it to the mixer when sound comes on.
    if (volume > 0xFFFF) {
        return HB_ERR_PARAM;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nVolume = volume;
    if ((m_nFlags & HB_ENABLE_SOUND) != 0) {
        zaudio::CSoundMixer::Instance().SetVolume(int(volume));
    }
    return HB_OK;
}

int CHBPlayHandle::SetColor(const HB_VIDEO_COLOR& color)
{
    if (color.nSize != sizeof(HB_VIDEO_COLOR)) {
        return HB_ERR_PARAM;
    }
    // All values are checked before one is stored, so a refused call leaves the colours as they
    // were.
    for (int32_t v : color.nValues) {
        if (!InColorRange(v)) {
            return HB_ERR_PARAM;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(m_color, color.nValues, sizeof m_color);
    if (m_pSession) {
        zep::ColorSettings c;
        c.nBrightness = m_color[0];
        c.nContrast = m_color[1];
        c.nSaturation = m_color[2];
        c.nHue = m_color[3];
        m_pSession->Presenter().SetColor(0, c);
    }
    return HB_OK;
}

void CHBPlayHandle::GetColor(HB_VIDEO_COLOR* color) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(color->nValues, m_color, sizeof m_color);
}

// Takes the current frame under the mutex but encodes and writes it outside, so slow disk work
// does not hold up other calls or the callbacks. The frame belongs to this function and is freed
// right after encoding, whether that worked or not.
int CHBPlayHandle::Snapshot(const char* path, bool jpeg)
{
    AVFrame* frame = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pSession) {
            frame = m_pSession->Presenter().CurrentFrame();
        }
    }
    if (frame == nullptr) {
        return HB_ERR_NO_PICTURE;
    }
    std::vector<uint8_t> picture;
    int r = jpeg ? zep::EncodeJpeg(frame, &picture) : zep::EncodeBmp(frame, &picture);
    zff::FF().av_frame_free(&frame);
    if (r != 0) {
        return HB_ERR_NO_PICTURE;
    }
    if (path == nullptr || wbl::DWholeFile::Write(path, picture.data(), picture.size(), 0644) != 0) {
        return HB_ERR_WRITE;
    }
    return HB_OK;
}

int CHBPlayHandle::PictureSize(int32_t* width, int32_t* height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int w = 0;
    int h = 0;
    if (!m_pSession || !m_pSession->PictureSize(&w, &h)) {
        return HB_ERR_NO_PICTURE;
    }
    *width = w;
    *height = h;
    return HB_OK;
}

float CHBPlayHandle::Speed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fSpeed;
}

int CHBPlayHandle::SetSpeed(float speed)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(speed >= kMinSpeed && speed <= kMaxSpeed)) {
        return HB_ERR_PARAM;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fSpeed = speed;
    if (m_pSession) {
        m_pSession->Presenter().SetSpeed(double(speed));
    }
    return HB_OK;
}

int CHBPlayHandle::SeekByRatio(float ratio)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession || !m_bFile) {
        return HB_ERR_STATE;
    }
    // The same negated form as in SetSpeed keeps NaN out. The state is tested first, so a stream
    // gets HB_ERR_STATE whatever the ratio.
    if (!(ratio >= 0.0f && ratio <= 1.0f)) {
        return HB_ERR_PARAM;
    }
    return m_pSession->SeekPosition(ratio) == 0 ? HB_OK : HB_ERR_STATE;
}

// Turns the time into a share of the scanned duration. In a file of 10000 ms, 2500 gives 2500.5 /
// 10000 = 0.25005; 10000 itself would give 1.00005, which is capped at 1. A file whose scan found
// no duration cannot be sought by time.
int CHBPlayHandle::SeekByTime(uint32_t ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession || !m_bFile || m_scan.nDurationMs <= 0) {
        return HB_ERR_STATE;
    }
    if (int64_t(ms) > m_scan.nDurationMs) {
        return HB_ERR_PARAM;
    }
    // Half a millisecond on top, so that the ratio's rounding does not land before the time.
    float ratio = float(std::min(1.0, (double(ms) + 0.5) / double(m_scan.nDurationMs)));
    return m_pSession->SeekPosition(ratio) == 0 ? HB_OK : HB_ERR_STATE;
}

int CHBPlayHandle::FileDuration(uint32_t* ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession || !m_bFile) {
        return HB_ERR_STATE;
    }
    *ms = uint32_t(std::min<int64_t>(m_scan.nDurationMs, UINT32_MAX));
    return HB_OK;
}

// Works for streams and files alike. A negative position is reported as 0, and one too large for
// 32 bits as UINT32_MAX.
int CHBPlayHandle::PlayDuration(uint32_t* ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return HB_ERR_STATE;
    }
    int64_t played = m_pSession->PlayedMs();
    *ms = uint32_t(std::max<int64_t>(0, std::min<int64_t>(played, UINT32_MAX)));
    return HB_OK;
}

int CHBPlayHandle::StepForward()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession || !m_bStarted) {
        return HB_ERR_STATE;
    }
    m_pSession->Presenter().StepForward();
    return HB_OK;
}

int CHBPlayHandle::StepBack()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession || !m_bStarted) {
        return HB_ERR_STATE;
    }
    // Stepping back goes through the session and can fail, while StepForward asks the presenter
    // and has no result to check.
    return m_pSession->StepBack() == 0 ? HB_OK : HB_ERR_STATE;
}

int CHBPlayHandle::FrameRate(float* rate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession) {
        return HB_ERR_STATE;
    }
    *rate = float(m_bFile && m_scan.nFrameRate > 0 ? m_scan.nFrameRate : m_pSession->FrameRate());
    return HB_OK;
}

int CHBPlayHandle::FrameCount(uint32_t* count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSession || !m_bFile) {
        return HB_ERR_STATE;
    }
    *count = m_scan.nVideoFrames;
    return HB_OK;
}

// Hands one decoded picture or sound block to the program. The shared pointer from Lookup keeps
// the handle alive during the call, and the callback pair is copied under the mutex but called
// without it, so the program may call back into the handle. The other On functions follow the same
// pattern.
void CHBPlayHandle::OnDecoded(long port, char* data, long length, FRAME_INFO* info, void*, long)
{
    std::shared_ptr<CHBPlayHandle> handle = Lookup(HB_HANDLE(port));
    if (!handle) {
        return;
    }
    CHBPlayHandle* self = handle.get();
    HB_DecodeCallback fn;
    void* fnUser;
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        fn = self->m_fnDecode;
        fnUser = self->m_pDecodeUser;
    }
    if (fn == nullptr || data == nullptr || length <= 0) {
        return;
    }
    HB_FRAME f{};
    const auto* bytes = reinterpret_cast<const uint8_t*>(data);
    if (info->nType == ZEP_FRAME_YV12) {
        size_t w = size_t(info->nWidth);
        size_t h = size_t(info->nHeight);
        size_t luma = w * h;
        // Chroma planes are rounded up for odd sizes: a 5 by 3 picture has 15 luma bytes and two
        // planes of 3 * 2 = 6, 27 in all. A shorter buffer is dropped, since the copies below
        // would read past its end.
        size_t chroma = ((w + 1) / 2) * ((h + 1) / 2);
        if (size_t(length) < luma + 2 * chroma) {
            return;
        }
        // The engine hands Y, U, V; YV12 runs Y, V, U.
        self->m_yv12.resize(luma + 2 * chroma);
        std::memcpy(self->m_yv12.data(), bytes, luma);
        std::memcpy(self->m_yv12.data() + luma, bytes + luma + chroma, chroma);
        std::memcpy(self->m_yv12.data() + luma + chroma, bytes + luma, chroma);
        f.nKind = HB_FRAME_VIDEO;
        f.nWidth = info->nWidth;
        f.nHeight = info->nHeight;
        std::array<int32_t, 6> clock{};
        // When the log has no entry for this stamp, the time fields stay zero and the picture is
        // still delivered.
        if (self->m_pLog->Find(info->nStamp, &clock)) {
            f.time.wYear = uint16_t(clock[0]);
            f.time.wMonth = uint16_t(clock[1]);
            f.time.wDay = uint16_t(clock[2]);
            f.time.wHour = uint16_t(clock[3]);
            f.time.wMinute = uint16_t(clock[4]);
            f.time.wSecond = uint16_t(clock[5]);
        }
        f.nExtra = info->nStamp;
        // Points into a buffer that the next picture overwrites, so the program must copy what it
        // wants to keep after the callback returns.
        f.pVideo = self->m_yv12.data();
        f.nVideoLength = uint32_t(self->m_yv12.size());
    } else {
        // Each type other than YV12 is treated as sound. For sound, nFrameRate carries the sample
        // rate, and the samples are passed on in the engine's own buffer without a copy.
        f.nKind = HB_FRAME_AUDIO;
        f.nSampleBits = info->nType == ZEP_FRAME_AUDIO8 ? 8 : 16;
        f.nSampleRate = uint32_t(info->nFrameRate);
        f.pAudio = bytes;
        f.nAudioLength = uint32_t(length);
    }
    fn(self->m_id, &f, fnUser);
}

void CHBPlayHandle::OnDraw(long port, ZepDrawContext* dc, void*)
{
    std::shared_ptr<CHBPlayHandle> handle = Lookup(HB_HANDLE(port));
    if (!handle) {
        return;
    }
    CHBPlayHandle* self = handle.get();
    HB_RenderCallback fn;
    void* fnUser;
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        fn = self->m_fnRender;
        fnUser = self->m_pRenderUser;
    }
    if (fn != nullptr) {
        fn(self->m_id, dc, 0, fnUser);
    }
}

void CHBPlayHandle::OnFileEnd(unsigned long port, void*)
{
    std::shared_ptr<CHBPlayHandle> handle = Lookup(HB_HANDLE(port));
    if (!handle) {
        return;
    }
    CHBPlayHandle* self = handle.get();
    HB_FileEndCallback fn;
    void* fnUser;
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        fn = self->m_fnEnd;
        fnUser = self->m_pEndUser;
    }
    if (fn != nullptr) {
        fn(self->m_id, fnUser);
    }
}

void CHBPlayHandle::OnFileRef(unsigned long port, void*)
{
    std::shared_ptr<CHBPlayHandle> handle = Lookup(HB_HANDLE(port));
    if (!handle) {
        return;
    }
    CHBPlayHandle* self = handle.get();
    HB_FileIndexCallback fn;
    void* fnUser;
    {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        fn = self->m_fnIndex;
        fnUser = self->m_pIndexUser;
    }
    if (fn != nullptr) {
        fn(self->m_id, fnUser);
    }
}

}  // namespace hbsdk
