#include "cfl/further/CFLAddPBNDeviceEx.h"

#include <cstdio>

#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

using PbnDevice = CFLAddPBNDeviceExRequset;

// A text array of the channels and the key it travels under.
struct PbnTextArray {
    const char* key;
    char* (*at)(PbnDevice&, int32_t);
    size_t width;
};

template <size_t N>
char* PbnSlot(char (&array)[PbnDevice::kMaxChannels][N], int32_t i)
{
    return array[i];
}

const PbnTextArray kPbnFirst[] = {
    {"chnlname", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szChnlName, i); }, 256},
    {"channelno", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szChannelNo, i); }, 64},
};

const PbnTextArray kPbnSecond[] = {
    {"direct", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szDirect, i); }, 32},
    {"laneNo", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szLaneNo, i); }, 32},
    {"flag1", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szFlag1, i); }, 32},
    {"flag2", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szFlag2, i); }, 32},
    {"bigmax", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szBigMax, i); }, 64},
    {"bigmin", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szBigMin, i); }, 64},
    {"smallmax", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szSmallMax, i); }, 64},
    {"smallmin", [](PbnDevice& d, int32_t i) { return PbnSlot(d.m_szSmallMin, i); }, 64},
};

struct PbnNumber {
    const char* key;
    int32_t PbnDevice::*field;
};

const PbnNumber kPbnTail[] = {
    {"model", &PbnDevice::m_nModel},
    {"provider", &PbnDevice::m_nProvider},
    {"channelnum", &PbnDevice::m_nChannelNum},
    {"minSpeed", &PbnDevice::m_nMinSpeed},
    {"maxSpeed", &PbnDevice::m_nMaxSpeed},
    {"bigminSpeed", &PbnDevice::m_nBigMinSpeed},
    {"bigmaxSpeed", &PbnDevice::m_nBigMaxSpeed},
};

int32_t PbnChannels(const PbnDevice& device)
{
    if (device.m_nChannelNum <= 0)
        return 0;
    return device.m_nChannelNum > PbnDevice::kMaxChannels ? PbnDevice::kMaxChannels : device.m_nChannelNum;
}

std::string PbnKey(const char* name, int32_t index)
{
    char key[64];
    snprintf(key, sizeof(key), "%s_%d", name, index);
    return key;
}

}  // namespace

CFLAddPBNDeviceExRequset::~CFLAddPBNDeviceExRequset()
{
    wbl::DStr::wipe(m_szUserPsw, sizeof(m_szUserPsw));
    if (!m_strBody.empty())
        wbl::DStr::wipe(&m_strBody[0], m_strBody.size());
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLAddPBNDeviceExRequset::Encode()
{
    BuildRequestURI();
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLAddPBNDeviceExRequset::BuildBody()
{
    PbnDevice& self = *this;
    UrlHelper url;
    url.SetInt("port", m_nPort);
    url.SetInt("devtype", m_nDevType);
    url.SetString("id", m_szId);
    url.SetString("name", m_szName);
    url.SetString("username", m_szUserName);
    url.SetString("userpsw", m_szUserPsw);
    url.SetString("ip", m_szIp);
    int32_t channels = PbnChannels(*this);
    for (const PbnTextArray& array : kPbnFirst) {
        for (int32_t i = 0; i < channels; ++i)
            url.SetString(PbnKey(array.key, i).c_str(), array.at(self, i));
    }
    for (int32_t i = 0; i < channels; ++i)
        url.SetInt(PbnKey("bPause", i).c_str(), m_nPause[i]);
    for (const PbnTextArray& array : kPbnSecond) {
        for (int32_t i = 0; i < channels; ++i)
            url.SetString(PbnKey(array.key, i).c_str(), array.at(self, i));
    }
    for (int32_t i = 0; i < channels; ++i)
        url.SetFloat(PbnKey("chnHeight", i).c_str(), m_fChnHeight[i]);
    for (const PbnNumber& number : kPbnTail)
        url.SetInt(number.key, this->*number.field);
    char useless[sizeof(m_szUseless) + 1] = {};
    wbl::DStr::strcpy_x(useless, sizeof(useless), m_szUseless);
    url.SetString("useless", useless);
    url.SetString("sn", m_szSn);
    if (url.Refused())
        return -1;
    m_strBody = url.GetOutputDStr().c_str();
    return 0;
}

int32_t CFLAddPBNDeviceExRequset::ParseBody(const char* text)
{
    if (!text || !*text)
        return -1;
    PbnDevice& self = *this;
    UrlHelper url;
    url.Parse(text);
    m_nPort = url.GetInt("port");
    m_nDevType = url.GetInt("devtype");
    url.GetString("id", m_szId, sizeof(m_szId));
    url.GetString("name", m_szName, sizeof(m_szName));
    url.GetString("username", m_szUserName, sizeof(m_szUserName));
    url.GetString("userpsw", m_szUserPsw, sizeof(m_szUserPsw));
    url.GetString("ip", m_szIp, sizeof(m_szIp));
    for (const PbnNumber& number : kPbnTail)
        this->*number.field = url.GetInt(number.key);
    url.GetString("useless", m_szUseless, sizeof(m_szUseless));
    url.GetString("sn", m_szSn, sizeof(m_szSn));
    int32_t channels = PbnChannels(*this);
    for (const PbnTextArray& array : kPbnFirst) {
        for (int32_t i = 0; i < channels; ++i)
            url.GetString(PbnKey(array.key, i).c_str(), array.at(self, i), array.width);
    }
    for (const PbnTextArray& array : kPbnSecond) {
        for (int32_t i = 0; i < channels; ++i)
            url.GetString(PbnKey(array.key, i).c_str(), array.at(self, i), array.width);
    }
    for (int32_t i = 0; i < channels; ++i) {
        m_nPause[i] = url.GetInt(PbnKey("bPause", i).c_str());
        m_fChnHeight[i] = url.GetFloat(PbnKey("chnHeight", i).c_str());
    }
    return 0;
}

namespace {

const CFLXmlField kPbnDeviceXml[] = {
    CFL_XML_FIELD_F(CFLAddPBNDeviceExResponse, "session", m_nSession, CFL_XML_REQUIRED),
};

}  // namespace

const CFLXmlForm CFLAddPBNDeviceExResponse::kForm = CFLMakeXmlForm(kPbnDeviceXml);

const CFLPacketDescriptor CFLAddPBNDeviceExDescriptor =
    CFLDescribe<CFLAddPBNDeviceExRequset, CFLAddPBNDeviceExResponse>();
