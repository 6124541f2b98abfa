#pragma once

#include "gui/common/QCommonCtrl/QWndRClickAction.h"

class QAction;

namespace GXM {

class QLocalPlayBackWnd;
class QLocalPlaybackMenu;
class QLocalPlaybackMenuCmd;

// The right click of the local-file window: the IVS overlay menu.
class QLPBRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    explicit QLPBRClickAction(QLocalPlayBackWnd* pParent, QLocalPlaybackMenu* pMenu = nullptr);

    int SetLocalPlayBackWnd(QLocalPlayBackWnd* pWnd);
    QLocalPlaybackMenu* Menu() const { return m_pMenu; }
    // Builds the menu for the cell as a right click would, without running it.
    void BuildFor(int nIndex);
    void ExecCommand(QAction* pAction);

public slots:
    int DoAction(int nIndex, int x, int y) override;

private:
    QLocalPlayBackWnd* m_pWnd = nullptr;
    QLocalPlaybackMenuCmd* m_pCmd = nullptr;
    QLocalPlaybackMenu* m_pMenu = nullptr;
};

}  // namespace GXM
