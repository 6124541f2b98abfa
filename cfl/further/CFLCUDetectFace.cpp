#include "cfl/further/CFLCUDetectFace.h"

#include <cstring>

#include "cfl/CFLBase64.h"

struct CFLDetectFaceFields {
    static int32_t WritePicture(const void* object, std::string& value)
    {
        const auto* request = static_cast<const CFLCUDetectFaceRequest*>(object);
        if (!request->m_data.empty())
            value.assign(request->m_data.data(), strnlen(request->m_data.data(), request->m_data.size() - 1));
        return 0;
    }
    static void ReadPictureLength(void* object, const char* value, size_t length)
    {
        std::string text(value, length);
        static_cast<CFLCUDetectFaceRequest*>(object)->m_nParsedPicDataLen = wbl::DStr::atoul(text.c_str());
    }
    static void ReadPicture(void* object, const char* value, size_t length)
    {
        static_cast<CFLCUDetectFaceRequest*>(object)->m_strParsedPicData.assign(value, length);
    }
};

namespace {

using DetectFace = CFLCUDetectFaceRequest;

const CFLUrlField kDetectFaceWrite[] = {
    CFL_URL_FIELD(DetectFace, "_devId", m_szDevId),
    CFL_URL_FIELD(DetectFace, "_picHeight", m_nPicHeight),
    CFL_URL_FIELD(DetectFace, "_picWidth", m_nPicWidth),
    CFL_URL_FIELD(DetectFace, "picDataLen", m_nPicDataLen),
    CFL_URL_CUSTOM("picData", CFLDetectFaceFields::WritePicture, nullptr, CFL_URL_WHOLE | CFL_URL_RAW),
};

const CFLUrlField kDetectFaceRead[] = {
    CFL_URL_FIELD(DetectFace, "_devId", m_szDevId),
    CFL_URL_FIELD(DetectFace, "_picHeight", m_nPicHeight),
    CFL_URL_FIELD(DetectFace, "_picWidth", m_nPicWidth),
    CFL_URL_CUSTOM("picDataLen", nullptr, CFLDetectFaceFields::ReadPictureLength, 0u),
    CFL_URL_CUSTOM("picData", nullptr, CFLDetectFaceFields::ReadPicture, CFL_URL_WHOLE | CFL_URL_RAW),
};

const CFLUrlField kDetectFaceAnswer[] = {
    CFL_URL_FIELD(CFLCUDetectFaceResponse, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUDetectFaceResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUDetectFaceResponse>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUDetectFaceRequest::kWriteForm = CFLMakeUrlForm(kDetectFaceWrite, 1024, 1024);
const CFLUrlForm CFLCUDetectFaceRequest::kReadForm = CFLMakeUrlForm(kDetectFaceRead, 1024, 1024);
const CFLUrlForm CFLCUDetectFaceResponse::kBodyForm = CFLMakeUrlForm(kDetectFaceAnswer, 1024, 1024);

void CFLCUDetectFaceRequest::SetData(const void* bytes, uint32_t length)
{
    m_data.clear();
    m_nDataLength = 0;
    m_nPicDataLen = 0;
    if (!bytes || length == 0)
        return;
    std::string text = CFLBase64Encode(bytes, length);
    m_data.assign(text.begin(), text.end());
    m_data.push_back('\0');
    m_nPicDataLen = static_cast<uint32_t>(text.size());
    m_nDataLength = m_nPicDataLen;
}

int32_t CFLCUDetectFaceRequest::BuildBody()
{
    if (m_nPicDataLen != 0 && m_data.empty())
        return -1;
    std::string text;
    if (CFLUrlFormAppend(kWriteForm, this, text) < 0)
        return -1;
    m_nBuiltLength = static_cast<int32_t>(text.size());
    m_built.assign(text.c_str(), text.c_str() + text.size() + 1);
    return 0;
}

int32_t CFLCUDetectFaceRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    m_nParsedPicDataLen = 0;
    m_strParsedPicData.clear();
    m_data.clear();
    m_nDataLength = 0;
    CFLUrlFormReadLeading(kReadForm, this, text, static_cast<size_t>(length), 5);
    std::string picture;
    picture.swap(m_strParsedPicData);
    // The scratch text ends at a zero byte, as the peers copy it.
    picture.resize(strnlen(picture.c_str(), picture.size()));
    if (m_nParsedPicDataLen != 0 && !picture.empty()) {
        m_data.assign(static_cast<size_t>(length) + 1, '\0');
        int32_t decoded = CFLBase64Decode(picture.data(), picture.size(),
                                          reinterpret_cast<unsigned char*>(m_data.data()), m_data.size() - 1);
        m_nDataLength = decoded > 0 ? static_cast<uint32_t>(decoded) : 0;
    }
    return 0;
}

const CFLPacketDescriptor CFLCUDetectFaceDescriptor =
    CFLDescribe<CFLCUDetectFaceRequest, CFLCUDetectFaceResponse>();
