#include "gui/modules/emap/EmapPageText.h"

#include "wbl/doc/Json.h"

#include <memory>
#include <sstream>

namespace GXM {
namespace EmapPageText {

namespace {

bool ReadArray(const QString& strJson, wbl::Json::Value& array)
{
    const std::string text = strJson.toStdString();
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    wbl::Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject())
        return false;
    array = root["array"];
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

template <class Fill>
bool ReadElements(const QString& strJson, Fill fill)
{
    wbl::Json::Value array;
    if (!ReadArray(strJson, array))
        return false;
    const int n = std::min<int>(int(array.size()), kMaxElements);
    for (int i = 0; i < n; ++i)
        if (array[i].isObject())
            fill(array[i]);
    return true;
}

std::string Write(const wbl::Json::Value& value)
{
    wbl::Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    const std::string text = wbl::Json::writeString(builder, value);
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

std::string StateMessage(const std::vector<EMapDevState>& items)
{
    wbl::Json::Value root(wbl::Json::objectValue);
    wbl::Json::Value& array = root["array"] = wbl::Json::Value(wbl::Json::arrayValue);
    for (const EMapDevState& s : items) {
        wbl::Json::Value item(wbl::Json::objectValue);
        item["devId"] = s.strId;
        item["type"] = s.nType;
        item["state"] = s.nState;
        array.append(item);
    }
    return Write(root);
}

std::string AlarmMessage(const EMapAlarmInfo& alarm)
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
    return Write(root);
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

}  // namespace EmapPageText
}  // namespace GXM
