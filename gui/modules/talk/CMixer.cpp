#include "gui/modules/talk/CMixer.h"

#include "audio/MixerDevices.h"

#include <algorithm>
#include <memory>

namespace GXM {

namespace {

// The codes of lines other than the speakers and the microphone (line in, CD,
// wave out and the like) have no control here.
bool LineOf(int nLine, zaudio::MixerLine& line)
{
    if (nLine == CMixer::kLineMicrophone) {
        line = zaudio::MixerLine::kMicrophone;
        return true;
    }
    line = zaudio::MixerLine::kSpeaker;
    return nLine == CMixer::kLineSpeakers || nLine < 0 || nLine > 23;
}

}  // namespace

unsigned CMixer::GetVolume(int nLine) const
{
    zaudio::MixerLine line;
    std::shared_ptr<zaudio::IMixerDevices> devices = zaudio::GetMixerDevices();
    if (!LineOf(nLine, line) || !devices)
        return 0;
    unsigned nVolume = 0;
    for (int d = 0, n = devices->Count(); d < n; ++d) {
        long nValue = 0;
        long nMax = 0;
        if (!devices->GetVolume(d, line, nValue, nMax) || nMax <= 0)
            continue;
        // Half up: the quotient, plus one when the fraction is a half or more.
        const long long nScaled = (2LL * std::max(nValue, 0L) * m_nMaxVolume + nMax) / (2LL * nMax);
        nVolume = unsigned(nScaled);
    }
    return nVolume;
}

bool CMixer::SetVolume(int nLine, int nValue) const
{
    zaudio::MixerLine line;
    std::shared_ptr<zaudio::IMixerDevices> devices = zaudio::GetMixerDevices();
    if (!LineOf(nLine, line) || !devices)
        return false;
    bool bAny = false;
    for (int d = 0, n = devices->Count(); d < n; ++d) {
        long nCurrent = 0;
        long nMax = 0;
        if (!devices->GetVolume(d, line, nCurrent, nMax) || nMax <= 0)
            continue;
        // Truncated, from the caller's value afresh for every device.
        if (devices->SetVolume(d, line, long(1LL * nValue * nMax / m_nMaxVolume)))
            bAny = true;
    }
    return bAny;
}

bool CMixer::GetMute(int nLine) const
{
    zaudio::MixerLine line;
    std::shared_ptr<zaudio::IMixerDevices> devices = zaudio::GetMixerDevices();
    bool bMuted = false;
    return LineOf(nLine, line) && devices && devices->Count() > 0 && devices->GetMute(0, line, bMuted) &&
           bMuted;
}

bool CMixer::SetMute(int nLine, bool bMute) const
{
    zaudio::MixerLine line;
    std::shared_ptr<zaudio::IMixerDevices> devices = zaudio::GetMixerDevices();
    return LineOf(nLine, line) && devices && devices->Count() > 0 && devices->SetMute(0, line, bMute);
}

}  // namespace GXM
