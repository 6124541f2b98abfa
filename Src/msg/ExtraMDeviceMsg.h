#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/doc/Json.h"
#include "wbl/str/DStr.h"
#include "wbl/sync/DEvent.h"

namespace RWSdk {

// Device status, records, OSD, configuration, snapshots, users, templates,
// SMS and area time ranges of the Extra_M facade.

// A request answered with a text (answer length + 1).
class ExtraMFileAnswerMsg : public RWSDKCBMessage {
public:
    std::string m_strAnswer;
    int32_t m_nAnswerLength = 0;

protected:
    explicit ExtraMFileAnswerMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class AskForLastGpsStatusMsg : public ExtraMFileAnswerMsg {
public:
    AskForLastGpsStatusMsg() : ExtraMFileAnswerMsg(RWSDK_CMD_ASK_FOR_LAST_GPS_STATUS) {}
};

class AskForLastDevStatusMsg : public ExtraMFileAnswerMsg {
public:
    AskForLastDevStatusMsg() : ExtraMFileAnswerMsg(RWSDK_CMD_ASK_FOR_LAST_DEV_STATUS) {}
};

class AskForLastGasStatusMsg : public ExtraMFileAnswerMsg {
public:
    AskForLastGasStatusMsg() : ExtraMFileAnswerMsg(RWSDK_CMD_ASK_FOR_LAST_GAS_STATUS) {}
};

class GetUserInfoListMsg : public ExtraMFileAnswerMsg {
public:
    GetUserInfoListMsg() : ExtraMFileAnswerMsg(RWSDK_CMD_GET_USER_INFO_LIST) {}
};

class GetClassChangeInfoMsg : public ExtraMFileAnswerMsg {
public:
    GetClassChangeInfoMsg() : ExtraMFileAnswerMsg(RWSDK_CMD_GET_CLASS_CHANGE_INFO) {}
};

class GetOSDTemplatMsg : public ExtraMFileAnswerMsg {
public:
    GetOSDTemplatMsg() : ExtraMFileAnswerMsg(RWSDK_CMD_GET_OSD_TEMPLAT) {}
};

// Base of the device-bound requests that the extra module hands to the
// server manager.
class MServerBaseMsg : public RWSDKCBMessage {
public:
    char m_szServerId[32] = {};
    char m_szDeviceId[64] = {};

protected:
    explicit MServerBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class SetDeviceOsdInfoMsg : public MServerBaseMsg {
public:
    SetDeviceOsdInfoMsg() : MServerBaseMsg(RWSDK_CMD_SET_DEVICE_OSD_INFO) {}
    wbl::DStr m_strDeviceId;
    wbl::DStr m_strOsd;
    std::string m_strDocument;  // written by the extra module
    int32_t m_nDocumentLength = 0;
};

class SetDeviceOsdInfoMsgEx : public MServerBaseMsg {
public:
    SetDeviceOsdInfoMsgEx() : MServerBaseMsg(RWSDK_CMD_SET_DEVICE_OSD_INFO_EX) {}
    wbl::DStr m_strDeviceId;
    wbl::DStr m_strOsd;
    int32_t m_nValue1 = 0;
    std::string m_strDocument;
    int32_t m_nDocumentLength = 0;
    int32_t m_nValue2 = 0;
};

class StartRecordMsg : public RWSDKCBMessage {
public:
    StartRecordMsg() : RWSDKCBMessage(RWSDK_CMD_START_RECORD, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strChannelId;
    int32_t m_nStreamType = 1;
};

class StopRecordMsg : public RWSDKCBMessage {
public:
    StopRecordMsg() : RWSDKCBMessage(RWSDK_CMD_STOP_RECORD, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strChannelId;
};

class SetDeviceCfgInfoMsg : public MServerBaseMsg {
public:
    SetDeviceCfgInfoMsg() : MServerBaseMsg(RWSDK_CMD_SET_DEVICE_CFG_INFO) {}
    wbl::DStr m_strDeviceId;
    wbl::DStr m_strConfig;
    std::string m_strDocument;
    int32_t m_nDocumentLength = 0;
};

class RemoteDeviceSnapMsg : public MServerBaseMsg {
public:
    RemoteDeviceSnapMsg() : MServerBaseMsg(RWSDK_CMD_REMOTE_DEVICE_SNAP) {}
    wbl::DStr m_strDeviceId;
    wbl::DStr m_strPicFolder;
};

class DeviceSnapNotifyMsg : public MServerBaseMsg {
public:
    DeviceSnapNotifyMsg() : MServerBaseMsg(RWSDK_CMD_DEVICE_SNAP_NOTIFY) {}
    wbl::DStr m_strName;
    int32_t m_nIndex = 0;
    wbl::DStr m_strPath;
    std::string m_strData;
    int32_t m_nDataLength = 0;  // counting the NUL
};

class DeviceRecord2PlatformMsg : public RWSDKCBMessage {
public:
    DeviceRecord2PlatformMsg() : DeviceRecord2PlatformMsg(RWSDK_CMD_DEVICE_RECORD_TO_PLATFORM) {}
    wbl::DStr m_strChannelId;
    int32_t m_nCode = 0;
    int32_t m_nParam1Low = 0;
    int32_t m_nParam1High = 0;
    int32_t m_nParam2Low = 0;
    int32_t m_nParam2High = 0;

protected:
    explicit DeviceRecord2PlatformMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class DeviceRecordUploadResultMsg : public DeviceRecord2PlatformMsg {
public:
    DeviceRecordUploadResultMsg() : DeviceRecord2PlatformMsg(RWSDK_CMD_DEVICE_RECORD_UPLOAD_RESULT) {}
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
};

class DeviceGps2CmsMsg : public RWSDKCBMessage {
public:
    DeviceGps2CmsMsg() : RWSDKCBMessage(RWSDK_CMD_DEVICE_GPS_TO_CMS, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strDeviceId;
    wbl::DStr m_strGps;
};

class DevConfigInfoMsg : public MServerBaseMsg {
public:
    DevConfigInfoMsg() : MServerBaseMsg(RWSDK_CMD_DEV_CONFIG_INFO) {}
    wbl::DStr m_strDeviceId;
    int32_t m_nConfigType = 0;
    // Sent to the CMS as JSON: the document as it goes, and its answer.
    wbl::Json::Value m_request;
    wbl::Json::Value m_answer;
};

class DevVersionInfoMsg : public RWSDKCBMessage {
public:
    DevVersionInfoMsg() : RWSDKCBMessage(RWSDK_CMD_DEV_VERSION_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDeviceId[64] = {};
    char m_szVersion[3][128] = {};
};

// The answers of a device's configuration query, one class per kind.
class DevConfigAnswerMsg : public RWSDKCBMessage {
public:
    char m_szDeviceId[64] = {};
    int32_t m_nValue = 0;
    char m_szAnswer[7168] = {};

protected:
    explicit DevConfigAnswerMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class DevHardDiskInfoMsg : public DevConfigAnswerMsg {
public:
    DevHardDiskInfoMsg() : DevConfigAnswerMsg(RWSDK_CMD_DEV_HARD_DISK_INFO) {}
};

class DevStreamConfigInfoMsg : public DevConfigAnswerMsg {
public:
    DevStreamConfigInfoMsg() : DevConfigAnswerMsg(RWSDK_CMD_DEV_STREAM_CONFIG_INFO) {}
};

class DevSnapPicConfigInfoMsg : public DevConfigAnswerMsg {
public:
    DevSnapPicConfigInfoMsg() : DevConfigAnswerMsg(RWSDK_CMD_DEV_SNAP_PIC_CONFIG_INFO) {}
};

class SaveDevAllConfigInfoMsg : public MServerBaseMsg {
public:
    SaveDevAllConfigInfoMsg() : MServerBaseMsg(RWSDK_CMD_SAVE_DEV_ALL_CONFIG_INFO) {}
    wbl::DStr m_strDeviceId;
    int32_t m_nConfigType = 0;
    int32_t m_nValue = 0;
    char m_szConfig[7168] = {};
};

class ClearDevAlarmMsg : public MServerBaseMsg {
public:
    ClearDevAlarmMsg() : MServerBaseMsg(RWSDK_CMD_CLEAR_DEV_ALARM) {}
    wbl::DStr m_strDeviceId;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
};

class GetAllDevThirdStreamMsg : public MServerBaseMsg {
public:
    GetAllDevThirdStreamMsg() : MServerBaseMsg(RWSDK_CMD_GET_ALL_DEV_THIRD_STREAM) {}
    std::string m_strAnswer;
    int32_t m_nAnswerLength = 0;
};

class Dev3GFlowInfoMsg : public RWSDKCBMessage {
public:
    Dev3GFlowInfoMsg() : RWSDKCBMessage(RWSDK_CMD_DEV_3G_FLOW_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strText;
    int32_t m_nValue = 0;
};

// A device looked up by its registration id. A waiting caller does not keep
// the message: it waits on the completion the message shares with it, which
// the module fills and signals, and which the message signals when it goes,
// so a request answered any other way ends the wait at once.
class GetDevInfoByRegDevIdMsg : public RWSDKCBMessage {
public:
    struct Completion {
        wbl::DEvent event{true, false};
        std::mutex mutex;
        bool bAnswered = false;
        std::string strAnswer;
    };

