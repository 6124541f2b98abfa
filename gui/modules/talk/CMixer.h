#pragma once

namespace GXM {

// The volume and mute switch of the computer's speakers (line code 18, and
// any code without a line of its own) and microphone (code 4), over every
// mixer device of the sound layer. Volumes are exchanged on a 0 to max scale;
// each call opens and closes the devices it uses.
class CMixer {
public:
    static constexpr int kLineMicrophone = 4;
    static constexpr int kLineSpeakers = 18;

    CMixer() = default;
    explicit CMixer(int nMaxVolume) : m_nMaxVolume(nMaxVolume > 0 ? nMaxVolume : 100) {}
    virtual ~CMixer() = default;

    // The last device's volume that has the control, rounded half up; 0 when none has.
    unsigned GetVolume(int nLine) const;
    // True when any device took the value.
    bool SetVolume(int nLine, int nValue) const;
    // Only the first device: false when it has no mute switch.
    bool GetMute(int nLine) const;
    bool SetMute(int nLine, bool bMute) const;

private:
    int m_nMaxVolume = 100;
};

}  // namespace GXM
