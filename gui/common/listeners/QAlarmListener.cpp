#include "gui/common/listeners/QAlarmListener.h"

namespace GXM {

QAlarmListener::QAlarmListener(QObject* pParent) : QObject(pParent)
{
    qRegisterMetaType<ADSReportAlarmInfoPtr>("ADSReportAlarmInfoPtr");
    qRegisterMetaType<ADSPeccancyAlarmInfoPtr>("ADSPeccancyAlarmInfoPtr");
    qRegisterMetaType<AlarmLinkInfoPtr>("AlarmLinkInfoPtr");
    qRegisterMetaType<AlarmLinkInfoPtr>("GXM::AlarmLinkInfoPtr");
    qRegisterMetaType<AlarmCtrl_Notify_MsgType_e>("AlarmCtrl_Notify_MsgType_e");
    qRegisterMetaType<AlarmCtrl_Notify_MsgType_e>("GXM::AlarmCtrl_Notify_MsgType_e");
    qRegisterMetaType<QueryAlarmInfoPtr>("QueryAlarmInfoPtr");
    qRegisterMetaType<ConfirmAlarmInfoPtr>("ConfirmAlarmInfoPtr");
    qRegisterMetaType<QueryIvsbAlarmPicInfoPtr>("QueryIvsbAlarmPicInfoPtr");
}

int QAlarmListener::OnAlarmNotify(AlarmLinkInfo* pInfo)
{
    if (pInfo == nullptr)
        return -1;
    const AlarmLinkInfoPtr copy(new AlarmLinkInfo(*pInfo));
    copy->reserved = nullptr;
    emit sgnAlarmNotify(copy);
    return 0;
}

int QAlarmListener::OnSaveAlarmScheme(int nResult, int64_t nSchemeId, const char* szName)
{
    emit sgnSaveAlarmScheme(nResult, nSchemeId, QString::fromUtf8(szName));
    return 0;
}

int QAlarmListener::OnDelAlarmScheme(int nResult, int64_t nSchemeId, const char* szName)
{
    emit sgnDelAlarmScheme(nResult, nSchemeId, QString::fromUtf8(szName));
    return 0;
}

int QAlarmListener::OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e eType, int nTemplateId,
                                         const char* szName)
{
    emit sgnUpdateTimeTemplate(eType, nTemplateId, QString::fromUtf8(szName));
    return 0;
}

int QAlarmListener::OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e eType, int64_t nSchemeId,
                                        const char* szName, const char* szMessage)
{
    emit sgnUpdateAlarmScheme(eType, nSchemeId, QString::fromUtf8(szName), QString::fromUtf8(szMessage));
    return 0;
}

int QAlarmListener::OnQueryAlarm(RWSdk::QueryAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return -1;
    const QueryAlarmInfoPtr carrier(new QueryAlarmInfo(pMsg));
    emit sgnQueryAlarm(carrier);
    return 0;
}

int QAlarmListener::OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return -1;
    const ConfirmAlarmInfoPtr carrier(new ConfirmAlarmInfo(pMsg));
    emit sgnConfirmAlarm(carrier);
    return 0;
}

int QAlarmListener::OnAlarmIvsNotify(const char* szCameraId, int nAlarmType, int nEventType,
                                     const char* szChannelName, const char* szDeviceName, int64_t nTime,
                                     const char* szMessage, const char* pAlarmData, int nAlarmDataLen,
                                     const char* pPicture, int nPictureLen)
{
    // Shared byte arrays: every receiver, queued or not, has its own reference, none frees them.
    const QByteArray data =
        nAlarmDataLen >= 1 && pAlarmData != nullptr ? QByteArray(pAlarmData, nAlarmDataLen) : QByteArray();
    const QByteArray picture =
        nPictureLen >= 1 && pPicture != nullptr ? QByteArray(pPicture, nPictureLen) : QByteArray();
    emit sgnAlarmIvsNotify(QString::fromUtf8(szCameraId), nAlarmType, nEventType,
                           QString::fromUtf8(szChannelName), QString::fromUtf8(szDeviceName), nTime,
                           QString::fromUtf8(szMessage), data, nAlarmDataLen, picture, nPictureLen);
    return 0;
}

int QAlarmListener::OnADSReportAlarm(RWSdk::ADSReportAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return -1;
    const ADSReportAlarmInfoPtr carrier(new ADSReportAlarmInfo(pMsg));
    emit sgnADSReportAlarm(carrier);
    return 0;
}

int QAlarmListener::OnGpsNotify(RWSdk::ADSReportAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return -1;
    const ADSReportAlarmInfoPtr carrier(new ADSReportAlarmInfo(pMsg));
    emit sgnGpsNotify(carrier);
    return 0;
}

int QAlarmListener::OnADSPeccancyAlarm(RWSdk::ADSPeccancyAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return -1;
    const ADSPeccancyAlarmInfoPtr carrier(new ADSPeccancyAlarmInfo(pMsg));
    emit sgnADSPeccancyAlarm(carrier);
    return 0;
}

int QAlarmListener::OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg* pMsg)
{
    if (pMsg == nullptr)
        return -1;
    const QueryIvsbAlarmPicInfoPtr carrier(new QueryIvsbAlarmPicInfo(pMsg));
    emit sgnQueryIvsbPicData(carrier);
    return 0;
}

}  // namespace GXM
