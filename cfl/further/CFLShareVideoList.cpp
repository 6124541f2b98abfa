#include "cfl/further/CFLShareVideoList.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

int32_t CFLShareVideoList::Build(const std::vector<uint32_t>* users)
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("Video");
        doc.SetItem("Message", CFLFieldText(m_szMessage).c_str());
        doc.SetItem("Name", CFLFieldText(m_szName).c_str());
        for (const CFLSharedVideo& video : m_videos) {
            doc.AddNode("VideoList");
            doc.SetAttr("id", CFLFieldText(video.id).c_str());
            doc.SetAttrUInt("type", video.type);
            doc.SetAttrUInt("subStream", video.subStream);
            doc.SetAttrUInt("mobile", video.mobile);
            doc.SetItemUInt64("planID", video.planID);
            doc.SetItemUInt64("playbackTime", video.playbackTime);
            doc.LeaveNode();
        }
        doc.LeaveNode();
        if (users) {
            doc.AddNode("userId");
            for (uint32_t user : *users) {
                doc.AddNode("userIdList");
                doc.SetAttrUInt("id", user);
                doc.LeaveNode();
            }
            doc.LeaveNode();
        }
        doc.SaveString(text);
    } catch (const std::string&) {
        return -1;
    }
    m_pBodyText.reset(new char[text.size() + 1]);
    memcpy(m_pBodyText.get(), text.c_str(), text.size() + 1);
    m_nBodyTextLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLShareVideoList::Parse(const char* text, int32_t length, std::vector<uint32_t>* users)
{
    if (!text || length < 0)
        return -1;
    std::string copy(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(copy.c_str());
        doc.EnterNode("Video");
        doc.GetItemText("Message", m_szMessage, sizeof(m_szMessage));
        doc.GetItemText("Name", m_szName, sizeof(m_szName));
        if (doc.HasNode("VideoList")) {
            doc.EnterNode("VideoList");
            do {
                CFLSharedVideo video;
                std::string id = doc.GetAttr("id");
                CFLCopyText(video.id, id.c_str(), id.size());
                video.type = doc.GetAttrUInt("type");
                video.subStream = doc.GetAttrUInt("subStream");
                video.mobile = doc.GetAttrUInt("mobile");
                if (doc.HasNode("planID"))
                    video.planID = wbl::DStr::atoull(doc.GetItem("planID").c_str());
                if (doc.HasNode("playbackTime"))
                    video.playbackTime = wbl::DStr::atoull(doc.GetItem("playbackTime").c_str());
                m_videos.push_back(video);
            } while (doc.NextNode("VideoList"));
            doc.LeaveNode();
        }
        doc.LeaveNode();
        if (users) {
            doc.EnterNode("userId");
            if (doc.HasNode("userIdList")) {
                doc.EnterNode("userIdList");
                do {
                    users->push_back(doc.GetAttrUInt("id"));
                } while (doc.NextNode("userIdList"));
            }
        }
    } catch (const std::string&) {
        return -1;
    }
    return 0;
}
