// The organisation, change and status documents, written from the
// organisation data under the parser's lock.
#include <algorithm>
#include <memory>

#include "gui/common/devicetree/CTreeXmlDocument.h"

namespace GXM {

namespace pugi = wbl::pugi;

namespace {

// The units after the encoder and bay channels, in document order; every
// unit of a kind or only unit 0.
struct UnitStep {
    int nUnitType;
    bool bEveryUnit;
};
// ForEachChannel takes these rows from top to bottom, so moving a row moves its channels within
// the device element.
const UnitStep kUnitSteps[] = {
    {DGP::UNIT_DEC, true},        {DGP::UNIT_ALARM_IN, false},   {DGP::UNIT_ALARM_OUT, false},
    {DGP::UNIT_TVWALL_IN, false}, {DGP::UNIT_TVWALL_OUT, false}, {DGP::UNIT_DOOR_CTRL, false},
    {DGP::UNIT_VOICE, false},     {DGP::UNIT_DYN, true},
};

// Calls visit for every channel of the device in document order; the
// dynamic-environment units only when bDyn.
template <class Visit>
void ForEachChannel(DGP::DGroupParser* pParser, const std::string& strCode, bool bDyn, Visit visit)
{
    const char* pszCode = strCode.c_str();
    // Starts at 0, so a count that fails without writing a value gives no encoder units.
    int nUnits = 0;
    pParser->GetUnitCount(pszCode, DGP::UNIT_ENC, nUnits);
    for (int u = 0; u < nUnits; ++u) {
        const int n = pParser->GetUnitChannelCount(pszCode, DGP::UNIT_ENC, u);
        for (int p = 0; p < n; ++p) {
            DGP::EncChannelInfo record;
            // Channel type 3 marks a bay channel. Those are left to the next loop, which reads
            // them into their own record type; visiting them here too would list them twice. This
            // is also the one place that passes true as the last argument, which AppendChannel
            // takes as bIp.
            if (pParser->GetChannelInfoByOrder(pszCode, DGP::UNIT_ENC, u, p, record) == 0 &&
                record.m_nChannelType != 3)
                visit(record, DGP::UNIT_ENC, true);
        }
    }
    const int nBay = pParser->GetBayChannelCount(pszCode, DGP::UNIT_ENC);
    for (int p = 0; p < nBay; ++p) {
        DGP::BayChannelInfo record;
        if (pParser->GetChannelInfoExByOrder(pszCode, DGP::UNIT_ENC, p, &record, sizeof record) == 0)
            visit(record, DGP::UNIT_ENC, false);
    }
    for (const UnitStep& step : kUnitSteps) {
        if (step.nUnitType == DGP::UNIT_DYN && !bDyn)
            continue;
        // Rows without bEveryUnit keep this 1 and so look at unit 0 alone. For the others the
        // parser replaces it with the real count.
        int nCount = 1;
        if (step.bEveryUnit)
            pParser->GetUnitCount(pszCode, step.nUnitType, nCount);
        for (int u = 0; u < nCount; ++u) {
            const int n = pParser->GetUnitChannelCount(pszCode, step.nUnitType, u);
            for (int p = 0; p < n; ++p) {
                // The record type must match the unit type, so a new one is made for each
                // position. It is gone after the visit: a visitor that needs the data later has to
                // copy it.
                std::unique_ptr<DGP::ChannelInfo> record = DGP::NewChannelRecord(step.nUnitType);
                if (pParser->GetChannelInfoByOrder(pszCode, step.nUnitType, u, p, *record) == 0)
                    visit(*record, step.nUnitType, false);
            }
        }
    }
}

}  // namespace

void CTreeXmlDocument::WriteGroup(DGP::DGroupParser* pParser, bool bSecond)
{
    // With a null parser the document still holds the declaration, so the caller gets an empty
    // tree and not the previous one.
    Reset();
    if (!pParser)
        return;
    DGP::DepInfo root;
    if (bSecond) {
        pParser->GetSecondRootDepInfo(root);
        WriteLogicDepartment(pParser, root, pugi::xml_node());
    } else {
        pParser->GetRootDepInfo(root);
        WriteDepartment(pParser, root, pugi::xml_node());
    }
}

void CTreeXmlDocument::WriteDepartment(DGP::DGroupParser* pParser, const DGP::DepInfo& dep,
                                       pugi::xml_node parent)
{
    // The element is made before its content because sub-departments and devices are appended to
    // it. Sub-departments come first, each with its whole subtree, then the department's own
    // devices. An entry the parser cannot read is left out and the rest still written.
    pugi::xml_node node = AppendDepartment(parent, dep);
    const char* pszCode = dep.m_strCoding.c_str();
    const int nDeps = pParser->GetDepMemberCount(pszCode, 0);
    for (int i = 0; i < nDeps; ++i) {
        DGP::DepInfo child;
        if (pParser->GetChildDepInfo(pszCode, i, child) == 0)
            WriteDepartment(pParser, child, node);
    }
    const int nDevices = pParser->GetDepMemberCount(pszCode, 1);
    for (int i = 0; i < nDevices; ++i) {
        std::string strDevice;
        DGP::DeviceInfo device;
        if (pParser->GetDepMemberCode(pszCode, i, 0, strDevice) == 0 &&
            pParser->GetDeviceInfo(strDevice.c_str(), &device) == 0)
            WriteDevice(pParser, device, node);
    }
}

void CTreeXmlDocument::WriteDevice(DGP::DGroupParser* pParser, DGP::DeviceInfo device, pugi::xml_node parent)
{
    // The parameter is a copy, so the caller's record keeps its status. The new status has to be
    // set before the channels are written, since AppendChannel is handed this same record.
    device.m_nStatus = DeviceStatus(pParser, device);
    pugi::xml_node node = AppendDevice(parent, device, device.m_nStatus);
    WriteDeviceChannels(pParser, device, node);
}

void CTreeXmlDocument::WriteDeviceChannels(DGP::DGroupParser* pParser, const DGP::DeviceInfo& device,
                                           pugi::xml_node deviceNode)
{
    ForEachChannel(pParser, device.m_strId, true,
                   [&](const DGP::ChannelInfo& record, int nUnitType, bool bIp) {
                       AppendChannel(deviceNode, record, device, nUnitType, bIp);
                   });
}

void CTreeXmlDocument::WriteLogicDepartment(DGP::DGroupParser* pParser, const DGP::DepInfo& dep,
                                            pugi::xml_node parent)
{
    pugi::xml_node node = AppendDepartment(parent, dep);
    const char* pszCode = dep.m_strCoding.c_str();
    const int nDeps = pParser->GetDepMemberCountInSecondTree(pszCode, 0);
    // The children are read twice: once for their sort numbers and once, in sorted order, to be
    // written. Sort numbers 2, 1, 2 at indexes 0, 1, 2 give the order 1, 0, 2. A child that cannot
    // be read sorts as 0 and is skipped in the second pass if it still cannot be read.
    std::vector<std::pair<int, int>> order;  // (sort number, index)
    for (int i = 0; i < nDeps; ++i) {
        DGP::DepInfo child;
        order.emplace_back(
            pParser->GetChildDepInfoInSecondTree(pszCode, i, child) == 0 ? child.m_nDepSort : 0, i);
    }
    // A stable sort keeps the parser's order among equal numbers, and all of
    // it when every number is the same.
    std::stable_sort(
        order.begin(), order.end(),
        [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    for (const auto& entry : order) {
        DGP::DepInfo child;
        if (pParser->GetChildDepInfoInSecondTree(pszCode, entry.second, child) == 0)
            WriteLogicDepartment(pParser, child, node);
    }
    WriteDepartmentChannels(pParser, dep, node);
}

void CTreeXmlDocument::WriteDepartmentChannels(DGP::DGroupParser* pParser, const DGP::DepInfo& dep,
                                               pugi::xml_node depNode)
{
    const char* pszCode = dep.m_strCoding.c_str();
    const int n = pParser->GetDepMemberCountInSecondTree(pszCode, 2);
    // This also keeps a negative count from becoming a huge vector size below.
    if (n <= 0)
        return;
    struct Kept {
        int nKey;
        int nIndex;
        DGP::EncChannelInfo record;
    };
    // One slot for each member of the department, not for each kept channel. Slots of skipped
    // members and of other unit types stay 0 and take part in the duplicate check below.
    std::vector<int> keys(static_cast<size_t>(n), 0);
    // Two channels with one sort number are both kept.
    std::vector<Kept> kept;
    auto owner = [&](const DGP::ChannelInfo& record) {
        DGP::DeviceInfo device;
        // A channel whose device is unknown is still written, with a blank record of device type
        // 0. The record is made anew because the failed call may have filled part of it.
        if (pParser->GetDeviceInfo(record.m_strDevCode.c_str(), &device) != 0) {
            device = DGP::DeviceInfo();
            device.m_nDevType = 0;
        } else {
            device.m_nStatus = DeviceStatus(pParser, device);
        }
        return device;
    };
    for (int k = 0; k < n; ++k) {
        std::string strId;
        if (pParser->GetDepMemberCodeInSecondTree(pszCode, k, 1, strId) != 0 || strId.empty())
            continue;
        const int nUnitType = DGP::DGroupParser::GetUnitTypeByChnlId(strId.c_str());
        if (nUnitType == DGP::UNIT_ENC) {
            Kept entry{0, k, DGP::EncChannelInfo()};
            if (pParser->GetChannelInfo(strId.c_str(), entry.record) != 0)
                continue;
            // The map gives a sort number for each department code. A channel that has such
            // numbers but none for this department is left out; a channel with no numbers at all
            // uses its position, so at k = 4 its key is 4.
            if (!entry.record.m_sortInfo.empty()) {
                auto it = entry.record.m_sortInfo.find(dep.m_strCoding);
                if (it == entry.record.m_sortInfo.end())
                    continue;
                entry.nKey = it->second;
            } else {
                entry.nKey = k;
            }
            keys[static_cast<size_t>(k)] = entry.nKey;
            kept.push_back(std::move(entry));
        } else if (nUnitType >= DGP::UNIT_DEC && nUnitType <= DGP::UNIT_VOICE) {
            // These units are written at once, while encoder channels wait in kept until the loop
            // ends. In the document they therefore come before all encoder channels, whatever
            // their position in the department.
            std::unique_ptr<DGP::ChannelInfo> record = DGP::NewChannelRecord(nUnitType);
            if (pParser->GetChannelInfo(strId.c_str(), *record) == 0)
                AppendChannel(depNode, *record, owner(*record), nUnitType, false);
        }
    }
    // Sorting brings equal keys together for adjacent_find; kept is not touched by it.
    std::sort(keys.begin(), keys.end());
    // The sort numbers count only when no two slots are equal. Keys 5, 2, 9 write the channels as
    // 2, 5, 9, while 5, 2, 5 keep the parser's order. Two slots left at 0 also keep the parser's
    // order.
    if (std::adjacent_find(keys.begin(), keys.end()) == keys.end())
        std::stable_sort(kept.begin(), kept.end(),
                         [](const Kept& a, const Kept& b) { return a.nKey < b.nKey; });
    for (const Kept& entry : kept) {
        const DGP::DeviceInfo device = owner(entry.record);
        // The record read in the first pass is of the encoder type, so a bay channel is read again
        // into a BayChannelInfo. If that fails, the channel is left out.
        if (entry.record.m_nChannelType == 3) {
            DGP::BayChannelInfo bay;
            if (pParser->GetChannelInfoEx(entry.record.m_strChannelId.c_str(), &bay, sizeof bay) == 0)
                AppendChannel(depNode, bay, device, DGP::UNIT_ENC, false);
        } else {
            AppendChannel(depNode, entry.record, device, DGP::UNIT_ENC, false);
        }
    }
}

void CTreeXmlDocument::WriteTrafficDevices(DGP::DGroupParser* pParser)
{
    Reset();
    if (!pParser)
        return;
    const int n = pParser->GetDeviceCount();
    if (n <= 0)
        return;
    std::vector<std::string> codes(static_cast<size_t>(n));
    // A negative result means the codes could not be read, and then no device is written.
    // Otherwise all n slots are looked at, and those still empty are skipped in the loop.
    const int nCodes = std::min(n, pParser->GetDeviceCodes(codes.data(), n) < 0 ? 0 : n);
    for (int i = 0; i < nCodes; ++i) {
        DGP::DeviceInfo device;
        if (codes[i].empty() || pParser->GetDeviceInfo(codes[i].c_str(), &device) != 0)
            continue;
        if (device.m_nDevType < 500 || device.m_nDevType > 514)
            continue;
        // The status comes from the device record alone, without DeviceStatus, and anything other
        // than 1 becomes 0. It is set before WriteDeviceChannels so that the channels get the same
        // record.
        device.m_nStatus = device.m_nStatus == 1 ? 1 : 0;
        pugi::xml_node node = m_doc.append_child("Device");
        node.append_attribute("id") = device.m_strId.c_str();
        node.append_attribute("type") = device.m_nDevType;
        node.append_attribute("status") = device.m_nStatus;
        WriteDeviceChannels(pParser, device, node);
    }
}

// Finds the top-level department with this id or appends one that carries nothing but the id.
// Devices of one department thus share an element even when their items are far apart in the list.
// Departments deeper in the document are not searched.
pugi::xml_node CTreeXmlDocument::TopDepartment(const std::string& strId)
{
    for (pugi::xml_node node = m_doc.child("Department"); node; node = node.next_sibling("Department"))
        if (strId == node.attribute("id").as_string())
            return node;
    pugi::xml_node node = m_doc.append_child("Department");
    node.append_attribute("id") = strId.c_str();
    return node;
}

void CTreeXmlDocument::WriteDevicesUnder(const std::string& strItems, DGP::DGroupParser* pParser,
                                         bool bChanged)
{
    Reset();
    if (!pParser)
        return;
    for (const std::string& strItem : SplitItems(strItems)) {
        // An item is the device id, a "$" and the department code. An item without "$" is skipped.
        const size_t nDollar = strItem.find('$');
        if (nDollar == std::string::npos)
            continue;
        const std::string strDevice = strItem.substr(0, nDollar);
        std::string strDep = strItem.substr(nDollar + 1);
        if (bChanged) {
            const size_t nSecond = strDep.find('$');
            // A changed item has a further part after a second "$", which is cut off: "D1$A$B"
            // gives device D1 under department A. Without a second "$" the department id is empty.
            strDep = nSecond == std::string::npos ? std::string() : strDep.substr(0, nSecond);
        }
        // The department is named even when the device is not known (any more).
        pugi::xml_node dep = TopDepartment(strDep);
        DGP::DeviceInfo device;
        if (pParser->GetDeviceInfo(strDevice.c_str(), &device) == 0)
            WriteDevice(pParser, device, dep);
    }
}

void CTreeXmlDocument::WriteDevicesAdded(const std::string& strItems, DGP::DGroupParser* pParser)
{
    WriteDevicesUnder(strItems, pParser, false);
}

void CTreeXmlDocument::WriteDevicesChanged(const std::string& strItems, DGP::DGroupParser* pParser)
{
    WriteDevicesUnder(strItems, pParser, true);
}

void CTreeXmlDocument::WriteDevicesDeleted(const std::string& strItems, DGP::DGroupParser* pParser)
{
    Reset();
    for (const std::string& strItem : SplitItems(strItems)) {
        const size_t nDollar = strItem.find('$');
        if (nDollar == std::string::npos)
            continue;
        // The department after the "$" is not used, because deleted devices are written at the top
        // level.
        const std::string strDevice = strItem.substr(0, nDollar);
        pugi::xml_node node = m_doc.append_child("Device");
        node.append_attribute("id") = strDevice.c_str();
        // The device element stands even without a parser. Channel ids can be added only as far as
        // the parser still knows the device's channels.
        if (!pParser)
            continue;
        ForEachChannel(pParser, strDevice, false, [&](const DGP::ChannelInfo& record, int, bool) {
            node.append_child("Channel").append_attribute("id") = record.m_strChannelId.c_str();
        });
    }
}

void CTreeXmlDocument::WriteDepartmentsAdded(const std::string& strItems, DGP::DGroupParser* pParser)
{
    Reset();
    if (!pParser)
        return;
    for (const std::string& strCode : SplitItems(strItems)) {
        std::string strParent;
        DGP::DepInfo dep;
        if (pParser->GetParentDepCode(strCode.c_str(), strParent) == 0 &&
            pParser->GetDepInfo(strCode.c_str(), dep) == 0) {
            // WriteDepartment writes a whole subtree, so a department may already be there from an
            // earlier item. For the items "P,C", with C below P, writing P brings C along and C is
            // then skipped.
            if (FindNodeById(m_doc, strCode))
                continue;
            // The parent may lie at any depth, inside a subtree written for an earlier item. If it
            // is not in the document, an element with just its id stands in for it at the top
            // level.
            pugi::xml_node parent = FindNodeById(m_doc, strParent);
            if (!parent) {
                parent = m_doc.append_child("Department");
                parent.append_attribute("id") = strParent.c_str();
            }
            WriteDepartment(pParser, dep, parent);
        } else if (pParser->GetParentDepCodeInSecondTree(strCode.c_str(), strParent) == 0 &&
                   pParser->GetDepInfoInSecondTree(strCode.c_str(), dep) == 0) {
            // The second tree is asked only for codes the first tree does not know. The parent is
            // looked for at the top level alone.
            WriteLogicDepartment(pParser, dep, TopDepartment(strParent));
        }
    }
}

void CTreeXmlDocument::WriteDepartmentsChanged(const std::string& strItems, DGP::DGroupParser* pParser)
{
    Reset();
    if (!pParser)
        return;
    for (const std::string& strCode : SplitItems(strItems)) {
        DGP::DepInfo dep;
        // A department of the first tree is written as a single element without its content, while
        // one of the second tree is written with its sub-departments and channels.
        if (pParser->GetDepInfo(strCode.c_str(), dep) == 0)
            AppendDepartment(pugi::xml_node(), dep);
        else if (pParser->GetDepInfoInSecondTree(strCode.c_str(), dep) == 0)
            WriteLogicDepartment(pParser, dep, pugi::xml_node());
    }
}

void CTreeXmlDocument::WriteDepartmentsDeleted(const std::string& strItems)
{
    // No parser is needed, since an id is all that a deleted department leaves behind.
    Reset();
    for (const std::string& strCode : SplitItems(strItems))
        m_doc.append_child("Department").append_attribute("id") = strCode.c_str();
}

void CTreeXmlDocument::WriteDeviceStatus(const std::string& strDevCode, int nStatus,
                                         DGP::DGroupParser* pParser)
{
    Reset();
    if (!pParser) {
        if (nStatus == 4) {
            pugi::xml_node node = m_doc.append_child("Device");
            node.append_attribute("id") = strDevCode.c_str();
            node.append_attribute("status") = 5;
        }
        return;
    }
    DGP::DeviceInfo device;
    if (pParser->GetDeviceInfo(strDevCode.c_str(), &device) != 0)
        return;
    pugi::xml_node node = m_doc.append_child("Device");
    node.append_attribute("id") = strDevCode.c_str();
    if (nStatus == 8 || nStatus == 16) {
        // Both codes have bit 0 clear, so adding 1 sets the online bit: 8 becomes 9 and 16 becomes
        // 17. The channels below are then written for a device with status 1. No type attribute is
        // written in this case.
        node.append_attribute("status") = nStatus + 1;
        device.m_nStatus = 1;
    } else {
        int nReported = 0;
        // A status of 0 is checked against what the parser reports: 0 passed in with 1 reported
        // ends as 1. If the parser has no status, it stays 0.
        if (nStatus == 0 && pParser->GetDeviceStatus(strDevCode.c_str(), &nReported) == 0)
            nStatus = nReported;
        device.m_nStatus = nStatus == 1 ? 1 : 0;
        node.append_attribute("type") = device.m_nDevType;
        node.append_attribute("status") = device.m_nStatus;
    }
    WriteDeviceChannels(pParser, device, node);
}

void CTreeXmlDocument::WriteChannelStatus(const std::string& strChannelId, DGP::DGroupParser* pParser)
{
    Reset();
    int nBase = 0;
    std::string strDevice;
    int nReported = 0;
    // The order of the calls matters, since the first one fills in the device id that the second
    // one needs. Any failure, or a report other than 1, leaves the base at 0, and the channel
    // element is written all the same.
    if (pParser && pParser->GetDevIdByChnlId(strChannelId.c_str(), strDevice) == 0 &&
        pParser->GetDeviceStatus(strDevice.c_str(), &nReported) == 0 && nReported == 1)
        nBase = 1;
    pugi::xml_node node = m_doc.append_child("Channel");
    node.append_attribute("id") = strChannelId.c_str();
    node.append_attribute("status") = ItemStatus(strChannelId, nBase, -1);
}

}  // namespace GXM
