#include "cfl/further/CFLCUGetEncodePlan.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kGetEncodePlanFields[] = {
    CFL_URL_FIELD(CFLCUGetEncodePlanRequest, "_devId", m_szDevId),
    CFL_URL_FIELD(CFLCUGetEncodePlanRequest, "_channel", m_nChannel),
    CFL_URL_FIELD(CFLCUGetEncodePlanRequest, "_expectTime", m_nExpectTime),
    CFL_URL_FIELD(CFLCUGetEncodePlanRequest, "_capacity", m_nCapacity),
};

}  // namespace

const CFLUrlForm CFLCUGetEncodePlanRequest::kForm = CFLMakeUrlForm(kGetEncodePlanFields, 4224, 4224);

int32_t CFLCUGetEncodePlanResponse::Encode()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("EncodeInfo");
        doc.AddNode("Encodes");
        doc.SetAttrInt("count", static_cast<int32_t>(m_encodeTypes.size()));
        for (const std::string& type : m_encodeTypes) {
            doc.AddNode("Encode");
            doc.SetAttr("type", type.c_str());
            doc.LeaveNode();
        }
        doc.LeaveNode();
        doc.AddNode("CommEncode");
        doc.SetAttr("encode", m_strCommEncode.c_str());
        doc.LeaveNode();
        doc.AddNode("BitRate");
        doc.SetAttrInt("bit", static_cast<int32_t>(m_nBitRate));
        doc.LeaveNode();
        doc.AddNode("DevId");
        doc.SetAttr("id", CFLFieldText(m_szDevId).c_str());
        doc.LeaveNode();
        doc.SaveString(text);
    } catch (const std::string&) {
        return -1;
    }
    if (text.size() >= sizeof(m_body))
        return -1;  // never sent cut
    memcpy(m_body, text.c_str(), text.size() + 1);
    m_nBodyLength = static_cast<int32_t>(text.size());
    m_nContentLength = m_nBodyLength;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLCUGetEncodePlanResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string copy(m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        doc.EnterNode("EncodeInfo");
        doc.EnterNode("Encodes");
        if (static_cast<int32_t>(doc.GetAttrUInt("count")) > 0) {
            doc.EnterNode("Encode");
            do {
                m_encodeTypes.push_back(doc.GetAttr("type"));
            } while (doc.NextNode("Encode"));
            doc.LeaveNode();
        }
        doc.LeaveNode();
        doc.EnterNode("CommEncode");
        m_strCommEncode = doc.GetAttr("encode");
        doc.LeaveNode();
        doc.EnterNode("BitRate");
        m_nBitRate = doc.GetAttrUInt("bit");
        doc.LeaveNode();
        doc.EnterNode("DevId");
        std::string id = doc.GetAttr("id");
        CFLCopyText(m_szDevId, id.c_str(), id.size());
    } catch (const std::string&) {
        return -1;
    }
    return result;
}

const CFLPacketDescriptor CFLCUGetEncodePlanDescriptor =
    CFLDescribe<CFLCUGetEncodePlanRequest, CFLCUGetEncodePlanResponse>();
