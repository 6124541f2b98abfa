#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "NullComponents.h"
#include "client/media/ITalkStreamComponent.h"
#include "client/media/ITalkStreamListener.h"

// What a talk page talks to, without the platform: a talk component the case answers in its
// place, a table of devices with their state and talk right, and a render component whose
// sound port the case sets. Each records what the page asked of it.
namespace guitest {

// The talk component: a start is taken and waits for the answer the case gives
// (AnswerStart), as the platform's would come; so does each device of a broadcast
// (AnswerBroadcast). Its run state is the case's.
class TestTalkStream : public GXM::ITalkStreamComponent {
public:
    // Another page's talk (1, with its device) or broadcast (2), or free (0).
    void SetRun(int nRun, const std::string& strDevice = std::string())
    {
        m_nRun = nRun;
        m_strRunDevice = strDevice;
    }
    // Starts refused at once (no session) from now on, or taken again.
    void RefuseStarts(bool bRefuse) { m_bRefuseStarts = bRefuse; }
    const std::vector<std::string>& Started() const { return m_started; }
    const std::vector<std::string>& Stopped() const { return m_stopped; }
    int Session() const { return m_nSession; }

    // The device's answer to the last start, as the worker reports it to every listener; a
    // refusal gives the talk back at once.
    void AnswerStart(int nResult, long nAudioType = 1, long nBits = 16, long nRate = 8000)
    {
        if (m_started.empty())
            return;
        const std::string strDevice = m_started.back();
        if (nResult != 0 && m_strRunDevice == strDevice)
            SetRun(0);
        for (GXM::ITalkStreamListener* pListener : Listeners())
            pListener->OnStartTalkResult(nResult, strDevice.c_str(), m_nSession, nAudioType, nBits, nRate,
                                         m_nKey);
    }
    // The answer to a stop: the component is free once its talk's stop is answered.
    void AnswerStop(int nResult, const std::string& strDevice)
    {
        if (m_nRun == 1 && m_strRunDevice == strDevice)
            SetRun(0);
        for (GXM::ITalkStreamListener* pListener : Listeners())
            pListener->OnStopTalkResult(nResult, strDevice.c_str(), -1);
    }

    // Broadcasts refused at once from now on, or taken again; a broadcast taken runs until stopped.
    void RefuseBroadcasts(bool bRefuse) { m_bRefuseBroadcasts = bRefuse; }
    // The devices the page named for its broadcast, and the broadcast's stops asked.
    const std::vector<std::string>& BroadcastTo() const { return m_broadcastTo; }
    int BroadcastStops() const { return m_nBroadcastStops; }
    // A device's answer to the broadcast, its session numbered after its place in the list.
    void AnswerBroadcast(const std::string& strDevice, int nResult)
    {
        for (GXM::ITalkStreamListener* pListener : Listeners())
            pListener->OnStartTalkResult(nResult, strDevice.c_str(), BroadcastSession(strDevice), 1, 16, 8000,
                                         -1);
    }
    // The device's talk of the broadcast broke off.
    void BreakOff(const std::string& strDevice)
    {
        for (GXM::ITalkStreamListener* pListener : Listeners())
            pListener->OnTalkException(0, BroadcastSession(strDevice), strDevice.c_str(), -1);
    }
    int BroadcastSession(const std::string& strDevice) const
    {
        const auto it = std::find(m_broadcastTo.begin(), m_broadcastTo.end(), strDevice);
        return 100 + int(it - m_broadcastTo.begin());
    }

