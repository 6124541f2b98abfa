#include "cfl/further/CFLCUQueryTVWallTaskList.h"

#include <cstring>

#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kTaskListFields[] = {
    CFL_URL_FIELD(CFLCUQueryTVWallTaskListRequest, "tvwallId", m_nTVWallId),
};

}  // namespace

const CFLUrlForm CFLCUQueryTVWallTaskListRequest::kForm = CFLMakeUrlForm(kTaskListFields, 128, 128);

int32_t CFLCUQueryTVWallTaskListResponse::BuildBody()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        for (const CFLTVWallTask& task : m_tasks) {
            doc.AddNode("Task");
            doc.SetAttrUInt("id", task.id);
            doc.SetAttr("name", task.name.c_str());
            doc.SetAttr("des", task.des.c_str());
            doc.LeaveNode();
        }
        doc.SaveString(text);
    } catch (const std::string&) {
        return -1;
    }
    m_pListText.reset(new char[text.size() + 1]);
    memcpy(m_pListText.get(), text.c_str(), text.size() + 1);
    m_nListTextLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLCUQueryTVWallTaskListResponse::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        if (!doc.HasNode("Task"))
            return 0;
        doc.EnterNode("Task");
        do {
            CFLTVWallTask task;
            task.id = doc.GetAttrUInt("id");
            task.name = doc.GetAttr("name");
            task.des = doc.GetAttr("des");
            m_tasks.push_back(task);
        } while (doc.NextNode("Task"));
        doc.LeaveNode();
    } catch (const std::string&) {
        return -1;
    }
    return 0;
}

const CFLPacketDescriptor CFLCUQueryTVWallTaskListDescriptor =
    CFLDescribe<CFLCUQueryTVWallTaskListRequest, CFLCUQueryTVWallTaskListResponse>();
