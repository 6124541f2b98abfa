#include "cfl/client/CFLCUQueryPointEx.h"

#include <cstring>
#include <string>

#include "cfl/CFLJsonBody.h"
#include "wbl/doc/Json.h"

namespace {

const CFLUrlField kQueryPointExFields[] = {
    CFL_URL_FIELD(CFLCUQueryPointExRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUQueryPointExRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryPointExRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUQueryPointExRequest, "devid", m_szDevId),
};

// A number member as a 32-bit value (its low bits); anything else is 0.
int32_t PointNumber(const wbl::Json::Value& value)
{
    if (value.isInt())
        return value.asInt();
    if (value.isUInt())
        return static_cast<int32_t>(value.asUInt());
    if (value.isInt64())
        return static_cast<int32_t>(static_cast<uint32_t>(value.asInt64()));
    if (value.isUInt64())
        return static_cast<int32_t>(static_cast<uint32_t>(value.asUInt64()));
    if (value.isDouble()) {
        double number = value.asDouble();
        if (number > -2147483649.0 && number < 2147483648.0)
            return static_cast<int32_t>(number);
    }
    return 0;
}

// The member of an object, or null for anything else.
const wbl::Json::Value& PointMember(const wbl::Json::Value& value, const char* name)
{
    static const wbl::Json::Value kNull;
    if (!value.isObject())
        return kNull;
    const wbl::Json::Value* member = value.find(name, name + strlen(name));
    return member ? *member : kNull;
}

}  // namespace

const CFLUrlForm CFLCUQueryPointExRequest::kForm = CFLMakeUrlForm(kQueryPointExFields);

int32_t CFLCUQueryPointExResponse::Encode()
{
    if (m_nCount > kMaxPoints)
        return -1;
    wbl::Json::Value list;  // null without points
    for (uint32_t i = 0; i < m_nCount; ++i) {
        const CFLQueryPointRecord& record = m_records[i];
        wbl::Json::Value point(wbl::Json::objectValue);
        point["Code"] = static_cast<int32_t>(record.m_nCode);
        point["Name"] = std::string(record.m_szName, strnlen(record.m_szName, sizeof(record.m_szName)));
        point["WatchPoint"] = record.m_nWatchPoint;
        point["LeisureTime"] = record.m_nLeisureTime;
        point["Enable"] = record.m_nEnable;
        list.append(point);
    }
    wbl::Json::Value root(wbl::Json::objectValue);
    root["params"]["QueryPointList"] = list;
    wbl::Json::StyledWriter writer;
    std::string text = writer.write(root);
    if (text.size() >= static_cast<size_t>(HTTPCommon::kBodySize))
        return -1;
    memcpy(m_body, text.c_str(), text.size() + 1);
    m_nBodyLength = static_cast<int32_t>(text.size());
    m_nContentLength = static_cast<int32_t>(text.size());
    m_nContentType = HTTP_CONTENT_JSON;
    return SerializeMessage();
}

int32_t CFLCUQueryPointExResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    wbl::Json::Value root;
    if (CFLDecodeJsonBody(root, m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)), 0, 0, 0) < 0)
        return -1;
    const wbl::Json::Value& list = PointMember(PointMember(root, "params"), "QueryPointList");
    uint32_t count = 0;
    if (list.isArray()) {
        for (wbl::Json::ArrayIndex i = 0; i < list.size() && count < kMaxPoints; ++i, ++count) {
            const wbl::Json::Value& point = list[i];
            CFLQueryPointRecord& record = m_records[count];
            record = CFLQueryPointRecord();
            record.m_nCode = static_cast<uint8_t>(PointNumber(PointMember(point, "Code")));
            const wbl::Json::Value& name = PointMember(point, "Name");
            if (name.isString()) {
                const char* begin = nullptr;
                const char* end = nullptr;
                name.getString(&begin, &end);
                size_t n = static_cast<size_t>(end - begin);
                if (n > sizeof(record.m_szName) - 1)
                    n = sizeof(record.m_szName) - 1;
                memcpy(record.m_szName, begin, n);
                record.m_szName[n] = '\0';
            }
            record.m_nWatchPoint = PointNumber(PointMember(point, "WatchPoint"));
            record.m_nLeisureTime = PointNumber(PointMember(point, "LeisureTime"));
            record.m_nEnable = PointNumber(PointMember(point, "Enable"));
        }
    }
    m_nCount = static_cast<uint8_t>(count);
    return result;
}

const CFLPacketDescriptor CFLCUQueryPointExDescriptor =
    CFLDescribe<CFLCUQueryPointExRequest, CFLCUQueryPointExResponse>();
