#pragma once

// The alarm analysis component's listener, as the GUI's alarm adapter takes it.
// The component implements the calls; its alarm link record stays opaque here.

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"

#include <QObject>

#include <cstdint>

namespace GXM {
// The GUI's own copies of interfaces the components also declare: kept apart
// in the linked program, so the two never share a symbol.
inline namespace gui_listeners {

struct AlarmLinkInfo;

// What changed in a scheme or a time template.
enum AlarmCtrl_Notify_MsgType_e : int32_t {
    AlarmCtrl_Notify_Add = 1,
    AlarmCtrl_Notify_Modify = 2,
    AlarmCtrl_Notify_Delete = 3,
};

class IAlarmListener {
public:
    virtual ~IAlarmListener() = default;
    virtual int OnAlarmNotify(AlarmLinkInfo* pInfo) = 0;
    virtual int OnServerAlarmNotify(AlarmLinkInfo*) { return 0; }
    virtual int OnSaveAlarmScheme(int nResult, int64_t nSchemeId, const char* szName) = 0;
    virtual int OnDelAlarmScheme(int nResult, int64_t nSchemeId, const char* szName) = 0;
    virtual int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e eType, int nTemplateId,
                                     const char* szName) = 0;
    virtual int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e eType, int64_t nSchemeId, const char* szName,
                                    const char* szMessage) = 0;
    virtual int OnQueryAlarm(RWSdk::QueryAlarmMsg*) { return 0; }
    virtual int OnConfirmAlarm(RWSdk::ConfirmAlarmMsg*) { return 0; }
    virtual int OnAlarmIvsNotify(const char*, int, int, const char*, const char*, int64_t, const char*,
                                 const char*, int, const char*, int)
    {
        return 0;
    }
    virtual int OnADSReportAlarm(RWSdk::ADSReportAlarmMsg*) { return 0; }
    virtual int OnADSPeccancyAlarm(RWSdk::ADSPeccancyAlarmMsg*) { return 0; }
    virtual int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg* pMsg) = 0;
};

}  // namespace gui_listeners
}  // namespace GXM

Q_DECLARE_INTERFACE(GXM::IAlarmListener, "IAlarmListener")
