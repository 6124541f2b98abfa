/*
 * Turns alarm states, types and sources into the texts shown to the user, and converts states to
 * and from their wire codes. The state functions are pure conversions between a number, its code
 * and a translated text. For a source name, the device type decides which kind of channel id is
 * built and which lookup answers it; the channel found is then joined with the device's name.
 * Nothing is kept between calls.
 */
#include "gui/common/AlarmStateTexts.h"

#include <QCoreApplication>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"

namespace GXM {

namespace {

constexpr int kSourceDevBay = 501;
constexpr int kSourceDevDoor = 701;
constexpr int kSourceDevDynamic = 801;
constexpr int kSourceUnitEncoder = 1;
constexpr int kSourceUnitDoor = 7;
constexpr int kSourceUnitDynamic = 10;

// The context "QObject" must match the one in the QT_TRANSLATE_NOOP marks below, as Qt finds a
// translation by context and source text together.
QString StateText(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

// Device "D7" with unit type 10, unit 1 and index 3 gives "D7$10$1$3".
std::string SourceChannelId(const std::string& strDevice, int nUnitType, int nUnit, int nIndex)
{
    return strDevice + "$" + std::to_string(nUnitType) + "$" + std::to_string(nUnit) + "$" +
           std::to_string(nIndex);
}

// 0 only when the lookup succeeded and the record is the channel asked for.
int FoundChannel(int nResult, const ChannelInfo& channel, int nChannelIndex)
{
    // A lookup error is passed on unchanged; -1 also stands for a lookup that succeeded but
    // returned a channel with another index.
    if (nResult != 0)
        return nResult;
    return channel.m_nChannelIndex == nChannelIndex ? 0 : -1;
}

}  // namespace

QString GetDealWithStateText(int nState)
{
    switch (nState) {
        case Alarm_DealWith_Pending:
            // The English literals are the lookup keys of the translations, so changing even one
            // letter loses the translated text until the translation files follow.
            return StateText(QT_TRANSLATE_NOOP("QObject", "Pending"));
        case Alarm_DealWith_Resolved:
            return StateText(QT_TRANSLATE_NOOP("QObject", "Reslove"));
        case Alarm_DealWith_Suggested:
            return StateText(QT_TRANSLATE_NOOP("QObject", "Suggestted"));
        case Alarm_DealWith_Ignored:
            return StateText(QT_TRANSLATE_NOOP("QObject", "Ignored"));
        case Alarm_DealWith_UnProcessed:
            return StateText(QT_TRANSLATE_NOOP("QObject", "UnProcessed"));
        default:
            return StateText(QT_TRANSLATE_NOOP("QObject", "Unknow"));
    }
}

int DealWithStateToCode(int nState)
{
    if (nState <= 0)
        return 1;
    // State 3 gives 8. State 9 is clamped to 4 and gives 16, the largest code this function
    // returns.
    return 1 << (nState > Alarm_DealWith_UnProcessed ? Alarm_DealWith_UnProcessed : nState);
}

int CodeToDealWithState(int nCode)
{
    int nState = 0;
    // Each halving drops the lowest bit: 8 goes to 4, 2, 1 in three steps and gives state 3. A
    // code with several bits, such as 6, goes to 3 and 1 and gives 2. Codes of 1 or less skip the
    // loop and give 0.
    while (nCode > 1) {
        nCode /= 2;
        ++nState;
    }
    return nState;
}

QString MakeAlarmText(int nAlarmType, const std::string& strChannelName)
{
    // The one arg() call with several texts fills all places in a single pass, so a channel name
    // that itself contains "%3" is not replaced again; chained calls would do that.
    return QStringLiteral("%1%2%3%4")
        .arg(QObject::tr("Channel"), QString::fromStdString(strChannelName), QObject::tr("happen"),
             QCommon::CovertAlarmNameByType(nAlarmType));
}

std::string MakeAlarmSourceName(const std::string& strDeviceName, const std::string& strChannelName,
                                bool bAvoidDoubling)
{
    // Without bAvoidDoubling the joint is "-", otherwise "_". Device "Gate" and channel "Gate_1"
    // give "Gate-Gate_1" here, but just "Gate_1" with the flag set.
    if (!bAvoidDoubling)
        return strDeviceName + "-" + strChannelName;
    // A nameless device doubles nothing: a bare "_" or "-" in the channel's name is its own.
    if (!strDeviceName.empty() && (strChannelName.find(strDeviceName + "_") != std::string::npos ||
                                   strChannelName.find(strDeviceName + "-") != std::string::npos))
        return strChannelName;
    return strDeviceName + "_" + strChannelName;
}

int CreateAlarmSourceByChannel(DeviceInfo device, IDeviceInfoComponent* pDeviceInfo, int nChannelIndex,
                               bool bAvoidDoubling, std::string* pFullName)
{
    if (pFullName == nullptr || pDeviceInfo == nullptr)
        return -1;
    const std::string& strDev = device.m_strId;
    // Starts as a failure, so a dynamic-environment device without units, or with only empty ones,
    // returns -1 instead of a name made from no channel.
    int nResult = -1;
    std::string strName;
    if (device.m_nDevType == kSourceDevBay) {
        EncChannelInfo channel;
        const std::string strId = SourceChannelId(strDev, kSourceUnitEncoder, 0, nChannelIndex);
        nResult =
            FoundChannel(pDeviceInfo->GetBayChannelInfo(strId.c_str(), channel), channel, nChannelIndex);
        strName = channel.m_strName;
    } else if (device.m_nDevType == kSourceDevDynamic) {
        int nUnits = 0;
        pDeviceInfo->GetUnitCount(strDev.c_str(), kSourceUnitDynamic, nUnits);
        // The channel index alone does not name the unit, so the units are tried in order and the
        // first one holding that index wins. The break keeps its 0 from being overwritten by a
        // later unit's failure.
        for (int u = 0; u < nUnits; ++u) {
            if (pDeviceInfo->GetUnitChannelCount(strDev.c_str(), kSourceUnitDynamic, u) <= 0)
                continue;
            ChannelInfo channel;
            const std::string strId = SourceChannelId(strDev, kSourceUnitDynamic, u, nChannelIndex);
            nResult =
                FoundChannel(pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel), channel, nChannelIndex);
            if (nResult == 0) {
                strName = channel.m_strName;
                break;
            }
        }
    } else if (device.m_nDevType == kSourceDevDoor) {
        ChannelInfo channel;
        const std::string strId = SourceChannelId(strDev, kSourceUnitDoor, 0, nChannelIndex);
        nResult =
            FoundChannel(pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel), channel, nChannelIndex);
        strName = channel.m_strName;
    } else {
        EncChannelInfo channel;
        const std::string strId = SourceChannelId(strDev, kSourceUnitEncoder, 0, nChannelIndex);
        nResult = FoundChannel(pDeviceInfo->GetChannelInfo(strId.c_str(), channel), channel, nChannelIndex);
        strName = channel.m_strName;
    }
    // The name is written only after this check, so the caller's text survives a failed lookup.
    if (nResult != 0)
        return nResult;
    *pFullName = MakeAlarmSourceName(device.m_strName, strName, bAvoidDoubling);
    return 0;
}

}  // namespace GXM
