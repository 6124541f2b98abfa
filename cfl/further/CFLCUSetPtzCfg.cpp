#include "cfl/further/CFLCUSetPtzCfg.h"

#include <sstream>

#include "wbl/doc/pugi.h"

int32_t CFLCUSetPtzCfgRequest::Encode()
{
    BuildRequestURI();
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLCUSetPtzCfgRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
}

int32_t CFLCUSetPtzCfgRequest::ToXml()
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    wbl::pugi::xml_node root = doc.append_child("PtzCfgInfo");
    root.append_child("devCode").text().set(m_strDevCode.c_str());
    root.append_child("channelNo").text().set(m_nChannelNo);
    root.append_child("cfg").text().set(m_strCfg.c_str());
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    m_strXml = out.str();
    return 0;
}

int32_t CFLCUSetPtzCfgRequest::FromXml(const char* text)
{
    if (!text)
        return -1;
    wbl::pugi::xml_document doc;
    if (!doc.load_string(text))
        return -1;
    wbl::pugi::xml_node root = doc.child("PtzCfgInfo");
    if (!root)
        return 0;
    m_strDevCode = root.child("devCode").text().as_string();
    m_nChannelNo = root.child("channelNo").text().as_int(0);
    m_strCfg = root.child("cfg").text().as_string();
    return 0;
}

const CFLPacketDescriptor CFLCUSetPtzCfgDescriptor =
    CFLDescribe<CFLCUSetPtzCfgRequest, CFLCUSetPtzCfgResponse>();
