#include "cfl/further/CFLRecordStatusList.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"

int32_t CFLRecordStatusList::BuildBody()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("Record");
        doc.SetAttrInt("type", m_nType);
        doc.SetAttr("day", CFLFieldText(m_szDay).c_str());
        doc.SetAttrInt("count", static_cast<int32_t>(m_cameras.size()));
        for (const std::string& camera : m_cameras) {
            doc.AddNode("list");
            doc.SetAttr("camaraID", camera.c_str());
            doc.LeaveNode();
        }
        doc.SaveString(text);
    } catch (const std::string&) {
        return -1;
    }
    m_pText.reset(new char[text.size() + 1]);
    memcpy(m_pText.get(), text.c_str(), text.size() + 1);
    m_nTextLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLRecordStatusList::ParseBody(const char* text)
{
    if (!text)
        return -1;
    try {
        CXmlDocument doc;
        doc.LoadString(text);
        doc.EnterNode("Record");
        m_nType = doc.GetAttrInt("type");
        std::string day = doc.GetAttr("day");
        CFLCopyText(m_szDay, day.c_str(), day.size());
        if (doc.HasNode("list")) {
            doc.EnterNode("list");
            do {
                std::string camera = doc.GetAttr("camaraID");
                m_cameras.push_back(camera.substr(0, 63));
            } while (doc.NextNode("list"));
        }
    } catch (const std::string&) {
        return -1;
    }
    return 0;
}
