#pragma once

#include "client/components/AlarmLinkInfo.h"
#include "gui/common/listeners/ADSPeccancyAlarmInfo.h"
#include "gui/common/listeners/ADSReportAlarmInfo.h"
#include "gui/common/listeners/AlarmListenerInterface.h"
#include "gui/common/listeners/ConfirmAlarmInfo.h"
#include "gui/common/listeners/QueryAlarmInfo.h"
#include "gui/common/listeners/QueryIvsbAlarmPicInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace GXM {

// Turns the alarm analysis component's calls into signals; every SDK message
// travels as a counted copy, the intelligent-video data as shared byte arrays.
class QAlarmListener : public QObject, public IAlarmListener {
    Q_OBJECT
    Q_INTERFACES(GXM::IAlarmListener)
public:
    explicit QAlarmListener(QObject* pParent = nullptr);

    // The alarm link record belongs to the component and lives for the call
    // only: a counted copy is emitted (null: -1).
    int OnAlarmNotify(AlarmLinkInfo* pInfo) override;
    int OnSaveAlarmScheme(int nResult, int64_t nSchemeId, const char* szName) override;
    int OnDelAlarmScheme(int nResult, int64_t nSchemeId, const char* szName) override;
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e eType, int nTemplateId, const char* szName) override;
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e eType, int64_t nSchemeId, const char* szName,
                            const char* szMessage) override;
    int OnQueryAlarm(RWSdk::QueryAlarmMsg* pMsg) override;
    int OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* pMsg) override;
    int OnAlarmIvsNotify(const char* szCameraId, int nAlarmType, int nEventType, const char* szChannelName,
                         const char* szDeviceName, int64_t nTime, const char* szMessage,
                         const char* pAlarmData, int nAlarmDataLen, const char* pPicture,
                         int nPictureLen) override;
    int OnADSReportAlarm(RWSdk::ADSReportAlarmMsg* pMsg) override;
    int OnADSPeccancyAlarm(RWSdk::ADSPeccancyAlarmMsg* pMsg) override;
    int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg* pMsg) override;
    // The GPS notice: an alarm-server report carried the same way.
    virtual int OnGpsNotify(RWSdk::ADSReportAlarmMsg* pMsg);

signals:
    void sgnAlarmNotify(GXM::AlarmLinkInfoPtr pAlarmLinkInfo);
    void sgnSaveAlarmScheme(int nResult, long long nSchemeId, QString strSchemeName);
    void sgnDelAlarmScheme(int nResult, long long nSchemeId, QString strSchemeName);
    void sgnUpdateTimeTemplate(GXM::AlarmCtrl_Notify_MsgType_e nMsgType, int nTemplateId,
                               QString strTemplateName);
    void sgnUpdateAlarmScheme(GXM::AlarmCtrl_Notify_MsgType_e nMsgType, long long nSchemeId,
                              QString strSchemeName, QString strMessage);
    void sgnUpdateAlarmScheme(GXM::AlarmCtrl_Notify_MsgType_e nMsgType, long long nSchemeId,
                              QString strSchemeName);
    void sgnQueryAlarm(QueryAlarmInfoPtr pNotifyMsg);
    void sgnConfirmAlarm(ConfirmAlarmInfoPtr pNotifyMsg);
    void sgnAlarmIvsNotify(QString szCameraId, int nAlarmType, int nEvenType, QString strChannelName,
                           QString strDeviceName, long long nTime, QString strMessage, QByteArray alarmData,
                           int nAlarmDataLen, QByteArray picData, int nPicDataLen);
    void sgnGpsNotify(ADSReportAlarmInfoPtr pADSReportAlarmMsg);
    void sgnADSReportAlarm(ADSReportAlarmInfoPtr pADSReportAlarmMsg);
    void sgnADSPeccancyAlarm(ADSPeccancyAlarmInfoPtr pADSPeccancyAlarmMsg);
    void sgnQueryIvsbPicData(QueryIvsbAlarmPicInfoPtr pInfo);
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::AlarmCtrl_Notify_MsgType_e)
Q_DECLARE_METATYPE(GXM::AlarmLinkInfoPtr)
