#include "cfl/client/CFLCUStartPlayBack.h"

#include <cstring>
#include <string>

#include "cfl/UrlHelper.h"

namespace {

const CFLUrlField kStartPlayBackFields[] = {
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "ssId", m_nSsId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "nvrId", m_szNvrId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "playbackMode", m_nPlaybackMode),
};

}  // namespace

// No pair is cut: the helper's text grows as needed.
const CFLUrlForm CFLCUStartPlayBackRequest::kForm = CFLMakeUrlForm(kStartPlayBackFields, 0);

int32_t CFLCUStartPlayBackRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string text(m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    UrlHelper helper;
    helper.Parse(text.c_str());
    helper.GetString("filename", m_szFileName, sizeof(m_szFileName));
    helper.GetString("cameraid", m_szCameraId, sizeof(m_szCameraId));
    helper.GetString("diskid", m_szDiskId, sizeof(m_szDiskId));
    helper.GetString("nvrId", m_szNvrId, sizeof(m_szNvrId));
    m_nId = helper.GetUInt("id");
    m_nSource = static_cast<uint8_t>(helper.GetUInt("source"));
    m_nSsId = helper.GetUInt("ssId");
    m_nHandle = helper.GetUInt("handle");
    m_nPlaybackMode = helper.GetUInt("playbackMode");
    return result;
}

const CFLPacketDescriptor CFLCUStartPlayBackDescriptor =
    CFLDescribe<CFLCUStartPlayBackRequest, CFLCUStartPlayBackResponse>();
