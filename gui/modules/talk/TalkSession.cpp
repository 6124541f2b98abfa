#include "gui/modules/talk/TalkSession.h"

namespace GXM {

bool TalkSession::HasTalk() const
{
    return IsRequesting() || m_eState == TalkState::Talking;
}

bool TalkSession::IsRequesting() const
{
    return m_eState == TalkState::Requesting || m_eState == TalkState::Retrying;
}

StartRefusal TalkSession::CanStart(const StartFacts& facts) const
{
    if (!facts.bReady)
        return StartRefusal::NotReady;
    // The component's run state first; the page's own session where the component says free.
    const bool bTalkRuns = facts.eRun == TalkRun::Talk || HasTalk();
    const std::string& strRunDevice = facts.eRun == TalkRun::Talk ? facts.strRunDevice : m_strDevice;
    const bool bBroadcastRuns = facts.eRun == TalkRun::Broadcast || IsBroadcasting();
    if (facts.eKind == TalkKind::Broadcast) {
        if (facts.nListed <= 0)
            return StartRefusal::NothingListed;
        if (bTalkRuns)
            return StartRefusal::DeviceTalking;
        if (bBroadcastRuns)
            return StartRefusal::Broadcasting;
        if (!facts.bSoundKnown)
            return StartRefusal::SoundUnknown;
        return facts.bSoundOpen ? StartRefusal::SoundOpen : StartRefusal::None;
    }
    if (!facts.bOnline)
        return StartRefusal::Offline;
    if (bTalkRuns)
        return strRunDevice == facts.strDevice ? StartRefusal::DeviceTalking
                                               : StartRefusal::OtherDeviceTalking;
    if (bBroadcastRuns)
        return StartRefusal::Broadcasting;
    if (!facts.bRight)
        return StartRefusal::NoRight;
    // A sound port that cannot be read does not hold a talk back.
    return facts.bSoundKnown && facts.bSoundOpen ? StartRefusal::SoundOpen : StartRefusal::None;
}

bool TalkSession::Ask(const std::string& strDevice, bool bRetry)
{
    if (m_eState != TalkState::Idle || strDevice.empty())
        return false;
    m_eState = bRetry ? TalkState::Retrying : TalkState::Requesting;
    m_strDevice = strDevice;
    return true;
}

bool TalkSession::GiveBack()
{
    if (m_eState != TalkState::Requesting)
        return false;
    m_eState = TalkState::Idle;
    m_strDevice.clear();
    return true;
}

bool TalkSession::Open()
{
    if (!IsRequesting())
        return false;
    m_eState = TalkState::Talking;
    return true;
}

bool TalkSession::Refuse()
{
    // A refusal after the talk opened ends it too: its device was given back.
    if (!HasTalk())
        return false;
    m_eState = TalkState::Idle;
    m_strDevice.clear();
    return true;
}

bool TalkSession::End(bool bTellStop)
{
    if (!HasTalk())
        return false;
    m_bTellStop = bTellStop && m_eState == TalkState::Talking;
    m_strStopping = m_strDevice;
    m_strDevice.clear();
    m_eState = TalkState::Idle;
    return true;
}

StopAnswer TalkSession::AnswerStop(const std::string& strDevice)
{
    if (m_strStopping.empty() || strDevice != m_strStopping)
        return StopAnswer::NotOurs;
    const bool bTell = m_bTellStop;
    ForgetStop();
    return bTell ? StopAnswer::Tell : StopAnswer::Quiet;
}

bool TalkSession::PlanRestart()
{
    if (!HasTalk())
        return false;
    m_strRestart = m_strDevice;
    return true;
}

bool TalkSession::RestartWaits(const std::string& strDevice) const
{
    return !m_strRestart.empty() && strDevice == m_strRestart;
}

std::string TalkSession::TakeRestart()
{
    std::string strDevice;
    strDevice.swap(m_strRestart);
    return strDevice;
}

bool TalkSession::BeginBroadcast()
{
    if (m_eState != TalkState::Idle)
        return false;
    m_eState = TalkState::Broadcasting;
    return true;
}

bool TalkSession::EndBroadcast()
{
    if (m_eState != TalkState::Broadcasting)
        return false;
    m_eState = TalkState::Idle;
    return true;
}

}  // namespace GXM
