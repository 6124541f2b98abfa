#include "gui/common/playwnd/QPlaybackMenu.h"

#include "gui/common/QCommon.h"

namespace GXM {

QPlaybackMenu::QPlaybackMenu(QWidget* pParent) : QMenu(pParent) {}

void QPlaybackMenu::BuildMenu(const PlaybackMenuState& s)
{
    clear();
    const bool bOpen = s.nPlayStatus != 0;
    auto add = [this](const QString& strText, int nId, const char* pszName, bool bEnabled) {
        QAction* pAction = addAction(strText);
        pAction->setData(nId);
        pAction->setObjectName(pszName);
        pAction->setEnabled(bEnabled);
        return pAction;
    };
    add(tr("CloseWnd"), 4, "MENU_CLOSEWND", bOpen);
    add(tr("CloseAllWnd"), 2, "MENU_CLOSEALLWND", s.bAnyPlaying);
    add(tr("VideoAdjust"), 1, "MENU_ADJUST", bOpen);
    add(s.bMatrixPlay ? tr("StopMatrix") : tr("PlaybackMatrix"), 3, "MENU_PLAYBACKMATRIX",
        bOpen && (s.nPlayStatus != 2 || s.bMatrixPlay));
    addSeparator();
    auto* pIvs = new QMenu(tr("IVS Cover"), this);
    QAction* pRule = pIvs->addAction(tr("IVS Rule"));
    pRule->setData(21);
    QAction* pObject = pIvs->addAction(tr("IVS Object"));
    pObject->setData(22);
    if (s.bSpecial) {
        pRule->setCheckable(s.bRuleOn);
        pRule->setChecked(s.bRuleOn);
        pObject->setCheckable(s.bObjectOn);
        pObject->setChecked(s.bObjectOn);
    }
    QAction* pIvsEntry = addMenu(pIvs);
    pIvsEntry->setEnabled(bOpen && s.bSpecial);
    add(s.bFullScreen ? tr("Exit Full Screen") : tr("Full Screen"), 8, "MENU_FULL_SCREEN", true);
}

void QPlaybackMenu::LoadStyleSheet()
{
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

static QAction* FindIn(const QMenu* pMenu, int nId)
{
    for (QAction* pAction : pMenu->actions()) {
        bool bOk = false;
        if (pAction->data().toInt(&bOk) == nId && bOk)
            return pAction;
        if (pAction->menu() != nullptr) {
            if (QAction* pSub = FindIn(pAction->menu(), nId))
                return pSub;
        }
    }
    return nullptr;
}

QAction* QPlaybackMenu::FindAction(int nId) const
{
    return FindIn(this, nId);
}

}  // namespace GXM
