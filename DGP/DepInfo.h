#pragma once

#include <cstdint>
#include <string>

namespace DGP {

// One department as the group parser hands it out. The root and child
// queries leave m_nOrgExtType as it was.
struct DepInfo {
    std::string m_strCoding;
    std::string m_strName;
    std::string m_strModifyTime;
    std::string m_strSn;
    std::string m_strMemo;
    int32_t m_nDepType = 0;
    int32_t m_nDepSort = 0;
    int32_t m_nChargeBooth = 0;
    int32_t m_nOrgExtType = 0;
};

// A department's Customer data.
struct DepCustomerInfo {
    int32_t m_nType = 0;
    std::string m_strAddress;
    std::string m_strContacts;
    std::string m_strPhone;
    std::string m_strMobile;
    std::string m_strNodeCode;
    int32_t m_nServiceExpire = 0;
    std::string m_strLoginName;
    std::string m_strLoginPass;  // never logged
};

// A department's Net data.
struct DepNetInfo {
    int32_t m_nType = 0;
    std::string m_strAddress;
    std::string m_strContacts;
    std::string m_strPhone;
    std::string m_strMobile;
    std::string m_strUrgentContacts;
    std::string m_strUrgentPhone;
    std::string m_strUrgentMobile;
    std::string m_strNodeCode;
    int32_t m_nServiceExpire = 0;
    std::string m_strLoginName;
    std::string m_strLoginPass;  // never logged
};

// A dynamic-environment unit.
struct DynUnitInfo {
    int32_t m_nDynType = 0;
    std::string m_strName;
    std::string m_strDesc;
    std::string m_strCode;
};

}  // namespace DGP
