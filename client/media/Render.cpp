/*
 * Passes calls about play ports on to a single shared RenderImp, which does the work. Init creates
 * and starts that object; UnInit shuts it down but keeps the pointer, so the null checks in the
 * forwarders tell whether Init has run, not whether the component is still running. Before Init a
 * forwarder answers with a fixed value of its own, 1 or -1 for a plain result code, and those
 * without a result drop the call. CRenderInstance makes the Render on first use, initialises it
 * and owns it.
 */
#include "client/media/Render.h"

#include "client/media/RenderImp.h"

namespace GXM {

Render::Render() = default;

Render::~Render()
{
    // Shuts the implementation down explicitly, because dropping m_pImp alone would not end it
    // while someone still holds a copy from Imp().
    UnInit();
}

bool Render::Init()
{
    // A repeated call finds the implementation in place and neither replaces nor starts it again,
    // so pointers handed out by Imp() keep naming the same object.
    if (!m_pImp) {
        m_pImp = std::make_shared<RenderImp>();
        m_pImp->Start();
    }
    m_bInitialised = true;
    return true;
}

void Render::UnInit()
{
    m_bInitialised = false;
    if (m_pImp) {
        // This can run more than once on the same object, for example through Stop() and then the
        // destructor, so RenderImp::Shutdown has to accept a repeated call.
        m_pImp->Shutdown();
    }
}

MediaDataCallBack Render::GetDataCallback()
{
    if (!m_pImp) {
        return nullptr;
    }
    // The address is the same for every Render and says nothing about which one it came from; the
    // null check just keeps it from being handed out before Init.
    return &RenderImp::fMediaDataCallBack;
}

// Without a port this shuts the whole component down, unlike Stop(int), which forwards for one
// port.
int Render::Stop()
{
    UnInit();
    return 0;
}

// The caller shares ownership: the implementation stays allocated while the copy is held, even
// after this Render is destroyed, though it has been shut down by then. Null before Init.
std::shared_ptr<RenderImp> Render::Imp() const
{
    return m_pImp;
}

int Render::AddSoundListener(IRenderSoundListener* listener)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->AddSoundListener(listener);
}

int Render::RemoveSoundListener(IRenderSoundListener* listener)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->RemoveSoundListener(listener);
}

int Render::OpenPortAndBind(int providerType, PlayWnd wnd, int session, int* port, bool rawInput)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->OpenPortAndBind(providerType, wnd, session, port, rawInput);
}

int Render::OpenPort(int providerType, PlayWnd wnd, int* port, bool rawInput)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->OpenPort(providerType, wnd, port, rawInput);
}

int Render::OpenTalkPort(int providerType, int* port, bool recordTalk, FILE* receivedFile, FILE* sentFile)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->OpenTalkPort(providerType, port, recordTalk, receivedFile, sentFile);
}

int Render::SetPlayWnd(int port, PlayWnd wnd)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetPlayWnd(port, wnd);
}

int Render::ClosePort(int port, bool keepSession)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->ClosePort(port, keepSession);
}

int Render::ChangeSession(int oldSession, int newSession)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->ChangeSession(oldSession, newSession);
}

int Render::BindSession(int port, int session)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->BindSession(port, session);
}

int Render::GetPortBySession(int session, int* port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->GetPortBySession(session, port);
}

int Render::AddMsgListener(RenderMsgCallBack fn, void* user)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->AddMsgListener(fn, user);
}

int Render::RemoveMsgListener(RenderMsgCallBack fn, void* user)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->RemoveMsgListener(fn, user);
}

int Render::GetPictureSize(int port, int* width, int* height)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->GetPictureSize(port, width, height);
}

int Render::GetPicBuf(int port, uint8_t* buffer, int bufferSize, int* length, int format)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->GetPicBuf(port, buffer, bufferSize, length, format);
}

int Render::RequestLastFrame(int port, uint8_t* buffer, int bufferSize, int* length, int format)
{
    if (!m_pImp) {
        // The value before Init is -1 here but 1 in GetPicBuf, so a caller handling both has to
        // treat any nonzero value of the two as a failure at this level.
        return -1;
    }
    return m_pImp->RequestLastFrame(port, buffer, bufferSize, length, format);
}

int Render::SetDisplayRegion(int port, const ZEPRECT* rect, PlayWnd wnd, bool enable)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetDisplayRegion(port, rect, wnd, enable);
}

int Render::Fast(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->Fast(port);
}

int Render::Slow(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->Slow(port);
}

int Render::Resume(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->Resume(port);
}

int Render::Play(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->Play(port);
}

int Render::Pause(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->Pause(port);
}

int Render::Stop(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->Stop(port);
}

int Render::PlayOneByOne(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->PlayOneByOne(port);
}

