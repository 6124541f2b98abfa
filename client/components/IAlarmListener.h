#pragma once

#include <cstdint>

namespace RWSdk {
class QueryAlarmMsg;
class ConfirmAlarmMsg;
class ADSReportAlarmMsg;
class ADSPeccancyAlarmMsg;
class QueryIvsbAlarmPicMsg;
}  // namespace RWSdk

namespace GXM {

class AlarmLinkInfo;

// What changed: 1 loaded or new, 2 templates deleted, 3 a known template
// again, 4 scheme list loaded or a new scheme file, 5 a scheme deleted on the
// platform, 6 a known scheme again.
enum AlarmCtrl_Notify_MsgType_e : int32_t {
    AlarmCtrl_Notify_Load = 1,
    AlarmCtrl_Notify_TemplateDelete = 2,
    AlarmCtrl_Notify_TemplateAgain = 3,
    AlarmCtrl_Notify_SchemeLoad = 4,
    AlarmCtrl_Notify_SchemeDelete = 5,
    AlarmCtrl_Notify_SchemeAgain = 6,
};

// Told by the alarm analysis component on its thread, with its lock held:
// pointers are valid during the call only.
class IAlarmListener {
public:
    virtual ~IAlarmListener() = default;
    virtual int OnAlarmNotify(AlarmLinkInfo* info) = 0;
    virtual int OnServerAlarmNotify(AlarmLinkInfo*) { return 0; }
    virtual int OnSaveAlarmScheme(int result, int64_t schemeId, const char* name) = 0;
    virtual int OnDelAlarmScheme(int result, int64_t schemeId, const char* name) = 0;
    virtual int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int templateId, const char* name) = 0;
    virtual int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, int64_t schemeId, const char* name,
                                    const char* text) = 0;
    virtual int OnQueryAlarm(RWSdk::QueryAlarmMsg*) { return 0; }
    virtual int OnConfirmAlarm(RWSdk::ConfirmAlarmMsg*) { return 0; }
    virtual int OnAlarmIvsNotify(const char*, int, int, const char*, const char*, int64_t, const char*,
                                 const char*, int, const char*, int)
    {
        return 0;
    }
    virtual int OnADSReportAlarm(RWSdk::ADSReportAlarmMsg*) { return 0; }
    virtual int OnADSPeccancyAlarm(RWSdk::ADSPeccancyAlarmMsg*) { return 0; }
    virtual int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg* msg) = 0;
};

// A listener that takes only a few notices: those it does not override
// (the link, scheme, template and IVS picture notices among them) answer 0.
class CAlarmListenerBase : public IAlarmListener {
public:
    int OnAlarmNotify(AlarmLinkInfo*) override { return 0; }
    int OnSaveAlarmScheme(int, int64_t, const char*) override { return 0; }
    int OnDelAlarmScheme(int, int64_t, const char*) override { return 0; }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, int64_t, const char*, const char*) override
    {
        return 0;
    }
    int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg*) override { return 0; }
};

}  // namespace GXM
