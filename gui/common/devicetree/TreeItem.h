#pragma once

#include <QIcon>
#include <QList>
#include <QVariant>

#include <cstdint>
#include <string>
#include <utility>

#include "gui/common/TreeItemType.h"

namespace GXM {

class QTreeCtrlEx;

// One node of a device tree (department, device, channel, favourites root or
// folder, history root). It owns its children and holds every attribute it
// shows, never a device password. GUI thread only.
class TreeItem {
public:
    // Item flags: selectable, drag and drop enabled, user checkable, enabled.
    static constexpr int kDefaultFlags = 61;

    TreeItem(QTreeCtrlEx* pTreeCtrl, TreeItem* pParent);
    ~TreeItem();
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    // Neither sets the child's parent nor tells the model: the control
    // brackets them with the model's notices.
    void appendChild(TreeItem* pItem);
    void insertChild(int nRow, TreeItem* pItem);
    // Takes the child out (not freed) and clears its parent; false when it is
    // null or not a child.
    bool removeChild(TreeItem* pItem);
    TreeItem* child(int nRow) const;
    int childCount() const { return m_childItems.size(); }
    int columnCount() const { return 1; }
    QVariant data(int nColumn) const;
    QString text(int nColumn) const { return nColumn == 0 ? m_strText : QString(); }
    // False, changing nothing, when the column already holds the text.
    bool setData(int nColumn, const QString& strText);
    // 0 without a parent, -1 when the parent does not list it.
    int row() const;
    TreeItem* parent() const { return m_pParentItem; }
    const QList<TreeItem*>& children() const { return m_childItems; }

    void SetIcon(const QIcon* pIcon);
    const QIcon* GetIcon() const { return m_pIcon; }
    void setFlags(int nFlags) { m_nFlags = nFlags; }
    int flags() const { return m_nFlags; }
    // -1 no check box, 0 unchecked, 2 checked.
    void SetCheckState(int nState);
    int GetCheckState() const { return m_nCheckState; }
    bool HasCheckState() const { return m_bHasCheckState; }
    void SetExpanded(bool bExpanded);
    QTreeCtrlEx* GetTreeCtrl() const { return m_pTreeCtrl; }

#define KVA_TREE_ITEM_FIELD(Type, Name, member) \
    Type Get##Name() const                      \
    {                                           \
        return member;                          \
    }                                           \
    void Set##Name(Type value)                  \
    {                                           \
        member = std::move(value);              \
    }
    KVA_TREE_ITEM_FIELD(std::string, Id, m_strId)
    KVA_TREE_ITEM_FIELD(uint32_t, ChnlRight, m_nChnlRight)
    KVA_TREE_ITEM_FIELD(std::string, ChnlDevId, m_strChnlDevId)
    KVA_TREE_ITEM_FIELD(TreeItemType, Type, m_type)
    KVA_TREE_ITEM_FIELD(int, Status, m_nStatus)
    KVA_TREE_ITEM_FIELD(std::string, Name, m_strName)
    KVA_TREE_ITEM_FIELD(int, DevType, m_nDevType)
    KVA_TREE_ITEM_FIELD(TreeItemType, DevTypeSet, m_devTypeSet)
    KVA_TREE_ITEM_FIELD(std::string, User, m_strUser)
    KVA_TREE_ITEM_FIELD(std::string, Ip, m_strIp)
    KVA_TREE_ITEM_FIELD(std::string, ChnlIp, m_strChnlIp)
    KVA_TREE_ITEM_FIELD(int, Port, m_nPort)
    KVA_TREE_ITEM_FIELD(std::string, Provider, m_strProvider)
    KVA_TREE_ITEM_FIELD(std::string, Sn, m_strSn)
    KVA_TREE_ITEM_FIELD(std::string, Model, m_strModel)
    KVA_TREE_ITEM_FIELD(int, ChnlType, m_nChnlType)
    KVA_TREE_ITEM_FIELD(int, UnitType, m_nUnitType)
    KVA_TREE_ITEM_FIELD(int, CameraType, m_nCameraType)
    KVA_TREE_ITEM_FIELD(int, ChnlNo, m_nChnlNo)
    KVA_TREE_ITEM_FIELD(std::string, ChnlDevIp, m_strChnlDevIp)
#undef KVA_TREE_ITEM_FIELD

    bool IsDepartment() const
    {
        return Has(m_type, TREE_TYPE_DEPARTMENT);
    }
    bool IsDepartmentB() const
    {
        return Has(m_type, TREE_TYPE_ROOT);
    }
    bool IsDevice() const
    {
        return Has(m_type, TREE_TYPE_DEVICE);
    }
    bool IsChannel() const
    {
        return Has(m_type, TREE_TYPE_CHANNEL);
    }
    bool IsInTypeSetC() const
    {
        return Has(m_type, TREE_TYPE_VIDEO);
    }
    bool IsTypeNone() const
    {
        return IsTypeNone(m_type);
    }

    static bool Has(const TreeItemType& set, const TreeItemType& bit)
    {
        return !(set & bit).IsEmpty();
    }
    static bool IsChannelType(const TreeItemType& set)
    {
        return Has(set, TREE_TYPE_CHANNEL);
    }
    static bool IsDeviceType(const TreeItemType& set)
    {
        return Has(set, TREE_TYPE_DEVICE);
    }
    static bool IsVideoType(const TreeItemType& set)
    {
        return Has(set, TREE_TYPE_VIDEO);
    }
    static bool IsNotVoiceDevice(const TreeItemType& set)
    {
        return !Has(set, TREE_TYPE_VOICE);
    }
    // Empty, or the set the worker gives for an id it cannot resolve.
    static bool IsTypeNone(const TreeItemType& set);
    static TreeItemType InvalidType()
    {
        return TreeItemType(0xffffffffu);
    }

    // The device rule: TREE_TYPE_DEVICE and the kind bit, empty for an unlisted type.
    static TreeItemType DeviceTypeToSet(int nDevType);
    static TreeItemType ChannelToSet(int nUnitType, int nDevType, int nCameraType, int nChnlType);

    // Moves a detached child (removeChild) under a new parent.
    void AdoptChild(int nRow, TreeItem* pItem)
    {
        insertChild(nRow, pItem);
        pItem->m_pParentItem = this;
    }

private:
    QList<TreeItem*> m_childItems;
    QString m_strText;  // the one column
    TreeItem* m_pParentItem;
    const QIcon* m_pIcon = nullptr;  // the shared icon table's
    QTreeCtrlEx* m_pTreeCtrl;
    int m_nFlags = kDefaultFlags;
    bool m_bHasCheckState = false;
    int m_nCheckState = -1;
    std::string m_strId;
    uint32_t m_nChnlRight = 0;
    std::string m_strChnlDevId;
    TreeItemType m_type;
    int m_nStatus = 0;
    std::string m_strName;
    int m_nDevType = 0;
    TreeItemType m_devTypeSet;
    std::string m_strUser;
    std::string m_strIp;
    std::string m_strChnlIp;
    int m_nPort = 0;
    std::string m_strProvider;
    std::string m_strSn;
    std::string m_strModel;
    int m_nChnlType = 0;
    int m_nUnitType = 0;
    int m_nCameraType = 0;
    int m_nChnlNo = 0;
    std::string m_strChnlDevIp;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::TreeItem*)
