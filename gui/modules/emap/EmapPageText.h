#pragma once

#include "gui/common/popupplay/EMapOpenRecord.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GXM {

// One element of the page's "openVedio" argument.
struct EMapOpenVideo {
    QString strChannelId;
    int nWindowId = 0;
    int nScreenX = 0;
    int nScreenY = 0;
    int nDialogFlag = 0;
};

// One element of "closeVedio".
struct EMapCloseVideo {
    QString strChannelId;
    int nWindowId = 0;
    int nDialogFlag = 0;
};

// One pair of "getDeviceState": a device (1) or channel (2) id.
struct EMapStateAsk {
    QString strId;
    int nType = 0;
};

// One element of "runPreTask": the preset a popup of the channel goes to.
struct EMapRunPreTask {
    QString strChannelId;
    int nPrePoint = 0;
    QString strPrePointName;
};

// One element of "changeDoorState", passed on to the door module.
struct DoorCtrlMsg {
    QString strDevId;
    int nCmdType = 0;
    int64_t nStart = 0;
    int64_t nEnd = 0;
};

// One element of "changeAHostState", passed on to the alarm-host module.
struct AlarmHostMsg {
    QString strDevId;
    int nType = 0;
    int nCmdType = 0;
    int64_t nStart = 0;
    int64_t nEnd = 0;
};

// The first element of "OperatingRecordLock".
struct EMapOperatorLockRecord {
    QStringList channels;  // "chanlList" split at ",", empty parts kept
    QString strBeginTime;
    QString strEndTime;
    int nRecSrcType = 0;
    int nOperatingType = 0;  // 1 lock, 2 unlock, 3 forced unlock
    QString strReason;
};

// A vehicle's position for the page.
struct EMapGpsInfo {
    std::string strTitle;
    std::string strDevId;
    int nDevType = 0;
    int nChannelAmount = 0;
    double dMapX = 0;  // longitude
    double dMapY = 0;  // latitude
    double dSpeed = 0;
    double dAngle = 0;
    double dHeight = 0;
    std::string strDateTime;  // "yyyy-MM-dd hh:mm:ss"
};

// One item of a state message to the page.
struct EMapDevState {
    std::string strId;
    int nType = 0;
    int nState = 0;
};

// An alarm for the page.
struct EMapAlarmInfo {
    bool bShort = false;
    std::string strAlarmId;
    std::string strAlarmName;
    int nAlarmType = 0;
    int nAlarmState = 0;
    std::string strAlarmTime;  // "yyyy-MM-dd hh:mm:ss" or empty
    int nAlarmLevel = 0;
    std::vector<std::string> linkCameras;
    std::vector<std::string> linkAlarmOuts;
};

namespace EmapPageText {

// At most this many elements of a page argument are read.
constexpr int kMaxElements = 1000;
// Texts for the page are built in a buffer of this size; longer ones are not sent.
constexpr size_t kMaxText = 2047;

// The elements of the argument's "array"; false when the text is not a JSON
// object with an array there. Members of the wrong type read as 0 or empty.
bool ParseOpenVideo(const QString& strJson, std::vector<EMapOpenVideo>& out);
bool ParseCloseVideo(const QString& strJson, std::vector<EMapCloseVideo>& out);
bool ParseStateAsks(const QString& strJson, std::vector<EMapStateAsk>& out);
bool ParseRunPreTask(const QString& strJson, std::vector<EMapRunPreTask>& out);
bool ParseDoorCtrl(const QString& strJson, std::vector<DoorCtrlMsg>& out);
bool ParseAlarmHost(const QString& strJson, std::vector<AlarmHostMsg>& out);
// The "channelId" of each element.
bool ParseIdList(const QString& strJson, QStringList& out);
// "setChannelBindTV": the "operateType" beside the array, and the channel ids.
bool ParseBindTV(const QString& strJson, int& nOperateType, QStringList& out);
// The first element only; false also when its "chanlList" is empty.
// "openRecord": a time is read only from a text of exactly 19 characters.
bool ParseOpenRecord(const QString& strJson, std::vector<EMapOpenRecord>& out);
QNoDstDateTime ParsePageTime(const QString& strText);
bool ParseLockRecord(const QString& strJson, EMapOperatorLockRecord& out);

// {"array":[{"devId":..,"state":..,"type":..},...]}; empty when over kMaxText.
std::string StateMessage(const std::vector<EMapDevState>& items);
// A state message whose "array" member is null: the channel list of a device whose
// channel count cannot be read.
std::string NullStateMessage();
// Empty when over kMaxText; pLength, when given, gets the whole text's length.
std::string AlarmMessage(const EMapAlarmInfo& alarm, size_t* pLength = nullptr);
std::string GpsMessage(const EMapGpsInfo& gps);
// {"array":[{"devId":..,"devType":..,"method":..}]}: method 1 removed, 2 changed.
std::string DevInfoChangeMessage(const std::string& strDevId, int nDevType, int nMethod);
// The five values of a GPS report's text, each "key(value)" anywhere in it:
// false when a key is missing, unclosed or empty.
bool ParseGpsValues(const std::string& strText, EMapGpsInfo& gps);
std::string LogoutMessage(const std::string& strName, const std::string& strPass);
// {"array":[{"id":..,"name":..},...]}, in list order and of any length.
std::string TVWallListMessage(const std::vector<std::pair<int, std::string>>& walls);
// {"array":[{"channelId":..}]}; empty when over kMaxText.
std::string ChannelLocateMessage(const std::string& strChannelId);

// function('text') with the text a single-quoted script string: backslashes
// and quotes escaped, line breaks and the two script line separators removed
// or escaped, so the script stays one call whatever the text holds.
QString PageCall(const QString& strFunction, const QString& strText);

// Page calls gathered into scripts of up to kCallsPerScript calls: the page
// gets the same calls in the same order, with far fewer trips into its script
// engine. Each call runs on its own, so one that throws does not stop the next.
class PageCallBatch {
public:
    static constexpr int kCallsPerScript = 64;
    using Run = std::function<void(const QString& strScript)>;

    explicit PageCallBatch(Run run) : m_run(std::move(run)) {}
    ~PageCallBatch() { Flush(); }
    PageCallBatch(const PageCallBatch&) = delete;
    PageCallBatch& operator=(const PageCallBatch&) = delete;

    void Add(const QString& strFunction, const std::string& strText);
    // Runs what is gathered; the number of scripts run so far.
    int Flush();

private:
    Run m_run;
    QString m_strScript;
    int m_nCalls = 0;
    int m_nScripts = 0;
};

}  // namespace EmapPageText
}  // namespace GXM
