#include "cfl/further/CFLCuGetSchemeList.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kSchemeListFields[] = {
    CFL_URL_FIELD(CFLCuGetSchemeListRequest, "Param", m_nParam),
};

}  // namespace

const CFLUrlForm CFLCuGetSchemeListRequest::kForm = CFLMakeUrlForm(kSchemeListFields, 4224, 4224);

int32_t CFLCuGetSchemeListResponse::BuildBody()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("Scheme");
        for (const CFLSchemeRecord& scheme : m_list) {
            doc.AddNode("SchemeList");
            doc.SetAttrUInt("dbid", scheme.dbid);
            doc.SetAttr("schemename", CFLFieldText(scheme.schemename).c_str());
            doc.SetAttrUInt("templateid", scheme.templateid);
            doc.SetAttr("desc", CFLFieldText(scheme.desc).c_str());
            doc.SetAttrUInt("status", static_cast<uint32_t>(scheme.status));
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

int32_t CFLCuGetSchemeListResponse::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        doc.EnterNode("Scheme");
        if (doc.HasNode("SchemeList")) {
            doc.EnterNode("SchemeList");
            do {
                CFLSchemeRecord scheme;
                scheme.dbid = doc.GetAttrUInt("dbid");
                std::string name = doc.GetAttr("schemename");
                CFLCopyText(scheme.schemename, name.c_str(), name.size());
                scheme.templateid = doc.GetAttrUInt("templateid");
                std::string desc = doc.GetAttr("desc");
                CFLCopyText(scheme.desc, desc.c_str(), desc.size());
                scheme.status = doc.GetAttrInt("status");
                m_list.push_back(scheme);
            } while (doc.NextNode("SchemeList"));
        }
    } catch (const std::string&) {
        return -1;
    }
    return 0;
}

const CFLPacketDescriptor CFLCuGetSchemeListDescriptor =
    CFLDescribe<CFLCuGetSchemeListRequest, CFLCuGetSchemeListResponse>();
