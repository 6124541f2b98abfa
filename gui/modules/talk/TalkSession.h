#pragma once

#include <string>

namespace GXM {

// Where the talk page's own session stands.
enum class TalkState {
    Idle,
    // A talk with the device asked for, its answer awaited.
    Requesting,
    // Asked again with the audio parameters the device named; no further retry.
    Retrying,
    Talking,
    Broadcasting
};

// What the page starts.
enum class TalkKind { Talk, Broadcast };

// Why a start is refused; None when it may go ahead. The page turns each into its text.
enum class StartRefusal {
    None,
    // A component missing or the page disabled: refused without a word.
    NotReady,
    // A broadcast with no device listed.
    NothingListed,
    Offline,
    DeviceTalking,
    OtherDeviceTalking,
    Broadcasting,
    NoRight,
    // The sound port could not be read (a broadcast is refused without a word).
    SoundUnknown,
    SoundOpen
};

// The talk component's run state: 0 free, 1 a talk, 2 a broadcast.
enum class TalkRun { Free = 0, Talk = 1, Broadcast = 2 };

// What the page knows when a start is asked, read from its components.
struct StartFacts {
    TalkKind eKind = TalkKind::Talk;
    bool bReady = true;
    // A talk's device, as the page's components tell.
    std::string strDevice;
    bool bOnline = true;
    TalkRun eRun = TalkRun::Free;
    // The device of the component's talk.
    std::string strRunDevice;
    bool bRight = true;
    bool bSoundKnown = true;
    bool bSoundOpen = false;
    // A broadcast's listed devices.
    int nListed = 0;
};

// What a stop's answer means to the page.
enum class StopAnswer {
    // Not the stop this page waits for.
    NotOurs,
    Quiet,
    // The operator stopped a talk that ran: the answer is told.
    Tell
};

// The talk page's session, without widgets: one state, the device of the
// talk, the stop whose answer is awaited and the talk that starts again
// after it. Each transition says whether it was taken; one not taken leaves
// the session as it was.
class TalkSession {
public:
    TalkState State() const { return m_eState; }
    // The device of the talk asked for or running; empty otherwise.
    const std::string& Device() const { return m_strDevice; }
    bool HasTalk() const;
    bool IsTalking() const { return m_eState == TalkState::Talking; }
    bool IsBroadcasting() const { return m_eState == TalkState::Broadcasting; }
    // A start asked and not yet answered.
    bool IsRequesting() const;
    // An answer asking for other parameters may be followed by one retry.
    bool MayRetry() const { return m_eState == TalkState::Requesting; }

    // Whether a start may go ahead, and why not, in the order the page tells the reasons.
    StartRefusal CanStart(const StartFacts& facts) const;

    // Idle to Requesting (Retrying with bRetry) for the device.
    bool Ask(const std::string& strDevice, bool bRetry = false);
    // The asked talk gives way to its retry: back to Idle, with no stop awaited.
    bool GiveBack();
    // The device accepted: Talking.
    bool Open();
    // The device refused (also after it had accepted): Idle, with no stop awaited.
    bool Refuse();
    // The talk, asked for or running, ends: Idle, its stop's answer awaited, told when
    // bTellStop and the talk ran.
    bool End(bool bTellStop = false);
    // The answer to a stop: the awaited stop is over when it names its device.
    StopAnswer AnswerStop(const std::string& strDevice);
    // The device whose stop is awaited, and forgetting it once the component is free.
    const std::string& Stopping() const { return m_strStopping; }
    void ForgetStop() { m_strStopping.clear(), m_bTellStop = false; }

    // The talk asked for or running starts again once its stop is answered.
    bool PlanRestart();
    bool RestartWaits(const std::string& strDevice) const;
    // The device to start again, no longer waiting; empty when none.
    std::string TakeRestart();
    void CancelRestart() { m_strRestart.clear(); }

    // Idle to Broadcasting, and back.
    bool BeginBroadcast();
    bool EndBroadcast();

private:
    TalkState m_eState = TalkState::Idle;
    std::string m_strDevice;
    std::string m_strStopping;
    bool m_bTellStop = false;
    std::string m_strRestart;
};

}  // namespace GXM
