#include "gui/common/devicetree/CTreeXmlDocument.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace GXM {

namespace pugi = wbl::pugi;

CTreeXmlDocument::CTreeXmlDocument(ITreeStatusSource* pOwner) : m_pOwner(pOwner) {}

bool CTreeXmlDocument::LoadXml(const std::string& strText)
{
    m_doc.reset();
    if (strText.empty() || strText.size() > kMaxText)
        return false;
    const pugi::xml_parse_result result =
        m_doc.load_buffer(strText.data(), strText.size(), pugi::parse_default, pugi::encoding_auto);
    // A declaration alone is a document without entries, as the worker sends one.
    if (!result && result.status != pugi::status_no_document_element) {
        m_doc.reset();
        return false;
    }
    return true;
}

namespace {

// Whether indenting the document would add more than the largest text: each
// node is indented by its depth, so a deeply nested file of a megabyte would
// print as gigabytes of tabs.
bool IndentTooLarge(const pugi::xml_node& root, size_t nLimit)
{
    size_t nTabs = 0;
    size_t nDepth = 0;
    pugi::xml_node node = root.first_child();
    while (node) {
        nTabs += nDepth;
        if (nTabs > nLimit)
            return true;
        if (node.first_child()) {
            node = node.first_child();
            ++nDepth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --nDepth;
            if (node == root)
                return false;
        }
        if (node)
            node = node.next_sibling();
    }
    return false;
}

}  // namespace

void CTreeXmlDocument::ToString(std::string& strText) const
{
    std::ostringstream out;
    // Too deep to indent: the same document on one line.
    if (IndentTooLarge(m_doc, kMaxText))
        m_doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    else
        m_doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    strText = out.str();
}

std::string CTreeXmlDocument::ToString() const
{
    std::string strText;
    ToString(strText);
    return strText;
}

std::string CTreeXmlDocument::ToCompactString() const
{
    // Straight into the string: a whole organisation is megabytes.
    struct Appender : pugi::xml_writer {
        std::string strText;
        void write(const void* pData, size_t nSize) override
        {
            strText.append(static_cast<const char*>(pData), nSize);
        }
    } out;
    m_doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(out.strText);
}

void CTreeXmlDocument::Reset()
{
    m_doc.reset();
    pugi::xml_node decl = m_doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
}

int CTreeXmlDocument::GetNodeKind(const pugi::xml_node& node)
{
    if (node.type() != pugi::node_element)
        return kNotNode;
    const char* pszName = node.name();
    if (strcmp(pszName, "Department") == 0)
        return kDepartment;
    if (strcmp(pszName, "Device") == 0)
        return kDevice;
    if (strcmp(pszName, "Channel") == 0)
        return kChannel;
    return kNotNode;
}

std::string CTreeXmlDocument::Text(const pugi::xml_node& node, const char* pszName)
{
    return node.attribute(pszName).as_string();
}

int CTreeXmlDocument::Int(const pugi::xml_node& node, const char* pszName)
{
    return node.attribute(pszName).as_int(0);
}

uint64_t CTreeXmlDocument::Right(const pugi::xml_node& node)
{
    return node.attribute("chnl_right").as_ullong(0);
}

pugi::xml_attribute CTreeXmlDocument::AttrReader::Find(const char* pszName)
{
    return m_node.attribute(pszName, m_hint);
}

std::string CTreeXmlDocument::AttrReader::Text(const char* pszName)
{
    return Find(pszName).as_string();
}

int CTreeXmlDocument::AttrReader::Int(const char* pszName)
{
    return Find(pszName).as_int(0);
}

uint64_t CTreeXmlDocument::AttrReader::Right()
{
    return Find("chnl_right").as_ullong(0);
}

pugi::xml_node CTreeXmlDocument::FindNodeById(const pugi::xml_node& node, const std::string& strId)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && strId == child.attribute("id").as_string())
            return child;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (pugi::xml_node found = FindNodeById(child, strId))
            return found;
    return pugi::xml_node();
}

namespace {

// A name as a reader of the printed document gets it: a tab or a line end
// (CR LF as one) reads as a space. A document handed on unprinted shows the
// same. Names are the operators' free text; the other fields are the
// platform's codes and addresses.
struct FlatText {
    explicit FlatText(const std::string& strText) : m_pText(strText.c_str())
    {
        bool bFlat = true;
        for (const char c : strText)
            bFlat = bFlat && c != '\t' && c != '\r' && c != '\n';
        if (bFlat)
            return;
        for (size_t i = 0; i < strText.size(); ++i) {
            const char c = strText[i];
            if (c == '\r' && i + 1 < strText.size() && strText[i + 1] == '\n')
                ++i;
            m_strFlat += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
        }
        m_pText = m_strFlat.c_str();
    }
    const char* c_str() const { return m_pText; }

private:
    std::string m_strFlat;
    const char* m_pText;
};

// A text attribute, its length known rather than measured (every reader
// stops at a zero byte, as with the text alone).
void Put(pugi::xml_node node, const char* pszName, const std::string& strValue)
{
    node.append_attribute(pszName).set_value(strValue.c_str(), strValue.size());
}

}  // namespace

