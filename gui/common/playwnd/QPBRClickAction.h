#pragma once

#include "gui/common/QCommonCtrl/QWndRClickAction.h"
#include "gui/common/playwnd/QPlaybackMenu.h"

class QAction;
class QWidget;

namespace GXM {

class QPlaybackMenuCmd;
class QTimePlayBackWnd;

// The right click of the playback grid: builds the menu for the clicked cell,
// runs it at the cursor and hands the chosen entry to the command object.
class QPBRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    explicit QPBRClickAction(QWidget* pParent = nullptr, QPlaybackMenu* pMenu = nullptr);

    int SetTimePlayBackWnd(QTimePlayBackWnd* pWnd);
    void ExecCommand(QAction* pAction);
    QPlaybackMenu* Menu() const { return m_pMenu; }
    QPlaybackMenuCmd* Command() const { return m_pCmd; }
    // The state the menu of a cell is built from.
    PlaybackMenuState CollectState(int nIndex) const;

public slots:
    int DoAction(int nIndex, int x, int y) override;

private:
    QTimePlayBackWnd* m_pWnd = nullptr;
    QPlaybackMenuCmd* m_pCmd = nullptr;
    QPlaybackMenu* m_pMenu = nullptr;
};

}  // namespace GXM
