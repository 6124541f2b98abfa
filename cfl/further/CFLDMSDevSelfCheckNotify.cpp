#include "cfl/further/CFLDMSDevSelfCheckNotify.h"

#include <cstring>
#include <memory>

#include "cfl/UrlHelper.h"

int32_t CFLDMSDevSelfCheckNotifyRequest::BuildBody()
{
    wbl::Json::StreamWriterBuilder builder;
    std::string json = wbl::Json::writeString(builder, m_devInfo);
    // The reader cuts pairs at "&" and splits them at "=": the JSON, though
    // the last pair, may hold neither.
    if (json.find_first_of("&=") != std::string::npos)
        return -1;
    UrlHelper url;
    if (url.SetString("deviceId", m_szDeviceId) < 0)
        return -1;
    std::string pairs = url.GetOutputDStr().c_str();
    m_strBody = pairs + "devinfo=" + json;
    return 0;
}

int32_t CFLDMSDevSelfCheckNotifyRequest::ParseBody()
{
    std::string body(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0));
    UrlHelper url;
    url.Parse(body.c_str());
    url.GetString("deviceId", m_szDeviceId, sizeof(m_szDeviceId));
    std::string json = url.GetStdString("devinfo");
    wbl::Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(json.data(), json.data() + json.size(), &m_devInfo, &errors) ? 0 : -1;
}

const CFLPacketDescriptor CFLDMSDevSelfCheckNotifyDescriptor =
    CFLDescribe<CFLDMSDevSelfCheckNotifyRequest, CFLDMSDevSelfCheckNotifyResponse>();
