#include "cfl/further/CFLCUGetTVWallConfig.h"

#include <string>

#include "cfl/UrlHelper.h"

int32_t CFLCUGetTVWallConfigRequest::BuildBody()
{
    size_t length = strnlen(m_szStrMsg1, sizeof(m_szStrMsg1));
    if (!CFLIsSafeUrlValue(m_szStrMsg1, length))
        return -1;
    // The pair is formed in a 1024-byte scratch buffer, which holds at most
    // 1014 bytes of text with its "strmsg1=" and "&"; a longer text would be
    // sent cut and run into the next pair, so it is refused instead.
    if (length > kMaxStrMsg1Sent)
        return -1;
    std::string leading = "parm1=" + std::to_string(m_nParm1) + "&strmsg1=";
    leading.append(m_szStrMsg1, length);
    leading += '&';
    return CFLPayloadBody::BuildBody(leading);
}

int32_t CFLCUGetTVWallConfigRequest::ParseBody(int32_t length, const char* text)
{
    return ParsePieces(text, length, 4,
                       [this](const char* key, size_t keyLength, const char* value, size_t size) {
                           if (CFLKeyIs(key, keyLength, "parm1"))
                               m_nParm1 = CFLPairNumber(value, size, kNumberLimit);
                           else if (CFLKeyIs(key, keyLength, "strmsg1"))
                               CFLCopyText(m_szStrMsg1, value, size);
                       });
}

namespace {

const CFLXmlField kTVWallConfigXml[] = {
    CFL_XML_FIELD(CFLCUGetTVWallConfigResponse, "parm1", m_nParm1),
    CFL_XML_FIELD_F(CFLCUGetTVWallConfigResponse, "strmsg1", m_szStrMsg1, CFL_XML_REQUIRED),
};

}  // namespace

const CFLXmlForm CFLCUGetTVWallConfigResponse::kForm = CFLMakeXmlForm(kTVWallConfigXml);

const CFLPacketDescriptor CFLCUGetTVWallConfigDescriptor =
    CFLDescribe<CFLCUGetTVWallConfigRequest, CFLCUGetTVWallConfigResponse>();
