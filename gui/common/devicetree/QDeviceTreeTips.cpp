// Tooltips of devices and channels: the device's address and, in the
// Chinese interface, a label of its provider.
#include <QHelpEvent>
#include <QToolTip>

#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

QString QDeviceTreeCtrl::ProviderName(const std::string& strProvider)
{
    // Providers 1 to 20 and 32 have labels, 99 is the catch-all; 21 to 31
    // and any other text have none.
    if (strProvider == "99")
        return tr("Other provider");
    if (strProvider.empty() || strProvider.size() > 2 || strProvider[0] == '0')
        return QString();
    for (char c : strProvider)
        if (c < '0' || c > '9')
            return QString();
    const int nProvider = std::stoi(strProvider);
    if ((nProvider >= 1 && nProvider <= 20) || nProvider == 32)
        return tr("Provider %1").arg(nProvider);
    return QString();
}

QString QDeviceTreeCtrl::GetItemTipText(const TreeItem* pItem) const
{
    if (!pItem)
        return QString();
    const bool bChannel = pItem->IsChannel();
    if (pItem->IsDevice() ||
        (bChannel && IsIpcShownAsChannel(pItem->GetDevTypeSet(), m_typeFilter, m_bDeviceLevel))) {
        const QString strIp =
            QString::fromStdString(pItem->IsDevice() ? pItem->GetIp() : pItem->GetChnlDevIp());
        if (m_nLanguage == 2)
            return QStringLiteral("%1").arg(strIp);
        const QString strProvider = ProviderName(pItem->GetProvider());
        return strProvider.isEmpty() ? QString() : QStringLiteral("%1 %2").arg(strIp, strProvider);
    }
    if (bChannel && TreeItem::Has(pItem->GetDevTypeSet(), TREE_TYPE_NVR))
        return QStringLiteral("%1").arg(QString::fromStdString(pItem->GetChnlIp()));
    return QString();
}

bool QDeviceTreeCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ToolTip)
        return QTreeCtrlEx::eventFilter(pWatched, pEvent);
    auto* pHelp = static_cast<QHelpEvent*>(pEvent);
    // Positions on the view itself are taken to the viewport, where the items are.
    const QPoint point = pWatched == viewport() ? pHelp->pos() : viewport()->mapFrom(this, pHelp->pos());
    if (TreeItem* pItem = GetItemAt(point)) {
        QToolTip::showText(pHelp->globalPos(), GetItemTipText(pItem), viewport());
    } else {
        QToolTip::hideText();
        pEvent->ignore();
    }
    return true;
}

}  // namespace GXM
