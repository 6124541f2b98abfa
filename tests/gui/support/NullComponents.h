#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "Src/IRWSDKEntity.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"

// Components with nothing behind them, for a page built without the platform: the device
// information knows nothing (every query -1, the organisation not loaded), the live streams
// refuse every open, the render component takes every call and plays nothing, and the SDK
// entity has no facade. A test form derives from one and answers the few calls its case needs.
namespace guitest {

class NullEntity : public RWSdk::IRWSDKEntity {
public:
    int Init() override { return 0; }
    int UnInit() override { return 0; }
    RWSdk::IRWSDKFuncBase* GetFuncMdl(int /*funcMdl*/) override { return nullptr; }
    int SetOptions(int, int, int, int) override { return 0; }
    void SetFlag(bool) override {}
    int SetDevInfoCompress(int) override { return 0; }
    int NewSequence() override { return 0; }
};

class NullDeviceInfo : public GXM::IDeviceInfoComponent {
public:
    int SetIRWSDKEntity(RWSdk::IRWSDKEntity* /*entity*/) override { return -1; }
    int SetInitCallback(GXM::IInitCallback* /*callback*/) override { return -1; }
    int AddListener(GXM::IDeviceInfoListener* /*listener*/) override { return -1; }
    int RemoveListener(GXM::IDeviceInfoListener* /*listener*/) override { return -1; }
    void ClearStatus() override {}
    int UnInit() override { return -1; }
    int GetOrgFromSvr() override { return -1; }
    int GetRootDepInfo(GXM::DepInfo& /*info*/) override { return -1; }
    int GetDepInfo(const char* /*code*/, GXM::DepInfo& /*info*/) override { return -1; }
    int GetParentDepCode(const char* /*code*/, std::string& /*parent*/) override { return -1; }
    int GetDepMemberCount(const char* /*code*/, int /*memberType*/) override { return -1; }
    int GetChildDepInfo(const char* /*code*/, int /*index*/, GXM::DepInfo& /*info*/) override { return -1; }
    int GetDepMemberCode(const char* /*code*/, int /*index*/, int /*channelFlag*/,
                         std::string& /*member*/) override
    {
        return -1;
    }
    bool IsCodeInTree(const char* /*depCode*/, const char* /*code*/, uint8_t /*secondTree*/) override
    {
        return false;
    }
    int HasSecondTree() override { return -1; }
    bool IsRight(const char* /*channelId*/, int32_t /*right*/, int /*unitType*/) override { return false; }
    int GetDeviceInfo(const char* /*devId*/, GXM::DeviceInfo& /*info*/) override { return -1; }
    int GetDeviceInfoByChnlId(const char* /*channelId*/, GXM::DeviceInfo& /*info*/) override { return -1; }
    int GetDeviceState(const char* /*devId*/, int& /*state*/) override { return -1; }
    int GetChannelState(const char* /*channelId*/, int& /*state*/) override { return -1; }
    int GetUnitChannelCount(const char* /*devId*/, int /*unitType*/, int /*unitIndex*/) override
    {
        return -1;
    }
    int GetTotalChannelCount(const char* /*devId*/, int /*unitType*/) override { return -1; }
    bool IsExist(const char* /*code*/, uint8_t /*isDevice*/) override { return false; }
    int GetDevIdByChnlId(const std::string& /*channelId*/, std::string& /*devId*/) override { return -1; }
    int GetChannelBaseInfo(const char* /*channelId*/, GXM::ChannelInfo& /*info*/) override { return -1; }
    int GetChannelBaseInfoByUnit(const char* /*devId*/, int /*unitType*/, int /*unitIndex*/,
                                 int /*channelIndex*/, GXM::ChannelInfo& /*info*/) override
    {
        return -1;
    }
    int GetChannelAndDeviceName(const char* /*channelId*/, std::string& /*channelName*/,
                                std::string& /*deviceName*/) override
    {
        return -1;
    }
    int GetUnitCount(const char* /*devId*/, int /*unitType*/, int& /*count*/) override { return -1; }
    bool IsDeviceRight(const char* /*devId*/, int32_t /*right*/, int /*kind*/) override { return false; }
    int GetCameraType(const char* /*channelId*/, int& /*cameraType*/) override { return -1; }
    int LockOrg() override { return -1; }
    int UnlockOrg() override { return -1; }
    int IsPlatformDep(const char* /*code*/, uint8_t& /*isPlatform*/) override { return -1; }
    int GetChannelOptPrePoint(const char* /*depCode*/, const char* /*channelId*/, int& /*prePoint*/) override
    {
        return -1;
    }
    int GetDepMemberCountInSecondTree(const char* /*code*/, int /*memberType*/) override { return -1; }
    int GetDepMemberCodeInSecondTree(const char* /*code*/, int /*index*/, int /*channelFlag*/,
                                     std::string& /*member*/) override
    {
        return -1;
    }
    int GetDepInfoInSecondTree(const char* /*code*/, GXM::DepInfo& /*info*/) override { return -1; }
    int GetEncUnitSubType(const char* /*devId*/, int /*unitIndex*/, int& /*subType*/) override { return -1; }
    int GetDecUnitSubType(const char* /*devId*/, int /*unitIndex*/, int& /*subType*/) override { return -1; }
    int GetDevTalkStatusEx(const char* /*devId*/, int& /*status*/) override { return -1; }
    int GetTotalChannelNum(const char* /*devId*/, int /*unitType*/) override { return -1; }
    int GetUnitTypeByChnlId(const std::string& /*channelId*/) override { return -1; }
    int GetChnlDeviceInfo(const std::string& /*channelId*/, GXM::DeviceInfo& /*info*/) override { return -1; }
    int GetBayChannelCount(const char* /*devId*/, int /*unitType*/) override { return -1; }
    bool IsExistEx(const char* /*code*/, uint8_t /*isDevice*/) override { return false; }
    int GetDoorController(const char* /*devId*/, int /*unitIndex*/, int& /*doorController*/) override
    {
        return -1;
    }
    int GetVoiceUnitInfo(const char* /*devId*/, int /*unitIndex*/, std::string& /*voiceIp*/,
                         int& /*voicePort*/, int& /*statusPort*/, std::string& /*voiceClientIp*/) override
    {
        return -1;
    }
    int GetUnitStreamType(const char* /*devId*/, int /*unitType*/, int /*unitIndex*/) override { return -1; }
    int GetDynUnitInfoByChnlId(const char* /*channelId*/, DGP::DynUnitInfo& /*info*/) override { return -1; }
    int GetDynUnitInfo(const char* /*devId*/, int /*unitIndex*/, DGP::DynUnitInfo& /*info*/) override
    {
        return -1;
    }
    int GetDynChannelInfo(const char* /*channelId*/, GXM::DynSensorInfo& /*info*/) override { return -1; }
    int GetChannelInfo(const char* /*channelId*/, GXM::EncChannelInfo& /*info*/) override { return -1; }
    int GetChannelInfoByOrder(const char* /*devId*/, int /*unitType*/, int /*unitIndex*/, int /*position*/,
                              GXM::EncChannelInfo& /*info*/) override
    {
        return -1;
    }
    int GetChannelInfoByUnit(const char* /*devId*/, int /*unitType*/, int /*unitIndex*/, int /*channelIndex*/,
                             GXM::EncChannelInfo& /*info*/) override
    {
        return -1;
    }
    int GetChannelInfo(const char* /*channelId*/, GXM::TvWallInChannelInfo& /*info*/) override { return -1; }
    int GetChannelInfoByUnit(const char* /*devId*/, int /*unitType*/, int /*unitIndex*/, int /*channelIndex*/,
                             GXM::DecChannelInfo& /*info*/) override
    {
        return -1;
    }
    int GetBayChannelInfo(const char* /*channelId*/, GXM::EncChannelInfo& /*info*/) override { return -1; }
    int GetBayChannelInfoByOrder(const char* /*devId*/, int /*unitType*/, int /*position*/,
                                 GXM::EncChannelInfo& /*info*/) override
    {
        return -1;
    }
    int GetLinkResource(const char* /*sourceId*/, std::list<std::string>& /*resources*/) override
    {
        return -1;
    }
};

class NullRealStream : public GXM::IRealStreamComponent {
public:
    int Init(RWSdk::IRWSDKEntity* /*entity*/) override { return 0; }
    int SetReGetStreamTime(int /*ms*/) override { return 0; }
    int EnableMultiCast(bool /*enable*/) override { return 0; }
    int SetDefaultMediaTran(int /*protocolType*/, int /*dataType*/) override { return 0; }
    int GetStream(const char* /*cameraId*/, int /*streamType*/, RWSdk::fMediaDataCallBack /*callback*/,
                  void* /*user*/, int /*callbackState*/, bool /*variant*/) override
    {
        return GXM::RealStreamResult::kMissing;
    }
    int GetStreamPreview(const char* /*cameraId*/, int /*streamType*/, int /*previewArg*/,
                         RWSdk::fMediaDataCallBack /*callback*/, void* /*user*/, int /*callbackState*/,
                         bool /*variant*/) override
    {
        return GXM::RealStreamResult::kMissing;
    }
    int CloseStream(int /*session*/) override { return 0; }
    int AddListen(GXM::IRealStreamListener* /*listener*/, int /*callbackState*/) override { return 0; }
    int DeleteListen(GXM::IRealStreamListener* /*listener*/, int /*callbackState*/) override { return 0; }
    int RunStatus() override { return 0; }
    int PauseVideo(int /*session*/) override { return 0; }
    int ResumeVideo(int /*session*/) override { return 0; }
    int ExchangeStreamType(int /*oldSession*/, const char* /*cameraId*/, int /*streamType*/,
                           RWSdk::fMediaDataCallBack /*callback*/, void* /*user*/,
                           int /*callbackState*/) override
    {
        return GXM::RealStreamResult::kMissing;
    }
    int LockVideo(const char* /*cameraId*/, bool /*lock*/) override { return 0; }
    int DetachComponent() override { return 0; }
    int QueryHDDeviceInfo(const char* /*deviceId*/) override { return 0; }
    int QueryHDDeviceStatus(const char* /*deviceId*/) override { return 0; }
    int QueryHDPlatformFlow(const char* /*departmentId*/) override { return 0; }
};

class NullRender : public GXM::IRenderComponent {
public:
    bool Init() override { return true; }
    void UnInit() override {}
    GXM::MediaDataCallBack GetDataCallback() override { return nullptr; }
    int Stop() override { return 0; }
    int AddSoundListener(GXM::IRenderSoundListener* /*listener*/) override { return 0; }
    int RemoveSoundListener(GXM::IRenderSoundListener* /*listener*/) override { return 0; }
    int OpenPortAndBind(int /*providerType*/, PlayWnd /*wnd*/, int /*session*/, int* /*port*/,
                        bool /*rawInput*/) override
    {
        return 0;
    }
    int OpenPort(int /*providerType*/, PlayWnd /*wnd*/, int* /*port*/, bool /*rawInput*/) override
    {
        return 0;
    }
    int OpenTalkPort(int /*providerType*/, int* /*port*/, bool /*recordTalk*/, FILE* /*receivedFile*/,
                     FILE* /*sentFile*/) override
    {
        return 0;
    }
    int SetPlayWnd(int /*port*/, PlayWnd /*wnd*/) override { return 0; }
    int ClosePort(int /*port*/, bool /*keepSession*/) override { return 0; }
    int ChangeSession(int /*oldSession*/, int /*newSession*/) override { return 0; }
    int BindSession(int /*port*/, int /*session*/) override { return 0; }
    int GetPortBySession(int /*session*/, int* /*port*/) override { return 0; }
    int AddMsgListener(GXM::RenderMsgCallBack /*fn*/, void* /*user*/) override { return 0; }
    int RemoveMsgListener(GXM::RenderMsgCallBack /*fn*/, void* /*user*/) override { return 0; }
    int GetPictureSize(int /*port*/, int* /*width*/, int* /*height*/) override { return 0; }
    int GetPicBuf(int /*port*/, uint8_t* /*buffer*/, int /*bufferSize*/, int* /*length*/,
                  int /*format*/) override
    {
        return 0;
    }
    int RequestLastFrame(int /*port*/, uint8_t* /*buffer*/, int /*bufferSize*/, int* /*length*/,
                         int /*format*/) override
    {
        return 0;
    }
    int SetDisplayRegion(int /*port*/, const ZEPRECT* /*rect*/, PlayWnd /*wnd*/, bool /*enable*/) override
    {
        return 0;
    }
    int Fast(int /*port*/) override { return 0; }
    int Slow(int /*port*/) override { return 0; }
    int Resume(int /*port*/) override { return 0; }
    int Play(int /*port*/) override { return 0; }
    int Pause(int /*port*/) override { return 0; }
    int Stop(int /*port*/) override { return 0; }
    int PlayOneByOne(int /*port*/) override { return 0; }
    int PlayOneByOneBack(int /*port*/) override { return 0; }
    int GetVolume(int /*port*/) override { return 0; }
    int SetVolume(int /*port*/, int /*volume*/) override { return 0; }
    int OpenSound(int /*port*/) override { return 0; }
    int CloseSound(int /*port*/, bool /*closeTalkFiles*/) override { return 0; }
    int OpenSoundShare(int /*port*/) override { return 0; }
    int CloseSoundShare(int /*port*/) override { return 0; }
    int64_t GetPlayedTime(int /*port*/) override { return 0; }
    int64_t GetPlayTime(int /*port*/) override { return 0; }
    int OpenFile(int /*port*/, const char* /*path*/) override { return 0; }
    bool IsFileEnd(int /*port*/) override { return false; }
    float GetPlayPos(int /*port*/) override { return 0.0f; }
    int SetPlayPos(int /*port*/, float /*pos*/) override { return 0; }
    int CloseFile(int /*port*/) override { return 0; }
    int SetColor(int /*port*/, int /*brightness*/, int /*contrast*/, int /*saturation*/, int /*hue*/) override
    {
        return 0;
    }
    int GetColor(int /*port*/, int* /*brightness*/, int* /*contrast*/, int* /*saturation*/,
                 int* /*hue*/) override
    {
        return 0;
    }
    int SetDelayTime(int /*port*/, int /*ms*/) override { return 0; }
    int SetFrameRateValue(int /*port*/, int /*value*/) override { return 0; }
    int SetSmoothDelayTime(int /*port*/, int /*ms*/) override { return 0; }
    int SetDelayLevel(int /*port*/, int /*level*/, int /*ms*/) override { return 0; }
    int SetDefaultDelay(int /*minMs*/, int /*maxMs*/) override { return 0; }
    int SetDisplayBufCount(int /*streamFrames*/, int /*fileFrames*/) override { return 0; }
    int QueryPlayInfoType2(int /*port*/, int* /*value*/) override { return 0; }
    int QueryPlayInfoType4(int /*port*/, int* /*value*/) override { return 0; }
    int ResetBuffer(int /*port*/) override { return 0; }
    int GetBitRate(int /*port*/, double* /*kbps*/) override { return 0; }
    int SetIVSCallBack(int /*port*/, GXM::RenderIVSCallBack /*fn*/, void* /*user*/) override { return 0; }
    int AddDrawCallBack(int /*port*/, GXM::RenderDrawCallBack /*fn*/, void* /*user*/) override { return 0; }
    int SetFileRefCallBack(int /*port*/, GXM::FileRefCallBack /*fn*/, void* /*user*/) override { return 0; }
    int OpenAudioCapture(int /*port*/, int /*format*/, int /*bits*/, int /*sampleRate*/) override
    {
        return 0;
    }
    int CloseAudioCapture(int /*port*/) override { return 0; }
    int SetTalkDataCallBack(int /*port*/, GXM::TalkDataCallBack /*fn*/, void* /*user*/) override { return 0; }
    int RefreshPlay(int /*port*/) override { return 0; }
    int ClearFileEnd(int /*port*/) override { return 0; }
    int GetSoundPort(int* /*port*/) override { return 0; }
    GXM::PlayerAX* GetPlayer(int /*port*/) override { return nullptr; }
    void SetPreRecordTime(int /*seconds*/) override {}
    void StartTimeRecord(int /*port*/) override {}
    void StopTimeRecord(int /*port*/, const char* /*path*/) override {}
    int GetProviderType(int /*port*/) override { return 0; }
    int SetDisplayBuf(int /*port*/, int /*frames*/) override { return 0; }
    int StartFisheye(int /*port*/) override { return 0; }
    int StopFisheye(int /*port*/) override { return 0; }
    int FisheyeEptzUpdate(int /*port*/, int /*op*/, int /*x*/, int /*y*/) override { return 0; }
    int SetFisheyeMode(int /*port*/, int /*mountType*/, int /*viewMode*/) override { return 0; }
    int StartForward(int /*port*/, const char* /*peer*/, int /*peerPort*/, GXM::RenderMsgCallBack /*fn*/,
                     void* /*user*/, int /*framing*/) override
    {
        return 0;
    }
    void StopForward(int /*port*/) override {}
    int SendForwardSpeed(const char* /*peer*/, float /*speed*/, int /*port*/, GXM::RenderMsgCallBack /*fn*/,
                         void* /*user*/) override
    {
        return 0;
    }
    int SetDisplayRegionEx(int /*port*/, PlayWnd /*wnd*/, bool /*enable*/, const ZEPRECT* /*rect*/) override
    {
        return 0;
    }
    int SetRenderFlag(bool /*on*/) override { return 0; }
    int SetSoundOnOpen(int /*port*/, bool /*on*/) override { return 0; }
    int SetPlayDirection(int /*port*/, bool /*backward*/) override { return 0; }
    int SetFileEnd(int /*port*/) override { return 0; }
    int EnableLargePicAdjustment(int /*port*/, bool /*on*/) override { return 0; }
    int GetPreRecordTime(int /*port*/) override { return 0; }
};

}  // namespace guitest