pugi::xml_node CTreeXmlDocument::AppendDepartment(pugi::xml_node parent, const DGP::DepInfo& dep)
{
    pugi::xml_node node = (parent ? parent : pugi::xml_node(m_doc)).append_child("Department");
    node.append_attribute("id") = dep.m_strCoding.c_str();
    node.append_attribute("name") = FlatText(dep.m_strName).c_str();
    return node;
}

int CTreeXmlDocument::ItemStatus(const std::string& strId, int nBase, int nDevType)
{
    if (m_pOwner)
        return m_pOwner->GetItemStatus(strId.c_str(), nBase, nDevType);
    return nBase == -1 ? 0 : nBase;
}

int CTreeXmlDocument::DeviceStatus(DGP::DGroupParser* pParser, const DGP::DeviceInfo& device)
{
    int nReported = 0;
    if (!pParser || pParser->GetDeviceStatus(device.m_strId.c_str(), &nReported) != 0)
        return device.m_nStatus;
    const int nStatus = ItemStatus(device.m_strId, -1, -1);
    return nReported == 1 ? (nStatus | 1) : (nStatus & ~1);
}

int CTreeXmlDocument::ChannelStatus(const std::string& strChannelId, int nDeviceStatus, int nDevType)
{
    return ItemStatus(strChannelId, nDeviceStatus, nDevType);
}

pugi::xml_node CTreeXmlDocument::AppendDevice(pugi::xml_node parent, const DGP::DeviceInfo& device,
                                              int nStatus)
{
    pugi::xml_node node = (parent ? parent : pugi::xml_node(m_doc)).append_child("Device");
    Put(node, "id", device.m_strId);
    node.append_attribute("name") = FlatText(device.m_strName).c_str();
    Put(node, "ip", device.m_strIp);
    node.append_attribute("port") = device.m_nPort;
    node.append_attribute("type") = device.m_nDevType;
    Put(node, "provider", device.m_strManufacturer);
    Put(node, "sn", device.m_strDeviceSN);
    Put(node, "model", device.m_strModel);
    Put(node, "user", device.m_strUser);
    node.append_attribute("status") = nStatus;
    return node;
}

pugi::xml_node CTreeXmlDocument::AppendChannel(pugi::xml_node parent, const DGP::ChannelInfo& channel,
                                               const DGP::DeviceInfo& device, int nUnitType, bool bIp)
{
    pugi::xml_node node = (parent ? parent : pugi::xml_node(m_doc)).append_child("Channel");
    const auto* pEnc = dynamic_cast<const DGP::EncChannelInfo*>(&channel);
    Put(node, "id", channel.m_strChannelId);
    node.append_attribute("name") = FlatText(channel.m_strName).c_str();
    node.append_attribute("type") = channel.m_nChannelType;
    if (pEnc)
        node.append_attribute("camera_type") = pEnc->m_nCameraType;
    node.append_attribute("chnl_no") = channel.m_nChannelIndex;
    node.append_attribute("chnl_right") = static_cast<unsigned long long>(channel.m_nRight);
    Put(node, "sn", channel.m_strSN);
    Put(node, "chnl_dev_id", channel.m_strDevCode);
    node.append_attribute("unit_type") = nUnitType;
    node.append_attribute("device_type") = device.m_nDevType;
    Put(node, "provider", device.m_strManufacturer);
    Put(node, "chnl_dev_ip", device.m_strIp);
    node.append_attribute("status") =
        ChannelStatus(channel.m_strChannelId, device.m_nStatus, device.m_nDevType);
    if (bIp && pEnc && !pEnc->m_strNvrChnlIp.empty())
        Put(node, "ip", pEnc->m_strNvrChnlIp);
    return node;
}

std::vector<std::string> CTreeXmlDocument::SplitItems(const std::string& strItems)
{
    constexpr size_t kItemMax = 199;
    std::vector<std::string> items;
    size_t nPos = 0;
    while (nPos < strItems.size()) {
        if (strItems[nPos] == ',') {
            items.push_back(strItems.substr(nPos, kItemMax));
            return items;
        }
        const size_t nComma = strItems.find(',', nPos);
        items.push_back(strItems.substr(nPos, std::min(kItemMax, nComma - nPos)));
        if (nComma == std::string::npos)
            return items;
        nPos = nComma + 1;
        if (nPos == strItems.size())
            items.emplace_back();
    }
    return items;
}

}  // namespace GXM
