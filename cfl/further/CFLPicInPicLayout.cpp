#include "cfl/further/CFLPicInPicLayout.h"

#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherXml.h"

namespace {

void KeepXml(const std::string& text, std::vector<char>& held)
{
    held.assign(text.begin(), text.end());
    held.push_back('\0');
}

}  // namespace

int32_t CFLPicInPicLayout::ToXml()
{
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("PicInPic");
        doc.AddNode("BigPic");
        doc.SetAttrUInt("flag", m_nFlag);
        doc.SetAttrUInt("mode", m_nMode);
        doc.SetAttr("DevId", m_szDevId);
        doc.SetAttrUInt("channel", m_nChannel);
        doc.SetAttrUInt("count", static_cast<uint32_t>(m_smallPics.size()));
        for (const SmallPicRecord& pic : m_smallPics) {
            doc.AddNode("SmallPic");
            doc.SetAttrUInt("channel", pic.nChannel);
            doc.SetAttrUInt("left", pic.nLeft);
            doc.SetAttrUInt("top", pic.nTop);
            doc.SetAttrUInt("right", pic.nRight);
            doc.SetAttrUInt("bottom", pic.nBottom);
            doc.LeaveNode();
        }
        doc.LeaveNode();
        doc.LeaveNode();
        std::string text;
        doc.SaveString(text);
        KeepXml(text, m_xml);
    } catch (const std::string&) {
        return -1;
    }
    return 0;
}

int32_t CFLPicInPicLayout::FromXml(const char* text, int32_t length)
{
    if (!text || length < 1)
        return -1;
    try {
        CXmlDocument doc;
        doc.LoadString(std::string(text, static_cast<size_t>(length)).c_str());
        doc.EnterNode("PicInPic");
        doc.EnterNode("BigPic");
        m_nFlag = doc.GetAttrUInt("flag");
        m_nMode = doc.GetAttrUInt("mode");
        CFLCopyXmlText(m_szDevId, doc.GetAttr("DevId").c_str());
        m_nChannel = doc.GetAttrUInt("channel");
        if (doc.GetAttrInt("count") > 0) {
            doc.EnterNode("SmallPic");
            do {
                SmallPicRecord pic;
                pic.nChannel = doc.GetAttrUInt("channel");
                pic.nLeft = doc.GetAttrUInt("left");
                pic.nTop = doc.GetAttrUInt("top");
                pic.nRight = doc.GetAttrUInt("right");
                pic.nBottom = doc.GetAttrUInt("bottom");
                m_smallPics.push_back(pic);
            } while (doc.NextNode("SmallPic"));
            doc.LeaveNode();
        }
    } catch (const std::string&) {
        return -1;
    }
    return 0;
}

int32_t CFLSplitModeCap::ToXml()
{
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", nullptr);
        doc.AddNode("SplitModeCap");
        doc.AddNode("SplitModes");
        doc.SetAttrUInt("count", static_cast<uint32_t>(m_splitModes.size()));
        for (const SplitModeRecord& mode : m_splitModes) {
            doc.AddNode("SplitMode");
            doc.SetAttrUInt("flag", mode.nFlag);
            doc.SetAttrUInt("mode", mode.nMode);
            doc.LeaveNode();
        }
        doc.LeaveNode();
        doc.LeaveNode();
        std::string text;
        doc.SaveString(text);
        KeepXml(text, m_xml);
    } catch (const std::string&) {
        return -1;
    }
    return 0;
}

int32_t CFLSplitModeCap::FromXml(const char* text, int32_t length)
{
    if (!text || length < 1)
        return -1;
    try {
        CXmlDocument doc;
        doc.LoadString(std::string(text, static_cast<size_t>(length)).c_str());
        doc.EnterNode("SplitModeCap");
        doc.EnterNode("SplitModes");
        if (doc.GetAttrInt("count") > 0) {
            doc.EnterNode("SplitMode");
            do {
                SplitModeRecord mode;
                mode.nFlag = doc.GetAttrUInt("flag");
                mode.nMode = doc.GetAttrUInt("mode");
                m_splitModes.push_back(mode);
            } while (doc.NextNode("SplitMode"));
            doc.LeaveNode();
        }
    } catch (const std::string&) {
        return -1;
    }
    return 0;
}