    GetDevInfoByRegDevIdMsg()
        : RWSDKCBMessage(RWSDK_CMD_GET_DEV_INFO_BY_REG_DEV_ID, RWSDK_MSG_KIND_RESPONSE, 0, 0),
          m_completion(std::make_shared<Completion>())
    {
    }
    ~GetDevInfoByRegDevIdMsg() override { m_completion->event.Set(); }

    // The module's answer for a waiting caller: hands the answer text over
    // and wakes the caller, in place of returning the message.
    void Complete()
    {
        {
            std::lock_guard<std::mutex> lock(m_completion->mutex);
            m_completion->strAnswer = m_strAnswer;
            m_completion->bAnswered = true;
        }
        m_completion->event.Set();
    }
    std::shared_ptr<Completion> GetCompletion() const { return m_completion; }

    wbl::DStr m_strRegDevId;
    std::string m_strAnswer;
    bool m_bWait = false;

private:
    std::shared_ptr<Completion> m_completion;
};

class NotifyUserInfoChange : public RWSDKCBMessage {
public:
    NotifyUserInfoChange() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_USER_INFO_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
};

class SaveClassChangeMsg : public RWSDKCBMessage {
public:
    SaveClassChangeMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_CLASS_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue = 0;
    wbl::DStr m_strText[4];
};

class OperateOSDTemplatMsg : public RWSDKCBMessage {
public:
    OperateOSDTemplatMsg() : RWSDKCBMessage(RWSDK_CMD_OPERATE_OSD_TEMPLAT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue[3] = {-1, -1, -1};
    wbl::DStr m_strText[3];
};

class GetHistoryOSDInfoMsg : public RWSDKCBMessage {
public:
    GetHistoryOSDInfoMsg() : RWSDKCBMessage(RWSDK_CMD_GET_HISTORY_OSD_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nValue[5] = {0, 0, 0, 0, -1};
    wbl::DStr m_strText;
    int32_t m_nAnswer1 = 0;
    std::string m_strAnswer;
    int32_t m_nAnswer2 = 0;
};

class SendSMSMsg : public MServerBaseMsg {
public:
    SendSMSMsg() : MServerBaseMsg(RWSDK_CMD_SEND_SMS) {}
    int32_t m_nValue = 0;
    wbl::DStr m_strText[4];
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
};

class AreaTimeRangeMsg : public RWSDKCBMessage {
public:
    AreaTimeRangeMsg() : RWSDKCBMessage(RWSDK_CMD_AREA_TIME_RANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strAreaId;
    std::string m_strAnswer;
    int32_t m_nAnswerLength = 0;
};

class SetAreaTimeRangeMsg : public RWSDKCBMessage {
public:
    SetAreaTimeRangeMsg() : RWSDKCBMessage(RWSDK_CMD_SET_AREA_TIME_RANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    wbl::DStr m_strAreaId;
    std::string m_strRanges;
    int32_t m_nLength = 0;  // text length + 1
};

class GetDataBaseTypeMsg : public RWSDKCBMessage {
public:
    GetDataBaseTypeMsg() : RWSDKCBMessage(RWSDK_CMD_GET_DATA_BASE_TYPE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nAnswer = 0;
};

class DevAutoCheckInfoMsg : public RWSDKCBMessage {
public:
    DevAutoCheckInfoMsg() : RWSDKCBMessage(RWSDK_CMD_DEV_AUTO_CHECK_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDeviceId[64] = {};
    char m_szAnswer[7168] = {};
};

class DevRecordTimeRangeMsg : public MServerBaseMsg {
public:
    DevRecordTimeRangeMsg() : MServerBaseMsg(RWSDK_CMD_DEV_RECORD_TIME_RANGE) {}
    char m_szDeviceId2[64] = {};
    int32_t m_nValue = 0;
    char m_szAnswer[7168] = {};
};

}  // namespace RWSdk
