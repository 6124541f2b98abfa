#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "client/components/AlarmConfigData.h"
#include "client/components/AlarmLinkInfo.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/IAlarmAnalyse.h"
#include "wbl/ref/DRefObj.h"
#include "wbl/sync/DEvent.h"
#include "wbl/sync/DMutex.h"
#include "wbl/thread/DThread.h"

namespace RWSdk {
class IRWSDKAlarm;
class IRWSDKFuncBase;
class IRWSDKEntity;
class ADSReportAlarmMsg;
class ADSPeccancyAlarmMsg;
class PicRwAlarmMsg;
class GetSchemeListMsg;
class GetSchemeFileMsg;
class SaveSchemeFileMsg;
class DelSchemeFileMsg;
class TimeTemplateMsg;
class ADSCommStatusMsg;
class CMSAlarmNotifyMsg;
}  // namespace RWSdk

namespace GXM {

class IDeviceInfoComponent;
class IInitCallback;

// The client's copy of the platform's alarm schemes, and the analysis that
// turns alarm notices into linkage orders for the listeners. One lock guards
// everything; the analysis thread holds it for each message it handles.
class CAlarmAnalyse : public IAlarmAnalyse {
public:
    enum { QUEUE_LIMIT = 100, BACK_OFF_MS = 50 };

    CAlarmAnalyse();
    ~CAlarmAnalyse() override;

    int SetInitCallback(IInitCallback* callback) override;
    int Init(RWSdk::IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo) override;
    int InitAlarmScheme() override;
    int UnInit() override;
    int AddListener(IAlarmListener* listener) override;
    int RemoveListener(IAlarmListener* listener) override;
    int GetTimeTemplates(std::map<int, RWSdk::AlarmSchemeItem>& out) override;
    int GetAlarmSchemeList(std::map<std::string, RWSdk::AlarmSchemeInfo>& out) override;
    int GetAlarmSchemeById(int dbId, AlarmSchemeData* out) override;
    int GetAlarmConfigBySchemeName(const char* name, AlarmConfigData& out) override;
    int SaveAlarmScheme(const char* name, int templateId, int status, const char* desc, int64_t schemeId,
                        AlarmSchemeData* scheme) override;
    int DeleteAlarmScheme(int dbId) override;
    int GetLinkVideoChannels(const char* sourceId, int alarmType, int64_t alarmTime,
                             std::vector<std::string>& out) override;
    int QueryIvsbAlarmPic(int operation, const char* text, const char* remotePath,
                          const char* localPath) override;
    int QueryAlarm(const RWSdk::AlarmQueryCondition* condition, int firstNo, int count,
                   const char* planName) override;
    int ConfirmAlarm(const RWSdk::AlarmConfirmInfo* info) override;
    int Stop() override;
    int SetAnalyseEnable(int enable) override;

    // Queues a copy the thread owns; the newest is dropped at the limit.
    int PushRWSdkMsg(RWSdk::RWSDKCBMessage* copy);
    // One step of the analysis thread; 0 when nothing was queued.
    int heartbeat();
    // What a step does for its pause at a full queue (by default a wait that
    // a stop cuts short); a test hands its own.
    void SetBackOff(std::function<void(int ms)> pause);
    size_t QueuedCount();

private:
    typedef wbl::DRefPtr<RWSdk::RWSDKCBMessage> MsgPtr;
    static int AlarmCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);
    void Run();
    void Handle(RWSdk::RWSDKCBMessage* msg);
    void PaceFiles();
    void FillTypeKinds();
    void ClearStores();
    int KindOf(int alarmType) const;
    int WriteScheme(AlarmSchemeData& scheme, std::string& text);
    // Notes the result for the init callback; heartbeat() reports it once m_mutex is released,
    // since the callback takes the log-in's lock, which is held while it calls Init.
    void InitCallback(int result);
    void ListEntryRemoved(const std::string& name);
    uint64_t SchemeIdOfDbId(int dbId) const;

    // Scheme side.
    void OnTimeTemplates(RWSdk::TimeTemplateMsg& msg);
    void OnSchemeList(RWSdk::GetSchemeListMsg& msg);
    void OnSchemeFile(RWSdk::GetSchemeFileMsg& msg);
    void OnSaveAnswer(RWSdk::SaveSchemeFileMsg& msg);
    void OnDeleteAnswer(RWSdk::DelSchemeFileMsg& msg);
    void OnCmsNotice(RWSdk::CMSAlarmNotifyMsg& msg);
    void OnAdsState(RWSdk::ADSCommStatusMsg& msg);
    void SubscribeCatchAll();
    void SubscribeInForce();

    // Analysis side.
    void OnReport(RWSdk::ADSReportAlarmMsg& msg);
    void OnPeccancy(RWSdk::ADSPeccancyAlarmMsg& msg);
    void OnPictureAlarm(RWSdk::PicRwAlarmMsg& msg);
    bool SelectScheme(const std::string& sourceId, int alarmType, int64_t alarmTime, uint64_t& schemeId,
                      int& grade);
    int MatchEnable(const AlarmEnable& enable, const std::string& sourceId, int alarmType);
    bool MatchDevices(const AlarmEnable& enable, const std::string& sourceId, int alarmType);
    // Whether the user holds the alarm right on an analysed source that needs one.
    bool HasAlarmRight(const std::string& sourceId, int alarmType);
    bool BuildLink(const std::string& sourceId, int alarmType, uint64_t schemeId, int grade,
                   AlarmLinkInfo& link);
    const AlarmMetadata* FirstMetadata(uint64_t schemeId) const;

    wbl::DThread m_thread;
    std::atomic<bool> m_bStop{false};
    wbl::DEvent m_queued;
    wbl::DEvent m_stopped{true};  // set while stopping, so a back-off ends at once
    std::function<void(int)> m_backOff;

    int m_nFileIndex = 0;
    std::vector<int> m_vecFailedSchemeId;
    std::map<int, std::string> m_mapPendingRequest;
    std::atomic<int> m_bAnalyse{0};
    IInitCallback* m_pInitCallback = nullptr;
    std::vector<int> m_vecInitResults;  // noted under m_mutex, reported outside it
    std::list<IAlarmListener*> m_listListener;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    RWSdk::IRWSDKAlarm* m_pAlarm = nullptr;
    // The SDK hands the checkpoint server's picture alarms to the checkpoint
    // facade's callbacks, so the component listens there as well.
    RWSdk::IRWSDKFuncBase* m_pBay = nullptr;
    std::map<uint64_t, std::unique_ptr<AlarmSchemeData>> m_mapScheme;
    std::map<uint64_t, std::pair<int, int>> m_mapSchemeRequest;
    std::map<uint64_t, std::unique_ptr<AlarmConfigData>> m_mapAlarmConfig;
    std::map<int, RWSdk::AlarmSchemeItem> m_mapTimeTemplate;
    std::map<std::string, RWSdk::AlarmSchemeInfo> m_mapSchemeInfo;
    wbl::DMutex m_mutex;
    std::list<MsgPtr> m_listAlarmMsg;
    std::map<int, int> m_mapTypeKind;
};

}  // namespace GXM