    int Init(RWSdk::IRWSDKEntity*) override { return 0; }
    int SetReGetStreamTime(int) override { return 0; }
    int SetDefaultMediaTran(int, int nAudioType, int nBits, int nRate) override
    {
        m_nAudioType = nAudioType;
        m_nBits = nBits;
        m_nRate = nRate;
        return 0;
    }
    int GetDefaultMediaTran(int* pAudioType, int* pBits, int* pRate) override
    {
        *pAudioType = m_nAudioType;
        *pBits = m_nBits;
        *pRate = m_nRate;
        return 0;
    }
    int SetAutoAdjust(uint8_t nFlag) override
    {
        m_nAutoAdjust = nFlag;
        return 0;
    }
    int GetAutoAdjust(uint8_t* pFlag) override
    {
        *pFlag = m_nAutoAdjust;
        return 0;
    }
    int StartTalk(const char* pszCamera, int, RWSdk::fMediaDataCallBack, void*, int nKey) override
    {
        if (m_bRefuseStarts || pszCamera == nullptr || m_nRun != 0)
            return GXM::TalkStreamResult::kBadState;
        m_started.push_back(pszCamera);
        m_nKey = nKey;
        m_nRun = 1;
        m_strRunDevice = pszCamera;
        return ++m_nSession;
    }
    // A talk that runs stays the component's until its stop is answered (AnswerStop).
    int StopTalk(const char* pszCamera, int) override
    {
        const std::string strDevice = pszCamera ? pszCamera : "";
        m_stopped.push_back(strDevice);
        return m_nRun == 1 && strDevice == m_strRunDevice ? m_nSession : GXM::TalkStreamResult::kBadState;
    }
    int AddListen(GXM::ITalkStreamListener* pListener, int) override
    {
        m_listeners.push_back(pListener);
        return 0;
    }
    int DeleteListen(GXM::ITalkStreamListener* pListener, int) override
    {
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), pListener), m_listeners.end());
        return 0;
    }
    int RunStatus() override { return m_nRun; }
    int PauseTalk(int) override { return 0; }
    int ResumeTalk(int) override { return 0; }
    std::string GetTalkCamID() override { return m_strRunDevice; }
    RWSdk::fMediaDataCallBack GetSdkAudioCallback() override { return nullptr; }
    void* GetSdkAudioUser() override { return nullptr; }
    int AddBroadCastCam(const char* pszDevice, int) override
    {
        m_broadcastTo.push_back(pszDevice ? pszDevice : "");
        return 0;
    }
    int DelBroadCastCam(const char*) override { return 0; }
    int ClearBroadCastCam() override
    {
        m_broadcastTo.clear();
        return 0;
    }
    int StartBroadCast(RWSdk::fMediaDataCallBack, void*, int) override
    {
        if (m_bRefuseBroadcasts || m_nRun != 0)
            return GXM::TalkStreamResult::kBadState;
        m_nRun = 2;
        return 0;
    }
    int StopBroadCast() override
    {
        if (m_nRun == 2)
            SetRun(0);
        ++m_nBroadcastStops;
        return 0;
    }
    int DetachComponent() override { return 0; }
    int StartDevToDevTalk(const char*, const char*, int*, int*, int) override
    {
        return GXM::TalkStreamResult::kBadState;
    }
    int StopDevToDevTalk(const char*, const char*) override { return 0; }
    int SetClientComponent(GXM::IClientInitComponent*) override { return 0; }
    int UploadTalklog(int, int, int, int64_t, int64_t, const char*, const char*) override { return 0; }
    int SetTalkOrBroadCastModule(uint8_t) override { return 0; }
    int GetTalkOrBroadCastModule(uint8_t* pFlag) override
    {
        *pFlag = 0;
        return 0;
    }

private:
    // A copy: a listener may leave while it is told.
    std::vector<GXM::ITalkStreamListener*> Listeners() const { return m_listeners; }

    std::vector<GXM::ITalkStreamListener*> m_listeners;
    std::vector<std::string> m_started;
    std::vector<std::string> m_stopped;
    int m_nRun = 0;
    std::string m_strRunDevice;
    bool m_bRefuseStarts = false;
    bool m_bRefuseBroadcasts = false;
    std::vector<std::string> m_broadcastTo;
    int m_nBroadcastStops = 0;
    int m_nSession = 0;
    int m_nKey = 0;
    int m_nAudioType = 1;
    int m_nBits = 16;
    int m_nRate = 8000;
    uint8_t m_nAutoAdjust = 0;
};

// Devices of one camera each ("<id>$1$0$0"), known by their state (0 off line, 1 on line) and
// whether the camera carries the talk right.
class TestTalkDevices : public NullDeviceInfo {
public:
    struct Device {
        std::string strName;
        std::string strIp;
        int nState = 1;
        bool bTalkRight = true;
    };
    void Add(const std::string& strId, const Device& device) { m_devices[strId] = device; }

