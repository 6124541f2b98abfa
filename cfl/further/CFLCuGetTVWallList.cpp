#include "cfl/further/CFLCuGetTVWallList.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "wbl/doc/pugi.h"

int32_t CFLCuGetTVWallListResponse::BuildBody()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("TVWallList");
        for (const TVWallInfo& wall : m_list) {
            doc.AddNode("TVWallInfo");
            doc.SetAttrUInt("dbid", wall.dbid);
            doc.SetAttr("name", CFLFieldText(wall.name).c_str());
            doc.SetAttr("orgCode", CFLFieldText(wall.orgCode).c_str());
            doc.SetAttrInt("stat", wall.stat);
            doc.SetAttrInt("right", wall.right);
            doc.SetAttrInt("version", wall.version);
            doc.LeaveNode();
        }
        doc.LeaveNode();
        doc.SaveString(text);
    } catch (const std::string&) {
        return -1;
    }
    m_pListText.reset(new char[text.size() + 1]);
    memcpy(m_pListText.get(), text.c_str(), text.size() + 1);
    m_nListTextLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLCuGetTVWallListResponse::ParseBody(const char* text, int32_t length)
{
    if (!text || length <= 0)
        return -1;
    wbl::pugi::xml_document doc;
    doc.load_buffer(text, strnlen(text, static_cast<size_t>(length)));
    for (wbl::pugi::xml_node node : doc.child("TVWallList").children("TVWallInfo")) {
        TVWallInfo wall;
        wall.dbid = node.attribute("dbid").as_uint();
        std::string name = node.attribute("name").value();
        CFLCopyText(wall.name, name.c_str(), name.size());
        std::string code = node.attribute("orgCode").value();
        CFLCopyText(wall.orgCode, code.c_str(), code.size());
        wall.stat = node.attribute("stat").as_int();
        wall.right = node.attribute("right").as_int();
        wall.version = node.attribute("version").as_int();
        m_list.push_back(wall);
    }
    return 0;
}

const CFLPacketDescriptor CFLCuGetTVWallListDescriptor =
    CFLDescribe<CFLCuGetTVWallListRequest, CFLCuGetTVWallListResponse>();
