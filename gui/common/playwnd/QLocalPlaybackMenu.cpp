#include "gui/common/playwnd/QLocalPlaybackMenu.h"

#include "gui/common/QCommon.h"

namespace GXM {

void QLocalPlaybackMenu::BuildMenu(int nPlayStatus, bool bIvs, bool bRuleOn, bool bObjectOn)
{
    if (!isEmpty())
        clear();
    auto* pIvs = new QMenu(QObject::tr("IVS Cover"), this);
    QAction* pRule = pIvs->addAction(QObject::tr("IVS Rule"));
    pRule->setData(21);
    QAction* pObject = pIvs->addAction(QObject::tr("IVS Object"));
    pObject->setData(22);
    if (bIvs) {
        pRule->setCheckable(true);
        pRule->setChecked(bRuleOn);
        pObject->setCheckable(true);
        pObject->setChecked(bObjectOn);
    }
    QAction* pEntry = addMenu(pIvs);
    pEntry->setEnabled(nPlayStatus != 0 && bIvs);
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

QAction* QLocalPlaybackMenu::FindAction(int nId) const
{
    for (QAction* pAction : actions()) {
        if (pAction->menu() == nullptr)
            continue;
        for (QAction* pSub : pAction->menu()->actions()) {
            bool bOk = false;
            if (pSub->data().toInt(&bOk) == nId && bOk)
                return pSub;
        }
    }
    return nullptr;
}

}  // namespace GXM