int Render::PlayOneByOneBack(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->PlayOneByOneBack(port);
}

int Render::GetVolume(int port)
{
    if (!m_pImp) {
        // This 1 is the failure code, not a volume; the two share the return value, so call Init
        // before relying on the answer.
        return 1;
    }
    return m_pImp->GetVolume(port);
}

int Render::SetVolume(int port, int volume)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetVolume(port, volume);
}

int Render::OpenSound(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->OpenSound(port);
}

int Render::CloseSound(int port, bool closeTalkFiles)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->CloseSound(port, closeTalkFiles);
}

int Render::OpenSoundShare(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->OpenSoundShare(port);
}

int Render::CloseSoundShare(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->CloseSoundShare(port);
}

int64_t Render::GetPlayedTime(int port)
{
    if (!m_pImp) {
        // Here too 1 stands for a missing implementation and is not a time.
        return 1;
    }
    return m_pImp->GetPlayedTime(port);
}

int64_t Render::GetPlayTime(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->GetPlayTime(port);
}

int Render::OpenFile(int port, const char* path)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->OpenFile(port, path);
}

bool Render::IsFileEnd(int port)
{
    if (!m_pImp) {
        // Reports the end before Init, so a loop that waits for the file to finish does not wait
        // on a component that plays nothing.
        return true;
    }
    return m_pImp->IsFileEnd(port);
}

float Render::GetPlayPos(int port)
{
    if (!m_pImp) {
        // The float form of the failure code 1, not a position that was read from a file.
        return 1.0f;
    }
    return m_pImp->GetPlayPos(port);
}

int Render::SetPlayPos(int port, float pos)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetPlayPos(port, pos);
}

int Render::CloseFile(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->CloseFile(port);
}

int Render::SetColor(int port, int brightness, int contrast, int saturation, int hue)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetColor(port, brightness, contrast, saturation, hue);
}

int Render::GetColor(int port, int* brightness, int* contrast, int* saturation, int* hue)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->GetColor(port, brightness, contrast, saturation, hue);
}

// Takes a single time, while PlayerAX::SetDelayTime wants a minimum and a maximum; the range is
// worked out below this layer.
int Render::SetDelayTime(int port, int ms)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetDelayTime(port, ms);
}

int Render::SetFrameRateValue(int port, int value)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetFrameRateValue(port, value);
}

int Render::SetSmoothDelayTime(int port, int ms)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetSmoothDelayTime(port, ms);
}

int Render::SetDelayLevel(int port, int level, int ms)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetDelayLevel(port, level, ms);
}

// Takes no port, unlike SetDelayTime and SetDelayLevel: the pair is handed to the implementation
// as a setting of the component. SetDisplayBufCount works the same way.
int Render::SetDefaultDelay(int minMs, int maxMs)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetDefaultDelay(minMs, maxMs);
}

int Render::SetDisplayBufCount(int streamFrames, int fileFrames)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetDisplayBufCount(streamFrames, fileFrames);
}

int Render::QueryPlayInfoType2(int port, int* value)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->QueryPlayInfoType2(port, value);
}

int Render::QueryPlayInfoType4(int port, int* value)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->QueryPlayInfoType4(port, value);
}

int Render::ResetBuffer(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->ResetBuffer(port);
}

int Render::GetBitRate(int port, double* kbps)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->GetBitRate(port, kbps);
}

int Render::SetIVSCallBack(int port, RenderIVSCallBack fn, void* user)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetIVSCallBack(port, fn, user);
}

int Render::AddDrawCallBack(int port, RenderDrawCallBack fn, void* user)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->AddDrawCallBack(port, fn, user);
}

int Render::SetFileRefCallBack(int port, FileRefCallBack fn, void* user)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetFileRefCallBack(port, fn, user);
}

// PlayerAX::OpenAudioCapture also needs a frame length; callers of this interface cannot choose
// it, so it is settled below this layer.
int Render::OpenAudioCapture(int port, int format, int bits, int sampleRate)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->OpenAudioCapture(port, format, bits, sampleRate);
}

// PlayerAX joins its capture thread when it closes a capture, so expect this call to last until
// that thread has ended.
int Render::CloseAudioCapture(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->CloseAudioCapture(port);
}

int Render::SetTalkDataCallBack(int port, TalkDataCallBack fn, void* user)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetTalkDataCallBack(port, fn, user);
}

int Render::RefreshPlay(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->RefreshPlay(port);
}

// The counterpart of SetFileEnd, but with a different value before Init: 1 here, -1 there.
int Render::ClearFileEnd(int port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->ClearFileEnd(port);
}

int Render::GetSoundPort(int* port)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->GetSoundPort(port);
}

