/*
 * Turns alarm reports into list records and sends the handling of a record back. AlarmRecordOf
 * copies the report and adds names from the device component, while the time and type helpers
 * produce display text. SendAlarmHandling checks its input, fills a confirmation from the record
 * and passes it to the alarm component, giving the outcome as an ALARM_HANDLING code.
 */
#include "gui/common/AlarmListSupport.h"

#include <cstdio>
#include <string>

#include "Src/msg/AlarmQueryMsg.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/AlarmTypeInfo.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"

namespace GXM {

namespace {
// The confirmation's key field holds 64 bytes with its terminator.
constexpr int kKeyBytes = 64;

// nSize counts bytes of UTF-8 with the terminator, not characters; longer text is cut to fit.
void CopyField(char* pszTo, size_t nSize, const QString& strText)
{
    snprintf(pszTo, nSize, "%s", strText.toUtf8().constData());
}
}  // namespace

// Reads the number after the last '$': "1000$1$0$3" gives 3, while "1000", "1000$" and "1000$x"
// all give -1.
int ChannelIndexOf(const QString& strChannelId)
{
    const int nAt = strChannelId.lastIndexOf('$');
    bool bNumber = false;
    const int nIndex = nAt < 0 ? -1 : strChannelId.mid(nAt + 1).toInt(&bNumber);
    return bNumber && nIndex >= 0 ? nIndex : -1;
}

QString AlarmTimeText(int64_t nSeconds)
{
    // The time is narrowed to 32 unsigned bits, so nSeconds has to lie between 0 and 4294967295.
    return QNoDstDateTime::fromTime_t(static_cast<uint32_t>(nSeconds)).toString("yyyy-MM-dd hh:mm:ss");
}

QString AlarmTypeText(int nAlarmType)
{
    const std::string strName = GetAlarmTypeName(nAlarmType);
    if (strName.empty())
        return QCommon::CovertAlarmNameByType(nAlarmType);
    // The name is known only at run time, so tr finds a translation only if the loaded files hold
    // this exact text under QObject's context.
    return QObject::tr(strName.c_str());
}

AlarmListRecord AlarmRecordOf(const AlarmReportCopy& report, IDeviceInfoComponent* pDeviceInfo)
{
    AlarmListRecord record;
    record.strChannelId = report.strChannelId;
    record.strKey = report.strKey;
    record.nAlarmType = report.nAlarmType;
    record.nAlarmTime = report.nAlarmTime;
    record.nAlarmFlag = report.nAlarmFlag;
    record.nLevel = report.nLevel;
    // Without a component the record is still usable: it has the report's own fields, and the
    // looked-up ones keep their defaults.
    if (!pDeviceInfo)
        return record;
    const std::string strChannel = report.strChannelId.toStdString();
    std::string strDevId;
    // A failed lookup is not an error and just leaves its fields at their defaults. The channel
    // name below is tried even when no device was found.
    if (pDeviceInfo->GetDevIdByChnlId(strChannel, strDevId) == 0) {
        record.strDevId = QString::fromStdString(strDevId);
        DeviceInfo device;
        if (pDeviceInfo->GetDeviceInfo(strDevId.c_str(), device) == 0) {
            record.strDevName = QString::fromStdString(device.m_strName);
            record.strAddress = QString::fromStdString(device.m_strAddress);
        }
    }
    std::string strChannelName, strDeviceName;
    if (pDeviceInfo->GetChannelAndDeviceName(strChannel.c_str(), strChannelName, strDeviceName) == 0) {
        record.strChannelName = QString::fromStdString(strChannelName);
        record.nChannelIndex = ChannelIndexOf(report.strChannelId);
    }
    return record;
}

int SendAlarmHandling(IAlarmAnalyse* pAlarm, const AlarmListRecord& record, int nState,
                      const QString& strText, int64_t nLevel)
{
    // A key cut to the field would never match its alarm again.
    if (record.strKey.toUtf8().size() >= kKeyBytes)
        return ALARM_HANDLING_KEY_TOO_LONG;
    if (nState < 0 || nState > 4)
        return ALARM_HANDLING_BAD_STATE;
    // Tested after the key and the state, so bad input is reported as such even without a
    // connection.
    if (!pAlarm)
        return ALARM_HANDLING_NOT_CONNECTED;
    RWSdk::AlarmConfirmInfo info;
    CopyField(info.szChannelId, sizeof info.szChannelId, record.strChannelId);
    info.nAlarmTime = record.nAlarmTime;
    info.nConfirmTime = QNoDstDateTime::currentDateTime().toTime_t();
    // The state is sent as a single bit: 0 becomes 1, 2 becomes 4 and 4 becomes 16. The range
    // check above keeps the shift within these five values.
    info.nAlarmLevel = int64_t(1) << nState;
    info.nAlarmType = record.nAlarmType;
    CopyField(info.szMessage, sizeof info.szMessage, strText);
    info.nStatus = record.nAlarmFlag;
    CopyField(info.szAlarmId, sizeof info.szAlarmId, record.strKey);
    // -1 stands for no change of level; any other value, 0 included, is sent as the new one.
    if (nLevel != -1) {
        info.bNewLevel = 1;
        info.nNewLevel = nLevel;
    }
    // A negative result gives the same code as a null component, so the caller cannot tell the two
    // apart.
    return pAlarm->ConfirmAlarm(&info) < 0 ? ALARM_HANDLING_NOT_CONNECTED : ALARM_HANDLING_SENT;
}

}  // namespace GXM
