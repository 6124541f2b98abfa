#include "Src/RWSDKExtra_M.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/ExtraMLineMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"

namespace RWSdk {

namespace {
const int kConfigRecordTimeRange = RWSDK_CMD_DEV_RECORD_TIME_RANGE;
const int kConfigAutoCheck = RWSDK_CMD_DEV_AUTO_CHECK_INFO;
const int kJsonToCms = RWSDK_MDL_CMS;
}  // namespace

int RWSDKExtra_M::AskForLastGpsStatus()
{
    return Post<AskForLastGpsStatusMsg>(RWSDK_CMD_ASK_FOR_LAST_GPS_STATUS, RWSDK_MDL_CMS,
                                        [](AskForLastGpsStatusMsg&) {});
}

int RWSDKExtra_M::AskForLastGasStatus()
{
    return Post<AskForLastGasStatusMsg>(RWSDK_CMD_ASK_FOR_LAST_GAS_STATUS, RWSDK_MDL_CMS,
                                        [](AskForLastGasStatusMsg&) {});
}

int RWSDKExtra_M::AskForLastDevStatus()
{
    return Post<AskForLastDevStatusMsg>(RWSDK_CMD_ASK_FOR_LAST_DEV_STATUS, RWSDK_MDL_CMS,
                                        [](AskForLastDevStatusMsg&) {});
}

int RWSDKExtra_M::SetDeviceOsdInfo(const wbl::DStr& deviceId, const wbl::DStr& osd)
{
    return Post<SetDeviceOsdInfoMsg>(RWSDK_CMD_SET_DEVICE_OSD_INFO, RWSDK_MDL_EXTRA,
                                     [&](SetDeviceOsdInfoMsg& p) {
                                         CopyText(p.m_szDeviceId, deviceId.c_str());
                                         p.m_strDeviceId = deviceId;
                                         p.m_strOsd = osd;
                                     });
}

int RWSDKExtra_M::SetDeviceOsdInfoEx(const wbl::DStr& deviceId, int value1, const wbl::DStr& osd, int value2)
{
    return Post<SetDeviceOsdInfoMsgEx>(RWSDK_CMD_SET_DEVICE_OSD_INFO_EX, RWSDK_MDL_EXTRA,
                                       [&](SetDeviceOsdInfoMsgEx& p) {
                                           CopyText(p.m_szDeviceId, deviceId.c_str());
                                           p.m_strDeviceId = deviceId;
                                           p.m_strOsd = osd;
                                           p.m_nValue1 = value1;
                                           p.m_nValue2 = value2;
                                       });
}

int RWSDKExtra_M::StartRecord(const wbl::DStr& channelId, int streamType)
{
    return Post<StartRecordMsg>(RWSDK_CMD_START_RECORD, RWSDK_MDL_CMS, [&](StartRecordMsg& p) {
        p.m_strChannelId = channelId;
        p.m_nStreamType = streamType == 1 ? 1 : 2;
    });
}

int RWSDKExtra_M::StopRecord(const wbl::DStr& channelId)
{
    return Post<StopRecordMsg>(RWSDK_CMD_STOP_RECORD, RWSDK_MDL_CMS,
                               [&](StopRecordMsg& p) { p.m_strChannelId = channelId; });
}

int RWSDKExtra_M::SetDeviceCfgInfo(const wbl::DStr& deviceId, const wbl::DStr& config)
{
    return Post<SetDeviceCfgInfoMsg>(RWSDK_CMD_SET_DEVICE_CFG_INFO, RWSDK_MDL_EXTRA,
                                     [&](SetDeviceCfgInfoMsg& p) {
                                         CopyText(p.m_szDeviceId, deviceId.c_str());
                                         p.m_strDeviceId = deviceId;
                                         p.m_strConfig = config;
                                         // The request draws a number of its own before the one it is sent
                                         // with.
                                         m_pEntity->NewSequence();
                                     });
}

int RWSDKExtra_M::RemoteDeviceSnap(const wbl::DStr& deviceId, const wbl::DStr& pictureFolder)
{
    return Post<RemoteDeviceSnapMsg>(RWSDK_CMD_REMOTE_DEVICE_SNAP, RWSDK_MDL_EXTRA,
                                     [&](RemoteDeviceSnapMsg& p) {
                                         CopyText(p.m_szDeviceId, deviceId.c_str());
                                         p.m_strDeviceId = deviceId;
                                         p.m_strPicFolder = pictureFolder;
                                     });
}

int RWSDKExtra_M::ClearDevAlarm(const wbl::DStr& deviceId, int value1, int value2)
{
    if (deviceId.empty())
        return -1;
    return Post<ClearDevAlarmMsg>(RWSDK_CMD_CLEAR_DEV_ALARM, RWSDK_MDL_EXTRA, [&](ClearDevAlarmMsg& p) {
        CopyText(p.m_szDeviceId, deviceId.c_str());
        p.m_strDeviceId = deviceId;
        p.m_nValue1 = value1;
        p.m_nValue2 = value2;
    });
}

int RWSDKExtra_M::DeviceRecord2Platform(const wbl::DStr& channelId, int code, int param1Low, int param1High,
                                        int param2Low, int param2High)
{
    return Post<DeviceRecord2PlatformMsg>(RWSDK_CMD_DEVICE_RECORD_TO_PLATFORM, RWSDK_MDL_CMS,
                                          [&](DeviceRecord2PlatformMsg& p) {
                                              p.m_strChannelId = channelId;
                                              p.m_nCode = code;
                                              p.m_nParam1Low = param1Low;
                                              p.m_nParam1High = param1High;
                                              p.m_nParam2Low = param2Low;
                                              p.m_nParam2High = param2High;
                                          });
}

int RWSDKExtra_M::DeviceGps2Cms(const wbl::DStr& deviceId, const wbl::DStr& gps)
{
    return Post<DeviceGps2CmsMsg>(RWSDK_CMD_DEVICE_GPS_TO_CMS, RWSDK_MDL_CMS, [&](DeviceGps2CmsMsg& p) {
        p.m_strDeviceId = deviceId;
        p.m_strGps = gps;
    });
}

int RWSDKExtra_M::GetDevConfigInfo(const wbl::DStr& deviceId, int configType, int value)
{
    if (deviceId.empty())
        return -1;
    if (configType == kConfigRecordTimeRange)
        return Post<DevRecordTimeRangeMsg>(RWSDK_CMD_DEV_RECORD_TIME_RANGE, RWSDK_MDL_EXTRA,
                                           [&](DevRecordTimeRangeMsg& p) {
                                               CopyText(p.m_szDeviceId, deviceId.c_str());
                                               CopyText(p.m_szDeviceId2, deviceId.c_str());
                                               p.m_nValue = value;
                                           });
    if (configType == kConfigAutoCheck)
        return Post<GeneralJsonTransportMsg>(RWSDK_CMD_GENERAL_JSON_TRANSPORT, RWSDK_MDL_CMS,
                                             [&](GeneralJsonTransportMsg& p) {
                                                 p.m_nModuleType = kJsonToCms;
                                                 p.m_nTransportType = RWSDK_JSON_REQUEST;
                                                 p.m_request["method"] = "matrix.SearchAutoCheck";
                                                 p.m_request["devId"] = deviceId.c_str();
                                             });
    return Post<DevConfigInfoMsg>(RWSDK_CMD_DEV_CONFIG_INFO, RWSDK_MDL_EXTRA, [&](DevConfigInfoMsg& p) {
        CopyText(p.m_szDeviceId, deviceId.c_str());
        p.m_strDeviceId = deviceId;
        p.m_nConfigType = configType;
    });
}

int RWSDKExtra_M::SaveDevAllConfigInfo(const wbl::DStr& deviceId, int configType, const char* config,
                                       int value)
{
    if (deviceId.empty() || !config)
        return -1;
    return Post<SaveDevAllConfigInfoMsg>(RWSDK_CMD_SAVE_DEV_ALL_CONFIG_INFO, RWSDK_MDL_EXTRA,
                                         [&](SaveDevAllConfigInfoMsg& p) {
                                             CopyText(p.m_szDeviceId, deviceId.c_str());
                                             p.m_strDeviceId = deviceId;
                                             p.m_nConfigType = configType;
                                             p.m_nValue = value;
                                             CopyText(p.m_szConfig, config);
                                         });
}

int RWSDKExtra_M::GetAllDevThirdStream()
{
    return Post<GetAllDevThirdStreamMsg>(
        RWSDK_CMD_GET_ALL_DEV_THIRD_STREAM, RWSDK_MDL_CMS, [](GetAllDevThirdStreamMsg&) {}, GATE_LOGGED_IN);
}

int RWSDKExtra_M::GetDevInfoByRegDevId(const char* regDevId, wbl::DStr* out, bool wait)
{
    if (!regDevId)
        return -1;
    std::shared_ptr<GetDevInfoByRegDevIdMsg::Completion> completion;
    int sequence = Post<GetDevInfoByRegDevIdMsg>(RWSDK_CMD_GET_DEV_INFO_BY_REG_DEV_ID, RWSDK_MDL_CMS,
                                                 [&](GetDevInfoByRegDevIdMsg& p) {
                                                     p.m_strRegDevId = regDevId;
                                                     p.m_bWait = wait;
                                                     completion = p.GetCompletion();
                                                 });
    if (sequence < 0 || !wait || !completion)
        return sequence;
    if (out)
        out->clear();
    // The message is not held here: a request the module drops or answers
    // otherwise ends the wait when the message goes.
    if (completion->event.Wait(m_nRegDevIdWaitMs.load()) == 0) {
        std::lock_guard<std::mutex> lock(completion->mutex);
        if (completion->bAnswered && out)
            *out = completion->strAnswer;
    }
    return sequence;
}

int RWSDKExtra_M::GetUserInfoList()
{
    return Post<GetUserInfoListMsg>(RWSDK_CMD_GET_USER_INFO_LIST, RWSDK_MDL_CMS, [](GetUserInfoListMsg&) {});
}

int RWSDKExtra_M::GetClassChangeInfo()
{
    return Post<GetClassChangeInfoMsg>(RWSDK_CMD_GET_CLASS_CHANGE_INFO, RWSDK_MDL_CMS,
                                       [](GetClassChangeInfoMsg&) {});
}

int RWSDKExtra_M::SaveClassChange(int value, const wbl::DStr& text1, const wbl::DStr& text2,
                                  const wbl::DStr& text3, const wbl::DStr& text4)
{
    return Post<SaveClassChangeMsg>(RWSDK_CMD_SAVE_CLASS_CHANGE, RWSDK_MDL_CMS, [&](SaveClassChangeMsg& p) {
        p.m_nValue = value;
        p.m_strText[0] = text1;
        p.m_strText[1] = text2;
        p.m_strText[2] = text3;
        p.m_strText[3] = text4;
    });
}

int RWSDKExtra_M::OperateOSDTemplat(int value1, int value2, int value3, const wbl::DStr& text1,
                                    const wbl::DStr& text2, const wbl::DStr& text3)
{
    return Post<OperateOSDTemplatMsg>(RWSDK_CMD_OPERATE_OSD_TEMPLAT, RWSDK_MDL_CMS,
                                      [&](OperateOSDTemplatMsg& p) {
                                          p.m_nValue[0] = value1;
                                          p.m_nValue[1] = value2;
                                          p.m_nValue[2] = value3;
                                          p.m_strText[0] = text1;
                                          p.m_strText[1] = text2;
                                          p.m_strText[2] = text3;
                                      });
}

int RWSDKExtra_M::GetOSDTemplat()
{
    return Post<GetOSDTemplatMsg>(RWSDK_CMD_GET_OSD_TEMPLAT, RWSDK_MDL_CMS, [](GetOSDTemplatMsg&) {});
}

int RWSDKExtra_M::GetHistoryOSDInfo(int value1, int value2, int value3, int value4, int value5,
                                    const wbl::DStr& text)
{
    return Post<GetHistoryOSDInfoMsg>(RWSDK_CMD_GET_HISTORY_OSD_INFO, RWSDK_MDL_CMS,
                                      [&](GetHistoryOSDInfoMsg& p) {
                                          p.m_nValue[0] = value1;
                                          p.m_nValue[1] = value2;
                                          p.m_nValue[2] = value3;
                                          p.m_nValue[3] = value4;
                                          p.m_nValue[4] = value5;
                                          p.m_strText = text;
                                      });
}

int RWSDKExtra_M::SendSMS(int value1, const wbl::DStr& text1, const wbl::DStr& text2, const wbl::DStr& text3,
                          const wbl::DStr& text4, int value2, int value3)
{
    return Post<SendSMSMsg>(RWSDK_CMD_SEND_SMS, RWSDK_MDL_CMS, [&](SendSMSMsg& p) {
        p.m_nValue = value1;
        p.m_strText[0] = text1;
        p.m_strText[1] = text2;
        p.m_strText[2] = text3;
        p.m_strText[3] = text4;
        p.m_nValue2 = value2;
        p.m_nValue3 = value3;
    });
}

int RWSDKExtra_M::GetAreaTimeRange(const wbl::DStr& areaId)
{
    return Post<AreaTimeRangeMsg>(RWSDK_CMD_AREA_TIME_RANGE, RWSDK_MDL_CMS,
                                  [&](AreaTimeRangeMsg& p) { p.m_strAreaId = areaId; });
}

int RWSDKExtra_M::SetAreaTimeRange(const wbl::DStr& areaId, const char* ranges, int length)
{
    if (!ranges || length <= 0)
        return -1;
    return Post<SetAreaTimeRangeMsg>(RWSDK_CMD_SET_AREA_TIME_RANGE, RWSDK_MDL_CMS,
                                     [&](SetAreaTimeRangeMsg& p) {
                                         p.m_strAreaId = areaId;
                                         p.m_strRanges = CopyText(ranges, length);
                                         p.m_nLength = static_cast<int32_t>(p.m_strRanges.size()) + 1;
                                     });
}

int RWSDKExtra_M::GetDataBaseType()
{
    return Post<GetDataBaseTypeMsg>(RWSDK_CMD_GET_DATA_BASE_TYPE, RWSDK_MDL_CMS, [](GetDataBaseTypeMsg&) {});
}

int RWSDKExtra_M::GetOwnLineInfo()
{
    return Post<GetOwnLineInfoMsg>(
        RWSDK_CMD_GET_OWN_LINE_INFO, RWSDK_MDL_CMS, [](GetOwnLineInfoMsg&) {}, GATE_LOGGED_IN);
}

int RWSDKExtra_M::GetBusSchedule(const wbl::DStr& beginTime, const wbl::DStr& endTime,
                                 const std::vector<int32_t>& lineIds)
{
    return Post<GetBusScheduleMsg>(
        RWSDK_CMD_GET_BUS_SCHEDULE, RWSDK_MDL_CMS,
        [&](GetBusScheduleMsg& p) {
            p.m_strBeginTime = beginTime;
            p.m_strEndTime = endTime;
            p.m_lineIds = lineIds;
        },
        GATE_LOGGED_IN);
}

int RWSDKExtra_M::GetLastStations(int lineId)
{
    return Post<GetLastStationsMsg>(
        RWSDK_CMD_GET_LAST_STATIONS, RWSDK_MDL_CMS, [&](GetLastStationsMsg& p) { p.m_nLineId = lineId; },
        GATE_LOGGED_IN);
}

}  // namespace RWSdk