// PlayerAX expects its methods to be called under the render module's lock. This forwarder takes
// no lock itself, so holding the pointer does not meet that condition.
PlayerAX* Render::GetPlayer(int port)
{
    if (!m_pImp) {
        return nullptr;
    }
    return m_pImp->GetPlayer(port);
}

// Before Init the value is dropped without a sign and is not kept for later, so set it after Init.
void Render::SetPreRecordTime(int seconds)
{
    if (m_pImp) {
        m_pImp->SetPreRecordTime(seconds);
    }
}

// Gives no result, so a caller cannot learn from it that the request was dropped for want of an
// implementation; TimeRecordSpan returns -1 in that state.
void Render::StartTimeRecord(int port)
{
    if (m_pImp) {
        m_pImp->StartTimeRecord(port);
    }
}

void Render::StopTimeRecord(int port, const char* path)
{
    if (m_pImp) {
        m_pImp->StopTimeRecord(port, path);
    }
}

int Render::TimeRecordSpan(int port)
{
    // Uses -1 because 0 is a real answer: PlayerAX gives a span of 0 when it holds no data. Data
    // recorded at seconds 100 and 112 spans 12.
    return m_pImp ? m_pImp->TimeRecordSpan(port) : -1;
}

int Render::GetProviderType(int port)
{
    if (!m_pImp) {
        // The usual 1 would be ambiguous here, since 1 is itself a provider type, that of the own
        // stream.
        return -1;
    }
    return m_pImp->GetProviderType(port);
}

int Render::SetDisplayBuf(int port, int frames)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->SetDisplayBuf(port, frames);
}

int Render::StartFisheye(int port)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->StartFisheye(port);
}

int Render::StopFisheye(int port)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->StopFisheye(port);
}

int Render::FisheyeEptzUpdate(int port, int op, int x, int y)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->FisheyeEptzUpdate(port, op, x, y);
}

// PlayerAX::SetFisheyeParams takes a centre, a radius and a mode, so the mount type and view mode
// given here are translated below this layer.
int Render::SetFisheyeMode(int port, int mountType, int viewMode)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->SetFisheyeMode(port, mountType, viewMode);
}

int Render::StartForward(int port, const char* peer, int peerPort, RenderMsgCallBack fn, void* user,
                         int framing)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->StartForward(port, peer, peerPort, fn, user, framing);
}

void Render::StopForward(int port)
{
    if (m_pImp) {
        m_pImp->StopForward(port);
    }
}

int Render::SendForwardSpeed(const char* peer, float speed, int port, RenderMsgCallBack fn, void* user)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->SendForwardSpeed(peer, speed, port, fn, user);
}

// The rectangle comes last here, while SetDisplayRegion takes it straight after the port; keep the
// orders apart when changing a call from one to the other.
int Render::SetDisplayRegionEx(int port, PlayWnd wnd, bool enable, const ZEPRECT* rect)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetDisplayRegionEx(port, wnd, enable, rect);
}

// Takes no port, so the flag is passed on for the component as a whole.
int Render::SetRenderFlag(bool on)
{
    if (!m_pImp) {
        return 1;
    }
    return m_pImp->SetRenderFlag(on);
}

int Render::SetSoundOnOpen(int port, bool on)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->SetSoundOnOpen(port, on);
}

// Takes a yes or no, while PlayerAX::SetPlayDirection takes an int; the conversion is left to the
// lower layer.
int Render::SetPlayDirection(int port, bool backward)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->SetPlayDirection(port, backward);
}

int Render::SetFileEnd(int port)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->SetFileEnd(port);
}

int Render::EnableLargePicAdjustment(int port, bool on)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->EnableLargePicAdjustment(port, on);
}

// Reads the time for one port, although SetPreRecordTime takes none. Before Init it gives -1, as 1
// could be a real number of seconds.
int Render::GetPreRecordTime(int port)
{
    if (!m_pImp) {
        return -1;
    }
    return m_pImp->GetPreRecordTime(port);
}
CRenderInstance::~CRenderInstance()
{
    // Render's destructor shuts the implementation down, so no separate UnInit is needed; deleting
    // a null pointer does nothing if no instance was ever created.
    delete m_pRender;
}

IRenderComponent* CRenderInstance::CreateRenderInstance()
{
    // Later calls return the same object, which stays owned by this CRenderInstance, so callers
    // must not delete it. There is no lock around the check and the creation, so the first call
    // has to finish before other threads call in.
    if (!m_pRender) {
        m_pRender = new Render();
        // Runs before the pointer is returned, so the caller's first forwarded call already finds
        // an implementation instead of getting a failure value. Init's result needs no check, as
        // it returns true whenever it returns.
        m_pRender->Init();
    }
    return m_pRender;
}

}  // namespace GXM
