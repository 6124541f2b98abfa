/*
 * Builds the context menu of a bay-tree node and carries out the chosen entry. BuildMenu stores
 * each entry's flag in its action, and ExecMenuCommand reads that flag back to pick a method of
 * the command object. That object forwards to the picture grid or the monitor module with the ids
 * it was given beforehand, so its setters must run for the clicked node before a command does.
 */
#include "gui/modules/anpr/QANPRDevTreeMenu.h"

#include <QCoreApplication>

#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QPicPlayWnd.h"

namespace GXM {

QANPRDevTreeMenuCmd::QANPRDevTreeMenuCmd(QWidget* pParent, QPicPlayWnd* pGrid, QANPRMonitorCtrl* pModule)
    : QWidget(pParent), m_pGrid(pGrid), m_pModule(pModule)
{
    // A child widget would appear together with its parent unless hidden explicitly; this one
    // merely carries commands.
    hide();
}

void QANPRDevTreeMenuCmd::CloseBay()
{
    if (m_pGrid)
        m_pGrid->CloseBayById(QString::fromStdString(m_strBayId));
}

void QANPRDevTreeMenuCmd::OpenAllBays()
{
    if (m_pModule)
        m_pModule->OpenAllBays(m_bayIds);
}

void QANPRDevTreeMenuCmd::CloseAllBays()
{
    // Falls back to the ids used for opening when no separate closing list is set.
    if (m_pModule)
        m_pModule->CloseAllBaysOfItem(m_closeIds.isEmpty() ? m_bayIds : m_closeIds);
}

void QANPRDevTreeMenuCmd::ShowDevices(bool bShow)
{
    if (m_pModule)
        m_pModule->ShowTreeDevices(bShow);
}

void QANPRDevTreeMenuCmd::OpenRuleSetupForDevice()
{
    // The id alone is not enough: for a node not marked as such a device the command does nothing.
    if (m_pModule && m_bIvsDevice)
        m_pModule->OpenRuleSetupForDevice(m_strItemId);
}

void QANPRDevTreeMenuCmd::OpenRuleSetupForChannel()
{
    if (m_pModule && !m_strBayId.empty())
        m_pModule->OpenRuleSetupForChannel(m_strBayId);
}

QANPRDevTreeMenu::QANPRDevTreeMenu(QWidget* pParent, QANPRDevTreeMenuCmd* pCmd) : QMenu(pParent), m_pCmd(pCmd)
{
}

void QANPRDevTreeMenu::BuildMenu(const ItemSet& items)
{
    // The same menu object can be filled again for another node; clear() also deletes the earlier
    // actions that the menu owns.
    if (!isEmpty())
        clear();
    struct Item {
        int nFlag;
        const char* pszText;
        const char* pszName;
        bool bDisabled;
    };
    // Built on each call because the disabled column depends on the node. The order here is the
    // order in the menu.
    const Item table[] = {
        {kShowIvsDev, QT_TRANSLATE_NOOP("QObject", "Show IVSDev"), "MENU_SHOW_IVSDEV", !items.bOnline},
        {kShowIvsChnl, QT_TRANSLATE_NOOP("QObject", "Show IVSChnl"), "MENU_SHOW_IVSCHNL", !items.bOnline},
        {kCloseBay, QT_TRANSLATE_NOOP("QObject", "Close Bay"), "MENU_CLOSE_BAY", !items.bBayShown},
        {kShowDevice, QT_TRANSLATE_NOOP("QObject", "Show Device"), "MENU_SHOW_DEV", false},
        {kHideDevice, QT_TRANSLATE_NOOP("QObject", "Hide Device"), "MENU_HIDE_DEV", false},
        {kOpenAllBays, QT_TRANSLATE_NOOP("QObject", "Open all bays"), "MENU_OPEN_ALL_BAYS", !items.bOnline},
        {kCloseAllBays, QT_TRANSLATE_NOOP("QObject", "Close all bays"), "MENU_CLOSE_ALL_BAYS",
         !items.bOnline},
    };
    for (const Item& item : table) {
        // Flags decide whether an entry exists, the node's state whether it can be chosen. With
        // nFlags 0x181, a shown bay and bOnline false, "Close Bay" is enabled while "Open all
        // bays" and "Close all bays" appear greyed.
        if (!(items.nFlags & item.nFlag))
            continue;
        QAction* pAction = addAction(QCoreApplication::translate("QObject", item.pszText));
        pAction->setObjectName(item.pszName);
        // The flag identifies the entry when it is chosen, so dispatch does not depend on the
        // translated text.
        pAction->setData(item.nFlag);
        pAction->setEnabled(!item.bDisabled);
    }
}

int QANPRDevTreeMenu::ExecMenuCommand(QAction* pAction)
{
    if (!m_pCmd || !pAction)
        return 0;
    // An action without data converts to 0, which matches no flag and falls to the default case.
    switch (pAction->data().toInt()) {
        case kCloseBay:
            m_pCmd->CloseBay();
            break;
        case kOpenAllBays:
            m_pCmd->OpenAllBays();
            break;
        case kCloseAllBays:
            m_pCmd->CloseAllBays();
            break;
        case kShowDevice:
        case kHideDevice:
            m_pCmd->ShowDevices(pAction->data().toInt() == kShowDevice);
            break;
        case kShowIvsDev:
            m_pCmd->OpenRuleSetupForDevice();
            break;
        case kShowIvsChnl:
            m_pCmd->OpenRuleSetupForChannel();
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace GXM