    int GetDeviceState(const char* pszDevice, int& nState) override
    {
        const Device* pDevice = Find(pszDevice);
        if (pDevice == nullptr)
            return -1;
        nState = pDevice->nState;
        return 0;
    }
    int GetDeviceInfo(const char* pszDevice, GXM::DeviceInfo& info) override
    {
        const Device* pDevice = Find(pszDevice);
        if (pDevice == nullptr)
            return -1;
        info.m_strId = pszDevice;
        info.m_strName = pDevice->strName;
        info.m_strDeviceIp = pDevice->strIp;
        info.m_nStatus = pDevice->nState;
        return 0;
    }
    int GetChannelInfoByUnit(const char* pszDevice, int nUnitType, int nUnit, int nChannel,
                             GXM::EncChannelInfo& info) override
    {
        if (Find(pszDevice) == nullptr || nUnitType != 1 || nUnit != 0 || nChannel != 0)
            return -1;
        return GetChannelInfo(Camera(pszDevice).c_str(), info);
    }
    int GetChannelInfo(const char* pszChannel, GXM::EncChannelInfo& info) override
    {
        const std::string strDevice = DeviceOf(pszChannel);
        const Device* pDevice = Find(strDevice.c_str());
        if (pDevice == nullptr)
            return -1;
        info.m_strId = pszChannel;
        info.m_strName = pDevice->strName + " camera";
        info.m_nChannelType = 1;
        return 0;
    }
    bool IsRight(const char* pszChannel, int32_t nRight, int) override
    {
        const std::string strDevice = DeviceOf(pszChannel);
        const Device* pDevice = Find(strDevice.c_str());
        // The view right always, the talk right (bit 14) as the device says.
        return pDevice != nullptr && (nRight != 0x4000 || pDevice->bTalkRight);
    }

    static std::string Camera(const std::string& strDevice) { return strDevice + "$1$0$0"; }

private:
    static std::string DeviceOf(const char* pszChannel)
    {
        const std::string strChannel = pszChannel ? pszChannel : "";
        const size_t nAt = strChannel.find('$');
        return nAt == std::string::npos ? std::string() : strChannel.substr(0, nAt);
    }
    const Device* Find(const char* pszDevice) const
    {
        const auto it = m_devices.find(pszDevice ? pszDevice : "");
        return it == m_devices.end() ? nullptr : &it->second;
    }

    std::map<std::string, Device> m_devices;
};

// A render component whose sound port (another window's open sound) the case sets; the talk
// ports it opens carry nothing.
class TestTalkRender : public NullRender {
public:
    // A port whose sound is open (0: none), or the port not readable.
    void SetSoundPort(int nPort) { m_nSoundPort = nPort; }
    void SetSoundUnknown(bool bUnknown) { m_bSoundUnknown = bUnknown; }
    // The talk ports open now.
    int OpenTalkPorts() const { return int(m_talkPorts.size()); }
    // The session whose returned sound the talk port plays last bound (-1: none).
    int BoundSession() const { return m_nBound; }

    int GetSoundPort(int* pPort) override
    {
        if (m_bSoundUnknown)
            return -1;
        *pPort = m_nSoundPort;
        return 0;
    }
    int OpenTalkPort(int, int* pPort, bool, FILE*, FILE*) override
    {
        *pPort = m_nNextPort++;
        m_talkPorts.push_back(*pPort);
        return 0;
    }
    int BindSession(int, int nSession) override
    {
        m_nBound = nSession;
        return 0;
    }
    int ClosePort(int nPort, bool) override
    {
        m_talkPorts.erase(std::remove(m_talkPorts.begin(), m_talkPorts.end(), nPort), m_talkPorts.end());
        return 0;
    }

private:
    int m_nSoundPort = 0;
    bool m_bSoundUnknown = false;
    int m_nNextPort = 40;
    int m_nBound = -1;
    std::vector<int> m_talkPorts;
};

}  // namespace guitest
