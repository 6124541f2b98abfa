#include "gui/modules/emap/EmapPageText.h"

#include "wbl/doc/Json.h"

#include <cstdlib>
#include <memory>
#include <sstream>

namespace GXM {
namespace EmapPageText {

namespace {

bool ReadArray(const QString& strJson, wbl::Json::Value& array, wbl::Json::Value* pRoot = nullptr)
{
    const std::string text = strJson.toStdString();
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    wbl::Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject())
        return false;
    array = root["array"];
    if (pRoot)
        *pRoot = root;
    return array.isArray();
}

// Missing or of another type: 0 or empty, never an exception.
int IntOf(const wbl::Json::Value& item, const char* pszKey)
{
    const wbl::Json::Value& v = item[pszKey];
    return v.isInt() ? v.asInt() : 0;
}

QString TextOf(const wbl::Json::Value& item, const char* pszKey)
{
    const wbl::Json::Value& v = item[pszKey];
    return v.isString() ? QString::fromStdString(v.asString()) : QString();
}

int64_t Int64Of(const wbl::Json::Value& item, const char* pszKey)
{
    const wbl::Json::Value& v = item[pszKey];
    return v.isInt64() ? v.asInt64() : 0;
}

template <class Fill>
bool ReadElements(const QString& strJson, Fill fill, int nMax = kMaxElements,
                  wbl::Json::Value* pRoot = nullptr)
{
    wbl::Json::Value array;
    if (!ReadArray(strJson, array, pRoot))
        return false;
    const int n = std::min<int>(int(array.size()), nMax);
    for (int i = 0; i < n; ++i)
        if (array[i].isObject())
            fill(array[i]);
    return true;
}

std::string WriteAll(const wbl::Json::Value& value)
{
    wbl::Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    return wbl::Json::writeString(builder, value);
}

std::string Write(const wbl::Json::Value& value)
{
    const std::string text = WriteAll(value);
    return text.size() > kMaxText ? std::string() : text;
}

std::string Joined(const std::vector<std::string>& ids)
{
    std::string out;
    for (const std::string& id : ids)
        out += id + ",";
    return out;
}

}  // namespace

bool ParseOpenVideo(const QString& strJson, std::vector<EMapOpenVideo>& out)
{
    out.clear();
    return ReadElements(strJson, [&out](const wbl::Json::Value& item) {
        EMapOpenVideo v;
        v.strChannelId = TextOf(item, "channelId");
        v.nWindowId = IntOf(item, "windowID");
        v.nScreenX = IntOf(item, "screenX");
        v.nScreenY = IntOf(item, "screenY");
        v.nDialogFlag = IntOf(item, "dialogFlag");
        out.push_back(v);
    });
}

bool ParseCloseVideo(const QString& strJson, std::vector<EMapCloseVideo>& out)
{
    out.clear();
    return ReadElements(strJson, [&out](const wbl::Json::Value& item) {
        EMapCloseVideo v;
        v.strChannelId = TextOf(item, "channelId");
        v.nWindowId = IntOf(item, "windowID");
        v.nDialogFlag = IntOf(item, "dialogFlag");
        out.push_back(v);
    });
}

bool ParseStateAsks(const QString& strJson, std::vector<EMapStateAsk>& out)
{
    out.clear();
    return ReadElements(strJson, [&out](const wbl::Json::Value& item) {
        EMapStateAsk v;
        v.strId = TextOf(item, "devId");
        v.nType = IntOf(item, "type");
        out.push_back(v);
    });
}

bool ParseRunPreTask(const QString& strJson, std::vector<EMapRunPreTask>& out)
{
    out.clear();
    return ReadElements(strJson, [&out](const wbl::Json::Value& item) {
        out.push_back({TextOf(item, "channelId"), IntOf(item, "prePoint"), TextOf(item, "prePointName")});
    });
}

bool ParseDoorCtrl(const QString& strJson, std::vector<DoorCtrlMsg>& out)
{
    out.clear();
    return ReadElements(strJson, [&out](const wbl::Json::Value& item) {
        out.push_back(
            {TextOf(item, "devId"), IntOf(item, "cmdType"), Int64Of(item, "start"), Int64Of(item, "end")});
    });
}

bool ParseAlarmHost(const QString& strJson, std::vector<AlarmHostMsg>& out)
{
    out.clear();
    return ReadElements(strJson, [&out](const wbl::Json::Value& item) {
        out.push_back({TextOf(item, "devId"), IntOf(item, "type"), IntOf(item, "cmdType"),
                       Int64Of(item, "start"), Int64Of(item, "end")});
    });
}

bool ParseIdList(const QString& strJson, QStringList& out)
{
    out.clear();
    return ReadElements(strJson, [&out](const wbl::Json::Value& item) { out << TextOf(item, "channelId"); });
}

bool ParseBindTV(const QString& strJson, int& nOperateType, QStringList& out)
{
    out.clear();
    wbl::Json::Value root;
    if (!ReadElements(
            strJson, [&out](const wbl::Json::Value& item) { out << TextOf(item, "channelId"); }, kMaxElements,
            &root))
        return false;
    nOperateType = IntOf(root, "operateType");
    return true;
}

QNoDstDateTime ParsePageTime(const QString& strText)
{
    if (strText.size() != 19 || strText[4] != QLatin1Char('-') || strText[7] != QLatin1Char('-') ||
        strText[10] != QLatin1Char(' ') || strText[13] != QLatin1Char(':') || strText[16] != QLatin1Char(':'))
        return QNoDstDateTime();
    bool bOk = true;
    int anParts[6] = {};
    const int anAt[6] = {0, 5, 8, 11, 14, 17};
    const int anLen[6] = {4, 2, 2, 2, 2, 2};
    for (int i = 0; i < 6 && bOk; ++i)
        anParts[i] = strText.mid(anAt[i], anLen[i]).toInt(&bOk);
    const QDate date(anParts[0], anParts[1], anParts[2]);
    const QTime time(anParts[3], anParts[4], anParts[5]);
    if (!bOk || !date.isValid() || !time.isValid())
        return QNoDstDateTime();
    return QNoDstDateTime(date, time);
}

bool ParseOpenRecord(const QString& strJson, std::vector<EMapOpenRecord>& out)
{
    out.clear();
    return ReadElements(strJson, [&](const wbl::Json::Value& item) {
        EMapOpenRecord record;
        record.begin = ParsePageTime(TextOf(item, "beginTime"));
        record.end = ParsePageTime(TextOf(item, "endTime"));
        record.nSource = IntOf(item, "source");
        record.strChannelId = TextOf(item, "channelId");
        record.nAlarmType = IntOf(item, "alarmType");
        record.nScreenX = IntOf(item, "screenX");
        record.nScreenY = IntOf(item, "screenY");
        record.nStreamType = 0;
        out.push_back(record);
    });
}

bool ParseLockRecord(const QString& strJson, EMapOperatorLockRecord& out)
{
    out = EMapOperatorLockRecord();
    bool bFound = false;
    if (!ReadElements(
            strJson,
            [&](const wbl::Json::Value& item) {
                bFound = true;
                const QString strList = TextOf(item, "chanlList");
                if (!strList.isEmpty())
                    out.channels = strList.split(QLatin1Char(','));
                out.strBeginTime = TextOf(item, "beginTime");
                out.strEndTime = TextOf(item, "endTime");
                out.nRecSrcType = IntOf(item, "nRecSrcType");
                out.nOperatingType = IntOf(item, "nOperatingType");
                out.strReason = TextOf(item, "szReason");
            },
            1))
        return false;
    return bFound && !out.channels.isEmpty();
}

std::string StateMessage(const std::vector<EMapDevState>& items)
{
    // Written as the styled writer lays it out, without building a value tree
    // first: the page-ready burst writes thousands of these.
    if (items.empty())
        return "{\n\t\"array\" : []\n}";
    std::string out = "{\n\t\"array\" : \n\t[";
    for (size_t i = 0; i < items.size(); ++i) {
        const EMapDevState& s = items[i];
        out += "\n\t\t{\n\t\t\t\"devId\" : ";
        out += wbl::Json::valueToQuotedString(s.strId.c_str());
        out += ",\n\t\t\t\"state\" : ";
        out += std::to_string(s.nState);
        out += ",\n\t\t\t\"type\" : ";
        out += std::to_string(s.nType);
        out += i + 1 < items.size() ? "\n\t\t}," : "\n\t\t}";
        if (out.size() > kMaxText)
            return std::string();
    }
    out += "\n\t]\n}";
    return out.size() > kMaxText ? std::string() : out;
}

std::string NullStateMessage()
{
    return "{\n\t\"array\" : null\n}";
}

std::string AlarmMessage(const EMapAlarmInfo& alarm, size_t* pLength)
{
    wbl::Json::Value item(wbl::Json::objectValue);
    item["alarmId"] = alarm.strAlarmId;
    item["alarmState"] = alarm.nAlarmState;
    if (!alarm.bShort) {
        item["alarmName"] = alarm.strAlarmName;
        item["alarmType"] = alarm.nAlarmType;
        item["alarmTime"] = alarm.strAlarmTime;
        item["alarmLevel"] = alarm.nAlarmLevel;
        item["linkCameras"] = Joined(alarm.linkCameras);
        item["linkAlarmOuts"] = Joined(alarm.linkAlarmOuts);
    }
    wbl::Json::Value root(wbl::Json::objectValue);
    root["array"].append(item);
    const std::string text = WriteAll(root);
    if (pLength)
        *pLength = text.size();
    return text.size() > kMaxText ? std::string() : text;
}

std::string GpsMessage(const EMapGpsInfo& gps)
{
    wbl::Json::Value item(wbl::Json::objectValue);
    item["title"] = gps.strTitle;
    item["devId"] = gps.strDevId;
    item["devType"] = gps.nDevType;
    item["channelAmount"] = gps.nChannelAmount;
    item["mapX"] = gps.dMapX;
    item["mapY"] = gps.dMapY;
    item["speed"] = gps.dSpeed;
    item["angle"] = gps.dAngle;
    item["height"] = gps.dHeight;
    item["dateTime"] = gps.strDateTime;
    wbl::Json::Value root(wbl::Json::objectValue);
    root["array"].append(item);
    return Write(root);
}

std::string DevInfoChangeMessage(const std::string& strDevId, int nDevType, int nMethod)
{
    wbl::Json::Value item(wbl::Json::objectValue);
    item["devId"] = strDevId;
    item["devType"] = nDevType;
    item["method"] = nMethod;
    wbl::Json::Value root(wbl::Json::objectValue);
    root["array"].append(item);
    return Write(root);
}

std::string TVWallListMessage(const std::vector<std::pair<int, std::string>>& walls)
{
    wbl::Json::Value root(wbl::Json::objectValue);
    root["array"] = wbl::Json::Value(wbl::Json::arrayValue);
    for (const auto& wall : walls) {
        wbl::Json::Value item(wbl::Json::objectValue);
        item["id"] = wall.first;
        item["name"] = wall.second;
        root["array"].append(item);
    }
    return WriteAll(root);
}

std::string ChannelLocateMessage(const std::string& strChannelId)
{
    wbl::Json::Value item(wbl::Json::objectValue);
    item["channelId"] = strChannelId;
    wbl::Json::Value root(wbl::Json::objectValue);
    root["array"].append(item);
    return Write(root);
}

bool ParseGpsValues(const std::string& strText, EMapGpsInfo& gps)
{
    // The keys as the devices write them, the latitude's spelling included.
    const std::pair<const char*, double*> keys[] = {{"longitude(", &gps.dMapX},
                                                    {"latidude(", &gps.dMapY},
                                                    {"speed(", &gps.dSpeed},
                                                    {"angle(", &gps.dAngle},
                                                    {"height(", &gps.dHeight}};
    double values[5] = {};
    for (size_t i = 0; i < 5; ++i) {
        const std::string key = keys[i].first;
        const size_t at = strText.find(key);
        if (at == std::string::npos)
            return false;
        const size_t from = at + key.size();
        const size_t to = strText.find(')', from);
        if (to == std::string::npos || to == from)
            return false;
        values[i] = std::strtod(strText.substr(from, std::min<size_t>(to - from, 20)).c_str(), nullptr);
    }
    for (size_t i = 0; i < 5; ++i)
        *keys[i].second = values[i];
    return true;
}

std::string LogoutMessage(const std::string& strName, const std::string& strPass)
{
    wbl::Json::Value root(wbl::Json::objectValue);
    root["loginName"] = strName;
    root["loginPass"] = strPass;
    return Write(root);
}

QString PageCall(const QString& strFunction, const QString& strText)
{
    QString strEscaped;
    strEscaped.reserve(strText.size() + 16);
    for (const QChar c : strText) {
        switch (c.unicode()) {
            case '\\':
                strEscaped += QLatin1String("\\\\");
                break;
            case '\'':
                strEscaped += QLatin1String("\\'");
                break;
            case '\n':
                break;
            case '\r':
                strEscaped += QLatin1String("\\r");
                break;
            case 0x2028:
                strEscaped += QLatin1String("\\u2028");
                break;
            case 0x2029:
                strEscaped += QLatin1String("\\u2029");
                break;
            default:
                strEscaped += c;
        }
    }
    return strFunction + QLatin1String("('") + strEscaped + QLatin1String("')");
}

void PageCallBatch::Add(const QString& strFunction, const std::string& strText)
{
    m_strScript += QLatin1String("try{") + PageCall(strFunction, QString::fromStdString(strText)) +
                   QLatin1String("}catch(e){}\n");
    if (++m_nCalls == kCallsPerScript)
        Flush();
}

int PageCallBatch::Flush()
{
    if (m_nCalls > 0 && m_run) {
        m_run(m_strScript);
        ++m_nScripts;
    }
    m_strScript.clear();
    m_nCalls = 0;
    return m_nScripts;
}

}  // namespace EmapPageText
}  // namespace GXM
