// The favourites and history documents: versions, the root that marks a
// document as current, re-typing against the organisation, and the status
// the trees show.
#include <cstring>

#include "gui/common/devicetree/CTreeXmlDocument.h"

namespace GXM {

namespace pugi = wbl::pugi;

namespace {

struct Kind {
    int nDevType;
    int nKind;
};

// GetOldDeviceKind scans from the top and takes the first match, so a device type should stand
// here once. Kinds may repeat: 402 and 408 both give 36, so a kind cannot be turned back into one
// device type.
const Kind kOldDeviceKinds[] = {
    {1, 6},    {2, 9},    {3, 10},   {4, 11},   {5, 8},    {6, 13},   {7, 12},   {9, 14},
    {10, 7},   {12, 39},  {14, 40},  {101, 15}, {201, 16}, {202, 17}, {205, 18}, {301, 19},
    {302, 20}, {401, 35}, {402, 36}, {408, 36}, {403, 34}, {404, 38}, {405, 33}, {407, 33},
    {406, 37}, {409, 37}, {501, 21}, {502, 22}, {503, 23}, {504, 24}, {505, 25}, {506, 26},
    {509, 27}, {601, 28}, {701, 29}, {801, 32}, {901, 30}, {902, 31},
};

// The root goes in after the entries already there, as their sibling and not as their parent.
// Retyping then starts at the first top-level node and so covers the old entries too: one with an
// id, type 4 and no version that is neither a device nor a channel becomes type 1, so
// GetRootVersion passes over it and reaches the new root.
void AppendRoot(pugi::xml_document& doc, const char* pszName, DGP::DGroupParser* pParser)
{
    pugi::xml_node root = doc.append_child(pszName);
    root.append_attribute("version") = CTreeXmlDocument::kCurrentVersion;
    root.append_attribute("type") = 4;
    CTreeXmlDocument::RetypeNodes(doc.first_child(), pParser);
}

// 0 when the organisation reports a status for the device: the tracked bits
// with bit 0 for online; 0 otherwise.
int ReportedDeviceStatus(ITreeStatusSource* pOwner, DGP::DGroupParser* pParser, const std::string& strId)
{
    // A non-zero return means that no status is known and gives 0, whatever bits are tracked.
    // Otherwise the organisation alone decides bit 0: tracked bits 4 become 5 when it reports 1,
    // and tracked bits 5 become 4 when it reports anything else.
    int nReported = 0;
    if (pParser->GetDeviceStatus(strId.c_str(), &nReported) != 0)
        return 0;
    const int nBits = pOwner ? pOwner->GetItemStatus(strId.c_str(), -1, -1) : 0;
    return nReported == 1 ? (nBits | 1) : (nBits & ~1);
}

// Visits node, its following siblings and, where visit returns true, their
// subtrees, in document order. A loop, not recursion: an imported file can
// nest elements deeper than the stack holds calls.
template <typename Visit>
void Walk(pugi::xml_node node, Visit visit)
{
    if (!node)
        return;
    // Climbing back to this parent ends the walk, so the parent's own siblings are not visited.
    // Started at B in A(B(C), D), the walk takes B, C and D, then climbs to A and stops.
    const pugi::xml_node stop = node.parent();
    while (node) {
        // The node is used again after the visit to find the next one, so visit may change
        // attributes but must not remove the node.
        if (visit(node) && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (!node.next_sibling()) {
            node = node.parent();
            if (!node || node == stop)
                return;
        }
        node = node.next_sibling();
    }
}

}  // namespace

int CTreeXmlDocument::GetRootVersion(const pugi::xml_node& node)
{
    // The first element of type 4 decides, even when a later one has a higher version.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && child.attribute("type").as_int(0) == 4)
            return child.attribute("version").as_int(0);
    return 310;
}

int CTreeXmlDocument::GetFavouriteVersion(const std::string& strText)
{
    CTreeXmlDocument doc;
    // A text that does not parse leaves the document empty, so it counts as version 310, like a
    // text without a root.
    doc.LoadXml(strText);
    return GetRootVersion(doc.m_doc);
}

void CTreeXmlDocument::AppendFavouriteRoot(pugi::xml_document& doc, DGP::DGroupParser* pParser)
{
    AppendRoot(doc, "Favourite", pParser);
}

void CTreeXmlDocument::AppendHistoryRoot(pugi::xml_document& doc, DGP::DGroupParser* pParser)
{
    AppendRoot(doc, "History", pParser);
}

std::string CTreeXmlDocument::UpgradeFavouriteText(const std::string& strText, DGP::DGroupParser* pParser)
{
    CTreeXmlDocument doc;
    // The version is not looked at here: a text that already has its root gets a second one, so
    // compare GetFavouriteVersion with kCurrentVersion before calling. A text that does not parse
    // becomes a document with just the new root.
    doc.LoadXml(strText);
    AppendFavouriteRoot(doc.m_doc, pParser);
    return doc.ToString();
}

void CTreeXmlDocument::RetypeNodes(pugi::xml_node node, DGP::DGroupParser* pParser)
{
    if (!pParser)
        return;
    Walk(node, [pParser](pugi::xml_node item) {
        if (item.type() != pugi::node_element)
            return false;
        const std::string strId = item.attribute("id").as_string();
        DGP::DeviceInfo device;
        std::string strDevice;
        if (pParser->GetDeviceInfo(strId.c_str(), &device) == 0) {
            if (pugi::xml_attribute type = item.attribute("type"))
                type = 2;
        } else if (pParser->GetDevIdByChnlId(strId.c_str(), strDevice) == 0 &&
                   pParser->GetDeviceInfo(strDevice.c_str(), &device) == 0) {
            DGP::EncChannelInfo channel;
            if (DGP::DGroupParser::GetUnitTypeByChnlId(strId.c_str()) == DGP::UNIT_ENC &&
                pParser->GetChannelInfo(strId.c_str(), channel) == 0)
                item.attribute("type") = 3;
            // Nothing below a channel is visited. A channel of a unit type other than UNIT_ENC
            // keeps the type it had.
            return false;
        } else if (!strId.empty() && item.attribute("version").empty() &&
                   item.attribute("type").as_int(0) == 4) {
            // For the version, empty() asks whether the attribute is missing, not whether its text
            // is empty. A root written by AppendRoot has one and so stays type 4.
            item.attribute("type") = 1;
        }
        return true;
    });
}

void CTreeXmlDocument::LoadWithStatus(const std::string& strText, DGP::DGroupParser* pParser)
{
    LoadXml(strText);
    AddStatus(m_doc.first_child(), pParser);
}

void CTreeXmlDocument::AddStatus(pugi::xml_node node, DGP::DGroupParser* pParser)
{
    // The type attribute alone decides: 2 is a device, 3 a channel, and other elements are passed
    // through to reach those below them.
    Walk(node, [this, pParser](pugi::xml_node item) {
        if (item.type() != pugi::node_element)
            return false;
        const std::string strId = item.attribute("id").as_string();
        const int nType = item.attribute("type").as_int(0);
        if (nType == 2) {
            // Appending without removing the old attribute would leave two of the same name.
            item.remove_attribute("status");
            item.append_attribute("status") = pParser ? ReportedDeviceStatus(m_pOwner, pParser, strId) : 0;
        } else if (nType == 3) {
            int nStatus = 0;
            std::string strDevice;
            // The device's status is the base for the channel's own tracked state. Without a
            // parser or a known device the channel gets 0.
            if (pParser && pParser->GetDevIdByChnlId(strId.c_str(), strDevice) == 0)
                nStatus = ItemStatus(strId, ReportedDeviceStatus(m_pOwner, pParser, strDevice), -1);
            DGP::EncChannelInfo channel;
            if (pParser && pParser->GetChannelInfo(strId.c_str(), channel) == 0) {
                // A channel the organisation knows takes its present name; one it does not know
                // keeps the name stored in the text.
                item.remove_attribute("name");
                item.append_attribute("name") = channel.m_strName.c_str();
            }
            item.remove_attribute("status");
            item.append_attribute("status") = nStatus;
            return false;
        }
        return true;
    });
}

int CTreeXmlDocument::GetOldDeviceKind(int nDevType)
{
    for (const Kind& kind : kOldDeviceKinds)
        if (kind.nDevType == nDevType)
            return kind.nKind;
    return -1;
}

int CTreeXmlDocument::GetOldChannelKind(int nUnitType, int nDevType, int nCameraType, int nChnlType)
{
    switch (nUnitType) {
        case 1:
            // Device types 501 to 506 go by the channel type and ignore the camera type. For the
            // others camera types 0, 1 and 2 give 54, 55 and 56, and any other camera type gives
            // -1.
            if (nDevType >= 501 && nDevType <= 506)
                return nChnlType == 3 ? 47 : 46;
            return nCameraType >= 0 && nCameraType <= 2 ? 54 + nCameraType : -1;
        case 2:
            return 45;
        case 3:
            return nDevType == 601 ? 50 : 43;
        case 4:
            return 44;
        case 5:
            return 48;
        case 6:
            return 49;
        case 7:
            return 51;
        case 8:
            return 52;
        case 10:
            switch (nChnlType) {
                case 1881:
                    return 59;
                case 1882:
                    return 60;
                case 1884:
                    return 61;
                case 1850:
                    return 62;
                case 1855:
                    return 63;
                default:
                    return 64;
            }
        default:
            return -1;
    }
}

}  // namespace GXM
