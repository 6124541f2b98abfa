#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/data/GXMRecords.h"

namespace GXM {

// One item of a device tree; the tree owns its own copy of every item.
struct Device_Tree_Item {
    Device_Tree_Item() = default;
    explicit Device_Tree_Item(node_type_e kind) : m_eKind(kind) {}
    virtual ~Device_Tree_Item() = default;

    node_type_e m_eKind = NODE_ORG_ROOT;
    int32_t m_nStatus = 0;
    std::string m_strName;
    int32_t m_nSequence = 0;
};

struct Device_Tree_Item_Dep : Device_Tree_Item {
    Device_Tree_Item_Dep() : Device_Tree_Item(NODE_DEPARTMENT) {}
    std::string m_strCoding;
};

struct Device_Tree_Item_Dir : Device_Tree_Item {
    Device_Tree_Item_Dir() : Device_Tree_Item(NODE_DIRECTORY) {}
    std::string m_strId;  // a favourites folder id, or "1" for the history root
};

struct Device_Tree_Item_Dev : Device_Tree_Item {
    explicit Device_Tree_Item_Dev(node_type_e kind) : Device_Tree_Item(kind) {}
    std::string m_strAddress;
    uint8_t m_bFlag = 0;
    std::string m_strDevId;
    std::string m_strManufacturer;
    std::string m_strSN;
};

struct Device_Tree_Item_Chnl : Device_Tree_Item {
    explicit Device_Tree_Item_Chnl(node_type_e kind) : Device_Tree_Item(kind) {}
    int32_t m_nChannelIndex = 0;
    int32_t m_nUnitIndex = 0;
    uint8_t m_bFlag1 = 0;
    uint8_t m_bFlag2 = 0;
    std::string m_strChannelId;
};

// A copy of the item in the class its kind selects.
std::unique_ptr<Device_Tree_Item> CloneItem(const Device_Tree_Item& item);
// The values of from into to: the kind, the base fields, then the fields of
// from's kind range where to has them.
void AssignItem(Device_Tree_Item& to, const Device_Tree_Item& from);

}  // namespace GXM
