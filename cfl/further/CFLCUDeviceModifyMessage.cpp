#include "cfl/further/CFLCUDeviceModifyMessage.h"

#include <tinyxml.h>

#include <cstddef>
#include <cstring>

#include "cfl/CFLBodyText.h"
#include "wbl/doc/DTinyXml.h"
#include "wbl/str/DStr.h"

namespace {

enum class AttrKind : uint8_t { Text, Int, UInt };

struct Attr {
    const char* name;
    AttrKind kind;
    size_t offset;
    size_t width;
};

#define CFL_DEV_TEXT(S, f)                               \
    Attr                                                 \
    {                                                    \
#f, AttrKind::Text, offsetof(S, f), sizeof(S::f) \
    }
#define CFL_DEV_INT(S, f)                               \
    Attr                                                \
    {                                                   \
#f, AttrKind::Int, offsetof(S, f), sizeof(S::f) \
    }
#define CFL_DEV_UINT(S, f)                               \
    Attr                                                 \
    {                                                    \
#f, AttrKind::UInt, offsetof(S, f), sizeof(S::f) \
    }

// The order the writer puts them in.
const Attr kDeviceAttrs[] = {
    CFL_DEV_TEXT(CFLModifiedDevice, id),          CFL_DEV_TEXT(CFLModifiedDevice, name),
    CFL_DEV_TEXT(CFLModifiedDevice, desc),        CFL_DEV_TEXT(CFLModifiedDevice, manufac),
    CFL_DEV_TEXT(CFLModifiedDevice, username),    CFL_DEV_TEXT(CFLModifiedDevice, password),
    CFL_DEV_TEXT(CFLModifiedDevice, ip),          CFL_DEV_INT(CFLModifiedDevice, port),
    CFL_DEV_INT(CFLModifiedDevice, type),         CFL_DEV_TEXT(CFLModifiedDevice, model),
    CFL_DEV_INT(CFLModifiedDevice, channels),     CFL_DEV_INT(CFLModifiedDevice, alarms),
    CFL_DEV_UINT(CFLModifiedDevice, devDBId),     CFL_DEV_INT(CFLModifiedDevice, status),
    CFL_DEV_TEXT(CFLModifiedDevice, orgCoding),   CFL_DEV_INT(CFLModifiedDevice, loginType),
    CFL_DEV_TEXT(CFLModifiedDevice, phyIp),       CFL_DEV_INT(CFLModifiedDevice, phyPort),
    CFL_DEV_TEXT(CFLModifiedDevice, regId),       CFL_DEV_UINT(CFLModifiedDevice, serverId),
    CFL_DEV_INT(CFLModifiedDevice, assistStream), CFL_DEV_TEXT(CFLModifiedDevice, encode),
};

const Attr kChannelAttrs[] = {
    CFL_DEV_UINT(CFLModifiedChannel, dbid),        CFL_DEV_TEXT(CFLModifiedChannel, channelid),
    CFL_DEV_TEXT(CFLModifiedChannel, title),       CFL_DEV_INT(CFLModifiedChannel, type),
    CFL_DEV_INT(CFLModifiedChannel, channelno),    CFL_DEV_TEXT(CFLModifiedChannel, devId),
    CFL_DEV_INT(CFLModifiedChannel, domainid),     CFL_DEV_TEXT(CFLModifiedChannel, description),
    CFL_DEV_TEXT(CFLModifiedChannel, mcddeviceid), CFL_DEV_INT(CFLModifiedChannel, status),
    CFL_DEV_TEXT(CFLModifiedChannel, gps),         CFL_DEV_TEXT(CFLModifiedChannel, attr),
    CFL_DEV_INT(CFLModifiedChannel, isuse),        CFL_DEV_TEXT(CFLModifiedChannel, sonattr),
    CFL_DEV_INT(CFLModifiedChannel, op),
};

#undef CFL_DEV_TEXT
#undef CFL_DEV_INT
#undef CFL_DEV_UINT

template <size_t N>
void WriteAttrs(TiXmlElement* element, const void* record, const Attr (&attrs)[N])
{
    const char* base = static_cast<const char*>(record);
    for (const Attr& a : attrs) {
        const char* at = base + a.offset;
        if (a.kind == AttrKind::Text) {
            element->SetAttribute(a.name, std::string(at, strnlen(at, a.width)).c_str());
        } else {
            char number[32];
            if (a.kind == AttrKind::Int)
                snprintf(number, sizeof(number), "%d", *reinterpret_cast<const int32_t*>(at));
            else
                snprintf(number, sizeof(number), "%u", *reinterpret_cast<const uint32_t*>(at));
            element->SetAttribute(a.name, number);
        }
    }
}

// Present attributes only; numbers read as signed decimals.
template <size_t N>
void ReadAttrs(const TiXmlElement* element, void* record, const Attr (&attrs)[N])
{
    char* base = static_cast<char*>(record);
    for (const Attr& a : attrs) {
        const char* value = element->Attribute(a.name);
        if (!value)
            continue;
        char* at = base + a.offset;
        if (a.kind == AttrKind::Text) {
            size_t n = strnlen(value, a.width - 1);
            memcpy(at, value, n);
            at[n] = '\0';
        } else {
            *reinterpret_cast<int32_t*>(at) = wbl::DStr::atoi(value);
        }
    }
}

}  // namespace

