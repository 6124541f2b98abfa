#include "DGP/DGPDep.h"

#include <algorithm>
#include <cstring>

#include "wbl/str/DStr.h"

namespace DGP {

DGPDep::DGPDep(CodeSet* deviceCodes) : m_pDeviceCodes(deviceCodes) {}

DGPDep::~DGPDep()
{
    ClearContent();
    wbl::DStr::wipe(m_customer.m_strLoginPass.data(), m_customer.m_strLoginPass.size());
    wbl::DStr::wipe(m_net.m_strLoginPass.data(), m_net.m_strLoginPass.size());
}

int DGPDep::Read(DGPElementSource& source)
{
    std::string code = source.Attrs().Value("coding");
    DGPDep* target = code == "001" ? this : FindDep(code);
    if (target)
        target->ReadElement(source);
    return 0;
}

int DGPDep::ReadInSecondTree(DGPElementSource& source)
{
    std::string code = source.Attrs().Value("coding");
    DGPDep* target = code.size() == 3 ? this : FindDep(code);
    if (target)
        target->ReadElement(source);
    return 0;
}

int DGPDep::ReadXmlInSecondTree(wbl::pugi::xml_node element)
{
    DGPDomSource source(element);
    return ReadInSecondTree(source);
}

int DGPDep::ReadElement(wbl::pugi::xml_node element)
{
    DGPDomSource source(element);
    return ReadElement(source);
}

int DGPDep::ReadElement(DGPElementSource& source, int depth)
{
    struct Text {
        const char* name;
        std::string DGPDep::*field;
    };
    struct Int {
        const char* name;
        int32_t DGPDep::*field;
    };
    static const Text texts[] = {{"coding", &DGPDep::m_strCoding},
                                 {"name", &DGPDep::m_strName},
                                 {"modifytime", &DGPDep::m_strModifyTime},
                                 {"sn", &DGPDep::m_strSn},
                                 {"memo", &DGPDep::m_strMemo}};
    static const Int ints[] = {
        {"MaxDepID", &DGPDep::m_nMaxDepID},       {"deptype", &DGPDep::m_nDepType},
        {"depsort", &DGPDep::m_nDepSort},         {"isPlatform", &DGPDep::m_nIsPlatform},
        {"chargebooth", &DGPDep::m_nChargeBooth}, {"orgExtType", &DGPDep::m_nOrgExtType}};
    const DGPAttrList& attrs = source.Attrs();
    const int level = source.Level();
    for (const Text& t : texts) {
        if (const DGPAttr* a = attrs.Find(t.name))
            this->*t.field = a->value;
    }
    for (const Int& t : ints) {
        if (const DGPAttr* a = attrs.Find(t.name))
            this->*t.field = a->AsInt();
    }

    while (source.NextChild(level)) {
        const DGPAttrList& child = source.Attrs();
        if (source.NameIs("Department")) {
            if (depth + 1 >= kMaxDepth)
                continue;
            std::string code = child.Value("coding");
            DGPDep* dep = FindDep(code);
            if (!dep) {
                auto* created = new DGPDep(m_pDeviceCodes);
                m_children[code] = wbl::DRefPtr<DGPDep>(created);
                dep = created;
            }
            wbl::DRefPtr<DGPDep> hold(dep);
            dep->ReadElement(source, depth + 1);
            MoveToOrderEnd(code);
        } else if (source.NameIs("Device")) {
            AddMember(1, child.Value("id"));
        } else if (source.NameIs("Channel")) {
            std::string id = child.Value("id");
            AddMember(2, id);
            if (const DGPAttr* a = child.Find("optPrePoint")) {
                int32_t v = a->AsInt();
                m_prePoints[id] = v;
                m_options.emplace(id, std::make_pair(0, 0)).first->second.first = v;
            }
            if (const DGPAttr* a = child.Find("sort"))
                m_options.emplace(id, std::make_pair(0, 0)).first->second.second = a->AsInt();
        } else if (source.NameIs("Customer")) {
            ReadCustomer(child);
        } else if (source.NameIs("Net")) {
            ReadNet(child);
        }
    }
    return 0;
}

void DGPDep::ReadCustomer(const DGPAttrList& e)
{
    DepCustomerInfo& c = m_customer;
    if (auto a = e.Find("type"))
        c.m_nType = a->AsInt();
    if (auto a = e.Find("address"))
        c.m_strAddress = a->value;
    if (auto a = e.Find("contacts"))
        c.m_strContacts = a->value;
    if (auto a = e.Find("phone"))
        c.m_strPhone = a->value;
    if (auto a = e.Find("mobile"))
        c.m_strMobile = a->value;
    if (auto a = e.Find("node_code"))
        c.m_strNodeCode = a->value;
    if (auto a = e.Find("service_expire"))
        c.m_nServiceExpire = a->AsInt();
    if (auto a = e.Find("login_name"))
        c.m_strLoginName = a->value;
    if (auto a = e.Find("login_pass"))
        c.m_strLoginPass = a->value;
}

void DGPDep::ReadNet(const DGPAttrList& e)
{
    DepNetInfo& n = m_net;
    if (auto a = e.Find("type"))
        n.m_nType = a->AsInt();
    if (auto a = e.Find("address"))
        n.m_strAddress = a->value;
    if (auto a = e.Find("contacts"))
        n.m_strContacts = a->value;
    if (auto a = e.Find("phone"))
        n.m_strPhone = a->value;
    if (auto a = e.Find("mobile"))
        n.m_strMobile = a->value;
    if (auto a = e.Find("urgent_contacts"))
        n.m_strUrgentContacts = a->value;
    if (auto a = e.Find("urgent_phone"))
        n.m_strUrgentPhone = a->value;
    if (auto a = e.Find("urgent_mobile"))
        n.m_strUrgentMobile = a->value;
    if (auto a = e.Find("node_code")) {
        // The network's node code is the customer's as well.
        n.m_strNodeCode = a->value;
        m_customer.m_strNodeCode = a->value;
    }
    if (auto a = e.Find("service_expire"))
        n.m_nServiceExpire = a->AsInt();
    if (auto a = e.Find("login_name"))
        n.m_strLoginName = a->value;
    if (auto a = e.Find("login_pass"))
        n.m_strLoginPass = a->value;
}

int DGPDep::WriteXml(wbl::pugi::xml_node parent)
{
    wbl::pugi::xml_node e = parent.append_child("Department");
    e.append_attribute("coding").set_value(m_strCoding.c_str());
    e.append_attribute("name").set_value(m_strName.c_str());
    e.append_attribute("modifytime").set_value(m_strModifyTime.c_str());
    e.append_attribute("MaxDepID").set_value(m_nMaxDepID);
    e.append_attribute("sn").set_value(m_strSn.c_str());
    e.append_attribute("memo").set_value(m_strMemo.c_str());
    e.append_attribute("deptype").set_value(m_nDepType);
    e.append_attribute("depsort").set_value(m_nDepSort);
    e.append_attribute("isPlatform").set_value(m_nIsPlatform);
    e.append_attribute("chargebooth").set_value(m_nChargeBooth);
    for (const std::string& code : m_deviceMembers)
        e.append_child("Device").append_attribute("id").set_value(code.c_str());
    for (const std::string& id : m_channelMembers)
        e.append_child("Channel").append_attribute("id").set_value(id.c_str());
    for (const auto& entry : m_children)
        entry.second->WriteXml(e);
    return 0;
}

int DGPDep::Copy(const DGPDep& o)
{
    m_strCoding = o.m_strCoding;
    m_strName = o.m_strName;
    m_strModifyTime = o.m_strModifyTime;
    m_strSn = o.m_strSn;
    m_strMemo = o.m_strMemo;
    m_nDepType = o.m_nDepType;
    m_nDepSort = o.m_nDepSort;
    m_nChargeBooth = o.m_nChargeBooth;
    m_nOrgExtType = o.m_nOrgExtType;
    m_nMaxDepID = o.m_nMaxDepID;
    return 0;
}

DGPDep* DGPDep::FindDep(const std::string& code)
{
    if (m_strCoding == code)
        return this;
    for (const auto& entry : m_children) {
        if (entry.second->m_strCoding == code)
            return entry.second.get();
        if (DGPDep* found = entry.second->FindDep(code))
            return found;
    }
    return nullptr;
}

DGPDep* DGPDep::FindParentDep(const std::string& code)
{
    if (code.size() == 3)
        return nullptr;
    if (code.compare(0, m_strCoding.size(), m_strCoding) == 0) {
        size_t extra = code.size() - std::min(code.size(), m_strCoding.size());
        if (code.size() > m_strCoding.size() &&
            (extra == 3 ||
             (extra == 6 && CountNonDigits(code.c_str()) == CountNonDigits(m_strCoding.c_str()) + 1)))
            return this;
    }
    for (const auto& entry : m_children) {
        const std::string& child = entry.second->m_strCoding;
        if (code.compare(0, child.size(), child) == 0)
            return entry.second->FindParentDep(code);
    }
    return nullptr;
}

bool DGPDep::AddMember(int type, const std::string& code)
{
    if (type == 0) {
        auto* dep = new DGPDep(m_pDeviceCodes);
        dep->m_strCoding = code;
        m_children[code] = wbl::DRefPtr<DGPDep>(dep);
        MoveToOrderEnd(code);
        return true;
    }
    // Documents list members in code order: a hint at the end spares the search.
    if (type == 1) {
        m_deviceMembers.insert(m_deviceMembers.end(), code);
        m_pDeviceCodes->insert(m_pDeviceCodes->end(), code);
    } else {
        m_channelMembers.insert(m_channelMembers.end(), code);
        std::string dev;
        GetDevIdFromChnlId(dev, code.c_str());
        m_pDeviceCodes->insert(m_pDeviceCodes->end(), dev);
    }
    return true;
}

bool DGPDep::RemoveMember(int type, const std::string& code)
{
    if (type == 0) {
        auto it = m_children.find(code);
        if (it != m_children.end()) {
            wbl::DRefPtr<DGPDep> child = it->second;
            child->ClearContent();
            m_children.erase(it);
        }
        auto pos = std::find(m_order.begin(), m_order.end(), code);
        if (pos != m_order.end())
            m_order.erase(pos);
        return true;
    }
    if (type == 1) {
        m_deviceMembers.erase(code);
        m_pDeviceCodes->erase(code);
    } else {
        m_channelMembers.erase(code);
    }
    return true;
}

void DGPDep::ClearContent()
{
    m_children.clear();
    m_order.clear();
    m_deviceMembers.clear();
    m_channelMembers.clear();
    m_prePoints.clear();
    m_options.clear();
}

void DGPDep::MoveToOrderEnd(const std::string& code)
{
    auto pos = std::find(m_order.begin(), m_order.end(), code);
    if (pos != m_order.end())
        m_order.erase(pos);
    m_order.push_back(code);
}

DepInfo DGPDep::Info() const
{
    DepInfo info;
    info.m_strCoding = m_strCoding;
    info.m_strName = m_strName;
    info.m_strModifyTime = m_strModifyTime;
    info.m_strSn = m_strSn;
    info.m_strMemo = m_strMemo;
    info.m_nDepType = m_nDepType;
    info.m_nDepSort = m_nDepSort;
    info.m_nChargeBooth = m_nChargeBooth;
    info.m_nOrgExtType = m_nOrgExtType;
    return info;
}

DGPDep* DGPDep::ChildAt(size_t index) const
{
    if (index >= m_children.size())
        return nullptr;
    auto it = m_children.begin();
    std::advance(it, index);
    return it->second.get();
}

DGPDep* DGPDep::ChildByOrder(size_t index) const
{
    if (index >= m_order.size())
        return nullptr;
    auto it = m_children.find(m_order[index]);
    return it == m_children.end() ? nullptr : it->second.get();
}

}  // namespace DGP
