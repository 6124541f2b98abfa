#pragma once

#include <QMenu>
#include <QStringList>
#include <QWidget>

#include <string>

namespace GXM {

class QANPRMonitorCtrl;
class QPicPlayWnd;

// What a right click on a bay-tree node carries out. The clicked node is kept
// as the ids of the bays below it, so a tree rebuilt meanwhile leaves nothing dangling.
class QANPRDevTreeMenuCmd : public QWidget {
    Q_OBJECT
public:
    QANPRDevTreeMenuCmd(QWidget* pParent, QPicPlayWnd* pGrid, QANPRMonitorCtrl* pModule);

    void SetBayId(const std::string& strBayId) { m_strBayId = strBayId; }
    void SetTreeItems(const QStringList& bayIds) { m_bayIds = bayIds; }
    // Closing takes every bay below the node, off-line ones too; without these, the ones above.
    void SetCloseItems(const QStringList& bayIds) { m_closeIds = bayIds; }
    const std::string& BayId() const { return m_strBayId; }
    // The clicked node's own id, and whether it is a device the rule tool sets up.
    void SetItemId(const std::string& strId, bool bIvsDevice)
    {
        m_strItemId = strId;
        m_bIvsDevice = bIvsDevice;
    }

    void CloseBay();
    void OpenAllBays();
    void CloseAllBays();
    void ShowDevices(bool bShow);
    void OpenRuleSetupForDevice();
    void OpenRuleSetupForChannel();

private:
    QPicPlayWnd* m_pGrid = nullptr;
    QANPRMonitorCtrl* m_pModule = nullptr;
    std::string m_strBayId;
    std::string m_strItemId;
    bool m_bIvsDevice = false;
    QStringList m_bayIds;
    QStringList m_closeIds;
};

// The bay tree's context menu, built from the node's item flags.
class QANPRDevTreeMenu : public QMenu {
    Q_OBJECT
public:
    enum Flag {
        kCloseBay = 0x1,
        // Set on every node; adds no item.
        kOtherItems = 0x40,
        kOpenAllBays = 0x80,
        kCloseAllBays = 0x100,
        kShowIvsDev = 0x400,
        kShowIvsChnl = 0x800,
        kShowDevice = 0x1000,
        kHideDevice = 0x2000
    };
    struct ItemSet {
        bool bBayShown = false;
        int nFlags = 0;
        bool bOnline = false;
    };

    QANPRDevTreeMenu(QWidget* pParent, QANPRDevTreeMenuCmd* pCmd);
    void BuildMenu(const ItemSet& items);
    // 0 without a command object or an action.
    int ExecMenuCommand(QAction* pAction);

private:
    QANPRDevTreeMenuCmd* m_pCmd = nullptr;
};

}  // namespace GXM