CFLCUDeviceModifyMessageRequest::~CFLCUDeviceModifyMessageRequest()
{
    if (m_pDevice)
        explicit_bzero(m_pDevice->password, sizeof(m_pDevice->password));
    explicit_bzero(m_strWritten.data(), m_strWritten.size());
    explicit_bzero(m_body, sizeof(m_body));
    explicit_bzero(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLCUDeviceModifyMessageRequest::BuildBody()
{
    if (!m_pDevice)
        return -1;
    TiXmlDocument doc;
    TiXmlElement* device = new TiXmlElement("device");
    doc.LinkEndChild(device);
    char op[32];
    snprintf(op, sizeof(op), "%d", m_nOp);
    device->SetAttribute("op", op);
    WriteAttrs(device, m_pDevice.get(), kDeviceAttrs);
    for (const auto& entry : m_channels) {
        TiXmlElement* channel = new TiXmlElement("channel");
        WriteAttrs(channel, &entry.second, kChannelAttrs);
        device->LinkEndChild(channel);
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    explicit_bzero(m_strWritten.data(), m_strWritten.size());
    m_strWritten = std::string("xml=") + printer.CStr();
    return 0;
}

int32_t CFLCUDeviceModifyMessageRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -2;
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    size_t key = copy.find("xml=");
    if (key == std::string::npos)
        return -2;
    TiXmlDocument doc;
    wbl::DTinyXml::Parse(doc, copy.c_str() + key + 4, copy.size() - key - 4);
    const TiXmlElement* device = doc.FirstChildElement();
    if (!device)
        return -2;
    m_pDevice.reset(new CFLModifiedDevice());
    if (const char* op = device->Attribute("op"))
        m_nOp = wbl::DStr::atoi(op);
    ReadAttrs(device, m_pDevice.get(), kDeviceAttrs);
    // One record for all channels: an attribute a channel lacks keeps the
    // value of the channel before it, as the peers read it.
    CFLModifiedChannel channel;
    for (const TiXmlElement* e = device->FirstChildElement("channel"); e;
         e = e->NextSiblingElement("channel")) {
        ReadAttrs(e, &channel, kChannelAttrs);
        m_channels[channel.channelno] = channel;
    }
    explicit_bzero(copy.data(), copy.size());
    return 0;
}

const CFLPacketDescriptor CFLCUDeviceModifyMessageDescriptor =
    CFLDescribe<CFLCUDeviceModifyMessageRequest, CFLCUDeviceModifyMessageResponse>();
