#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DGP/DGPAttrs.h"
#include "DGP/DGPBase.h"
#include "DGP/DGPUtil.h"
#include "DGP/DepInfo.h"
#include "wbl/ref/DRefObj.h"

namespace DGP {

using CodeSet = std::set<std::string, CodeLess>;

// One Department element with its members, its channel options and its
// child departments. All departments of a tree share its device-code set.
class DGPDep : public DGPBase, public wbl::DRefObj {
public:
    // Deeper Department elements are skipped, so no document exhausts the stack.
    static constexpr int kMaxDepth = 256;

    explicit DGPDep(CodeSet* deviceCodes);
    ~DGPDep() override;

    // The main tree's top-element read: "001" names this department, any
    // other code the department of the subtree that has it.
    int Read(DGPElementSource& source) override;
    // The same, where any three-character code names this department.
    int ReadInSecondTree(DGPElementSource& source);
    int ReadXmlInSecondTree(wbl::pugi::xml_node element);
    int WriteXml(wbl::pugi::xml_node parent) override;
    int Copy(const DGPDep& other);
    int ReadElement(DGPElementSource& source, int depth = 0);
    int ReadElement(wbl::pugi::xml_node element);

    DGPDep* FindDep(const std::string& code);
    DGPDep* FindParentDep(const std::string& code);
    // Member types: 0 child department, 1 device, anything else channel.
    bool AddMember(int type, const std::string& code);
    bool RemoveMember(int type, const std::string& code);
    void ClearContent();

    DepInfo Info() const;
    DGPDep* ChildAt(size_t index) const;
    DGPDep* ChildByOrder(size_t index) const;

    std::string m_strCoding = "001";
    std::string m_strName;
    std::string m_strModifyTime;
    std::string m_strSn;
    std::string m_strMemo;
    int32_t m_nDepType = 0;
    int32_t m_nDepSort = 0;
    int32_t m_nChargeBooth = 0;
    int32_t m_nOrgExtType = 0;
    int32_t m_nMaxDepID = 0;
    CodeSet m_deviceMembers;
    CodeSet m_channelMembers;
    std::map<std::string, wbl::DRefPtr<DGPDep>> m_children;
    std::vector<std::string> m_order;  // child codes as last read or added
    std::map<std::string, int32_t> m_prePoints;
    std::map<std::string, std::pair<int32_t, int32_t>> m_options;  // (optPrePoint, sort)
    CodeSet* m_pDeviceCodes;                                       // the tree's; not owned
    int32_t m_nIsPlatform = 0;
    DepCustomerInfo m_customer;
    DepNetInfo m_net;

private:
    void MoveToOrderEnd(const std::string& code);
    void ReadCustomer(const DGPAttrList& e);
    void ReadNet(const DGPAttrList& e);
};

}  // namespace DGP
